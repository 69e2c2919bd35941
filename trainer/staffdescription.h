// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"

#include <QString>

namespace velkora {

// What a sighted student reads off a staff that shows question q: its clef and its signature,
// "Treble clef, three flats: B flat, E flat, A flat" or "Bass clef, no sharps or flats", in the
// user's language. Screen readers hear it as the staff's description.
QString staffDescription(Question q);

} // namespace velkora
