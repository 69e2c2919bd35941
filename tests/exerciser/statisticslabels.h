// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace velkora {
class Window1;
}

namespace velkora::exerciser {

// After a refresh of the statistics drawer every value label shows its Module1 text.
std::optional<QString> labelsMatch(Window1 *w);

} // namespace velkora::exerciser
