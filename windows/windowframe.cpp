// SPDX-License-Identifier: MIT
#include "windows/windowframe.h"

#include "controls/menu.h"
#include "platform/windowservices.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace velkora {

// Provides the widgets and helpers from which windows with a fixed layout are built. setUpWithMenu
// puts a BackdropArea under the menu, and the caller places its controls on the area it returns.
// Both widgets paint a stored picture unscaled and draw nothing while it is null, which in a
// BackdropArea leaves the palette colour showing.
BackdropArea::BackdropArea(QSize size, QColor colour, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void BackdropArea::setBackdrop(const QPixmap &picture)
{
    m_backdrop = picture;
    update();
}

void BackdropArea::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_backdrop);
}

void BackdropArea::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    // Presses that a child control ignores travel up to here as well, so the position is checked
    // for a child before the signal goes out.
    if (!childAt(e->position().toPoint()))
        Q_EMIT backgroundPressed();
}

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent) {}

void PictureCanvas::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

BackdropArea *setUpWithMenu(QWidget *window, QSize contentSize, QColor colour)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window to its layout's size hint: when the content's fixed height changes, as in
    // SummarySheet::fitSlowest, the window follows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *content = new BackdropArea(contentSize, colour, window);
    content->setObjectName(QStringLiteral("content"));
    layout->addWidget(content);
    Menu::get()->installOn(window);
    return content;
}

QFont systemFont(int pixelSize, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QPixmap whiteTransparent(const QPixmap &picture)
{
    if (picture.isNull())
        return picture;
    // The loop reads each pixel as a 32-bit QRgb and needs an alpha channel to write to; this
    // format guarantees both.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask ignores alpha and matches exact white only: 0xffffffff is cleared,
            // 0xfffffffe stays.
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Takes the larger of hint and current size in each direction: a hint of 300 by 200 and a size
    // of 400 by 100 give 400 by 200.
    QRect frame(QPoint(0, 0), window->sizeHint().expandedTo(window->size()));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void removeMinimiseBox(QWidget *window)
{
    ChangeWindowAttributes(window, 0, kWindowCollapseBoxAttribute);
}

} // namespace velkora
