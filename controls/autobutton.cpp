// SPDX-License-Identifier: MIT
#include "controls/autobutton.h"

#include "controls/looks.h"

namespace velkora {

// Makes the pressed picture by copying the given one at the button's current size.
Picture AutoButton::makePressedIcon(const Picture &picture) const
{
    return looks::copied(picture, size());
}

} // namespace velkora
