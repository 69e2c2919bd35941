// SPDX-License-Identifier: MIT
#include "base/buildconfig.h"
#include "base/config.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velkora;

namespace {

// Should a read wait on the FIFO, this opens its other end after a while and closes it, so
// that the reader gets an end of file and the test fails instead of hanging.
class FifoWatchdog {
public:
    // The thread starts in the body, not in the initialiser list, because it uses the mutex, the
    // condition variable and both flags, which must all exist by then.
    explicit FifoWatchdog(const QString &fifo) : m_path(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            // Comes back true as soon as finish() sets the flag, so a read that does not block
            // ends the thread here with the FIFO untouched. False means five seconds passed and
            // the reader is taken to be stuck.
            if (m_done.wait_for(lock, std::chrono::seconds(5), [this] { return m_finished; }))
                return;
            while (!m_finished) {
                // Opening a FIFO for writing with O_NONBLOCK fails while nobody has it open for
                // reading, so this thread cannot get stuck itself. A failure therefore means no
                // reader yet, and the loop tries again.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    // Written with the mutex held, as wait_for() takes it again before it returns.
                    m_hadToRelease = true;
                    return;
                }
                // The wait gives up the mutex while it sleeps; a plain sleep would keep finish()
                // from setting its flag.
                m_done.wait_for(lock, std::chrono::milliseconds(10));
            }
        });
    }
    // A failing QVERIFY returns from the test early, before its own call of finish(). Destroying a
    // thread that was not joined would end the whole process.
    ~FifoWatchdog() { finish(); }

    // Stops watching; true when the reader had to be released.
    bool finish()
    {
        {
            // The flag changes under the mutex so that the thread cannot miss it between testing
            // it and going to sleep. The inner block ends before the join: the thread needs the
            // mutex to wake up, and joining with it held would deadlock.
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        // A second call, as from the destructor after a test has called finish(), finds nothing to
        // join and gives the same answer again.
        if (m_thread.joinable())
            m_thread.join();
        // Read without the mutex, because the thread that writes it has ended by now.
        return m_hadToRelease;
    }

private:
    // Encoded once for the file system, since open() takes bytes and not a QString.
    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_hadToRelease = false;
    std::thread m_thread;
};

// Bytes this process has read through system calls so far.
qint64 bytesRead()
{
    // Linux keeps these counters for each process. Where the file cannot be opened the result is
    // -1, and the caller then leaves its check out.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "rchar: 1234" loses its six leading characters and the blank, which leaves
    // 1234. This counter includes reads served from the page cache, so a file just written counts
    // too.
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Call it before the read it is about. The expected warning must arrive, or the test fails, and it
// is used up by its first match. The reason goes into the pattern unescaped, so it has to be free
// of characters special to regular expressions.
void expectOneIgnoredLine(const char *reason)
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Velkora: ignoring the configuration "
                                                           "file .*: %1$")
                                                .arg(QLatin1String(reason))));
    // Makes a further warning a failure, so a second report of the same file is noticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

// What the tests expect whenever the file is ignored or gives no value for the key.
const QString kDefault = QStringLiteral(VELKORA_AUTHOR_EMAIL);

// The setting as QSettings reads the file: its text, a list joined by commas, or the build's
// address when the key has no value.
QString qsettingsValue(const QString &file)
{
    // The format is named so that the file is parsed as INI whatever the platform's native format
    // is.
    const QSettings settings(file, QSettings::IniFormat);
    const QVariant v = settings.value(QStringLiteral("author_email"));
    // Invalid both for a missing key and for a value written as @Invalid(). An empty value is
    // valid and stays empty.
    if (!v.isValid())
        return QStringLiteral(VELKORA_AUTHOR_EMAIL);
    // Commas outside quotes make QSettings return a list. It is a QVariantList instead of a
    // QStringList when an item has a type of its own, such as @ByteArray(x), so both kinds are
    // handled.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant &item : v.toList())
            items << item.toString();
        return items.join(u',');
    }
    return v.toString();
}

} // namespace

