// SPDX-License-Identifier: MIT
#include "exerciser/exerciser.h"

#include "app/instance.h"
#include "app/module1.h"
#include "app/wiring.h"
#include "controls/menu.h"
#include "exerciser/observers.h"
#include "platform/clock.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "support/pointing.h"
#include "support/testsupport.h"
#include "trainer/canvas.h"
#include "trainer/catalogue.h"
#include "trainer/keyboard.h"
#include "trainer/keyhitarea.h"
#include "trainer/practicemenu.h"
#include "trainer/selection.h"
#include "trainer/window1.h"
#include "windows/startupscreen.h"

#include <QAbstractAnimation>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace velkora::exerciser {

namespace {

double unit(std::mt19937_64 &g)
{
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}

// How often each kind comes, out of the sum.
constexpr int kWeights[Event::KindCount] = {
    /*Click*/ 20,      /*RightClick*/ 2,   /*DoubleClick*/ 3,
    /*AimedClick*/ 16, /*RightAnswer*/ 18,
    /*Drag*/ 7,        /*Key*/ 3,          /*Space*/ 6,
    /*MenuCommand*/ 4, /*Slider*/ 5,
    /*Timer*/ 12,      /*Clock*/ 3,        /*CloseWindow*/ 1,
};

const char *kindName(Event::Kind k)
{
    static const char *const names[Event::KindCount] = {
        "click", "right click", "double click", "aimed click",  "right answer",
        "drag",  "key",         "space",        "menu command", "slider",
        "timer", "clock",       "close window",
    };
    return names[k];
}

int pick(double choice, int count)
{
    return std::clamp(static_cast<int>(choice * count), 0, count - 1);
}

QPoint pointIn(const QRect &r, double fx, double fy)
{
    // QTest takes a null point for "the centre", so the corner pixel is never chosen.
    const int x = r.left() + std::max(1, static_cast<int>(fx * r.width()));
    const int y = r.top() + std::max(1, static_cast<int>(fy * r.height()));
    return {std::min(x, r.right()), std::min(y, r.bottom())};
}

bool ourClass(const QObject *o)
{
    const char *name = o->metaObject()->className();
    return name[0] != 'Q';
}

} // namespace

std::vector<Event> makeEvents(quint64 seed, int count)
{
    std::mt19937_64 g(seed);
    int total = 0;
    for (int w : kWeights)
        total += w;
    std::vector<Event> events;
    events.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Event e;
        int r = static_cast<int>(g() % static_cast<quint64>(total));
        int k = 0;
        while (r >= kWeights[k])
            r -= kWeights[k++];
        e.kind = static_cast<Event::Kind>(k);
        e.a = unit(g);
        e.b = unit(g);
        e.c = unit(g);
        e.d = unit(g);
        e.n = static_cast<quint32>(g());
        events.push_back(e);
    }
    return events;
}

QString describe(const Event &e)
{
    return QStringLiteral("%1 (%2, %3, %4, %5, %6)")
        .arg(QLatin1String(kindName(e.kind)))
        .arg(e.a, 0, 'f', 4)
        .arg(e.b, 0, 'f', 4)
        .arg(e.c, 0, 'f', 4)
        .arg(e.d, 0, 'f', 4)
        .arg(e.n);
}

namespace {
bool blocked(QWidget *window);
}

struct Exerciser::Snapshot {
    bool exists = false;
    int counter = 0;
    bool playing = false;
    bool shown = false;
    int gameNum = 0;
    int keypic0 = 0;
    int scaleOffset = 0;
    int savedFour = 0;
    qint64 testStart = 0;
    QString label;
};

Exerciser::Exerciser(quint64 seed, QObject *parent)
    : QObject(parent), m_seed(seed), m_trace(qEnvironmentVariableIsSet("VELKORA_EXERCISER_TRACE"))
{
    start();
}

Exerciser::~Exerciser()
{
    {
        std::lock_guard lock(m_watchMutex);
        m_watchStop = true;
    }
    m_watchWake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
    qApp->removeEventFilter(this);
    velkora::setYieldHook({});
}

