// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velkora {

// The alert that a game cannot start: modal over its parent window (a sheet on macOS), gone at
// "OK" or Return. It answers no menu command.
//
// The same alert carries other messages too, with an optional line of text under the message
// that the user can select and copy (an address, say).
class AlertWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 382;
    static constexpr int kHeight = 108;

    explicit AlertWindow(QWidget *parent = nullptr);
    AlertWindow(const QString &message, const QString &copyable, QWidget *parent = nullptr);

    QLabel *Canvas3 = nullptr;
    QLabel *StaticText1 = nullptr; // the white highlight
    QLabel *StaticText2 = nullptr; // the black message, one pixel up and left
    QLineEdit *CopyText = nullptr; // the copyable line; null without one
    QPushButton *PushButton1 = nullptr;

    // Shows the alert over the window, which takes no input until it is dismissed. Returns
    // at once.
    void showModalWithin(QWidget *parent);
};

} // namespace velkora
