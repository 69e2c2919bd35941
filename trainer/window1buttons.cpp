// SPDX-License-Identifier: MIT
// The "Settings" and "Scores" drawer buttons of the main window.
#include "trainer/window1.h"

#include "controls/csquaremultibutton2.h"
#include "trainer/window1layout.h"

namespace L = velkora::window1layout;
using velkora::cSquareMultiButton2;
using velkora::SegmentedButton;

// One lambda builds both buttons, which differ only in name, place, caption and the member
// function that a press calls.
void Window1::createDrawerButtons()
{
    auto make = [this](const QString &name, const QRect &geometry, const QString &caption,
                       void (Window1::*toggle)()) {
        auto *b = new cSquareMultiButton2(content());
        b->setObjectName(name);
        b->setGeometry(geometry);
        // Connected ahead of openControl() below, so the handler that adds the caption is in place
        // when the control opens.
        connect(b, &SegmentedButton::Open, b, [b, caption] { b->Additem(caption); });
        // The signal's int is ignored: with one caption per button, an action can only mean its
        // toggle.
        connect(b, &SegmentedButton::Action, this, [this, toggle](int) { (this->*toggle)(); });
        b->openControl();
        return b;
    };
    cSquareMultiButton0 = make(QStringLiteral("cSquareMultiButton0"), L::kCSquareMultiButton0,
                               tr("Settings"), &Window1::toggleSettingsDrawer);
    cSquareMultiButton1 = make(QStringLiteral("cSquareMultiButton1"), L::kCSquareMultiButton1,
                               tr("Scores"), &Window1::toggleStatisticsDrawer);
}

// Both drawers start open, so both buttons start pressed.
void Window1::pressDrawerButtons()
{
    for (cSquareMultiButton2 *b : {cSquareMultiButton0, cSquareMultiButton1}) {
        // Writing the field directly emits no Action, so no drawer is toggled; update() then
        // requests the repaint. Both buttons must already exist.
        b->bButtonVal[0] = true;
        b->update();
    }
}
