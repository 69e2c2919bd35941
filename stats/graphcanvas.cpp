// SPDX-License-Identifier: MIT
#include "stats/graphcanvas.h"

#include "platform/pixel.h"
#include "stats/pixelpen.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velkora {

namespace {

// A graph is an image to assistive technology, named by the window, described by its latest
// figures.
class AccessibleGraph : public QAccessibleWidget {
public:
    explicit AccessibleGraph(GraphCanvas *g) : QAccessibleWidget(g, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        const auto *g = static_cast<const GraphCanvas *>(widget());
        // An empty std::function throws when called, so onDescribe is tested first; without it,
        // and for the other text kinds, Qt's own answer is used.
        if (t == QAccessible::Description && g->onDescribe)
            return g->onDescribe(g->index());
        return QAccessibleWidget::text(t);
    }
};

// Draws with the pixel pen at the screen's own density, as the graphs are drawn: on a dense
// screen an oval's rim and a slanted line step by device pixels, not by enlarged ones.
template <typename Draw> void paintDrawn(QWidget *w, Draw draw)
{
    const qreal ratio = w->devicePixelRatioF();
    // Rounded up so a fractional ratio loses no partial column or row: 21 wide at 1.25 is 26.25,
    // so 27 device pixels.
    QImage image(QSize(static_cast<int>(std::ceil(w->width() * ratio)),
                       static_cast<int>(std::ceil(w->height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, drawImage below shows the image at the widget's logical size instead of
    // enlarged.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; cleared ones let what lies under the widget show around
    // the shape.
    image.fill(Qt::transparent);
    graph::ImageSurface surface(image);
    graph::PixelPen pen(surface);
    draw(pen);
    QPainter p(w);
    p.drawImage(QPoint(0, 0), image);
}

QAccessibleInterface *graphFactory(const QString &, QObject *object)
{
    if (auto *g = qobject_cast<GraphCanvas *>(object))
        return new AccessibleGraph(g);
    // Null tells Qt that this factory has no interface for the object, so it goes on looking
    // elsewhere.
    return nullptr;
}

} // namespace

GraphCanvas::GraphCanvas(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setMouseTracking(true);
    // A function-local static is initialised once, so the factory is installed with the first
    // graph and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(graphFactory);
        return true;
    }();
    (void)installed;
}

void GraphCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Q_EMIT Paint(m_index, p);
}

void GraphCanvas::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT MouseMove(m_index, e->position().toPoint());
}

void GraphCanvas::enterEvent(QEnterEvent *)
{
    Q_EMIT MouseEnter(m_index);
}

void GraphCanvas::leaveEvent(QEvent *)
{
    Q_EMIT MouseExit(m_index);
}

ReadOutBox::ReadOutBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadOutBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x58, 0x58, 0x58));
}

ReadOutOval::ReadOutOval(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadOutOval::paintEvent(QPaintEvent *)
{
    paintDrawn(this, [this](graph::PixelPen &pen) {
        pen.setColour(Qt::white);
        // Fill before frame, or the white would cover the rim.
        pen.fillOval(rect());
        pen.setColour(Qt::black);
        pen.frameOval(rect());
    });
}

ReadOutLine::ReadOutLine(QColor colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadOutLine::setLine(QPoint from, QPoint to)
{
    // The ends are kept because the normalized geometry no longer tells which way the line slants.
    m_from = from;
    m_to = to;
    setGeometry(QRect(from, to).normalized());
    // New ends can give the same rectangle, for which setGeometry alone asks for no repaint.
    update();
}

void ReadOutLine::paintEvent(QPaintEvent *)
{
    paintDrawn(this, [this](graph::PixelPen &pen) {
        pen.setColour(m_colour);
        // The ends are in the parent's coordinates, the pen in the widget's: (40,70) to (60,90) is
        // drawn from (0,0) to (20,20).
        const QPoint origin = pos();
        pen.line(m_from.x() - origin.x(), m_from.y() - origin.y(), m_to.x() - origin.x(),
                 m_to.y() - origin.y());
    });
}

} // namespace velkora