void Exerciser::watch()
{
    const int limitSeconds = std::max(1, qEnvironmentVariableIntValue("VELKORA_EXERCISER_HANG_S"));
    std::unique_lock lock(m_watchMutex);
    int seen = -1;
    int still = 0;
    while (!m_watchStop) {
        m_watchWake.wait_for(lock, std::chrono::seconds(1));
        const int now = m_done.load();
        if (m_current.load() < 0 || now != seen) {
            seen = now;
            still = 0;
            continue;
        }
        if (++still >= limitSeconds) {
            std::fprintf(
                stderr,
                "seed %llu: event %d has not ended after %d s: the application stopped answering\n",
                static_cast<unsigned long long>(m_seed), m_current.load(), limitSeconds);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
}

void Exerciser::start()
{
    if (!qEnvironmentVariableIsSet("VELKORA_EXERCISER_HANG_S"))
        qputenv("VELKORA_EXERCISER_HANG_S", "120");
    m_watchdog = std::thread([this] { watch(); });
    // What the program entry does, with the clock and the draws under the run's control.
    Module1::reset();
    velkora::seedRnd(m_seed);
    m_clock = std::make_unique<velkora::test::ScopedClock>(1'000'000);
    qApp->installEventFilter(this);
    velkora::setYieldHook([this] {
        ++m_yields;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    // Quit would end the run: it is counted instead (the rest of the menu runs as it is).
    velkora::Menu *menu = velkora::Menu::get();
    QObject::disconnect(menu->FileQuit, &QAction::triggered, menu, nullptr);
    connect(menu->FileQuit, &QAction::triggered, this, [this] { ++m_figures.quitRequests; });

    splashScreen()->show();
    settle();
}

bool Exerciser::eventFilter(QObject *watched, QEvent *event)
{
    if (m_trace &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType())
        std::fprintf(stderr, "    %s to %s %s\n",
                     event->type() == QEvent::MouseButtonPress     ? "press"
                     : event->type() == QEvent::MouseButtonRelease ? "release"
                                                                   : "double",
                     watched->metaObject()->className(), qPrintable(watched->objectName()));
    // The application's timers fire only when an event says so, which keeps a run repeatable.
    // So do the animations (the drawers' slide) and the help tags, which run on real time.
    if (event->type() == QEvent::Timer && watched != m_firing.data()) {
        if (auto *t = qobject_cast<QTimer *>(watched); t && t->parent())
            return true;
        if (watched == qApp || watched->inherits("QAnimationDriver"))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void Exerciser::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<QWidget *> Exerciser::windows() const
{
    std::vector<QWidget *> list;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowHandle())
            continue;
        if (w->windowType() == Qt::ToolTip)
            continue; // help tags come and go with the real clock
        list.push_back(w);
    }
    std::sort(list.begin(), list.end(), [](QWidget *x, QWidget *y) {
        const int c = qstrcmp(x->metaObject()->className(), y->metaObject()->className());
        if (c != 0)
            return c < 0;
        return x->objectName() < y->objectName();
    });
    return list;
}

QWidget *Exerciser::pickWindow(double choice) const
{
    const auto list = windows();
    if (list.empty())
        return nullptr;
    return list[static_cast<std::size_t>(pick(choice, static_cast<int>(list.size())))];
}

QWidget *Exerciser::frontWindow(double choice) const
{
    if (QWidget *w = QApplication::activeModalWidget(); w && w->isVisible())
        return w;
    if (QWindow *f = QGuiApplication::focusWindow())
        for (QWidget *w : windows())
            if (w->windowHandle() == f)
                return w;
    return pickWindow(choice);
}

Exerciser::Snapshot Exerciser::snapshot() const
{
    Snapshot s;
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w)
        return s;
    s.exists = true;
    s.counter = w->series.Counter1;
    s.playing = w->playing;
    s.shown = w->questionShown();
    s.gameNum = Module1::gGameNum;
    s.keypic0 = w->keypic[0];
    s.scaleOffset = w->ScaleOffset;
    s.savedFour = w->SavedFour;
    s.testStart = w->TestStart;
    s.label = w->StaticText3->text();
    return s;
}

// The judgement a release should bring, from the press it completes and the state before it.
struct Expectation {
    enum { None, Judged, Maybe } what = None;
    int score = -1; // -1: either
};

namespace {

Expectation expectRelease(QWidget *target, bool clean, bool pressAccepted, QPoint at)
{
    Expectation x;
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !target || !pressAccepted)
        return x;
    if (auto *k = qobject_cast<KeyHitArea *>(target)) {
        if (!w->playing || !w->questionShown())
            return x;
        const auto info = velkora::keyboardKey(k->index());
        x.what = Expectation::Judged;
        x.score = info && velkora::isRightIdentification(
                              info->tonic, velkora::Question{w->keypic[0]}, w->ScaleOffset)
                      ? 100
                      : 0;
        return x;
    }
    if (auto *c = qobject_cast<Canvas *>(target)) {
        if (!w->playing || !w->questionShown() || !velkora::isWritingGame(Module1::gGameNum))
            return x;
        const bool inside =
            at.x() >= 0 && at.y() >= 0 && at.x() <= c->width() && at.y() <= c->height();
        if (!inside)
            return x;
        x.what = clean ? Expectation::Judged : Expectation::Maybe;
        x.score = c->index() == w->SavedFour ? 100 : 0;
    }
    return x;
}

} // namespace

std::optional<Failure> Exerciser::run(const std::vector<Event> &events)
{
    QElapsedTimer timer;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Snapshot before = snapshot();
        m_yields = 0;
        m_pendingFailure.reset();
        m_current = static_cast<int>(i);
        timer.start();
        if (m_trace)
            std::fprintf(stderr, "event %zu: %s; windows:%s; popup %s, modal %s\n", i,
                         qPrintable(describe(events[i])), qPrintable(windowList()),
                         QApplication::activePopupWidget() ? "yes" : "no",
                         QApplication::activeModalWidget() ? "yes" : "no");
        perform(events[i]);
        const Snapshot beforeSettle = snapshot();
        settle();
        note(checkJudgement(beforeSettle, Expectation::None, -1));
        (void)before;
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        m_lastEventMs = ms;
        m_times.push_back(ms);
        if (ms > m_figures.maxEventMs && before.exists) {
            m_figures.maxEventMs = ms;
            m_figures.slowestPosition = static_cast<int>(i);
        }
        // The click that opens the main window is start-up, with a target of its own.
        const bool opening = !before.exists && velkora::Instance<Window1>::exists();
        if (opening)
            m_figures.mainWindowOpenMs = ms;
        if (ms > kHandlerBudgetMs && !opening) {
            ++m_figures.slowEvents;
            m_slow.push_back(static_cast<int>(i));
        }
        m_figures.maxYieldsPerEvent = std::max(m_figures.maxYieldsPerEvent, m_yields);
        ++m_done;
        ++m_figures.events;
        std::optional<QString> bad = m_pendingFailure;
        if (!bad)
            bad = check(events[i], before);
        if (bad) {
            summarise();
            return Failure{static_cast<int>(i), *bad};
        }
    }
    summarise();
    return std::nullopt;
}

QString Exerciser::windowList() const
{
    QString s;
    for (QWidget *w : windows())
        s += QLatin1Char(' ') + QLatin1String(w->metaObject()->className()) +
             (blocked(w) ? QStringLiteral("(blocked)") : QString());
    return s;
}

void Exerciser::summarise()
{
    m_current = -1;
    std::vector<double> sorted = m_times;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty()) {
        m_figures.medianEventMs = sorted[sorted.size() / 2];
        m_figures.p99EventMs = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }
}

