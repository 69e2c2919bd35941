// SPDX-License-Identifier: MIT
#include "base/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velkora {

namespace {

// Picks a translation for the user's languages from the files in the application's resources and
// installs it, with Qt's own texts beside it when they load. Each installation first takes out the
// previous pair, then walks the languages in order until one settles the choice. The translators
// and the chosen name live in one static record, which keeps them alive while they are installed;
// an empty name means that no translation is in use.
const QString kDirectory = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("velkora_");

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language;
};

Installed &installed()
{
    static Installed i;
    return i;
}

void removeInstalled()
{
    Installed &i = installed();
    // Either may be null: qt stays so when Qt's file did not load.
    for (auto *t : {&i.own, &i.qt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    i.language.clear();
}

// "de-AT" is tried as de_AT, then de; the first with a file wins.
QString translationFor(const QString &uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    for (;;) {
        if (QFile::exists(kDirectory + u'/' + kPrefix + name + QStringLiteral(".qm")))
            return name;
        const qsizetype cut = name.lastIndexOf(u'_');
        // zh_Hant_TW is cut to zh_Hant, then to zh; with no underscore left, cut is -1 and the
        // search ends empty.
        if (cut <= 0)
            return {};
        name.truncate(cut);
    }
}

QString baseLanguage(const QString &uiLanguage)
{
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

bool isCLocale(const QString &uiLanguage)
{
    const QString language = baseLanguage(uiLanguage);
    return language == u"c" || language == u"posix";
}

} // namespace

QString installTranslations(const QLocale &locale)
{
    return installTranslations(locale.uiLanguages());
}

QString installTranslations(const QStringList &uiLanguages)
{
    removeInstalled();
    QString chosen;
    for (qsizetype at = 0; at < uiLanguages.size(); ++at) {
        const QString &language = uiLanguages[at];
        // Qt follows a language it does not know ("csb") with "C"; only a "C" of the user's
        // own, standing first, means untranslated.
        if (isCLocale(language)) {
            if (at == 0)
                break;
            continue;
        }
        // English needs no file and ends the search: for fr, en, de without a French file, German
        // is not tried.
        if (baseLanguage(language) == u"en")
            break;
        chosen = translationFor(language);
        if (!chosen.isEmpty())
            break;
    }
    if (chosen.isEmpty())
        return {};

    Installed &i = installed();
    i.own = std::make_unique<QTranslator>();
    // A file that exists but does not load leaves the program untranslated; later languages are
    // not tried.
    if (!i.own->load(kPrefix + chosen, kDirectory)) {
        i.own.reset();
        return {};
    }
    QCoreApplication::installTranslator(i.own.get());
    // Qt's own texts (standard buttons, context menus); Velkora reads well without them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        i.qt = std::move(qt);
    }
    i.language = chosen;
    return chosen;
}

QString uiLanguage()
{
    return installed().language;
}

QStringList availableLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kDirectory).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // velkora_de.qm loses the 8 characters of the prefix and the 3 of .qm, which leaves de.
    for (const QString &file : files)
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

} // namespace velkora
