// SPDX-License-Identifier: MIT
#include "controls/keyboardfocus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

#include <QWidget>
#include <cmath>

namespace velkora {

namespace {
// Paints focus marks after keyboard use and moves the focus inside groups of controls. An
// application-wide event filter switches one shared keyboard mode on or off before the receiving
// control sees the key or mouse press, and the drawing code reads that mode through
// showsFocusMark. A group ties its members together by a dynamic property, so a control can find
// its group and hand it an arrow key. The group then picks a target, moves the Tab stop if it has
// a single one, and sets the focus.
constexpr char kGroupProperty[] = "velkoraFocusGroup";
constexpr double kRingContrast = 3.0;
// The style's push button keeps a frame of about this many pixels around its face.
constexpr qreal kPushButtonInset = 1;
constexpr qreal kPushButtonRadius = 3;

// Undoes the sRGB gamma per channel, then weights the channels by how bright the eye finds them: 0
// for black, 1 for white.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The button paints itself first, then its mark goes over it.
bool paintPushButtonWithMark(QPushButton *button, QEvent *event)
{
    if (!showsFocusMark(button))
        return false;
    // Called directly because sendEvent would pass through the application filter again and
    // recurse. The cast is needed as event() is protected in the button's class but public in
    // QObject.
    static_cast<QObject *>(button)->event(event);
    QPainter p(button);
    drawFocusRing(
        p,
        QRectF(button->rect())
            .adjusted(kPushButtonInset, kPushButtonInset, -kPushButtonInset, -kPushButtonInset),
        kPushButtonRadius, button, button->palette().color(QPalette::Button));
    return true;
}
} // namespace

FocusMarks::FocusMarks()
{
    QCoreApplication::instance()->installEventFilter(this);
}

FocusMarks *FocusMarks::get()
{
    // Stays null until an application exists, so an early call returns null and a later one can
    // still create the filter.
    static FocusMarks *marks = nullptr;
    if (!marks && QCoreApplication::instance())
        marks = new FocusMarks;
    return marks;
}

bool FocusMarks::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            setKeyboardMode(true);
            break;
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setKeyboardMode(false);
        break;
    case QEvent::Paint:
        // A true result ends delivery here. The button has already painted, and a second paint
        // would cover the mark.
        if (auto *button = qobject_cast<QPushButton *>(watched))
            return paintPushButtonWithMark(button, event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusMarks::setKeyboardMode(bool on)
{
    // Repeated keys in the same mode stop here, so changed() reports real switches, not key
    // presses.
    if (m_keyboard == on)
        return;
    m_keyboard = on;
    if (QWidget *f = QApplication::focusWidget())
        f->update();
    Q_EMIT changed();
}

bool showsFocusMark(const QWidget *control)
{
    const FocusMarks *marks = FocusMarks::get();
    return control->hasFocus() && marks && marks->keyboardMode();
}

QColor focusColour(const QWidget *control)
{
    // Reads the Active group so that the colour stays the same when the window is inactive.
    return control->palette().color(QPalette::Active, QPalette::Highlight);
}

// The order of the colours does not matter. White on black gives 1.05 / 0.05 = 21, and equal
// colours give 1.
double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An invalid face, the default of drawFocusRing, means there is nothing to contrast with, so the
// focus colour is kept. On white, darkening stops once the ring's luminance is at most 0.30, as
// 1.05 / 0.35 = 3.
QColor focusRingColour(QColor focus, QColor face)
{
    if (!face.isValid())
        return focus;
    QColor ring = focus;
    // A fifth darker at each step; black, at the end, stands out from any light face.
    for (int i = 0; i < 10 && contrastRatio(ring, face) < kRingContrast; ++i)
        ring = ring.darker(125);
    return contrastRatio(ring, face) < kRingContrast ? QColor(Qt::black) : ring;
}

void drawFocusRing(QPainter &p, const QRectF &outer, qreal radius, const QWidget *control,
                   QColor face)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(control->palette().color(QPalette::Active, QPalette::HighlightedText), 1));
    // A pen is centred on its path: one pixel wide at inset 2.5 covers 2 to 3, directly inside the
    // ring, whose two pixels at inset 1 cover 0 to 2.
    p.drawRoundedRect(outer.adjusted(2.5, 2.5, -2.5, -2.5), std::max<qreal>(0, radius - 2),
                      std::max<qreal>(0, radius - 2));
    p.setPen(QPen(focusRingColour(focusColour(control), face), 2));
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius, radius);
    p.restore();
}

