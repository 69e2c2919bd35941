// SPDX-License-Identifier: MIT
#include "history/historystore.h"
#include "historyfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velkora;
using namespace velkora::test;

// Tests HistoryStore against real files in temporary folders, from creation and migration to
// damage, refusal, locks, full disks and vanishing files. Most tests prepare a file, open a store
// on it and compare the problem it reports, its rows and the bytes on disk with what was there
// before. Inner blocks close a store before the file is looked at again, since an open database
// may still have changes outside the main file. The samples serve both as the answers written and
// as those expected back. The declaration here lets HistoryProblem be a column of the data tables.
Q_DECLARE_METATYPE(velkora::HistoryProblem)

namespace {

// Runs SQL on the file through a connection of its own; the last statement's first value.
QVariant sql(const QString &file, const QStringList &statements)
{
    QVariant value;
    {
        // The connection has a name of its own to stay apart from the stores' connections. The
        // inner block ends the life of db and q before removeDatabase, which must not be called
        // while either still uses the connection.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString &s : statements) {
                // A statement that fails or gives no row leaves value alone, so the result is that
                // of the last statement with a row, or a null QVariant.
                if (q.exec(s) && q.next())
                    value = q.value(0);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return value;
}

// Records 0 to n - 1 in order, the same that makeHistory writes, so samples(n) is what loadAll
// should give for a file made with n.
std::vector<PracticeRecord> samples(int n)
{
    std::vector<PracticeRecord> out;
    for (int i = 0; i < n; ++i)
        out.push_back(sampleRecord(i));
    return out;
}

// A history of n answers, closed again.
void makeHistory(const QString &file, int n)
{
    HistoryStore store(file);
    QCOMPARE(store.open().problem, HistoryProblem::None);
    QCOMPARE(store.appendMany(samples(n)), HistoryProblem::None);
}

QStringList entries(const QString &folder)
{
    // Hidden and System are needed to list dot files and the FIFO of one test row; without them a
    // stray file could go unnoticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

using Maker = std::function<void(const QString &file)>;

} // namespace

// A slot ending in _data fills the table for the slot named like it, which Qt Test then runs once
// for each row.
class TestHistoryStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newFileIsCreatedWithItsFolder_data();
    void newFileIsCreatedWithItsFolder();
    void answersSurviveReopening();
    void migratesFromVersionOne();
    void damagedFileIsMovedAsideAndANewOneStarted_data();
    void damagedFileIsMovedAsideAndANewOneStarted();
    void fileItCannotUseIsLeftAlone_data();
    void fileItCannotUseIsLeftAlone();
    void readOnlyPlacesAreReadButNeverWritten_data();
    void readOnlyPlacesAreReadButNeverWritten();
    void lockedFileIsNotWritten();
    void twoStoresRecordIntoOneFile();
    void fullDiskStopsRecordingAndKeepsWhatWasWritten();
    void fullTmpfsStopsRecording();
    void fileVanishingStopsRecording_data();
    void fileVanishingStopsRecording();
    void clearDeletesEveryAnswer();
    void rowsOutOfRangeAreSkipped();
};

void TestHistoryStore::newFileIsCreatedWithItsFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("folder exists") << QStringLiteral("history.sqlite");
    // Neither a nor b exists, so the store has to create two levels of folders before the file.
    QTest::newRow("folder missing") << QStringLiteral("a/b/history.sqlite");
}

void TestHistoryStore::newFileIsCreatedWithItsFolder()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    const QString file = dir.filePath(relative);
    HistoryStore store(file);
    const HistoryStore::Opened opened = store.open();
    QCOMPARE(opened.problem, HistoryProblem::None);
    QVERIFY(opened.writable);
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(store.append(sampleRecord(1)), HistoryProblem::None);
    // WAL journal while open: a reader never waits for a writer.
    QCOMPARE(sql(file, {QStringLiteral("PRAGMA journal_mode")}).toString(), QStringLiteral("wal"));
    // user_version is a number SQLite keeps in the file for the application. The store keeps its
    // schema version there, and the tests below rely on it to tell old, current and newer files
    // apart.
    QCOMPARE(sql(file, {QStringLiteral("PRAGMA user_version")}).toInt(),
             HistoryStore::kSchemaVersion);
}

