// SPDX-License-Identifier: MIT
#include "controls/looks.h"

#include "platform/pixel.h"

#include <QPainter>

namespace velkora::looks {

namespace {

constexpr double kBandRatio = 2.8;
constexpr double kBandDarkening = 15;
constexpr int kRampDrop = 30;
constexpr double kLightDesaturation = 0.2;
constexpr double kPressedDarkening = 0.2;
// Mask grey of a disabled pixel: a little over half opaque.
constexpr int kDisabledMaskGrey = 125;

bool isWhite(QRgb p)
{
    return (p & RGB_MASK) == RGB_MASK;
}

// A white surface of `size` with `source` drawn on it at its natural size. The surface has the
// source's pixel density, so a double-resolution picture keeps every one of its pixels.
Picture surfaceWith(const Picture &source, QSize size)
{
    const qreal ratio = source && !source->isNull() ? source->devicePixelRatio() : 1.0;
    Picture out = newPicture(toPixel(size.width() * ratio), toPixel(size.height() * ratio));
    out->setDevicePixelRatio(ratio);
    if (source && !source->isNull()) {
        QPainter p(out.get());
        p.drawImage(0, 0, *source);
    }
    return out;
}

} // namespace

QImage bevelStrip(int height, QColor base)
{
    QImage strip(1, std::max(height, 0), QImage::Format_ARGB32);
    if (height <= 0)
        return strip;
    const int k = toPixel(height / kBandRatio);

    double r = base.red();
    double g = base.green();
    double b = base.blue();
    // k is 0 for faces under 3 rows tall; the upper band is then the base colour alone.
    const double fall = k > 0 ? kBandDarkening / k : 0;
    for (int row = 0; row <= k && row < height; ++row) {
        strip.setPixel(0, row, qRgb(toComponent(r), toComponent(g), toComponent(b)));
        r -= fall;
        g -= fall;
        b -= fall;
    }

    Hsv light = hsvOf(base);
    light.s = std::max(0.0, light.s - kLightDesaturation);
    light.v = 1.0;
    const QColor top = fromHsv(light);
    r = base.red() - kRampDrop;
    g = base.green() - kRampDrop;
    b = base.blue() - kRampDrop;
    const double rows = height - k;
    const double stepR = (top.red() - r) / rows;
    const double stepG = (top.green() - g) / rows;
    const double stepB = (top.blue() - b) / rows;
    for (int row = k + 1; row < height; ++row) {
        strip.setPixel(0, row, qRgb(toComponent(r), toComponent(g), toComponent(b)));
        r += stepR;
        g += stepG;
        b += stepB;
    }
    return strip;
}

Picture symbol(bool plus)
{
    constexpr int kSize = 16;
    constexpr int kPen = 2;
    auto image = std::make_shared<QImage>(kSize, kSize, QImage::Format_ARGB32);
    image->fill(qRgba(0, 0, 0, 0));
    // A 2 x 2 pen hangs below and to the right of each point of the line.
    auto stroke = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int dy = 0; dy < kPen; ++dy)
                    for (int dx = 0; dx < kPen; ++dx)
                        image->setPixel(x + dx, y + dy, qRgba(0, 0, 0, 255));
    };
    stroke(4, 7, 10, 7);
    if (plus)
        stroke(7, 4, 7, 10);
    return image;
}

Picture disabled(const Picture &source, QSize size)
{
    if (source)
        setTransparent(*source);
    Picture out = surfaceWith(source, size);
    // A mask grey g leaves the colour and makes the alpha 255 - g; row by row, as the
    // surface is ARGB32.
    const int width = out->width();
    for (int y = 0; y < out->height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out->scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grey = isWhite(line[x]) ? 255 : kDisabledMaskGrey;
            line[x] = (line[x] & RGB_MASK) | (static_cast<QRgb>(255 - grey) << 24);
        }
    }
    setTransparent(*out);
    return out;
}

Picture copied(const Picture &source, QSize size)
{
    Picture out = surfaceWith(source, size);
    setTransparent(*out);
    return out;
}

Picture darkened(const Picture &source, QSize size)
{
    Picture out = surfaceWith(source, size);
    // Faces come in runs of one colour, and the colour model's round trip is the costly part:
    // a run reuses its first pixel's result.
    QRgb runIn = 0;
    QRgb runOut = 0;
    bool inRun = false;
    const int width = out->width();
    for (int y = 0; y < out->height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out->scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            if (isWhite(p))
                continue;
            if (inRun && p == runIn) {
                line[x] = runOut;
                continue;
            }
            Hsv hsv = hsvOf(QColor::fromRgb(p));
            hsv.v = std::max(0.0, hsv.v - kPressedDarkening);
            const QColor c = fromHsv(hsv);
            line[x] = qRgba(c.red(), c.green(), c.blue(), qAlpha(p));
            runIn = p;
            runOut = line[x];
            inRun = true;
        }
    }
    setTransparent(*out);
    return out;
}

} // namespace velkora::looks
