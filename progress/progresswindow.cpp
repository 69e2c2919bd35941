// SPDX-License-Identifier: MIT
#include "progress/progresswindow.h"

#include "base/clock.h"
#include "controls/accessible.h"
#include "controls/defaultbutton.h"
#include "controls/factory.h"
#include "controls/menu.h"
#include "controls/roundrectangle.h"
#include "core/catalogue.h"
#include "history/historyscheduler.h"
#include "history/mastery.h"
#include "history/practicehistory.h"
#include "platform/windowservices.h"
#include "progress/daychart.h"
#include "progress/masterymap.h"
#include "progress/progresstexts.h"
#include "progress/progresswindowlayout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <thread>

namespace velkora {

namespace L = velkora::progresslayout;
namespace T = velkora::progresstext;

namespace {

// The window's content: the Stats window's light metal, darker toward the bottom.
class ProgressContent : public QWidget {
public:
    explicit ProgressContent(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("content"));
        // The paint handler covers the whole rectangle, so Qt is told not to erase the background
        // first. A handler that left part of it unpainted would show stale pixels there.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(L::kContentSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, L::kBackdropTop);
        g.setColorAt(1, L::kBackdropBottom);
        p.fillRect(rect(), g);
    }
};

// Returns a label with no text yet. The figures stay empty until refreshTotals writes them, and
// the captions get their text and another alignment in createControls.
QLabel *whiteLabel(QAnyStringView name, const QRect &geometry, const QFont &font, QWidget *parent)
{
    QLabel *l = velkora::label(name, geometry, font, QString(), parent);
    velkora::setTextColour(l, Qt::white);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// A window fed by its caller: m_history stays null, so later changes come in through addRecord,
// setHistory or follow. The order of the three calls matters: setHistory writes into controls that
// setUp makes, and fitOnScreen asks the layout for the menu bar.
ProgressWindow::ProgressWindow(std::span<const PracticeRecord> history,
                               std::optional<QTimeZone> zone, QWidget *parent)
    : QWidget(parent, Qt::Window), m_zone(std::move(zone))
{
    setUp();
    setHistory(history);
    fitOnScreen();
}

ProgressWindow::ProgressWindow(const HistoryScheduler &schedule, std::optional<QTimeZone> zone,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), m_zone(std::move(zone)), m_shared(&schedule),
      m_scheduler(&schedule.scheduler())
{
    setUp();
    // The schedule has taken each answer in before it says so: the statistics follow.
    connect(&schedule, &HistoryScheduler::recordAdded, this, [this](const PracticeRecord &r) {
        m_stats->add(r);
        refresh();
    });
    connect(&schedule, &HistoryScheduler::replayed, this, &ProgressWindow::reread);
    connect(&schedule, &QObject::destroyed, this, [this] {
        m_own = std::make_unique<Scheduler>();
        m_scheduler = m_own.get();
    });
    reread();
    fitOnScreen();
}

void ProgressWindow::reread()
{
    m_stats = std::make_unique<ProgressStats>(m_zone);
    if (m_shared && m_shared->history())
        m_stats->add(m_shared->history()->records());
    refresh();
}

// Shared by both constructors. It leaves m_stats and m_scheduler null, so nothing started from
// here may refresh the figures; that has to wait for setHistory.
void ProgressWindow::setUp()
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Progress"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content keeps its fixed size, and a window smaller than that gets scroll bars instead of
    // a squeezed layout.
    m_scroll->setWidgetResizable(false);
    // The controls inside take the focus, the scrolling area only follows it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new ProgressContent(m_scroll);
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll);
    velkora::Menu::get()->installOn(this);
    createControls();
    // Quitting closes no window, yet it ends this one too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Quitting, closing and destruction can each end the window, and more than one of them may
        // happen to it. m_closed lets closed() out for the first of them only.
        if (!m_closed) {
            m_closed = true;
            Q_EMIT closed();
        }
    });
}

ProgressWindow::~ProgressWindow()
{
    // A window deleted without being closed, by its parent for instance, announces its end here,
    // while its members still exist.
    if (!m_closed) {
        m_closed = true;
        Q_EMIT closed();
    }
}

