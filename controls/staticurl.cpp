// SPDX-License-Identifier: MIT
#include "controls/staticurl.h"

#include "controls/accessible.h"
#include "controls/keyboardfocus.h"
#include "platform/desktop.h"
#include "platform/pixel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace velkora {

// Presents a QLabel as a link whose colour follows the pointer, by swapping the palette's
// WindowText entry. A mouse release inside the label and an activation key both lead to click(),
// which picks the address and passes it to ShowURL(); a false result reaches the owner as
// ShowURLFailed. The underline comes from openControl(), so the label does not look like a link
// until that has run.
StaticURL::StaticURL(QWidget *parent) : QLabel(parent)
{
    // The label answers the mouse itself: no link activation or text selection of its own.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // The keyboard reaches the link with Tab and follows it with Return.
    setFocusPolicy(Qt::TabFocus);
    installControlAccessibility();
    FocusMarks::get();
}

void StaticURL::openControl()
{
    if (m_open)
        return;
    // Set before Open is emitted, so a handler that calls openControl() again returns at once.
    m_open = true;
    setTextColor(kNormal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    Q_EMIT Open();
}

QColor StaticURL::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void StaticURL::setTextColor(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void StaticURL::enterEvent(QEnterEvent *event)
{
    setTextColor(kHover);
    QLabel::enterEvent(event);
}

void StaticURL::leaveEvent(QEvent *event)
{
    setTextColor(kNormal);
    QLabel::leaveEvent(event);
}

void StaticURL::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    setTextColor(kPressed);
}

void StaticURL::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void StaticURL::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const int x = toPixel(event->position().x());
    const int y = toPixel(event->position().y());
    // The normal colour returns even with the pointer still over the label; the hover colour waits
    // for the next enterEvent().
    setTextColor(kNormal);
    // Dragging off before release cancels the click. Both bounds are strict: at a width of 100, x
    // counts from 1 to 99.
    if (0 < x && x < width() && 0 < y && y < height())
        click();
}

void StaticURL::click()
{
    const QString address = URL.isEmpty() ? text() : URL;
    if (!ShowURL(address))
        Q_EMIT ShowURLFailed(address);
}

void StaticURL::keyPressEvent(QKeyEvent *event)
{
    // Ignoring auto-repeat makes a held key open the address once.
    if (isActivationKey(event) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void StaticURL::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!showsFocusMark(this))
        return;
    QPainter p(this);
    drawFocusRing(p, QRectF(rect()), 2, this);
}

void StaticURL::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
}

bool StaticURL::ShowURL(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Only a well-formed address with a scheme goes to the system's handler.
    return url.isValid() && !url.scheme().isEmpty() && openUrl(url);
}

} // namespace velkora
