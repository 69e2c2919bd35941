// SPDX-License-Identifier: MIT
#pragma once

#include "history/practicerecord.h"

#include <vector>

namespace velkora::bench {

// A practice history as a student might leave it: `answers` answers over `days` days up to
// `endUtcMs`, most days practised in an evening sitting, some skipped, right more often and
// faster as the weeks go by, mostly treble and bass. The same for the same arguments.
std::vector<PracticeRecord> generatedHistory(int answers, int days, qint64 endUtcMs,
                                             unsigned seed = 1);

} // namespace velkora::bench
