// SPDX-License-Identifier: MIT
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <set>

#include <sys/resource.h>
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

namespace {
// The N of an icon folder named NxN; 0 for any other name. Read by hand: a regular expression
// would bring in its library's pages (about 0.4 MB resident) for this alone.
int squareSize(const QString &folder)
{
    const qsizetype x = folder.indexOf(QLatin1Char('x'));
    if (x <= 0 || folder.left(x) != folder.mid(x + 1))
        return 0;
    bool ok = false;
    const int size = folder.left(x).toInt(&ok);
    return ok ? size : 0;
}
} // namespace

QIcon windowIcon(const QString &name, const QIcon &fallback, int largest)
{
    // Read from the files (decoded through QImage, never filed in the pixmap cache); the first
    // folder of the search path that has a size wins, as in the theme lookup.
    QIcon icon;
    std::set<int> taken;
    for (const QString &base : QIcon::themeSearchPaths()) {
        const QDir hicolor(base + QStringLiteral("/hicolor"));
        if (!hicolor.exists())
            continue;
        for (const QString &folder : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const int size = squareSize(folder);
            if (size <= 0 || size > largest || taken.count(size))
                continue;
            const QString file =
                hicolor.filePath(folder + QStringLiteral("/apps/") + name + QStringLiteral(".png"));
            if (!QFileInfo::exists(file))
                continue;
            // As PNG: a read that guesses the format loads every image plugin.
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (image.size() != QSize(size, size))
                continue;
            icon.addPixmap(QPixmap::fromImage(image));
            taken.insert(size);
        }
    }
    return taken.empty() ? fallback : icon;
}

void lowerThreadPriority()
{
    // Linux gives each thread its own nice value: 10 above the thread's, as background work
    // usually takes, within the highest there is.
    constexpr int kLower = 10;
    constexpr int kLowest = 19;
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, std::min(getpriority(PRIO_PROCESS, self) + kLower, kLowest));
}

} // namespace velkora
