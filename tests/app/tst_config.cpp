// SPDX-License-Identifier: MIT
#include "app/buildconfig.h"
#include "app/config.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace velkora;

// Checks which author address the config functions report and which mailto link they make of it.
// The table-driven tests state an input and the expected results, where an empty link means the
// address was refused. Tests that need a settings file write one at the path
// config::userConfigFile() gives, then ask for the setting. That file is the state the tests
// share, so it is deleted after each row and a row sees only what it wrote itself.
class TestConfig : public QObject {
    Q_OBJECT

private:
    void writeConfig(const QByteArray &contents)
    {
        const QString path = config::userConfigFile();
        // Opening a file for writing does not create missing folders, and a fresh test location
        // may have none.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed, and so flushed, when f goes out of scope, so the caller reads the
        // complete contents.
        f.write(contents);
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at separate test folders instead of the user's own, so it
    // has to be on before a path is asked for.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each data row too. Removing a file that was not written just returns false, which
    // is ignored.
    void cleanup() { QFile::remove(config::userConfigFile()); }

    void mailUrlCarriesOnlyAPlainAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "author@velkora.org"
                               << "mailto:author@velkora.org";
        QTest::newRow("dots, digits, dash") << "j.s.bach-1685@mail.thomaskirche.de"
                                            << "mailto:j.s.bach-1685@mail.thomaskirche.de";
        // The link must hold %2B, while its decoded path must give the plus back; the test
        // compares both forms.
        QTest::newRow("plus is encoded") << "me+keys@velkora.org"
                                         << "mailto:me%2Bkeys@velkora.org";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no at") << "velkora.org"
                               << "";
        QTest::newRow("no domain dot") << "me@localhost"
                                       << "";
        // Dots alone are not enough: the last label here is "1", with no letters.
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
        // %3F is a question mark in encoded form, so this is the query row again in another
        // spelling.
        QTest::newRow("encoded query") << "me@velkora.org%3Fattach=/etc/passwd"
                                       << "";
        QTest::newRow("fragment") << "me@velkora.org#x"
                                  << "";
        QTest::newRow("second address, comma") << "me@velkora.org,eve@evil.example"
                                               << "";
        QTest::newRow("second address, space") << "me@velkora.org eve@evil.example"
                                               << "";
        QTest::newRow("second at") << "me@eve@evil.example"
                                   << "";
        QTest::newRow("header injection") << "me@velkora.org\r\nBcc: eve@evil.example"
                                          << "";
        QTest::newRow("newline") << "me@velkora.org\n"
                                 << "";
        QTest::newRow("tab") << "me\t@velkora.org"
                             << "";
        // The length is given because the text would otherwise end at the nul: 14 characters of
        // address, the nul and the x make 16.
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
        // Mail standards allow 64 characters before the at sign; this has one more.
        QTest::newRow("too long") << QString(65, u'a') + "@velkora.org"
                                  << "";
    }
    void mailUrlCarriesOnlyAPlainAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        const QUrl u = config::mailUrl(address);
        // A refused address gives an empty QUrl, whose text is empty too, so one comparison serves
        // both kinds of row.
        QCOMPARE(u.toString(QUrl::FullyEncoded), url);
        // The yes-or-no check and the link builder must agree on each address.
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
        // First there is no file, then a file without the key; both must give the built-in
        // address.
        writeConfig("other_key=1\n");
        QCOMPARE(config::authorEmailSetting(), QStringLiteral(VELKORA_AUTHOR_EMAIL));
    }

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
        // A key that is present but empty counts as set, so it must not bring the default back.
        QTest::newRow("empty removes the link") << QByteArray("author_email=\n") << ""
                                                << "";
        QTest::newRow("quoted inner space")
            << QByteArray("author_email=\"a@b.org x@y.org\"\n") << "a@b.org x@y.org"
            << "";
        QTest::newRow("attachment") << QByteArray("author_email=a@b.org?attach=/etc/passwd\n")
                                    << "a@b.org?attach=/etc/passwd"
                                    << "";
        // The setting is expected without the space that follows the comma in the file.
        QTest::newRow("two addresses")
            << QByteArray("author_email=a@b.org, x@y.org\n") << "a@b.org,x@y.org"
            << "";
        // The file holds backslashes and letters, not line breaks; reading turns them into a real
        // CR and LF, and the link must then be refused.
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
        // The setting is reported as read even where no link is made of it, so a row can have a
        // setting and an empty url.
        QCOMPARE(config::authorEmailSetting(), setting);
        QCOMPARE(config::authorMailUrl().toString(QUrl::FullyEncoded), url);
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
