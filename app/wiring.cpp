// SPDX-License-Identifier: MIT
#include "app/wiring.h"

#include "app/clickwarmup.h"
#include "app/historywiring.h"
#include "app/warmup.h"
#include "base/clock.h"
#include "base/instance.h"
#include "base/memory.h"
#include "controls/autobutton.h"
#include "controls/csquaremultibutton2.h"
#include "controls/menu.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "history/historyscheduler.h"
#include "history/practicehistory.h"
#include "history/progresssettings.h"
#include "progress/progresswindow.h"
#include "resources/pictures.h"
#include "stats/graphdata.h"
#include "stats/graphwindow.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"
#include "windows/customsignatures.h"
#include "windows/infowindow.h"
#include "windows/missedsignatures.h"
#include "windows/startupscreen.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QWindow>

namespace velkora {

namespace {

// Edges as the drawer services number them.
constexpr int kBottomEdge = 4;
constexpr int kRightEdge = 8;
constexpr int kStatisticsTrailingOffset = 78;

// A Help command that the window answers. About and the licence are the same from every window;
// mouse tips flip the main window's setting (which the settings drawer's BoxMouse follows);
// Instructions toggle the instructions window from the main window, leave it as it is from
// itself, and show it (or bring it to the front) from the others.
void carryOut(MenuCommand command, QWidget *window, Window1 *main)
{
    switch (command) {
    case MenuCommand::About:
        showAboutBox();
        break;
    case MenuCommand::License:
        showLicenseWindow();
        break;
    case MenuCommand::MouseTips:
        main->setMouseTips(!main->mouseTips());
        break;
    case MenuCommand::Instructions:
        if (window == main)
            toggleInstructionsWithin(main);
        else if (!qobject_cast<InfoWindow *>(window))
            showInstructions();
        break;
    }
}

void connectMainWindow(Window1 *w)
{
    QObject::connect(Menu::get(), &Menu::commandChosen, w,
                     [w](MenuCommand command, QWidget *window) { carryOut(command, window, w); });
    QObject::connect(w, &Window1::startAlertRequested, w, [w] { velkora::showAlertWithin(w); });
    QObject::connect(w, &Window1::mouseTipsChanged, velkora::Menu::get(),
                     &velkora::Menu::updateMenus);
    QObject::connect(w, &Window1::timedGameSummaryRequested, w,
                     [w](const velkora::GameSummary &s) { velkora::showSummaryWithin(w, s); });
    QObject::connect(w, &Window1::missedSignaturesRequested, w, &showMissedSignatures);
    QObject::connect(w, &Window1::customSignaturesRequested, w, [w] { showCustomSignatures(w); });
    QObject::connect(w, &Window1::gameStarted, w, [w] { velkora::prepareStaves(w); });
    w->game()->setOutlookSource(
        [](bool writing) { return historyScheduler().outlook(writing, UtcMilliseconds()); });
    QObject::connect(w->practiceMenu()->Progress, &QAction::triggered, w,
                     [] { showProgressWindow(); });
}

MissedSignaturesWindow *createMissedSignaturesWindow(Window1 *main)
{
    auto *m = new MissedSignaturesWindow(main->answerLog());
    // The list reads the main window's log: it must not outlive it.
    QObject::connect(main, &QObject::destroyed, m, [m] {
        m->disconnect();
        m->close();
    });
    QObject::connect(main, &Window1::answerRecorded, m, &MissedSignaturesWindow::refresh);
    QObject::connect(main, &Window1::gameStarted, m, &MissedSignaturesWindow::refresh);
    return m;
}

ProgressWindow *createProgressWindow()
{
    // A history kept earlier shows too while Keep My Progress is off.
    if (!historyScheduler().history())
        practiceHistory();
    return new ProgressWindow(historyScheduler());
}

// The drawers of the main window's opening steps: the settings drawer chooses game type 0.
void createDrawers(Window1 *w)
{
    auto *settings = new Settings(w);
    settings->TrailingOffset(0);
    settings->PreferredEdge(kBottomEdge);
    auto *statistics = new Settings2(w);
    statistics->TrailingOffset(kStatisticsTrailingOffset);
    statistics->PreferredEdge(kRightEdge);
    w->setDrawers(settings, statistics);

    QObject::connect(settings, &Settings::gameTypeChosen, w, &Window1::setGameType);
    QObject::connect(w, &Window1::gameTypeChanged, settings, &Settings::showGameType);
    QObject::connect(settings, &Settings::mouseTipsChosen, w, &Window1::setMouseTips);
    QObject::connect(w, &Window1::mouseTipsChanged, settings, &Settings::showMouseTips);
    QObject::connect(w, &Window1::drawerOffsetChanged, settings,
                     [settings](int offset) { settings->TrailingOffset(offset); });
    QObject::connect(w->cSquareMultiButton0(), &velkora::SegmentedButton::Action, settings,
                     [settings](int) { settings->Toggle(); });

    QObject::connect(w->cSquareMultiButton1(), &velkora::SegmentedButton::Action, statistics,
                     [statistics](int) { statistics->Toggle(); });
    QObject::connect(statistics, &Settings2::statsWindowRequested, w, &openStatsWindowFromButton);
    // The statistics drawer follows the game until its window closes.
    QObject::connect(w, &Window1::answerRecorded, statistics, &Settings2::showAnswer);
    QObject::connect(w, &Window1::gameReset, statistics, &Settings2::getvars);
    QObject::connect(w, &Window1::runningTimeChanged, statistics, &Settings2::getvars);
    QObject::connect(statistics, &Settings2::closed, w,
                     [w, statistics] { QObject::disconnect(w, nullptr, statistics, nullptr); });

    // Tab goes on from the main window's drawer buttons into the settings drawer, and from
    // there to the statistics drawer's Stats button.
    QWidget::setTabOrder(w->cSquareMultiButton1(), settings->clef[0]);
    QWidget::setTabOrder(settings->BoxMouse, statistics->PushStats);

    settings->Slidergame->setValue(0);
    w->pressDrawerButtons();
    settings->show();
    statistics->show();
}

GraphWindow *createStatsWindow(Window1 *main)
{
    auto *g = new GraphWindow(main->series(), main->mouseTips());
    // The one writer of StatsOpen: true from here until the window's closing steps.
    main->setStatsOpen(true);
    QObject::connect(g, &GraphWindow::closed, main, [main, g] {
        main->setStatsOpen(false);
        QObject::disconnect(main, nullptr, g, nullptr);
        // Its backdrop is the largest picture of all, and no other window shows it.
        pictures::forget(pictures::kGraphs2e);
        // What the window let go lies in the heap once a window has closed before: the
        // allocator then keeps pictures of that size there rather than in pages of their own.
        trimHeap();
    });
    // The window draws the main window's series: it must not outlive it.
    QObject::connect(main, &QObject::destroyed, g, [g] {
        g->disconnect();
        g->close();
    });

    QObject::connect(main, &Window1::answerRecorded, g, &GraphWindow::repaintWindow);
    QObject::connect(main, &Window1::gameStarted, g, &GraphWindow::repaintWindow);
    QObject::connect(main, &Window1::gameReset, g, &GraphWindow::repaintWindow);
    return g;
}

// Deletes `doomed` once `window` has been exposed, a pass of the event loop after the expose's
// paint, so that the frame has gone to the window system first; or with the window.
class DeleteAfterExpose : public QObject {
public:
    DeleteAfterExpose(QWidget *window, QObject *doomed) : QObject(window), m_doomed(doomed)
    {
        connect(window, &QObject::destroyed, doomed, &QObject::deleteLater);
        QWindow *handle = window->windowHandle();
        if (!handle || handle->isExposed())
            deleteSoon();
        else
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteSoon();
        }
        return false;
    }

private:
    void deleteSoon()
    {
        // A timer, not a posted deletion: posted events come before the window system's
        // requests are sent, timers after.
        QTimer::singleShot(0, this, [this] {
            delete m_doomed.data();
            deleteLater();
        });
    }

