// SPDX-License-Identifier: MIT
#include "stats/graphwindow.h"

#include "base/module1.h"
#include "controls/accessible.h"
#include "controls/defaultbutton.h"
#include "controls/factory.h"
#include "controls/fonts.h"
#include "controls/menu.h"
#include "controls/roundrectangle.h"
#include "core/series.h"
#include "platform/pixel.h"
#include "platform/windowservices.h"
#include "resources/pictures.h"
#include "stats/graphcanvas.h"
#include "stats/graphdata.h"
#include "stats/graphwindowlayout.h"
#include "stats/readout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace velkora {

namespace layout = velkora::graphwindowlayout;

namespace {

QFont numberFont()
{
    return velkora::fonts::font(velkora::fonts::kTimesNewRoman, layout::kNumberPixels);
}

// The window's content: white with the backdrop picture at its top-left corner. The picture
// is opaque, so only what it leaves uncovered (in a window made larger) is painted white.
class GraphContent : public QWidget {
public:
    explicit GraphContent(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("content"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        const QPixmap &backdrop = velkora::pictures::Graphs2e();
        p.drawPixmap(0, 0, backdrop);
        const QRegion uncovered =
            QRegion(e->rect()) -
            QRegion(QRect(QPoint(0, 0), backdrop.deviceIndependentSize().toSize()));
        for (const QRect &r : uncovered)
            p.fillRect(r, Qt::white);
    }
};

// A text of the window, top-left aligned. Unlike the factory's label it takes the pointer, for
// its help tag.
QLabel *label(QAnyStringView name, const QRect &geometry, const QString &caption, QWidget *parent)
{
    QLabel *l = velkora::label(name, geometry, systemFont(layout::kTextPixels), caption, parent);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QCheckBox *checkBox(const layout::CheckRow &row, QWidget *parent)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(row.name));
    c->setGeometry(QRect(QPoint(row.left, layout::kButtonTop), layout::kButtonSize));
    c->setChecked(row.on);
    c->setFocusPolicy(Qt::TabFocus);
    return c;
}

// A read-out box allows 6 pixels a character; a wider system font is narrowed just enough to
// keep the white text inside its box.
void setBoxCaption(QLabel *l, const QString &caption, int boxWidth)
{
    QFont f = systemFont(layout::kTextPixels, true);
    const int room = boxWidth - 6;
    const int advance = QFontMetrics(f).horizontalAdvance(caption);
    if (advance > room && advance > 0)
        f.setStretch(std::max(50, room * 100 / advance));
    l->setFont(f);
    l->setText(caption);
}

} // namespace