void Exerciser::perform(const Event &e)
{
    switch (e.kind) {
    case Event::Click:
    case Event::RightClick:
    case Event::DoubleClick:
        if (QWidget *w = pickWindow(e.a)) {
            const QPoint p = pointIn(w->rect(), e.b, e.c);
            click(w, p, e.kind == Event::RightClick ? Qt::RightButton : Qt::LeftButton,
                  e.kind == Event::DoubleClick);
        }
        break;
    case Event::AimedClick:
        aimedClick(e);
        break;
    case Event::RightAnswer:
        if (!rightAnswer())
            aimedClick(e);
        break;
    case Event::Drag:
        drag(e);
        break;
    case Event::Key:
        key(e, false);
        break;
    case Event::Space:
        key(e, true);
        break;
    case Event::MenuCommand:
        menuCommand(e);
        break;
    case Event::Slider:
        slider(e);
        break;
    case Event::Timer:
        fireTimer(e);
        break;
    case Event::Clock:
        m_clock->advance(static_cast<qint64>(e.a * 5));
        break;
    case Event::CloseWindow:
        closeWindow(e);
        break;
    case Event::KindCount:
        break;
    }
}

namespace {

// The window a window belongs to for modality: its parent window, else its transient parent.
QWindow *upOf(QWindow *w)
{
    if (!w)
        return nullptr;
    if (QWindow *p = w->parent())
        return p;
    return w->transientParent();
}

bool chainHolds(QWindow *from, QWindow *target)
{
    for (QWindow *w = from; w; w = upOf(w))
        if (w == target)
            return true;
    return false;
}

// True when a modal window keeps the window from its input, by the toolkit's own rule. An open
// popup menu takes the next press anywhere else, to close itself.
bool blocked(QWidget *window)
{
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup != window)
        return true;
    QWindow *handle = window->windowHandle();
    for (QWidget *m : QApplication::topLevelWidgets()) {
        if (m == window || !m->isVisible() || m->windowModality() == Qt::NonModal ||
            !m->windowHandle())
            continue;
        QWindow *mh = m->windowHandle();
        if (chainHolds(handle, mh))
            continue; // a window above the modal one
        if (m->windowModality() == Qt::ApplicationModal)
            return true;
        for (QWindow *w = handle; w; w = upOf(w))
            if (chainHolds(upOf(mh), w))
                return true;
    }
    return false;
}

