// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace velkora {

// Writes a message to the system log at error severity.
void logError(const QString &message);

// Receives every message instead of the system log (tests); an empty function restores it.
void setSystemLogSink(std::function<void(const QString &)> sink);

} // namespace velkora
