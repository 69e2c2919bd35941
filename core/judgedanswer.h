// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"

#include <QtGlobal>

namespace velkora {

// One answer as the game judged it, with what a kept history needs beyond the series: the
// answer given, the game type, the try at this showing of the question, and milliseconds (the
// series keeps whole seconds).
struct JudgedAnswer {
    Question question; // the signature asked (the labelled staff's in writing)
    int mode = 0;
    int gameNum = 0;
    // The tonic the answer names, as an index into the tonic table: the pressed key's, or in
    // writing the chosen staff's tonic in the asked mode. -1 when the key names none.
    int givenTonic = -1;
    // Writing: the question on the chosen staff; identification: -1.
    int chosenQuestion = -1;
    bool right = false;
    int attempt = 1;            // 1 for the first answer to this showing of the question
    qint64 milliseconds = 0;    // from the question's drawing to its judgement, steady clock
    qint64 utcMilliseconds = 0; // when it was judged, since 1970 UTC
};

} // namespace velkora
