// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <map>

namespace velkora::pictures {

namespace {
struct Cache {
    std::map<int, QPixmap> pixmaps;
    std::map<int, int> loads;
};

Cache &cache()
{
    static Cache c;
    return c;
}
} // namespace

const QPixmap &byId(int id)
{
    Cache &c = cache();
    auto it = c.pixmaps.find(id);
    if (it == c.pixmaps.end()) {
        ++c.loads[id];
        const QString name = nameOf(id);
        QPixmap pixmap;
        if (!name.isEmpty())
            pixmap.load(QStringLiteral(":/pictures/%1.png").arg(name));
        it = c.pixmaps.emplace(id, pixmap).first;
    }
    return it->second;
}

int loadCount(int id)
{
    const auto &loads = cache().loads;
    const auto it = loads.find(id);
    return it == loads.end() ? 0 : it->second;
}

} // namespace velkora::pictures
