// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include "base/memory.h"
#include "base/translation.h"

#include <QBuffer>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <map>

namespace velkora::pictures {

namespace {
struct Cache {
    std::map<int, QPixmap> pixmaps;
    std::map<int, RowStrip> strips;
    std::map<int, int> loads;
};

// A strip this wide is copied in a few runs and takes a sixth of the drawers' backdrop.
constexpr int kStripColumns = 32;

Cache &cache()
{
    static Cache c;
    return c;
}

// The span of the program file that holds the pictures' bytes: from the first picture's to the
// end of the last one's.
struct Span {
    const uchar *begin = nullptr;
    const uchar *end = nullptr;
};

Span pictureBytes()
{
    static const Span span = [] {
        Span s;
        QDirIterator files(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QResource r(files.next());
            if (!r.data() || r.size() <= 0)
                continue;
            if (!s.begin || r.data() < s.begin)
                s.begin = r.data();
            if (r.data() + r.size() > s.end)
                s.end = r.data() + r.size();
        }
        return s;
    }();
    return span;
}

// Decoded into a QImage: QPixmap::load would also file every picture in Qt's pixmap cache,
// which would keep it after we let it go.
QPixmap load(const QString &name)
{
    bool doubled = false;
    const QString file = fileOf(name, qGuiApp && qGuiApp->devicePixelRatio() > 1.0, &doubled);
    if (file.isEmpty())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(readFile(file));
    // A double-resolution drawing keeps the picture's size in logical pixels.
    if (doubled)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}
} // namespace

QString fileOf(const QString &name, bool dense, bool *doubled)
{
    QStringList folders;
    if (const QString language = uiLanguage(); !language.isEmpty())
        folders << language + QLatin1Char('/');
    folders << QString();
    for (const QString &folder : folders) {
        const QString file = QStringLiteral(":/pictures/%1%2").arg(folder, name);
        if (dense && QResource(file + QStringLiteral("@2x.png")).isValid()) {
            *doubled = true;
            return file + QStringLiteral("@2x.png");
        }
        if (QResource(file + QStringLiteral(".png")).isValid()) {
            *doubled = false;
            return file + QStringLiteral(".png");
        }
    }
    *doubled = false;
    return QString();
}

// Straight from the bytes in the program file, read as PNG: Qt's default reading would ask
// every image plugin whether it knows the file (loading them all) and copy the bytes through a
// file engine first. The bytes' pages go back once the picture is decoded: the system had also
// brought in those around them, and nothing reads them again until the next picture.
QImage readFile(const QString &file)
{
    const QResource resource(file);
    if (!resource.isValid() || resource.size() <= 0)
        return QImage();
    QByteArray bytes =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                      static_cast<qsizetype>(resource.size()))
            : resource.uncompressedData();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (const Span span = pictureBytes(); span.begin)
        releaseProgramPages(span.begin, static_cast<std::size_t>(span.end - span.begin));
    return image;
}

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

const RowStrip &rowStrip(int id)
{
    Cache &c = cache();
    auto it = c.strips.find(id);
    if (it == c.strips.end()) {
        const QPixmap whole = decoded(id);
        const qreal ratio = whole.devicePixelRatio();
        const int columns = std::min(whole.width(), static_cast<int>(kStripColumns * ratio));
        RowStrip s{whole.copy(0, 0, columns, whole.height()),
                   whole.deviceIndependentSize().toSize()};
        s.strip.setDevicePixelRatio(ratio);
        it = c.strips.emplace(id, std::move(s)).first;
    }
    return it->second;
}

QPixmap decoded(int id)
{
    ++cache().loads[id];
    const QString name = nameOf(id);
    return name.isEmpty() ? QPixmap() : load(name);
}

void forget(int id)
{
    cache().pixmaps.erase(id);
}

QPixmap taken(int id)
{
    QPixmap pixmap = byId(id);
    forget(id);
    return pixmap;
}

int loadCount(int id)
{
    const auto &loads = cache().loads;
    const auto it = loads.find(id);
    return it == loads.end() ? 0 : it->second;
}

} // namespace velkora::pictures
