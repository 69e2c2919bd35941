// SPDX-License-Identifier: MIT
// Writes a PNG of every window in a fixed scripted state, for before/after comparisons of
// changes that must not move a pixel: windowshots <directory>.
#include "app/wiring.h"
#include "base/clock.h"
#include "base/instance.h"
#include "base/module1.h"
#include "base/random.h"
#include "base/translation.h"
#include "controls/menu.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "progress/progresswindow.h"
#include "stats/graphdata.h"
#include "stats/graphwindow.h"
#include "support/pointing.h"
#include "support/rightanswer.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1.h"
#include "windows/alertwindow.h"
#include "windows/aquaaboutbox.h"
#include "windows/auxwindows.h"
#include "windows/customsignatures.h"
#include "windows/infowindow.h"
#include "windows/license.h"
#include "windows/missedsignatures.h"
#include "windows/startupscreen.h"
#include "windows/summarysheet.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

using namespace velkora;

namespace {

// Drives the program through one long script and saves a picture after each stage. Clicks go in as
// window events and the event queue is worked off after them, so that pending work is done before
// a picture is taken. Games, answers and practice settings carry over from stage to stage, so the
// order matters: a step added in the middle can change the pictures after it. Everything is saved
// in the folder held here, which main sets first.
QString g_dir;

// Handling one event can post others, such as a repaint, hence several rounds. Timers not yet due
// are not waited for.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void shot(QWidget *w, const QString &name)
{
    settle();
    w->grab().save(QDir(g_dir).filePath(name + QStringLiteral(".png")));
}

// The events go to the native window, not to the target, so Qt finds the receiver by position. The
// point must therefore be one where the target itself is hit: a staff's centre, or for a key what
// uncoveredPoint returns.
void clickAt(Window1 *w, QWidget *target, bool writing)
{
    const QPoint at = writing ? target->mapTo(w, target->rect().center())
                              : velkora::test::uncoveredPoint(target, w);
    // Static, so time runs on between calls: the first click presses at 1 and releases at 1001,
    // the next presses at 2001.
    static int stamp = 1;
    QWindow *win = w->windowHandle();
    for (auto [state, type] :
         {std::pair{Qt::MouseButtons(Qt::LeftButton), QEvent::MouseButtonPress},
          std::pair{Qt::MouseButtons(Qt::NoButton), QEvent::MouseButtonRelease}}) {
        qt_handleMouseEvent(win, at, win->mapToGlobal(at), state, Qt::LeftButton, type, {}, stamp);
        stamp += 1000; // never a double click
        settle();
    }
}

void clickRight(Window1 *w)
{
    QWidget *target = velkora::test::rightAnswerTarget(w);
    if (target)
        clickAt(w, target, velkora::isWritingGame(Module1::gGameNum));
}

// The red marks of earlier wrong answers run their 900 ms out.
void endMarks(Window1 *w)
{
    // Instead of waiting, the count is set to 5 and the timer's action is called by hand; marks
    // whose timer is not running are skipped.
    for (int i = 0; i < 4; ++i) {
        if (!w->buzzer()[std::size_t(i)]->isActive())
            continue;
        w->game()->setBuzzercount(i, 5);
        w->buzzer_Action(i);
    }
    settle();
}

// A key that is not the answer, each time another (the keys in table order).
void clickWrongKey(Window1 *w)
{
    // Kept between calls, so the search resumes behind the key clicked last. It goes round the
    // table once at most, and clicks nothing if no key is wrong.
    static std::size_t next = 0;
    for (std::size_t tries = 0; tries < velkora::kKeyboard.size(); ++tries) {
        const velkora::KeyboardKey &k = velkora::kKeyboard[next++ % velkora::kKeyboard.size()];
        if (!velkora::isRightIdentification(k.tonic, velkora::Question{w->keypic()[0]},
                                            w->ScaleOffset())) {
            clickAt(w, w->key()[std::size_t(k.index)], false);
            return;
        }
    }
}

// A running game is stopped first, so that Start begins a new one. The script uses type 0 for
// identification, 3 for writing and 2 for the timed game.
void startGame(Window1 *w, int type)
{
    w->Drawer()->Slidergame->setValue(type);
    settle();
    if (w->ButtonStop()->isEnabled())
        w->ButtonStop()->click();
    w->ButtonPlay()->click();
    settle();
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication is constructed, which is when Qt loads its platform plugin.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Module1::reset();
    QApplication app(argc, argv);
    // The user's language, as the program chooses it: LANGUAGE=de windowshots dir.
    velkora::installTranslations();
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(g_dir);
    // A fixed seed, set before the first game, lets each run draw the same questions.
    velkora::seedRnd(1);

    StartupScreen *splash = splashScreen();
    splash->show();
    shot(splash, QStringLiteral("splash"));
    splash->SSClose();
    settle();

    Window1 *w = window1();
    velkora::Menu::get()->installOn(w);
    shot(w, QStringLiteral("main-idle"));

    startGame(w, 0);
    shot(w, QStringLiteral("main-identification"));
    for (int i = 0; i < 5; ++i)
        clickRight(w);
    shot(w, QStringLiteral("main-identification-5"));

    startGame(w, 3);
    shot(w, QStringLiteral("main-writing"));
    for (int i = 0; i < 5; ++i)
        clickRight(w);
    shot(w, QStringLiteral("main-writing-5"));

    startGame(w, 2);
    for (int i = 0; i < 3; ++i)
        clickRight(w);
    shot(w, QStringLiteral("main-timed"));

    GraphWindow *g = showStatsWindow();
    shot(g, QStringLiteral("stats"));
    velkora::graph::FillGraph(w->series());
    g->repaintWindow();
    shot(g, QStringLiteral("stats-demo"));
    shot(w, QStringLiteral("main-after-demo"));

    velkora::showAboutBox();
    shot(velkora::Instance<AquaAboutBox>::existing(), QStringLiteral("about"));
    velkora::showLicenseWindow();
    shot(velkora::Instance<License>::existing(), QStringLiteral("license"));
    velkora::showInstructions();
    InfoWindow *info = velkora::Instance<InfoWindow>::existing();
    for (int t = 0; t < info->TabPanel1->count(); ++t) {
        info->TabPanel1->setCurrentIndex(t);
        shot(info, QStringLiteral("instructions-tab%1").arg(t));
    }
    AlertWindow *alert = velkora::Instance<AlertWindow>::get();
    alert->show();
    shot(alert, QStringLiteral("alert"));
    alert->close();
    settle();

    // After the pictures above, so that they stay as they were: the drawers, and the tonics
    // written over wrongly chosen staves.
    shot(w->Drawer(), QStringLiteral("drawer-settings"));
    shot(w->Drawer2(), QStringLiteral("drawer-scores"));
    startGame(w, 3);
    // SavedFour is the right staff, so adding 1 to 3 modulo 4 reaches the three others: from 2 the
    // clicks go to 3, 0 and 1.
    for (int i = 1; i < 4; ++i)
        clickAt(w, w->StaffCanvas()[std::size_t((w->SavedFour() + i) % 4)], true);
    shot(w, QStringLiteral("main-writing-wrong"));

    // The practice aids, after every picture above so that those stay as they were.
    w->setKeysLabelled(true);
    w->setPressedKeyNamed(true);
    w->setAnswerShownAfterMisses(true);
    endMarks(w);
    startGame(w, 0);
    shot(w, QStringLiteral("practice-labelled-keys"));
    for (int i = 0; i < 3; ++i)
        clickWrongKey(w);
    shot(w, QStringLiteral("practice-pressed-key-and-answer"));
    endMarks(w);
    startGame(w, 3);
    for (int i = 1; i < 4; ++i)
        clickAt(w, w->StaffCanvas()[std::size_t((w->SavedFour() + i) % 4)], true);
    endMarks(w);
    shot(w, QStringLiteral("practice-answer-writing"));
    shot(showMissedSignatures(), QStringLiteral("practice-missed-signatures"));
    startGame(w, 2);
    for (int i = 0; i < 4; ++i) {
        clickWrongKey(w);
        clickRight(w);
    }
    velkora::showSummaryWithin(w, w->answerLog().summary(Module1::gGameNum, 30));
    shot(velkora::Instance<SummarySheet>::existing(), QStringLiteral("practice-summary"));
    CustomSelection ticked;
    for (int i = 0; i < 5 * kModeCount; ++i)
        ticked.set(static_cast<std::size_t>(i));
    CustomSignaturesDialog custom(ticked);
    custom.show();
    shot(&custom, QStringLiteral("practice-custom-signatures"));
    // The Progress window over a month of a scripted history, seen at noon on its last day.
    const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());
    // The fixed clock keeps the picture independent of the day it is taken; the lambda holds its
    // own copy of noon.
    velkora::setUtcMillisecondsSource([noon] { return noon.toMSecsSinceEpoch(); });
    std::vector<PracticeRecord> history;
    for (int day = 0; day < 30; ++day) {
        if (day % 7 == 3)
            continue; // a day off each week
        for (int i = 0; i < 20 + day; ++i) {
            PracticeRecord r;
            // Day 0 falls on 9 February, day 29 on 10 March. Answers come every ten seconds from
            // 11:00, so the last day's 49 end at 11:08, before the scripted noon.
            r.utcMilliseconds = noon.addDays(day - 29).addSecs(-3600 + i * 10).toMSecsSinceEpoch();
            r.item = {(i * 7 + day) % kQuestionCount, i % kModeCount,
                      i % 4 == 0 ? Task::Writing : Task::Identification};
            // One answer in five is wrong: on day 0 those with i at 0, 5, 10 and 15.
            r.right = (i + day) % 5 != 0;
            // 37 and 20 share no factor, so twenty answers in a row get twenty different times
            // from 1500 to 3400 ms; i = 1 gives 3200.
            r.milliseconds = 1500 + (i * 37 % 20) * 100;
            history.push_back(r);
        }
    }
    ProgressWindow progress(history, QTimeZone::utc());
    progress.show();
    shot(&progress, QStringLiteral("progress"));
    velkora::setUtcMillisecondsSource({});
    return 0;
}