    QPointer<QObject> m_doomed;
};

} // namespace

namespace {

Window1 *mainWindow(bool withMenuBar)
{
    const bool fresh = !Instance<Window1>::exists();
    Window1 *w = Instance<Window1>::get();
    // The menu bar goes on before the window is shown: it maps at its final size and is laid
    // out and painted once.
    if (withMenuBar)
        installMainMenus(w);
    if (fresh) {
        connectMainWindow(w);
        w->Open();
        createDrawers(w);
        connectProgress(w);
        w->show();
    }
    return w;
}

} // namespace

void installMainMenus(Window1 *w)
{
    velkora::Menu *menu = velkora::Menu::get();
    menu->installOn(w);
    menu->addWindowMenu(w, w->practiceMenu());
}

Window1 *window1()
{
    return mainWindow(false);
}

StartupScreen *splashScreen()
{
    const bool fresh = !Instance<StartupScreen>::exists();
    StartupScreen *s = Instance<StartupScreen>::get();
    if (fresh) {
        QObject::connect(s, &StartupScreen::closing, s, [s] {
            // The splash goes from the screen at once, but its window and picture are freed
            // only after the main window's first frame, which would otherwise wait for it.
            s->setAttribute(Qt::WA_DeleteOnClose, false);
            new DeleteAfterExpose(mainWindow(true), s);
        });
        // Queued: the splash's frame reaches the screen before the first step.
        QObject::connect(
            s, &StartupScreen::firstFramePainted, s,
            [s] {
                velkora::warmUpMainWindow(s);
                velkora::warmUpForTheClick(s);
            },
            Qt::QueuedConnection);
    }
    return s;
}

