// SPDX-License-Identifier: MIT
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velkora;

namespace {

// Changes to the environment hold for the whole process, so a test that sets this variable would
// reach the next one if cleanup() did not put the old value back.
constexpr char kBus[] = "DBUS_SESSION_BUS_ADDRESS";

// Notes the session bus variable as a program started for the address would see it.
class EnvironmentCatcher : public QObject {
    Q_OBJECT
public:
    // One entry for each address opened, in order. The word "unset" stands for a missing variable,
    // which qgetenv() alone could not tell from an empty one.
    QList<QByteArray> seen;
public Q_SLOTS:
    // Has to be a slot taking a QUrl, since QDesktopServices finds it by the name "open". It runs
    // inside the call that opens the address, so it reads the environment as it is at that moment.
    void open(const QUrl &) { seen << (qEnvironmentVariableIsSet(kBus) ? qgetenv(kBus) : "unset"); }
};

// A listening socket at path, as a running user bus has.
int listenAt(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // Cuts a path too long for the field and always ends it with a null, so the socket has to lie
    // in a folder with a short path.
    qstrncpy(addr.sun_path, native.constData(), sizeof addr.sun_path);
    // The bind creates the socket's file, so nothing may exist at the path yet. Without the listen
    // the socket would be there but refuse connections.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 1) != 0)
        return -1;
    // The caller owns the descriptor and closes it. Closing leaves the socket's file, which goes
    // with the temporary folder.
    return fd;
}

} // namespace

// Tests that act on state shared by the whole process: environment variables, the address opener
// and the icon search paths. initTestCase() notes the variables once, and cleanup() puts them back
// after each test and each data row, so that the rows don't depend on their order.
class TestDesktop : public QObject {
    Q_OBJECT

private:
    QByteArray m_bus;
    // Tells a variable that was missing from one that was set but empty, so that cleanup() can
    // remove the first again instead of setting it to nothing.
    bool m_hadBus = false;
    QByteArray m_runtime;

private Q_SLOTS:
    void initTestCase()
    {
        m_hadBus = qEnvironmentVariableIsSet(kBus);
        m_bus = qgetenv(kBus);
        m_runtime = qgetenv("XDG_RUNTIME_DIR");
    }
    void cleanup()
    {
        if (m_hadBus)
            qputenv(kBus, m_bus);
        else
            qunsetenv(kBus);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        // The opener set in openerStandsInForTheHandlers() refers to locals of that test, so it
        // must not stay in place for a later one.
        setUrlOpener({});
    }

    void noSessionBusMeansNoAutolaunch_data()
    {
        QTest::addColumn<QByteArray>("bus"); // null: unset
        QTest::addColumn<bool>("userBus");
        QTest::addColumn<QByteArray>("after"); // null: unset
        QTest::newRow("no bus anywhere") << QByteArray() << false << QByteArray("disabled:");
        // With a socket named "bus" in the runtime folder the variable stays unset, since the
        // user's bus can be found there without it.
        QTest::newRow("the user's bus socket") << QByteArray() << true << QByteArray();
        // An address that is already set is kept as it is, and nothing has to listen at it.
        QTest::newRow("bus named") << QByteArray("unix:path=/run/user/1000/bus") << false
                                   << QByteArray("unix:path=/run/user/1000/bus");
        // Even an address that asks for autolaunch is kept: the variable is filled in just when it
        // is missing.
        QTest::newRow("autolaunch asked for")
            << QByteArray("autolaunch:") << false << QByteArray("autolaunch:");
    }
    void noSessionBusMeansNoAutolaunch()
    {
        QFETCH(QByteArray, bus);
        QFETCH(bool, userBus);
        QFETCH(QByteArray, after);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // An empty folder of the test's own hides the bus of the session that runs the tests,
        // which would otherwise decide the result.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        int socket = -1;
        if (userBus)
            QVERIFY((socket = listenAt(runtime.filePath(QStringLiteral("bus")))) >= 0);
        if (bus.isNull())
            qunsetenv(kBus);
        else
            qputenv(kBus, bus);

        keepSessionBusFromAutolaunching();
        // Checked apart from the value, because a null and an empty QByteArray compare equal: the
        // next line alone would accept a variable set to nothing.
        QCOMPARE(qEnvironmentVariableIsSet(kBus), !after.isNull());
        QCOMPARE(qgetenv(kBus), after);
        if (socket >= 0)
            ::close(socket);
    }

