// SPDX-License-Identifier: MIT
// The translation sources are up to date with the code: an update adds and drops nothing, and
// every text has a finished translation that keeps its placeholders.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Runs lupdate over the program's sources and looks for entries it marks, then compares the
// placeholders of source and translation. The build passes in the file list, source list and tool
// path as macros. tsFiles() supplies the paths and readMessages() turns a file into Message
// values, in which an empty type means a finished translation in use. The update works on a
// temporary copy, so the real files stay as they are. Both content tests collect all offending
// texts before failing, so one run shows the whole list.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Relies on the order within a .ts file: a context's name comes before its messages, and source
// before translation. A message is added once its translation has been read. An unreadable or
// malformed file gives an empty list.
QList<Message> readMessages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QList<Message> messages;
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starts afresh, so no text or type is carried over from the previous message.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute is read first because readElementText() moves the reader on to the end
            // tag, where attributes are no longer available.
            m.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A child element inside the translation, as plural forms have, is an error to
            // readElementText() and makes the whole file read as empty.
            m.translation = xml.readElementText();
            messages << m;
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

QStringList tsFiles()
{
    return QString::fromUtf8(VELKORA_TS_FILES).split(u'|', Qt::SkipEmptyParts);
}

// Gives the distinct markers in sorted order, so word order and repetition do not matter: "%2 in
// %1, %2" yields %1 and %2. One digit is matched, so "%12" counts as %1.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLanguageHasAFile();
    void updateLeavesNothingUnfinishedOrObsolete_data();
    void updateLeavesNothingUnfinishedOrObsolete();
    void translationsKeepTheirPlaceholders_data();
    void translationsKeepTheirPlaceholders();
};

void TestTranslationFiles::everyLanguageHasAFile()
{
    QStringList names;
    // Looks for particular names instead of comparing the whole list, so further languages can be
    // added freely.
    for (const QString &file : tsFiles())
        names << QFileInfo(file).fileName();
    QVERIFY(names.contains(QStringLiteral("velkora_de.ts")));
    QVERIFY(names.contains(QStringLiteral("velkora_fr.ts")));
}

void TestTranslationFiles::updateLeavesNothingUnfinishedOrObsolete_data()
{
    QTest::addColumn<QString>("ts");
    for (const QString &file : tsFiles())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TestTranslationFiles::updateLeavesNothingUnfinishedOrObsolete()
{
    QFETCH(QString, ts);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    QVERIFY(QFile::copy(ts, copy));

    // The update the build's target runs, without dropping obsolete texts, into the copy.
    const QString source = QString::fromUtf8(VELKORA_SOURCE_DIR);
    QStringList args{QStringLiteral("-I"), source, QStringLiteral("-locations"),
                     QStringLiteral("none"), QStringLiteral("-silent")};
    // The sources come before -ts, and what follows -ts is the file to update. Relative paths
    // resolve against the working directory set below.
    args << QString::fromUtf8(VELKORA_TRANSLATED_SOURCES).split(u'|', Qt::SkipEmptyParts);
    args << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(source);
    lupdate.start(QString::fromUtf8(VELKORA_LUPDATE_PATH), args);
    // Waits up to two minutes; this also fails if the tool could not be started.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QList<Message> messages = readMessages(copy);
    QVERIFY(!messages.isEmpty());
    QStringList stale;
    // lupdate gives new texts the type unfinished and texts gone from the code vanished or
    // obsolete, so any type at all is a failure.
    for (const Message &m : messages)
        if (!m.type.isEmpty())
            stale << QStringLiteral("%1 %2: %3").arg(m.type, m.context, m.source);
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u'\n')));
}

void TestTranslationFiles::translationsKeepTheirPlaceholders_data()
{
    updateLeavesNothingUnfinishedOrObsolete_data();
}

void TestTranslationFiles::translationsKeepTheirPlaceholders()
{
    // Reads the real file here, since nothing is written to it.
    QFETCH(QString, ts);
    QStringList wrong;
    for (const Message &m : readMessages(ts)) {
        if (m.source.isEmpty())
            continue; // a context's comment
        QStringList want = placeholders(m.source);
        QStringList have = placeholders(m.translation);
        // A key's label may take the lower-case form of its tonic, %2, instead of %1.
        if ((m.context == u"Catalogue" || m.context == u"velkora::SummarySheet") &&
            want == QStringList{QStringLiteral("%1")} && have == QStringList{QStringLiteral("%2")})
            have = want;
        // A source with %1 and %2 whose translation has just %1 is reported, as is an empty
        // translation of a text without markers.
        if (m.translation.isEmpty() || want != have)
            wrong << QStringLiteral("%1: %2 -> %3").arg(m.context, m.source, m.translation);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
