// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The alert that a game cannot start: modal over its parent window (a sheet on macOS), gone at
// "OK" or Return. It answers no menu command.
class AlertWindow : public QDialog, public velkora::MenuClient {
    Q_OBJECT
public:
    static constexpr int kWidth = 382;
    static constexpr int kHeight = 108;

    explicit AlertWindow(QWidget *parent = nullptr);

    QLabel *Canvas3 = nullptr;
    QLabel *StaticText1 = nullptr; // the white highlight
    QLabel *StaticText2 = nullptr; // the black message, one pixel up and left
    QPushButton *PushButton1 = nullptr;

    // Shows the alert over the window, which takes no input until it is dismissed. Returns
    // at once.
    void showModalWithin(QWidget *parent);
};
