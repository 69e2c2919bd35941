// SPDX-License-Identifier: MIT
#pragma once

#include "history/practicerecord.h"

#include <QByteArray>

#include <vector>

namespace velkora {

// The kept answers as a CSV file a spreadsheet opens as it is: UTF-8 with a byte-order mark,
// a header row, one row per answer, fields quoted as RFC 4180 says (commas, quotes, line
// breaks), lines ended by CR LF. Times are ISO 8601 in UTC; names in the user's language.
QByteArray practiceCsv(const std::vector<PracticeRecord> &records);

// One field, quoted when it needs to be.
QByteArray csvField(const QString &text);

} // namespace velkora
