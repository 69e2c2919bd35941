// SPDX-License-Identifier: MIT
#include "history/csvexport.h"
#include "history/practicehistory.h"
#include "historyfixtures.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velkora;
using namespace velkora::test;

namespace {

// Runs PracticeHistory against real files in temporary folders and checks what it announces, what
// it holds in memory and what ends up on disk. Samples are numbered, and samples(from, to) leaves
// out `to`, so a test can name exactly the run of answers it expects. Opening, forgetting and
// exporting report back by signal, so the tests wait on a spy; after record() they call
// waitForWrites() or destroy the history before reading the file. storedIn() reads through a
// HistoryStore of its own, so a match there shows the answers reached the file and not just
// memory.
std::vector<PracticeRecord> samples(int from, int to)
{
    std::vector<PracticeRecord> out;
    for (int i = from; i < to; ++i)
        out.push_back(sampleRecord(i));
    return out;
}

std::vector<PracticeRecord> storedIn(const QString &file)
{
    HistoryStore store(file);
    store.open();
    return store.loadAll();
}

// wait() returns true only for a signal that arrives while it runs, so this relies on loaded
// coming through the event loop after open() has returned. Returns false if nothing comes within
// 20 seconds.
bool openAndWait(PracticeHistory &h)
{
    QSignalSpy loaded(&h, &PracticeHistory::loaded);
    h.open();
    return loaded.wait(20000);
}

} // namespace

class TestPracticeHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersAreKeptInOrderAndAnnounced();
    void answersHandedOverAreWrittenBeforeItGoes();
    void eventLoopRunsWhileTheFileIsLocked();
    void fullDiskIsToldOnceAndTheGameGoesOn();
    void damagedFileIsToldWithWhereItWent();
    void twoHistoriesRecordIntoOneFile();
    void forgetDeletesEveryAnswer();
    void exportWritesEveryAnswer();
    void csvFieldsAreQuotedAsRfc4180Says_data();
    void csvFieldsAreQuotedAsRfc4180Says();
};

void TestPracticeHistory::answersAreKeptInOrderAndAnnounced()
{
    QTemporaryDir dir;
    // The Velkora folder does not exist yet, so opening the history has to create it.
    const QString file = dir.filePath(QStringLiteral("Velkora/history.sqlite"));
    {
        PracticeHistory h(file);
        QSignalSpy added(&h, &PracticeHistory::recordAdded);
        QSignalSpy problems(&h, &PracticeHistory::problem);
        QVERIFY(openAndWait(h));
        QVERIFY(h.isRecording());
        for (const PracticeRecord &r : samples(0, 30))
            h.record(r);
        h.waitForWrites();
        QCOMPARE(added.count(), 30);
        QCOMPARE(added.last().at(0).value<PracticeRecord>(), sampleRecord(29));
        QCOMPARE(h.records(), samples(0, 30));
        QCOMPARE(problems.count(), 0);
        QVERIFY(h.dayCount() >= 1);
    }
    // The first history is destroyed at the end of the block above, so these records can only have
    // come from the file.
    PracticeHistory again(file);
    QVERIFY(openAndWait(again));
    QCOMPARE(again.records(), samples(0, 30));
    QCOMPARE(again.answerCount(), 30);
}

void TestPracticeHistory::answersHandedOverAreWrittenBeforeItGoes()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    {
        PracticeHistory h(file);
        h.open();
        // Handed over before the file is even open, and the history gone at once.
        for (const PracticeRecord &r : samples(0, 40))
            h.record(r);
    }
    // No event loop has run and waitForWrites() was not called, so the destructor alone has to see
    // that all 40 answers are written, in order.
    QCOMPARE(storedIn(file), samples(0, 40));
}

