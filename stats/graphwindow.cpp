// SPDX-License-Identifier: MIT
#include "stats/graphwindow.h"

#include "app/instance.h"
#include "app/menu.h"
#include "app/module1.h"
#include "drawers/settings.h"
#include "resources/pictures.h"
#include "stats/graphcanvas.h"
#include "stats/readout.h"
#include "trainer/roundrectangle.h"
#include "trainer/series.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"
#include "windows/windowframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace G = velkora::graph;
using velkora::systemFont;

namespace {

const QColor kOptionsBar(0x58, 0x58, 0x58);

QFont numberFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(9);
    return f;
}

QString indexedName(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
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
            QRegion(e->rect()) - QRegion(QRect(QPoint(0, 0), backdrop.size()));
        for (const QRect &r : uncovered)
            p.fillRect(r, Qt::white);
    }
};

QLabel *label(const QString &caption, const QRect &geometry, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(systemFont(12));
    return l;
}

QCheckBox *checkBox(const char *name, int left, bool on, QWidget *parent)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(left, 566, 20, 20);
    c->setChecked(on);
    c->setFocusPolicy(Qt::TabFocus);
    return c;
}

QGroupBox *groupBox(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(geometry);
    // A frame over the options: clicks go through to the buttons it surrounds.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    return g;
}

// A read-out box allows 6 pixels a character; a wider system font is narrowed just enough to
// keep the white text inside its box.
void setBoxCaption(QLabel *l, const QString &caption, int boxWidth)
{
    QFont f = systemFont(12, true);
    const int room = boxWidth - 6;
    const int advance = QFontMetrics(f).horizontalAdvance(caption);
    if (advance > room && advance > 0)
        f.setStretch(std::max(50, room * 100 / advance));
    l->setFont(f);
    l->setText(caption);
}

// Mouse Tips as the settings drawer's hidden check box holds them.
QCheckBox *boxMouse()
{
    Settings *drawer = window1()->Drawer;
    return drawer ? drawer->BoxMouse : nullptr;
}

bool mouseTipsOn()
{
    const QCheckBox *box = boxMouse();
    return box ? box->isChecked() : Module1::gBoxMouseVal;
}

// The check box's change handler copies the value to Module1 and brings the menus up to date.
void setMouseTips(bool on)
{
    if (QCheckBox *box = boxMouse()) {
        box->setChecked(on);
        return;
    }
    Module1::gBoxMouseVal = on;
    velkora::Menu::get()->updateMenus();
}

} // namespace

