// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// The user's language: Velkora's own translation (embedded under :/translations) and Qt's
// translation of its standard texts beside it. English needs no translation and is what is
// left when none of the user's languages has one.
namespace velkora {

// Walks the locale's languages in the user's order (LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG for the system locale) and installs the first that Velkora speaks. English, or the C
// locale standing first, leave English; a language without a translation, or one Qt does not
// know (which it lists as "C" after the language), is passed over for the next.
// Returns the language installed ("de", "fr") or an empty text for English. A second call
// replaces what the first installed.
QString installTranslations(const QLocale &locale = QLocale::system());
// The same for languages in order of preference ("de-AT", "fr", "en-GB").
QString installTranslations(const QStringList &uiLanguages);

// The language the last installTranslations() chose; empty for English.
QString uiLanguage();

// The languages there is a translation for, from the embedded files ("de", "fr").
QStringList availableLanguages();

} // namespace velkora
