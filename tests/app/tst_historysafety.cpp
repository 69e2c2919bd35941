// SPDX-License-Identifier: MIT
// The practice history as the real program keeps it, in processes of their own: killed at any
// moment it loses at most the answer in flight, two at once both record, and a first start
// writes nothing.
#include "app/historywiring.h"
#include "app/wiring.h"
#include "base/module1.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "history/historystore.h"
#include "history/practicehistory.h"
#include "history/progresssettings.h"
#include "support/rightanswer.h"
#include "trainer/keyhitarea.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace velkora;

namespace {

constexpr auto kChildVariable = "VELKORA_HISTORY_CHILD";

// One answer as the child announced it.
struct Judged {
    int question = 0, mode = 0;
    bool right = false;
    qint64 utc = 0;
};

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The child: plays identification games, an answer every few milliseconds once the last is
// written (one in five wrong), and tells on stdout what it did; with a count it quits after
// that many answers. With -1 it answers once and ends at once, its event loop never run and
// the history still being opened, and tells what Qt said meanwhile.
int child(int argc, char **argv)
{
    const int count = qEnvironmentVariableIntValue(kChildVariable);
    if (count < 0)
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                say("qt " + m.toUtf8());
        });
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velkora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velkora"));
    Module1::reset();
    Window1 *w = window1();
    QObject::connect(w, &Window1::answerRecorded, [&](int) { say("recorded"); });
    int answers = 0;
    QObject::connect(w, &Window1::answerJudged, [&](const JudgedAnswer &a) {
        say(QByteArray("judged ") + QByteArray::number(a.question.n) + ' ' +
            QByteArray::number(a.mode) + ' ' + (a.right ? '1' : '0') + ' ' +
            QByteArray::number(a.utcMilliseconds));
        if (++answers == count)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    // A student answers far slower than an answer is written: the next answer comes once the
    // last one is in the file (and the first once the file is read).
    bool writing = false;
    PracticeHistory *h = practiceHistory();
    if (h) {
        QObject::connect(h, &PracticeHistory::problem,
                         [&](HistoryProblem, const QString &m) { say("problem " + m.toUtf8()); });
        QObject::connect(h, &PracticeHistory::recordAdded, [&] { writing = false; });
        QObject::connect(w, &Window1::answerJudged, [&] { writing = true; });
    }
    if (count < 0) {
        w->ButtonPlay()->click();
        QWidget *t = test::rightAnswerTarget(w);
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
        // The answer handed over, nothing more.
        QCoreApplication::processEvents();
        return 0;
    }
    int tick = 0;
    QTimer play;
    QObject::connect(&play, &QTimer::timeout, [&] {
        if (h && (!h->isLoaded() || writing))
            return;
        if (w->ButtonPlay()->isEnabled()) {
            w->ButtonPlay()->click();
            return;
        }
        QWidget *target = ++tick % 5 ? test::rightAnswerTarget(w) : test::wrongAnswerTarget(w);
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    });
    play.start(7);
    return app.exec();
}

struct Home {
    QTemporaryDir dir;
    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString config() const { return dir.filePath(QStringLiteral("config")); }
    QString history() const { return data() + QStringLiteral("/Velkora/Velkora/history.sqlite"); }
    void keepProgress() const
    {
        ProgressSettings s(config() + QStringLiteral("/Velkora/progress.conf"));
        s.setKeepProgress(true);
    }
};

QProcess *startChild(const Home &home, int answers, QObject *parent)
{
    auto *p = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.data());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.config());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(kChildVariable), QString::number(answers));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

struct Told {
    int recorded = 0;
    std::vector<Judged> judged;
    QStringList problems;
    QStringList said; // what Qt said
};

void readLines(QProcess *p, QByteArray *pending, Told *told)
{
    *pending += p->readAllStandardOutput();
    qsizetype end;
    while ((end = pending->indexOf('\n')) >= 0) {
        const QByteArray line = pending->left(end);
        pending->remove(0, end + 1);
        const QList<QByteArray> f = line.split(' ');
        if (line == "recorded")
            ++told->recorded;
        else if (f.value(0) == "judged" && f.size() == 5)
            told->judged.push_back({f[1].toInt(), f[2].toInt(), f[3] == "1", f[4].toLongLong()});
        else if (line.startsWith("problem "))
            told->problems << QString::fromUtf8(line.mid(8));
        else if (line.startsWith("qt "))
            told->said << QString::fromUtf8(line.mid(3));
    }
}

// Reads the child until it has told of `answers` judged answers (or ended).
bool readUntil(QProcess *p, QByteArray *pending, Told *told, int answers)
{
    QElapsedTimer t;
    t.start();
    while (int(told->judged.size()) < answers && t.elapsed() < 60000) {
        if (p->state() == QProcess::NotRunning)
            return false;
        p->waitForReadyRead(100);
        readLines(p, pending, told);
    }
    return int(told->judged.size()) >= answers;
}

std::vector<PracticeRecord> kept(const QString &file)
{
    HistoryStore store(file);
    if (store.open().problem != HistoryProblem::None)
        return {};
    return store.loadAll();
}