void ProgressWindow::createControls()
{
    QWidget *c = m_content;

    auto *totals = new RoundRectangle(L::kDark, L::kOptionsCorner, L::kOptionsCorner, c);
    totals->setObjectName(QStringLiteral("TotalsBar"));
    totals->setGeometry(L::kTotalsBar);
    const std::array<QString, 6> captions{
        //: The Progress window's totals, each under its figure; two lines of 118 pixels at most
        tr("Answers"),        tr("Right at the first try"), tr("Median right time"),
        tr("Days practised"), tr("Days in a row"),          tr("Due for review today")};
    const int blockWidth = L::kTotalsBar.width() / L::kTotalsBlocks;
    for (int i = 0; i < L::kTotalsBlocks; ++i) {
        const int left = L::kTotalsBar.left() + i * blockWidth;
        QLabel *value = whiteLabel(indexedName("TotalValue", i),
                                   QRect(left, L::kTotalsBar.top() + 4, blockWidth, 20),
                                   systemFont(L::kValuePixels, true), c);
        QLabel *caption = whiteLabel(indexedName("TotalCaption", i),
                                     QRect(left + 3, L::kTotalsBar.top() + 24, blockWidth - 6, 26),
                                     systemFont(L::kCaptionPixels), c);
        caption->setText(captions[static_cast<std::size_t>(i)]);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        TotalValue[static_cast<std::size_t>(i)] = value;
        TotalCaption[static_cast<std::size_t>(i)] = caption;
    }

    ChartCaption =
        velkora::label("ChartCaption", L::kChartCaption, systemFont(11, true), QString(), c);
    velkora::setTextColour(ChartCaption, L::kTitle);
    Chart = new DayChart(c);
    Chart->setGeometry(L::kChart);

    MapCaption = velkora::label("MapCaption", L::kMapCaption, systemFont(11, true), QString(), c);
    velkora::setTextColour(MapCaption, L::kTitle);
    Map = new MasteryMap(c);
    Map->setGeometry(L::kMap);
    MapCaption->setBuddy(Map);

    OptionsBar = new RoundRectangle(L::kDark, L::kOptionsCorner, L::kOptionsCorner, c);
    OptionsBar->setObjectName(QStringLiteral("OptionsBar"));
    OptionsBar->setGeometry(L::kOptionsBar);

    const QFont optionFont = systemFont(L::kOptionPixels);
    //: The Progress window's choice of days for the chart
    RangeCaption = velkora::label("RangeCaption", QRect(), optionFont, tr("Days:"), c);
    velkora::setTextColour(RangeCaption, Qt::white);
    const std::array<QString, kDayRangeCount> ranges{
        //: The chart's choices of days: the last 30, 90 or 365 days, or all of the history
        tr("30"), tr("90"), tr("365"), tr("All")};
    auto *rangeGroup = new QButtonGroup(this);
    for (int i = 0; i < kDayRangeCount; ++i) {
        auto *r = new QRadioButton(ranges[static_cast<std::size_t>(i)], c);
        r->setObjectName(indexedName("RangeButton", i));
        r->setFont(optionFont);
        velkora::setTextColour(r, Qt::white);
        //: Description of the chart's choices of days for screen readers
        r->setAccessibleDescription(tr("Days shown in the chart"));
        rangeGroup->addButton(r, i);
        RangeButton[static_cast<std::size_t>(i)] = r;
    }
    RangeButton[0]->setAccessibleName(tr("Last 30 days"));
    RangeButton[1]->setAccessibleName(tr("Last 90 days"));
    RangeButton[2]->setAccessibleName(tr("Last 365 days"));
    RangeButton[3]->setAccessibleName(tr("All days"));
    RangeButton[0]->setChecked(true);

    //: The Progress window's choice of clef for the mastery map
    ClefCaption = velkora::label("ClefCaption", QRect(), optionFont, tr("Clef:"), c);
    velkora::setTextColour(ClefCaption, Qt::white);
    auto *clefGroup = new QButtonGroup(this);
    for (int i = 0; i < kClefCount; ++i) {
        auto *r = new QRadioButton(clefName(i), c);
        r->setObjectName(indexedName("ClefButton", i));
        // In full: the caption may be shortened ("Violin" for the treble clef).
        r->setAccessibleName(spokenClefName(i));
        r->setFont(optionFont);
        velkora::setTextColour(r, Qt::white);
        //: Description of the mastery map's choices of clef for screen readers
        r->setAccessibleDescription(tr("Clef of the mastery map"));
        clefGroup->addButton(r, i);
        ClefButton[static_cast<std::size_t>(i)] = r;
    }
    ClefButton[0]->setChecked(true);

    CloseButton = new QPushButton(tr("Close"), c);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(L::kCloseButton);
    CloseButton->setFont(optionFont);
    CloseButton->setDefault(true);
    velkora::pressDefaultButtonOnReturn(this, CloseButton);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    layOutOptions();

    connect(rangeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            refreshChart(m_stats->localDays().dayOf(UtcMilliseconds()));
    });
    connect(clefGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) {
            const qint64 now = UtcMilliseconds();
            refreshMap(now, m_stats->localDays().dayOf(now));
        }
    });

    // Tab reads as the window does: the chart, the map, then the options left to right.
    QList<QWidget *> order{Chart};
    order << Map->cell(0, 0);
    for (QRadioButton *r : RangeButton)
        order << r;
    for (QRadioButton *r : ClefButton)
        order << r;
    order << CloseButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    CloseButton->setFocus(Qt::OtherFocusReason);
}

