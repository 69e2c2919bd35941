// SPDX-License-Identifier: MIT
#include "resources/picturetable.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <map>

namespace velkora::pictures {

namespace {

struct Table {
    std::map<int, QString> names;
    std::array<int, 75> keyIds{};
    std::array<int, kPictureCount> ids{};

    Table()
    {
        QStringList keyNames;
        for (int n = 0; n < 75; ++n)
            keyNames << QStringLiteral("k%1").arg(n);
        std::sort(keyNames.begin(), keyNames.end());
        for (int i = 0; i < keyNames.size(); ++i) {
            const int n = keyNames[i].mid(1).toInt();
            keyIds[static_cast<std::size_t>(n)] = kFirstKeySignature + i;
            names[kFirstKeySignature + i] = keyNames[i];
        }
        const std::pair<int, const char *> others[] = {{kInstructions, "Instructions"},
                                                       {kStats, "Stats"},
                                                       {kStatsSEL, "StatsSEL"},
                                                       {kMykey12, "mykey12"},
                                                       {kIcon64x64, "icon64x64"},
                                                       {kKeyboard3f, "keyboard3f"},
                                                       {kBass, "bass"},
                                                       {kAlt2, "alt2"},
                                                       {kAlt, "alt"},
                                                       {kBass2, "bass2"},
                                                       {kSop, "sop"},
                                                       {kSop2, "sop2"},
                                                       {kTreb, "treb"},
                                                       {kTreb2, "treb2"},
                                                       {kTen, "ten"},
                                                       {kTen2, "ten2"},
                                                       {kInstructions4, "Instructions4"},
                                                       {kK000, "k000"},
                                                       {kGraphs2e, "Graphs2e"}};
        for (const auto &[id, name] : others)
            names[id] = QString::fromLatin1(name);
        std::size_t i = 0;
        for (const auto &[id, name] : names)
            ids.at(i++) = id;
        Q_ASSERT(i == ids.size());
    }
};

const Table &table()
{
    static const Table t;
    return t;
}

} // namespace

int keySignatureId(int question)
{
    return table().keyIds.at(static_cast<std::size_t>(question));
}

QString nameOf(int id)
{
    const auto &names = table().names;
    const auto it = names.find(id);
    return it == names.end() ? QString() : it->second;
}

std::optional<int> idOf(const QString &name)
{
    for (const auto &[id, n] : table().names)
        if (n == name)
            return id;
    return std::nullopt;
}

const std::array<int, kPictureCount> &allIds()
{
    return table().ids;
}

} // namespace velkora::pictures
