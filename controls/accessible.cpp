// SPDX-License-Identifier: MIT
#include "controls/accessible.h"

#include "controls/picturebutton.h"
#include "controls/segmentedbutton.h"
#include "controls/staticurl.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>

namespace velkora {

// Lets Qt's accessibility layer query and operate the controls Velkora draws itself.
// controlFactory picks an adapter for a widget, and the adapter reads the live widget at each
// query, so its name and checked state follow the control. Requests arrive through doAction, which
// checks that the control is enabled and visible before the subclass's activate clicks it. News
// travels the other way: the announce functions build an event and pass it to send, which tells
// the listener first and Qt second. The factory takes part only once installControlAccessibility
// has registered it.
AccessibleControl::AccessibleControl(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QString AccessibleControl::name() const
{
    return widget()->accessibleName();
}

// The name goes through the virtual name(), so a caption supplied by a subclass is what Qt hears.
// Help, value and other texts stay with Qt's own answer.
QString AccessibleControl::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return name();
    case QAccessible::Description:
        return widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (isToggle()) {
        s.checkable = true;
        s.checked = isChecked();
        // The desktop bridge has no toggle-button role of its own: a down toggle is also pressed.
        s.pressed = s.checked;
    }
    return s;
}

// Puts the control's own action ahead of those Qt offers, called toggle or press according to
// isToggle(). A disabled control leaves it out.
QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (isOperable() && widget()->isEnabled())
        names.prepend(isToggle() ? QAccessibleActionInterface::toggleAction()
                                 : QAccessibleActionInterface::pressAction());
    return names;
}

// Press and toggle both end in activate(), whichever of the two actionNames() listed. Other names,
// such as the focus action, go to Qt.
void AccessibleControl::doAction(const QString &actionName)
{
    const bool ours = actionName == QAccessibleActionInterface::pressAction() ||
                      actionName == QAccessibleActionInterface::toggleAction();
    if (!ours) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Tested again at this point because the control may have been disabled or hidden since its
    // action names were read.
    if (isOperable() && widget()->isEnabled() && widget()->isVisible())
        activate();
}

QStringList AccessibleControl::keyBindingsForAction(const QString &actionName) const
{
    if (isOperable() && (actionName == QAccessibleActionInterface::pressAction() ||
                         actionName == QAccessibleActionInterface::toggleAction()))
        return {QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

namespace {
// The function-local static is built at first use, so the listener can be set or read at any point
// of the program's start.
std::function<void(QAccessibleEvent *)> &listener()
{
    static std::function<void(QAccessibleEvent *)> l;
    return l;
}
// The event lives on the announcing function's stack, so a listener must copy what it needs and
// not keep the pointer.
void send(QAccessibleEvent &e)
{
    if (listener())
        listener()(&e);
    QAccessible::updateAccessibility(&e);
}
} // namespace

void setAnnouncementListener(std::function<void(QAccessibleEvent *)> l)
{
    listener() = std::move(l);
}

void announce(QObject *object, QAccessible::Event event)
{
    QAccessibleEvent e(object, event);
    send(e);
}

void announceState(QObject *object, QAccessible::State changed)
{
    QAccessibleStateChangeEvent e(object, changed);
    send(e);
}

void announceValue(QObject *object, const QVariant &value)
{
    QAccessibleValueChangeEvent e(object, value);
    send(e);
}

namespace {

// A segmented button of one segment is that segment: a toggle button named by its caption.
// With several segments the control is a group named by its captions, and the segment that has
// the keyboard's attention is the one toggled.
class AccessibleSegmentedButton : public AccessibleControl {
public:
    explicit AccessibleSegmentedButton(SegmentedButton *b)
        : AccessibleControl(b, b->segmentCount() > 1 ? QAccessible::Grouping : QAccessible::Button)
    {
    }
    // Worked out at each query, because the segment count can differ from what the constructor
    // saw: one segment answers Button, two answer Grouping.
    QAccessible::Role role() const override
    {
        return button()->segmentCount() > 1 ? QAccessible::Grouping : QAccessible::Button;
    }

protected:
    SegmentedButton *button() const { return static_cast<SegmentedButton *>(widget()); }
    // A name set by the owner wins over the captions. With captions A and B and focusSegment() at
    // 1 the name is B; an index outside the segments gives an empty name.
    QString name() const override
    {
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const SegmentedButton *b = button();
        if (b->segmentCount() == 1)
            return b->sName[0];
        const int s = b->focusSegment();
        return s >= 0 && s < b->segmentCount() ? b->sName[s] : QString();
    }
    // Without segments there is nothing to check, so state() leaves the control uncheckable.
    bool isToggle() const override { return button()->segmentCount() >= 1; }
    bool isChecked() const override
    {
        const SegmentedButton *b = button();
        const int s = b->focusSegment();
        // The range tests come first, so bButtonVal is not read for a segment that does not exist;
        // such an index counts as unchecked.
        return s >= 0 && s < b->segmentCount() && b->bButtonVal[s];
    }
    void activate() override { button()->clickSegment(button()->focusSegment()); }
};

// A picture button is a push button, or a toggle button when it toggles; the owner names it.
class AccessiblePictureButton : public AccessibleControl {
public:
    explicit AccessiblePictureButton(PictureButton *b) : AccessibleControl(b, QAccessible::Button)
    {
    }

protected:
    PictureButton *button() const { return static_cast<PictureButton *>(widget()); }
    bool isToggle() const override { return button()->Toggle; }
    bool isChecked() const override { return button()->toggleOn; }
    void activate() override { button()->click(); }
};

// A hyperlink label: a link named by its caption.
class AccessibleLink : public AccessibleControl {
public:
    explicit AccessibleLink(StaticURL *l) : AccessibleControl(l, QAccessible::Link) {}

protected:
    QString name() const override
    {
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? static_cast<StaticURL *>(widget())->text() : own;
    }
    void activate() override { static_cast<StaticURL *>(widget())->click(); }
};

// The window test runs before the control tests. It passes over main windows and dialogs, for
// which Qt has interfaces of its own. Returning null means this factory has nothing for the
// object, and Qt goes on looking elsewhere.
QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    // Velkora's own windows are plain widgets: a window to assistive technology, not a filler.
    if (auto *w = qobject_cast<QWidget *>(object);
        w && w->isWindow() &&
        (w->windowType() == Qt::Window || w->windowType() == Qt::SplashScreen) &&
        !qobject_cast<QMainWindow *>(w) && !qobject_cast<QDialog *>(w))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (auto *b = qobject_cast<SegmentedButton *>(object))
        return new AccessibleSegmentedButton(b);
    if (auto *b = qobject_cast<PictureButton *>(object))
        return new AccessiblePictureButton(b);
    if (auto *l = qobject_cast<StaticURL *>(object))
        return new AccessibleLink(l);
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(controlFactory);
}

} // namespace velkora
