// SPDX-License-Identifier: MIT
// The answer path under callgrind: every window open, a number of answers in one game type,
// with collection on from the release until the main window has painted the next question.
//   valgrind --tool=callgrind --collect-atstart=no velkora_answerprofile [gameType] [answers]
//   [wrong]
// With "wrong" the answers are wrong ones, timed until the mark is painted.
#include "app/wiring.h"
#include "bench/session.h"
#include "trainer/canvas.h"
#include "trainer/window1.h"

#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QLabel>
#include <QEvent>

#include <cstdlib>

using namespace velkora;
namespace B = velkora::bench;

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

} // namespace

int main(int argc, char **argv)
{
    B::BenchApp app(argc, argv);
    const int gameType = argc > 1 ? std::atoi(argv[1]) : 0;
    const int answers = argc > 2 ? std::atoi(argv[2]) : 50;
    const bool wrong = argc > 3 && !qstrcmp(argv[3], "wrong");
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
        const bool writing = gameType >= 3;
        QWidget *target = nullptr;
        if (wrong) {
            const int s = writing ? (w->SavedFour + 1) % 4 : 0;
            target = writing ? static_cast<QWidget *>(w->StaffCanvas[static_cast<std::size_t>(s)])
                             : w->key[w->keypic[0] % 15 == 7 ? 5 : 0];
            staff.watched = w->xxText[static_cast<std::size_t>(s)];
            staff.watched->installEventFilter(&staff);
            if (!B::press(target))
                return 1;
        } else if (!B::pressRightAnswer()) {
            return 1;
        }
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
        if (wrong) {
            staff.watched->removeEventFilter(&staff);
            const int s = writing ? (w->SavedFour + 1) % 4 : 0;
            w->buzzercount[static_cast<std::size_t>(s)] = 5;
            w->buzzer_Action(s);
            B::answerRight();
        }
    }
    return 0;
}
