// SPDX-License-Identifier: MIT
#include "trainer/answermark.h"

#include "base/module1.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "platform/pixel.h"
#include "trainer/canvas.h"
#include "trainer/window1overlay.h"

#include <QPainter>

namespace velkora {

namespace {

// Picks what to outline from the kind of game: a writing game marks one staff and returns, while
// the others test each keyboard key against the current question and scale offset. Both paths
// share one helper for the rounded green shape.
constexpr QColor kMarkFill{46, 170, 70, velkora::toComponent(255 * 0.35)};
constexpr QColor kMarkBorder{22, 130, 44};
constexpr int kMarkBorderWidth = 2;
constexpr double kKeyMarkRadius = 3;

void drawMark(QPainter &p, const QRectF &shape, double rx, double ry)
{
    // The pen is centred on the path, so moving each side in by half its width (2 / 2.0 = 1) keeps
    // the border inside the shape.
    const double inset = kMarkBorderWidth / 2.0;
    p.setPen(QPen(kMarkBorder, kMarkBorderWidth));
    p.setBrush(kMarkFill);
    p.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), rx, ry);
}

} // namespace

void drawAnswerMark(QPainter &p, const Game &game, const std::array<Canvas *, 4> &staves)
{
    if (velkora::isWritingGame(Module1::gGameNum)) {
        // SavedFour() must be 0 to 3, as operator[] does not check it.
        const Canvas *staff = staves[static_cast<std::size_t>(game.SavedFour())];
        if (staff->isVisible())
            drawMark(p, QRectF(Window1Overlay::staffShape(staff->geometry())),
                     Window1Overlay::kCornerRadiusX, Window1Overlay::kCornerRadiusY);
        return;
    }
    const velkora::Question q{game.keypic()[0]};
    for (const velkora::KeyboardKey &k : velkora::kKeyboard)
        if (velkora::isRightIdentification(k.tonic, q, game.ScaleOffset()))
            drawMark(p, QRectF(k.marker), kKeyMarkRadius, kKeyMarkRadius);
}

} // namespace velkora
