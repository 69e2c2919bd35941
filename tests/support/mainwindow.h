// SPDX-License-Identifier: MIT
#pragma once

#include "app/wiring.h"
#include "base/module1.h"
#include "trainer/window1.h"

#include <QTest>

namespace velkora::test {

// The main window as each test of it starts: the shared state at its defaults, the window made
// by the program's opening steps (drawers and all) and shown. In a test's init()
//     QVERIFY(openMainWindow(w));
// and in its cleanup() closeMainWindow(w). Active waits until the window has the keyboard.
enum class Shown { Exposed, Active };

[[nodiscard]] inline bool openMainWindow(Window1 *&w, Shown shown = Shown::Exposed)
{
    Module1::reset();
    w = window1();
    if (shown == Shown::Exposed)
        return QTest::qWaitForWindowExposed(w);
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

inline void closeMainWindow(Window1 *&w)
{
    delete w;
    w = nullptr;
}

} // namespace velkora::test
