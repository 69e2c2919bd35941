// SPDX-License-Identifier: MIT
#pragma once

class QObject;

namespace velkora {

// While the splash is up, besides the main window's own warm-up: what the click on the splash
// would otherwise wait for before the main window's first frame: the menu bar's font (the
// desktop's, which nothing before the menu bar asks for) is matched and the bar's titles measured
// in it. One step per pass of the event loop; it stops when `context` goes.
void warmUpForTheClick(QObject *context);

} // namespace velkora