    void programsOpenedGetTheUsersEnvironment()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qunsetenv(kBus);
        keepSessionBusFromAutolaunching();
        EnvironmentCatcher catcher;
        // Sends mailto addresses to the catcher within this process, so no mail program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QVERIFY(openUrl(QUrl(QStringLiteral("mailto:someone@example.org"))));
        QCOMPARE(catcher.seen, QList<QByteArray>{"unset"});
        // The variable was missing just while the address was being opened; this process has its
        // own setting back afterwards.
        QCOMPARE(qgetenv(kBus), QByteArray("disabled:"));

        // A bus the user names is theirs, and passed on as it is.
        qputenv(kBus, "unix:path=/tmp/some-bus");
        QVERIFY(openUrl(QUrl(QStringLiteral("mailto:someone@example.org"))));
        QCOMPARE(catcher.seen.last(), QByteArray("unix:path=/tmp/some-bus"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    void openerStandsInForTheHandlers_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("nothing could open it") << false;
    }
    void openerStandsInForTheHandlers()
    {
        QFETCH(bool, opens);
        QList<QUrl> given;
        setUrlOpener([&](const QUrl &url) {
            given << url;
            return opens;
        });
        const QUrl url(QStringLiteral("mailto:someone@example.org"));
        // The opener's answer is handed on unchanged, also when it is false.
        QCOMPARE(openUrl(url), opens);
        QCOMPARE(given, QList<QUrl>{url});
    }

    // Two icon folders as the search path gives them: the first that has a size wins, sizes over
    // 128 px and files that are not the size of their folder are left out.
    void windowIconTakesTheSizesAWindowManagerShows()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Takes the folder's name and the image's size separately, so that a file can be given a
        // size other than its folder's.
        const auto put = [&](const QString &base, const QString &folder, int size, QColor colour) {
            const QString path =
                QStringLiteral("%1/%2/hicolor/%3/apps").arg(dir.path(), base, folder);
            QVERIFY(QDir().mkpath(path));
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(colour);
            QVERIFY(image.save(path + QStringLiteral("/org.example.App.png")));
        };
        // The colour tells later which folder an image came from: red for the first, blue for the
        // second. Size 16 is in both.
        for (int size : {16, 48, 256})
            put(QStringLiteral("first"), QStringLiteral("%1x%1").arg(size), size, Qt::red);
        for (int size : {16, 32, 128, 512})
            put(QStringLiteral("second"), QStringLiteral("%1x%1").arg(size), size, Qt::blue);
        // A 60 px image in the 64x64 folder: neither 60 nor 64 may turn up among the sizes.
        put(QStringLiteral("second"), QStringLiteral("64x64"), 60, Qt::blue);
        put(QStringLiteral("second"), QStringLiteral("scalable"), 64, Qt::blue);
        const QStringList searched = QIcon::themeSearchPaths();
        // The folder "none" does not exist, so a missing entry at the front of the search path has
        // to be passed over.
        QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("none")),
                                    dir.filePath(QStringLiteral("first")),
                                    dir.filePath(QStringLiteral("second"))});
        // 8 px is a size none of the folders has, so the fallback can be recognised by it.
        QImage fallbackImage(8, 8, QImage::Format_ARGB32);
        fallbackImage.fill(Qt::green);
        const QIcon fallback(QPixmap::fromImage(fallbackImage));

        const QIcon icon = windowIcon(QStringLiteral("org.example.App"), fallback);
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        // 16 and 48 come from the first folder, 32 and 128 from the second; 256 and 512 are over
        // the limit. The sizes are sorted first because their order is not what is tested.
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {128, 128}}));
        QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(icon.pixmap(QSize(128, 128), 1.0).toImage().pixelColor(8, 8), QColor(Qt::blue));

        const QIcon absent = windowIcon(QStringLiteral("org.example.Other"), fallback);
        QCOMPARE(absent.availableSizes(), (QList<QSize>{{8, 8}}));
        QIcon::setThemeSearchPaths(searched);
    }

    // The thread's own, not the program's: the main thread and later threads keep theirs.
    void aThreadYieldsAloneToTheOthers()
    {
        // On Linux the nice value belongs to the thread, so asking with a thread id gives that
        // thread's own. A higher number means a lower priority.
        const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        int yielded = mine;
        int afterwards = mine;
        std::thread([&yielded] {
            lowerThreadPriority();
            yielded = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        }).join();
        // A new thread takes its nice value from the one that starts it, here the main thread, so
        // a changed main thread would show in this one too.
        std::thread([&afterwards] {
            afterwards = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        }).join();
        QVERIFY(yielded > mine);
        QCOMPARE(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), mine);
        QCOMPARE(afterwards, mine);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
