// SPDX-License-Identifier: MIT
#pragma once

#include "exerciser/events.h"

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
    int nestedLoops = 0;      // handlers that ran an event loop of their own
    QString nestedLoopWindow; // the window of the last one
};

// Drives the real application: it starts the program as the entry does (splash first) and
// lives for the process, because the main window lives for the run.
class Exerciser : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxYieldsPerEvent = 2000;

    explicit Exerciser(quint64 seed, QObject *parent = nullptr);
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
    // What the checks compare before and after a step.
    struct Snapshot {
        bool exists = false;
        int counter = 0;
        bool playing = false;
        bool shown = false;
        int gameNum = 0;
        int keypic0 = 0;
        int scaleOffset = 0;
        int savedFour = 0;
        qint64 testStart = 0;
        QString label;
    };

    void start();
    void perform(const Event &e);
    std::optional<QString> check(const Event &e, const Snapshot &before);
    Snapshot snapshot() const;
    void settle();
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
    bool rightAnswer();
    void drag(const Event &e);
    void key(const Event &e, bool space);
    void menuCommand(const Event &e);
    void slider(const Event &e);
    void fireTimer(const Event &e);
    void closeWindow(const Event &e);
    // The answer oracle (oracle.cpp).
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
    int m_openedAt = -1;
    int m_yields = 0;
    int m_probe = 0;

    int m_timestamp = 1;
    Qt::MouseButtons m_buttons;
    std::optional<QString> m_pendingFailure;
};

} // namespace velkora::exerciser
