// SPDX-License-Identifier: MIT
#include "drawers/drawerwindow.h"

#include "drawers/drawerevents.h"
#include "drawers/nilobjectexception.h"
#include "platform/pixel.h"

#include <QPainter>

namespace velkora {

DrawerWindow::DrawerWindow() : QWidget(nullptr) {}

DrawerWindow::~DrawerWindow() = default;

// Runs apart from the C++ constructor because virtual calls made from a base constructor would
// stop at DrawerWindow and miss the subclass's MacOSError.
void DrawerWindow::Constructor(QWidget *parent)
{
    if (!parent)
        throw NilObjectException();
    // A failed attach is only reported: registration and hiding still follow.
    report("SetDrawerParent", os::SetDrawerParent(Handle(), os::windowRef(parent)));
    DrawerCarbonEvents::Register(this);
    setVisible(false);
}

// Passes failures to the virtual MacOSError and drops noErr, so callers can wrap a service call
// without testing its status.
void DrawerWindow::report(const char *functionName, os::OSStatus status)
{
    if (status != os::noErr)
        MacOSError(QString::fromLatin1(functionName), status);
}

void DrawerWindow::MacOSError(const QString &, qint32) {}

int DrawerWindow::CurrentEdge() const
{
    return int(os::GetDrawerCurrentEdge(Handle()));
}

bool DrawerWindow::IsClosed() const
{
    return os::GetDrawerState(Handle()) == os::kWindowDrawerClosed;
}

void DrawerWindow::LeadingOffset(int offset)
{
    // The unchanged marker leaves the trailing offset as it is, since the service sets both
    // offsets in one call.
    report("SetDrawerOffsets",
           os::SetDrawerOffsets(Handle(), float(offset), os::kWindowOffsetUnchanged));
}

// A result of 0 can be a real offset or a failed read; only MacOSError tells them apart.
int DrawerWindow::LeadingOffset()
{
    float leading = 0.0f;
    const os::OSStatus status = os::GetDrawerOffsets(Handle(), &leading, nullptr);
    if (status != os::noErr) {
        report("GetDrawerOffsets", status);
        return 0;
    }
    return toPixel(leading);
}

// Finds the parent's widget by scanning the open-window list. Without a parent the loop never
// runs, and the result is null, as it is when no listed window matches.
QWidget *DrawerWindow::Parent() const
{
    const os::WindowRef parent = os::GetDrawerParent(Handle());
    for (int i = 0; parent && i < os::windowCount(); ++i) {
        QWidget *w = os::windowAt(i);
        if (w && os::windowFor(parent) == w)
            return w;
    }
    return nullptr;
}

void DrawerWindow::PreferredEdge(int edge)
{
    report("SetDrawerPreferredEdge", os::SetDrawerPreferredEdge(Handle(), os::OptionBits(edge)));
}

int DrawerWindow::PreferredEdge() const
{
    return int(os::GetDrawerPreferredEdge(Handle()));
}

void DrawerWindow::Toggle()
{
    report("ToggleDrawer", os::ToggleDrawer(Handle()));
}

void DrawerWindow::TrailingOffset(int offset)
{
    report("SetDrawerOffsets",
           os::SetDrawerOffsets(Handle(), os::kWindowOffsetUnchanged, float(offset)));
}

int DrawerWindow::TrailingOffset()
{
    float trailing = 0.0f;
    const os::OSStatus status = os::GetDrawerOffsets(Handle(), nullptr, &trailing);
    if (status != os::noErr) {
        report("GetDrawerOffsets", status);
        return 0;
    }
    return toPixel(trailing);
}

void DrawerWindow::HandleOpeningEvent()
{
    DrawerOpening();
}

void DrawerWindow::HandleOpenedEvent()
{
    DrawerOpened();
}

void DrawerWindow::HandleClosedEvent()
{
    DrawerClosed();
}

// The answer goes back to the event's sender; false lets the drawer close.
bool DrawerWindow::HandleClosingEvent()
{
    return DrawerClosing();
}

void DrawerWindow::setBackdrop(const QPixmap &picture)
{
    // The size is in logical pixels: a 366 by 560 picture with a device pixel ratio of 2 covers
    // 183 by 280.
    setBackdrop({picture, picture.deviceIndependentSize().toSize()});
}

void DrawerWindow::setBackdrop(const pictures::RowStrip &backdrop)
{
    m_backdrop = backdrop.strip;
    m_backdropSize = backdrop.size;
    update();
}

// QWidget's show() and hide() come through here too, so the drawer services hear of those as well.
void DrawerWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Showing a drawer opens it; hiding it shuts it.
    if (visible)
        os::DrawerWindowShown(Handle());
    else
        os::DrawerWindowHidden(Handle());
}

void DrawerWindow::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    setPixelExact(p, true);
    // The strip may be narrower than the area it fills, so the width comes from m_backdropSize,
    // not from the pixmap.
    drawRowStrips(p, QRect(QPoint(0, 0), m_backdropSize), m_backdrop);
}

} // namespace velkora
