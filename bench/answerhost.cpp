// SPDX-License-Identifier: MIT
// The program with every window open (both drawers out, the Stats window beside the main
// window), an identification game started, answered from outside: velkora_xanswers sends the
// clicks through XTEST and times what the X server is given to draw. It only says where to click;
// the program reads the clicks from the X server as it does in use. A line protocol on
// stdin and stdout:
//   out: ready <main window id> <Stats window id>      once every window is up
//   in:  next                                          where is the right answer now?
//   out: answer <window id> <x> <y>                    a point of its key, in the window's pixels
//   in:  quit
//   velkora_answerhost [seed] [trace]
// With "trace" each answer line follows a line of the paint passes since the previous release:
//   passes <window>:<start>-<end> ...   in ms from the release's arrival
#include "bench/session.h"
#include "drawers/drawerwindow.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphwindow.h"
#include "tests/support/pointing.h"
#include "tests/support/rightanswer.h"
#include "trainer/window1.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace velkora;
namespace bench = velkora::bench;

namespace {

// Notes when the release arrives and when each paint pass begins and ends.
class Tracer : public QObject {
public:
    QElapsedTimer clock;
    qint64 released = -1;
    QByteArray passes;
    QHash<QObject *, qint64> started;

    double sinceRelease(qint64 ns) const { return static_cast<double>(ns - released) / 1e6; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && o->isWindowType()) {
            released = clock.nsecsElapsed();
            passes.clear();
        } else if (e->type() == QEvent::Paint && released >= 0 &&
                   o->inherits("velkora::GraphCanvas")) {
            // The graphs' own paints within the Stats window's pass.
            passes += " graph@" + QByteArray::number(sinceRelease(clock.nsecsElapsed()), 'f', 3);
        } else if (e->type() == QEvent::UpdateRequest && o->isWidgetType() && released >= 0) {
            started[o] = clock.nsecsElapsed();
        }
        return false;
    }
};

// Where the right answer is, once the question is on the screen.
void sayWhere(Window1 *w)
{
    if (!w->playing() || !w->questionShown()) {
        QTimer::singleShot(5, w, [w] { sayWhere(w); });
        return;
    }
    QWidget *target = test::rightAnswerTarget(w);
    if (!target) {
        std::printf("none\n");
        std::fflush(stdout);
        return;
    }
    const QPoint at = test::uncoveredPoint(target, w);
    std::printf("answer %llu %d %d\n", static_cast<unsigned long long>(w->winId()), at.x(), at.y());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    bench::BenchApp app(argc, argv);
    Window1 *w = bench::startApp(argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1);
    Tracer tracer;
    const bool trace = argc > 2 && !qstrcmp(argv[2], "trace");
    if (trace) {
        tracer.clock.start();
        app.installEventFilter(&tracer);
        app.painted = [&](QObject *window) {
            if (tracer.released < 0 || !tracer.started.contains(window))
                return;
            tracer.passes +=
                QByteArray(" ") + window->metaObject()->className() + ":" +
                QByteArray::number(tracer.sinceRelease(tracer.started.take(window)), 'f', 3) + "-" +
                QByteArray::number(tracer.sinceRelease(tracer.clock.nsecsElapsed()), 'f', 3);
        };
    }
    for (DrawerWindow *d :
         {static_cast<DrawerWindow *>(w->Drawer()), static_cast<DrawerWindow *>(w->Drawer2())})
        if (d->IsClosed())
            d->Toggle();
    for (int i = 0; i < 200; ++i)
        bench::settle();
    // The Stats window right of the main window and its drawer: an answer's click never lands on
    // it, and none of it is covered.
    QRect beside = w->frameGeometry();
    for (QWidget *d : {static_cast<QWidget *>(w->Drawer()), static_cast<QWidget *>(w->Drawer2())})
        beside |= d->frameGeometry();
    Module1::gGraphLeft = beside.right() + 10;
    Module1::gGraphTop = beside.top();
    GraphWindow *g = bench::openStatsWindow();
    w->activateWindow();
    bench::startGame(0);
    for (int i = 0; i < 20; ++i)
        bench::settle();
    std::printf("ready %llu %llu\n", static_cast<unsigned long long>(w->winId()),
                static_cast<unsigned long long>(g->winId()));
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QByteArray line = pending.left(end).trimmed();
            if (line == "next") {
                if (trace) {
                    std::printf("passes%s\n", tracer.passes.constData());
                    std::fflush(stdout);
                }
                sayWhere(w);
            } else if (line == "quit")
                QCoreApplication::quit();
        }
    });
    return app.exec();
}
