// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

class QWidget;

namespace velkora::exerciser {

// The judgement a release should bring, from the press it completes and the state before it.
struct Expectation {
    enum { None, Judged, Maybe } what = None;
    int score = -1; // -1: either
};

Expectation expectRelease(QWidget *target, bool clean, bool pressAccepted, QPoint at);

} // namespace velkora::exerciser
