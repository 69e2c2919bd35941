// SPDX-License-Identifier: MIT
#include "history/historystore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimeZone>
#include <QVariant>

#include <atomic>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkora {

namespace {

// SQLite's primary result codes, as Qt's driver reports them in nativeErrorCode().
enum SqliteCode {
    // Only primary codes are listed, because codeOf() strips the extended part before anything is
    // compared with them.
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoErr = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADb = 26,
};

int codeOf(const QSqlError &e)
{
    // SQLite keeps the primary code in the low eight bits of an extended one: 522 & 0xff is 10,
    // kIoErr. An error without a number gives -1, which matches no code here and so ends as a
    // general failure.
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// Prefers SQLite's own message, and falls back on the driver's words when the database gave none.
QString wordsOf(const QSqlError &e)
{
    const QString driver = e.driverText();
    const QString db = e.databaseText();
    return db.isEmpty() ? driver : db;
}

// Only these two codes lead to the file being moved aside; a lock or a full disk says nothing
// against its content.
bool isDamage(int code)
{
    return code == kCorrupt || code == kNotADb;
}

// Codes without a case of their own, the -1 of codeOf() among them, become WriteFailed.
HistoryProblem writeProblem(int code)
{
    switch (code) {
    case kFull:
        return HistoryProblem::DiskFull;
    case kBusy:
    case kLocked:
        return HistoryProblem::Locked;
    case kReadOnly:
        return HistoryProblem::ReadOnlyFile;
    default:
        return HistoryProblem::WriteFailed;
    }
}

// From each version to the next; a new file runs them all.
const char *const kMigrations[HistoryStore::kSchemaVersion][2] = {
    {"CREATE TABLE answers (id INTEGER PRIMARY KEY, utc_ms INTEGER NOT NULL,"
     " question INTEGER NOT NULL, mode INTEGER NOT NULL, task INTEGER NOT NULL,"
     " game INTEGER NOT NULL, given_tonic INTEGER NOT NULL, correct INTEGER NOT NULL,"
     " ms INTEGER NOT NULL)",
     nullptr},
    {"ALTER TABLE answers ADD COLUMN attempt INTEGER NOT NULL DEFAULT 1",
     "ALTER TABLE answers ADD COLUMN chosen_question INTEGER NOT NULL DEFAULT -1"},
};

// Moves a file aside if it is there, never over another file: 0, or the errno of the failure.
int moveAside(const QString &from, const QString &to)
{
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    // A missing source counts as success, which suits the journal files, as they often do not
    // exist.
    if (::access(a.constData(), F_OK) != 0)
        return errno == ENOENT ? 0 : errno;
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these two errors mean that the call or its flag is not supported. Others, EEXIST among
    // them, go back to the caller, which then tries another name.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without RENAME_NOREPLACE: a hard link never replaces either.
    if (::link(a.constData(), b.constData()) != 0)
        return errno;
    if (::unlink(a.constData()) != 0) {
        // Saved first, because the unlink() that follows may overwrite errno.
        const int error = errno;
        ::unlink(b.constData()); // the file stays where it was, whole
        return error;
    }
    return 0;
}

// Qt keeps connections under names shared by the whole process, so each store takes a number of
// its own. The counter is atomic so that stores made on different threads cannot get the same one.
std::atomic<int> g_connections{0};

} // namespace

// The path is made absolute at once, so a later change of the working directory does not point the
// store at another file. Nothing is opened until open().
HistoryStore::HistoryStore(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_connection(QStringLiteral("velkora-history-%1").arg(++g_connections))
{
}

HistoryStore::~HistoryStore()
{
    close();
}

// Puts the time and, above 0, the counter before the last suffix: "history.db" at time 0 with
// counter 2 becomes "history-damaged-1970-01-01T00-00-00-2.db" in the same folder. The time has
// hyphens where ISO has colons, which some file systems refuse in names.
QString HistoryStore::damagedName(const QString &path, qint64 utcMs, int counter)
{
    const QFileInfo info(path);
    QString stamp = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc())
                        .toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    if (counter > 0)
        stamp += QStringLiteral("-%1").arg(counter);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-") + stamp +
                               suffix);
}

