// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

// The splash's picture, decoded on a thread of its own while the splash window is made, mapped
// and exposed: the decoding (about 5 ms) was the longest step before the splash's first frame.
namespace velkora::splashpicture {

// Starts decoding the picture the splash shows: in the installed language and, on a dense
// screen, at double resolution. Call once the application object and the translations exist.
void beginDecoding();

// The picture begun, waited for if it is not ready yet; without one begun, the picture decoded
// now. Either way the caller holds the only copy.
QPixmap take();

} // namespace velkora::splashpicture
