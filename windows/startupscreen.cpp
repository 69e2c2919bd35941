// SPDX-License-Identifier: MIT
#include "windows/startupscreen.h"

#include "controls/menu.h"
#include "windows/splashpicture.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace velkora {

StartupScreen::StartupScreen(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("StartupScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(253, 255, 252));
    setPalette(p);
    setAutoFillBackground(true);
    // Quit works here too, though the splash has no menu bar.
    addAction(velkora::Menu::get()->FileQuit);

    SplashTimer = new QTimer(this);
    SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
    SplashTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the splash stays its full four seconds.
    SplashTimer->setTimerType(Qt::PreciseTimer);
    SplashTimer->setInterval(kSplashMs);
    connect(SplashTimer, &QTimer::timeout, this, &StartupScreen::SplashTimer_Action);
    SplashTimer->start();
}

void StartupScreen::SplashTimer_Action()
{
    SSClose();
}

void StartupScreen::SSClose()
{
    if (m_closed)
        return;
    m_closed = true;
    SplashTimer->stop();
    Q_EMIT closing();
    close();
}

void StartupScreen::paintEvent(QPaintEvent *)
{
    // The splash's own copy, gone with the splash.
    if (m_art.isNull())
        m_art = splashpicture::take();
    if (!m_art.isNull()) {
        QPainter p(this);
        p.drawPixmap(0, 0, m_art);
    }
    if (!std::exchange(m_painted, true))
        Q_EMIT firstFramePainted();
}

void StartupScreen::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    SSClose();
}

void StartupScreen::keyPressEvent(QKeyEvent *e)
{
    // A modifier alone is half of a chord (Ctrl+Q quits from here), not a key of its own.
    switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        QWidget::keyPressEvent(e);
        return;
    default:
        e->accept();
        SSClose();
    }
}

} // namespace velkora
