// SPDX-License-Identifier: MIT
#include "exerciser/exerciser.h"

#include "app/instance.h"
#include "app/module1.h"
#include "app/wiring.h"
#include "controls/menu.h"
#include "exerciser/oracle.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "support/testsupport.h"
#include "trainer/window1.h"
#include "windows/startupscreen.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace velkora::exerciser {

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

void Exerciser::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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
        m_times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!before.exists && velkora::Instance<Window1>::exists())
            m_openedAt = static_cast<int>(i);
        m_figures.maxYieldsPerEvent = std::max(m_figures.maxYieldsPerEvent, m_yields);
        ++m_done;
        ++m_figures.events;
        std::optional<QString> bad = m_pendingFailure;
        if (!bad)
            bad = check(events[i], before);
        if (bad) {
            finish();
            return Failure{static_cast<int>(i), *bad};
        }
    }
    finish();
    return std::nullopt;
}

void Exerciser::finish()
{
    m_current = -1;
}

} // namespace velkora::exerciser
