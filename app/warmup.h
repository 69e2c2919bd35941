// SPDX-License-Identifier: MIT
#pragma once

class QObject;

namespace velkora {

// While the splash is up: what the main window's first frame would otherwise wait for (the
// font configuration, the fonts and their glyphs, the fitted size of the large marks, the
// pictures the main window and its drawers show), one short step per pass of the event loop,
// so that the splash's own frame and a click on it never wait for more than one step. It stops
// when `context` goes.
void warmUpMainWindow(QObject *context);

// When a game starts: the staves of the clefs enabled, a few per pass of the event loop, long
// before a first answer can come, so that no answer waits for its next staff to be decoded.
// Until then the main window shows none of them and they take no memory.
void prepareStaves(QObject *context);

} // namespace velkora
