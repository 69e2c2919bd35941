// SPDX-License-Identifier: MIT
#include "controls/autobutton3.h"

#include "controls/looks.h"

namespace velkora {

Picture AutoButton3::makePressedIcon(const Picture &picture) const
{
    return looks::darkened(picture, size());
}

} // namespace velkora
