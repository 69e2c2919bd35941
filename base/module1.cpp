// SPDX-License-Identifier: MIT
#include "base/module1.h"

namespace Module1 {

// Puts the shared globals back to their starting values one by one, so a global added to the
// header needs its line here too.
void reset()
{
    gbClefbutton.fill(false);
    gbScaleButton.fill(false);
    gGameNum = 0;
    StaticScoreVal.clear();
    StaticAvScoreVar.clear();
    StaticTestTimeVar.clear();
    StaticAvTimeVar.clear();
    StaticMinutesVar.clear();
    PushStatsVar = false;
    gSettingsWindowOpen2 = false;
    gBoxMouseVal = false;
    gGraphLeft = 0;
    gGraphTop = 0;
    ginfowindowOpen = false;
}

} // namespace Module1
