// SPDX-License-Identifier: MIT
#pragma once

#include "base/module1.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1.h"

namespace velkora::test {

// The control that answers the question on screen rightly, by the program's own rules: the
// target staff in writing, the key of the tonic in identification (the last such key).
inline QWidget *rightAnswerTarget(Window1 *w)
{
    if (isWritingGame(Module1::gGameNum))
        return w->StaffCanvas()[static_cast<std::size_t>(w->SavedFour())];
    QWidget *target = nullptr;
    for (KeyHitArea *k : w->key()) {
        if (!k)
            continue;
        const auto info = keyboardKey(k->index());
        if (info && isRightIdentification(info->tonic, Question{w->keypic()[0]}, w->ScaleOffset()))
            target = k;
    }
    return target;
}

// A control that answers it wrongly: in writing a staff other than the target that is still
// open, in identification the first key whose tonic is not the question's. None if none is left.
inline QWidget *wrongAnswerTarget(Window1 *w)
{
    if (isWritingGame(Module1::gGameNum)) {
        for (int i = 0; i < 4; ++i)
            if (i != w->SavedFour() && !w->MistakeStaff()[static_cast<std::size_t>(i)])
                return w->StaffCanvas()[static_cast<std::size_t>(i)];
        return nullptr;
    }
    for (KeyHitArea *k : w->key()) {
        const auto info = k ? keyboardKey(k->index()) : std::nullopt;
        if (info && !isRightIdentification(info->tonic, Question{w->keypic()[0]}, w->ScaleOffset()))
            return k;
    }
    return nullptr;
}

} // namespace velkora::test
