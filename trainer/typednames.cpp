// SPDX-License-Identifier: MIT
#include "trainer/typednames.h"

#include "base/module1.h"
#include "base/translation.h"
#include "controls/keyboardfocus.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/typednames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace velkora {

TypedNames::TypedNames(QWidget *window, QLabel *note, const Game *game)
    : QObject(window), m_window(window), m_note(note), m_game(game)
{
    // Return answers a typed name wherever the focus is in the window, and its release ends the
    // press whichever window it lands in: the application's keys pass by here.
    qApp->installEventFilter(this);
    window->installEventFilter(this);
}

int TypedNames::keyForName(const QString &name)
{
    const int tonic = velkora::typedTonic(name, uiLanguage());
    if (tonic < 0)
        return -1;
    for (const velkora::KeyboardKey &k : velkora::kKeyboard)
        if (k.tonic == tonic)
            return k.index == 31 ? 0 : k.index;
    return -1;
}

void TypedNames::setTyped(const QString &typed)
{
    if (typed == m_typed)
        return;
    m_typed = typed;
    m_note->setText(typed);
    m_note->setVisible(!typed.isEmpty());
}

bool TypedNames::type(QKeyEvent *e)
{
    const bool asking = m_game->judging() && !velkora::isWritingGame(Module1::gGameNum);
    if (!asking) {
        setTyped(QString());
        return false;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    if (t.size() != 1)
        return false;
    // A character that goes on with the name, or starts a new one; others are not ours.
    const QString next = velkora::continueTypedName(m_typed, t.front(), uiLanguage());
    if (next.isEmpty())
        return false;
    setTyped(next);
    return true;
}

bool TypedNames::eventFilter(QObject *watched, QEvent *e)
{
    // The name is taken at Return's press; what is typed while Return is down waits for the next
    // press. A release anywhere ends the press, once; the window losing the keyboard cancels it,
    // as the focus leaving a key does.
    if (e->type() == QEvent::WindowDeactivate && watched == m_window && m_keyHeld >= 0) {
        const int held = m_keyHeld;
        m_keyHeld = -1;
        Q_EMIT keyCancelled(held);
        return false;
    }
    if (watched == qApp || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    const auto *target = qobject_cast<QWidget *>(watched);
    const bool ours = target && target->window() == m_window;
    if (velkora::isActivationKey(k)) {
        if (m_keyHeld >= 0) {
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) {
                const int held = m_keyHeld;
                m_keyHeld = -1;
                Q_EMIT keyReleased(held);
            }
            return true;
        }
        if (ours && e->type() == QEvent::KeyPress && !m_typed.isEmpty()) {
            if (!k->isAutoRepeat()) {
                const int answer = keyForName(m_typed);
                setTyped(QString());
                if (answer >= 0) {
                    m_keyHeld = answer;
                    Q_EMIT keyPressed(answer);
                }
            }
            return true;
        }
        return false;
    }
    if (ours && e->type() == QEvent::KeyPress && !m_typed.isEmpty() &&
        (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Escape)) {
        setTyped(k->key() == Qt::Key_Backspace ? m_typed.left(m_typed.size() - 1) : QString());
        return true;
    }
    return false;
}

} // namespace velkora
