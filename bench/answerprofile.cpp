// SPDX-License-Identifier: MIT
// The answer path under callgrind: every window open, a number of answers in one game type,
// with collection on from the release until the main window has painted the next question.
//   valgrind --tool=callgrind --collect-atstart=no velkora_answerprofile [gameType] [answers]
//   [wrong]
// With "wrong" the answers are wrong ones, timed until the mark is painted ("right" for right
// ones); with "alone" after that, the drawers are shut and the Stats window closed.
//   velkora_answerprofile stats [repaints]: the Stats window's full repaint instead.
//   velkora_answerprofile statsanswer [answers] [before]: right answers in identification with
//   every window open, `before` of them first (40 by default, past the 30 a graph shows);
//   collection on from the release until the Stats window's paint pass is over.
//   velkora_answerprofile statspaint [answers] [before]: the same answers, collection on for
//   the Stats window's paint pass alone.
#include "app/wiring.h"
#include "base/instance.h"
#include "bench/session.h"
#include "core/catalogue.h"
#include "drawers/drawerwindow.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "resources/pictures.h"
#include "stats/graphwindow.h"
#include "trainer/canvas.h"
#include "trainer/window1.h"

#include <valgrind/callgrind.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

using namespace velkora;
namespace bench = velkora::bench;

namespace {

class PaintSeen : public QObject {
public:
    bool seen = false;
    QObject *watched = nullptr;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// Both drawers out, as in the latency figures.
void openDrawers(Window1 *w)
{
    for (DrawerWindow *d :
         {static_cast<DrawerWindow *>(w->Drawer()), static_cast<DrawerWindow *>(w->Drawer2())})
        if (d->IsClosed())
            d->Toggle();
    for (int i = 0; i < 200; ++i)
        bench::settle();
}

// Turns collection on as a paint pass of the window it watches begins.
class PassStart : public QObject {
public:
    bool armed = false;
    bool *collecting = nullptr;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (armed && e->type() == QEvent::UpdateRequest) {
            armed = false;
            *collecting = true;
            CALLGRIND_TOGGLE_COLLECT;
        }
        return false;
    }
};

int statsAnswers(bench::BenchApp &app, Window1 *w, GraphWindow *g, int answers, int before,
                 bool paintOnly)
{
    openDrawers(w);
    w->activateWindow();
    bench::startGame(0);
    for (int i = 0; i < before; ++i)
        bench::answerRight();
    bool collecting = false;
    app.painted = [&](QObject *window) {
        if (collecting && window == g) {
            CALLGRIND_TOGGLE_COLLECT;
            collecting = false;
        }
    };
    PassStart start;
    start.collecting = &collecting;
    g->installEventFilter(&start);
    for (int i = 0; i < answers; ++i) {
        if (!bench::pressRightAnswer())
            return 1;
        bench::settle();
        if (paintOnly) {
            start.armed = true;
        } else {
            collecting = true;
            CALLGRIND_TOGGLE_COLLECT;
        }
        bench::releaseAnswer();
        bench::settle();
        if (collecting) {
            CALLGRIND_TOGGLE_COLLECT;
            collecting = false;
        }
    }
    app.painted = {};
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    bench::BenchApp app(argc, argv);
    const int gameType = argc > 1 ? std::atoi(argv[1]) : 0;
    const int answers = argc > 2 ? std::atoi(argv[2]) : 50;
    const bool wrong = argc > 3 && !qstrcmp(argv[3], "wrong");
    Window1 *w = bench::startApp();
    // The staves of the clefs a game starts with, decoded ahead as behind the program's splash:
    // an answer that met one first would count its decoding.
    for (int q = 0; q < 2 * kSignatureCount; ++q)
        pictures::k(q);
    GraphWindow *g = bench::openStatsWindow();
    if (argc > 1 && !qstrcmp(argv[1], "stats")) {
        // The Stats window's full repaint, 30 entries, every option on.
        bench::startGame(0);
        for (int i = 0; i < 30; ++i)
            bench::answerRight();
        for (QCheckBox *c :
             {g->CheckTicks, g->CheckColor, g->CheckStraight, g->CheckShadow, g->CheckMouse})
            c->setChecked(true);
        g->RadioGridSize[0]->setChecked(true);
        bench::settle();
        const int repaints = argc > 2 ? std::atoi(argv[2]) : 20;
        for (int i = 0; i < repaints; ++i) {
            g->content()->update();
            g->repaintGraphs();
            CALLGRIND_TOGGLE_COLLECT;
            g->repaint();
            CALLGRIND_TOGGLE_COLLECT;
            bench::settle();
        }
        return 0;
    }
    if (argc > 1 && (!qstrcmp(argv[1], "statsanswer") || !qstrcmp(argv[1], "statspaint")))
        return statsAnswers(app, w, g, argc > 2 ? std::atoi(argv[2]) : 20,
                            argc > 3 ? std::atoi(argv[3]) : 40, !qstrcmp(argv[1], "statspaint"));
    if (argc > 4 && !qstrcmp(argv[4], "alone")) {
        g->close();
        for (DrawerWindow *d :
             {static_cast<DrawerWindow *>(w->Drawer()), static_cast<DrawerWindow *>(w->Drawer2())})
            if (!d->IsClosed())
                d->Toggle();
        // The drawers slide shut for a while.
        QTest::qWait(1000);
    }
    bench::startGame(gameType);
    PaintSeen staff;
    w->StaffCanvas()[0]->installEventFilter(&staff);
    bool collecting = false;
    app.painted = [&](QObject *window) {
        if (collecting && window == w && staff.seen) {
            CALLGRIND_TOGGLE_COLLECT;
            collecting = false;
        }
    };
    const bool writing = gameType >= 3;
    // One answer of the kind profiled, collected or not.
    auto answer = [&](bool collect) {
        QWidget *target = nullptr;
        if (wrong) {
            const int s = writing ? (w->SavedFour() + 1) % 4 : 0;
            target = writing ? static_cast<QWidget *>(w->StaffCanvas()[static_cast<std::size_t>(s)])
                             : w->key()[w->keypic()[0] % 15 == 7 ? 5 : 0];
            staff.watched = w->xxText()[static_cast<std::size_t>(s)];
            staff.watched->installEventFilter(&staff);
            if (!bench::press(target))
                return false;
        } else if (!bench::pressRightAnswer()) {
            return false;
        }
        bench::settle();
        staff.seen = false;
        if (collect) {
            collecting = true;
            CALLGRIND_TOGGLE_COLLECT;
        }
        bench::releaseAnswer();
        bench::settle();
        if (collecting) { // the same question again: nothing to paint
            CALLGRIND_TOGGLE_COLLECT;
            collecting = false;
        }
        if (wrong) {
            staff.watched->removeEventFilter(&staff);
            const int s = writing ? (w->SavedFour() + 1) % 4 : 0;
            w->game()->setBuzzercount(s, 5);
            w->buzzer_Action(s);
            bench::answerRight();
        }
        return true;
    };
    // Warm-up: the first answers load pictures and fonts, as the warm-up behind the splash does
    // in the program.
    for (int i = 0; i < 10; ++i)
        if (!answer(false))
            return 1;
    for (int i = 0; i < answers; ++i)
        if (!answer(true))
            return 1;
    return 0;
}
