// SPDX-License-Identifier: MIT
#pragma once

#include "history/practicerecord.h"

#include <QString>

#include <sys/types.h>

#include <vector>

namespace velkora {

// What went wrong with the history file, if anything. Each one is told to the user once.
enum class HistoryProblem {
    None,
    NoDriver,       // Qt's SQLite driver is not installed
    FolderMissing,  // the folder does not exist and could not be made
    ReadOnlyFolder, // the folder cannot be written
    NotAFile,       // a directory, FIFO, device... where the file should be
    TooLarge,       // larger than any history could be
    ReadOnlyFile,   // the file cannot be written
    Damaged,        // not a database, or a damaged one: moved aside, a new one started
    DamagedKept,    // damaged, and it could not be moved aside: left as it is
    NewerSchema,    // written by a newer Velkora
    Foreign,        // a database, but not a history of Velkora's
    Locked,         // another program holds it locked
    DiskFull,       // a write found the disk (or the file's limit) full
    Vanished,       // the file was removed or replaced while Velkora ran
    WriteFailed,    // any other failure to write
};

// The practice history's database: one SQLite file, one connection, used from one thread (the
// history's worker). Every call does its work before it returns.
//
// The file: table `answers`, one row per answer; PRAGMA user_version is the schema version,
// and opening a file of an older version brings it up to date in one transaction. Version 1
// had no `attempt` and `chosen_question`; version 2 adds them. WAL journal, full
// synchronisation, a busy timeout so that two Velkoras can record into the same file.
class HistoryStore {
public:
    static constexpr int kSchemaVersion = 2;
    // A history of ten years of hard practice stays far below this; a larger file is not one.
    static constexpr qint64 kMaxFileSize = qint64(1) << 30;
    static constexpr int kBusyTimeoutMs = 5000;

    explicit HistoryStore(const QString &path);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    struct Opened {
        HistoryProblem problem = HistoryProblem::None;
        bool writable = false; // answers can be recorded
        QString movedTo;       // Damaged: where the damaged file now is
        QString detail;        // SQLite's or the system's words, for the alert
    };
    // Opens the file, creating it (and its folder) when missing. A damaged file is moved aside
    // with the date in its name and a new one started; a file that could not be read is never
    // written, moved over or deleted. A read-only file is still read.
    Opened open();
    bool isOpen() const { return m_open; }
    bool isWritable() const { return m_writable; }
    QString path() const { return m_path; }

    // Appends one answer in its own transaction. After a failure the store stays closed for
    // writing; what was kept stays.
    HistoryProblem append(const PracticeRecord &record, QString *detail = nullptr);

    // Appends many answers in one transaction: all or none (a generated history, a test's).
    HistoryProblem appendMany(const std::vector<PracticeRecord> &records,
                              QString *detail = nullptr);

    // Every kept answer in the order recorded; an empty list when the file could not be read.
    std::vector<PracticeRecord> loadAll(QString *error = nullptr) const;

    // Deletes every kept answer, and the file's free pages with them.
    HistoryProblem clear(QString *detail = nullptr);

    void close();

    // The fault seam of the tests: the file may grow to at most this many pages (SQLite's
    // max_page_count), so that the next write finds the disk full.
    void limitPagesForTest(int extraPages);

    // The name a damaged file gets beside itself: history-damaged-2026-12-18T10-15-00.sqlite.
    static QString damagedName(const QString &path, qint64 utcMs, int counter);

private:
    Opened openFile(bool mayMoveAside);
    bool exec(const QString &sql, QString *error = nullptr);
    bool stillTheSameFile() const;
    HistoryProblem insert(const std::vector<PracticeRecord> &records, QString *detail);

    QString m_path;
    QString m_connection;
    bool m_open = false;
    bool m_writable = false;
    int m_version = 0;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

} // namespace velkora