GraphWindow::GraphWindow(QWidget *parent) : QWidget(parent, Qt::Window)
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

    RoundRectangle1 = new RoundRectangle(kOptionsBar, 16, 16, c);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(42, 557, 634, 52);

    auto makeCanvas = [this, c](int i) {
        auto *canvas = new velkora::GraphCanvas(i, c);
        canvas->setObjectName(indexedName("GraphCanvas", i));
        canvas->setGeometry(G::kGraphLeft, G::kGraphTop + G::kGraphPitch * i,
                            G::kCanvasSize.width(), G::kCanvasSize.height());
        canvas->onPaint = [this](int g, QPainter &p) { GraphCanvas_Paint(g, p); };
        canvas->onMouseMove = [this](int g, QPoint pos) { GraphCanvas_MouseMove(g, pos); };
        canvas->onMouseEnter = [this](int g) { GraphCanvas_MouseEnter(g); };
        canvas->onMouseExit = [this](int g) { GraphCanvas_MouseExit(g); };
        GraphCanvas[static_cast<std::size_t>(i)] = canvas;
    };
    makeCanvas(0);

    ResetButton = new QPushButton(tr("Close"), c);
    ResetButton->setObjectName(QStringLiteral("ResetButton"));
    ResetButton->setGeometry(589, 573, 76, 20);
    ResetButton->setFont(systemFont(12));
    ResetButton->setDefault(true);
    connect(ResetButton, &QPushButton::clicked, this, &GraphWindow::ResetButton_Action);

    for (int i = 1; i < 4; ++i)
        makeCanvas(i);

    CheckTicks = checkBox("CheckTicks", 269, false, c);

    auto makeCaption = [this, c](int i, const QString &caption, const QRect &geometry) {
        QLabel *l = label(caption, geometry, c);
        l->setObjectName(indexedName("StaticGridSize", i));
        // Captions keep their place; a wide system font may need more room.
        if (const int need = l->sizeHint().width(); need > geometry.width())
            l->resize(need, geometry.height());
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        StaticGridSize[static_cast<std::size_t>(i)] = l;
    };
    makeCaption(0, QStringLiteral("10"), QRect(88, 584, 17, 20));
    makeCaption(1, QStringLiteral("20"), QRect(120, 584, 17, 20));
    makeCaption(2, velkora::withDecimalSeparator(QStringLiteral("33.3")), QRect(148, 584, 25, 20));
    //: Caption of the grid-size choices, on two lines of 35 pixels.
    makeCaption(3, tr("Grid\nSize:"), QRect(58, 555, 35, 47));

    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(c);
        r->setObjectName(indexedName("RadioGridSize", i));
        r->setGeometry(88 + 32 * i, 566, 20, 20);
        r->setFocusPolicy(Qt::TabFocus);
        RadioGridSize[static_cast<std::size_t>(i)] = r;
    }
    RadioGridSize[1]->setChecked(true);

    makeCaption(4, QStringLiteral("50"), QRect(184, 584, 17, 20));

    auto makeLine = [this, c](int i) {
        auto *l = new velkora::ReadOutLine(Qt::white, c);
        l->setObjectName(indexedName("Line", i + 1));
        const int x = 112 + 32 * i;
        l->setLine(QPoint(x, 568), QPoint(x, 598));
        Line[static_cast<std::size_t>(i)] = l;
    };
    for (int i = 0; i < 3; ++i)
        makeLine(i);

    //: The option captions below the graphs sit under their check boxes, 35 to 49 pixels wide.
    makeCaption(5, tr("Ticks"), QRect(262, 584, 35, 20));
    CheckColor = checkBox("CheckColor", 325, true, c);
    makeCaption(6, tr("Color"), QRect(318, 584, 35, 20));
    CheckStraight = checkBox("CheckStraight", 437, false, c);
    makeCaption(7, tr("Straight"), QRect(424, 584, 49, 20));
    CheckShadow = checkBox("CheckShadow", 381, true, c);
    makeCaption(8, tr("Shadow"), QRect(368, 584, 49, 20));

    Canvas1 = new velkora::ReadOutBox(c);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->resize(0, G::kReadOutBoxHeight);
    Canvas1->hide();

    auto makeValueText = [c](const char *name) {
        QLabel *l = label(QString(), QRect(0, 0, 100, 20), c);
        l->setObjectName(QLatin1String(name));
        l->setFont(systemFont(12, true));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        return l;
    };
    StaticText1 = makeValueText("StaticText1");

    CheckMouse = checkBox("CheckMouse", 493, true, c);
    //: Shows the exact numbers of the entry under the mouse.
    makeCaption(9, tr("Mouse #s"), QRect(480, 584, 49, 20));

    GroupBox5 = groupBox("GroupBox5", QRect(49, 563, 194, 41), c);
    GroupBox7 = groupBox("GroupBox7", QRect(42, 557, 634, 52), c);

    //: No grid; under a radio button, 17 pixels.
    makeCaption(10, tr("Off"), QRect(216, 584, 17, 20));
    makeLine(3);

    Staticnumber = new QLabel(c);
    Staticnumber->setObjectName(QStringLiteral("Staticnumber"));
    Staticnumber->setGeometry(0, 0, 17, 10);
    Staticnumber->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Staticnumber->setFont(numberFont());
    Staticnumber->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QPalette pal = Staticnumber->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        Staticnumber->setPalette(pal);
    }
    Staticnumber->hide();

    Line5 = new velkora::ReadOutLine(Qt::black, c);
    Line5->setObjectName(QStringLiteral("Line5"));
    Line5->hide();

    Oval1 = new velkora::ReadOutOval(c);
    Oval1->setObjectName(QStringLiteral("Oval1"));
    Oval1->resize(7, 7);
    Oval1->hide();

    Canvas2 = new velkora::ReadOutBox(c);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->resize(0, G::kReadOutBoxHeight);
    Canvas2->hide();

    StaticText2 = makeValueText("StaticText2");

    for (QCheckBox *box : {CheckTicks, CheckColor, CheckStraight, CheckShadow})
        connect(box, &QCheckBox::toggled, this, &GraphWindow::repaintGraphs);
    for (QRadioButton *r : RadioGridSize)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                repaintGraphs();
        });
}