HistoryStore::Opened HistoryStore::open()
{
    // Where waiting could deadlock (two Velkoras making a new file at once, one of them moving
    // it to WAL) SQLite answers "locked" at once instead of waiting its busy timeout; such a
    // lock is gone a moment later, so it is tried again for as long as the timeout would wait.
    QElapsedTimer since;
    since.start();
    for (;;) {
        // Each attempt starts without a connection, since openFile() registers one under the same
        // name.
        close();
        const Opened opened = openFile(true);
        // Only a lock is worth repeating. The time is checked after an attempt, so there is at
        // least one, and the last may end later than the timeout.
        if (opened.problem != HistoryProblem::Locked || since.elapsed() >= kBusyTimeoutMs)
            return opened;
        // Blocks the calling thread between attempts.
        QThread::msleep(20);
    }
}

// Uses a query of its own, so it can roll back while the caller still holds another one. The error
// pointer may be null, and the rollbacks pass none, as the first failure is the one to report.
bool HistoryStore::exec(const QString &sql, QString *error)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql))
        return true;
    if (error)
        *error = wordsOf(q.lastError());
    return false;
}

// Checks the path, then the connection, then the content, and only then writes. Each stage returns
// through fail(), which closes the store, except that a readable file without write access stays
// open for loadAll().
HistoryStore::Opened HistoryStore::openFile(bool mayMoveAside)
{
    Opened result;
    QSqlQuery q;
    const auto fail = [&](HistoryProblem p, const QString &detail = QString()) {
        // The query is let go before close(), because Qt wants no query left on a connection that
        // is being removed.
        q = QSqlQuery();
        close();
        result.problem = p;
        result.detail = detail;
        result.writable = false;
        return result;
    };
    const auto systemWords = [] { return QString::fromLocal8Bit(std::strerror(errno)); };

    const QString folder = QFileInfo(m_path).absolutePath();
    // Missing parent folders are created too; only when that fails is the folder reported.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return fail(HistoryProblem::FolderMissing);
    const QByteArray path = QFile::encodeName(m_path);
    // As the effective user: the one the file system asks.
    const bool folderWritable =
        ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
    struct stat st {};
    bool exists = false;
    // stat() follows symbolic links, so a link to a regular file is accepted, while a folder or a
    // device is turned away before SQLite sees it.
    if (::stat(path.constData(), &st) == 0) {
        exists = true;
        if (!S_ISREG(st.st_mode))
            return fail(HistoryProblem::NotAFile);
        if (st.st_size > kMaxFileSize)
            return fail(HistoryProblem::TooLarge);
    } else if (errno != ENOENT) {
        return fail(HistoryProblem::FolderMissing, systemWords());
    }
    // The folder is asked first, because SQLite makes its journal files beside the database: a
    // writable file in a read-only folder still cannot be written to normally.
    HistoryProblem readOnly = HistoryProblem::None;
    if (!folderWritable)
        readOnly = HistoryProblem::ReadOnlyFolder;
    else if (exists && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        readOnly = HistoryProblem::ReadOnlyFile;
    // A file that does not exist can neither be read nor created here, so there is nothing left to
    // open.
    if (readOnly != HistoryProblem::None && !exists)
        return fail(readOnly);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (!db.isValid()) {
            QSqlDatabase::removeDatabase(m_connection);
            return fail(HistoryProblem::NoDriver);
        }
        db.setDatabaseName(m_path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
        if (readOnly != HistoryProblem::None)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        // Connection options take effect only when they are set before open().
        db.setConnectOptions(options);
        m_open = db.open();
        if (!m_open) {
            const QSqlError e = db.lastError();
            // When access is already known to be read-only, that reason is reported instead of the
            // code it led to.
            return fail(readOnly != HistoryProblem::None ? readOnly : writeProblem(codeOf(e)),
                        wordsOf(e));
        }
    }
    // The first read of the file tells whether it is a database at all.
    q = QSqlQuery(QSqlDatabase::database(m_connection, false));
    const auto damaged = [&](const QString &detail) {
        q = QSqlQuery();
        // A file that may not be written to is left in place, and the missing access is reported.
        if (readOnly != HistoryProblem::None)
            return fail(readOnly, detail);
        // This ends the recursion: the second openFile() call passes false, so a fresh file that
        // also looks damaged is not moved in turn.
        if (!mayMoveAside)
            return fail(HistoryProblem::DamagedKept, detail);
        close();
        // The time is taken once, so the names tried below differ only in their counter.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QString target;
        QString why;
        bool moved = false;
        for (int counter = 0; counter < 100 && !moved; ++counter) {
            target = damagedName(m_path, now, counter);
            if (QFileInfo::exists(target))
                continue;
            // The name was free a moment ago, but another process may have taken it since.
            // moveAside() then answers EEXIST and the next counter is tried; any other error ends
            // the search.
            const int error = moveAside(m_path, target);
            moved = error == 0;
            if (error && error != EEXIST) {
                why = QString::fromLocal8Bit(std::strerror(error));
                break;
            }
        }
        if (!moved)
            return fail(HistoryProblem::DamagedKept, detail + QStringLiteral("; ") + why);
        // Its journal goes with it: both together are what the file held.
        for (const char *side : {"-wal", "-shm", "-journal"}) {
            const QString s = QString::fromLatin1(side);
            moveAside(m_path + s, target + s);
        }
        // The path is now free, so this makes a new empty file. On success the problem becomes
        // Damaged although the store is open and writable: callers must look at writable and not
        // take every problem for a failure to open.
        result = openFile(false);
        if (result.problem == HistoryProblem::None) {
            result.problem = HistoryProblem::Damaged;
            result.movedTo = target;
            result.detail = detail;
        }
        return result;
    };

    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        const QSqlError e = q.lastError();
        if (isDamage(codeOf(e)))
            return damaged(wordsOf(e));
        // Reported as Locked, which makes open() try again.
        if (codeOf(e) == kBusy || codeOf(e) == kLocked)
            return fail(HistoryProblem::Locked, wordsOf(e));
        return fail(readOnly != HistoryProblem::None ? readOnly : HistoryProblem::WriteFailed,
                    wordsOf(e));
    }
    // The version is SQLite's user_version, a number kept in the file's header; a file that never
    // set it reads 0.
    m_version = q.value(0).toInt();
    if (m_version > kSchemaVersion || m_version < 0)
        return fail(HistoryProblem::NewerSchema);
    // Version 0 means either a new, empty file or a database without a Velkora version, and the
    // number of tables tells them apart.
    if (m_version == 0) {
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
            const QSqlError e = q.lastError();
            if (isDamage(codeOf(e)))
                return damaged(wordsOf(e));
            return fail(HistoryProblem::WriteFailed, wordsOf(e));
        }
        // Tables and no version: another program's, unless another Velkora has just made it.
        if (q.value(0).toInt() > 0) {
            // The migration commits tables and version together, so if the tables came from
            // another Velkora, a second reading finds at least 1. Still 0 means they are not ours.
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next() ||
                q.value(0).toInt() < 1)
                return fail(HistoryProblem::Foreign);
            m_version = q.value(0).toInt();
            if (m_version > kSchemaVersion)
                return fail(HistoryProblem::NewerSchema);
        }
    }

    if (m_version > 0) {
        // A damaged page further in would otherwise show only when it is read.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            const QSqlError e = q.lastError();
            if (codeOf(e) == kBusy || codeOf(e) == kLocked)
                return fail(HistoryProblem::Locked, wordsOf(e));
            // Apart from a lock, a check that cannot even run is treated as damage.
            return damaged(wordsOf(e));
        }
        // A sound file gives the single row "ok"; otherwise the first row describes a fault and
        // becomes the detail.
        if (q.value(0).toString() != QLatin1String("ok"))
            return damaged(q.value(0).toString());
        // Tells whether a file with a fitting version really has the answers table; the count
        // itself is not used.
        if (!q.exec(QStringLiteral("SELECT count(*) FROM answers")))
            return fail(HistoryProblem::Foreign, wordsOf(q.lastError()));
    }

    // The connection stays open for loadAll(), while the problem says why nothing can be written.
    // No migration runs on this path, so the file may still be at version 1.
    if (readOnly != HistoryProblem::None) {
        q = QSqlQuery();
        result.problem = readOnly;
        return result;
    }

    const auto writeFail = [&](const QSqlError &e) {
        q = QSqlQuery();
        // Damage met while writing takes the same way as damage met while reading; the rest is
        // translated by writeProblem().
        if (isDamage(codeOf(e)))
            return damaged(wordsOf(e));
        return fail(writeProblem(codeOf(e)), wordsOf(e));
    };
    // The file itself remembers WAL mode, whereas the synchronous setting below belongs to the
    // connection and has to be made at every opening. In WAL mode, FULL syncs the log at each
    // commit, so a stored answer outlasts a power cut.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return writeFail(q.lastError());
    if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL")))
        return writeFail(q.lastError());
    if (m_version < kSchemaVersion) {
        // One transaction: a file is at one version or the next, never between.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return writeFail(q.lastError());
        // Another Velkora may have brought it up to date meanwhile.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            return writeFail(q.lastError());
        // Read again under the write lock, where no other process can change it any more.
        const int now = q.value(0).toInt();
        // Entry v leads from version v to v + 1, so a file at version 1 skips the CREATE TABLE and
        // begins with the two ALTER statements. Null steps are skipped.
        for (int v = now; v < kSchemaVersion && v >= 0; ++v) {
            for (const char *step : kMigrations[v]) {
                if (step && !q.exec(QString::fromLatin1(step))) {
                    const QSqlError e = q.lastError();
                    // The rollback must come before writeFail(), which closes the connection.
                    exec(QStringLiteral("ROLLBACK"));
                    return writeFail(e);
                }
            }
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) ||
            !q.exec(QStringLiteral("COMMIT"))) {
            const QSqlError e = q.lastError();
            exec(QStringLiteral("ROLLBACK"));
            return writeFail(e);
        }
        m_version = kSchemaVersion;
    }
    // Another program that holds the write lock shows now, not at the first answer.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return writeFail(q.lastError());
    // The transaction was only a trial of the lock, and this gives it back with nothing written.
    exec(QStringLiteral("ROLLBACK"));
    q = QSqlQuery();
    // Taken last, when even a new file exists on disk. The device and inode noted here are what
    // stillTheSameFile() compares with.
    if (::stat(path.constData(), &st) != 0)
        return fail(HistoryProblem::Vanished, systemWords());
    m_dev = st.st_dev;
    m_ino = st.st_ino;
    m_writable = true;
    result.writable = true;
    return result;
}