void TestHistoryStore::answersSurviveReopening()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    makeHistory(file, 40);
    HistoryStore store(file);
    QCOMPARE(store.open().problem, HistoryProblem::None);
    // The comparison covers order as well as content: the answers must come back in the order they
    // were appended.
    QCOMPARE(store.loadAll(), samples(40));
}

void TestHistoryStore::migratesFromVersionOne()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("history-v1.sqlite")), file));
    // QFile::copy takes the source's permissions along, so a read-only fixture would give a file
    // the store cannot migrate.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    {
        HistoryStore store(file);
        const HistoryStore::Opened opened = store.open();
        QCOMPARE(opened.problem, HistoryProblem::None);
        QVERIFY(opened.writable);
        const std::vector<PracticeRecord> rows = store.loadAll();
        QCOMPARE(rows.size(), std::size_t(5));
        // Version 1 kept neither the try nor the chosen staff: first tries, none known.
        const PracticeRecord first{1766016000000, {7, 0, Task::Identification}, 0, 8, -1, true, 1,
                                   1840};
        // A writing answer from sampleRecord names a chosen question, but a migrated one has -1,
        // just like an identification answer.
        const PracticeRecord fourth{1766102400000, {44, 1, Task::Writing}, 3, 12, -1, true, 1,
                                    3120};
        QCOMPARE(rows[0], first);
        QCOMPARE(rows[3], fourth);
        QCOMPARE(rows[1].right, false);
        QCOMPARE(rows[4].gameNum, 5);
        QCOMPARE(store.append(sampleRecord(9)), HistoryProblem::None);
    }
    // Asked through another connection once the store is gone, this shows that the new version
    // reached the file itself.
    QCOMPARE(sql(file, {QStringLiteral("PRAGMA user_version")}).toInt(), 2);
    // A second open finds the current version and must leave the rows as they are: the five
    // migrated ones plus the one appended make six.
    HistoryStore again(file);
    QCOMPARE(again.open().problem, HistoryProblem::None);
    const std::vector<PracticeRecord> rows = again.loadAll();
    QCOMPARE(rows.size(), std::size_t(6));
    QCOMPARE(rows.back(), sampleRecord(9));
}

void TestHistoryStore::damagedFileIsMovedAsideAndANewOneStarted_data()
{
    QTest::addColumn<Maker>("make");
    // 600 answers make a file of several pages, so that cutting it in half loses rows and the last
    // test row has a second page to write over.
    const auto good = [](const QString &file) { makeHistory(file, 600); };
    QTest::newRow("not a database") << Maker([](const QString &file) {
        QVERIFY(writeBytes(file, QByteArray("Dear diary, today I practised.\n").repeated(300)));
    });
    // SQLite takes a file of no length for a new database, so the zeros need a length to count as
    // damage.
    QTest::newRow("zeros") << Maker(
        [](const QString &file) { QVERIFY(writeBytes(file, QByteArray(8192, '\0'))); });
    QTest::newRow("header broken") << Maker([good](const QString &file) {
        good(file);
        QByteArray b = bytesOf(file);
        // The replacement is as long as what it replaces, so just the signature at the start is
        // wrong and everything after it stays intact.
        b.replace(0, 6, "SQLife");
        QVERIFY(writeBytes(file, b));
    });
    QTest::newRow("truncated") << Maker([good](const QString &file) {
        good(file);
        // The extra 100 bytes put the cut inside a page. With pages of 4096 bytes, a file of five
        // pages has 20480 bytes and is cut at 10340, within the third page.
        QVERIFY(QFile::resize(file, QFileInfo(file).size() / 2 + 100));
    });
    QTest::newRow("truncated to a few bytes") << Maker([good](const QString &file) {
        good(file);
        // A database header takes 100 bytes, so 50 leave the signature readable but the header
        // incomplete.
        QVERIFY(QFile::resize(file, 50));
    });
    QTest::newRow("page scribbled over") << Maker([good](const QString &file) {
        good(file);
        QByteArray b = bytesOf(file);
        // With pages of 4096 bytes this hits the start of the second page. The header on the first
        // page stays good, so the damage shows only to a check that reads further.
        for (int i = 4096; i < 4096 + 300; ++i)
            b[i] = char(i * 37);
        QVERIFY(writeBytes(file, b));
    });
}