// The options sit in a row, each as wide as its caption needs in the interface's language.
void ProgressWindow::layOutOptions()
{
    const QRect bar = L::kOptionsBar;
    // QRect::center rounds down: the bar covers rows 448 to 491, which gives 469. Adding 1 gives
    // 470, the middle of the Close button too (460 + 10).
    const int centre = bar.center().y() + 1;
    int x = bar.left() + 12;
    // Puts a widget at x, centred on the row, and moves x past it and its gap. The calls must
    // therefore come in reading order.
    const auto place = [&x, centre](QWidget *w, int gap) {
        const QSize hint = w->sizeHint();
        w->setGeometry(x, centre - hint.height() / 2, hint.width(), hint.height());
        x += hint.width() + gap;
    };
    place(RangeCaption, 6);
    for (QRadioButton *r : RangeButton)
        place(r, 8);
    // Together with the 8 pixels after the last button this leaves 26 between the two choices.
    x += 18;
    place(ClefCaption, 6);
    for (QRadioButton *r : ClefButton)
        place(r, 8);
    // A language with long clef names may reach the Close button: it stays at the right end.
    const int closeLeft = std::max(L::kCloseButton.left(), x + 4);
    CloseButton->move(std::min(closeLeft, bar.right() - 8 - L::kCloseButton.width()),
                      L::kCloseButton.top());
}

void ProgressWindow::fitOnScreen()
{
    const QWidget *bar = layout()->menuBar();
    int barHeight = 0;
    // A menu bar may wrap onto more rows when it is narrow, so its height is asked for at the
    // content's width where it can tell.
    if (bar)
        barHeight = bar->hasHeightForWidth() ? bar->heightForWidth(L::kContentSize.width())
                                             : bar->sizeHint().height();
    const QSize full(L::kContentSize.width(), L::kContentSize.height() + barHeight);
    // The content never grows, so a larger window would only show empty space around it.
    setMaximumSize(full);
    QSize size = full;
    if (const QScreen *s = screen()) {
        // Leave room for a window frame; what does not fit then scrolls.
        const QSize room = s->availableGeometry().size() - QSize(16, 40);
        size = size.boundedTo(room);
    }
    resize(size);
    velkora::centreOnScreen(this);
    velkora::removeMinimiseBox(this);
}

// A button's index is taken as the DayRange value, so the buttons must keep the order of that
// enumeration.
DayRange ProgressWindow::range() const
{
    for (int i = 0; i < kDayRangeCount; ++i)
        if (RangeButton[static_cast<std::size_t>(i)]->isChecked())
            return static_cast<DayRange>(i);
    return DayRange::Last30;
}

