// SPDX-License-Identifier: MIT
#include "platform/windowservices.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace velkora {

bool ChangeWindowAttributes(QWidget *window, quint32 setAttributes, quint32 clearAttributes)
{
    if (!window)
        return false;
    QWidget *w = window->window();
    const bool setBox = setAttributes & kWindowCollapseBoxAttribute;
    const bool clearBox = clearAttributes & kWindowCollapseBoxAttribute;
    if (!setBox && !clearBox)
        return true;

    Qt::WindowFlags flags = w->windowFlags();
    // Once the title bar is customised only the hints named here show, so name all of them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (setBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (clearBox)
        flags &= ~Qt::WindowMinimizeButtonHint;
    if (flags == w->windowFlags())
        return true;

    // Changing the flags of a showing window hides it; show it again where it was.
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    if (wasVisible)
        w->show();
    return true;
}

bool IsWindowActive(const QWidget *window)
{
    return window && window->isActiveWindow();
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QSize size = window->sizeHint().expandedTo(window->size());
    window->move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry())
            .topLeft());
}

void removeMinimiseBox(QWidget *window)
{
    ChangeWindowAttributes(window, 0, kWindowCollapseBoxAttribute);
}

} // namespace velkora
