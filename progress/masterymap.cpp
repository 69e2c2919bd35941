// SPDX-License-Identifier: MIT
#include "progress/masterymap.h"

#include "controls/accessible.h"
#include "controls/factory.h"
#include "controls/fonts.h"
#include "controls/keyboardfocus.h"
#include "core/catalogue.h"
#include "core/keynames.h"
#include "core/series.h"
#include "progress/progresstexts.h"
#include "progress/progresswindowlayout.h"

#include <QAccessibleWidget>
#include <QDateTime>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace velkora {

namespace L = velkora::progresslayout;
namespace T = velkora::progresstext;

namespace {

constexpr int kLabelPixels = 10;
constexpr int kDetailPixels = 11;

// The map is a group of cells to assistive technology, named by its caption. Every cell takes
// the focus from the arrow keys, though only the one last visited is the map's Tab stop: each
// says it is focusable, so that a screen reader follows the arrows from cell to cell, and takes
// the focus when a screen reader moves it there.
class AccessibleCell : public QAccessibleWidget {
public:
    // The interface is told it is a cell here; its name and description come from the widget,
    // where setCells() puts them.
    explicit AccessibleCell(MasteryCell *c) : QAccessibleWidget(c, QAccessible::Cell) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The base class may list the action itself, so it is added only when missing and appears
        // once.
        if (!names.contains(setFocusAction()))
            names << setFocusAction();
        return names;
    }
    // Moving the focus goes through the cell's FocusGroup instead of straight to the widget. Other
    // actions, and cells without a group, are left to the base class.
    void doAction(const QString &action) override
    {
        FocusGroup *g = FocusGroup::of(widget());
        if (action != setFocusAction() || !g) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // With the cell disabled or its group inactive, the request is dropped; it does not fall
        // back to the base class.
        if (widget()->isEnabled() && g->isActive())
            g->moveTo(widget());
    }
};

// Qt offers the factory objects of other classes too. Returning null for those lets Qt look for an
// interface elsewhere.
QAccessibleInterface *cellFactory(const QString &, QObject *object)
{
    if (auto *c = qobject_cast<MasteryCell *>(object))
        return new AccessibleCell(c);
    if (auto *m = qobject_cast<MasteryMap *>(object))
        return new QAccessibleWidget(m, QAccessible::Grouping);
    return nullptr;
}

// The top left corner of a cell in the map's coordinates. The constructor places the cells by it
// and drawLabels() the headings, so the two stay aligned. The writing row alone is pushed down by
// an extra gap.
QPoint cellPosition(int row, int column)
{
    return L::kFirstCell +
           QPoint(column * L::kCellPitch.width(),
                  row * L::kCellPitch.height() + (row == kWritingRow ? L::kWritingRowGap : 0));
}

// "3♭", "0", "2♯": a signature as the columns are headed.
QString signatureHeading(int column)
{
    // Column 7 has no accidentals, flats lie to its left and sharps to its right: column 4 gives
    // -3, so "3♭", and column 9 gives 2, so "2♯".
    const int accidentals = column - 7;
    if (accidentals == 0)
        return QStringLiteral("0");
    return QString::number(std::abs(accidentals)) + QChar(accidentals < 0 ? kFlatSign : kSharpSign);
}

QString rowName(int row)
{
    // The writing row is no mode, so it must be caught before modeName() is asked.
    if (row == kWritingRow)
        //: The mastery map's row of the writing task (all modes together); 66 pixels at most
        return QCoreApplication::translate("MasteryMap", "Writing");
    return modeName(row);
}

} // namespace

// Turns a recall into the colour shared by the cells and the legend's scale. A recall of 0.75 lies
// halfway between the floor of 0.5 and 1, so s is 50: red is 127.5, cut to 127, and green is 255 -
// 100 = 155.
QColor recallColour(double recall)
{
    // Recall below the floor is clamped, so 0.3 gets the same colour as 0.5.
    const double f = std::clamp((recall - kRecallFloor) / (1.0 - kRecallFloor), 0.0, 1.0);
    // The Stats window's dots: red (100 - s) * 2.55, green 255 - (100 - s) * 2 for a height s.
    const double s = f * 100.0;
    return QColor(std::clamp(static_cast<int>((100.0 - s) * 2.55), 0, 255),
                  std::clamp(static_cast<int>(255.0 - (100.0 - s) * 2.0), 0, 255), 0);
}

