// SPDX-License-Identifier: MIT
#pragma once

#include "platform/drawerservices.h"

#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QWidget>

class QMainWindow;

// The widgets that show a drawer, and its slide.
namespace velkora::os {

struct DrawerRecord;

// The panel that carries a drawer's content: a face with a thin border.
class DrawerPanel : public QWidget {
public:
    explicit DrawerPanel(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override;
};

// The frame of a parent window: its former central widget (the body) and, around it, a clip
// area for each attached drawer, through which the drawer's panel slides. What neither the body
// nor an open drawer covers (the corner beside two drawers) is left out of the window's shape
// where the window system shapes windows, so the desktop shows there and takes the clicks;
// elsewhere it is painted as a piece of drawer, face and backdrop, joined to the drawers.
class DrawerFrame : public QWidget {
public:
    DrawerFrame(QMainWindow *window, QWidget *body);
    ~DrawerFrame() override;

    QSize sizeHint() const override { return m_size; }
    bool event(QEvent *event) override;
    void relayout();
    // The part of the frame that shows neither the body nor a drawer, in the frame's pixels.
    const QRegion &uncovered() const { return m_uncovered; }
    // Whether the window system takes the uncovered part out of the window's shape.
    static bool windowsAreShaped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize bodySize() const;
    static int depthOf(const DrawerRecord &r);
    static int visibleDepth(const DrawerRecord &r);
    static void place(DrawerRecord &r, const QRect &body);
    void setUncovered(const QRegion &uncovered);
    void reshapeWindow();
    QRegion covered() const;

    QMainWindow *m_window;
    QPointer<QWidget> m_body;
    QSize m_size;
    QRegion m_uncovered;
    bool m_layingOut = false;
};

// The window's frame, put in as its central widget at the first request.
DrawerFrame *frameFor(QMainWindow *window);
void relayoutFrameOf(const DrawerRecord &r);

OptionBits resolvedEdge(OptionBits edge);

// Starts the drawer's slide out (or in), with its notifications; a notification's handler may
// stop it, and a refused closing leaves the drawer out.
void openDrawer(WindowRef ref);
void closeDrawer(WindowRef ref);
void stopMotion(DrawerRecord &r);
// Takes the drawer off its parent's frame: closed, its content a window of its own again.
void detach(DrawerRecord &r);

} // namespace velkora::os
