// SPDX-License-Identifier: MIT
#include "history/progresssettings.h"
#include "historyfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace velkora;
using namespace velkora::test;

// Checks how ProgressSettings keeps two things, the choice to keep progress and the custom set of
// items, in memory and in a small text file. Each test uses its own temporary folder and makes a
// second object on the same file to see what a later start would find. Setters return whether
// saving went well, which differs from whether the value was taken: when progress is off they
// succeed without writing the set, and when the file is unusable they fail though the choice still
// holds.
class TestProgressSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartWritesNoFile();
    void choiceIsRememberedOnceOn();
    void customItemsAreWrittenOnlyWhileKeepingProgress();
    void fileTextIsReadWithCare_data();
    void fileTextIsReadWithCare();
    void whatIsNotASmallFileIsIgnored_data();
    void whatIsNotASmallFileIsIgnored();
    void defaultFileIsInTheConfigurationFolder();
};

void TestProgressSettings::firstStartWritesNoFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Velkora/progress.conf"));
    ProgressSettings s(file);
    QVERIFY(!s.keepProgress());
    QVERIFY(s.customItems().isEmpty());
    // Both setters report success although nothing is written: with progress off there is nothing
    // to save. Not even the folder may appear.
    QVERIFY(s.setKeepProgress(false));
    QVERIFY(s.setCustomItems({{3, 1, Task::Identification}}));
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Velkora"))));
}

void TestProgressSettings::choiceIsRememberedOnceOn()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Velkora/progress.conf"));
    {
        ProgressSettings s(file);
        QSignalSpy changed(&s, &ProgressSettings::keepProgressChanged);
        QVERIFY(s.setKeepProgress(true));
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFileInfo(file).isFile());
    }
    QVERIFY(ProgressSettings(file).keepProgress());
    {
        ProgressSettings s(file);
        // Turning it off has to be written as well, or the next start would still find the earlier
        // true in the file.
        QVERIFY(s.setKeepProgress(false));
    }
    QVERIFY(!ProgressSettings(file).keepProgress());
}

void TestProgressSettings::customItemsAreWrittenOnlyWhileKeepingProgress()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.conf"));
    // The first and the last item there are, so both ends of the range pass through the file.
    const QList<PracticeItem> items{{0, 0, Task::Identification}, {74, 6, Task::Writing}};
    {
        ProgressSettings s(file);
        QSignalSpy changed(&s, &ProgressSettings::customItemsChanged);
        QVERIFY(s.setCustomItems(items));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.customItems(), items);
        QVERIFY(!QFileInfo::exists(file));
        // Turned on, the set chosen before is remembered with it.
        QVERIFY(s.setKeepProgress(true));
    }
    QCOMPARE(ProgressSettings(file).customItems(), items);
    {
        ProgressSettings s(file);
        QVERIFY(s.setKeepProgress(false));
        // Progress is off, so the empty set holds only in this object. The file keeps the two
        // items, and the next start brings them back.
        QVERIFY(s.setCustomItems({}));
    }
    QCOMPARE(ProgressSettings(file).customItems(), items);
}

void TestProgressSettings::fileTextIsReadWithCare_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QList<int>>("items");
    QTest::newRow("as written") << ProgressSettings::text(true, {PracticeItem::fromIndex(5)})
                                << true << QList<int>{5};
    QTest::newRow("empty") << QByteArray() << false << QList<int>{};
    QTest::newRow("anything but true is off")
        << QByteArray("keep_progress=yes\n") << false << QList<int>{};
    // Spaces around the equals sign and the numbers are allowed. x is no number, 1050 and -1 lie
    // outside 0 to 1049, the second 1 is a repeat and the last entry is empty, which leaves 1,
    // 1049, 7 in the order they first appeared.
    QTest::newRow("out of range and repeats dropped")
        << QByteArray("keep_progress = true\ncustom_items=1,x,1049,1050,-1,1, 7 ,\n") << true
        << QList<int>{1, 1049, 7};
    // A line that begins with # is a comment, so the key in it must not turn progress on.
    QTest::newRow("comments and noise")
        << QByteArray("# keep_progress=true\n\0\xff==\nzz\n", 24) << false << QList<int>{};
}

void TestProgressSettings::fileTextIsReadWithCare()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, keep);
    QFETCH(QList<int>, items);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.conf"));
    QVERIFY(writeBytes(file, text));
    ProgressSettings s(file);
    QCOMPARE(s.keepProgress(), keep);
    QList<int> got;
    for (const PracticeItem &item : s.customItems())
        got << item.index();
    QCOMPARE(got, items);
}

void TestProgressSettings::whatIsNotASmallFileIsIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("larger than 64 KiB") << QStringLiteral("large");
}

void TestProgressSettings::whatIsNotASmallFileIsIgnored()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.conf"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(file));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    else
        QVERIFY(writeBytes(file, "keep_progress=true\n" + QByteArray(70000, '#')));
    // Must come before the constructor, which gives the warning. Qt Test also fails the test if
    // the expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("progress.conf")));
    ProgressSettings s(file);
    QVERIFY(!s.keepProgress());
    // Nor is it ever written over; the choice holds for the run.
    const QFileInfo before(file);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
    // The return value is about saving, which fails; the next line shows the choice was taken in
    // memory all the same.
    QVERIFY(!s.setKeepProgress(true));
    QVERIFY(s.keepProgress());
    QCOMPARE(QFileInfo(file).size(), before.size());
    // Saving by putting a new file in place of the old would leave a regular file here, so the
    // folder and the FIFO must still not be one.
    QCOMPARE(QFileInfo(file).isFile(), kind == QLatin1String("large"));
}

void TestProgressSettings::defaultFileIsInTheConfigurationFolder()
{
    // Has to come before the paths are asked for: it points QStandardPaths at test folders, away
    // from the user's own configuration. It stays on for the rest of the run.
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(ProgressSettings::defaultFile(),
             QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                 QStringLiteral("/Velkora/progress.conf"));
}

QTEST_GUILESS_MAIN(TestProgressSettings)
#include "tst_progresssettings.moc"
