// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

namespace velkora {

// Raised when an object that must exist is missing.
class NilObjectException : public std::exception {
public:
    const char *what() const noexcept override { return "NilObjectException"; }
};

} // namespace velkora
