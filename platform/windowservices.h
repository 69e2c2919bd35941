// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class QRegion;
class QWidget;

// Our stand-ins for the operating system's window attribute, placement and activity services.
namespace velkora {

// Window attribute bits. Only the collapse box (the minimise control) is honoured.
inline constexpr quint32 kWindowCollapseBoxAttribute = 8;

// Sets, then clears, the given attribute bits of the widget's window. Clearing the collapse
// box takes the window's minimise control away while keeping its close control; setting it
// gives the minimise control back. A window that was showing stays showing; a window without
// a title bar has no minimise control and is left as it is. Returns false when there is no
// widget.
bool ChangeWindowAttributes(QWidget *window, quint32 setAttributes, quint32 clearAttributes);

// True when the widget's window is the active window, counting a window that shares its
// activation with its parent (a tool window over the active window).
bool IsWindowActive(const QWidget *window);

// Places the window in the middle of its screen's free area.
void centreOnScreen(QWidget *window);

// The window keeps its close button but offers no minimise button.
void removeMinimiseBox(QWidget *window);

// Where a window whose frame is `frame` goes so that it lies on the free area `area`: where it
// is when it fits; otherwise moved just far enough in, and, along a side longer than the area,
// to the area's left or top edge, so its title bar stays within reach.
QPoint placedOnto(const QRect &frame, const QRect &area);

// Where a window whose frame is `frame` big goes beside the frame `beside` on the free area
// `area`: to its right, top edges level, where the area has room for it; else to its left where
// that has room; else on the side with more room, moved onto the area (placedOnto).
QPoint placedBeside(const QSize &frame, const QRect &beside, const QRect &area);

// How much of a window's title bar must lie on the free area for the user to grab it: this
// width of it (or all of it, on a narrower window), and its whole height; a frame that reports
// a thinner title bar than this is taken to have one this high.
inline constexpr QSize kTitleBarGrip{100, 20};

// Where a window whose frame is `frame`, with a title bar `titleBarHeight` high, goes so that
// its title bar can be grabbed on the free area `area`: where it is when it can be already;
// otherwise moved just as far as that needs. The rest of the window may stay off the area.
QPoint placedWithinReach(const QRect &frame, int titleBarHeight, const QRect &area);

// A window about to open where its title bar could not be grabbed is moved just far enough for
// that (placedWithinReach), onto the screen that shows most of the title bar; any other place
// is kept. The frame is the window's with the window manager's borders, taken from the window
// itself once it has been shown, else from another window showing.
void keepTitleBarReachable(QWidget *window);

// On X11 a window's image reaches the server through shared memory, and a paint over a part
// that was last handed over first waits for the server to have read it: a round trip. Beginning
// a paint of nothing over what a paint pass has just painted (and so holds as it is) takes that
// wait at once, after the frame has gone out, instead of at the next paint of that part. Elsewhere,
// and for a translucent window (whose store clears what a paint covers), nothing is done.
void releaseSharedImage(QWidget *window, const QRegion &painted);

// Lets a thread or process waiting for this processor (the X server, woken by a frame just
// sent) run before the caller goes on; with none waiting it returns at once.
void yieldProcessor();

} // namespace velkora