GraphWindow::GraphWindow(const velkora::Series &series, bool mouseTips, QWidget *parent)
    : QWidget(parent, Qt::Window), m_series(series), m_mouseTips(mouseTips)
{
    setObjectName(QStringLiteral("GraphWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Stats"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_content = new GraphContent(this);
    m_content->setMinimumSize(kMinimumSize);
    m_content->setMaximumSize(kMaximumExtent, kMaximumExtent);
    layout->addWidget(m_content);
    m_content->installEventFilter(this);
    velkora::Menu::get()->installOn(this);
    createControls();
    const QWidget *bar = layout->menuBar();
    resize(kSize.width(), kSize.height() + (bar ? bar->sizeHint().height() : 0));
    // Quitting closes no window, yet it ends this one too: its closing steps still run.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &GraphWindow::Close);
    Open();
}

GraphWindow::~GraphWindow()
{
    Close();
}

void GraphWindow::createControls()
{
    QWidget *c = m_content;

    RoundRectangle1 = new RoundRectangle(layout::kOptionsBar, layout::kOptionsBarCorner,
                                         layout::kOptionsBarCorner, c);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(layout::kRoundRectangle1);

    auto makeCanvas = [this, c](int i) {
        auto *canvas = new velkora::GraphCanvas(i, c);
        canvas->setObjectName(indexedName("GraphCanvas", i));
        canvas->setGeometry(graph::kGraphLeft, graph::kGraphTop + graph::kGraphPitch * i,
                            graph::kCanvasSize.width(), graph::kCanvasSize.height());
        connect(canvas, &velkora::GraphCanvas::Paint, this, &GraphWindow::GraphCanvas_Paint);
        // The graph paints every pixel of the canvas, the corners with what lies under them.
        canvas->setAttribute(Qt::WA_OpaquePaintEvent);
        connect(canvas, &velkora::GraphCanvas::MouseMove, this,
                &GraphWindow::GraphCanvas_MouseMove);
        connect(canvas, &velkora::GraphCanvas::MouseEnter, this,
                &GraphWindow::GraphCanvas_MouseEnter);
        connect(canvas, &velkora::GraphCanvas::MouseExit, this,
                &GraphWindow::GraphCanvas_MouseExit);
        GraphCanvas[static_cast<std::size_t>(i)] = canvas;
    };
    makeCanvas(0);

    ResetButton = new QPushButton(tr("Close"), c);
    ResetButton->setObjectName(QStringLiteral("ResetButton"));
    ResetButton->setGeometry(layout::kResetButton);
    ResetButton->setFont(systemFont(layout::kTextPixels));
    ResetButton->setDefault(true);
    connect(ResetButton, &QPushButton::clicked, this, &GraphWindow::ResetButton_Action);
    velkora::pressDefaultButtonOnReturn(this, ResetButton);

    for (int i = 1; i < 4; ++i)
        makeCanvas(i);

    CheckTicks = checkBox(layout::kCheckTicks, c);

    auto makeCaption = [this, c](int i) {
        const layout::CaptionRow &row = layout::kCaptions[static_cast<std::size_t>(i)];
        const QString text = row.text[0] >= '0' && row.text[0] <= '9'
                                 ? velkora::withDecimalSeparator(QString::fromLatin1(row.text))
                                 : tr(row.text);
        QLabel *l = label(indexedName("StaticGridSize", i), row.geometry, text, c);
        // Captions keep their place; a wide system font may need more room.
        if (const int need = l->sizeHint().width(); need > row.geometry.width())
            l->resize(need, row.geometry.height());
        velkora::setTextColour(l, Qt::white);
        StaticGridSize[static_cast<std::size_t>(i)] = l;
    };
    for (int i = 0; i < 4; ++i)
        makeCaption(i);

    for (int i = 0; i < layout::kRadioCount; ++i) {
        auto *r = new QRadioButton(c);
        r->setObjectName(indexedName("RadioGridSize", i));
        r->setGeometry(
            QRect(QPoint(layout::kRadioLeft + layout::kRadioPitch * i, layout::kButtonTop),
                  layout::kButtonSize));
        r->setFocusPolicy(Qt::TabFocus);
        RadioGridSize[static_cast<std::size_t>(i)] = r;
    }
    RadioGridSize[layout::kFirstChosenRadio]->setChecked(true);

    makeCaption(4);

    auto makeLine = [this, c](int i) {
        auto *l = new velkora::ReadOutLine(Qt::white, c);
        l->setObjectName(indexedName("Line", i + 1));
        const int x = layout::kLineLeft + layout::kRadioPitch * i;
        l->setLine(QPoint(x, layout::kLineTop), QPoint(x, layout::kLineBottom));
        Line[static_cast<std::size_t>(i)] = l;
    };
    for (int i = 0; i < 3; ++i)
        makeLine(i);

    makeCaption(5);
    CheckColor = checkBox(layout::kCheckColor, c);
    makeCaption(6);
    CheckStraight = checkBox(layout::kCheckStraight, c);
    makeCaption(7);
    CheckShadow = checkBox(layout::kCheckShadow, c);
    makeCaption(8);

    Canvas1 = new velkora::ReadOutBox(c);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->resize(0, graph::kReadOutBoxHeight);
    Canvas1->hide();

    auto makeValueText = [c](const char *name) {
        QLabel *l = velkora::label(name, layout::kValueText, systemFont(layout::kTextPixels, true),
                                   QString(), c);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        velkora::setTextColour(l, Qt::white);
        l->hide();
        return l;
    };
    StaticText1 = makeValueText("StaticText1");

    CheckMouse = checkBox(layout::kCheckMouse, c);
    makeCaption(9);

    // Frames over the options: clicks go through to the buttons they surround.
    GroupBox5 = velkora::groupBox("GroupBox5", layout::kGroupBox5, c);
    GroupBox7 = velkora::groupBox("GroupBox7", layout::kGroupBox7, c);

    makeCaption(10);
    makeLine(3);

    Staticnumber =
        velkora::label("Staticnumber", layout::kStaticnumber, numberFont(), QString(), c);
    Staticnumber->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    velkora::setTextColour(Staticnumber, Qt::black);
    Staticnumber->hide();

    Line5 = new velkora::ReadOutLine(Qt::black, c);
    Line5->setObjectName(QStringLiteral("Line5"));
    Line5->hide();

    Oval1 = new velkora::ReadOutOval(c);
    Oval1->setObjectName(QStringLiteral("Oval1"));
    Oval1->resize(layout::kOval1);
    Oval1->hide();

    Canvas2 = new velkora::ReadOutBox(c);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->resize(0, graph::kReadOutBoxHeight);
    Canvas2->hide();

    StaticText2 = makeValueText("StaticText2");

    nameForAssistiveTechnology();

    // Tab goes through the options bar from left to right, as it reads, whatever the stacking.
    QList<QWidget *> tabOrder(RadioGridSize.begin(), RadioGridSize.end());
    tabOrder << CheckTicks << CheckColor << CheckShadow << CheckStraight << CheckMouse
             << ResetButton;
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The window opens with the focus on Close, its default button, as before the reordering.
    ResetButton->setFocus(Qt::OtherFocusReason);

    for (QCheckBox *box : {CheckTicks, CheckColor, CheckStraight, CheckShadow})
        connect(box, &QCheckBox::toggled, this, &GraphWindow::repaintGraphs);
    for (QRadioButton *r : RadioGridSize)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                repaintGraphs();
        });
}

