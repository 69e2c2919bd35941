// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>

class QTimer;

// The splash picture shown at launch. It gives way to the main window after four seconds or
// at the first click on it, whichever comes first, and only once.
class StartupScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 735;
    static constexpr int kHeight = 534;
    static constexpr int kSplashMs = 4000;

    explicit StartupScreen(QWidget *parent = nullptr);

    QTimer *SplashTimer = nullptr;

    // Closes the splash and brings up the main window; later calls do nothing.
    void SSClose();
    void SplashTimer_Action();

    // What SSClose calls to bring up the main window (tests count the calls).
    std::function<void()> openMainWindow;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool m_closed = false;
};
