// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QLabel;
class QWidget;

namespace velkora {

class Game;

// Answering an identification question by typing the tonic's name (the spellings of the user's
// language: "F#", "Bb", "Cis", "sol#"), shown in the question's frame; Return (or Enter) answers
// with the key of that name as a click on it would, its press and its release. Backspace takes the
// last character back, Escape the whole name. Names are typed only while the game asks an
// identification question, and only keys meant for the window count.
class TypedNames : public QObject {
    Q_OBJECT
public:
    TypedNames(QWidget *window, QLabel *note, const Game *game);

    // The name being typed; empty when none is.
    QString typed() const { return m_typed; }
    // Takes a key pressed in the window; true when it typed.
    bool type(QKeyEvent *e);
    // Takes the name back: a new question, Reset.
    void clear() { setTyped(QString()); }

    // The key a typed name answers with (the first of the two Cs), or -1 for none.
    static int keyForName(const QString &name);

Q_SIGNALS:
    // Return went down and came up on the typed name's key.
    void keyPressed(int key);
    void keyReleased(int key);
    // The window lost the keyboard while Return was down on the key: nothing is answered.
    void keyCancelled(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void setTyped(const QString &typed);

    QWidget *m_window;
    QLabel *m_note;
    const Game *m_game;
    QString m_typed;
    int m_keyHeld = -1; // the key a typed name pressed with Return, until Return comes up
};

} // namespace velkora