void TestHistoryStore::damagedFileIsMovedAsideAndANewOneStarted()
{
    QFETCH(Maker, make);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    make(file);
    // Read before the open, because afterwards the name belongs to the new file.
    const QByteArray before = bytesOf(file);
    HistoryStore store(file);
    const HistoryStore::Opened opened = store.open();
    QCOMPARE(opened.problem, HistoryProblem::Damaged);
    // Damaged comes with writable set: the problem tells what happened to the old file, while the
    // store already records into its replacement.
    QVERIFY(opened.writable);
    QVERIFY2(QFileInfo(opened.movedTo).fileName().startsWith(QStringLiteral("history-damaged-")),
             qPrintable(opened.movedTo));
    QVERIFY(opened.movedTo.endsWith(QStringLiteral(".sqlite")));
    // Moved whole: every byte is where the user can take it to be mended.
    QCOMPARE(bytesOf(opened.movedTo), before);
    QVERIFY(store.loadAll().empty());
    QCOMPARE(store.append(sampleRecord(3)), HistoryProblem::None);
    // samples(4) ends with sampleRecord(3), so the list expected is that single record and nothing
    // from the damaged file.
    QCOMPARE(store.loadAll(), samples(4).back() == sampleRecord(3)
                                  ? std::vector<PracticeRecord>{sampleRecord(3)}
                                  : std::vector<PracticeRecord>{});
}

