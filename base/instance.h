// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>

namespace velkora {

// One implicit instance per window class, created (and so opened) at its first reference.
// Windows that end at close delete themselves (Qt::WA_DeleteOnClose); the guarded pointer then
// lets the next reference create a fresh one.
template <class W> class Instance {
public:
    static W *get()
    {
        if (!slot())
            slot() = new W;
        return slot().data();
    }
    // As get(), with the instance made by make() when there is none.
    template <class Make> static W *get(Make &&make)
    {
        if (!slot())
            slot() = make();
        return slot().data();
    }
    // The instance if there is one; never creates it.
    static W *existing() { return slot().data(); }
    static bool exists() { return !slot().isNull(); }

private:
    static QPointer<W> &slot()
    {
        static QPointer<W> p;
        return p;
    }
};

} // namespace velkora