// Tests the reading of author_email in two stages: the text taken from the configuration file, and
// the mailto URL made of it if it is one plain address. QSettings serves as the reference for the
// first stage. authorEmailSetting() remembers its result, so a test that writes another file has
// to call forgetSettings() before it can see it; readAuthorEmail() is used where a test names the
// file itself.
class TestConfig : public QObject {
    Q_OBJECT

private:
    // A member, so that it lives as long as the test object and covers every test function.
    velkora::test::ScopedConfigHome m_configHome;
    // Replaces the whole file and creates its directory if needed. The contents reach the disk
    // when f is destroyed, so they can be read once this returns. A failing QVERIFY leaves only
    // this helper; the calling test still goes on.
    void writeConfig(const QByteArray &contents)
    {
        const QString path = config::userConfigFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contents);
    }

private Q_SLOTS:
    // Keeps the tests away from the user's own configuration: if the path lies elsewhere, this
    // fails and Qt Test runs none of the test functions that write and remove the file.
    void initTestCase() { QVERIFY(config::userConfigFile().startsWith(m_configHome.path())); }
    void init() { config::forgetSettings(); }
    // Runs after each data row too. Besides ordinary files it removes the FIFO one test puts at
    // this path; mkfifo() fails on a path that exists.
    void cleanup()
    {
        QFile::remove(config::userConfigFile());
        config::forgetSettings();
    }

    // An empty url means that the address must be refused altogether, not repaired or shortened.
    void mailUrlCarriesOnlyAPlainAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "author@velkora.org"
                               << "mailto:author@velkora.org";
        QTest::newRow("dots, digits, dash") << "j.s.bach-1685@mail.thomaskirche.de"
                                            << "mailto:j.s.bach-1685@mail.thomaskirche.de";
        // A bare plus is often decoded as a space, which would change the address.
        QTest::newRow("plus is encoded") << "me+keys@velkora.org"
                                         << "mailto:me%2Bkeys@velkora.org";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no at") << "velkora.org"
                               << "";
        QTest::newRow("no domain dot") << "me@localhost"
                                       << "";
        // The form of an IPv4 address has dots in its domain too, so looking for a dot alone would
        // let it through.
        QTest::newRow("numeric top level") << "me@10.0.0.1"
                                           << "";
        QTest::newRow("leading space") << " me@velkora.org"
                                       << "";
        QTest::newRow("trailing space") << "me@velkora.org "
                                        << "";
        QTest::newRow("inner space") << "me @velkora.org"
                                     << "";
        QTest::newRow("query smuggled") << "me@velkora.org?attach=/etc/passwd"
                                        << "";
        QTest::newRow("query in local part") << "me?attach=/etc/passwd@velkora.org"
                                             << "";
        QTest::newRow("encoded query") << "me@velkora.org%3Fattach=/etc/passwd"
                                       << "";
        QTest::newRow("fragment") << "me@velkora.org#x"
                                  << "";
        // In a mailto URL a comma separates recipients, so this would write to both.
        QTest::newRow("second address, comma") << "me@velkora.org,eve@evil.example"
                                               << "";
        QTest::newRow("second address, space") << "me@velkora.org eve@evil.example"
                                               << "";
        QTest::newRow("second at") << "me@eve@evil.example"
                                   << "";
        // Mail headers end at a line break, so the text after it could become a header of its own.
        QTest::newRow("header injection") << "me@velkora.org\r\nBcc: eve@evil.example"
                                          << "";
        QTest::newRow("newline") << "me@velkora.org\n"
                                 << "";
        QTest::newRow("tab") << "me\t@velkora.org"
                             << "";
        // The length is given because the text would otherwise end at the NUL: 14 characters of
        // address, the NUL and the x make 16.
        QTest::newRow("nul") << QString::fromLatin1("me@velkora.org\0x", 16) << "";
        QTest::newRow("scheme inside") << "mailto:me@velkora.org"
                                       << "";
        QTest::newRow("angle brackets") << "<me@velkora.org>"
                                        << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("m\xc3\xa9@velkora.org") << "";
        QTest::newRow("leading dot") << ".me@velkora.org"
                                     << "";
        QTest::newRow("double dot") << "m..e@velkora.org"
                                    << "";
        QTest::newRow("dash label") << "me@-velkora.org"
                                    << "";
        // 65 characters before the at sign, one more than the 64 that SMTP allows there.
        QTest::newRow("too long") << QString(65, u'a') + "@velkora.org"
                                  << "";
    }
    void mailUrlCarriesOnlyAPlainAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        const QUrl u = config::mailUrl(address);
        QCOMPARE(u.toString(QUrl::FullyEncoded), url);
        // The check and the URL must agree on each row, so a caller may ask either of them.
        QCOMPARE(config::isPlainAddress(address), !url.isEmpty());
        if (!url.isEmpty()) {
            QCOMPARE(u.scheme(), QStringLiteral("mailto"));
            QVERIFY(!u.hasQuery());
            QVERIFY(!u.hasFragment());
            QCOMPARE(u.path(QUrl::FullyDecoded), address);
        }
    }

    void settingFallsBackToTheBuildDefault()
    {
        QCOMPARE(config::authorEmailSetting(), QStringLiteral(VELKORA_AUTHOR_EMAIL));
        writeConfig("other_key=1\n");
        QCOMPARE(config::authorEmailSetting(), QStringLiteral(VELKORA_AUTHOR_EMAIL));
    }

    // The setting is what the file says, even if it is no address. Only the URL is left empty
    // then, so the two columns differ for the refused values.
    void configFileLineOverridesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("url");
        QTest::newRow("address") << QByteArray("author_email=keys@example.org\n")
                                 << "keys@example.org"
                                 << "mailto:keys@example.org";
        QTest::newRow("spaces around =")
            << QByteArray("author_email = keys@example.org\n") << "keys@example.org"
            << "mailto:keys@example.org";
        // A key with nothing after it is not a missing key: the default does not step in, which
        // lets a user switch the link off.
        QTest::newRow("empty removes the link") << QByteArray("author_email=\n") << ""
                                                << "";
        QTest::newRow("quoted inner space")
            << QByteArray("author_email=\"a@b.org x@y.org\"\n") << "a@b.org x@y.org"
            << "";
        QTest::newRow("attachment") << QByteArray("author_email=a@b.org?attach=/etc/passwd\n")
                                    << "a@b.org?attach=/etc/passwd"
                                    << "";
        QTest::newRow("two addresses")
            << QByteArray("author_email=a@b.org, x@y.org\n") << "a@b.org,x@y.org"
            << "";
        // The file holds a backslash and a letter, not real line breaks. They become CR and LF
        // only when the value is read, so the address has to be checked after the escapes are
        // resolved.
        QTest::newRow("escaped newline")
            << QByteArray("author_email=a@b.org\\r\\nBcc: x@y.org\n") << "a@b.org\r\nBcc: x@y.org"
            << "";
    }
    void configFileLineOverridesTheDefault()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, setting);
        QFETCH(QString, url);
        writeConfig(file);
        QCOMPARE(config::authorEmailSetting(), setting);
        QCOMPARE(config::authorMailUrl().toString(QUrl::FullyEncoded), url);
    }

    // Each expected value is held against both readers, so a wrong expectation shows up as well as
    // a wrong reader.
    void fileLinesReadAsQSettingsReadsThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("setting");
        QTest::newRow("quoted") << QByteArray("author_email=\"keys@example.org\"\n")
                                << "keys@example.org";
        QTest::newRow("quoted spaces kept")
            << QByteArray("author_email=\" keys@example.org\"\n") << " keys@example.org";
        QTest::newRow("CRLF line ends")
            << QByteArray("a=1\r\nauthor_email=keys@example.org\r\n") << "keys@example.org";
        QTest::newRow("General section")
            << QByteArray("[General]\nauthor_email=keys@example.org\n") << "keys@example.org";
        // Inside a section the full key is mail/author_email, which is another setting.
        QTest::newRow("other section")
            << QByteArray("[mail]\nauthor_email=keys@example.org\n") << kDefault;
        QTest::newRow("comment") << QByteArray("; author_email=keys@example.org\n") << kDefault;
        QTest::newRow("last line wins")
            << QByteArray("author_email=a@example.org\nauthor_email=b@example.org\n")
            << "b@example.org";
        // The digits end at the next character that is not hexadecimal: \x2d is a hyphen, and the
        // one after it is plain text, which gives two.
        QTest::newRow("hex escape")
            << QByteArray("author_email=keys\\x2d-x@example.org\n") << "keys--x@example.org";
        // Octal 100 is 64, the code of the at sign.
        QTest::newRow("octal escape")
            << QByteArray("author_email=keys\\100example.org\n") << "keys@example.org";
        // Quotes keep the comma from splitting the value, so the blank behind it stays.
        QTest::newRow("quoted comma")
            << QByteArray("author_email=\"a@b.org, x@y.org\"\n") << "a@b.org, x@y.org";
        QTest::newRow("UTF-8") << QByteArray("author_email=m\xc3\xa9@example.org\n")
                               << QString::fromUtf8("m\xc3\xa9@example.org");
        // What a hand-made reader easily gets wrong.
        QTest::newRow("lone CR line ends")
            << QByteArray("a=1\rauthor_email=keys@example.org\rb=2\r") << "keys@example.org";
        QTest::newRow("comment after the value")
            << QByteArray("author_email=keys@example.org ; the author\n") << "keys@example.org";
        QTest::newRow("semicolon ends the value")
            << QByteArray("author_email=keys;x@example.org\n") << "keys";
        // Quotes may cover just a part of the value; the text after the closing quote is joined
        // on.
        QTest::newRow("quoted semicolon")
            << QByteArray("author_email=\"keys;x\"@example.org\n") << "keys;x@example.org";
        QTest::newRow("backslash at the end of the file")
            << QByteArray("author_email=keys@example.org\\") << "keys@example.org";
        // A comment ends with its line even after a backslash, so the key below still counts.
        QTest::newRow("comment ending in a backslash")
            << QByteArray("; old \\\nauthor_email=keys@example.org\n") << "keys@example.org";
        QTest::newRow("backslash joins the next line")
            << QByteArray("author_email=keys@\\\nexample.org\n") << "keys@example.org";
        QTest::newRow("backslash joins a key to the line before")
            << QByteArray("a=1\\\nauthor_email=keys@example.org\n") << kDefault;
        // The first line sets a key whose name begins with the hash.
        QTest::newRow("hash is no comment")
            << QByteArray("#author_email=a@example.org\nauthor_email=keys@example.org\n")
            << "keys@example.org";
        // Percent escapes belong to key names: %5F is the underscore.
        QTest::newRow("escaped key")
            << QByteArray("author%5Femail=keys@example.org\n") << "keys@example.org";
        QTest::newRow("unknown escape dropped")
            << QByteArray("author_email=ke\\qys@example.org\n") << "keys@example.org";
        QTest::newRow("hex escape without digits")
            << QByteArray("author_email=keys\\x@example.org\n") << "keys@example.org";
        QTest::newRow("space after a closing quote")
            << QByteArray("author_email=\"keys@example.org\"  \n") << "keys@example.org";
        // Unlike blanks that directly follow a closing quote, a blank after further unquoted text
        // is kept once the value has had quotes.
        QTest::newRow("space kept at the end of a quoted item")
            << QByteArray("author_email=\"keys\"@example.org \n") << "keys@example.org ";
        // The blank made by the escape stays, the literal one after it is trimmed, so exactly one
        // is left.
        QTest::newRow("escaped space kept")
            << QByteArray("author_email=keys@example.org\\x20 \n") << "keys@example.org ";
        // Without a closing quote the value goes on over line ends to the end of the file and
        // swallows the next key.
        QTest::newRow("quote runs past the line end")
            << QByteArray("author_email=\"keys@example.org\nb=2\n") << "keys@example.org\nb=2\n";
        // [General] stands for keys without a section. The percent sign marks a section really
        // called General, so the key is General/author_email here.
        QTest::newRow("percent General section")
            << QByteArray("[%General]\nauthor_email=keys@example.org\n") << kDefault;
        QTest::newRow("section without its bracket")
            << QByteArray("[General\nauthor_email=keys@example.org\n") << "keys@example.org";
        // The first line has no value and the second has an empty name, so neither sets the key.
        QTest::newRow("line without =")
            << QByteArray("author_email\n=keys@example.org\n") << kDefault;
        QTest::newRow("byte array")
            << QByteArray("author_email=@ByteArray(keys@example.org)\n") << "keys@example.org";
        // A leading at sign introduces a typed value, and doubling it stands for one literal at
        // sign.
        QTest::newRow("double at")
            << QByteArray("author_email=@@keys@example.org\n") << "@keys@example.org";
        // Counts as no value at all, so the default applies, in contrast to the empty value.
        QTest::newRow("no value") << QByteArray("author_email=@Invalid()\n") << kDefault;
        QTest::newRow("list") << QByteArray("author_email=keys@example.org, eve@example.org\n")
                              << "keys@example.org,eve@example.org";
    }
    void fileLinesReadAsQSettingsReadsThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, setting);
        writeConfig(file);
        QCOMPARE(config::authorEmailSetting(), setting);
        // A path of its own: QSettings keeps what it read of a path while its size and time
        // stay the same.
        const QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("velkora.conf"));
        QVERIFY(QFile::copy(config::userConfigFile(), copy));
        QCOMPARE(qsettingsValue(copy), setting);
    }

    // Files put together at random from the pieces an INI file is made of, each read by both.
    void randomFilesReadAsQSettingsReadsThem()
    {
        // Entries listed more than once are drawn more often. The key, the equals sign and the
        // line feed are repeated so that more of the files really set author_email.
        static const char *const pieces[] = {"author_email",
                                             "author_email",
                                             "author_email",
                                             "=",
                                             "=",
                                             "keys@example.org",
                                             "x",
                                             " ",
                                             "\t",
                                             "\f",
                                             ";",
                                             "\"",
                                             "\\",
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             "\n",
                                             "[General]",
                                             "[x]",
                                             "[%General]",
                                             "[general]",
                                             "[",
                                             "]",
                                             ",",
                                             "#",
                                             "%5F",
                                             "author%5Femail",
                                             "author%U005Femail",
                                             "\\author_email",
                                             "author_email/",
                                             "\\x41",
                                             "\\x",
                                             "\\101",
                                             "\\n",
                                             "\\q",
                                             "\\?",
                                             "\\\"",
                                             "\\\\\n",
                                             "\"\"",
                                             "@",
                                             "@ByteArray(",
                                             "@String(",
                                             "@@",
                                             "@Invalid()",
                                             ")",
                                             "\xc3\xa9",
                                             "/",
                                             "0",
                                             "'"};
        const QTemporaryDir dir;
        // The fixed seed gives the same numbers on each run, so a difference found once can be
        // looked into again.
        std::mt19937 random(24);
        int differing = 0;
        for (int n = 0; n < 3000; ++n) {
            QByteArray text;
            // The length, 1 to 14 pieces, is drawn once in the loop's first part; the index is
            // drawn anew for each piece and includes both ends, hence the size less one.
            for (int k = std::uniform_int_distribution(1, 14)(random); k > 0; --k)
                text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) -
                                                                                 1)(random)];
            // A name of its own: QSettings keeps what it read of a file name.
            const QString file = dir.filePath(QStringLiteral("%1.conf").arg(n));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
            // Closed before either reader opens it, as the text may still be in the buffer of f.
            f.close();
            const QString ours = config::readAuthorEmail(file);
            const QString theirs = qsettingsValue(file);
            // The counter rises for each difference, but only the first five are printed. With
            // seven differences there are five messages, and the comparison after the loop reports
            // 7.
            if (ours != theirs && ++differing <= 5)
                qWarning() << "differs:" << text << "read as" << ours << "QSettings" << theirs;
        }
        QCOMPARE(differing, 0);
    }

    // QSettings would deserialise these; they never give an address.
    void typedValuesAreNoAddress_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("variant") << QByteArray("author_email=@Variant(\\0\\0\\0\\n)\n");
        QTest::newRow("rectangle") << QByteArray("author_email=@Rect(1 2 3 4)\n");
        QTest::newRow("date") << QByteArray("author_email=@DateTime(\\0)\n");
    }
    void typedValuesAreNoAddress()
    {
        QFETCH(QByteArray, file);
        writeConfig(file);
        // Empty and not the default: the key has a value, only not one that can be used as text.
        QCOMPARE(config::authorEmailSetting(), QString());
    }

    void fileIsReadOncePerRun()
    {
        writeConfig("author_email=first@example.org\n");
        QCOMPARE(config::authorEmailSetting(), QStringLiteral("first@example.org"));
        writeConfig("author_email=second@example.org\n");
        // The file has changed, but the first result stands until forgetSettings() is called.
        QCOMPARE(config::authorEmailSetting(), QStringLiteral("first@example.org"));
        QFile::remove(config::userConfigFile());
        // The URL is made from the remembered setting too, so it survives the removal of the file.
        QCOMPARE(config::authorMailUrl().toString(), QStringLiteral("mailto:first@example.org"));
        config::forgetSettings();
        QCOMPARE(config::authorEmailSetting(), kDefault);
    }

    void fifoInPlaceOfTheFileDoesNotBlock()
    {
        const QString path = config::userConfigFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Has to run before the read starts, since a blocking read would not let this thread get
        // any further.
        FifoWatchdog watchdog(path);
        expectOneIgnoredLine("not a regular file");
        // Kept in a variable so that the watchdog is asked first: a read that had to be released
        // is then reported as such.
        const QString setting = config::authorEmailSetting();
        QVERIFY2(!watchdog.finish(), "the read waited for a writer");
        QCOMPARE(setting, kDefault);
        // Asks for the setting a second time. Just one warning is allowed, so an ignored file must
        // be remembered as well and not be looked at again.
        QCOMPARE(config::authorMailUrl().toString(),
                 QStringLiteral("mailto:" VELKORA_AUTHOR_EMAIL));
    }

    void otherKindsOfFileAreIgnored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("directory") << "directory";
        QTest::newRow("device") << "device";
        QTest::newRow("link to a FIFO") << "link to fifo";
    }
    void otherKindsOfFileAreIgnored()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("velkora.conf"));
        const QByteArray native = QFile::encodeName(path);
        // Declared after dir and so destroyed before it: the thread has ended when the directory
        // is removed. It stays null for the kinds that have no FIFO.
        std::unique_ptr<FifoWatchdog> watchdog;
        if (kind == u"fifo") {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
            watchdog = std::make_unique<FifoWatchdog>(path);
        } else if (kind == u"link to fifo") {
            const QString fifo = dir.filePath(QStringLiteral("pipe"));
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            // The path read is the link and the FIFO lies beside it, so the kind has to be judged
            // by the link's target. The watchdog gets the FIFO itself.
            QVERIFY(QFile::link(fifo, path));
            watchdog = std::make_unique<FifoWatchdog>(fifo);
        } else if (kind == u"directory") {
            QVERIFY(QDir().mkpath(path));
        } else {
            // Endless: reading it to its end would never finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        expectOneIgnoredLine("not a regular file");
        QCOMPARE(config::readAuthorEmail(path), kDefault);
        if (watchdog)
            QVERIFY2(!watchdog->finish(), "the read waited for a writer");
    }

    void fileAboveTheSizeLimitIsIgnored_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        // The limit is inclusive: 65536 bytes are still read, 65537 are not.
        QTest::newRow("64 KiB") << qint64(64 * 1024) << true;
        QTest::newRow("64 KiB and a byte") << qint64(64 * 1024 + 1) << false;
        QTest::newRow("50 MB") << qint64(50'000'000) << false;
    }
    void fileAboveTheSizeLimitIsIgnored()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("velkora.conf"));
        {
            // A good line first, then blank bytes (a sparse file: no disk space taken).
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("author_email=keys@example.org\n");
            // Grows the file with zero bytes behind the line. In the row that is read they must
            // not disturb the value before them.
            QVERIFY(f.resize(size));
        }
        // The file of exactly 64 KiB is read without a warning, and an expected message that does
        // not come would fail the test.
        if (!read)
            expectOneIgnoredLine("larger than 64 KiB");
        // Both samples sit directly around the call, so little else is counted between them.
        const qint64 before = bytesRead();
        const QString setting = config::readAuthorEmail(path);
        const qint64 after = bytesRead();
        QCOMPARE(setting, read ? QStringLiteral("keys@example.org") : kDefault);
        // The extra 8192 bytes leave room for other reads in between, such as that of the counter
        // file. A reader that loaded all 50 MB and only then refused them would give the right
        // value but fail here.
        if (before >= 0 && after >= 0)
            QVERIFY2(after - before <= config::kMaxConfigFileSize + 8192,
                     qPrintable(QStringLiteral("read %1 bytes").arg(after - before)));
    }
};

// Starts a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
