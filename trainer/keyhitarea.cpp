// SPDX-License-Identifier: MIT
#include "trainer/keyhitarea.h"

KeyHitArea::KeyHitArea(int index, QWidget *parent) : Canvas(index, parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}
