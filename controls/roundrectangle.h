// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace velkora {

// A filled rounded rectangle shape, with a border if given one. Corner sizes are the width and
// height of the corner ellipse (not radii); it takes no clicks.
class RoundRectangle : public QWidget {
    Q_OBJECT
public:
    RoundRectangle(QColor fill, int cornerWidth, int cornerHeight, QWidget *parent);
    QColor fillColor() const { return m_fill; }
    // A border of the given width inside the shape's rectangle; 0 (the default) draws none.
    void setBorder(QColor color, int width);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool reachesCorners(const QRegion &area) const;

    QColor m_fill;
    QColor m_border;
    int m_borderWidth = 0;
    int m_cornerWidth;
    int m_cornerHeight;
};

} // namespace velkora
