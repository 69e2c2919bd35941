// SPDX-License-Identifier: MIT
// Writes every picture of the application as <name>.png (and <name>@2x.png where the picture
// comes in double resolution), a contact sheet of all the staves, or the desktop icons; with
// --translation velkora_<language>.qm also DIR/<language>/<name>.png of the pictures with words.
//   velkora_artgen --font emmentaler.otf --out DIR [--translation FILE]... [--text-font FILE]...
//   [--sheet FILE
//   [--sheet-scale N]] [--icons DIR --icon-size N...]
#include "resources/generator/artwork.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

// Loads one music font, builds an Artist on it and saves PNG files in up to four passes, each
// chosen by options: plain pictures, copies per translation, contact sheet, desktop icons. The
// passes run in that order and share the font and the artist, so a font failure ends the run
// before anything is written. A failure in a pass prints a line to stderr and returns 1, leaving
// the files already saved in place; a text font that does not load is only reported. The
// translated copies go below the --out folder, so --translation without --out writes nothing.
int main(int argc, char **argv)
{
    // The font database and text drawing need a QGuiApplication, so it exists before any font is
    // loaded.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption fontOption(QStringLiteral("font"), QStringLiteral("music font"),
                                        QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("output folder"),
                                       QStringLiteral("dir"));
    const QCommandLineOption textFontOption(
        QStringLiteral("text-font"), QStringLiteral("text font to load"), QStringLiteral("file"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"),
                                         QStringLiteral("also write a contact sheet of the staves"),
                                         QStringLiteral("file"));
    const QCommandLineOption sheetScaleOption(QStringLiteral("sheet-scale"),
                                              QStringLiteral("scale of the contact sheet"),
                                              QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption iconsOption(
        QStringLiteral("icons"),
        QStringLiteral("write the desktop icons as NxN.png into this folder"),
        QStringLiteral("dir"));
    const QCommandLineOption iconSizeOption(QStringLiteral("icon-size"),
                                            QStringLiteral("a desktop icon size in pixels"),
                                            QStringLiteral("n"));
    const QCommandLineOption translationOption(
        QStringLiteral("translation"),
        QStringLiteral(
            "also draw the pictures with words in the language of velkora_<language>.qm"),
        QStringLiteral("file"));
    parser.addOptions({translationOption, fontOption, outOption, textFontOption, sheetOption,
                       sheetScaleOption, iconsOption, iconSizeOption});
    // process() ends the program itself on an unknown option or a missing value. It does not
    // require any option to be present: a forgotten --font shows up below as an invalid font.
    parser.process(app);

    // Text fonts are registered before anything is drawn, so that the drawings can find them.
    // addApplicationFont gives -1 on failure.
    for (const QString &file : parser.values(textFontOption))
        if (QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "velkora_artgen: cannot load %s\n", qPrintable(file));

    const MusicFont font(parser.value(fontOption));
    if (!font.isValid()) {
        std::fprintf(stderr, "velkora_artgen: %s\n", qPrintable(font.error()));
        return 1;
    }
    const velkora::artwork::Artist artist(font);

    if (parser.isSet(outOption)) {
        const QDir out(parser.value(outOption));
        // mkpath(".") creates the folder itself along with missing parents, and succeeds if it is
        // already there.
        if (!out.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "velkora_artgen: cannot create %s\n", qPrintable(out.path()));
            return 1;
        }
        for (const auto &picture : artist.pictures()) {
            // An empty paint function stops the run before render is called. The translation pass
            // has no such test of its own and relies on this one having run, as both need --out.
            if (!picture.paint) {
                std::fprintf(stderr, "velkora_artgen: no drawing for %s\n",
                             qPrintable(picture.name));
                return 1;
            }
            const QString file = out.filePath(picture.name + QStringLiteral(".png"));
            if (!velkora::artwork::Artist::render(picture, 1).save(file)) {
                std::fprintf(stderr, "velkora_artgen: cannot write %s\n", qPrintable(file));
                return 1;
            }
            if (picture.hasDouble) {
                // The @2x suffix is the name the picture loader looks for on a dense screen.
                const QString fileAt2x = out.filePath(picture.name + QStringLiteral("@2x.png"));
                if (!velkora::artwork::Artist::render(picture, 2).save(fileAt2x)) {
                    std::fprintf(stderr, "velkora_artgen: cannot write %s\n", qPrintable(fileAt2x));
                    return 1;
                }
            }
        }
    }
    if (parser.isSet(outOption)) {
        // Each language's copy of the pictures with words, in a folder of its own.
        for (const QString &file : parser.values(translationOption)) {
            // Everything after the first underscore counts as the language, and only the last
            // suffix is dropped: velkora_pt_BR.qm gives pt_BR. A name without an underscore gives
            // an empty language.
            const QString language = QFileInfo(file).completeBaseName().section(u'_', 1);
            const QDir out(QDir(parser.value(outOption)).filePath(language));
            QTranslator translator;
            // The order matters: the folder is made only once the translation has loaded. An empty
            // language is refused because the target would then be the output folder itself, and
            // the plain pictures would be overwritten.
            if (language.isEmpty() || !translator.load(file) || !out.mkpath(QStringLiteral("."))) {
                std::fprintf(stderr, "velkora_artgen: cannot use the translation %s\n",
                             qPrintable(file));
                return 1;
            }
            // Installed before the pictures are fetched and drawn, so that strings translated
            // along the way come out in this language.
            QCoreApplication::installTranslator(&translator);
            for (const auto &picture : artist.pictures()) {
                // Pictures without words get no copy; the loader falls back to the plain one when
                // the language folder lacks a file.
                if (!velkora::artwork::Artist::hasWords(picture.name))
                    continue;
                for (int ratio : {1, 2}) {
                    if (ratio == 2 && !picture.hasDouble)
                        continue;
                    const QString target =
                        out.filePath(picture.name + (ratio == 2 ? QStringLiteral("@2x.png")
                                                                : QStringLiteral(".png")));
                    if (!velkora::artwork::Artist::render(picture, ratio).save(target)) {
                        std::fprintf(stderr, "velkora_artgen: cannot write %s\n",
                                     qPrintable(target));
                        return 1;
                    }
                }
            }
            // Taken out again so that the next language does not fall back on strings from this
            // one.
            QCoreApplication::removeTranslator(&translator);
        }
    }
    if (parser.isSet(sheetOption)) {
        // toInt gives 0 for text that is no number, and max lifts that to 1: "3" stays 3, "abc"
        // and "-2" become 1.
        const int scale = std::max(1, parser.value(sheetScaleOption).toInt());
        if (!artist.contactSheet(scale).save(parser.value(sheetOption))) {
            std::fprintf(stderr, "velkora_artgen: cannot write %s\n",
                         qPrintable(parser.value(sheetOption)));
            return 1;
        }
    }
    if (parser.isSet(iconsOption)) {
        const QDir out(parser.value(iconsOption));
        if (!out.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "velkora_artgen: cannot create %s\n", qPrintable(out.path()));
            return 1;
        }
        // Without any --icon-size the loop does not run, and only the folder is made.
        for (const QString &value : parser.values(iconSizeOption)) {
            const int size = value.toInt();
            // One arg() call replaces both %1 marks, so 48 gives 48x48.png.
            const QString file = out.filePath(QStringLiteral("%1x%1.png").arg(size));
            // Sizes below 16 are refused before drawing. Text that is no number becomes 0 and ends
            // here too, reported as 0x0.png.
            if (size < 16 || !artist.renderIcon(size).save(file)) {
                std::fprintf(stderr, "velkora_artgen: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
