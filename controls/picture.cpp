// SPDX-License-Identifier: MIT
#include "controls/picture.h"

#include "platform/pixel.h"

#include <algorithm>
#include <cmath>

namespace velkora {

// Makes shared 32-bit pictures, edits their transparency pixel by pixel, and converts colours to
// and from hue, saturation and value. The pixels are kept unpremultiplied, so clearing a pixel's
// alpha leaves its colour in place. A new picture's white ground therefore becomes see-through
// once setTransparent runs over it, while whatever was drawn in another colour stays.
Picture newPicture(int width, int height)
{
    auto image = std::make_shared<QImage>(width, height, QImage::Format_ARGB32);
    image->fill(Qt::white);
    return image;
}

Picture pictureOf(const QPixmap &pixmap)
{
    return std::make_shared<QImage>(pixmap.toImage().convertToFormat(QImage::Format_ARGB32));
}

void setTransparent(QImage &image)
{
    // The loop below reads each row as one QRgb per pixel, which holds only for a 32-bit format;
    // the caller's image is replaced by the converted one.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // White whatever its alpha becomes see-through white. The alpha is cleared here, not with
    // QImage::setAlphaChannel: that premultiplies, and the see-through pixels would lose their
    // white.
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Only exact white matches: 255, 255, 254 stays as it is.
            if ((line[x] & RGB_MASK) == RGB_MASK)
                line[x] = qRgba(255, 255, 255, 0);
        }
    }
}

QPixmap whiteTransparent(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    QImage image = pixmap.toImage();
    setTransparent(image);
    return QPixmap::fromImage(image);
}

void setMaskGrey(QImage &image, int x, int y, int grey)
{
    // The point must lie inside the image. Grey is the inverse of alpha, so grey 40 gives alpha
    // 215, and a level beyond 0 to 255 is clamped.
    const QRgb p = image.pixel(x, y);
    image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), 255 - std::clamp(grey, 0, 255)));
}

Hsv hsvOf(QColor colour)
{
    const double r = colour.red() / 255.0;
    const double g = colour.green() / 255.0;
    const double b = colour.blue() / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    Hsv hsv;
    hsv.v = max;
    // Black has max 0, so its saturation is set to 0 rather than divided by zero.
    hsv.s = max > 0 ? delta / max : 0;
    if (delta > 0) {
        double h;
        if (max == r)
            h = (g - b) / delta;
        else if (max == g)
            h = 2 + (b - r) / delta;
        else
            h = 4 + (r - g) / delta;
        h /= 6;
        // Reds leaning to blue come out negative and wrap round: 255, 0, 128 gives about -0.084,
        // stored as 0.916.
        hsv.h = h < 0 ? h + 1 : h;
    }
    return hsv;
}

QColor fromHsv(Hsv hsv)
{
    const double h = std::clamp(hsv.h, 0.0, 1.0);
    const double s = std::clamp(hsv.s, 0.0, 1.0);
    const double v = std::clamp(hsv.v, 0.0, 1.0);
    double r = v;
    double g = v;
    double b = v;
    if (s > 0) {
        // Hue 1 is the same red as hue 0. Left at sector 6 it would reach the default case with f
        // = 0, and full red would turn magenta.
        const double sector = (h >= 1 ? 0 : h) * 6;
        const int i = static_cast<int>(sector);
        const double f = sector - i;
        const double p = v * (1 - s);
        const double q = v * (1 - s * f);
        const double t = v * (1 - s * (1 - f));
        // For h = 0.5, s = 0.5, v = 0.8 the sector is 3 and f is 0, so p = 0.4 and q = 0.8, giving
        // 102, 204, 204.
        switch (i) {
        case 0:
            r = v;
            g = t;
            b = p;
            break;
        case 1:
            r = q;
            g = v;
            b = p;
            break;
        case 2:
            r = p;
            g = v;
            b = t;
            break;
        case 3:
            r = p;
            g = q;
            b = v;
            break;
        case 4:
            r = t;
            g = p;
            b = v;
            break;
        default:
            r = v;
            g = p;
            b = q;
            break;
        }
    }
    // A component that is whole in exact arithmetic (v = 0.8 of 255 is 204) must not lose a
    // level to binary rounding before it is truncated.
    constexpr double kWholeGuard = 1e-9;
    return QColor(toComponent(r * 255 + kWholeGuard), toComponent(g * 255 + kWholeGuard),
                  toComponent(b * 255 + kWholeGuard));
}

} // namespace velkora
