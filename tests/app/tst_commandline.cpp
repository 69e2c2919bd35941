// SPDX-License-Identifier: MIT
#include "app/commandline.h"
#include "base/buildconfig.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace velkora;
using Action = commandline::Outcome::Action;

// The program itself, run with no display and Qt told to use X11: anything that reached for a
// window would abort instead of passing.
class TestCommandLine : public QObject {
    Q_OBJECT

    struct Run {
        // Stays -1 when the program could not be started or did not finish, which matches no exit
        // code expected below.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // Runs the built program as a child process and collects its two output streams separately. It
    // reports no failure of its own: a child that does not start, or runs longer than a minute,
    // gives back the default Run, and the caller's exit code comparison fails.
    static Run runProgram(const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELKORA_PROGRAM), arguments);
        Run r;
        if (!p.waitForStarted() || !p.waitForFinished(60000)) {
            p.kill();
            // Waits for the killed child to end, so that p is not destroyed with its process still
            // running.
            p.waitForFinished();
            return r;
        }
        // exitCode() means nothing after a crash, so an abort for want of a display is turned into
        // -1 as well.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // parse() expects the program's path as the first entry, as in a real argument list.
    static QStringList args(const QStringList &rest)
    {
        return QStringList{QStringLiteral("/usr/bin/velkora")} + rest;
    }

private Q_SLOTS:
    // Runs once before the other tests; windowTitlesGetNoApplicationSuffix relies on the names set
    // here.
    void initTestCase() { commandline::describeApplication(); }