void TestPracticeHistory::eventLoopRunsWhileTheFileIsLocked()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    {
        // The store is created and closed first, so that the lock is taken on a proper history
        // file and the only thing in the way of open() is the lock.
        HistoryStore store(file);
        QCOMPARE(store.open().problem, HistoryProblem::None);
    }
    LockHolder other(file);
    QVERIFY(other.locked());
    PracticeHistory h(file);
    QSignalSpy loaded(&h, &PracticeHistory::loaded);
    QSignalSpy problems(&h, &PracticeHistory::problem);
    bool timerRan = false;
    h.open();
    h.record(sampleRecord(1));
    // A zero timer fires once the event loop gets going. It notes whether loaded was still
    // outstanding at that moment, so timerRan stays false if the timer came only after loading had
    // ended.
    QTimer::singleShot(0, &h, [&] { timerRan = loaded.isEmpty(); });
    QVERIFY(loaded.wait(20000));
    // The timer came while the other program still held the file: nothing waited on it.
    QVERIFY(timerRan);
    // One answer was handed over as well, yet the lock is reported once, not once for opening and
    // again for the answer.
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.at(0).at(0).value<HistoryProblem>(), HistoryProblem::Locked);
    QVERIFY(!h.isRecording());
}

void TestPracticeHistory::fullDiskIsToldOnceAndTheGameGoesOn()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    PracticeHistory h(file);
    QSignalSpy problems(&h, &PracticeHistory::problem);
    QVERIFY(openAndWait(h));
    // The limit is set after opening, so the file itself is made without trouble and it is the
    // writing of answers that fails.
    h.limitPagesForTest(1);
    for (const PracticeRecord &r : samples(0, 2000))
        h.record(r);
    h.waitForWrites();
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.at(0).at(0).value<HistoryProblem>(), HistoryProblem::DiskFull);
    QVERIFY(problems.at(0).at(1).toString().contains(QStringLiteral("full")));
    QVERIFY(!h.isRecording());
    // Some answers still went in before the limit was met. The count has to match the file, so
    // answers that could not be written must not stay in memory as if they had been.
    const int kept = h.answerCount();
    QVERIFY(kept > 0 && kept < 2000);
    // Recording has stopped by now: a further answer must neither raise the problem again nor
    // reach the file.
    h.record(sampleRecord(5000));
    h.waitForWrites();
    QCOMPARE(problems.count(), 1);
    // The stored answers are an unbroken run from the first one. Had a later answer got in after
    // an earlier one failed, there would be a gap and this would differ.
    QCOMPARE(storedIn(file), samples(0, kept));
}

void TestPracticeHistory::damagedFileIsToldWithWhereItWent()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    // 4096 bytes of 'x' lack the header an SQLite file begins with, so the file cannot be opened
    // as a database.
    QVERIFY(writeBytes(file, QByteArray(4096, 'x')));
    PracticeHistory h(file);
    QSignalSpy problems(&h, &PracticeHistory::problem);
    QVERIFY(openAndWait(h));
    QCOMPARE(problems.count(), 1);
    // The problem signal carries the kind, the text for the user and the path the file was moved
    // to. The text needs to hold only the file name, not the whole path.
    const QString movedTo = problems.at(0).at(2).toString();
    QVERIFY(movedTo.contains(QStringLiteral("history-damaged-")));
    QVERIFY(problems.at(0).at(1).toString().contains(QFileInfo(movedTo).fileName()));
    // The damaged file is moved aside byte for byte, and a new one takes its place, which is why
    // recording goes on below.
    QCOMPARE(bytesOf(movedTo), QByteArray(4096, 'x'));
    QVERIFY(h.isRecording());
    h.record(sampleRecord(0));
    h.waitForWrites();
    QCOMPARE(storedIn(file), samples(0, 1));
}