GraphWindow *showStatsWindow()
{
    Window1 *main = window1();
    GraphWindow *g = Instance<GraphWindow>::get([main] { return createStatsWindow(main); });
    g->show();
    g->raise();
    g->activateWindow();
    return g;
}

MissedSignaturesWindow *showMissedSignatures()
{
    Window1 *main = window1();
    auto *m = Instance<MissedSignaturesWindow>::get(
        [main] { return createMissedSignaturesWindow(main); });
    m->show();
    m->raise();
    m->activateWindow();
    return m;
}

ProgressWindow *showProgressWindow()
{
    window1();
    ProgressWindow *p = Instance<ProgressWindow>::get(&createProgressWindow);
    p->show();
    p->raise();
    p->activateWindow();
    return p;
}

void setPracticeHistory(PracticeHistory *history)
{
    // The Progress window follows it through the schedule.
    historyScheduler().follow(history);
}

void openStatsWindowFromButton(Qt::KeyboardModifiers held)
{
    velkora::Series &series = window1()->series();
    if ((held & kFillGraphChord) == kFillGraphChord)
        velkora::graph::FillGraph(series);
    if ((held & kEmptyGraphChord) == kEmptyGraphChord)
        velkora::graph::EmptyGraph(series);
    showStatsWindow();
}

HistoryScheduler &historyScheduler()
{
    static HistoryScheduler *scheduler = new HistoryScheduler(QCoreApplication::instance());
    return *scheduler;
}

void showCustomSignatures(Window1 *main)
{
    Game *game = main->game();
    CustomSelection ticked = game->customSelection();
    if (ticked.none())
        ticked = customSelectionOf(progressSettings()->customItems());
    auto *dialog = new CustomSignaturesDialog(ticked, main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, main, [main, dialog] {
        const CustomSelection chosen = dialog->selection();
        main->game()->setCustomSelection(chosen);
        main->setSignatureSet(SignatureSet::Custom);
        // Kept in the file only while Keep My Progress is on.
        progressSettings()->setCustomItems(customItemsOf(chosen));
    });
    dialog->open();
}

} // namespace velkora