void TestHistoryStore::fileItCannotUseIsLeftAlone_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<HistoryProblem>("problem");
    // The table has the name the store uses, so the version, one above the current 2, is what
    // marks the file as newer.
    QTest::newRow("newer schema") << Maker([](const QString &file) {
        sql(file, {QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, x BLOB)"),
                   QStringLiteral("INSERT INTO answers (x) VALUES ('from the future')"),
                   QStringLiteral("PRAGMA user_version = 3")});
    }) << HistoryProblem::NewerSchema;
    // No version is set here, so it reads 0 as in an empty database; the table already present is
    // what shows that the file belongs to something else.
    QTest::newRow("another program's database") << Maker([](const QString &file) {
        sql(file, {QStringLiteral("CREATE TABLE notes (text TEXT)"),
                   QStringLiteral("INSERT INTO notes VALUES ('shopping list')")});
    }) << HistoryProblem::Foreign;
    // The opposite case: the version fits, but the answers table is missing, so the number alone
    // must not be enough to accept the file.
    QTest::newRow("our version, not our table") << Maker([](const QString &file) {
        sql(file, {QStringLiteral("CREATE TABLE notes (text TEXT)"),
                   QStringLiteral("PRAGMA user_version = 2")});
    }) << HistoryProblem::Foreign;
    QTest::newRow("a folder") << Maker([](const QString &file) { QVERIFY(QDir().mkdir(file)); })
                              << HistoryProblem::NotAFile;
    QTest::newRow("a FIFO") << Maker([](const QString &file) {
        // A plain open of a FIFO for reading waits until a writer comes, so the store has to look
        // at the file type first or this row would hang.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    }) << HistoryProblem::NotAFile;
    QTest::newRow("too large") << Maker([](const QString &file) {
        // These 15 characters and the zero byte that the resize adds make up the full SQLite
        // signature, which leaves the size, one byte over the limit, as the reason to refuse.
        QVERIFY(writeBytes(file, "SQLite format 3"));
        QVERIFY(QFile::resize(file, HistoryStore::kMaxFileSize + 1)); // sparse
    }) << HistoryProblem::TooLarge;
}

void TestHistoryStore::fileItCannotUseIsLeftAlone()
{
    QFETCH(Maker, make);
    QFETCH(HistoryProblem, problem);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    make(file);
    // QFileInfo caches what it reads, so the size compared at the end is the one from before the
    // store touched the file.
    const QFileInfo info(file);
    // The contents are read just for regular files below 1 MiB: reading the FIFO would block, and
    // the oversized file would fill memory. The other rows rely on the size and the folder
    // listing.
    const QByteArray before =
        info.isFile() && info.size() < (1 << 20) ? bytesOf(file) : QByteArray();
    const QStringList folder = entries(dir.path());
    {
        HistoryStore store(file);
        const HistoryStore::Opened opened = store.open();
        QCOMPARE(opened.problem, problem);
        QVERIFY(!opened.writable);
        // The reason for the refusal is given once, by open(); a later append answers with the
        // general WriteFailed.
        QCOMPARE(store.append(sampleRecord(1)), HistoryProblem::WriteFailed);
        QVERIFY(store.clear() != HistoryProblem::None);
    }
    // An unchanged listing means that no journal, no new database and no copy moved aside was left
    // in the folder.
    QCOMPARE(entries(dir.path()), folder);
    QCOMPARE(QFileInfo(file).size(), info.size());
    if (!before.isEmpty())
        QCOMPARE(bytesOf(file), before);
}

void TestHistoryStore::readOnlyPlacesAreReadButNeverWritten_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("fileReadOnly");
    QTest::addColumn<bool>("folderReadOnly");
    QTest::addColumn<HistoryProblem>("problem");
    QTest::newRow("read-only file") << true << true << false << HistoryProblem::ReadOnlyFile;
    QTest::newRow("read-only folder") << true << false << true << HistoryProblem::ReadOnlyFolder;
    QTest::newRow("read-only folder, no file")
        << false << false << true << HistoryProblem::ReadOnlyFolder;
}

void TestHistoryStore::readOnlyPlacesAreReadButNeverWritten()
{
    QFETCH(bool, withFile);
    QFETCH(bool, fileReadOnly);
    QFETCH(bool, folderReadOnly);
    QFETCH(HistoryProblem, problem);
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first and the original user is back when the folder
    // is removed. It also has to come before the files are made, so that they belong to the user
    // whose permissions are tested.
    ScopedOrdinaryUser user(dir.path());
    const QString folder = dir.filePath(QStringLiteral("Velkora"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/history.sqlite");
    if (withFile)
        makeHistory(file, 12);
    const QByteArray before = bytesOf(file);
    if (fileReadOnly)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    // Read and execute still let the folder be listed and its file reached, but nothing can be
    // created beside it, such as a journal.
    if (folderReadOnly)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        HistoryStore store(file);
        const HistoryStore::Opened opened = store.open();
        QCOMPARE(opened.problem, problem);
        QVERIFY(!opened.writable);
        // Rows are compared just for the read-only file; for a file in a read-only folder the test
        // demands nothing of loadAll.
        if (withFile && !folderReadOnly)
            QCOMPARE(store.loadAll(), samples(12));
        QCOMPARE(store.append(sampleRecord(20)), HistoryProblem::WriteFailed);
    }
    QCOMPARE(bytesOf(file), before);
    // bytesOf gives an empty array for a missing file, so the comparison above would also pass if
    // an empty file had been created; this check tells the two apart.
    QCOMPARE(QFileInfo::exists(file), withFile);
    // Without write permission on the folder an ordinary user could not delete the file in it, and
    // the temporary folder would stay behind.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestHistoryStore::lockedFileIsNotWritten()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    makeHistory(file, 5);
    const QByteArray before = bytesOf(file);
    {
        LockHolder other(file);
        // The holder reports back once it has the lock, so from here on the store cannot get in
        // first.
        QVERIFY(other.locked());
        HistoryStore store(file);
        const HistoryStore::Opened opened = store.open();
        QCOMPARE(opened.problem, HistoryProblem::Locked);
        QVERIFY(!opened.writable);
    }
    QCOMPARE(bytesOf(file), before);
}

void TestHistoryStore::twoStoresRecordIntoOneFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    constexpr int kEach = 150;
    // As two Velkoras do: each its own connection, writing as it likes.
    const auto writer = [&file](int from, int *failures) {
        // The store is created inside the thread because a Qt SQL connection may be used only by
        // the thread that opened it.
        HistoryStore store(file);
        // Failures are counted rather than checked here, and the main thread compares the counts
        // after the joins. A store that does not open counts as if all its appends had failed.
        if (store.open().problem != HistoryProblem::None) {
            *failures = kEach;
            return;
        }
        for (int i = from; i < from + kEach; ++i)
            *failures += store.append(sampleRecord(i)) != HistoryProblem::None;
    };
    int failuresA = 0;
    int failuresB = 0;
    std::thread a(writer, 0, &failuresA);
    // The threads write records 0 to 149 and 1000 to 1149, so their numbers never overlap.
    std::thread b(writer, 1000, &failuresB);
    a.join();
    b.join();
    QCOMPARE(failuresA, 0);
    QCOMPARE(failuresB, 0);
    HistoryStore store(file);
    QCOMPARE(store.open().problem, HistoryProblem::None);
    // How the two threads' rows interleave differs from run to run, so the test compares the
    // number, 300, and not the order.
    QCOMPARE(store.loadAll().size(), std::size_t(2 * kEach));
}

