// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QTimer;
class QWidget;
class QWindow;

namespace velkora::test {
class ScopedClock;
}

namespace velkora::exerciser {

// One pseudo-random user or timer event. Its numbers are fixed when the list is made; what
// they point at (which window, which control, which timer) is decided against the state of
// the application when the event runs, so any sub-list of a run is itself a valid run.
struct Event {
    enum Kind {
        Click,       // left click at a point of a window
        RightClick,  // right click at a point of a window
        DoubleClick, // double click at a point of a window
        AimedClick,  // click inside a visible control of a window
        RightAnswer, // click on the right key or staff, when a question waits
        Drag,        // press, a few moves anywhere, release
        Key,         // a key stroke to the window in front
        Space,       // the space bar to the window in front
        MenuCommand, // one of the shared menu's actions
        Slider,      // a slider moved to a position
        Timer,       // one of the running timers fires
        Clock,       // the wall clock moves on
        CloseWindow, // a window other than the main window is closed
        KindCount
    };
    Kind kind = Click;
    double a = 0, b = 0, c = 0, d = 0; // positions and choices, each in [0, 1)
    quint32 n = 0;                     // a second source of choices
};

// The events of a seed, always the same for the same seed and count.
std::vector<Event> makeEvents(quint64 seed, int count);
QString describe(const Event &e);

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
    double maxEventMs = 0;
    double p99EventMs = 0;
    double medianEventMs = 0;
    int slowEvents = 0; // over the handler budget once
    int slowestPosition = -1;
    double mainWindowOpenMs = 0; // the event that brought up the main window
    int nestedLoops = 0;         // handlers that ran an event loop of their own
    QString nestedLoopWindow;    // the window of the last one
};

// Drives the real application: it starts the program as the entry does (splash first) and
// lives for the process, because the main window lives for the run.
class Exerciser : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxYieldsPerEvent = 2000;
    static constexpr double kHandlerBudgetMs = 50.0;

    explicit Exerciser(quint64 seed, QObject *parent = nullptr);
    ~Exerciser() override;

    // Runs the events in order, checking every invariant after each. Stops at the first
    // failure. When timeLast is set, the time of the last event is kept in lastEventMs.
    std::optional<Failure> run(const std::vector<Event> &events);

    const Figures &figures() const { return m_figures; }
    double lastEventMs() const { return m_lastEventMs; }
    // Positions of events that took longer than the handler budget.
    const std::vector<int> &slowPositions() const { return m_slow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Snapshot;

    void start();
    void perform(const Event &e);
    std::optional<QString> check(const Event &e, const Snapshot &before);
    Snapshot snapshot() const;
    void settle();
    void summarise();
    QString windowList() const;

    std::vector<QWidget *> windows() const;
    QWidget *pickWindow(double choice) const;
    QWidget *frontWindow(double choice) const;
    void armRescue();
    void rescueNestedLoop();
    void mouse(QWindow *window, QPoint pos, Qt::MouseButton button, QEvent::Type type);
    void release(QPointer<QWindow> pressed, QPoint pos, Qt::MouseButton button);
    void click(QWidget *window, QPoint pos, Qt::MouseButton button, bool twice);
    void aimedClick(const Event &e);
    bool rightAnswer();
    void drag(const Event &e);
    void key(const Event &e, bool space);
    void menuCommand(const Event &e);
    void slider(const Event &e);
    void fireTimer(const Event &e);
    void closeWindow(const Event &e);
    // What one step may have judged: nothing (or a Start), or the answer its release brought.
    std::optional<QString> checkJudgement(const Snapshot &before, int what, int score);
    void note(std::optional<QString> bad);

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
    QPointer<QTimer> m_firing;
    Figures m_figures;
    std::vector<double> m_times;
    std::vector<int> m_slow;
    double m_lastEventMs = 0;
    int m_yields = 0;
    int m_probe = 0;

    int m_timestamp = 1;
    Qt::MouseButtons m_buttons;
    std::optional<QString> m_pendingFailure;
};

} // namespace velkora::exerciser
