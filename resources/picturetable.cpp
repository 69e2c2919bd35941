// SPDX-License-Identifier: MIT
#include "resources/picturetable.h"

#include <algorithm>
#include <array>
#include <map>

namespace velkora::pictures {

namespace {

// Lookup data built once from the picture list and only read afterwards.
struct Table {
    std::map<int, QString> names;
    std::array<int, 75> keyIds{};
    std::array<int, kPictureCount> ids{};

    Table()
    {
        std::size_t i = 0;
        for (const ListedPicture &p : kPictureList) {
            names[p.id] = QString::fromLatin1(p.name.data(), static_cast<qsizetype>(p.name.size()));
            ids.at(i++) = p.id;
        }
        // The list need not be in id order, so the ids are sorted after copying.
        std::sort(ids.begin(), ids.end());
        for (std::size_t n = 0; n < keyIds.size(); ++n) {
            // Looked up by name, as ids do not follow the question number. Without assertions a
            // missing picture gets -1.
            const ListedPicture *p = findListed(QStringLiteral("k%1").arg(n).toStdString());
            Q_ASSERT(p);
            keyIds[n] = p ? p->id : -1;
        }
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
    // at() throws for a question outside 0..74; a negative one turns into a huge index.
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
    // The map is keyed by id, so a name is found by walking it.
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
