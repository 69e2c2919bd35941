// SPDX-License-Identifier: MIT
#pragma once

#include "controls/segmentedbutton.h"

namespace velkora {

// The 26-pixel segmented button (the mode toggles of the settings drawer).
class cSquareMultiButton final : public SegmentedButton {
    Q_OBJECT

public:
    static constexpr Metrics kMetrics{26, 26, 0};
    explicit cSquareMultiButton(QWidget *parent) : SegmentedButton(kMetrics, parent) {}
};

} // namespace velkora