bool isActivationKey(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // The keypad's Enter carries KeypadModifier, which has to be masked out before the test for no
    // modifiers.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

FocusGroup::FocusGroup(const QList<QWidget *> &members, int columns, Stops stops, QObject *parent)
    : QObject(parent), m_columns(std::max(1, columns)), m_stops(stops)
{
    for (QWidget *w : members) {
        m_members.append(w);
        w->setProperty(kGroupProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    }
    if (!m_members.isEmpty())
        m_current = m_members.first();
    applyStops();
}

FocusGroup *FocusGroup::of(const QWidget *member)
{
    return qobject_cast<FocusGroup *>(member->property(kGroupProperty).value<QObject *>());
}

bool FocusGroup::eligible(const QWidget *w) const
{
    return w && w->isVisible() && w->isEnabled();
}

int FocusGroup::indexOf(const QWidget *w) const
{
    for (int i = 0; i < m_members.size(); ++i)
        if (m_members[i] == w)
            return i;
    return -1;
}

// Tests begin one delta away, so the starting member is never returned, and there is no wrapping.
// With 3 columns and 8 members, Down from 4 reaches 7, while Down from 6 gives 9 and so null.
// Deleted members fail eligible() and are passed over.
QWidget *FocusGroup::step(int from, int delta) const
{
    for (int i = from + delta; i >= 0 && i < m_members.size(); i += delta)
        if (eligible(m_members[i]))
            return m_members[i];
    return nullptr;
}

bool FocusGroup::arrow(QWidget *from, int key)
{
    const int at = indexOf(from);
    if (at < 0)
        return false;
    const bool grid = m_columns > 1;
    QWidget *to = nullptr;
    switch (key) {
    case Qt::Key_Left:
        to = step(at, -1);
        break;
    case Qt::Key_Right:
        to = step(at, 1);
        break;
    case Qt::Key_Up:
        to = step(at, grid ? -m_columns : -1);
        break;
    case Qt::Key_Down:
        to = step(at, grid ? m_columns : 1);
        break;
    case Qt::Key_Home:
        // The list cannot be empty here, since indexOf found a member. If the first is not
        // eligible, the search goes on from index 1.
        to = eligible(m_members.first()) ? m_members.first().data() : step(0, 1);
        break;
    case Qt::Key_End:
        to = eligible(m_members.last()) ? m_members.last().data()
                                        : step(static_cast<int>(m_members.size()) - 1, -1);
        break;
    default:
        return false;
    }
    // With no target the key still counts as taken, so the caller does not handle it again at an
    // end of the group.
    if (to && to != from)
        moveTo(to);
    return true;
}

void FocusGroup::moveTo(QWidget *w)
{
    m_current = w;
    applyStops();
    // An arrow key is a keyboard move: the mark goes with it.
    w->setFocus(Qt::TabFocusReason);
}

void FocusGroup::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    applyStops();
}

// Must run while the member still has the focus. Later members are tried before earlier ones: if 2
// leaves and 3 is hidden, 1 takes over. Without a candidate nothing changes.
void FocusGroup::leave(QWidget *member)
{
    const int at = indexOf(member);
    if (at < 0)
        return;
    QWidget *next = step(at, 1);
    if (!next)
        next = step(at, -1);
    const bool hadFocus = member->hasFocus();
    if (m_stops == Stops::OneStop && m_current == member && next) {
        m_current = next;
        applyStops();
    }
    if (hadFocus && next)
        next->setFocus(Qt::OtherFocusReason);
}

// Leaves the policies of an EachStop group alone. In a OneStop group the current member gets
// TabFocus while the group is active, and the others get NoFocus.
void FocusGroup::applyStops()
{
    if (m_stops == Stops::EachStop)
        return;
    for (const QPointer<QWidget> &w : m_members)
        if (w)
            w->setFocusPolicy(m_active && w == m_current ? Qt::TabFocus : Qt::NoFocus);
}

} // namespace velkora
