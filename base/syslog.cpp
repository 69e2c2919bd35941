// SPDX-License-Identifier: MIT
#include "base/syslog.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <syslog.h>
#endif

namespace velkora {

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> s;
    return s;
}
} // namespace

void logError(const QString &message)
{
    if (const auto &s = sink()) {
        s(message);
        return;
    }
    const QByteArray text = message.toUtf8();
#ifdef Q_OS_UNIX
    // The message is data, never a format: it goes through a constant "%s".
    ::syslog(LOG_ERR, "%s", text.constData());
#else
    qCritical("%s", text.constData());
#endif
}

void setSystemLogSink(std::function<void(const QString &)> s)
{
    sink() = std::move(s);
}

} // namespace velkora
