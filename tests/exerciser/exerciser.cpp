// SPDX-License-Identifier: MIT
#include "exerciser/exerciser.h"

#include "app/historywiring.h"
#include "app/wiring.h"
#include "base/eventloop.h"
#include "base/instance.h"
#include "base/module1.h"
#include "base/random.h"
#include "controls/menu.h"
#include "exerciser/oracle.h"
#include "history/historystore.h"
#include "history/practicehistory.h"
#include "history/progresssettings.h"
#include "support/testsupport.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"
#include "windows/startupscreen.h"

#include <QAction>
#include <QAnimationDriver>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace velkora::exerciser {

namespace {

// Animations move only when the run steps them: their clock stands still, so an animation
// started beside a running one does not catch up on the real time that passed.
class StillAnimationDriver : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;
    // A clock fixed at 0 leaves animations where they are between events; fireTimer() moves one by
    // setting its current time, and eventFilter() holds back the driver's own timer.
    qint64 elapsed() const override { return 0; }
};

} // namespace

// Needs an existing QApplication. The whole startup happens here, so when the constructor returns
// the splash is up, the event loop is at rest and run() can begin at once.
Exerciser::Exerciser(quint64 seed, bool keepQuit, QObject *parent)
    : QObject(parent), m_seed(seed), m_trace(qEnvironmentVariableIsSet("VELKORA_EXERCISER_TRACE")),
      m_keepQuit(keepQuit)
{
    start();
}

// The watchdog goes first because it reads members of this object. The event filter and the yield
// hook both point here, so they are taken away before any member is destroyed.
Exerciser::~Exerciser()
{
    {
        // The lock ends with this block: watch() must take the mutex again to leave its wait, so
        // joining the thread while holding it would deadlock.
        std::lock_guard lock(m_watchMutex);
        m_watchStop = true;
    }
    m_watchWake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
    qApp->removeEventFilter(this);
    velkora::setYieldHook({});
    // Its timer must go while the application still runs the timers.
    m_animationDriver.reset();
}

// Runs on its own thread and looks about once a second. While an event is current, each look that
// finds m_done unchanged adds one to still; a finished event, or no event at all, sets it back to
// 0. With a limit of 120, an event first seen at one look is reported 120 looks later. Checks made
// after ++m_done, the final checkEnd() included, are timed the same way, since m_current stays set
// until finish().
void Exerciser::watch()
{
    // An unset or unreadable variable counts as 0 and is raised to 1 second.
    const int limitSeconds = std::max(1, qEnvironmentVariableIntValue("VELKORA_EXERCISER_HANG_S"));
    std::unique_lock lock(m_watchMutex);
    int seen = -1;
    int still = 0;
    while (!m_watchStop) {
        // The wait gives up the mutex while it sleeps, which lets the destructor set m_watchStop;
        // the notification then ends the wait early.
        m_watchWake.wait_for(lock, std::chrono::seconds(1));
        const int now = m_done.load();
        if (m_current.load() < 0 || now != seen) {
            seen = now;
            still = 0;
            continue;
        }
        if (++still >= limitSeconds) {
            std::fprintf(
                stderr,
                "seed %llu: event %d has not ended after %d s: the application stopped answering\n",
                static_cast<unsigned long long>(m_seed), m_current.load(), limitSeconds);
            std::fflush(stderr);
            // Leaves without running destructors or exit handlers, which might wait for the stuck
            // GUI thread. Nothing is flushed on this way out, hence the explicit flush above.
            std::_Exit(3);
        }
    }
}

