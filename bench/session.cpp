// SPDX-License-Identifier: MIT
#include "bench/session.h"

#include "app/wiring.h"
#include "base/module1.h"
#include "base/random.h"
#include "controls/menu.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "drawers/settings.h"
#include "stats/graphwindow.h"
#include "tests/support/pointing.h"
#include "tests/support/rightanswer.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

namespace velkora::bench {

namespace {

// Plays the user for the benchmarks by sending mouse events to the main window and delivering what
// they cause. A press leaves its window and position in the shared variables here and the release
// reads them back, so press() has to come before releaseAnswer(). answerRight() chains the two
// with a settle() after each. The memory figures are read separately, from the kernel's status
// file for this process.
QPointer<QWindow> g_pressed;
QPoint g_pressedAt;
int g_timestamp = 1;

void mouse(QWindow *w, QPoint pos, Qt::MouseButtons state, QEvent::Type type)
{
    // The state is what is held after the event, so the release passes NoButton while the button
    // that changed is still the left one.
    qt_handleMouseEvent(w, pos, w->mapToGlobal(pos), state, Qt::LeftButton, type, {}, g_timestamp);
    g_timestamp += 1000; // never a double click
}

long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   91000 kB" loses its field name, is trimmed and split at the space,
    // and yields 91000. A missing field gives -1, as an unreadable file does.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field)))
                .trimmed()
                .split(' ')
                .value(0)
                .toLong();
    return -1;
}

} // namespace

BenchApp::BenchApp(int &argc, char **argv) : App(argc, argv) {}

bool BenchApp::notify(QObject *receiver, QEvent *e)
{
    // The type is noted before delivery and the callback runs after it, so the callback sees a
    // finished pass.
    const bool paintPass = e->type() == QEvent::UpdateRequest;
    const bool handled = App::notify(receiver, e);
    if (paintPass && painted)
        painted(receiver);
    return handled;
}

Window1 *startApp(unsigned long long seed)
{
    // Reset and seed come before window1(), so draws made while the window is built already follow
    // the seed.
    Module1::reset();
    velkora::seedRnd(seed);
    Window1 *w = window1();
    velkora::Menu::get()->installOn(w);
    w->activateWindow();
    settle();
    return w;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() requests by itself, so they are delivered
    // explicitly, last, to include those made by the events above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void startGame(int gameType)
{
    Window1 *w = window1();
    w->Drawer()->Slidergame->setValue(gameType);
    settle();
    // A game still running is stopped first, so that Play begins a new one of the chosen type.
    if (w->ButtonStop()->isEnabled())
        w->ButtonStop()->click();
    w->ButtonPlay()->click();
    settle();
}

bool pressRightAnswer()
{
    Window1 *w = window1();
    if (!w->playing() || !w->questionShown())
        return false;
    QWidget *target = velkora::test::rightAnswerTarget(w);
    // No target also counts as no answer, and press() is then not called.
    return target && press(target);
}

bool press(QWidget *target)
{
    Window1 *w = window1();
    g_pressed = w->windowHandle();
    // Staves at their centre; keys where no other key lies over them.
    g_pressedAt = velkora::isWritingGame(Module1::gGameNum)
                      ? target->mapTo(w, target->rect().center())
                      : velkora::test::uncoveredPoint(target, w);
    mouse(g_pressed, g_pressedAt, Qt::LeftButton, QEvent::MouseButtonPress);
    return true;
}

void releaseAnswer()
{
    // The pointer becomes null if the window is destroyed after the press, and the release is then
    // skipped.
    if (g_pressed)
        mouse(g_pressed, g_pressedAt, Qt::NoButton, QEvent::MouseButtonRelease);
}

bool answerRight()
{
    if (!pressRightAnswer())
        return false;
    // The press is fully handled and painted before the release, which goes to the stored point
    // even if the layout has changed meanwhile.
    settle();
    releaseAnswer();
    settle();
    return true;
}

GraphWindow *openStatsWindow()
{
    GraphWindow *g = showStatsWindow();
    settle();
    return g;
}

long peakRssKb()
{
    return statusKb("VmHWM:");
}

long currentRssKb()
{
    return statusKb("VmRSS:");
}

} // namespace velkora::bench
