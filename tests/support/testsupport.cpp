// SPDX-License-Identifier: MIT
#include "support/testsupport.h"

#include "platform/clock.h"
#include "platform/eventloop.h"
#include "platform/random.h"

namespace velkora::test {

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

} // namespace velkora::test
