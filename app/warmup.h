// SPDX-License-Identifier: MIT
#pragma once

class QObject;

namespace velkora {

// While the splash is up: what the main window's first frame would otherwise wait for (the
// font configuration, the fonts and their glyphs, the fitted size of the large marks, the
// pictures of the default questions), one short step per pass of the event loop, so that the
// splash's own frame and a click on it never wait for more than one step. It stops when
// `context` goes.
void warmUpMainWindow(QObject *context);

} // namespace velkora
