// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace velkora::exerciser {

struct Replay {
    bool failed = false;
    QString message;
    double lastMs = 0;
};

// Runs the chosen events of the seed in a fresh process of this program (its --replay mode):
// the main window lives for a run, so a fresh start is a fresh program. With timeLast the
// child reports how long the last event took.
Replay replayInChild(quint64 seed, int count, const std::vector<int> &indices, bool timeLast);

// The --replay mode: --replay SEED COUNT LISTFILE [--time-last], the list one index a line.
bool isReplay(const QStringList &args);
int replayMain(const QStringList &args);

} // namespace velkora::exerciser
