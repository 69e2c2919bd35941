// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"
#include "core/selection.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

class QTimer;

#include <array>
#include <deque>
#include <initializer_list>

namespace velkora::test {

// The wall clock under the test's control for the life of the object.
class ScopedClock {
public:
    explicit ScopedClock(qint64 start = 1'000'000);
    ~ScopedClock();
    void advance(qint64 seconds) { m_now += seconds; }
    void set(qint64 now) { m_now = now; }
    qint64 now() const { return m_now; }

private:
    qint64 m_now;
};

// Rnd() answers from a script; when the script runs out it answers 0.
class ScopedRnd {
public:
    ScopedRnd(std::initializer_list<double> values = {});
    ~ScopedRnd();
    void push(double v) { m_values.push_back(v); }
    void push(std::initializer_list<double> vs) { m_values.insert(m_values.end(), vs); }
    // The value that makes Int(Rnd * count) come out as index.
    static double forIndex(int index, int count) { return (index + 0.5) / count; }
    int consumed() const { return m_consumed; }
    std::size_t remaining() const { return m_values.size(); }

private:
    std::deque<double> m_values;
    int m_consumed = 0;
};

// The Rnd values that draw mode m and question n.
inline double mode(int m)
{
    return ScopedRnd::forIndex(m, kModeCount);
}
inline double question(int n)
{
    return ScopedRnd::forIndex(n, kQuestionCount);
}
// The Rnd values of one writing question: four staves, the target staff, the mode.
void scriptWriting(ScopedRnd &rnd, std::array<int, 4> staves, int target, int m);

// The clef and mode switches with just the given ones on.
ClefSwitches clefs(std::initializer_list<int> on);
ScaleSwitches modes(std::initializer_list<int> on);

// The loops' yield to the event loop does nothing (and is counted) for the life of the object.
// The user's configuration folder (XDG_CONFIG_HOME) is a fresh folder of this process for the
// life of the object, so a test that writes the configuration file never meets the file of a
// test running beside it. Create it before anything asks where the configuration lives.
class ScopedConfigHome {
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_hadValue;
    QByteArray m_oldValue;
};

class ScopedNoYield {
public:
    ScopedNoYield();
    ~ScopedNoYield();
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// One timeout of the timer as the event loop delivers it, and only while the timer runs: a test
// moves a program's clock through its timers without waiting and never ticks a stopped one.
// Returns whether the timer was running.
bool fireTimer(QTimer *timer);

} // namespace velkora::test