void TestHistoryStore::fullDiskStopsRecordingAndKeepsWhatWasWritten()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    makeHistory(file, 10);
    int written = 10;
    {
        HistoryStore store(file);
        QCOMPARE(store.open().problem, HistoryProblem::None);
        // Set after the open, so that the limit meets the appends and not the opening.
        store.limitPagesForTest(1);
        HistoryProblem p = HistoryProblem::None;
        // The counter moves on only after a success, so it ends as the number of answers
        // acknowledged. If record 24 is stored and 25 fails, written is 25 and samples(25) holds
        // records 0 to 24. The bound of 5000 ends the loop should the limit never be reached.
        while (written < 5000 && (p = store.append(sampleRecord(written))) == HistoryProblem::None)
            ++written;
        QCOMPARE(p, HistoryProblem::DiskFull);
        QVERIFY(written > 10);
        QVERIFY(!store.isWritable());
        // The first failure turns recording off for this store, so the next append is refused with
        // WriteFailed and not with DiskFull again.
        QCOMPARE(store.append(sampleRecord(written + 1)), HistoryProblem::WriteFailed);
    }
    HistoryStore store(file);
    QCOMPARE(store.open().problem, HistoryProblem::None);
    // Equality in both directions: no acknowledged answer is lost, and the one that failed has
    // left no row.
    QCOMPARE(store.loadAll(), samples(written));
}

void TestHistoryStore::fullTmpfsStopsRecording()
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // The small file system is mounted over the temporary folder itself, so the paths below lead
    // into its 96 kB.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=96k") != 0)
        QSKIP("A small tmpfs can only be mounted by root; the page limit test stands in.");
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    int written = 0;
    HistoryProblem p = HistoryProblem::None;
    {
        HistoryStore store(file);
        QCOMPARE(store.open().problem, HistoryProblem::None);
        while (written < 100000 &&
               (p = store.append(sampleRecord(written))) == HistoryProblem::None)
            ++written;
    }
    std::vector<PracticeRecord> kept;
    {
        HistoryStore store(file);
        // The disk is still full at this point, so the result of open() is not checked; what
        // counts is that the rows can be read.
        store.open();
        kept = store.loadAll();
    }
    ::umount(mountPoint.constData());
    // The checks come after the unmount because a failing one returns at once and would leave the
    // folder mounted. Both stores are gone by then too, as an open file would keep the file system
    // busy.
    QCOMPARE(p, HistoryProblem::DiskFull);
    QVERIFY(written > 0);
    QCOMPARE(kept, samples(written));
}