void TestPracticeHistory::twoHistoriesRecordIntoOneFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    auto a = std::make_unique<PracticeHistory>(file);
    auto b = std::make_unique<PracticeHistory>(file);
    QSignalSpy problemsA(a.get(), &PracticeHistory::problem);
    QSignalSpy problemsB(b.get(), &PracticeHistory::problem);
    a->open();
    b->open();
    for (int i = 0; i < 100; ++i)
        (i % 2 ? a : b)->record(sampleRecord(i));
    a->waitForWrites();
    b->waitForWrites();
    QCOMPARE(problemsA.count(), 0);
    QCOMPARE(problemsB.count(), 0);
    // The sum may pass 100, because a history can also load answers the other has already written.
    QCOMPARE(a->answerCount() + b->answerCount() >= 100, true);
    a.reset();
    b.reset();
    // Only the number is compared: the order in which two independent writers reach the file is
    // not fixed.
    QCOMPARE(storedIn(file).size(), std::size_t(100));
}

void TestPracticeHistory::forgetDeletesEveryAnswer()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    PracticeHistory h(file);
    QVERIFY(openAndWait(h));
    for (const PracticeRecord &r : samples(0, 10))
        h.record(r);
    QSignalSpy forgotten(&h, &PracticeHistory::forgotten);
    // The ten answers were handed over without waiting for their writes, so forget() has to cover
    // those still on their way too; otherwise some would turn up in the file afterwards.
    h.forget();
    QVERIFY(forgotten.wait(20000));
    QCOMPARE(h.answerCount(), 0);
    QCOMPARE(h.dayCount(), 0);
    QVERIFY(storedIn(file).empty());
    // Recording goes on after it.
    h.record(sampleRecord(11));
    h.waitForWrites();
    QCOMPARE(storedIn(file), samples(11, 12));
}

void TestPracticeHistory::exportWritesEveryAnswer()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    const QString csv = dir.filePath(QStringLiteral("progress.csv"));
    PracticeHistory h(file);
    QVERIFY(openAndWait(h));
    // Question 22 is clef 1, signature 7, shown as Bass and none. In the next record, question 3
    // is Treble with signature 3, which is four below 7 and so 4♭, and the answered signature 8 is
    // one above 7 and so 1♯.
    const PracticeRecord identification{
        1766016000000, {22, 5, Task::Identification}, 1, 8, -1, true, 1, 1840};
    const PracticeRecord writing{1766102409123, {3, 6, Task::Writing}, 5, 2, 8, false, 2, 4005};
    h.record(identification);
    h.record(writing);
    QSignalSpy exported(&h, &PracticeHistory::exported);
    // Called straight after record(), so the export has to include answers that may not have been
    // written yet.
    h.exportCsv(csv);
    QVERIFY(exported.wait(20000));
    QCOMPARE(exported.at(0).at(0).toBool(), true);
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Time (UTC),Clef,Signature,Mode,Task,Game Type,Answer,Right,Try,Milliseconds\r\n"
        "2025-12-18T00:00:00.000Z,Bass,none,Minor/Aeolian,Identification,Flashed "
        "Identification,C,1,1,1840\r\n"
        "2025-12-19T00:00:09.123Z,Treble,4♭,Locrian,Writing,30-Second Writing,1♯,0,2,4005\r\n";
    QCOMPARE(bytesOf(csv), expected);
    QCOMPARE(practiceCsv(h.records()), expected);
}

void TestPracticeHistory::csvFieldsAreQuotedAsRfc4180Says_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QStringLiteral("Dorian") << QByteArray("Dorian");
    QTest::newRow("comma") << QStringLiteral("a,b") << QByteArray("\"a,b\"");
    // A quote inside a field is doubled and the whole field quoted, so say "hi" grows from 8
    // characters to 12.
    QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("line break") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
    // Text outside ASCII needs no quotes. The space after \xAF also ends the escape, which would
    // otherwise swallow any hex digits that followed.
    QTest::newRow("UTF-8") << QStringLiteral("Fa♯ mineur") << QByteArray("Fa\xE2\x99\xAF mineur");
}

void TestPracticeHistory::csvFieldsAreQuotedAsRfc4180Says()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QCOMPARE(csvField(text), field);
}

QTEST_GUILESS_MAIN(TestPracticeHistory)
#include "tst_practicehistory.moc"
