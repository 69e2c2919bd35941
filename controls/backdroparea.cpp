// SPDX-License-Identifier: MIT
#include "controls/backdroparea.h"

#include "controls/menu.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace velkora {

// Provides a fixed-size area that Qt fills with the palette's window colour before paintEvent
// draws the backdrop over it. setUpWithMenu stacks such an area in a window's layout and asks the
// shared Menu to install its bar.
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
    // A press that a child ignores travels up to this widget, so the child lookup keeps it from
    // counting as a press on the background.
    if (!childAt(e->position().toPoint()))
        Q_EMIT backgroundPressed();
}

BackdropArea *setUpWithMenu(QWidget *window, QSize contentSize, QColor colour, MenuBarUse use)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window to the layout's size hint, so it is resized when the layout's contents
    // change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *content = new BackdropArea(contentSize, colour, window);
    content->setObjectName(QStringLiteral("content"));
    layout->addWidget(content);
    if (use == MenuBarUse::Always)
        Menu::get()->installOn(window);
    else
        Menu::get()->installWhereGlobal(window);
    return content;
}

} // namespace velkora
