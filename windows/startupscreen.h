// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;

namespace velkora {

// The splash picture shown at launch. It gives way to the main window after four seconds or
// at the first click or key press on it, whichever comes first, and only once.
class StartupScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 735;
    static constexpr int kHeight = 534;
    static constexpr int kSplashMs = 4000;

    explicit StartupScreen(QWidget *parent = nullptr);

    QTimer *SplashTimer = nullptr;

    // Announces closing, then closes the splash; later calls do nothing.
    void SSClose();
    void SplashTimer_Action();

Q_SIGNALS:
    // The splash is about to close: the main window is to come up now, before the splash goes,
    // so the application never sees its last window close.
    void closing();
    // The first frame has been painted (once).
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QPixmap m_art;
    bool m_closed = false;
    bool m_painted = false;
};

} // namespace velkora
