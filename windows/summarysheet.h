// SPDX-License-Identifier: MIT
#pragma once

#include "core/answerlog.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace velkora {

// The figures of a 30-second game that has just run out, in the alert's style: modal over the
// main window (a sheet on macOS), gone at Return, Escape or a click anywhere on it. The clicks
// of a student still answering as the time runs out do not dismiss it: a click counts once the
// sheet has been up for a moment. It answers no menu command.
class SummarySheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 382; // the backdrop picture's width
    static constexpr int kHeight = 196;
    static constexpr int kClickGuardMs = 700;
    static constexpr int kRows = 6;

    explicit SummarySheet(QWidget *parent = nullptr);

    QLabel *Title = nullptr;
    std::array<QLabel *, kRows> Names{};
    std::array<QLabel *, kRows> Values{};
    QPushButton *PushButton1 = nullptr;
    // Runs from the showing; until it fires a click on the sheet does nothing.
    QTimer *ClickGuard = nullptr;

    void showSummary(const velkora::GameSummary &summary);
    // Shows the sheet over the window, which takes no input until it is dismissed. Returns at
    // once.
    void showModalWithin(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void dismissByClick();
    // The slowest signature's lines all show: the sheet grows by what they need beyond two rows.
    void fitSlowest();
    bool m_clicksCount = false;
    QWidget *m_content = nullptr;
};

} // namespace velkora
