// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QWidget>

#include <functional>

namespace velkora {

// What assistive technology (screen readers, the desktop's accessibility bus) learns of a control
// that Velkora draws itself: a role, a name, a checked state where the control toggles, and one
// action that does what a click on it does. The name is the widget's accessibleName unless a
// subclass gives one; the widget's accessibleDescription is its description. A control that
// toggles is a check box: the desktop bridge has no toggle-button role, and screen readers say a
// push button's name alone, on or off.
class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget *widget, QAccessible::Role role);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    virtual QString name() const;
    virtual bool isToggle() const { return false; }
    virtual bool isChecked() const { return false; }
    // Does what a completed click does; only called while the control is enabled and shown.
    virtual void activate() {}
    // False for a control that only shows something (an image, a text).
    virtual bool isOperable() const { return true; }
};

// Installs the interfaces of the controls in controls/ (segmented buttons, picture buttons,
// hyperlink labels). Each control calls it as it is created; later calls do nothing.
void installControlAccessibility();

// Tells assistive technology that something of the object changed: an event of the type, a
// state change (the states that changed set), or a new value.
void announce(QObject *object, QAccessible::Event event);
void announceState(QObject *object, QAccessible::State changed);
void announceValue(QObject *object, const QVariant &value);
// Hears every announcement before the accessibility bridge does (tests); empty to stop.
void setAnnouncementListener(std::function<void(QAccessibleEvent *)> listener);

// A container whose accessible children are its shown widgets only: what the window hides (one
// layout's keys, the other's staves) leaves the tree of assistive technology, instead of staying
// in it as an invisible object that a screen reader's review still reads.
class ShownChildrenArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The object becomes a new one to assistive technology (its role changed, say): screen readers
// keep what they read of an object, role and all, for as long as it lives.
void renewAccessible(QObject *object);

// What a screen reader should say at once, wherever the focus is: a notification that appears,
// its text as its name. Orca speaks a notification as it shows, and passes over a change of name
// or description of anything but the focused control (of a label, always). The notice paints
// nothing and takes no input; it keeps the last text said, for review.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget *parent);
    // Says the text (nothing for an empty one). The listener hears it as the notice's ObjectShow.
    void say(const QString &text);
    QString lastSaid() const { return accessibleName(); }

protected:
    void paintEvent(QPaintEvent *) override {}
    // Showing posts a repaint of its area; there is nothing to paint there.
    bool event(QEvent *e) override;
};

} // namespace velkora
