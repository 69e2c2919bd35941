// SPDX-License-Identifier: MIT
#include "platform/windowservices.h"

#include <QApplication>
#include <QBackingStore>
#include <QLayout>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <sched.h>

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
    if (w->windowFlags() & Qt::FramelessWindowHint)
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
    // A window laid out to a fixed size takes that size only when its layout runs; before its
    // first showing it still has the default size of a new window.
    if (QLayout *l = window->layout())
        l->activate();
    const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    window->move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry())
            .topLeft());
}

void removeMinimiseBox(QWidget *window)
{
    ChangeWindowAttributes(window, 0, kWindowCollapseBoxAttribute);
}

QPoint placedOnto(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame.topLeft();
    const auto along = [](int at, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(at, areaStart + areaLength - length));
    };
    return {along(frame.left(), frame.width(), area.left(), area.width()),
            along(frame.top(), frame.height(), area.top(), area.height())};
}

QPoint placedBeside(const QSize &frame, const QRect &beside, const QRect &area)
{
    const QPoint right(beside.left() + beside.width(), beside.top());
    const QPoint left(beside.left() - frame.width(), beside.top());
    const bool roomRight = right.x() + frame.width() <= area.left() + area.width();
    const bool roomLeft = left.x() >= area.left();
    QPoint at = right;
    if (!roomRight &&
        (roomLeft || beside.left() - area.left() > area.left() + area.width() - right.x()))
        at = left;
    return placedOnto(QRect(at, frame), area);
}

namespace {

// The window manager's borders around the window, or around another window like it while it
// has not been shown yet.
QMargins frameMarginsOf(const QWidget *w)
{
    if (const QWindow *own = w->windowHandle(); own && own->isVisible())
        return own->frameMargins();
    if (w->windowFlags() & Qt::FramelessWindowHint)
        return {};
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        const QWindow *handle = other->windowHandle();
        if (other != w && other->isVisible() && handle && !handle->frameMargins().isNull() &&
            !(other->windowFlags() & Qt::FramelessWindowHint))
            return handle->frameMargins();
    }
    return {};
}

} // namespace

QPoint placedWithinReach(const QRect &frame, int titleBarHeight, const QRect &area)
{
    if (area.isEmpty())
        return frame.topLeft();
    const int grip = std::min(kTitleBarGrip.width(), frame.width());
    const int height = std::max(kTitleBarGrip.height(), titleBarHeight);
    // At least `grip` pixels of the title bar across the area; all of its height within it.
    const int left =
        std::clamp(frame.left(), area.left() + grip - frame.width(),
                   std::max(area.left() + grip - frame.width(), area.left() + area.width() - grip));
    const int top = std::clamp(frame.top(), area.top(),
                               std::max(area.top(), area.top() + area.height() - height));
    return {left, top};
}

void keepTitleBarReachable(QWidget *window)
{
    QWidget *w = window->window();
    const QMargins margins = frameMarginsOf(w);
    // A window's position is its frame's top-left corner.
    const QRect frame(w->pos(), w->size().grownBy(margins));
    const QRect titleBar(frame.topLeft(),
                         QSize(frame.width(), std::max(kTitleBarGrip.height(), margins.top())));
    const QScreen *screen = nullptr;
    qint64 shown = 0;
    for (const QScreen *s : QGuiApplication::screens()) {
        const QRect on = titleBar & s->availableGeometry();
        const qint64 area = qint64(on.width()) * on.height();
        if (area > shown) {
            shown = area;
            screen = s;
        }
    }
    if (!screen)
        screen = w->screen();
    if (!screen)
        return;
    const QPoint at = placedWithinReach(frame, margins.top(), screen->availableGeometry());
    if (at != frame.topLeft())
        w->move(at);
}

void releaseSharedImage(QWidget *window, const QRegion &painted)
{
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    QBackingStore *store = window ? window->backingStore() : nullptr;
    if (!x11 || !store || painted.isEmpty() || window->testAttribute(Qt::WA_TranslucentBackground))
        return;
    store->beginPaint(painted);
    store->endPaint();
}

void yieldProcessor()
{
    sched_yield();
}

} // namespace velkora
