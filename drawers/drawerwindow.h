// SPDX-License-Identifier: MIT
#pragma once

#include "drawers/drawereventreceiver.h"
#include "platform/drawerservices.h"
#include "resources/pictures.h"

#include <QPixmap>
#include <QWidget>

namespace velkora {

// A window that hangs on one edge of its parent and slides out from behind it. It keeps no
// drawer state of its own: parent, offsets, edges and open/closed state are the drawer
// services' and are always read from them. A failing drawer call is reported through
// MacOSError and the operation returns.
class DrawerWindow : public QWidget, public DrawerCarbonEventReceiver {
    Q_OBJECT
    // The frame of the parent window lays the drawers' backdrop where it shows no drawer.
    Q_PROPERTY(QPixmap backdrop READ Backdrop)
    Q_PROPERTY(QSize backdropSize READ BackdropSize)
public:
    ~DrawerWindow() override;

    // The drawer's window reference, the same one the open-window list reports for it.
    os::WindowRef Handle() const { return os::windowRef(this); }

    int CurrentEdge() const;
    bool IsClosed() const;
    void LeadingOffset(int offset);
    int LeadingOffset();
    QWidget *Parent() const;
    void PreferredEdge(int edge);
    int PreferredEdge() const;
    void Toggle();
    void TrailingOffset(int offset);
    int TrailingOffset();

    void HandleOpeningEvent() override;
    void HandleOpenedEvent() override;
    void HandleClosedEvent() override;
    bool HandleClosingEvent() override;

    // The picture drawn behind the controls, at the top-left corner: every row of it of one
    // colour, given whole or as a strip of its left columns laid side by side across it.
    void setBackdrop(const QPixmap &picture);
    void setBackdrop(const pictures::RowStrip &backdrop);
    const QPixmap &Backdrop() const { return m_backdrop; }
    QSize BackdropSize() const { return m_backdropSize; }

    void setVisible(bool visible) override;

protected:
    // A window that is no drawer yet; the subclass's constructor calls Constructor first.
    DrawerWindow();
    // Attaches the window to the parent, hidden and closed. Throws NilObjectException, and
    // does nothing else, when the parent is missing. Called from the most derived
    // constructor so that failures reach its MacOSError.
    void Constructor(QWidget *parent);

    // The drawer's notifications and failures; unhandled they do nothing (and refuse nothing).
    virtual void DrawerOpening() {}
    virtual void DrawerOpened() {}
    virtual void DrawerClosed() {}
    virtual bool DrawerClosing() { return false; }
    virtual void MacOSError(const QString &functionName, qint32 errorCode);

    void paintEvent(QPaintEvent *event) override;

private:
    void report(const char *functionName, os::OSStatus status);

    QPixmap m_backdrop;
    QSize m_backdropSize;
};

} // namespace velkora
