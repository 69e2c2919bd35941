// SPDX-License-Identifier: MIT
#include "controls/defaultbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace velkora {

namespace {

// Watches a window's key presses through an event filter and turns Return, Enter and Escape into a
// click on one button. The filter object is a child of the window, which therefore deletes it.
class DefaultButtonKeys : public QObject {
public:
    DefaultButtonKeys(QWidget *window, QAbstractButton *button) : QObject(window), m_button(button)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The guarded pointer becomes null when the button is deleted; keys then pass through
        // untouched.
        if (watched != parent() || e->type() != QEvent::KeyPress || !m_button)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
            return false;
        m_button->click();
        return true;
    }

private:
    QPointer<QAbstractButton> m_button;
};

} // namespace

void pressDefaultButtonOnReturn(QWidget *window, QAbstractButton *defaultButton)
{
    new DefaultButtonKeys(window, defaultButton);
}

} // namespace velkora
