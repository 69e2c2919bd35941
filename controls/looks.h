// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picture.h"

#include <QColor>
#include <QImage>
#include <QSize>

// The pictures that the custom controls compute pixel by pixel.
namespace velkora::looks {

// The glossy face of a segment, one pixel wide and `height` rows tall: an upper band that
// darkens by 15 levels, a step 30 levels below the base colour, then a ramp toward the light
// colour (the base hue, saturation less 0.2, full value).
QImage bevelStrip(int height, QColor base);

// A 16 x 16 black plus (or minus) sign with 2-pixel strokes on a see-through ground.
Picture symbol(bool plus);

// The disabled look of `source` on a surface of `size`: its white made see-through (in
// `source` itself too), every other pixel a little over half opaque.
Picture disabled(const Picture &source, QSize size);

// `source` copied onto a surface of `size`, its white see-through.
Picture copied(const Picture &source, QSize size);

// The copy, with every pixel that is not pure white darkened by 0.2 in value.
Picture darkened(const Picture &source, QSize size);

} // namespace velkora::looks