int ProgressWindow::clef() const
{
    for (int i = 0; i < kClefCount; ++i)
        if (ClefButton[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return 0;
}

void ProgressWindow::setHistory(std::span<const PracticeRecord> history)
{
    if (m_shared)
        return;
    // The two passes over a long history take about as long as each other and share nothing
    // but the answers they read: the schedule is replayed beside the statistics.
    m_own = std::make_unique<Scheduler>();
    m_scheduler = m_own.get();
    std::thread replay([this, history] { m_own->replay(history); });
    m_stats = std::make_unique<ProgressStats>(m_zone);
    m_stats->add(history);
    replay.join();
    refresh();
}

void ProgressWindow::addRecord(const PracticeRecord &record)
{
    if (m_shared)
        return;
    m_stats->add(record);
    m_own->add(record);
    refresh();
}

void ProgressWindow::refresh()
{
    // The moment is read once and handed on, so a refresh around midnight cannot show totals of
    // one day beside a chart of another.
    const qint64 now = UtcMilliseconds();
    const QDate today = m_stats->localDays().dayOf(now);
    refreshTotals(now, today);
    refreshChart(today);
    refreshMap(now, today);
}

void ProgressWindow::refreshTotals(qint64, QDate today)
{
    const AnswerFigures totals = m_stats->totals();
    const qint64 endOfToday = m_stats->localDays().startOf(today.addDays(1));
    const QString answers = T::count(totals.answers);
    const QString days = T::count(m_stats->daysPractised());
    const QString streak = T::count(m_stats->streak(today));
    const QString due = T::count(dueTodayCount(*m_scheduler, endOfToday));
    const std::optional<double> firstTry = totals.firstTryShare();
    const qint64 median = totals.medianRightMilliseconds;
    const std::array<QString, 6> values{
        answers, T::share(firstTry), T::milliseconds(median), days, streak, due};
    const std::array<QString, 6> spoken{
        answers, T::spokenShare(firstTry), T::spokenMilliseconds(median), days, streak, due};
    for (std::size_t i = 0; i < values.size(); ++i) {
        QLabel *v = TotalValue[i];
        if (v->text() == values[i])
            continue;
        v->setText(values[i]);
        //: A total as screen readers read it, as one: its caption and its figure
        v->setAccessibleName(tr("%1: %2").arg(TotalCaption[i]->text(), spoken[i]));
    }
}

void ProgressWindow::refreshChart(QDate today)
{
    const DayRange r = range();
    const std::optional<QDate> firstDay = m_stats->firstDay();
    const QDate start = rangeStart(r, today, firstDay);
    std::vector<DayFigures> shown;
    for (const DayFigures &d : m_stats->days())
        if (d.day >= start && d.day <= today)
            shown.push_back(d);
    Chart->setDays(start, today, std::move(shown));

    static const std::array<const char *, kDayRangeCount> kTitles{
        //: The chart's caption: the days it shows
        QT_TR_NOOP("The last 30 days"), QT_TR_NOOP("The last 90 days"),
        QT_TR_NOOP("The last 365 days"), QT_TR_NOOP("All days")};
    const QString title = tr(kTitles[static_cast<std::size_t>(r)]);
    QString caption = title;
    // The date is written short to fit; a screen reader hears the month in full.
    QString spoken = title;
    if (!firstDay) {
        //: The chart's caption while the history holds no answer
        caption = spoken = tr("No answers kept yet");
    } else if (const std::optional<int> span = shorterDataSpan(r, today, firstDay)) {
        const auto since = [this, &title, span](const QString &date) {
            //: The chart's caption when the history is shorter than the days chosen, or All
            return *span == 1
                       ? tr("%1: 1 day of data, since %2").arg(title, date)
                       : tr("%1: %2 days of data, since %3").arg(title, T::count(*span), date);
        };
        caption = since(T::date(*firstDay));
        spoken = since(T::spokenDate(*firstDay));
    }
    ChartCaption->setText(caption);
    ChartCaption->setAccessibleName(spoken);
}

void ProgressWindow::refreshMap(qint64 now, QDate today)
{
    const int c = clef();
    const qint64 endOfToday = m_stats->localDays().startOf(today.addDays(1));
    Map->setCells(c, masteryOf(c, *m_stats, *m_scheduler, now, endOfToday));
    //: The mastery map's caption; %1 is the clef's name as the clef buttons give it
    MapCaption->setText(tr("How well you know each key now: %1 clef").arg(clefName(c)));
    //: The mastery map's caption as screen readers say it; %1 is the clef in full ("Treble
    //: clef")
    MapCaption->setAccessibleName(tr("How well you know each key now: %1").arg(spokenClefName(c)));
    Map->setAccessibleName(MapCaption->accessibleName());
}

void ProgressWindow::closeEvent(QCloseEvent *e)
{
    if (!m_closed) {
        m_closed = true;
        Q_EMIT closed();
    }
    QWidget::closeEvent(e);
}

// The event comes when the window loses activation as well as when it gains it, and only the gain
// refreshes. It may also arrive before setHistory has made the statistics, hence the test of
// m_stats.
void ProgressWindow::changeEvent(QEvent *e)
{
    // Time moves on while the window is behind others: recall falls, days end.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_stats)
        refresh();
    QWidget::changeEvent(e);
}

MenuCommands ProgressWindow::answeredCommands() const
{
    return {MenuCommand::About, MenuCommand::License, MenuCommand::Instructions};
}

} // namespace velkora
