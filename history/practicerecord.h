// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <cstddef>

namespace velkora {

enum class Task { Identification = 0, Writing = 1 };

// What the history schedules and maps: one signature in one clef (a question number, 0 to 74),
// asked in one mode (0 to 6), in one task.
struct PracticeItem {
    int question = 0;
    int mode = 0;
    Task task = Task::Identification;

    static constexpr int kCount = 75 * 7 * 2;
    // 0 to kCount - 1, for tables indexed by item.
    constexpr int index() const { return (question * 7 + mode) * 2 + static_cast<int>(task); }
    static constexpr PracticeItem fromIndex(int i)
    {
        return {i / 14, i / 2 % 7, static_cast<Task>(i % 2)};
    }
    friend constexpr bool operator==(PracticeItem, PracticeItem) = default;
};

// One kept answer.
struct PracticeRecord {
    qint64 utcMilliseconds = 0; // when it was judged, since 1970 UTC
    PracticeItem item;
    int gameNum = 0;         // 0 to 5
    int givenTonic = -1;     // index into the tonic table; -1 when the answer named none
    int chosenQuestion = -1; // writing: the question on the chosen staff
    bool right = false;
    int attempt = 1;         // 1 for the first answer to a showing of the question
    qint64 milliseconds = 0; // from the question's drawing to the judgement
    friend bool operator==(const PracticeRecord &, const PracticeRecord &) = default;
};

} // namespace velkora
