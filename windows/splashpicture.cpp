// SPDX-License-Identifier: MIT
#include "windows/splashpicture.h"

#include "platform/desktop.h"
#include "resources/pictures.h"
#include "resources/picturetable.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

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
    const QString file = pictures::fileOf(pictures::nameOf(pictures::kMykey12), dense, &b.doubled);
    if (file.isEmpty())
        return;
    b.image = std::async(std::launch::async, [file] {
        // Behind the main thread and the X server, which make and map the splash meanwhile.
        lowerThreadPriority();
        return pictures::readFile(file);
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
