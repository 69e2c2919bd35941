// SPDX-License-Identifier: MIT
// The alert that Start shows when nothing can be asked.
#include "trainer/window1.h"

#include "windows/auxwindows.h"

void Window1::showStartAlert()
{
    velkora::showAlertWithin(this);
}
