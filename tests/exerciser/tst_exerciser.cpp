// SPDX-License-Identifier: MIT
// Pseudo-random clicks, drags, keys, menu commands, slider moves and timer firings against the
// whole application, with its invariants checked after every event. A failure names the seed
// and the shortest list of events found that still fails in a fresh process.
#include "app/app.h"
#include "exerciser/exerciser.h"
#include "exerciser/replay.h"

#include "controls/menu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace velkora;
using namespace velkora::exerciser;

namespace {

constexpr int kQuitWaitSeconds = 20;
// What the child of quitEndsTheProgram prints before each message of Qt's from Quit on.
constexpr char kExitMessage[] = "Qt said while quitting: ";

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// The message without its figures, to tell one fault from another while minimising.
QString shapeOf(const QString &message)
{
    QString s = message;
    s.remove(QRegularExpression(QStringLiteral("^\\S+ \\d+: |\"[^\"]*\"|\\d+(\\.\\d+)?")));
    return s;
}

// Delta debugging over the list, each candidate replayed from a fresh start.
std::vector<int> minimise(quint64 seed, int count, std::vector<int> list, const QString &shape)
{
    int budget = envInt("VELKORA_EXERCISER_MINIMISE_RUNS", 200);
    auto fails = [&](const std::vector<int> &candidate) {
        if (budget-- <= 0)
            return false;
        const Replay r = replayInChild(seed, count, candidate, false);
        return r.failed && shapeOf(r.message) == shape;
    };
    std::size_t chunks = 2;
    while (list.size() >= 2 && budget > 0) {
        const std::size_t size = (list.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < list.size() && budget > 0; start += size) {
            std::vector<int> complement;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (i < start || i >= start + size)
                    complement.push_back(list[i]);
            if (!complement.empty() && fails(complement)) {
                list = complement;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunks >= list.size())
                break;
            chunks = std::min(list.size(), chunks * 2);
        }
    }
    return list;
}

QString listing(quint64 seed, int count, const std::vector<int> &list)
{
    const std::vector<Event> events = makeEvents(seed, count, profileFromEnvironment());
    QString s;
    for (int i : list)
        s += QStringLiteral("  #%1 %2\n").arg(i).arg(describe(events[static_cast<std::size_t>(i)]));
    return s;
}

} // namespace

class TestExerciser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomEventsKeepEveryInvariant();
    void quitEndsTheProgram();
};

void TestExerciser::randomEventsKeepEveryInvariant()
{
    const quint64 seed = static_cast<quint64>(envInt("VELKORA_EXERCISER_SEED", 1));
    const int count = envInt("VELKORA_EXERCISER_EVENTS", 4000);
    const Profile profile = profileFromEnvironment();
    const std::vector<Event> events = makeEvents(seed, count, profile);

    QElapsedTimer wall;
    wall.start();
    Exerciser exerciser(seed);
    const auto failure = exerciser.run(events);
    const Figures &f = exerciser.figures();
    // Printed directly: the test log caps its messages, and these figures must always show.
    std::printf("exerciser: seed %llu: %d events in %.1f s, %d answers judged, %d games started, "
                "%d ended, %d series wraps, %d quit requests; at most %d yields in one event; %d "
                "nested event loops closed (last in %s); resident growth %ld kB, median answer "
                "wait %.2f ms; %d answers kept in the history, %d exports\n",
                static_cast<unsigned long long>(seed), f.events,
                static_cast<double>(wall.elapsed()) / 1000.0, f.answersJudged, f.gamesStarted,
                f.gamesEnded, f.seriesWraps, f.quitRequests, f.maxYieldsPerEvent, f.nestedLoops,
                f.nestedLoopWindow.isEmpty() ? "none" : qPrintable(f.nestedLoopWindow),
                f.residentGrowthKb, f.medianAnswerWaitMs, f.answersKept, f.exports);
    std::fflush(stdout);

    if (failure) {
        std::vector<int> prefix;
        for (int i = 0; i <= failure->position; ++i)
            prefix.push_back(i);
        const Replay again = replayInChild(seed, count, prefix, false);
        QString report = QStringLiteral("seed %1, event %2 (%3): %4\n")
                             .arg(seed)
                             .arg(failure->position)
                             .arg(describe(events[static_cast<std::size_t>(failure->position)]),
                                  failure->message);
        if (!again.failed) {
            report += QStringLiteral("the prefix of %1 events does not fail in a fresh process\n")
                          .arg(prefix.size());
        } else {
            const std::vector<int> shortest = minimise(seed, count, prefix, shapeOf(again.message));
            report +=
                QStringLiteral("shortest failing list found, %1 events (replay: %2 --replay %3 %4 "
                               "FILE with one index a line):\n%5")
                    .arg(shortest.size())
                    .arg(QCoreApplication::applicationFilePath())
                    .arg(seed)
                    .arg(count)
                    .arg(listing(seed, count, shortest));
        }
        QFAIL(qPrintable(report));
    }
    // The games profile exists to pass the series' wrap at 990 entries, several times: its second
    // game is the long one, over by about 4,500 events.
    if (profile == Profile::Games && count >= 4800)
        QVERIFY2(f.seriesWraps >= 3, qPrintable(QStringLiteral("%1 wraps").arg(f.seriesWraps)));
}

// Quit from the menu ends the program: a fresh process plays a while, chooses Quit and must
// leave its event loop and exit cleanly.
void TestExerciser::quitEndsTheProgram()
{
    const quint64 seed = static_cast<quint64>(envInt("VELKORA_EXERCISER_SEED", 1));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--quit"), QString::number(seed), QStringLiteral("400")});
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(kQuitWaitSeconds * 1000 + 30000);
    const QString output = QString::fromUtf8(child.readAll());
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "Quit did not end the program");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("the program quit with code %1:\n%2")
                            .arg(child.exitCode())
                            .arg(output.right(4000))));
    // Ending is silent: a timer stopped after the event loop went, a thread left running.
    QStringList said;
    for (const QString &line : output.split(u'\n'))
        if (line.startsWith(QLatin1String(kExitMessage)))
            said << line;
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
}

namespace {

// The child of quitEndsTheProgram: events with Quit left as it is, then Quit.
int quitMain(const QStringList &args)
{
    const quint64 seed = args.value(2).toULongLong();
    const int count = args.value(3).toInt();
    {
        Exerciser exerciser(seed, true);
        if (const auto failure = exerciser.run(makeEvents(seed, count))) {
            std::printf("event %d: %s\n", failure->position, qPrintable(failure->message));
            return 2;
        }
    }
    // A Quit that does nothing leaves the loop running: the process ends itself, failing.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(kQuitWaitSeconds));
        std::fprintf(stderr, "still running %d s after Quit\n", kQuitWaitSeconds);
        std::fflush(stderr);
        std::_Exit(3);
    }).detach();
    QMetaObject::invokeMethod(
        qApp,
        [] {
            qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext &, const QString &m) {
                    if (type != QtDebugMsg && type != QtInfoMsg)
                        std::fprintf(stderr, "%s%s\n", kExitMessage, qPrintable(m));
                });
            velkora::Menu::get()->FileQuit->trigger();
        },
        Qt::QueuedConnection);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (isReplay(args))
        return replayMain(args);
    if (args.value(1) == QLatin1String("--quit"))
        return quitMain(args);
    TestExerciser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exerciser.moc"