bool tracksPress(QWidget *target, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !target->isEnabled())
        return false;
    if (qobject_cast<KeyHitArea *>(target))
        return true;
    return qobject_cast<Canvas *>(target) && velkora::isWritingGame(Module1::gGameNum);
}

} // namespace

void Exerciser::note(std::optional<QString> bad)
{
    if (bad && !m_pendingFailure)
        m_pendingFailure = bad;
}

std::optional<QString> Exerciser::checkJudgement(const Snapshot &before, int what, int score)
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !before.exists)
        return std::nullopt;
    const velkora::Series &s = w->series;
    const int now = s.Counter1;
    const int next = before.counter < velkora::Series::kLastWritten ? before.counter + 1 : 0;
    const bool advanced = now == next && now != before.counter;
    const bool started = !before.playing && w->playing;
    if (started)
        ++m_figures.gamesStarted;

    if (what == Expectation::None || (what == Expectation::Maybe && !advanced)) {
        if (now == before.counter || (started && now == 0))
            return std::nullopt;
        return QStringLiteral("Counter1 went from %1 to %2 without a judged answer")
            .arg(before.counter)
            .arg(now);
    }
    if (!advanced)
        return QStringLiteral("a release that judges left Counter1 at %1 (was %2)")
            .arg(now)
            .arg(before.counter);

    ++m_figures.answersJudged;
    if (now == 0)
        ++m_figures.seriesWraps;
    const auto at = static_cast<std::size_t>(before.counter);
    if (score >= 0 && s.Scores[at] != score)
        return QStringLiteral("answer %1 scored %2, the question asked for %3")
            .arg(before.counter)
            .arg(s.Scores[at])
            .arg(score);
    if (s.Scores[at] != 0 && s.Scores[at] != 100)
        return QStringLiteral("answer %1 scored %2").arg(before.counter).arg(s.Scores[at]);
    if (s.Answers[at] != before.label)
        return QStringLiteral("answer %1 recorded the label \"%2\", the question showed \"%3\"")
            .arg(before.counter)
            .arg(s.Answers[at], before.label);
    double sum = 0;
    for (std::size_t i = 0; i <= at; ++i)
        sum += s.Scores[i];
    if (std::abs(s.AverageScores[at] - sum / static_cast<double>(at + 1)) > 1e-9)
        return QStringLiteral("answer %1: average score %2, the scores give %3")
            .arg(before.counter)
            .arg(s.AverageScores[at])
            .arg(sum / static_cast<double>(at + 1));
    const qint64 seconds = std::max<qint64>(0, m_clock->now() - before.testStart);
    const double time = s.Scores[at] == 100 ? 600.0 - static_cast<double>(seconds) : 800.0;
    if (s.TimeTo100s[at] != time)
        return QStringLiteral("answer %1: stored time %2, expected %3")
            .arg(before.counter)
            .arg(s.TimeTo100s[at])
            .arg(time);
    return std::nullopt;
}

