// SPDX-License-Identifier: MIT
#include "platform/desktop.h"

#include <QDesktopServices>

#include <sys/stat.h>
#include <unistd.h>

namespace velkora {

namespace {

constexpr char kBusVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// Not a transport libdbus knows: connecting fails at once, and nothing is launched.
constexpr char kNoBus[] = "disabled:";

std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> o;
    return o;
}

bool &busVariableIsOurs()
{
    static bool ours = false;
    return ours;
}

// The per-user bus that libdbus looks for before it autolaunches one.
bool userBusExists()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat st {};
    const QByteArray socket = runtime + "/bus";
    return ::stat(socket.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

} // namespace

bool openUrl(const QUrl &url)
{
    if (const auto &o = opener())
        return o(url);
    if (!busVariableIsOurs() || qgetenv(kBusVariable) != kNoBus)
        return QDesktopServices::openUrl(url);
    // The handler and what it starts see the session as the user left it.
    qunsetenv(kBusVariable);
    const bool opened = QDesktopServices::openUrl(url);
    qputenv(kBusVariable, kNoBus);
    return opened;
}

void setUrlOpener(std::function<bool(const QUrl &)> o)
{
    opener() = std::move(o);
}

void keepSessionBusFromAutolaunching()
{
    if (qEnvironmentVariableIsSet(kBusVariable) || userBusExists())
        return;
    qputenv(kBusVariable, kNoBus);
    busVariableIsOurs() = true;
}

} // namespace velkora
