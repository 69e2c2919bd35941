// SPDX-License-Identifier: MIT
#include "trainer/typednames.h"

#include "base/module1.h"
#include "controls/keyboardfocus.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "core/gametypes.h"
#include "core/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace velkora {

TypedNames::TypedNames(QWidget *window, QLabel *note, const Game *game)
    : QObject(window), m_window(window), m_note(note), m_game(game)
{
}

int TypedNames::keyForName(const QString &name)
{
    for (const velkora::KeyboardKey &k : velkora::kKeyboard)
        if (velkora::PickLetter(k.tonic) == name)
            return k.index == 31 ? 0 : k.index;
    return -1;
}

void TypedNames::setTyped(const QString &typed)
{
    if (typed == m_typed)
        return;
    const bool wasTyping = !m_typed.isEmpty();
    m_typed = typed;
    m_note->setText(typed);
    m_note->setVisible(!typed.isEmpty());
    // While a name is typed, Return answers with it wherever the focus is.
    if (wasTyping != !typed.isEmpty()) {
        if (typed.isEmpty())
            qApp->removeEventFilter(this);
        else
            qApp->installEventFilter(this);
    }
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
    const QChar c = t.front();
    // A letter A to G starts a name; then # or a small b makes it sharp or flat.
    if (m_typed.size() == 1 && (c == u'#' || c == u'b')) {
        setTyped(m_typed + (c == u'#' ? u'#' : u'b'));
        return true;
    }
    const QChar letter = c.toUpper();
    if (letter >= u'A' && letter <= u'G') {
        setTyped(QString(letter));
        return true;
    }
    return false;
}

bool TypedNames::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == qApp || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) ||
        (m_typed.isEmpty() && m_keyHeld < 0))
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    const auto *target = qobject_cast<QWidget *>(watched);
    const bool ours = target && target->window() == m_window;
    if (ours && velkora::isActivationKey(k)) {
        if (k->isAutoRepeat())
            return true;
        if (e->type() == QEvent::KeyPress && m_keyHeld < 0 && !m_typed.isEmpty()) {
            m_keyHeld = keyForName(m_typed);
            setTyped(QString());
            // The filter stays until the release.
            qApp->installEventFilter(this);
            if (m_keyHeld >= 0)
                Q_EMIT keyPressed(m_keyHeld);
        } else if (e->type() == QEvent::KeyRelease && m_keyHeld >= 0) {
            const int held = m_keyHeld;
            m_keyHeld = -1;
            qApp->removeEventFilter(this);
            Q_EMIT keyReleased(held);
        }
        return true;
    }
    if (ours && e->type() == QEvent::KeyPress && !m_typed.isEmpty() &&
        (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Escape)) {
        setTyped(k->key() == Qt::Key_Backspace ? m_typed.left(m_typed.size() - 1) : QString());
        return true;
    }
    return false;
}

} // namespace velkora