// A handler that runs an event loop of its own (a menu's exec) would hold the run: the next
// pass of any loop closes what it opened, and the run counts it.
void Exerciser::armRescue()
{
    QMetaObject::invokeMethod(
        this, [this] { rescueNestedLoop(); }, Qt::QueuedConnection);
}

void Exerciser::rescueNestedLoop()
{
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    QWidget *open = QApplication::activePopupWidget();
    if (!open)
        open = QApplication::activeModalWidget();
    ++m_figures.nestedLoops;
    if (open) {
        m_figures.nestedLoopWindow = QString::fromLatin1(open->metaObject()->className());
        if (m_trace)
            std::fprintf(stderr, "  nested event loop in %s: closed\n",
                         open->metaObject()->className());
        open->close();
    }
    armRescue();
}

void Exerciser::mouse(QWindow *window, QPoint pos, Qt::MouseButton button, QEvent::Type type)
{
    armRescue();
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~button;
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), m_buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, {}, m_timestamp);
    QCoreApplication::processEvents();
}

// Where a release goes: the pressed window while it is up; when the press closed it, the window
// now under the pointer gets it, as a window system would send it.
void Exerciser::release(QPointer<QWindow> pressed, QPoint pos, Qt::MouseButton button)
{
    if (pressed && pressed->isVisible()) {
        mouse(pressed, pos, button, QEvent::MouseButtonRelease);
        return;
    }
    const QPoint global = pressed ? pressed->mapToGlobal(pos) : pos;
    const auto list = windows();
    QWidget *under = nullptr;
    for (QWidget *w : list)
        if (w->frameGeometry().contains(global))
            under = w;
    if (!under && !list.empty())
        under = list.front();
    if (under)
        mouse(under->windowHandle(), under->mapFromGlobal(global), button,
              QEvent::MouseButtonRelease);
    else
        m_buttons &= ~button;
}

void Exerciser::click(QWidget *start, QPoint pos, Qt::MouseButton button, bool twice)
{
    QPointer<QWidget> window = start;
    for (int round = 0; round < (twice ? 2 : 1); ++round) {
        if (!window || !window->isVisible() || !window->windowHandle())
            return;
        QPointer<QWindow> handle = window->windowHandle();
        QPointer<QWidget> target = window->childAt(pos);
        if (!target)
            target = window.data();
        const bool tracks = !blocked(window) && tracksPress(target, button);
        if (m_trace)
            std::fprintf(stderr, "  press at %d,%d on %s %s, tracked %d\n", pos.x(), pos.y(),
                         target->metaObject()->className(), qPrintable(target->objectName()),
                         tracks);
        Snapshot step = snapshot();
        mouse(handle, pos, button, QEvent::MouseButtonPress);
        note(checkJudgement(step, Expectation::None, -1));
        step = snapshot();
        Expectation x;
        if (tracks && target && window)
            x = expectRelease(target, true, true, target->mapFrom(window, pos));
        release(handle, pos, button);
        note(checkJudgement(step, x.what, x.score));
        // The second press of a double click comes within the interval; a single one never.
        m_timestamp += twice && round == 0 ? 10 : 1000;
    }
}

void Exerciser::aimedClick(const Event &e)
{
    QWidget *w = pickWindow(e.a);
    if (!w)
        return;
    std::vector<QWidget *> controls;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (c->isWindow() || !c->isVisibleTo(w) ||
            c->testAttribute(Qt::WA_TransparentForMouseEvents) || c->width() < 2 || c->height() < 2)
            continue;
        controls.push_back(c);
    }
    if (controls.empty()) {
        click(w, pointIn(w->rect(), e.b, e.c), Qt::LeftButton, false);
        return;
    }
    QWidget *c = controls[static_cast<std::size_t>(pick(e.b, static_cast<int>(controls.size())))];
    click(w, c->mapTo(w, pointIn(c->rect(), e.c, e.d)), Qt::LeftButton, false);
}

