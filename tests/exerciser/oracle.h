// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace velkora {
class Canvas;
class Window1;
} // namespace velkora

namespace velkora::exerciser {

// The judgement a release should bring, from the press it completes and the question as the
// oracle reads it.
struct Expectation {
    enum { None, Judged, Maybe } what = None;
    int score = -1; // -1: either
    int staff = 0;  // the staff a wrong answer flashes
};

// A key stroke as the window system delivers it.
struct Stroke {
    bool press = true;
    int key = 0;
    Qt::KeyboardModifiers mods;
    QString text;
    bool autoRepeat = false;
};

// The statistics drawer's texts as the user should see them.
struct DrawerTexts {
    QString score, testTime, avScore, avTime, minutes, count;
    bool statsEnabled = false;
};

// What the program should have done, worked out on its own: the question from the pictures
// and the label on screen, the right answer from the music, the answer times from the clock
// the exerciser moves, the series and the drawer's texts from its own record of answers. It
// reads the program's state only to compare it.
class Oracle {
public:
    // now: the clock the exerciser sets for the program.
    explicit Oracle(std::function<qint64()> now);

    // After every step: reads the main window, checks what the step did against what it
    // expected (x: the judgement the step's release should bring) and takes the new state in.
    std::optional<QString> step(const Expectation &x);

    // The judgement a release on target (pressed and released cleanly or not) should bring.
    Expectation expectRelease(QWidget *target, bool clean, QPoint at) const;
    // The control a right (or a wrong) answer would click, if a question waits.
    QWidget *answerControl(bool right, double choice) const;

    // Typed note names and Return, as the strokes make them: a letter types a name while an
    // identification question waits, Backspace and Escape take it back, Return's press takes the
    // name typed (with none, the focused key or staff is pressed) and its release answers with
    // it, once, in whichever window it lands. The judgement the stroke should bring, worked out
    // before it is delivered to `window` (the top-level window that gets it).
    Expectation expectStroke(const Stroke &s, QWidget *window);
    // The window system took the keyboard from the main window; the focus left a control. A
    // press held there is cancelled.
    void mainDeactivated();
    void focusLeft(QObject *control);
    // After a stroke: the typed name and the marker as the strokes left them.
    std::optional<QString> checkTyping(Window1 *w) const;
    // The name being typed, as the strokes typed it.
    const QString &typed() const { return m_typed; }
    // The right answer's name while an identification question waits, else empty.
    QString rightName() const;

    // The exerciser fired a timer of the main window.
    void timerFired(const QString &name);
    // A buzzer still running after its six ticks, or nothing.
    std::optional<QString> checkBuzzers() const;

    // The drawer's labels against the texts the record gives, as they stand (no refresh).
    std::optional<QString> checkDrawer(Window1 *w) const;
    // Every entry of the series against the record.
    std::optional<QString> checkSeries(Window1 *w) const;

    // The answers a practice history should hold: those judged while keeping was on, since
    // the history was last forgotten.
    struct Kept {
        int question = 0;
        int mode = 0;
        bool right = false;
    };
    void setKeeping(bool on) { m_keeping = on; }
    // The user confirmed Forget: the answers kept until now go when the history says it forgot
    // them; those judged meanwhile stay.
    void forgetRequested() { m_forgetting.push_back(m_kept.size()); }
    void forgetKept();
    const std::vector<Kept> &kept() const { return m_kept; }

    int answers() const { return m_answers; }
    int wraps() const { return m_wraps; }
    int games() const { return m_games; }
    int gamesEnded() const { return m_gamesEnded; }
    bool running() const { return m_running; }

private:
    struct Question {
        bool waiting = false;
        bool writing = false;
        QString label;
        std::array<int, 4> pictures{}; // the picture each staff showed last with a signature
        QString tonic;                 // identification: the key that is right
        int target = -1;               // writing: the staff that is right
        qint64 shownAt = 0;
    };
    struct Texts {
        QString score, testTime, avScore, avTime, minutes;
        bool statsEnabled = false;
    };

    std::optional<QString> readQuestion(Window1 *w, bool fresh);
    // Flashed games: a new question's staves show until the flash fires, then are blank.
    std::optional<QString> checkFlash(Window1 *w, bool fresh);
    std::optional<QString> record(Window1 *w, int score);
    void refreshDrawer() { m_shown = m_texts; }

    std::function<qint64()> m_now;
    bool m_seen = false;
    bool m_running = false;
    int m_gameNum = 0;
    Question m_question;

    // The series as the answers make it.
    static constexpr int kSize = 1001;
    int m_counter = 0;
    std::vector<double> m_scores = std::vector<double>(kSize);
    std::vector<double> m_times = std::vector<double>(kSize);
    std::vector<double> m_averageScores = std::vector<double>(kSize);
    std::vector<double> m_averageTimes = std::vector<double>(kSize);
    std::vector<QString> m_labels = std::vector<QString>(kSize);

    Texts m_texts; // what the main window has formatted
    Texts m_shown; // what the drawer copied at its last refresh
    int m_countShown = 0;
    int m_minutes = 0;
    std::array<int, 4> m_buzzerTicks{{-1, -1, -1, -1}};
    bool m_flashDue = false;     // the flash fired in this step
    bool m_flashed = false;      // the question's flash has fired
    bool m_questionBack = false; // a wrong answer's mark ended in this step

    // The name typed, the key a Return's press took it for (until the release), the focused
    // control Return is pressing.
    QString m_typed;
    QString m_returnHeld;
    QPointer<Canvas> m_focusHeld;

    Kept keptOf(int score) const;
    bool m_keeping = false;
    std::vector<Kept> m_kept;
    std::vector<std::size_t> m_forgetting; // the kept count at each confirmed Forget

    int m_answers = 0;
    int m_wraps = 0;
    int m_games = 0;
    int m_gamesEnded = 0;
};

} // namespace velkora::exerciser
