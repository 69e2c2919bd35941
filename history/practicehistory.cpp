// SPDX-License-Identifier: MIT
#include "history/practicehistory.h"

#include "core/gametypes.h"
#include "core/judgedanswer.h"
#include "history/csvexport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <future>

namespace velkora {

namespace {
// Keeps the practice history in memory for the thread that owns the object, and reaches its file
// through a queue of jobs run by one writer thread. A request posts a job; the job works on
// m_store and sends its result back through QMetaObject::invokeMethod, so the records, days and
// flags change only in the object's thread and need no lock. m_mutex guards just the queue and the
// stop flag. Jobs run in the order posted, so open() must be asked for before record(), forget()
// or exportCsv() can find a store.
qint64 localDay(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs).date().toJulianDay();
}
} // namespace

PracticeHistory::PracticeHistory(const QString &file, QObject *parent)
    : QObject(parent), m_file(file)
{
    qRegisterMetaType<velkora::PracticeRecord>();
    qRegisterMetaType<velkora::HistoryProblem>();
    // A QThread of its own, without an event loop: Qt's objects used in it find what they need.
    m_writer = QThread::create([this] { work(); });
    m_writer->setObjectName(QStringLiteral("PracticeHistory"));
    // Started in the constructor's body, when the mutex, the condition and the queue already exist
    // for work() to use.
    m_writer->start();
}

PracticeHistory::~PracticeHistory()
{
    // The answers handed over are written before the writer ends: quitting loses none.
    {
        // Set under the lock: otherwise the writer could test the flag, miss the wake-up that
        // follows and sleep for good, and the wait below would never end.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_writer->wait();
    delete m_writer;
}

void PracticeHistory::post(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    // Woken after the lock is released, so that the writer does not wake only to wait for the
    // mutex.
    m_wake.notify_one();
}

void PracticeHistory::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Awake with an empty queue means stopping. While jobs remain the loop goes on even
            // when m_stopping is set: with three left, all three run first.
            if (m_jobs.empty())
                break;
            // Taken out under the lock but run outside it, so post() never waits for a job that is
            // busy with the disk.
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
    // The store goes on the thread that created it, because a Qt SQL connection may only be used
    // from its own thread.
    m_store.reset();
}

QString PracticeHistory::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}

PracticeRecord PracticeHistory::recordOf(const JudgedAnswer &a)
{
    PracticeRecord r;
    r.utcMilliseconds = a.utcMilliseconds;
    // The game decides the task, so one question in one mode is two separate items: one for
    // identifying, one for writing.
    r.item = {a.question.n, a.mode,
              isWritingGame(a.gameNum) ? Task::Writing : Task::Identification};
    r.gameNum = a.gameNum;
    r.givenTonic = a.givenTonic;
    r.chosenQuestion = a.chosenQuestion;
    r.right = a.right;
    r.attempt = a.attempt;
    r.milliseconds = a.milliseconds;
    return r;
}

void PracticeHistory::open()
{
    post([this] {
        m_store = std::make_unique<HistoryStore>(m_file);
        const HistoryStore::Opened opened = m_store->open();
        // Read even after a problem: the list is then empty or what a read-only file holds, and
        // loaded() follows either way.
        auto records = m_store->loadAll();
        // The days too, here: local dates of 200,000 answers would hold the event loop.
        QSet<qint64> days;
        for (const PracticeRecord &r : records)
            days.insert(localDay(r.utcMilliseconds));
        // The lists are moved, not copied, into the call that hands them to the object's thread.
        QMetaObject::invokeMethod(
            this, [this, opened, records = std::move(records), days = std::move(days)]() mutable {
                m_recording = opened.writable;
                // Reported before addLoaded(), so that problem() reaches the listeners ahead of
                // loaded().
                if (opened.problem != HistoryProblem::None)
                    report(opened.problem, opened.movedTo, opened.detail);
                addLoaded(std::move(records), std::move(days));
            });
    });
}

void PracticeHistory::addLoaded(std::vector<PracticeRecord> records, QSet<qint64> days)
{
    // Answers recorded before the file was read come after the file's.
    for (const PracticeRecord &r : m_records)
        days.insert(localDay(r.utcMilliseconds));
    records.insert(records.end(), m_records.begin(), m_records.end());
    m_records = std::move(records);
    m_days = std::move(days);
    m_loaded = true;
    Q_EMIT loaded();
}

void PracticeHistory::record(const PracticeRecord &r)
{
    post([this, r] {
        // Without a writable store the answer is dropped: no recordAdded(), and the records in
        // memory stay as they are.
        if (!m_store || !m_store->isWritable())
            return;
        QString detail;
        const HistoryProblem p = m_store->append(r, &detail);
        QMetaObject::invokeMethod(this, [this, p, r, detail] {
            if (p == HistoryProblem::None) {
                // Added to memory only once the file has it, so the counts never run ahead of what
                // is kept.
                added(r);
            } else {
                m_recording = false;
                report(p, QString(), detail);
            }
        });
    });
}

void PracticeHistory::added(const PracticeRecord &r)
{
    m_records.push_back(r);
    // A set, so a second answer on the same local day leaves dayCount() unchanged.
    m_days.insert(localDay(r.utcMilliseconds));
    Q_EMIT recordAdded(r);
}

void PracticeHistory::forget()
{
    post([this] {
        QString detail;
        // Without a store, when open() was not asked for, this counts as a failed write.
        const HistoryProblem p = m_store ? m_store->clear(&detail) : HistoryProblem::WriteFailed;
        QMetaObject::invokeMethod(this, [this, p, detail] {
            if (p != HistoryProblem::None) {
                report(p, QString(), detail);
                return;
            }
            // Emptied only after the file was. An answer recorded after forget() is announced
            // after this call too, so it is not cleared with the old ones.
            m_records.clear();
            m_days.clear();
            Q_EMIT forgotten();
        });
    });
}

