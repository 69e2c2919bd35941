// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace velkora {

// The licence window: the project's licence text and a Close button. Its menu answers About.
class License : public QWidget, public velkora::MenuClient {
    Q_OBJECT
public:
    static constexpr int kWidth = 743;
    static constexpr int kHeight = 640;

    explicit License(QWidget *parent = nullptr);

    QPlainTextEdit *EditField1 = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The licence text that travels with the program.
    static QString licenceText();

    // MenuClient: About.
    velkora::MenuCommands answeredCommands() const override;
};

} // namespace velkora