void TestHistoryStore::fileVanishingStopsRecording_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("removed") << false;
    QTest::newRow("replaced") << true;
}

void TestHistoryStore::fileVanishingStopsRecording()
{
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    const QString other = dir.filePath(QStringLiteral("other.sqlite"));
    // The replacement is a valid history with rows of its own, so nothing in its content tells the
    // store that it is a different file.
    makeHistory(other, 3);
    const QByteArray otherBytes = bytesOf(other);
    HistoryStore store(file);
    QCOMPARE(store.open().problem, HistoryProblem::None);
    QCOMPARE(store.append(sampleRecord(0)), HistoryProblem::None);
    // On Unix this takes away the name while the open connection keeps the old file alive. Writes
    // could go on succeeding into a file nobody can reach, so the store has to look at the path
    // again.
    QVERIFY(QFile::remove(file));
    if (replaced)
        QVERIFY(QFile::rename(other, file));
    // The loss is named once, by the append that finds it; after that the store no longer records.
    QCOMPARE(store.append(sampleRecord(1)), HistoryProblem::Vanished);
    QCOMPARE(store.append(sampleRecord(2)), HistoryProblem::WriteFailed);
    // Closing can make SQLite write into the main file, so it has to happen before the check that
    // the replacement kept its bytes.
    store.close();
    if (replaced)
        QCOMPARE(bytesOf(file), otherBytes);
    else
        QVERIFY(!QFileInfo::exists(file));
}

void TestHistoryStore::clearDeletesEveryAnswer()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    makeHistory(file, 2000);
    const qint64 full = QFileInfo(file).size();
    {
        HistoryStore store(file);
        QCOMPARE(store.open().problem, HistoryProblem::None);
        QCOMPARE(store.clear(), HistoryProblem::None);
        QVERIFY(store.loadAll().empty());
        // Clearing leaves the store open for recording, and the new answer must be the only row
        // found later.
        QCOMPARE(store.append(sampleRecord(7)), HistoryProblem::None);
    }
    // Deleting rows alone leaves their pages in an SQLite file as free space, so the size shows
    // whether clear() gave it back. It is measured with the store closed, when the journal has
    // been merged in.
    QVERIFY(QFileInfo(file).size() < full / 4);
    HistoryStore store(file);
    QCOMPARE(store.open().problem, HistoryProblem::None);
    QCOMPARE(store.loadAll(), std::vector<PracticeRecord>{sampleRecord(7)});
}

void TestHistoryStore::rowsOutOfRangeAreSkipped()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    makeHistory(file, 3);
    // Each row has one value out of range: question 75 where the samples end at 74, mode 9 where
    // they end at 6, and task 2 where there are two tasks. They are inserted with plain SQL, which
    // bypasses the store.
    sql(file, {QStringLiteral("INSERT INTO answers (utc_ms, question, mode, task, game,"
                              " given_tonic, correct, ms) VALUES (1, 75, 0, 0, 0, 0, 1, 5)"),
               QStringLiteral("INSERT INTO answers (utc_ms, question, mode, task, game,"
                              " given_tonic, correct, ms) VALUES (1, 3, 9, 0, 0, 0, 1, 5)"),
               QStringLiteral("INSERT INTO answers (utc_ms, question, mode, task, game,"
                              " given_tonic, correct, ms) VALUES (1, 3, 0, 2, 0, 0, 1, 5)")});
    HistoryStore store(file);
    // Such rows do not make the file damaged: it opens without a problem, and loadAll leaves them
    // out.
    QCOMPARE(store.open().problem, HistoryProblem::None);
    QCOMPARE(store.loadAll(), samples(3));
}

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
