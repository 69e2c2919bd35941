// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QGroupBox>

namespace velkora {

// A group box without a caption: a one-pixel frame on the box's own rectangle and nothing else.
// The line is a see-through shade, so over the window's background it has the colour of a
// sunken well's frame, and whatever runs along the frame (the countdown bar on the staff's
// frame) still shows through it; the inside is left untouched.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupFrame(QWidget *parent);

    static constexpr QColor kShade{0, 0, 0, 58};

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace velkora