bool Exerciser::rightAnswer()
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !w->isVisible() || !w->playing || !w->questionShown())
        return false;
    if (velkora::isWritingGame(Module1::gGameNum)) {
        Canvas *c = w->StaffCanvas[static_cast<std::size_t>(std::clamp(w->SavedFour, 0, 3))];
        if (!c->isVisible() || !c->isEnabled())
            return false;
        click(w, c->mapTo(w, c->rect().center()), Qt::LeftButton, false);
        return true;
    }
    for (KeyHitArea *k : w->key) {
        if (!k || !k->isVisible())
            continue;
        const auto info = velkora::keyboardKey(k->index());
        if (info && velkora::isRightIdentification(info->tonic, velkora::Question{w->keypic[0]},
                                                   w->ScaleOffset)) {
            click(w, velkora::test::uncoveredPoint(k, w), Qt::LeftButton, false);
            return true;
        }
    }
    return false;
}

void Exerciser::drag(const Event &e)
{
    QPointer<QWidget> window = pickWindow(e.a);
    if (!window)
        return;
    QPointer<QWindow> handle = window->windowHandle();
    std::mt19937_64 g(e.n);
    const QRect around = window->rect().adjusted(-window->width() / 5, -window->height() / 5,
                                                 window->width() / 5, window->height() / 5);
    const QPoint from = pointIn(window->rect(), e.b, e.c);
    QPointer<QWidget> target = window->childAt(from);
    if (!target)
        target = window.data();
    const bool tracks = !blocked(window) && tracksPress(target, Qt::LeftButton);
    Snapshot step = snapshot();
    mouse(handle, from, Qt::LeftButton, QEvent::MouseButtonPress);
    bool clean = true;
    QPoint at = from;
    const int moves = 1 + static_cast<int>(e.n % 5);
    for (int i = 0; i < moves && handle; ++i) {
        at = pointIn(around, unit(g), unit(g));
        ++m_timestamp;
        mouse(handle, at, Qt::LeftButton, QEvent::MouseMove);
        if (!target || !window || !target->rect().contains(target->mapFrom(window, at)))
            clean = false;
    }
    note(checkJudgement(step, Expectation::None, -1));
    step = snapshot();
    Expectation x;
    if (tracks && target && window)
        x = expectRelease(target, clean, true, target->mapFrom(window, at));
    release(handle, at, Qt::LeftButton);
    note(checkJudgement(step, x.what, x.score));
    m_timestamp += 1000;
}

void Exerciser::key(const Event &e, bool space)
{
    QWidget *w = frontWindow(e.a);
    if (!w || !w->windowHandle())
        return;
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,    Qt::Key_Tab,
                                   Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,        Qt::Key_Down,
                                   Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp,    Qt::Key_A,
                                   Qt::Key_S,      Qt::Key_W,     Qt::Key_Backspace, Qt::Key_F1};
    const Qt::Key k = space ? Qt::Key_Space : keys[pick(e.b, static_cast<int>(std::size(keys)))];
    Qt::KeyboardModifiers mods;
    if (!space) {
        // Ctrl+Q is Quit, which is counted through the menu command instead.
        const int m = pick(e.c, 6);
        if (m == 1)
            mods = Qt::ShiftModifier;
        else if (m == 2)
            mods = Qt::AltModifier;
        else if (m == 3)
            mods = Qt::ControlModifier;
    }
    armRescue();
    QTest::keyClick(w->windowHandle(), k, mods);
}

void Exerciser::menuCommand(const Event &e)
{
    velkora::Menu *menu = velkora::Menu::get();
    menu->updateMenus();
    QList<QAction *> actions{menu->aboutPLV, menu->MouseTipsMenu, menu->PLVLic,
                             menu->instructionsmenu, menu->FileQuit};
    // The main window's Practice menu, which only its own bar holds.
    Window1 *main = velkora::Instance<Window1>::existing();
    const qsizetype help = actions.size();
    if (main)
        actions << main->practiceMenu()->commands();
    const int at = pick(e.a, static_cast<int>(actions.size()));
    if (at >= help && (!main->isVisible() || blocked(main)))
        return;
    QAction *a = actions[at];
    if (a && a->isEnabled()) {
        armRescue();
        a->trigger();
    }
}

void Exerciser::slider(const Event &e)
{
    std::vector<QAbstractSlider *> sliders;
    for (QWidget *w : windows()) {
        if (blocked(w))
            continue;
        for (QAbstractSlider *s : w->findChildren<QAbstractSlider *>())
            if (s->isVisibleTo(w) && s->isEnabled())
                sliders.push_back(s);
    }
    if (sliders.empty())
        return;
    QAbstractSlider *s =
        sliders[static_cast<std::size_t>(pick(e.a, static_cast<int>(sliders.size())))];
    const int v = s->minimum() + pick(e.b, s->maximum() - s->minimum() + 1);
    // The way a user's drag reaches it: pressed, moved, released.
    s->setSliderDown(true);
    s->setSliderPosition(v);
    s->setSliderDown(false);
}

