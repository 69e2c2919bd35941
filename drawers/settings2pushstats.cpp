// SPDX-License-Identifier: MIT
// What the statistics button of the statistics drawer does.
#include "drawers/settings2.h"

void Settings2::PushStats_Action() {}
