// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <array>

class QWidget;

namespace velkora {

class FocusGroup;
struct Window1Controls;

// Playing the main window from the keyboard: the Tab chain (Start, Reset, the keys, the
// writing staves, the drawer buttons), the keys as one Tab stop whose arrows move in pitch
// order, the writing staves as one Tab stop whose arrows move in their two-by-two grid, and
// what assistive technology calls each of them. The focus marks are painted on the surface.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(QWidget *window, const Window1Controls &ui, QWidget *surface);

    // The key indices in pitch order (C, C sharp, D flat, D ... B sharp, C), and the staves in
    // reading order (top left, top right, bottom left, bottom right).
    static const std::array<int, 22> &keysInPitchOrder();
    static constexpr std::array<int, 4> kStavesInReadingOrder{0, 2, 1, 3};

    FocusGroup *keyboardFocus() const { return m_keyFocus; }
    FocusGroup *staffFocus() const { return m_staffFocus; }

    // The task's controls take the focus and their names: the keys in identification, the
    // four staves in writing.
    void setTask(bool writing);

    // The focused key or staff as the surface marks it: its index, or -1.
    int focusMarkedKey() const;
    int focusMarkedStaff() const;

private:
    const Window1Controls &m_ui;
    FocusGroup *m_keyFocus = nullptr;
    FocusGroup *m_staffFocus = nullptr;
};

} // namespace velkora