    // Qt Test runs the slot of the same name without _data once per row; the column names must
    // match those in its QFETCH lines.
    void helpNeedsNoDisplayAndExitsZero_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
        QTest::newRow("-?") << "-?";
    }
    void helpNeedsNoDisplayAndExitsZero()
    {
        QFETCH(QString, option);
        const Run r = runProgram({option});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith("Usage: velkora [options]\n"), r.out.constData());
        QVERIFY(r.out.contains("--version"));
        QVERIFY2(r.err.isEmpty(), r.err.constData());
    }

    void versionNeedsNoDisplayAndExitsZero_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << "--version";
        QTest::newRow("-v") << "-v";
    }
    void versionNeedsNoDisplayAndExitsZero()
    {
        QFETCH(QString, option);
        const Run r = runProgram({option});
        QCOMPARE(r.exitCode, 0);
        // The whole output is compared, so an extra line would fail too. VELKORA_VERSION has to be
        // a string literal, as it is joined to its neighbours at compile time.
        QCOMPARE(r.out, QByteArray("Velkora " VELKORA_VERSION "\n"));
        QVERIFY2(r.err.isEmpty(), r.err.constData());
    }

    void usageErrorIsOneLineAndExitsTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << QByteArray("'bogus'");
        // A single dash does not make this a cluster of one-letter options: the message has to
        // name the whole word.
        QTest::newRow("unknown word") << QStringList{"-frobnicate"} << QByteArray("'frobnicate'");
        QTest::newRow("stray argument") << QStringList{"song.ly"} << QByteArray("'song.ly'");
        // Only the end of the name and the closing quote are expected, so the row holds however
        // many dashes the message prints before it.
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << QByteArray("platform'");
        // The escape character has to come out as the four visible characters \x1b.
        QTest::newRow("control characters")
            << QStringList{"-x\x1b[2J"} << QByteArray("'x\\x1b[2J'");
        // A valid --help does not hide the mistake after it: the result is the error and no help
        // text.
        QTest::newRow("unknown after help")
            << QStringList{"--help", "--bogus"} << QByteArray("'bogus'");
    }
    void usageErrorIsOneLineAndExitsTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, named);
        const Run r = runProgram(arguments);
        QCOMPARE(r.exitCode, commandline::kUsageError);
        QVERIFY2(r.out.isEmpty(), r.out.constData());
        QVERIFY2(r.err.startsWith("velkora: "), r.err.constData());
        QVERIFY2(r.err.contains(named), r.err.constData());
        // Together with the check for a final newline, this proves that the message is exactly one
        // line.
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.err.endsWith('\n'));
    }

    void qtOptionsAreLeftToTheApplication_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        // The value has to be taken along with its option; left over, it would be a stray argument
        // like "song.ly" above.
        QTest::newRow("-platform value") << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform=value") << QStringList{"--platform=offscreen"};
        QTest::newRow("-style=value") << QStringList{"-style=fusion"};
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("-display and -geometry")
            << QStringList{"-display", ":0", "-geometry", "300x200+10+10"};
        QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Keys"};
        // The X11 platform's own and QApplication's.
        QTest::newRow("-name") << QStringList{"-name", "keys"};
        QTest::newRow("-title") << QStringList{"-title", "Keys"};
        QTest::newRow("-icon") << QStringList{"-icon", "keys.png"};
        QTest::newRow("-visual") << QStringList{"-visual", "0x21"};
        QTest::newRow("-testability") << QStringList{"-testability"};
        // Two options without values in a row: the second must not be swallowed as the value of
        // the first.
        QTest::newRow("-widgetcount -sync") << QStringList{"-widgetcount", "-sync"};
    }
    // An argument's control characters reach the terminal escaped, never as they are.
    void usageErrorEscapesControlCharacters_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("escape sequence in an option")
            << QStringLiteral("--\x1b]0;owned\x07") << QByteArray("'\\x1b]0;owned\\x07'");
        // Carriage return and newline have short escapes of their own, where other control
        // characters are shown in hexadecimal.
        QTest::newRow("carriage return in an argument")
            << QStringLiteral("a\rb") << QByteArray("'a\\rb'");
        QTest::newRow("newline") << QStringLiteral("a\nb") << QByteArray("'a\\nb'");
        QTest::newRow("DEL and C1") << QStringLiteral("a\x7f\u009b") << QByteArray("'a\\x7f\\x9b'");
        // A typed backslash is doubled, so that the plain text \x07 cannot be mistaken for an
        // escaped control character.
        QTest::newRow("backslash") << QStringLiteral("a\\x07") << QByteArray("'a\\\\x07'");
        // Letters outside ASCII are not control characters and pass unchanged; the expected bytes
        // are their UTF-8 form.
        QTest::newRow("letters stay")
            << QStringLiteral("d\u00e9j\u00e0") << QByteArray("'d\xc3\xa9j\xc3\xa0'");
    }
    void usageErrorEscapesControlCharacters()
    {
        QFETCH(QString, argument);
        QFETCH(QByteArray, shown);
        // Calls parse() in this process, so the text is seen before anything is printed.
        const commandline::Outcome outcome = commandline::parse(args({argument}));
        QCOMPARE(outcome.action, Action::Error);
        const QByteArray line = outcome.text.toUtf8();
        QVERIFY2(line.contains(shown), line.constData());
        // The cast matters where char is signed: UTF-8 bytes above 0x7f would be negative and fail
        // the comparison. A newline fails here too, so the text must come without a line end.
        for (char c : line)
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, line.constData());
        // Checked on the decoded text because the byte loop cannot see it: in UTF-8 U+009B is the
        // bytes C2 9B, and both pass there.
        QVERIFY(!outcome.text.contains(QChar(0x9b)));
    }

    void qtOptionsAreLeftToTheApplication()
    {
        QFETCH(QStringList, arguments);
        const commandline::Outcome outcome = commandline::parse(args(arguments));
        QCOMPARE(outcome.action, Action::Run);
        QVERIFY(outcome.text.isEmpty());
    }

    void helpWinsOverVersion()
    {
        // --version stands first, so this shows that the choice does not go by order.
        QCOMPARE(commandline::parse(args({"--version", "--help"})).action, Action::Help);
    }

    void helpNamesTheProgramAsItWasCalled()
    {
        // Only the last part of the path it was called by may appear in the usage line.
        const auto outcome =
            commandline::parse({QStringLiteral("./build/velkora"), QStringLiteral("--help")});
        QVERIFY(outcome.text.startsWith(QStringLiteral("Usage: velkora [options]\n")));
    }

    // The platform appends the application's display name to every window title ("Stats —
    // Velkora") where one was set of its own; without one the display name follows the
    // application's name, and the windows show exactly their own titles.
    void windowTitlesGetNoApplicationSuffix()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Velkora"));
        QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
        // The name is read and the real one put back before comparing: a failed QCOMPARE leaves
        // the function at once, and "Renamed" would stay set for whatever runs later.
        const QString displayName = QGuiApplication::applicationDisplayName();
        commandline::describeApplication();
        // A display name set explicitly would still read "Velkora" here; following the rename
        // proves that none was set.
        QCOMPARE(displayName, QStringLiteral("Renamed"));
        // The desktop entry and the maker stay named.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VELKORA_APP_ID));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Velkora"));
    }
};

// Creates a QCoreApplication only, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