void GraphWindow::nameForAssistiveTechnology()
{
    // The option buttons carry no captions of their own: the labels beside them name them.
    const auto caption = [this](int i) {
        return StaticGridSize[static_cast<std::size_t>(i)]->text();
    };
    constexpr std::array<int, layout::kRadioCount> kRadioCaption{0, 1, 2, 4, 10};
    for (int i = 0; i < layout::kRadioCount; ++i) {
        QRadioButton *r = RadioGridSize[static_cast<std::size_t>(i)];
        r->setAccessibleName(caption(kRadioCaption[static_cast<std::size_t>(i)]));
        //: Description of the grid size buttons for screen readers
        r->setAccessibleDescription(tr("Grid size"));
    }
    CheckTicks->setAccessibleName(caption(5));
    CheckColor->setAccessibleName(caption(6));
    CheckStraight->setAccessibleName(caption(7));
    CheckShadow->setAccessibleName(caption(8));
    //: The Mouse #s option as screen readers say it, in full
    CheckMouse->setAccessibleName(tr("Numbers under the mouse"));
    // Each caption labels its button, and says what the button says.
    const std::array<std::pair<int, QWidget *>, 10> labelled{{{0, RadioGridSize[0]},
                                                              {1, RadioGridSize[1]},
                                                              {2, RadioGridSize[2]},
                                                              {4, RadioGridSize[3]},
                                                              {10, RadioGridSize[4]},
                                                              {5, CheckTicks},
                                                              {6, CheckColor},
                                                              {7, CheckStraight},
                                                              {8, CheckShadow},
                                                              {9, CheckMouse}}};
    for (const auto &[i, button] : labelled) {
        QLabel *l = StaticGridSize[static_cast<std::size_t>(i)];
        l->setAccessibleName(button->accessibleName());
        l->setBuddy(button);
    }
    StaticGridSize[3]->setAccessibleName(tr("Grid size"));

    const std::array<QString, 4> graphNames{
        //: The four graphs of the Stats window, as screen readers name them
        tr("Scores graph"), tr("100% time graph"), tr("Average score graph"),
        tr("Average 100% time graph")};
    for (velkora::GraphCanvas *g : GraphCanvas) {
        g->setAccessibleName(graphNames[static_cast<std::size_t>(g->index())]);
        g->onDescribe = [this](int index) { return describeGraph(index); };
    }
}

QString GraphWindow::describeGraph(int index) const
{
    const int n = m_series.Counter1;
    if (n <= 0)
        return tr("No answers yet");
    const auto last = static_cast<std::size_t>(n - 1);
    // The right answers, and the times the averages take (those above 0 seconds).
    int right = 0;
    std::vector<double> times;
    for (std::size_t i = 0; i <= last; ++i) {
        right += m_series.Scores[i] == 100;
        if (const double t = m_series.TimeTo100s[i]; t < Series::kTimeBase)
            times.push_back(Series::kTimeBase - t);
    }
    //: Screen readers' description of a graph ends with how many of the answers were right
    const QString rightOf = tr("%1 of %2 right").arg(right).arg(n);
    QStringList parts;
    switch (index) {
    case 0:
        if (const double score = m_series.Scores[last]; score == 100)
            parts << tr("Last answer right");
        else if (score == 0)
            parts << tr("Last answer wrong");
        else
            //: The demonstration data's scores lie between right and wrong
            parts << tr("Last answer scored %1").arg(percentText(score));
        break;
    case 1:
        if (const double t = m_series.TimeTo100s[last]; t == Series::kNoTime)
            parts << tr("Last answer wrong");
        else
            parts << tr("Last answer in %1").arg(spokenTime(Series::kTimeBase - t));
        if (!times.empty()) {
            std::sort(times.begin(), times.end());
            const std::size_t middle = times.size() / 2;
            const double median =
                times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
            //: The median time of the right answers so far, in a graph's description
            parts << tr("median %1").arg(spokenTime(median));
        }
        break;
    case 2:
        parts << tr("Average score: %1").arg(percentText(m_series.AverageScores[last]));
        break;
    default:
        if (const double t = m_series.Average100s[last]; t == Series::kNoTime)
            parts << tr("No right answer yet");
        else
            parts
                << tr("Average time of a right answer: %1").arg(spokenTime(Series::kTimeBase - t));
        break;
    }
    parts << rightOf;
    return parts.join(QStringLiteral(", "));
}

