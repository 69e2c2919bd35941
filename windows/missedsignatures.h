// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"
#include "core/answerlog.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velkora {

// Every signature answered wrongly in the current series, with its staff, clef, key, mode,
// misses and attempts, most missed first. It reads the main window's answer log at each
// refresh (app/ refreshes it after every answer and at Start while it is open). One instance
// at most; it is destroyed when it closes, by its close box, its Close button, Return or
// Escape. The Up and Down arrow keys, Page Up and Down, Home and End scroll the list.
class MissedSignaturesWindow : public QWidget, public velkora::MenuClient {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 430;
    enum Column { Staff, Clef, Key, Mode, Misses, Attempts, ColumnCount };

    explicit MissedSignaturesWindow(const velkora::AnswerLog &log, QWidget *parent = nullptr);

    QLabel *Caption = nullptr;
    QTableWidget *MissedList = nullptr;
    QLabel *NoneMissed = nullptr; // shown instead of the list while nothing was missed
    QPushButton *PushButton1 = nullptr;

    // Rebuilds the list from the log.
    void refresh();

    // MenuClient: About, the licence and the instructions.
    velkora::MenuCommands answeredCommands() const override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // True when the key was one that scrolls the list.
    bool scrollList(const QKeyEvent *k);

    const velkora::AnswerLog &m_log;
};

} // namespace velkora
