// SPDX-License-Identifier: MIT
#include "trainer/keyhitarea.h"

namespace velkora {

// Leaves the background unpainted, so what lies beneath the area shows through.
KeyHitArea::KeyHitArea(int index, QWidget *parent) : Canvas(index, parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

} // namespace velkora
