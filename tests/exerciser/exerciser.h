// SPDX-License-Identifier: MIT
#pragma once

#include "exerciser/events.h"
#include "exerciser/oracle.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QAction;
class QAnimationDriver;
class QTemporaryDir;
class QTimer;
class QWidget;
class QWindow;

namespace velkora::test {
class ScopedClock;
}

namespace velkora::exerciser {

struct Failure {
    int position = 0; // in the list that was run
    QString message;
};

struct Figures {
    int events = 0;
    int answersJudged = 0;
    int gamesStarted = 0;
    int seriesWraps = 0;
    int quitRequests = 0;
    int maxYieldsPerEvent = 0;
    int gamesEnded = 0;
    int answersKept = 0; // in the practice history at the end
    int exports = 0;
    long residentGrowthKb = 0; // from the first quarter of the games to the end
    double medianAnswerWaitMs = 0;
    int nestedLoops = 0;      // handlers that ran an event loop of their own
    QString nestedLoopWindow; // the window of the last one
};

// Drives the real application: it starts the program as the entry does (splash first) and
// lives for the process, because the main window lives for the run.
class Exerciser : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxYieldsPerEvent = 2000;

    // keepQuit leaves the menu's Quit as it is (and sends no Quit command), for a run that
    // ends by quitting.
    explicit Exerciser(quint64 seed, bool keepQuit = false, QObject *parent = nullptr);
    ~Exerciser() override;

    // Runs the events in order, checking every invariant after each. Stops at the first
    // failure.
    std::optional<Failure> run(const std::vector<Event> &events);

    const Figures &figures() const { return m_figures; }
    // How long each event that ran took, from its start to the end of its settling, in ms
    // (the benchmarks read them; no test does).
    const std::vector<double> &eventMs() const { return m_times; }
    // The position of the event that brought up the main window, -1 while it is not up.
    int mainWindowOpenedAt() const { return m_openedAt; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void perform(const Event &e);
    std::optional<QString> check();
    void finish();
    QString windowList() const;

    // Input delivery (input.cpp).
    std::vector<QWidget *> windows() const;
    QWidget *pickWindow(double choice) const;
    QWidget *frontWindow(double choice) const;
    void armRescue();
    void rescueNestedLoop();
    void mouse(QWindow *window, QPoint pos, Qt::MouseButton button, QEvent::Type type);
    void release(QPointer<QWindow> pressed, QPoint pos, Qt::MouseButton button);
    void click(QWidget *window, QPoint pos, Qt::MouseButton button, bool twice);
    void aimedClick(const Event &e);
    bool answer(bool right, const Event &e);
    // An answer typed as a student may type it, with the order of presses, releases and
    // windows the event chooses; false when no name can be typed now.
    bool typedAnswer(Window1 *main, const QString &name, const Event &e);
    void pressGameButton(bool start);
    void measuredRelease(QPointer<QWindow> handle, QPoint pos, Qt::MouseButton button,
                         const Expectation &x);
    struct Cost {
        double wallMs = 0, cpuMs = 0;
        long switches = 0;
        static Cost now();
    };
    void drag(const Event &e);
    void key(const Event &e, bool space);
    void keyChord(QWindow *window, Qt::Key k, Qt::KeyboardModifiers mods);
    // One key stroke as the window system delivers it, judged by the oracle. The target follows
    // the keyboard: to the window that has the focus when it is gone, to the modal window over
    // it when it is blocked.
    void stroke(QPointer<QWindow> &target, bool press, int code, Qt::KeyboardModifiers held = {},
                bool autoRepeat = false);
    // Each character pressed and released.
    void typeText(QPointer<QWindow> &target, const QString &text);
    void menuCommand(const Event &e);
    // After a menu command: the window it should have brought up is on the screen.
    std::optional<QString> checkExpectedWindow();
    void slider(const Event &e);
    void fireTimer(const Event &e);
    void closeWindow(const Event &e);
    void wrongAnswer(const Event &e);
    // The Practice menu's history commands, answered as a user would: the confirmation of
    // Forget and the file dialog of Export.
    void answerProgressCommand(QAction *a, const Event &e);
    // The history holds exactly the answers the oracle kept (fromFile: as the file holds them).
    std::optional<QString> checkHistory(bool fromFile);
    void watchHistory();
    // What one step did, against the oracle: x is the judgement its release should bring.
    void judge(const Expectation &x = {});
    void note(std::optional<QString> bad);

    // Liveness and cost (liveness.cpp).
    // Runs the event loop until nothing more happens: a paint that asks for another paint or
    // a timer that keeps firing never lets it end, and is reported.
    void settle();
    std::optional<QString> checkTimers() const;
    // What a window shows against a fresh rendering of it: a window not repainted after a
    // change shows its old pixels.
    std::optional<QString> checkScreen() const;
    // Live objects, timers and resident memory at the end of a game, by what is open.
    std::optional<QString> checkGameEnd();
    std::optional<QString> checkEnd();
    // The median answer must not keep the GUI thread waiting.
    std::optional<QString> checkCost();

    quint64 m_seed;
    bool m_trace = false;

    // A watchdog: an event that never ends (a handler that never returns) is reported with
    // the seed and its position, and the run ends.
    void watch();
    std::thread m_watchdog;
    std::mutex m_watchMutex;
    std::condition_variable m_watchWake;
    bool m_watchStop = false;
    std::atomic<int> m_current{-1};
    std::atomic<int> m_done{0};
    std::unique_ptr<velkora::test::ScopedClock> m_clock;
    std::unique_ptr<QAnimationDriver> m_animationDriver;
    QPointer<QTimer> m_firing;
    Figures m_figures;
    std::vector<double> m_times;
    int m_openedAt = -1;
    int m_yields = 0;
    int m_probe = 0;

    std::unique_ptr<Oracle> m_oracle;
    // The run's own data and configuration folders, where Keep My Progress starts on.
    std::unique_ptr<QTemporaryDir> m_home;
    bool m_historyWatched = false;
    bool m_keepWatched = false;
    int m_exports = 0;
    bool m_keepQuit = false;
    QString m_expectedWindow; // the window class the event's menu command should show
    // Settling: what was delivered in the last pass of the event loop.
    bool m_counting = false;
    int m_activity = 0;
    QString m_lastActive;
    int m_seenAnswers = 0;
    int m_seenGames = 0;
    int m_seenEnds = 0;
    struct Level {
        int seen = 0;
        long objects = 0;
        int timers = 0;
    };
    std::map<QString, Level> m_levels;
    std::vector<long> m_residentKb; // at the end of each game
    // The answers' cost: time off the CPU and voluntary waits of the GUI thread.
    std::vector<double> m_answerWaitMs;
    std::vector<long> m_answerSwitches;

    int m_timestamp = 1;
    Qt::MouseButtons m_buttons;
    std::optional<QString> m_pendingFailure;
};

} // namespace velkora::exerciser