// A path can lead to another file after a rename or a delete, while the open connection keeps the
// old one. The inode number is unique only within its device, so both are compared.
bool HistoryStore::stillTheSameFile() const
{
    struct stat st {};
    return ::stat(QFile::encodeName(m_path).constData(), &st) == 0 && st.st_dev == m_dev &&
           st.st_ino == m_ino;
}

HistoryProblem HistoryStore::append(const PracticeRecord &r, QString *detail)
{
    return insert({r}, detail);
}

HistoryProblem HistoryStore::appendMany(const std::vector<PracticeRecord> &records, QString *detail)
{
    return insert(records, detail);
}

// Stores all the records or none. After a failure m_writable is false, so later calls are refused
// until the store is opened again. An empty list writes nothing and returns None.
HistoryProblem HistoryStore::insert(const std::vector<PracticeRecord> &records, QString *detail)
{
    if (!m_writable)
        return HistoryProblem::WriteFailed;
    // Written to a file that is no longer there, an answer would be lost without a word.
    if (!stillTheSameFile()) {
        m_writable = false;
        return HistoryProblem::Vanished;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    const auto failed = [&](const QSqlError &e) {
        q = QSqlQuery();
        // The same size test as for BEGIN below: a single record has no open transaction to roll
        // back.
        if (records.size() > 1)
            exec(QStringLiteral("ROLLBACK"));
        if (detail)
            *detail = wordsOf(e);
        m_writable = false;
        // A file that has gone explains the failure better than SQLite's code, so it is asked
        // about first.
        if (!stillTheSameFile())
            return HistoryProblem::Vanished;
        return writeProblem(codeOf(e));
    };
    // One answer is one statement, which SQLite makes a transaction of its own.
    if (records.size() > 1 && !q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(q.lastError());
    // The positions bound in the loop follow this column list, so a new column needs a change in
    // both, and in the SELECT of loadAll().
    q.prepare(QStringLiteral(
        "INSERT INTO answers (utc_ms, question, mode, task, game, given_tonic, correct, ms,"
        " attempt, chosen_question) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const PracticeRecord &r : records) {
        q.bindValue(0, r.utcMilliseconds);
        q.bindValue(1, r.item.question);
        q.bindValue(2, r.item.mode);
        q.bindValue(3, static_cast<int>(r.item.task));
        q.bindValue(4, r.gameNum);
        q.bindValue(5, r.givenTonic);
        q.bindValue(6, r.right ? 1 : 0);
        q.bindValue(7, r.milliseconds);
        q.bindValue(8, r.attempt);
        q.bindValue(9, r.chosenQuestion);
        if (!q.exec())
            return failed(q.lastError());
    }
    if (records.size() > 1 && !q.exec(QStringLiteral("COMMIT")))
        return failed(q.lastError());
    return HistoryProblem::None;
}

// Returns the answers in the order they were stored. An empty result can mean no answers, a store
// that is not open or a failed query; only a failed query fills in error.
std::vector<PracticeRecord> HistoryStore::loadAll(QString *error) const
{
    std::vector<PracticeRecord> out;
    if (!m_open || m_version < 1 || m_version > kSchemaVersion)
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Rows are read once from first to last, so Qt need not keep those already passed.
    q.setForwardOnly(true);
    // Version 1 lacks these two columns, which happens with a file that could not be migrated for
    // want of write access. The constants equal the defaults the migration gives to old rows.
    const QString extra =
        m_version >= 2 ? QStringLiteral("attempt, chosen_question") : QStringLiteral("1, -1");
    if (!q.exec(QStringLiteral("SELECT utc_ms, question, mode, task, game, given_tonic, correct,"
                               " ms, %1 FROM answers ORDER BY id")
                    .arg(extra))) {
        if (error)
            *error = wordsOf(q.lastError());
        return out;
    }
    while (q.next()) {
        PracticeRecord r;
        r.utcMilliseconds = q.value(0).toLongLong();
        r.item.question = q.value(1).toInt();
        r.item.mode = q.value(2).toInt();
        // Kept as a plain number until it is known to be 0 or 1; the cast to Task comes after the
        // check.
        const int task = q.value(3).toInt();
        r.gameNum = q.value(4).toInt();
        r.givenTonic = q.value(5).toInt();
        r.right = q.value(6).toInt() != 0;
        r.milliseconds = q.value(7).toLongLong();
        r.attempt = q.value(8).toInt();
        r.chosenQuestion = q.value(9).toInt();
        // A row out of range would index past the tables that show it.
        if (r.item.question < 0 || r.item.question >= 75 || r.item.mode < 0 || r.item.mode >= 7 ||
            (task != 0 && task != 1) || r.gameNum < 0 || r.gameNum > 5 || r.givenTonic < -1 ||
            r.givenTonic >= 21 || r.chosenQuestion < -1 || r.chosenQuestion >= 75 ||
            r.attempt < 1 || r.milliseconds < 0)
            continue;
        r.item.task = static_cast<Task>(task);
        out.push_back(r);
    }
    // next() returns false both at the end and on an error, so the error is asked for afterwards.
    // The rows read before it are still returned.
    if (error && q.lastError().isValid())
        *error = wordsOf(q.lastError());
    return out;
}

HistoryProblem HistoryStore::clear(QString *detail)
{
    // A store opened read-only, or one whose last insert failed, is refused here.
    if (!m_writable)
        return HistoryProblem::WriteFailed;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("DELETE FROM answers"))) {
        if (detail)
            *detail = wordsOf(q.lastError());
        return writeProblem(codeOf(q.lastError()));
    }
    // What was deleted leaves the file and its journal too.
    q.exec(QStringLiteral("VACUUM"));
    // This comes after VACUUM, which itself writes through the log; TRUNCATE then copies the log
    // into the file and cuts it to zero length. Neither result is checked, since the rows are
    // already deleted.
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return HistoryProblem::None;
}

// Caps the file at its present size plus extraPages, so that a later insert can run into SQLite's
// "full" error without a full disk. The cap belongs to the connection and is gone after reopening.
void HistoryStore::limitPagesForTest(int extraPages)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next()) {
        const int pages = q.value(0).toInt();
        q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + extraPages));
    }
}

// May be called at any time, even with no connection, as the destructor and each attempt of open()
// do.
void HistoryStore::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The handle lives in a block of its own because it must be gone before
            // removeDatabase(), which expects no copies in use.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
    m_writable = false;
}

} // namespace velkora
