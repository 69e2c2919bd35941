// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QPainter;
class QRectF;
class QWidget;

namespace velkora {

// Focus marks follow the keyboard: the focused control shows its mark from the moment the user
// moves or uses the focus with the keyboard (Tab, Shift+Tab, the arrows, Home, End, Return)
// until the next mouse press, never while the focus only came with the window or a click.
// Push buttons get theirs here, over the style's drawing: the style marks a default button
// the same with the focus as without.
class FocusMarks : public QObject {
    Q_OBJECT
public:
    // The one watcher; made, and installed on the application, at the first call.
    static FocusMarks *get();
    bool keyboardMode() const { return m_keyboard; }

Q_SIGNALS:
    // The marks appeared or went; the focused control has been asked to repaint.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusMarks();
    void setKeyboardMode(bool on);
    bool m_keyboard = false;
};
bool showsFocusMark(const QWidget *control);
// The platform's focus colour, as the control's palette has it.
QColor focusColour(const QWidget *control);
// The focus mark: a ring two pixels wide in the focus colour just inside `outer`, lined inside
// with a pixel of the palette's highlighted-text colour. On a `face` too close to the focus
// colour (a checked blue button) the ring is darkened until it stands out from the face.
void drawFocusRing(QPainter &p, const QRectF &outer, qreal radius, const QWidget *control,
                   QColor face = QColor());
// The ring's colour on `face`: the focus colour, or as much darker as a contrast ratio of 3:1
// against the face asks (the least that makes a focus mark visible).
QColor focusRingColour(QColor focus, QColor face);
// The contrast ratio of two colours, 1 to 21, from their relative luminances.
double contrastRatio(QColor a, QColor b);

// Return or Enter (the keypad's too) with no other modifier: the key that answers or toggles.
bool isActivationKey(const QKeyEvent *event);

// Controls between which the arrow keys move the focus, in their order (reading order for a
// grid of `columns` columns; 1 for a line). Left and Right step through the order, Up and Down
// step by a row in a grid and like Left and Right in a line; Home and End go to the ends.
// Members that are hidden or disabled are passed over. With OneStop the group is a single Tab
// stop (the member last focused); with EachStop every member keeps its own Tab stop.
//
// Members forward their arrow keys to arrow(); they keep their other keys.
class FocusGroup : public QObject {
    Q_OBJECT
public:
    enum class Stops { OneStop, EachStop };

    // The members' Tab order should be set before a OneStop group is made: it takes the Tab
    // stop from all members but one.
    FocusGroup(const QList<QWidget *> &members, int columns, Stops stops, QObject *parent);

    static FocusGroup *of(const QWidget *member);

    const QList<QPointer<QWidget>> &members() const { return m_members; }
    // True when the key was an arrow, Home or End, taken by the group (even at an end).
    bool arrow(QWidget *from, int key);
    // A OneStop group that is not active takes no focus at all.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The member is about to be disabled: the focus, if it has it, and the Tab stop go to the
    // next member that can take them.
    void leave(QWidget *member);
    // The Tab stop of a OneStop group.
    QWidget *current() const { return m_current; }
    // Gives the member the focus and, in a OneStop group, the Tab stop, as an arrow key does.
    void moveTo(QWidget *w);

private:
    bool eligible(const QWidget *w) const;
    int indexOf(const QWidget *w) const;
    QWidget *step(int from, int delta) const;
    void applyStops();

    QList<QPointer<QWidget>> m_members;
    int m_columns;
    Stops m_stops;
    bool m_active = true;
    QPointer<QWidget> m_current;
};

} // namespace velkora
