// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include "app/translation.h"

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

// On a dense screen the double-resolution drawing is taken where there is one; it keeps the
// picture's size in logical pixels.
QPixmap load(const QString &name)
{
    QPixmap pixmap;
    // Pictures with words come in the user's language where there is a copy for it.
    if (const QString language = uiLanguage(); !language.isEmpty()) {
        const QString translated = QStringLiteral(":/pictures/%1/%2.png").arg(language, name);
        if (QFile::exists(translated) && pixmap.load(translated))
            return pixmap;
    }
    const QString doubled = QStringLiteral(":/pictures/%1@2x.png").arg(name);
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0 && QFile::exists(doubled) &&
        pixmap.load(doubled)) {
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    pixmap.load(QStringLiteral(":/pictures/%1.png").arg(name));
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
