// SPDX-License-Identifier: MIT
#include "windows/missedsignatures.h"

#include "controls/backdroparea.h"
#include "controls/defaultbutton.h"
#include "controls/factory.h"
#include "core/catalogue.h"
#include "core/keynames.h"
#include "platform/windowservices.h"
#include "resources/pictures.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace velkora {

namespace {

// Shows the wrongly answered signatures of an answer log as a table of staff pictures and words,
// or a line of text when there are none. The constructor builds the widgets once and ends with the
// first refresh(), which reads the log anew and fills the rows. The window holds no copy of the
// log between refreshes, so a change there shows only after another refresh(). Keys reach
// scrollList() by two ways, the event filter on the button and the window's own key handler,
// because the table itself takes no focus.
constexpr int kTextPixels = 12;
constexpr QRect kCaption{12, 10, 536, 18};
constexpr QRect kList{12, 34, 536, 350};
constexpr QSize kStaffPicture{124, 81};
constexpr int kRowPadding = 4;
constexpr QRect kCloseButton{245, 398, 70, 20};

// A cell that is enabled but neither selectable nor editable, since the flags replace the item's
// defaults. The caller passes it to setItem, which takes ownership.
QTableWidgetItem *textItem(const QString &text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// The log is kept by reference, so it must outlive the window.
MissedSignaturesWindow::MissedSignaturesWindow(const AnswerLog &log, QWidget *parent)
    : QWidget(parent, Qt::Window), m_log(log)
{
    setObjectName(QStringLiteral("MissedSignaturesWindow"));
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it is
    // stale afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Missed Signatures"));
    BackdropArea *content = setUpWithMenu(this, QSize(kWidth, kHeight), QColor(195, 199, 199));

    Caption =
        label("Caption", kCaption, systemFont(kTextPixels),
              tr("The signatures answered wrongly in this series, most missed first."), content);

    MissedList = new QTableWidget(0, ColumnCount, content);
    MissedList->setObjectName(QStringLiteral("MissedList"));
    MissedList->setGeometry(kList);
    MissedList->setFont(systemFont(kTextPixels));
    MissedList->setHorizontalHeaderLabels(
        {tr("Staff"), tr("Clef"), tr("Key"), tr("Mode"), tr("Misses"), tr("Attempts")});
    MissedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MissedList->setSelectionMode(QAbstractItemView::NoSelection);
    // The list is only read: the window's keys scroll it, wherever the focus is.
    MissedList->setFocusPolicy(Qt::NoFocus);
    MissedList->verticalHeader()->hide();
    MissedList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // 81 pixels of picture and 4 of padding make each row 85 high.
    MissedList->verticalHeader()->setDefaultSectionSize(kStaffPicture.height() + kRowPadding);
    MissedList->setIconSize(kStaffPicture);
    MissedList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = MissedList->horizontalHeader();
    // Stretch is set for all columns first, then Staff is taken out of it; in the reverse order
    // this call would undo the fixed width. Staff gets 124 + 2 * 4 = 132 pixels and the other
    // columns share the rest.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(Staff, QHeaderView::Fixed);
    header->resizeSection(Staff, kStaffPicture.width() + 2 * kRowPadding);
    header->setSectionsClickable(false);

    // Takes the same rectangle as the list; refresh() shows one of the two.
    NoneMissed = label("NoneMissed", kList, systemFont(kTextPixels),
                       tr("No wrong answers in this series yet."), content);
    NoneMissed->setAlignment(Qt::AlignCenter);

    PushButton1 = new QPushButton(tr("Close"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(kCloseButton);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    pressDefaultButtonOnReturn(this, PushButton1);
    // The button would take the arrow keys for itself.
    PushButton1->installEventFilter(this);

    removeMinimiseBox(this);
    // Comes last because it uses both the list and the label that replaces it.
    refresh();
}

void MissedSignaturesWindow::refresh()
{
    const std::vector<MissedSignature> missed = m_log.missedSignatures();
    // Shrinking deletes the items of the rows cut off, and setItem below replaces those of the
    // rows that stay. Going from 5 rows to 3 drops rows 3 and 4 and refills 0 to 2; an empty
    // result leaves no rows.
    MissedList->setRowCount(static_cast<int>(missed.size()));
    for (int row = 0; row < static_cast<int>(missed.size()); ++row) {
        const MissedSignature &m = missed[static_cast<std::size_t>(row)];
        auto *staff = new QTableWidgetItem;
        staff->setFlags(Qt::ItemIsEnabled);
        staff->setData(Qt::DecorationRole, pictures::k(m.question.n));
        staff->setToolTip(accidentalsText(m.question));
        // A screen reader reads the picture as its tip says it, and the clef in full.
        staff->setData(Qt::AccessibleTextRole, accidentalsText(m.question));
        MissedList->setItem(row, Staff, staff);
        QTableWidgetItem *clef = textItem(clefName(m.question.clefIndex()));
        clef->setData(Qt::AccessibleTextRole, spokenClefName(m.question.clefIndex()));
        MissedList->setItem(row, Clef, clef);
        // The tonic in words, as a list names it: "G flat", German "Ges".
        MissedList->setItem(row, Key, textItem(spokenTonicName(tonicIndex(m.question, m.mode))));
        MissedList->setItem(row, Mode, textItem(modeName(m.mode)));
        MissedList->setItem(row, Misses, textItem(QString::number(m.misses)));
        MissedList->setItem(row, Attempts, textItem(QString::number(m.attempts)));
    }
    MissedList->setVisible(!missed.empty());
    NoneMissed->setVisible(missed.empty());
}

MenuCommands MissedSignaturesWindow::answeredCommands() const
{
    return {MenuCommand::About, MenuCommand::License, MenuCommand::Instructions};
}

bool MissedSignaturesWindow::scrollList(const QKeyEvent *k)
{
    // Arrow keys may carry the keypad modifier, so it is let through. Any other modifier, as in
    // Ctrl+Home, leaves the key to the usual handling.
    if (k->modifiers() & ~Qt::KeypadModifier)
        return false;
    QAbstractSlider::SliderAction action;
    switch (k->key()) {
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    // The scroll bar keeps the position within its range, so a key pressed at either end moves
    // nothing but still counts as handled.
    MissedList->verticalScrollBar()->triggerAction(action);
    return true;
}

bool MissedSignaturesWindow::eventFilter(QObject *watched, QEvent *e)
{
    // The type is tested before the cast, which is valid only for key events. Returning true keeps
    // the key from the button; other keys, such as Return, go on to it.
    if (watched == PushButton1 && e->type() == QEvent::KeyPress &&
        scrollList(static_cast<QKeyEvent *>(e)))
        return true;
    return QWidget::eventFilter(watched, e);
}

// Handles keys that arrive at the window itself, or that a child widget left unhandled.
void MissedSignaturesWindow::keyPressEvent(QKeyEvent *e)
{
    if (scrollList(e))
        return;
    QWidget::keyPressEvent(e);
}

} // namespace velkora