void Exerciser::fireTimer(const Event &e)
{
    std::vector<QTimer *> timers;
    auto tops = QApplication::topLevelWidgets();
    std::sort(tops.begin(), tops.end(), [](QWidget *x, QWidget *y) {
        const int c = qstrcmp(x->metaObject()->className(), y->metaObject()->className());
        return c != 0 ? c < 0 : x->objectName() < y->objectName();
    });
    std::vector<QAbstractAnimation *> motions;
    for (QWidget *w : tops) {
        for (QTimer *t : w->findChildren<QTimer *>())
            if (t->isActive())
                timers.push_back(t);
        for (QAbstractAnimation *m : w->findChildren<QAbstractAnimation *>())
            if (m->state() == QAbstractAnimation::Running)
                motions.push_back(m);
    }
    const int all = static_cast<int>(timers.size() + motions.size());
    if (all == 0)
        return;
    if (const int i = pick(e.a, all); i >= static_cast<int>(timers.size())) {
        // An animation frame, or a jump to its end.
        QAbstractAnimation *m = motions[static_cast<std::size_t>(i) - timers.size()];
        const int step = e.b < 0.3 ? m->totalDuration() : 16 * (1 + static_cast<int>(e.n % 8));
        m->setCurrentTime(std::min(m->totalDuration(), m->currentTime() + step));
        return;
    }
    QTimer *t = timers[static_cast<std::size_t>(pick(e.a, all))];
    // The minute timer comes a minute on; the others within the second.
    if (t->interval() >= 1000)
        m_clock->advance(t->interval() / 1000);
    m_firing = t;
    QTimerEvent fire(t->timerId());
    QCoreApplication::sendEvent(t, &fire);
    m_firing = nullptr;
}

void Exerciser::closeWindow(const Event &e)
{
    std::vector<QWidget *> list;
    for (QWidget *w : windows())
        if (!qobject_cast<Window1 *>(w) && !qobject_cast<StartupScreen *>(w))
            list.push_back(w); // the main window's close ends the run; the splash has no close box
    if (list.empty())
        return;
    list[static_cast<std::size_t>(pick(e.a, static_cast<int>(list.size())))]->close();
}

std::optional<QString> Exerciser::check(const Event &, const Snapshot &)
{
    if (Window1 *w = velkora::Instance<Window1>::existing()) {
        const int c = w->series.Counter1;
        if (c < 0 || c > velkora::Series::kLastWritten)
            return QStringLiteral("Counter1 is %1").arg(c);
        if (w->playing != w->ButtonStop->isEnabled())
            return QStringLiteral("playing is %1 but Reset is %2")
                .arg(w->playing ? QStringLiteral("on") : QStringLiteral("off"),
                     w->ButtonStop->isEnabled() ? QStringLiteral("enabled")
                                                : QStringLiteral("disabled"));
        if (w->ButtonPlay->isEnabled() == w->ButtonStop->isEnabled())
            return QStringLiteral("Start and Reset are both %1")
                .arg(w->ButtonPlay->isEnabled() ? QStringLiteral("enabled")
                                                : QStringLiteral("disabled"));
        if (!w->playing && w->questionShown())
            return QStringLiteral("a question waits while no game runs");
        if (auto bad = labelsMatch(w); bad)
            return bad;
    }

    QHash<QByteArray, int> instances;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (ourClass(w))
            ++instances[w->metaObject()->className()];
    for (auto it = instances.cbegin(); it != instances.cend(); ++it)
        if (it.value() > 1)
            return QStringLiteral("%1 instances of %2")
                .arg(it.value())
                .arg(QLatin1String(it.key()));

    if (m_yields > kMaxYieldsPerEvent)
        return QStringLiteral("one event yielded %1 times: a draw loop spins").arg(m_yields);

    bool answered = false;
    QMetaObject::invokeMethod(
        this, [&answered] { answered = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    if (!answered)
        return QStringLiteral("the application did not answer the next event");
    return std::nullopt;
}

} // namespace velkora::exerciser
