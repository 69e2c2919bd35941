// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include "base/translation.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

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
// Decoded through QImage: QPixmap::load would also file every picture in Qt's pixmap cache,
// which would keep it after we let it go.
QPixmap load(const QString &name)
{
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    QStringList folders;
    if (const QString language = uiLanguage(); !language.isEmpty())
        folders << language + QLatin1Char('/');
    folders << QString();
    for (const QString &folder : folders) {
        const QString file = QStringLiteral(":/pictures/%1%2").arg(folder, name);
        if (dense && QFile::exists(file + QStringLiteral("@2x.png"))) {
            if (const QImage image(file + QStringLiteral("@2x.png")); !image.isNull()) {
                QPixmap pixmap = QPixmap::fromImage(image);
                pixmap.setDevicePixelRatio(2.0);
                return pixmap;
            }
        }
        if (QFile::exists(file + QStringLiteral(".png"))) {
            if (const QImage image(file + QStringLiteral(".png")); !image.isNull())
                return QPixmap::fromImage(image);
        }
    }
    return QPixmap();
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

QPixmap decoded(int id)
{
    ++cache().loads[id];
    const QString name = nameOf(id);
    return name.isEmpty() ? QPixmap() : load(name);
}

int loadCount(int id)
{
    const auto &loads = cache().loads;
    const auto it = loads.find(id);
    return it == loads.end() ? 0 : it->second;
}

} // namespace velkora::pictures
