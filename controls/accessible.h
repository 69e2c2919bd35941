// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace velkora {

// What assistive technology (screen readers, the desktop's accessibility bus) learns of a control
// that Velkora draws itself: a role, a name, a checked state where the control toggles, and one
// action that does what a click on it does. The name is the widget's accessibleName unless a
// subclass gives one; the widget's accessibleDescription is its description.
class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget *widget, QAccessible::Role role);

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

} // namespace velkora
