// SPDX-License-Identifier: MIT
#pragma once

#include "history/historystore.h"
#include "history/practicerecord.h"

#include <QObject>
#include <QSet>
#include <QString>

class QThread;

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velkora {

struct JudgedAnswer;

// The practice history as the windows see it: every kept answer in memory, in the order
// recorded, and the file behind it. The file is opened, read and written on a thread of its
// own, so that the event loop never waits on the disk or on another Velkora's lock; an answer
// is handed over and the call returns. Each answer is written in its own transaction, in the
// order given; the destructor waits until the answers handed over are written.
//
// What goes wrong is told once, through problem(): after it the history records no more in this
// run, and what was kept stays.
class PracticeHistory : public QObject {
    Q_OBJECT
public:
    explicit PracticeHistory(const QString &file = defaultFile(), QObject *parent = nullptr);
    ~PracticeHistory() override;

    // ~/.local/share/Velkora/Velkora/history.sqlite, or where the desktop keeps application data.
    static QString defaultFile();
    QString file() const { return m_file; }

    // Opens (or creates) the file and reads it, in the background: loaded() follows, or
    // problem() and then loaded() with what could be read.
    void open();
    bool isLoaded() const { return m_loaded; }
    // Answers handed to record() are kept (as far as anyone knows now).
    bool isRecording() const { return m_recording; }

    // Every answer kept, oldest first: the file's at open(), then each one recorded since.
    const std::vector<PracticeRecord> &records() const { return m_records; }
    int answerCount() const { return static_cast<int>(m_records.size()); }
    // The days (in local time) with at least one answer.
    int dayCount() const { return static_cast<int>(m_days.size()); }

    // Hands one answer to the writer. recordAdded() announces it once it is in the file.
    void record(const PracticeRecord &record);
    static PracticeRecord recordOf(const JudgedAnswer &answer);

    // Deletes every kept answer (the file stays, empty); forgotten() when done.
    void forget();
    // Writes every kept answer to a CSV file; exported() when done.
    void exportCsv(const QString &file);

    // Calls f in context's thread once everything asked so far is done and announced (the
    // counts then include every answer handed over).
    void afterWrites(QObject *context, std::function<void()> f);
    // Returns once everything asked so far is done and announced (tests, quitting).
    void waitForWrites();
    // The disk-full seam of the tests: the file may grow by at most this many pages.
    void limitPagesForTest(int extraPages);

    // The alert's text for a problem with the history file.
    static QString describe(HistoryProblem problem, const QString &movedTo, const QString &detail);

Q_SIGNALS:
    void loaded();
    void recordAdded(const velkora::PracticeRecord &record);
    // One alert's text, and the file it is about (for the user to copy).
    void problem(velkora::HistoryProblem problem, const QString &message, const QString &file);
    void forgotten();
    // ok false: message says why.
    void exported(bool ok, const QString &message);

private:
    void report(HistoryProblem p, const QString &movedTo, const QString &detail);
    void addLoaded(std::vector<PracticeRecord> records, QSet<qint64> days);
    void added(const PracticeRecord &r);

    QString m_file;
    // The writer: jobs done one after the other on a thread of its own, every one handed over
    // before the destructor.
    void post(std::function<void()> job);
    void work();
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::unique_ptr<HistoryStore> m_store; // used only by the writer
    QThread *m_writer = nullptr;
    bool m_loaded = false;
    bool m_recording = false;
    bool m_reported = false;
    std::vector<PracticeRecord> m_records;
    QSet<qint64> m_days;
};

} // namespace velkora