void GraphWindow::Open()
{
    move(Module1::gGraphLeft, Module1::gGraphTop);
    // A stored place is kept unless the title bar could not be grabbed there.
    velkora::keepTitleBarReachable(this);
    if (m_mouseTips)
        giveHelpTags();
    velkora::removeMinimiseBox(this);
    LastX = -1;
}

void GraphWindow::giveHelpTags()
{
    GroupBox5->setToolTip(tr("Sets the spacing (units) of grid lines. "));
    const auto tag = [](QWidget *a, QWidget *b, const QString &text) {
        a->setToolTip(text);
        b->setToolTip(text);
    };
    tag(CheckTicks, StaticGridSize[5], tr("Draws dots at the intersection of each entry."));
    tag(CheckColor, StaticGridSize[6], tr("Use black or colors (green/excellent, red/poor)."));
    tag(CheckShadow, StaticGridSize[8], tr("Draws a \"drop shadow\" behind the graph line."));
    tag(CheckStraight, StaticGridSize[7], tr("Draws straight or curved lines."));
    tag(CheckMouse, StaticGridSize[9],
        tr("When selected, moving the mouse over a graph entry will display its exact value"));
    ResetButton->setToolTip(tr("Closes this Stats Window"));
}

namespace {
void releaseGraphImages();
} // namespace

void GraphWindow::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    Module1::gGraphLeft = pos().x();
    Module1::gGraphTop = pos().y();
    releaseGraphImages();
    Q_EMIT closed();
}

void GraphWindow::closeEvent(QCloseEvent *e)
{
    Close();
    QWidget::closeEvent(e);
}

void GraphWindow::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        repaintGraphs();
    QWidget::changeEvent(e);
}

