// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace velkora {

class Window1;

// Paints over the whole content area what the window draws "on its surface": the answer
// overlay of every wrongly chosen staff and the selection highlight. It paints from the
// window's state only, and lets every mouse event through.
class Window1Overlay : public QWidget {
    Q_OBJECT
public:
    Window1Overlay(Window1 *window, QWidget *parent);

    // Where the highlight, and the answer overlay showing `tonic`, of the staff at `staff`
    // paint.
    static QRect highlightArea(const QRect &staff);
    // The staff overlays' shape: as wide as the staff and one pixel taller, centred on the
    // staff's centre, with a corner ellipse 10 wide and 70 tall.
    static QRect staffShape(const QRect &staff);
    static constexpr double kCornerRadiusX = 10 / 2.0;
    static constexpr double kCornerRadiusY = 70 / 2.0;
    static QRect answerArea(const QRect &staff, const QString &tonic);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Window1 *m_window;
};

} // namespace velkora