bool sameAnswer(const PracticeRecord &r, const Judged &j)
{
    return r.item.question == j.question && r.item.mode == j.mode && r.right == j.right &&
           r.utcMilliseconds == j.utc;
}

QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

class TestHistorySafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWhileAnsweringLosesAtMostTheAnswerInFlight();
    void twoAtOnceBothRecord();
    void firstStartWritesNoFile();
    void endingAsTheHistoryOpensKeepsTheAnswerQuietly();
};

void TestHistorySafety::killedWhileAnsweringLosesAtMostTheAnswerInFlight()
{
    Home home;
    home.keepProgress();
    // Killed after so many answers, and so many milliseconds more: between answers, while one
    // is written, and at once.
    const std::vector<std::pair<int, int>> kills{{5, 0}, {23, 3}, {2, 1},  {40, 0}, {11, 6},
                                                 {1, 0}, {17, 2}, {30, 4}, {8, 0},  {13, 1}};
    std::vector<Told> rounds;
    std::vector<std::pair<qint64, qint64>> spans;
    for (const auto &[answers, moreMs] : kills) {
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        QProcess *p = startChild(home, 0, this);
        Told told;
        QByteArray pending;
        QVERIFY2(readUntil(p, &pending, &told, answers), "the child stopped answering");
        if (moreMs)
            QTest::qSleep(moreMs);
        p->kill();
        QVERIFY(p->waitForFinished(10000));
        readLines(p, &pending, &told);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        QVERIFY2(told.problems.isEmpty(), qPrintable(told.problems.join(u'\n')));
        rounds.push_back(told);
        spans.emplace_back(from, QDateTime::currentMSecsSinceEpoch());
        delete p;
    }
    const std::vector<PracticeRecord> history = kept(home.history());
    QVERIFY(!history.empty());
    std::size_t at = 0;
    for (std::size_t k = 0; k < rounds.size(); ++k) {
        const Told &told = rounds[k];
        std::vector<PracticeRecord> segment;
        while (at < history.size() && history[at].utcMilliseconds <= spans[k].second)
            segment.push_back(history[at++]);
        // Told "recorded" but killed before the rest of the line: the answer may be kept.
        const int recorded = told.recorded;
        QVERIFY2(int(segment.size()) == recorded || int(segment.size()) == recorded - 1,
                 qPrintable(QStringLiteral("round %1: %2 kept of %3 recorded")
                                .arg(k)
                                .arg(segment.size())
                                .arg(recorded)));
        for (std::size_t i = 0; i < segment.size() && i < told.judged.size(); ++i)
            QVERIFY2(sameAnswer(segment[i], told.judged[i]),
                     qPrintable(QStringLiteral("round %1, answer %2").arg(k).arg(i)));
    }
    QCOMPARE(at, history.size());
}

void TestHistorySafety::twoAtOnceBothRecord()
{
    Home home;
    home.keepProgress();
    constexpr int kEach = 40;
    QProcess *a = startChild(home, kEach, this);
    QProcess *b = startChild(home, kEach, this);
    Told toldA, toldB;
    QByteArray pendingA, pendingB;
    QVERIFY(a->waitForFinished(60000));
    QVERIFY(b->waitForFinished(60000));
    readLines(a, &pendingA, &toldA);
    readLines(b, &pendingB, &toldB);
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    QVERIFY2(toldA.problems.isEmpty() && toldB.problems.isEmpty(),
             qPrintable((toldA.problems + toldB.problems).join(u'\n')));
    QCOMPARE(int(toldA.judged.size()), kEach);
    QCOMPARE(int(toldB.judged.size()), kEach);
    // Quitting waits for the answers handed over: every one is there.
    QCOMPARE(kept(home.history()).size(), std::size_t(2 * kEach));
    delete a;
    delete b;
}

void TestHistorySafety::firstStartWritesNoFile()
{
    Home home;
    QVERIFY(QDir().mkpath(home.data()));
    QVERIFY(QDir().mkpath(home.config()));
    QProcess *p = startChild(home, 25, this);
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(filesUnder(home.data()), QStringList());
    QCOMPARE(filesUnder(home.config()), QStringList());
    delete p;
}

// A program that ends without the event loop's quitting (a test's) while the history is being
// opened: the writer finishes before Qt takes its database connections down.
void TestHistorySafety::endingAsTheHistoryOpensKeepsTheAnswerQuietly()
{
    for (int round = 1; round <= 8; ++round) {
        Home home;
        home.keepProgress();
        QProcess *p = startChild(home, -1, this);
        QVERIFY(p->waitForFinished(60000));
        Told told;
        QByteArray pending;
        readLines(p, &pending, &told);
        QVERIFY2(
            p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
            qPrintable(QStringLiteral("round %1: exit code %2").arg(round).arg(p->exitCode())));
        QVERIFY2(told.said.isEmpty() && told.problems.isEmpty(),
                 qPrintable((told.said + told.problems).join(u'\n')));
        QCOMPARE(int(told.judged.size()), 1);
        const std::vector<PracticeRecord> history = kept(home.history());
        QCOMPARE(history.size(), std::size_t(1));
        QVERIFY(sameAnswer(history.front(), told.judged.front()));
        delete p;
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    TestHistorySafety t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_historysafety.moc"
