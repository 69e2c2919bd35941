// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace velkora {

// A filled rounded rectangle shape. Corner sizes are the width and height of the corner
// ellipse (not radii); it takes no clicks.
class RoundRectangle : public QWidget {
    Q_OBJECT
public:
    RoundRectangle(QColor fill, int cornerWidth, int cornerHeight, QWidget *parent);
    QColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_fill;
    int m_cornerWidth;
    int m_cornerHeight;
};

} // namespace velkora