void GraphWindow::Open()
{
    move(Module1::gGraphLeft, Module1::gGraphTop);
    window1()->StatsOpen = true;
    if (mouseTipsOn())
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

void GraphWindow::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    // Never create the main window here: at the end of the run it may be gone already.
    if (Window1 *w = velkora::Instance<Window1>::existing())
        w->StatsOpen = false;
    Module1::gGraphLeft = pos().x();
    Module1::gGraphTop = pos().y();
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

void GraphWindow::keyPressEvent(QKeyEvent *e)
{
    // Return presses the default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ResetButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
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
    G::GraphOptions o;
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

void GraphWindow::GraphCanvas_Paint(int index, QPainter &p)
{
    G::paintGraph(p, index, window1()->series, options());
}

void GraphWindow::GraphCanvas_MouseMove(int index, QPoint pos)
{
    const G::ReadOut r =
        G::readOutForMove(window1()->series, index, pos.x(), CheckMouse->isChecked(), LastX, LastY);
    switch (r.action) {
    case G::ReadOut::Action::Keep:
        return;
    case G::ReadOut::Action::Hide:
        hideReadOut();
        return;
    case G::ReadOut::Action::Show:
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
    for (velkora::GraphCanvas *g : GraphCanvas)
        g->update();
}

void GraphWindow::repaintWindow()
{
    update();
    repaintGraphs();
}

void GraphWindow::FillGraph()
{
    G::FillGraph(window1()->series);
}

void GraphWindow::EmptyGraph()
{
    G::EmptyGraph(window1()->series);
}

bool GraphWindow::handlesMenuCommand(velkora::MenuCommand) const
{
    return true;
}

void GraphWindow::menuCommand(velkora::MenuCommand command)
{
    switch (command) {
    case velkora::MenuCommand::About:
        velkora::showAboutBox();
        break;
    case velkora::MenuCommand::MouseTips:
        setMouseTips(!mouseTipsOn());
        break;
    case velkora::MenuCommand::License:
        velkora::showLicenseWindow();
        break;
    case velkora::MenuCommand::Instructions:
        velkora::showInstructions();
        break;
    }
}

void GraphWindow::EnableMenuItems()
{
    velkora::Menu::get()->MouseTipsMenu->setText(mouseTipsOn() ? tr("Turn Mouse Tips OFF")
                                                               : tr("Turn Mouse Tips ON"));
}

GraphWindow *showStatsWindow()
{
    GraphWindow *w = velkora::Instance<GraphWindow>::get();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void openStatsWindowFromButton(Qt::KeyboardModifiers held)
{
    velkora::Series &series = window1()->series;
    if ((held & kFillGraphChord) == kFillGraphChord)
        G::FillGraph(series);
    if ((held & kEmptyGraphChord) == kEmptyGraphChord)
        G::EmptyGraph(series);
    showStatsWindow();
}
