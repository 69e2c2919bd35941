// SPDX-License-Identifier: MIT
#include "core/gametypes.h"

#include <QCoreApplication>

namespace velkora {

namespace {

// Looks up a game type's spoken name in a table of untranslated texts and translates it at each
// call, so it follows the translators installed then.
struct SpokenText {
    const char *source;
    const char *disambiguation;
};
// As a screen reader says them: translators write in full what the drawer's label shortens.
constexpr std::array<SpokenText, kGameTypeCount> kSpokenGameTypeNames{{
    QT_TRANSLATE_NOOP3("velkora::Settings", "Normal Identification", "spoken"),
    QT_TRANSLATE_NOOP3("velkora::Settings", "Flashed Identification", "spoken"),
    QT_TRANSLATE_NOOP3("velkora::Settings", "30-Second Identification", "spoken"),
    QT_TRANSLATE_NOOP3("velkora::Settings", "Normal Writing", "spoken"),
    QT_TRANSLATE_NOOP3("velkora::Settings", "Flashed Writing", "spoken"),
    QT_TRANSLATE_NOOP3("velkora::Settings", "30-Second Writing", "spoken"),
}};

} // namespace

QString spokenGameTypeName(int gameNum)
{
    // Checked while still signed: the cast below would turn -1 into a huge index.
    if (gameNum < 0 || gameNum >= kGameTypeCount)
        return {};
    const SpokenText &t = kSpokenGameTypeNames[static_cast<std::size_t>(gameNum)];
    // The table entries keep only text and disambiguation, so the context is repeated here and
    // must match theirs, or the English source comes back.
    return QCoreApplication::translate("velkora::Settings", t.source, t.disambiguation);
}

} // namespace velkora
