// SPDX-License-Identifier: MIT
// The answer path under callgrind: every window open, a number of answers in one game type,
// with collection on from the release until the main window has painted the next question.
//   valgrind --tool=callgrind --collect-atstart=no velkora_answerprofile [gameType] [answers]
#include "app/wiring.h"
#include "bench/session.h"
#include "trainer/canvas.h"
#include "trainer/window1.h"

#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

using namespace velkora;
namespace B = velkora::bench;

namespace {

class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    B::BenchApp app(argc, argv);
    const int gameType = argc > 1 ? std::atoi(argv[1]) : 0;
    const int answers = argc > 2 ? std::atoi(argv[2]) : 50;
    Window1 *w = B::startApp();
    B::openStatsWindow();
    B::startGame(gameType);
    // Warm-up: the first answers load pictures and fonts.
    for (int i = 0; i < 10; ++i)
        B::answerRight();
    PaintSeen staff;
    w->StaffCanvas[0]->installEventFilter(&staff);
    bool collecting = false;
    app.painted = [&](QObject *window) {
        if (collecting && window == w && staff.seen) {
            CALLGRIND_TOGGLE_COLLECT;
            collecting = false;
        }
    };
    for (int i = 0; i < answers; ++i) {
        if (!B::pressRightAnswer())
            return 1;
        B::settle();
        staff.seen = false;
        collecting = true;
        CALLGRIND_TOGGLE_COLLECT;
        B::releaseAnswer();
        B::settle();
        if (collecting) { // the same question again: nothing to paint
            CALLGRIND_TOGGLE_COLLECT;
            collecting = false;
        }
    }
    return 0;
}
