// SPDX-License-Identifier: MIT
#include "core/typednames.h"

#include <array>

namespace velkora {

namespace {

// Turns typed text into tonic indices through a table of spellings. The text is folded to lower
// case with # and b, then compared with a table built afresh for the language on each call, so no
// state is kept between keystrokes. One lookup wants a whole name, another accepts the beginning
// of one, and the continuation of a name relies on the second.
struct Natural {
    const char *english;
    const char *german;
    const char *german_sharp;
    const char *german_flat;
    const char *french;
    int tonic; // index of the natural in the tonic name table; its flat is 7 below, sharp 7 above
};

// C D E F G A B in the tonic table's order of fifths: F C G D A E B.
constexpr std::array<Natural, 7> kNaturals{{
    {"f", "f", "fis", "fes", "fa", 7},
    {"c", "c", "cis", "ces", "do", 8},
    {"g", "g", "gis", "ges", "sol", 9},
    {"d", "d", "dis", "des", "r\u00e9", 10},
    {"a", "a", "ais", "as", "la", 11},
    {"e", "e", "eis", "es", "mi", 12},
    {"b", "h", "his", "b", "si", 13},
}};

// Keeps one entry per spelling, so a lookup can stop at its first match. A later call overrides an
// earlier one, which makes the order of calls matter.
void add(QList<std::pair<QString, int>> &table, const QString &spelling, int tonic)
{
    for (auto &entry : table)
        if (entry.first == spelling) {
            entry.second = tonic; // the language's own meaning wins ("b" in German)
            return;
        }
    table.append({spelling, tonic});
}

// Indices run from 0 for "fb" (7 - 7) to 20 for "b#" (13 + 7).
void addWithSigns(QList<std::pair<QString, int>> &table, const QString &natural, int tonic)
{
    add(table, natural, tonic);
    add(table, natural + u'#', tonic + 7);
    add(table, natural + u'b', tonic - 7);
}

} // namespace

QList<std::pair<QString, int>> typedNameTable(const QString &language)
{
    QList<std::pair<QString, int>> table;
    for (const Natural &n : kNaturals)
        addWithSigns(table, QString::fromUtf8(n.english), n.tonic);
    // The English names must already be in the table here: "b" enters as 13, then the German flat
    // of the same row changes it to 13 - 7 = 6, while "h" takes 13.
    if (language == u"de") {
        for (const Natural &n : kNaturals) {
            add(table, QString::fromUtf8(n.german), n.tonic);
            add(table, QString::fromUtf8(n.german_sharp), n.tonic + 7);
            add(table, QString::fromUtf8(n.german_flat), n.tonic - 7);
        }
    } else if (language == u"fr") {
        for (const Natural &n : kNaturals) {
            const QString syllable = QString::fromUtf8(n.french);
            addWithSigns(table, syllable, n.tonic);
            // Both spellings get their signs too, so "ré#" and "re#" each give 10 + 7 = 17.
            if (syllable.contains(u'\u00e9')) {
                QString plain = syllable;
                addWithSigns(table, plain.replace(u'\u00e9', u'e'), n.tonic);
            }
        }
    }
    return table;
}

QString foldTypedName(const QString &typed)
{
    // Composing first turns an e followed by a combining accent into the single é that the table
    // holds.
    QString folded = typed.normalized(QString::NormalizationForm_C).toLower();
    folded.replace(u'\u266F', u'#');
    folded.replace(u'\u266D', u'b');
    return folded;
}

int typedTonic(const QString &typed, const QString &language)
{
    const QString folded = foldTypedName(typed);
    if (folded.isEmpty())
        return -1;
    for (const auto &[spelling, tonic] : typedNameTable(language))
        if (spelling == folded)
            return tonic;
    return -1;
}

bool startsTypedName(const QString &typed, const QString &language)
{
    const QString folded = foldTypedName(typed);
    if (folded.isEmpty())
        return false;
    // A beginning need not be a name yet: in French "s" passes here because of "sol", while
    // typedTonic still answers -1 for it.
    for (const auto &entry : typedNameTable(language))
        if (entry.first.startsWith(folded))
            return true;
    return false;
}

QString continueTypedName(const QString &typed, QChar c, const QString &language)
{
    const auto shown = [](QString name) {
        name = name.toLower();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        return name;
    };
    // In English "F" and then "#" gives "F#"; a following "g" makes "F#g", which begins no
    // spelling, so the name restarts as "G".
    const QString longer = typed + c;
    if (startsTypedName(longer, language))
        return shown(longer);
    if (startsTypedName(QString(c), language))
        return shown(QString(c));
    return {};
}

} // namespace velkora
