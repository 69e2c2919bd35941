// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// What the practice aids know of a series: the question and mode of every answer since Start,
// whether it was right and how long a right one took. The statistics series keeps only the
// label, which in identification games does not name the signature.
namespace velkora {

struct AnswerRecord {
    Question question;
    int mode = 0;
    bool right = false;
    qint64 seconds = 0; // from the first showing of the question; counts for right answers
};

// A signature asked in one mode, with its wrong answers among all its answers.
struct MissedSignature {
    Question question;
    int mode = 0;
    int misses = 0;
    int attempts = 0;
    friend bool operator==(const MissedSignature &, const MissedSignature &) = default;
};

// The figures of a timed game, for its summary.
struct GameSummary {
    int gameNum = 0;
    int answers = 0;
    int right = 0;
    int wrong = 0;
    double rightPerMinute = 0;
    std::optional<double> meanRightSeconds; // over every right answer
    // The right answer that took longest (the first of equals) and its time.
    std::optional<AnswerRecord> slowest;
};

class AnswerLog {
public:
    void clear() { m_answers.clear(); }
    void add(const AnswerRecord &r) { m_answers.push_back(r); }
    const std::vector<AnswerRecord> &answers() const { return m_answers; }

    // Every signature and mode with at least one wrong answer: most misses first, then the
    // larger share of misses (fewer attempts), then by question number and mode.
    std::vector<MissedSignature> missedSignatures() const;

    // The game lasted the given seconds (a timed game's 30).
    GameSummary summary(int gameNum, int seconds) const;

private:
    std::vector<AnswerRecord> m_answers;
};

} // namespace velkora