void PracticeHistory::exportCsv(const QString &file)
{
    post([this, file] {
        QString error;
        bool ok = false;
        // Open is enough here, writable is not needed: a read-only history can still be exported.
        if (m_store && m_store->isOpen()) {
            // Read from the file again, since m_records belongs to the other thread and may not be
            // touched here.
            const auto records = m_store->loadAll(&error);
            // The error text tells a failed read from an empty history, for both return an empty
            // list.
            if (error.isEmpty()) {
                QSaveFile out(file);
                // QSaveFile writes to a temporary file and replaces the target only in commit();
                // if a step fails, an export already there stays as it was.
                ok = out.open(QIODevice::WriteOnly) && out.write(practiceCsv(records)) >= 0 &&
                     out.commit();
                if (!ok)
                    error = out.errorString();
            }
        } else {
            error = tr("The practice history could not be read.");
        }
        QMetaObject::invokeMethod(this, [this, ok, error] { Q_EMIT exported(ok, error); });
    });
}

void PracticeHistory::afterWrites(QObject *context, std::function<void()> f)
{
    QPointer<QObject> guard(context);
    post([this, guard, f = std::move(f)] {
        // Through this object first: its own announcements, queued before, come first.
        QMetaObject::invokeMethod(this, [guard, f] {
            // The context may have been destroyed while the jobs ran; f is then skipped.
            if (guard)
                f();
        });
    });
}

void PracticeHistory::waitForWrites()
{
    std::promise<void> done;
    // The reference to the local promise holds because the caller blocks on the next line until
    // the job has set it. Calling this from a job would hang, as the writer would wait for itself.
    post([&done] { done.set_value(); });
    done.get_future().wait();
    // The finished jobs left their results as posted events. Delivering them here updates the
    // records and emits the signals before the call returns; it has to happen in the object's
    // thread.
    QCoreApplication::sendPostedEvents(this);
}

void PracticeHistory::limitPagesForTest(int extraPages)
{
    post([this, extraPages] {
        if (m_store)
            m_store->limitPagesForTest(extraPages);
    });
}

void PracticeHistory::report(HistoryProblem p, const QString &movedTo, const QString &detail)
{
    // One alert: whatever follows the first failure is its consequence.
    if (m_reported)
        return;
    m_reported = true;
    // The path given is the one the user can act on: the moved file if there is one, otherwise the
    // history file.
    Q_EMIT problem(p, describe(p, movedTo, detail), movedTo.isEmpty() ? m_file : movedTo);
}

QString PracticeHistory::describe(HistoryProblem p, const QString &movedTo, const QString &detail)
{
    const QString notRecording = tr("Velkora goes on without recording your answers.");
    const QString stopped = tr("Recording has stopped; the answers kept so far are safe, and the "
                               "game goes on.");
    // Cases that break put their reason here and get the "goes on without recording" ending below.
    // Cases that return bring their own ending, because recording had already begun or, for
    // Damaged, a new history was started.
    QString what;
    // No default case, so that a compiler can warn when a new HistoryProblem has no text.
    switch (p) {
    case HistoryProblem::None:
        return QString();
    case HistoryProblem::NoDriver:
        what = tr("Velkora cannot keep a practice history: Qt's SQLite driver is not installed "
                  "(Debian package libqt6sql6-sqlite).");
        break;
    case HistoryProblem::FolderMissing:
        what = tr("The folder for the practice history is missing and could not be made.");
        break;
    case HistoryProblem::ReadOnlyFolder:
        what = tr("The folder of the practice history is read-only.");
        break;
    case HistoryProblem::NotAFile:
        what = tr("Where the practice history should be there is something that is not a file. "
                  "Velkora leaves it alone.");
        break;
    case HistoryProblem::TooLarge:
        what = tr("The practice history file is larger than a history can be (over 1 GB). "
                  "Velkora leaves it alone.");
        break;
    case HistoryProblem::ReadOnlyFile:
        what = tr("The practice history file is read-only.");
        break;
    case HistoryProblem::Damaged:
        return tr("The practice history file was damaged and could not be read. Velkora moved "
                  "it aside, as %1, and started a new history.")
            .arg(QDir::toNativeSeparators(QFileInfo(movedTo).fileName()));
    case HistoryProblem::DamagedKept:
        what = tr("The practice history file is damaged, and it could not be moved aside. "
                  "Velkora leaves it as it is.");
        break;
    case HistoryProblem::NewerSchema:
        what = tr("The practice history was written by a newer version of Velkora. Velkora "
                  "leaves it as it is.");
        break;
    case HistoryProblem::Foreign:
        what = tr("The practice history file is a database, but not one of Velkora's. Velkora "
                  "leaves it as it is.");
        break;
    case HistoryProblem::Locked:
        what = tr("The practice history file is locked by another program.");
        break;
    case HistoryProblem::DiskFull:
        return tr("The disk that holds the practice history is full.") + u' ' + stopped;
    case HistoryProblem::Vanished:
        return tr("The practice history file was removed or replaced while Velkora was "
                  "running.") +
               u' ' + stopped;
    case HistoryProblem::WriteFailed:
        return tr("Velkora could not write to the practice history (%1).").arg(detail) + u' ' +
               stopped;
    }
    return what + u' ' + notRecording;
}

} // namespace velkora
