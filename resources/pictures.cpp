// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include "base/translation.h"

#include <QFile>
#include <QGuiApplication>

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

// On a dense screen the double-resolution drawing is taken; it keeps the picture's size in
// logical pixels. Pictures with words come in the user's language where there is a copy for it.
QPixmap load(const QString &name)
{
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    QStringList folders;
    if (const QString language = uiLanguage(); !language.isEmpty())
        folders << language + QLatin1Char('/');
    folders << QString();
    QPixmap pixmap;
    for (const QString &folder : folders) {
        const QString file = QStringLiteral(":/pictures/%1%2").arg(folder, name);
        if (dense && QFile::exists(file + QStringLiteral("@2x.png")) &&
            pixmap.load(file + QStringLiteral("@2x.png"))) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
        if (QFile::exists(file + QStringLiteral(".png")) &&
            pixmap.load(file + QStringLiteral(".png")))
            return pixmap;
    }
    return pixmap;
}
} // namespace

const QPixmap &byId(int id)
{
    Cache &c = cache();
    auto it = c.pixmaps.find(id);
    if (it == c.pixmaps.end()) {
        ++c.loads[id];
        const QString name = nameOf(id);
        it = c.pixmaps.emplace(id, name.isEmpty() ? QPixmap() : load(name)).first;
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
