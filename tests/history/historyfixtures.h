// SPDX-License-Identifier: MIT
#pragma once

#include "history/practicerecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace velkora::test {

inline QString fixture(const QString &name)
{
    return QStringLiteral(VELKORA_HISTORY_FIXTURES "/") + name;
}

inline QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The n-th of a run of answers, each different from the others.
inline PracticeRecord sampleRecord(int n)
{
    PracticeRecord r;
    r.utcMilliseconds = 1'766'016'000'000 + qint64(n) * 4'321;
    r.item = {n % 75, n % 7, n % 3 == 0 ? Task::Writing : Task::Identification};
    r.gameNum = r.item.task == Task::Writing ? 3 + n % 3 : n % 3;
    r.givenTonic = n % 21;
    r.chosenQuestion = r.item.task == Task::Writing ? (n * 7) % 75 : -1;
    r.right = n % 4 != 0;
    r.attempt = 1 + n % 3;
    r.milliseconds = 300 + n * 17 % 5000;
    return r;
}

// File permissions as an ordinary user meets them, for the life of the object: a test run as
// root writes anything, so it acts as nobody. The folder given is handed to that user first.
class ScopedOrdinaryUser {
public:
    explicit ScopedOrdinaryUser(const QString &folder)
    {
        if (::geteuid() != 0)
            return;
        m_was = true;
        QVERIFY(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0);
        QVERIFY(::setegid(kNobody) == 0);
        QVERIFY(::seteuid(kNobody) == 0);
    }
    ~ScopedOrdinaryUser()
    {
        if (m_was) {
            [[maybe_unused]] const int a = ::seteuid(0);
            [[maybe_unused]] const int b = ::setegid(0);
        }
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_was = false;
};

// Another process holding the file's lock, until the object goes.
class LockHolder {
public:
    explicit LockHolder(const QString &file)
    {
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import sqlite3, sys\n"
                                        "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                        "c.execute('PRAGMA locking_mode=EXCLUSIVE')\n"
                                        "c.execute('BEGIN EXCLUSIVE')\n"
                                        "print('locked', flush=True)\n"
                                        "sys.stdin.read()\n"),
                         file});
        m_locked = m_process.waitForReadyRead(10000) &&
                   m_process.readAll().trimmed() == QByteArrayLiteral("locked");
    }
    ~LockHolder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    bool locked() const { return m_locked; }

private:
    QProcess m_process;
    bool m_locked = false;
};

} // namespace velkora::test
