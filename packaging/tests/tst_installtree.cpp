// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Installs the built program into a temporary tree and checks what a package would contain.
// initTestCase() runs the install once and sets m_prefix, on which the other slots depend; Qt Test
// calls it first and runs none of them if it fails. They then read the installed files directly,
// or start validators and the program through run(), which returns exit code and output. A slot
// whose name ends in _data supplies rows for the slot it is named after, which runs once per row.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end. The environment has no display at all, and Qt is told to use X11:
// a program that tried to open a window would abort rather than quietly succeed.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Inserted last, so a caller's value wins over the inherited one and over those set above.
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    Run r;
    // A program that does not start, or is still running after 240 seconds, leaves the exit code
    // at -1, which fails every caller's check for 0.
    if (!p.waitForStarted() || !p.waitForFinished(240000))
        return r;
    // After a crash the exit code means nothing, so it is replaced by -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QString tool(const char *name)
{
    // Empty when the tool is not on the PATH; the callers turn that into a failure that names the
    // package to install.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString &file)
{
    QMap<QString, QString> keys;
    QFile f(file);
    // An unreadable file gives an empty map, so the callers' checks on its values fail.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Any other group header ends the collecting, so a key of the same name in a later group
        // cannot overwrite the main one. Only the first '=' splits a line; further ones stay in
        // the value.
        if (line.startsWith(u'['))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

} // namespace

class TestInstallTree : public QObject {
    Q_OBJECT

    QTemporaryDir m_destDir;
    QString m_prefix; // the installed /usr inside the temporary tree

    QString inTree(const QString &path) const { return m_prefix + u'/' + path; }
    QString desktopFile() const
    {
        // The macro has to be a string literal, because it is joined to its neighbours at compile
        // time.
        return inTree(QStringLiteral("share/applications/" VELKORA_APP_ID ".desktop"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_destDir.isValid());
        QProcessEnvironment env;
        // DESTDIR is put in front of the prefix: the files land in the temporary tree, while the
        // install still runs with the prefix /usr that a package would use.
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        const Run install = run(QStringLiteral(VELKORA_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(VELKORA_BUILD_DIR),
                                 QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                env);
        QVERIFY2(install.exitCode == 0, install.err.constData());
        m_prefix = m_destDir.path() + QStringLiteral("/usr");
    }

    void desktopEntryPassesTheValidator()
    {
        const QString validator = tool("desktop-file-validate");
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (desktop-file-utils)");
        const Run r = run(validator, {desktopFile()});
        // Stricter than the exit code alone: a warning printed with exit code 0 fails too.
        QVERIFY2(r.exitCode == 0 && r.out.isEmpty() && r.err.isEmpty(),
                 (r.out + r.err).constData());
    }

    void metainfoPassesTheValidator()
    {
        const QString validator = tool("appstreamcli");
        QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (appstream)");
        // Without the network the result does not hang on whether linked pages can be reached.
        // Only the exit code decides here; the output is shown on failure.
        const Run r = run(
            validator,
            {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--no-color"),
             inTree(QStringLiteral("share/metainfo/" VELKORA_APP_ID ".metainfo.xml"))});
        QVERIFY2(r.exitCode == 0, (r.out + r.err).constData());
    }

    void desktopEntryAndMetainfoSpeakGermanAndFrench_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void desktopEntryAndMetainfoSpeakGermanAndFrench()
    {
        QFETCH(QString, language);
        const QMap<QString, QString> entry = desktopEntry(desktopFile());
        for (const char *key : {"GenericName", "Comment", "Keywords"}) {
            const QString english = entry.value(QString::fromLatin1(key));
            const QString translated =
                entry.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), language));
            // A translated key carries its language in brackets, such as Comment[de]. One that
            // merely repeats the English text counts as untranslated.
            QVERIFY2(!translated.isEmpty() && translated != english, key);
        }
        QFile metainfo(inTree(QStringLiteral("share/metainfo/" VELKORA_APP_ID ".metainfo.xml")));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QByteArray xml = metainfo.readAll();
        // For German the search is for <summary xml:lang="de" and its like, byte for byte, so
        // xml:lang must be the element's first attribute, one space after the name.
        const QByteArray lang = "xml:lang=\"" + language.toLatin1() + '"';
        for (const QByteArray &element :
             {QByteArray("<summary "), QByteArray("<p "), QByteArray("<ul ")})
            QVERIFY2(xml.contains(element + lang), (element + lang).constData());
    }

    void helpFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("usage");
        QTest::newRow("English") << QStringLiteral("en") << QByteArray("Usage: velkora");
        QTest::newRow("German") << QStringLiteral("de") << QByteArray("Aufruf: velkora");
        // The two escaped bytes are a no-break space in UTF-8, which French sets before a colon.
        QTest::newRow("French") << QStringLiteral("fr")
                                << QByteArray("Utilisation\xc2\xa0: velkora");
    }
    void helpFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, usage);
        QProcessEnvironment env;
        env.insert(QStringLiteral("LANGUAGE"), language);
        // LC_ALL outranks LANG and the other LC_ variables, so the tester's own locale cannot
        // change the encoding; LANGUAGE alone differs between the rows.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const Run r = run(inTree(QStringLiteral("bin/velkora")), {QStringLiteral("--help")}, env);
        QCOMPARE(r.exitCode, 0);
        // The usage line must come first, with nothing printed ahead of it.
        QVERIFY2(r.out.startsWith(usage), r.out.constData());
        QVERIFY(r.out.contains("--version"));
        QVERIFY2(r.err.isEmpty(), r.err.constData());
    }

    void everyIconSizeIsPresentAtItsSize_data()
    {
        QTest::addColumn<int>("size");
        // The build passes the sizes as one comma-separated list, so a size added there gets its
        // own row.
        for (const QString &size : QStringLiteral(VELKORA_ICON_SIZES).split(u','))
            QTest::newRow(qPrintable(size + u'x' + size)) << size.toInt();
    }
    void everyIconSizeIsPresentAtItsSize()
    {
        QFETCH(int, size);
        const QString file = inTree(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/" VELKORA_APP_ID ".png").arg(size));
        const QImage icon(file);
        // Checked before any pixel is read, since a missing or broken file loads as a null image.
        QVERIFY2(!icon.isNull(), qPrintable(file));
        // The directory name promises this size to the icon theme, so the image has to match it
        // exactly.
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn on a transparent ground, with the tile filling the middle.
        QVERIFY(icon.hasAlphaChannel());
        // The corner must be fully transparent (alpha 0) and the centre fully opaque (255).
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    void smallIconsAreDrawnForTheirSizeNotScaled()
    {
        // A 16-pixel icon scaled down from the large one would blur its staff lines; the one
        // drawn for its size has whole-pixel lines: some row is one dark, opaque line.
        const QImage icon(
            inTree(QStringLiteral("share/icons/hicolor/16x16/apps/" VELKORA_APP_ID ".png")));
        QVERIFY(!icon.isNull());
        bool crispLine = false;
        // Looks at rows 2 to 13 and columns 4 to 11, leaving out the icon's border, and stops at
        // the first row that passes.
        for (int y = 2; y < 14 && !crispLine; ++y) {
            int dark = 0;
            for (int x = 4; x < 12; ++x)
                dark += qGray(icon.pixel(x, y)) < 80 && qAlpha(icon.pixel(x, y)) == 255;
            // Six of the eight pixels must be both dark and opaque, so two may differ where
            // something else crosses the line.
            crispLine = dark >= 6;
        }
        QVERIFY(crispLine);
        const QImage large(
            inTree(QStringLiteral("share/icons/hicolor/512x512/apps/" VELKORA_APP_ID ".png")));
        QVERIFY(icon != large.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    void entryExecAndIconResolveInsideTheTree()
    {
        const auto entry = desktopEntry(desktopFile());
        QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Education;Music;"));
        QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
        QVERIFY(!entry.value(QStringLiteral("Keywords")).isEmpty());

        // Only the first word is the program; arguments or field codes may follow it.
        const QString exec = entry.value(QStringLiteral("Exec")).section(u' ', 0, 0);
        QVERIFY(!exec.isEmpty());
        // An absolute path already contains the prefix, so only the temporary root goes in front:
        // /usr/bin/velkora would otherwise be sought under /usr/usr. A bare name is looked up in
        // the tree's bin, as the PATH would do after installation.
        const QFileInfo program(exec.startsWith(u'/') ? m_destDir.path() + exec
                                                      : inTree(QStringLiteral("bin/") + exec));
        QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));

        const QString icon = entry.value(QStringLiteral("Icon"));
        // A bare name without directory or suffix, which a desktop looks up in the icon theme; the
        // check below makes sure that it leads to a file.
        QCOMPARE(icon, QStringLiteral(VELKORA_APP_ID));
        QVERIFY(QFile::exists(
            inTree(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));
    }

    void installedProgramPrintsItsVersionWithoutADisplay()
    {
        // run() removes the display variables, so this passes only if the option is answered
        // before a window system is needed.
        const Run r = run(inTree(QStringLiteral("bin/velkora")), {QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("Velkora " VELKORA_VERSION "\n"));
        QVERIFY2(r.err.isEmpty(), r.err.constData());
    }

    void manPageIsInSectionSixAndShowsTheOptions()
    {
        const QString page = inTree(QStringLiteral("share/man/man6/velkora.6.gz"));
        QVERIFY2(QFile::exists(page), "no man page (help2man missing at configure time?)");
        // -dc writes the unpacked page to standard output and leaves the installed file as it is.
        const Run r = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(".TH VELKORA \"6\""));
        QVERIFY(r.out.contains("version"));
        QVERIFY(r.out.contains(VELKORA_VERSION));
        // In English, whatever the language of the session that built it.
        QVERIFY(r.out.contains("Show the version and exit."));
        // Where the configuration lives, and what chooses the language.
        const qsizetype files = r.out.indexOf(".SH FILES");
        const qsizetype environment = r.out.indexOf(".SH ENVIRONMENT");
        // A missing heading gives -1, which must not become the starting point of the searches
        // below.
        QVERIFY(files > 0 && environment > 0);
        // Searched from the heading on, so a mention earlier in the page does not count.
        QVERIFY(r.out.indexOf("Velkora/velkora.conf", files) > files);
        for (const char *variable :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_CONFIG_HOME"})
            QVERIFY2(r.out.indexOf(variable, environment) > environment, variable);
    }

    void licencesOfVelkoraAndTheMusicFontAreInstalled()
    {
        QFile copyright(inTree(QStringLiteral("share/doc/velkora/copyright")));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QByteArray text = copyright.readAll();
        // The line break and leading space tie the licence's name to its text: the wording has to
        // follow directly, indented as a continuation line, and a bare name is not enough.
        QVERIFY(text.contains("License: Expat\n Permission is hereby granted"));
        QVERIFY(text.contains("License: OFL-1.1\n This Font Software is licensed"));
        QVERIFY(text.contains("Reserved Font Names \"Emmentaler\" and \"Feta\""));
        QVERIFY(QFile::exists(inTree(QStringLiteral("share/doc/velkora/Emmentaler-OFL.txt"))));
    }
};

// Starts a QCoreApplication, so the test itself needs no display either; QImage loads and scales
// without a GUI application.
QTEST_GUILESS_MAIN(TestInstallTree)
#include "tst_installtree.moc"
