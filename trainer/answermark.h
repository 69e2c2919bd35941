// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class QPainter;

namespace velkora {

class Canvas;
class Game;

// The practice aid Show the Answer After Three Misses, as the window's surface paints it: every
// key that names the tonic asked (C has two), or the staff the label names, marked in green.
void drawAnswerMark(QPainter &p, const Game &game, const std::array<Canvas *, 4> &staves);

} // namespace velkora
