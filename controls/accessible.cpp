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

// Presents custom-drawn controls to assistive technology. A factory picks a wrapper for each
// object it knows, and the wrappers' common base turns a few overridable answers (name, toggle,
// checked, operable, activation) into role, state, text and actions. The factory must be installed
// before Qt first asks for an object's interface, since Qt caches the result. News travels the
// other way: the announcing functions build an event on the stack, show it to an optional
// in-process listener and pass it on to Qt.
AccessibleControl::AccessibleControl(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

// Asked afresh on each call, so a control that becomes a toggle changes from its constructor role
// to CheckBox.
QAccessible::Role AccessibleControl::role() const
{
    return isToggle() ? QAccessible::CheckBox : QAccessibleWidget::role();
}

QString AccessibleControl::name() const
{
    return widget()->accessibleName();
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    // Name goes through the virtual name(), so a subclass's caption fallback is what a reader gets
    // here too.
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
    }
    return s;
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Prepended, so that the control's own action comes before those Qt offers.
    if (isOperable() && widget()->isEnabled())
        names.prepend(isToggle() ? QAccessibleActionInterface::toggleAction()
                                 : QAccessibleActionInterface::pressAction());
    return names;
}

void AccessibleControl::doAction(const QString &actionName)
{
    // Either name is accepted whether or not the control toggles now, so an action name read
    // before such a change still works.
    const bool ours = actionName == QAccessibleActionInterface::pressAction() ||
                      actionName == QAccessibleActionInterface::toggleAction();
    if (!ours) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Checked at the moment of the call, because the control may have changed since its actions
    // were listed. Visibility counts only here: a hidden control still lists its action but
    // ignores it.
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
// A local static is built on first use, so callers need not care about the initialisation order of
// globals.
std::function<void(QAccessibleEvent *)> &listener()
{
    static std::function<void(QAccessibleEvent *)> l;
    return l;
}
void hear(QAccessibleEvent &e)
{
    // Calling an empty std::function throws, so having no listener must be tested for.
    if (listener())
        listener()(&e);
}
void send(QAccessibleEvent &e)
{
    hear(e);
    QAccessible::updateAccessibility(&e);
}
} // namespace

void setAnnouncementListener(std::function<void(QAccessibleEvent *)> l)
{
    // Replaces the previous listener; an empty function ends listening.
    listener() = std::move(l);
}

void announce(QObject *object, QAccessible::Event event)
{
    QAccessibleEvent e(object, event);
    send(e);
}

// The flags in changed mark which states differ, not their new values: checked is set when a
// toggle goes off as well as on, and the reader then asks state().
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

Notice::Notice(QWidget *parent) : QWidget(parent)
{
    // Done before anything can query this notice, or Qt would cache a generic widget interface for
    // it.
    installControlAccessibility();
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Hidden until it has something to say: a notice that appears with its window is spoken.
    hide();
}

void Notice::say(const QString &text)
{
    if (text.isEmpty())
        return;
    // Set before the event goes out, so whoever reads the name in response finds the new text.
    setAccessibleName(text);
    // Appearing is what screen readers speak: the bridge reports a shown notice as showing.
    if (isHidden()) {
        // Only the listener is told by hand: show() makes Qt send its own ObjectShow, and send()
        // would report it twice.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        hear(shown);
        show();
        return;
    }
    // Already shown, so Qt sends nothing by itself. Saying the same text again is announced again.
    announce(this, QAccessible::ObjectShow);
}

bool Notice::event(QEvent *e)
{
    // Swallows deferred updates, which QWidget would turn into repaints.
    return e->type() == QEvent::UpdateLater || QWidget::event(e);
}

void renewAccessible(QObject *object)
{
    QAccessibleInterface *old = QAccessible::queryAccessibleInterface(object);
    if (!old)
        return;
    // Sent while the old interface still exists, so receivers can look it up. After the deletion
    // below, old dangles and must not be used.
    QAccessibleEvent gone(object, QAccessible::ObjectDestroyed);
    send(gone);
    // The next query makes a new interface, under a new id: a new object on the bus.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent made(object, QAccessible::ObjectCreated);
    send(made);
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
    // Counts the segments on each call, since the role given to the constructor is fixed. One
    // segment falls through to the base and reads as CheckBox.
    QAccessible::Role role() const override
    {
        return button()->segmentCount() > 1 ? QAccessible::Grouping : AccessibleControl::role();
    }

protected:
    SegmentedButton *button() const { return static_cast<SegmentedButton *>(widget()); }
    QString name() const override
    {
        // A name set by the owner wins. Otherwise, with three segments and focusSegment() at 1,
        // the name is sName[1]; at -1 it is empty.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const SegmentedButton *b = button();
        if (b->segmentCount() == 1)
            return b->sName[0];
        const int s = b->focusSegment();
        return s >= 0 && s < b->segmentCount() ? b->sName[s] : QString();
    }
    bool isToggle() const override { return button()->segmentCount() >= 1; }
    bool isChecked() const override
    {
        // An index out of range reads as unchecked instead of reaching past bButtonVal.
        const SegmentedButton *b = button();
        const int s = b->focusSegment();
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

// A notice: a notification that does nothing when pressed.
class AccessibleNotice : public AccessibleControl {
public:
    explicit AccessibleNotice(Notice *n) : AccessibleControl(n, QAccessible::Notification) {}

protected:
    // This one answer removes the press action and its key binding, and makes doAction() ignore
    // both.
    bool isOperable() const override { return false; }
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

// The shown widgets of a ShownChildrenArea, in their order as children.
class AccessibleShownChildren : public QAccessibleWidget {
public:
    explicit AccessibleShownChildren(ShownChildrenArea *a) : QAccessibleWidget(a) {}

    // The list is rebuilt for each call, so an index holds only until a child is shown, hidden,
    // added or removed.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> widgets = shown();
        if (index < 0 || index >= widgets.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(widgets[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // An object that is no widget casts to null, which the list never holds, so the result is
        // -1.
        return int(shown().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // Tests isHidden(), not isVisible(), so children still count while the area itself is not on
    // screen yet. With children A, hidden B and C, A has index 0 and C index 1.
    QList<QWidget *> shown() const
    {
        QList<QWidget *> widgets;
        for (QObject *o : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() && !w->isHidden())
                widgets << w;
        return widgets;
    }
};

// The class name is ignored, as the casts settle the match. The window test comes first, so a
// control used as a top-level window is reported as a window. Qt takes ownership of the returned
// interface.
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
    if (auto *n = qobject_cast<Notice *>(object))
        return new AccessibleNotice(n);
    if (auto *a = qobject_cast<ShownChildrenArea *>(object))
        return new AccessibleShownChildren(a);
    // Null lets Qt go on to its other factories, which serve the ordinary widgets.
    return nullptr;
}

} // namespace

// May be called repeatedly, as each Notice does; only the first call installs the factory.
void installControlAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(controlFactory);
}

} // namespace velkora
