// SPDX-License-Identifier: MIT
#include "support/testsupport.h"

#include "base/clock.h"
#include "base/eventloop.h"
#include "base/random.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QTimerEvent>

namespace velkora::test {

// The source captures this object and reads m_now at every call, so advance() and set() take
// effect at once. The destructor has to remove the source before the object is gone.
ScopedClock::ScopedClock(qint64 start) : m_now(start)
{
    setTotalSecondsSource([this] { return m_now; });
}

ScopedClock::~ScopedClock()
{
    setTotalSecondsSource({});
}

ScopedRnd::ScopedRnd(std::initializer_list<double> values) : m_values(values)
{
    setRndSource([this] {
        // Counted before the script is looked at, so draws answered with 0 after it ran out are
        // included.
        ++m_consumed;
        if (m_values.empty())
            return 0.0;
        const double v = m_values.front();
        m_values.pop_front();
        return v;
    });
}

ScopedRnd::~ScopedRnd()
{
    setRndSource({});
}

ScopedNoYield::ScopedNoYield()
{
    setYieldHook([this] { ++m_count; });
}

ScopedNoYield::~ScopedNoYield()
{
    setYieldHook({});
}

void scriptWriting(ScopedRnd &rnd, std::array<int, 4> staves, int target, int m)
{
    for (int n : staves)
        rnd.push(question(n));
    rnd.push(ScopedRnd::forIndex(target, 4));
    rnd.push(mode(m));
}

// The old value is saved in the initializer list, before the body overwrites it.
ScopedConfigHome::ScopedConfigHome()
    : m_hadValue(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      m_oldValue(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
}

ScopedConfigHome::~ScopedConfigHome()
{
    // An unset variable and an empty one are different states, so a variable that was not there is
    // removed again.
    if (m_hadValue)
        qputenv("XDG_CONFIG_HOME", m_oldValue);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

bool fireTimer(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return false;
    // QTimer acts only on an event that carries its own id. sendEvent() delivers it directly, so
    // the slots connected to timeout have run, unless queued, when this returns.
    QTimerEvent fire(timer->timerId());
    QCoreApplication::sendEvent(timer, &fire);
    return true;
}

ClefSwitches clefs(std::initializer_list<int> on)
{
    ClefSwitches s{};
    for (int c : on)
        s[static_cast<std::size_t>(c)] = true;
    return s;
}

ScaleSwitches modes(std::initializer_list<int> on)
{
    ScaleSwitches s{};
    for (int m : on)
        s[static_cast<std::size_t>(m)] = true;
    return s;
}

} // namespace velkora::test