void Exerciser::start()
{
    // Set before the thread starts, because watch() reads it once on entry; left unset it would
    // mean a limit of 1 second.
    if (!qEnvironmentVariableIsSet("VELKORA_EXERCISER_HANG_S"))
        qputenv("VELKORA_EXERCISER_HANG_S", "120");
    m_watchdog = std::thread([this] { watch(); });
    // What the program entry does, with the clock and the draws under the run's control.
    Module1::reset();
    velkora::seedRnd(m_seed);
    m_clock = std::make_unique<velkora::test::ScopedClock>(1'000'000);
    // The oracle reads the time through m_clock, which is declared before it and therefore
    // outlives it.
    m_oracle = std::make_unique<Oracle>([this] { return m_clock->now(); });
    // On the application object the filter sees events before their receivers do. It goes in
    // before the splash is shown, so that the splash's slower timers are also held back until an
    // event fires them.
    qApp->installEventFilter(this);
    m_animationDriver = std::make_unique<StillAnimationDriver>();
    m_animationDriver->install();
    // Counts the yields of the current event for the limit in check(). User input is left in the
    // queue, so a press or a key is not delivered in the middle of the handler that yields.
    velkora::setYieldHook([this] {
        ++m_yields;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    // Quit would end the run: it is counted instead (the rest of the menu runs as it is).
    // Whether it quits is a run of its own, in a process of its own.
    if (!m_keepQuit) {
        velkora::Menu *menu = velkora::Menu::get();
        // Cuts only the connections from Quit to the menu object. The action can still be
        // triggered, and the counter below hears it.
        QObject::disconnect(menu->FileQuit, &QAction::triggered, menu, nullptr);
        connect(menu->FileQuit, &QAction::triggered, this, [this] { ++m_figures.quitRequests; });
    }

    // The history is kept, in folders of the run's own.
    m_home = std::make_unique<QTemporaryDir>();
    // Both variables must be set before the settings file is located below and before the history
    // opens, or the run would read and write the user's own folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    ProgressSettings(ProgressSettings::defaultFile()).setKeepProgress(true);
    // Told directly, because watchHistory() connects the oracle to the menu's Keep command only
    // once the main window exists.
    m_oracle->setKeeping(true);

    splashScreen()->show();
    settle();
}

// Each event goes through the same steps: perform, settle, compare with the oracle, look for the
// window a menu command promised, then check the invariants. The state carries over from event to
// event, so a failure may depend on those before it.
std::optional<Failure> Exerciser::run(const std::vector<Event> &events)
{
    QElapsedTimer timer;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool existed = velkora::Instance<Window1>::exists();
        m_yields = 0;
        m_pendingFailure.reset();
        // Set before any work, so that the watchdog names this event if it hangs.
        m_current = static_cast<int>(i);
        timer.start();
        if (m_trace)
            std::fprintf(stderr, "event %zu: %s; windows:%s; popup %s, modal %s\n", i,
                         qPrintable(describe(events[i])), qPrintable(windowList()),
                         QApplication::activePopupWidget() ? "yes" : "no",
                         QApplication::activeModalWidget() ? "yes" : "no");
        m_expectedWindow.clear();
        perform(events[i]);
        // Settling comes before judging: work the event only queued has to run before the oracle
        // compares, and a promised window needs the chance to appear.
        settle();
        judge();
        note(checkExpectedWindow());
        // Taken before check(), so the times leave out the cost of the invariants; 2,500,000 ns is
        // stored as 2.5 ms.
        m_times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!existed && velkora::Instance<Window1>::exists())
            m_openedAt = static_cast<int>(i);
        m_figures.maxYieldsPerEvent = std::max(m_figures.maxYieldsPerEvent, m_yields);
        ++m_done;
        ++m_figures.events;
        // A failure noted during the event is reported in place of anything check() might find,
        // which could be a mere consequence of it.
        std::optional<QString> bad = m_pendingFailure;
        if (!bad)
            bad = check();
        if (bad) {
            finish();
            return Failure{static_cast<int>(i), *bad};
        }
    }
    // A failure found at the end carries the position of the last event, which is -1 for an empty
    // list.
    std::optional<QString> bad = checkEnd();
    finish();
    if (bad)
        return Failure{static_cast<int>(events.size()) - 1, *bad};
    return std::nullopt;
}

// Called on failure as well as on success, so the figures are filled either way. Setting m_current
// to -1 puts the watchdog at rest.
void Exerciser::finish()
{
    m_current = -1;
    m_figures.answersJudged = m_oracle->answers();
    m_figures.seriesWraps = m_oracle->wraps();
    m_figures.gamesStarted = m_oracle->games();
    m_figures.gamesEnded = m_oracle->gamesEnded();
    m_figures.answersKept = static_cast<int>(m_oracle->kept().size());
    m_figures.exports = m_exports;
}

} // namespace velkora::exerciser