MasteryCell::MasteryCell(int row, int column, QWidget *parent)
    : QWidget(parent), m_row(row), m_column(column)
{
    // The number in the name is the cell's place counted row by row, the same index the map uses
    // for m_cells. With 15 columns, row 1, column 2 is number 17.
    setObjectName(indexedName("MasteryCell", row * kMapColumns + column));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void MasteryCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r = QRectF(rect());
    // The recall is used only for a reviewed cell; otherwise the cell is white and needs an
    // outline to stand out.
    if (m_state.reviewed) {
        p.fillRect(r, recallColour(m_state.recall));
    } else {
        p.fillRect(r, Qt::white);
        QPen pen(L::kGrid, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        // Half a pixel in, the centre of the 1 pixel line runs through the middle of the edge
        // pixels, so the line stays inside the cell.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Drawn over either fill: a triangle with legs of 6 pixels in the top right corner.
    if (m_state.dueToday) {
        // A dark corner, as a spreadsheet marks a cell with a note.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const double c = 6;
        p.drawPolygon(QPolygonF{{r.right() - c, r.top()}, r.topRight(), {r.right(), r.top() + c}});
    }
    // Painted after the corner mark, so that the outline runs over it unbroken.
    if (m_hovered) {
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        // A due cell has left a black brush set, which would fill the whole cell here if it were
        // not cleared.
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The ring comes last, on top of the other marks. It is given the colour the cell was filled
    // with, so this choice must match the one at the top of the method.
    if (hasFocus() && showsFocusMark(this))
        drawFocusRing(p, r.adjusted(-1, -1, 1, 1), 2, this,
                      m_state.reviewed ? recallColour(m_state.recall) : QColor(Qt::white));
}

void MasteryCell::keyPressEvent(QKeyEvent *e)
{
    // Arrow keys can arrive with the keypad modifier set, so that one is ignored. With Shift, Ctrl
    // or Alt held, the key is not treated as a move between cells.
    if (!(e->modifiers() & ~Qt::KeypadModifier))
        if (FocusGroup *g = FocusGroup::of(this); g && g->arrow(this, e->key()))
            return;
    // Keys the group did not use go to the base class, which lets them travel on to the parent
    // widget.
    QWidget::keyPressEvent(e);
}

// The flag drives the outline, while the signal makes the map show this cell's details, even if
// another cell has the focus.
void MasteryCell::enterEvent(QEnterEvent *e)
{
    m_hovered = true;
    update();
    Q_EMIT shown(m_row, m_column);
    QWidget::enterEvent(e);
}

void MasteryCell::leaveEvent(QEvent *e)
{
    m_hovered = false;
    update();
    Q_EMIT left();
    QWidget::leaveEvent(e);
}

// The repaint is needed because the focus ring depends on hasFocus(). The signal gives keyboard
// users the same details as pointing does.
void MasteryCell::focusInEvent(QFocusEvent *e)
{
    update();
    Q_EMIT shown(m_row, m_column);
    QWidget::focusInEvent(e);
}

// Qt sends the focus-out event before the next widget's focus-in, so when the focus passes between
// cells, left() comes first and the new cell's shown() has the last word.
void MasteryCell::focusOutEvent(QFocusEvent *e)
{
    update();
    Q_EMIT left();
    QWidget::focusOutEvent(e);
}

MasteryMap::MasteryMap(QWidget *parent) : QWidget(parent)
{
    // A static local is initialised once, so the first map created installs the factory and later
    // maps skip it.
    static const bool installed = [] {
        QAccessible::installFactory(cellFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("MasteryMap"));
    //: The mastery map's legend as screen readers say it
    setAccessibleDescription(tr("Each cell is a key: coloured by how well you recall it now, from "
                                "red at 50% or less to green at 100%, white if not practised yet, "
                                "with a dark corner if due for review today. The arrow keys move "
                                "from cell to cell."));
    // Collected row by row, the order that goes with the column count handed to the FocusGroup
    // below.
    QList<QWidget *> members;
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapColumns; ++column) {
            // The map is the parent and so deletes the cells; m_cells holds plain pointers to
            // them.
            auto *c = new MasteryCell(row, column, this);
            c->setGeometry(QRect(cellPosition(row, column), L::kCell));
            connect(c, &MasteryCell::shown, this, &MasteryMap::showDetails);
            connect(c, &MasteryCell::left, this, [this] {
                // The details go back to the focused cell, if any, else away.
                MasteryCell *focused = nullptr;
                // A cell under the pointer counts as well as the focused one. The loop does not
                // stop at a match, so if two cells qualify, the later in row order is shown.
                for (MasteryCell *m : m_cells)
                    if (m->hasFocus() || m->underMouse())
                        focused = m;
                // Null when no cell qualifies, which makes drawDetails() show its hint instead.
                m_shown = focused;
                update();
            });
            m_cells[static_cast<std::size_t>(row * kMapColumns + column)] = c;
            members << c;
        }
    // Starts at 1 because each step links a cell to the one before it; the last cell of a row is
    // followed by the first of the next.
    for (qsizetype i = 1; i < members.size(); ++i)
        QWidget::setTabOrder(members[i - 1], members[i]);
    m_focus = new FocusGroup(members, kMapColumns, FocusGroup::Stops::OneStop, this);
}

MasteryCell *MasteryMap::cell(int row, int column) const
{
    // Both coordinates are checked, not just the index: a column one too high would otherwise land
    // silently on the first cell of the next row.
    if (row < 0 || row >= kMapRows || column < 0 || column >= kMapColumns)
        return nullptr;
    return m_cells[static_cast<std::size_t>(row * kMapColumns + column)];
}

QString MasteryMap::cellName(int clef, int row, int column, NameForm form)
{
    // Questions are numbered clef by clef, then by signature: with 15 signatures, clef 1 and
    // column 7 make question 22.
    const Question q{clef * kSignatureCount + column};
    if (row == kWritingRow)
        //: A cell of the mastery map's writing row: the clef in full ("Treble clef"), signature
        return tr("%1, %2, writing").arg(spokenClefName(clef), accidentalsText(q));
    const int tonic = tonicIndex(q, row);
    // The two forms differ only in how the tonic is written; the clef is given in full in both.
    const QString key =
        keyNameAround(form == NameForm::Spoken ? spokenTonicName(tonic) : tonicLabel(tonic), row);
    //: A cell of the mastery map: the clef in full ("Treble clef"), signature, the key as the
    //: writing questions name it ("D Dorian")
    return tr("%1, %2, %3").arg(spokenClefName(clef), accidentalsText(q), key);
}

QString MasteryMap::cellFigures(const MasteryCellState &s, NameForm form)
{
    // Leaves early, since without an answer there is no last day to show.
    if (s.figures.answers == 0)
        //: A cell of the mastery map that was never answered
        return tr("Not practised yet");
    const bool spoken = form == NameForm::Spoken;
    const std::optional<double> firstTry = s.figures.firstTryShare();
    const qint64 median = s.figures.medianRightMilliseconds;
    const auto date = [spoken](qint64 utcMs) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(utcMs).date();
        return spoken ? T::spokenDate(day) : T::date(day);
    };
    QStringList lines{tr("Answers: %1").arg(T::count(s.figures.answers)),
                      tr("Right at the first try: %1")
                          .arg(spoken ? T::spokenShare(firstTry) : T::share(firstTry)),
                      tr("Median right time: %1")
                          .arg(spoken ? T::spokenMilliseconds(median) : T::milliseconds(median)),
                      tr("Last seen: %1").arg(date(s.figures.lastSeenUtcMilliseconds))};
    // Recall and next review are added only for a reviewed cell, so the text has four lines or
    // six.
    if (s.reviewed) {
        lines << tr("Recall now: %1").arg(percentText(s.recall * 100.0));
        lines << (s.dueToday ? tr("Next review: due today")
                             : tr("Next review: %1").arg(date(s.nextReviewUtcMs)));
    }
    // The line breaks suit the tip and the details panel; setCells() turns them into commas for
    // screen readers.
    return lines.join(QLatin1Char('\n'));
}

// Gives the cells their states for one clef, and renews their tips and accessible texts. The
// states must come row by row, in the order of m_cells.
void MasteryMap::setCells(int clef, const MasteryCells &cells)
{
    m_clef = clef;
    for (int i = 0; i < kMapCells; ++i) {
        MasteryCell *c = m_cells[static_cast<std::size_t>(i)];
        const MasteryCellState &s = cells[static_cast<std::size_t>(i)];
        c->setState(s);
        c->setToolTip(cellName(clef, c->row(), c->column()) + QLatin1Char('\n') + cellFigures(s));
        c->setAccessibleName(cellName(clef, c->row(), c->column(), NameForm::Spoken));
        const QString description =
            cellFigures(s, NameForm::Spoken).replace(QLatin1Char('\n'), QStringLiteral(", "));
        // The window refreshes after each answer and whenever it becomes active, so only a
        // description that really changed is announced.
        if (c->accessibleDescription() != description) {
            c->setAccessibleDescription(description);
            velkora::announce(c, QAccessible::DescriptionChanged);
        }
    }
    // setState() repaints just the cell. The details panel is painted by the map and may be
    // showing a cell whose figures are new.
    update();
}

void MasteryMap::showDetails(int row, int column)
{
    // Keeps a pointer to the cell, not a copy of its figures, so the next painting shows its
    // current state.
    m_shown = cell(row, column);
    update();
}

void MasteryMap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(L::kPanel);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    drawLabels(p);
    drawLegend(p);
    drawDetails(p);
}

void MasteryMap::drawLabels(QPainter &p) const
{
    p.setPen(Qt::black);
    p.setFont(velkora::fonts::font(velkora::fonts::kTimesNewRoman, kLabelPixels));
    for (int column = 0; column < kMapColumns; ++column) {
        // Only the x of row 0 is used here, and below only the y of column 0. The box is 4 pixels
        // wider than the cell on both sides, which keeps the heading centred over it.
        const QPoint at = cellPosition(0, column);
        p.drawText(QRect(at.x() - 4, 4, L::kCell.width() + 8, 16), Qt::AlignCenter,
                   signatureHeading(column));
    }
    p.setFont(systemFont(kLabelPixels));
    for (int row = 0; row < kMapRows; ++row) {
        const QPoint at = cellPosition(row, 0);
        p.drawText(QRect(8, at.y(), L::kRowLabelWidth - 4, L::kCell.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, rowName(row));
    }
}

void MasteryMap::drawLegend(QPainter &p) const
{
    const QRect r = L::kLegend;
    p.setFont(systemFont(kLabelPixels));
    // Measured in the font set just before. The font changes for the percentages and is set back
    // afterwards, so these widths hold for the later captions too.
    const QFontMetrics m(p.font());
    // Recall from the floor to full, then the mark of a cell never practised and a due one.
    //: The mastery map's legend, before its scale of colours
    const QString recall = tr("Recall now:");
    int x = r.left();
    p.setPen(Qt::black);
    p.drawText(QRect(x, r.top(), m.horizontalAdvance(recall), 14), Qt::AlignVCenter, recall);
    // x runs from left to right, moved on by the measured width of each text, so a longer
    // translation pushes the following items along.
    x += m.horizontalAdvance(recall) + 4;
    const QRectF scale(x, r.top() + 2, 80, 10);
    QLinearGradient g(scale.topLeft(), scale.topRight());
    // Eleven stops taken from recallColour() keep the scale true to the cells: stop 5 is the
    // colour of recall 0.75.
    for (int i = 0; i <= 10; ++i)
        g.setColorAt(i / 10.0, recallColour(kRecallFloor + (1.0 - kRecallFloor) * i / 10.0));
    p.fillRect(scale, g);
    p.setFont(velkora::fonts::font(velkora::fonts::kTimesNewRoman, 9));
    p.drawText(QRectF(scale.left() - 10, scale.bottom() + 1, 30, 12), Qt::AlignLeft,
               percentText(kRecallFloor * 100.0));
    p.drawText(QRectF(scale.right() - 20, scale.bottom() + 1, 30, 12), Qt::AlignRight,
               percentText(100.0));

    p.setFont(systemFont(kLabelPixels));
    x = static_cast<int>(scale.right()) + 14;
    const QRectF unseen(x, r.top() + 1, 12, 12);
    p.setBrush(Qt::white);
    QPen pen(L::kGrid, 1);
    p.setPen(pen);
    p.drawRect(unseen.adjusted(0.5, 0.5, -0.5, -0.5));
    //: The mastery map's legend: a white cell was never answered
    const QString notYet = tr("not yet");
    p.setPen(Qt::black);
    p.drawText(QRectF(unseen.right() + 3, r.top(), m.horizontalAdvance(notYet) + 2, 14),
               Qt::AlignVCenter, notYet);
    x = static_cast<int>(unseen.right()) + 3 + m.horizontalAdvance(notYet) + 10;
    const QRectF due(x, r.top() + 1, 12, 12);
    p.setPen(QPen(L::kGrid, 1));
    p.setBrush(Qt::white);
    p.drawRect(due.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The same 6 pixel corner that MasteryCell::paintEvent() draws; change the two together.
    p.drawPolygon(
        QPolygonF{{due.right() - 6, due.top()}, due.topRight(), {due.right(), due.top() + 6}});
    //: The mastery map's legend: a marked corner is due for review today
    const QString dueText = tr("due today");
    p.setPen(Qt::black);
    p.drawText(QRectF(due.right() + 3, r.top(), r.right() - due.right() - 3, 14), Qt::AlignVCenter,
               dueText);
}

void MasteryMap::drawDetails(QPainter &p) const
{
    const QRect r = L::kDetails;
    p.setPen(Qt::NoPen);
    p.setBrush(L::kDark);
    p.drawRoundedRect(QRectF(r), 8, 8);
    p.setPen(Qt::white);
    QString text;
    // The name is in bold at the top and the figures start 28 pixels down; without a cell the hint
    // takes the name's place at 8.
    if (m_shown) {
        p.setFont(systemFont(kDetailPixels, true));
        const QString name = cellName(m_clef, m_shown->row(), m_shown->column());
        p.drawText(r.adjusted(10, 8, -10, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   name);
        text = cellFigures(m_shown->state());
    } else {
        //: The mastery map's details when no cell is pointed at or focused
        text = tr("Point at a cell, or move to it with the arrow keys, for its figures.");
    }
    // Set for both cases: after a name the painter still has the bold font.
    p.setFont(systemFont(kDetailPixels));
    p.drawText(r.adjusted(10, m_shown ? 28 : 8, -10, -6),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

} // namespace velkora
