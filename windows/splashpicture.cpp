// SPDX-License-Identifier: MIT
#include "windows/splashpicture.h"

#include "base/translation.h"
#include "platform/desktop.h"
#include "resources/pictures.h"
#include "resources/picturetable.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <future>
#include <optional>

namespace velkora::splashpicture {

namespace {

struct Begun {
    std::future<QImage> image;
    bool doubled = false;
};

std::optional<Begun> &begun()
{
    static std::optional<Begun> b;
    return b;
}

// The file the picture table reads for the picture: the user's language first, then the
// untranslated one; in each, the double-resolution drawing on a dense screen.
QString fileFor(const QString &name, bool dense, bool &doubled)
{
    QStringList folders;
    if (const QString language = uiLanguage(); !language.isEmpty())
        folders << language + QLatin1Char('/');
    folders << QString();
    for (const QString &folder : folders) {
        const QString file = QStringLiteral(":/pictures/%1%2").arg(folder, name);
        doubled = dense && QFile::exists(file + QStringLiteral("@2x.png"));
        if (doubled)
            return file + QStringLiteral("@2x.png");
        if (QFile::exists(file + QStringLiteral(".png")))
            return file + QStringLiteral(".png");
    }
    return {};
}

// A decoding still running when the application object goes would outlive Qt's globals.
void waitAtExit()
{
    if (begun() && begun()->image.valid())
        begun()->image.wait();
}

} // namespace

void beginDecoding()
{
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    Begun b;
    const QString file = fileFor(pictures::nameOf(pictures::kMykey12), dense, b.doubled);
    if (file.isEmpty())
        return;
    b.image = std::async(std::launch::async, [file] {
        // Behind the main thread and the X server, which make and map the splash meanwhile.
        yieldToOtherThreads();
        // Named as what it is: asked to guess, the reader would first load every image plugin
        // (and the libraries they need) to ask each whether it reads PNG; Qt's own reader
        // reads it either way.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    });
    begun() = std::move(b);
    qAddPostRoutine(&waitAtExit);
}

QPixmap take()
{
    if (!begun())
        return pictures::decoded(pictures::kMykey12);
    Begun b = std::move(*begun());
    begun().reset();
    QPixmap pixmap = QPixmap::fromImage(b.image.get());
    if (b.doubled)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace velkora::splashpicture