namespace velkora::exerciser {

// Keeps the first failure of an event; later ones are dropped.
void Exerciser::note(std::optional<QString> bad)
{
    if (bad && !m_pendingFailure)
        m_pendingFailure = bad;
}

void Exerciser::judge(const Expectation &x)
{
    note(m_oracle->step(x));
}

// Returns the first broken rule. It also changes state: it connects to the history, cancels stray
// file dialogs, moves the m_seen counters on and runs a pass of the event loop, so call it once
// per event.
std::optional<QString> Exerciser::check()
{
    if (Window1 *w = velkora::Instance<Window1>::existing()) {
        const int c = w->series().Counter1;
        if (c < 0 || c > velkora::Series::kLastWritten)
            return QStringLiteral("Counter1 is %1").arg(c);
        if (w->playing() != w->ButtonStop()->isEnabled())
            return QStringLiteral("playing is %1 but Reset is %2")
                .arg(w->playing() ? QStringLiteral("on") : QStringLiteral("off"),
                     w->ButtonStop()->isEnabled() ? QStringLiteral("enabled")
                                                  : QStringLiteral("disabled"));
        // Exactly one of the two buttons is enabled at any time; both on or both off is a failure.
        if (w->ButtonPlay()->isEnabled() == w->ButtonStop()->isEnabled())
            return QStringLiteral("Start and Reset are both %1")
                .arg(w->ButtonPlay()->isEnabled() ? QStringLiteral("enabled")
                                                  : QStringLiteral("disabled"));
        if (!w->ButtonStop()->isEnabled() && !w->StaticText3()->text().isEmpty() &&
            w->StaticText3()->text() != velkora::Game::nothingThatFitsText())
            return QStringLiteral("a question waits while no game runs");
        if (auto bad = m_oracle->checkDrawer(w))
            return bad;
    }

    watchHistory();
    // A file dialog of Export that the run did not ask for (its keys, say) is cancelled: the
    // run's clicks would save anywhere.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
            d->reject();
    // One window of a class, except that a window may carry an alert of its own (the about
    // box's, when no program opens the mail link, beside the main window's).
    QHash<QByteArray, int> instances;
    // Hidden windows count too. Names beginning with Q are taken as the toolkit's own and skipped.
    // The parent's class is part of the key, so an alert on the main window and one on the about
    // box count 1 each, while two alerts on the main window count 2 and fail.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->metaObject()->className()[0] != 'Q')
            ++instances[QByteArray(w->metaObject()->className()) +
                        (w->parentWidget()
                             ? QByteArray(" on ") + w->parentWidget()->metaObject()->className()
                             : QByteArray())];
    for (auto it = instances.cbegin(); it != instances.cend(); ++it)
        if (it.value() > 1)
            return QStringLiteral("%1 instances of %2")
                .arg(it.value())
                .arg(QLatin1String(it.key()));

    // 2000 yields still pass; 2001 fail.
    if (m_yields > kMaxYieldsPerEvent)
        return QStringLiteral("one event yielded %1 times: a draw loop spins").arg(m_yields);
    if (auto bad = checkTimers())
        return bad;

    // After an answer, a Start or a Reset every window must show its new state.
    const bool changed = m_oracle->answers() != m_seenAnswers || m_oracle->games() != m_seenGames ||
                         m_oracle->gamesEnded() != m_seenEnds;
    // Worked out before the m_seen counters are updated below; afterwards the difference would be
    // gone.
    const bool ended = m_oracle->gamesEnded() != m_seenEnds;
    m_seenAnswers = m_oracle->answers();
    m_seenGames = m_oracle->games();
    m_seenEnds = m_oracle->gamesEnded();
    if (changed)
        if (auto bad = checkScreen())
            return bad;
    if (ended)
        if (auto bad = checkGameEnd())
            return bad;
    if (ended)
        if (auto bad = checkHistory(false))
            return bad;
    // True at 99, 199, 299 measured answers. Requiring a change keeps the check from running again
    // after every idle event while the size stands there.
    if (changed && m_answerWaitMs.size() % 100 == 99)
        if (auto bad = checkCost())
            return bad;

    bool answered = false;
    // Queued, so the flag is set only if the event loop really delivers; a direct call would prove
    // nothing.
    QMetaObject::invokeMethod(
        this, [&answered] { answered = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    if (!answered)
        return QStringLiteral("the application did not answer the next event");
    return std::nullopt;
}

// Called after every event until both connections stand. The main window can be up before there is
// a history, so each part has its own flag; without m_keepWatched the retries would connect
// KeepProgress again and again.
void Exerciser::watchHistory()
{
    // The history opens with the main window; asked for before, it would open early.
    Window1 *main = velkora::Instance<Window1>::existing();
    if (m_historyWatched || !main)
        return;
    // Forget and Keep My Progress reach the program by more ways than the menu command (its
    // keys, clicks in the menu and in the question): the oracle follows what they did.
    if (!m_keepWatched) {
        m_keepWatched = true;
        connect(main->practiceMenu()->KeepProgress, &QAction::toggled, this,
                [this](bool on) { m_oracle->setKeeping(on); });
    }
    PracticeHistory *h = practiceHistory();
    if (!h)
        return;
    m_historyWatched = true;
    connect(h, &PracticeHistory::forgotten, this, [this] { m_oracle->forgetKept(); });
    // Set directly and not through note(), so a reported problem replaces an earlier failure of
    // the same event.
    connect(h, &PracticeHistory::problem, this, [this](HistoryProblem, const QString &message) {
        m_pendingFailure = QStringLiteral("the history reported: ") + message;
    });
    if (m_trace)
        connect(h, &PracticeHistory::recordAdded, this, [](const PracticeRecord &r) {
            std::fprintf(stderr, "  kept %d/%d/%d\n", r.item.question, r.item.mode, r.right);
        });
}

// Compares number, order and content, so the same answers in another order fail. Having no history
// at all is right only while the oracle has kept nothing.
std::optional<QString> Exerciser::checkHistory(bool fromFile)
{
    PracticeHistory *h = practiceHistory();
    if (!h)
        return m_oracle->kept().empty()
                   ? std::nullopt
                   : std::optional<QString>(QStringLiteral("answers were kept, but no history"));
    // Pending writes must be finished first, or the file read below could lack the latest answers.
    h->waitForWrites();
    std::vector<PracticeRecord> records = h->records();
    if (fromFile) {
        HistoryStore store(h->file());
        if (const auto opened = store.open(); opened.problem != HistoryProblem::None)
            return QStringLiteral("the history file does not open: %1").arg(opened.detail);
        records = store.loadAll();
    }
    const std::vector<Oracle::Kept> &kept = m_oracle->kept();
    // The message lists both sides as question/mode/right, so 3/1/1 is question 3 in mode 1,
    // answered right.
    if (records.size() != kept.size()) {
        QString list;
        for (const PracticeRecord &r : records)
            list += QStringLiteral(" %1/%2/%3").arg(r.item.question).arg(r.item.mode).arg(r.right);
        list += QStringLiteral(" against");
        for (const Oracle::Kept &k : kept)
            list += QStringLiteral(" %1/%2/%3").arg(k.question).arg(k.mode).arg(k.right);
        return QStringLiteral("the history %1 %2 answers, the oracle kept %3:%4")
            .arg(fromFile ? QStringLiteral("file holds") : QStringLiteral("holds"))
            .arg(records.size())
            .arg(kept.size())
            .arg(list);
    }
    // The sizes are equal from here on, so one index serves both lists.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const PracticeRecord &r = records[i];
        const Oracle::Kept &k = kept[i];
        if (r.item.question != k.question || r.item.mode != k.mode || r.right != k.right)
            return QStringLiteral("kept answer %1 is question %2, mode %3, %4; the oracle "
                                  "judged question %5, mode %6, %7")
                .arg(i)
                .arg(r.item.question)
                .arg(r.item.mode)
                .arg(r.right ? QStringLiteral("right") : QStringLiteral("wrong"))
                .arg(k.question)
                .arg(k.mode)
                .arg(k.right ? QStringLiteral("right") : QStringLiteral("wrong"));
    }
    return std::nullopt;
}

// Called by menuCommand() after the action was triggered, and only when the main window exists.
// What the command brought up is answered and checked here; failures go to m_pendingFailure, which
// run() reports.
void Exerciser::answerProgressCommand(QAction *a, const Event &e)
{
    Window1 *main = velkora::Instance<Window1>::existing();
    PracticeMenu *menu = main->practiceMenu();
    if (a == menu->KeepProgress) {
        // The trigger has already flipped the action, so this is the new state. It covers the time
        // before watchHistory() has connected the toggled signal; after that it repeats the same
        // value.
        m_oracle->setKeeping(a->isChecked());
        if (m_trace)
            std::fprintf(stderr, "  keep my progress: %s\n", a->isChecked() ? "on" : "off");
        return;
    }
    if (m_trace)
        std::fprintf(stderr, "  %s\n", qPrintable(a->objectName()));
    // The command waits for the file to be read; what it brings up comes then.
    if (PracticeHistory *h = practiceHistory())
        h->waitForWrites();
    settle();
    // Finds a visible top-level window by class, and by object name unless the name is empty.
    const auto find = [](const char *className, const QString &name) -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits(className) &&
                (name.isEmpty() || w->objectName() == name))
                return w;
        return nullptr;
    };
    // Taken before the question is answered, since forgetting changes what the oracle holds.
    const std::size_t kept = m_oracle->kept().size();
    if (kept == 0 && !practiceHistory()) {
        // Nothing was ever kept: an alert says so.
        if (QWidget *alert = find("velkora::AlertWindow", QString()))
            alert->close();
        else
            m_pendingFailure =
                QStringLiteral("%1 with nothing kept brought no alert").arg(a->text());
        return;
    }
    if (a == menu->ForgetProgress) {
        if (kept == 0) {
            if (QWidget *alert = find("velkora::AlertWindow", QString()))
                alert->close();
            else
                m_pendingFailure = QStringLiteral("Forget with nothing kept brought no alert");
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(
            find("QMessageBox", QStringLiteral("ForgetProgressQuestion")));
        if (!box) {
            m_pendingFailure = QStringLiteral("Forget My Progress asked nothing");
            return;
        }
        // The number is written in the user's locale: 1 gives "one answer", and 1234 gives "1,234
        // answers" in an English one.
        const QString count = kept == 1
                                  ? QStringLiteral("one answer")
                                  : QStringLiteral("%1 answers")
                                        .arg(QLocale().toString(static_cast<qulonglong>(kept)));
        if (!box->text().contains(count)) {
            m_pendingFailure =
                QStringLiteral("the question \"%1\" does not say %2").arg(box->text(), count);
            // Closed even on failure, so the question does not stay up.
            box->close();
            return;
        }
        // The oracle is not told here: eventFilter() connected it to the Forget button when the
        // question was shown, and the history's forgotten signal reaches it through
        // watchHistory().
        if (e.b < 0.5) {
            box->findChild<QAbstractButton *>(QStringLiteral("Forget"))->click();
        } else {
            box->button(QMessageBox::Cancel)->click();
        }
        if (PracticeHistory *h = practiceHistory())
            h->waitForWrites();
        return;
    }
    auto *dialog =
        qobject_cast<QFileDialog *>(find("QFileDialog", QStringLiteral("ExportProgressDialog")));
    if (!dialog) {
        m_pendingFailure = QStringLiteral("Export Progress showed no file dialog");
        return;
    }
    // A choice of 0.2 cancels; 0.3 and above saves.
    if (e.b < 0.3) {
        dialog->reject();
        return;
    }
    // A fresh number for each export, so a save never meets an existing file and the question of
    // overwriting it.
    const QString file = m_home->filePath(QStringLiteral("export-%1.csv").arg(++m_exports));
    // Typed into its name field, as a user would.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(file);
    else
        dialog->selectFile(file);
    // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
    // through the base still runs the file dialog's version.
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own, as its Save button does
    PracticeHistory *h = practiceHistory();
    h->waitForWrites();
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly)) {
        m_pendingFailure =
            QStringLiteral("Export Progress wrote no file (the dialog %1, chose %2)")
                .arg(dialog->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"),
                     dialog->selectedFiles().join(u','));
        return;
    }
    // Each line must end in CR LF, and there is one line more than there are answers: 3 kept
    // answers need 4, none needs 1.
    const qsizetype rows = csv.readAll().count("\r\n");
    if (rows != static_cast<qsizetype>(kept) + 1)
        m_pendingFailure =
            QStringLiteral("the export has %1 lines for %2 kept answers").arg(rows).arg(kept);
}

} // namespace velkora::exerciser