bool GraphWindow::eventFilter(QObject *watched, QEvent *e)
{
    // The grid-size frame lets the clicks through to its buttons, so it takes no mouse events
    // of its own; its help tag is shown from the content when no control under it has one.
    if (watched == m_content && e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        if (!GroupBox5->toolTip().isEmpty() && GroupBox5->geometry().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), GroupBox5->toolTip(), m_content,
                               GroupBox5->geometry());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

velkora::graph::GraphOptions GraphWindow::options() const
{
    graph::GraphOptions o;
    o.gridSize = 1;
    for (int i = 0; i < 5; ++i)
        if (RadioGridSize[static_cast<std::size_t>(i)]->isChecked())
            o.gridSize = i;
    o.ticks = CheckTicks->isChecked();
    o.color = CheckColor->isChecked();
    o.shadow = CheckShadow->isChecked();
    o.straight = CheckStraight->isChecked();
    return o;
}

namespace {

// What the graphs keep between paints while the window is open (2.4 MB); let go when it
// closes, so that a window opened again draws them afresh, as at its first opening.
struct GraphImages {
    std::array<QImage, 4> underlays;
    std::array<graph::GraphPicture, 4> pictures;
};

GraphImages &graphImages()
{
    static GraphImages images;
    return images;
}

void releaseGraphImages()
{
    graphImages() = GraphImages{};
}

} // namespace

// What the content paints under graph `index`: the backdrop picture, white where it ends.
const QImage &GraphWindow::underlay(int index)
{
    QImage &u = graphImages().underlays[static_cast<std::size_t>(index)];
    const QWidget *canvas = GraphCanvas[static_cast<std::size_t>(index)];
    const qreal ratio = canvas->devicePixelRatioF();
    if (u.deviceIndependentSize().toSize() != canvas->size() || u.devicePixelRatio() != ratio) {
        u = QImage((QSizeF(canvas->size()) * ratio).toSize(), QImage::Format_RGB32);
        u.setDevicePixelRatio(ratio);
        u.fill(Qt::white);
        QPainter p(&u);
        p.drawPixmap(-canvas->pos(), velkora::pictures::Graphs2e());
    }
    return u;
}

void GraphWindow::GraphCanvas_Paint(int index, QPainter &p)
{
    const auto i = static_cast<std::size_t>(index);
    graph::GraphPicture &picture = graphImages().pictures[i];
    const QRect changed = picture.update(index, m_series, options(), underlay(index));
    velkora::setPixelExact(p, true);
    p.drawImage(0, 0, picture.image());
    // What changed beyond this paint and the repaint asked for (the series changed while a part
    // of the graph was uncovered) follows.
    const QRegion behind = QRegion(changed) - GraphCanvas[i]->painting() - m_asked[i];
    if (!behind.isEmpty())
        GraphCanvas[i]->update(behind);
    m_asked[i] = QRect();
    m_paintedGraphs +=
        GraphCanvas[i]->painting().translated(GraphCanvas[i]->mapTo(this, QPoint(0, 0)));
}

namespace {

QEvent::Type releaseEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

bool GraphWindow::event(QEvent *e)
{
    if (e->type() == releaseEventType()) {
        m_releaseAsked = false;
        velkora::releaseSharedImage(this, std::exchange(m_paintedGraphs, QRegion()));
        return true;
    }
    const bool handled = QWidget::event(e);
    // Once the graphs have gone out, the next answer's paint of them need not wait for the
    // display to have read them. The wait is taken after the passes queued already (the
    // drawers' after an answer), at their low priority.
    if (e->type() == QEvent::UpdateRequest && !m_paintedGraphs.isEmpty() &&
        !std::exchange(m_releaseAsked, true))
        QCoreApplication::postEvent(this, new QEvent(releaseEventType()), Qt::LowEventPriority);
    return handled;
}

void GraphWindow::GraphCanvas_MouseMove(int index, QPoint pos)
{
    const graph::ReadOut r =
        graph::readOutForMove(m_series, index, pos.x(), CheckMouse->isChecked(), LastX, LastY);
    switch (r.action) {
    case graph::ReadOut::Action::Keep:
        return;
    case graph::ReadOut::Action::Hide:
        hideReadOut();
        return;
    case graph::ReadOut::Action::Show:
        break;
    }
    Oval1->move(r.marker);
    setBoxCaption(StaticText1, r.valueText, r.valueBox.width());
    Canvas1->setGeometry(r.valueBox);
    StaticText1->move(r.valueTextPos);
    Line5->setLine(r.line.p1(), r.line.p2());
    Staticnumber->setText(r.number);
    Staticnumber->move(r.numberPos);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Line5, Canvas1, Staticnumber, StaticText1, Oval1})
        w->show();
    if (r.questionBox) {
        Canvas2->setGeometry(r.questionBoxRect);
        setBoxCaption(StaticText2, r.questionText, r.questionBoxRect.width());
        StaticText2->move(r.questionTextPos);
        Canvas2->show();
        StaticText2->show();
    }
}

void GraphWindow::GraphCanvas_MouseEnter(int) {}

void GraphWindow::GraphCanvas_MouseExit(int)
{
    hideReadOut();
    LastX = -1;
}

void GraphWindow::hideReadOut()
{
    for (QWidget *w : std::initializer_list<QWidget *>{StaticText1, StaticText2, Canvas1, Canvas2,
                                                       Oval1, Line5, Staticnumber})
        w->hide();
}

void GraphWindow::ResetButton_Action()
{
    close();
}

void GraphWindow::repaintGraphs()
{
    // Only what changed: the graphs keep what they show.
    const graph::GraphOptions o = options();
    for (velkora::GraphCanvas *g : GraphCanvas) {
        const int index = g->index();
        const auto i = static_cast<std::size_t>(index);
        const QRect changed =
            graphImages().pictures[i].changes(index, m_series, o, underlay(index));
        if (changed.isEmpty())
            continue;
        g->update(changed);
        m_asked[i] |= changed;
    }
}

void GraphWindow::repaintWindow()
{
    // New statistics change the graphs and nothing else of the window. They reach the screen
    // now, right after the main window's outcome: the drawers' pass, asked for first, follows.
    repaintGraphs();
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    // The X server, woken by the graphs just sent, is often queued on this processor behind the
    // drawers' pass that follows, and would take them only once that is over: it is let run
    // first. With nothing queued this returns at once.
    if (!m_paintedGraphs.isEmpty())
        velkora::yieldProcessor();
    for (velkora::GraphCanvas *g : GraphCanvas)
        velkora::announce(g, QAccessible::DescriptionChanged);
}

velkora::MenuCommands GraphWindow::answeredCommands() const
{
    using velkora::MenuCommand;
    return {MenuCommand::About, MenuCommand::MouseTips, MenuCommand::License,
            MenuCommand::Instructions};
}

} // namespace velkora
