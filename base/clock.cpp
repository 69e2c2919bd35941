// SPDX-License-Identifier: MIT
#include "base/clock.h"

#include <QDateTime>

namespace velkora {

namespace {
std::function<qint64()> &clockSource()
{
    static std::function<qint64()> source;
    return source;
}
} // namespace

qint64 TotalSeconds()
{
    if (const auto &source = clockSource())
        return source();
    return QDateTime::currentSecsSinceEpoch();
}

void setTotalSecondsSource(std::function<qint64()> source)
{
    clockSource() = std::move(source);
}

} // namespace velkora
