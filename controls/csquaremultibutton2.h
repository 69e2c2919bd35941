// SPDX-License-Identifier: MIT
#pragma once

#include "controls/segmentedbutton.h"

namespace velkora {

// The 20-pixel segmented button (the drawer toggles of the main window); its captions sit one
// pixel higher.
class cSquareMultiButton2 final : public SegmentedButton {
    Q_OBJECT

public:
    static constexpr Metrics kMetrics{20, 20, -1};
    explicit cSquareMultiButton2(QWidget *parent) : SegmentedButton(kMetrics, parent) {}
};

} // namespace velkora
