// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <memory>

namespace velkora {

// A picture as the custom controls hold it. Controls tell their pictures apart by identity (the
// very same object, not equal pixels), so a picture is shared, never copied behind the scenes.
// The image is 32-bit ARGB, not premultiplied, so a see-through pixel keeps its colour.
using Picture = std::shared_ptr<QImage>;

// A new picture of the given size; it starts opaque white.
Picture newPicture(int width, int height);

// A picture holding a copy of the pixmap's pixels.
Picture pictureOf(const QPixmap &pixmap);

// Pure white pixels (RGB 255, 255, 255, whatever their alpha) become fully see-through from now
// on; they stay white under the alpha.
void setTransparent(QImage &image);

// A copy of the pixmap with its pure white pixels see-through, as setTransparent makes them.
QPixmap whiteTransparent(const QPixmap &pixmap);

// Sets the mask of one pixel: the grey level is the transparency (0 opaque, 255 see-through).
void setMaskGrey(QImage &image, int x, int y, int grey);

// Hue, saturation and value as reals from 0.0 to 1.0. Grey colours have hue 0.
struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
};

Hsv hsvOf(QColor colour);

// The colour of the given hue, saturation and value (each clamped to 0.0..1.0); components
// are truncated toward zero.
QColor fromHsv(Hsv hsv);

} // namespace velkora
