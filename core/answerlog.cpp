// SPDX-License-Identifier: MIT
#include "core/answerlog.h"

#include <algorithm>

namespace velkora {

// Condenses the logged answers into a list of trouble spots and a set of game figures. Both
// methods only read m_answers and work everything out afresh on each call, so their results cover
// what was added since the last clear().
std::vector<MissedSignature> AnswerLog::missedSignatures() const
{
    std::vector<MissedSignature> all;
    for (const AnswerRecord &r : m_answers) {
        auto it = std::find_if(all.begin(), all.end(), [&r](const MissedSignature &m) {
            return m.question == r.question && m.mode == r.mode;
        });
        if (it == all.end())
            it = all.insert(all.end(), MissedSignature{r.question, r.mode, 0, 0});
        ++it->attempts;
        if (!r.right)
            ++it->misses;
    }
    // Right answers had to be counted first for attempts to be complete; only now can unmissed
    // entries go.
    std::erase_if(all, [](const MissedSignature &m) { return m.misses == 0; });
    std::sort(all.begin(), all.end(), [](const MissedSignature &a, const MissedSignature &b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        if (a.attempts != b.attempts)
            return a.attempts < b.attempts;
        if (a.question.n != b.question.n)
            return a.question.n < b.question.n;
        return a.mode < b.mode;
    });
    return all;
}

GameSummary AnswerLog::summary(int gameNum, int seconds) const
{
    GameSummary s;
    s.gameNum = gameNum;
    s.answers = static_cast<int>(m_answers.size());
    qint64 total = 0;
    for (const AnswerRecord &r : m_answers) {
        if (!r.right) {
            ++s.wrong;
            continue;
        }
        ++s.right;
        total += r.seconds;
        // The strict comparison keeps the earlier of two equally slow answers.
        if (!s.slowest || r.seconds > s.slowest->seconds)
            s.slowest = r;
    }
    // Example: 12 right in 30 seconds gives 12 * 60 / 30 = 24 per minute; a length of zero leaves
    // the rate at 0.
    if (seconds > 0)
        s.rightPerMinute = s.right * 60.0 / seconds;
    if (s.right > 0)
        s.meanRightSeconds = static_cast<double>(total) / s.right;
    return s;
}

} // namespace velkora
