// SPDX-License-Identifier: MIT
// The answer oracle: the question read from the screen, the right answer from the music, the
// series, its times and the drawer's texts from its own record of the answers.
#include "exerciser/oracle.h"

#include "base/instance.h"
#include "base/module1.h"
#include "controls/autobutton.h"
#include "drawers/settings2.h"
#include "exerciser/music.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <utility>

namespace velkora::exerciser {

namespace {

// Types 3 to 5 name a key and take a staff as the answer; in the other types a staff and a mode
// are shown and a piano key or a typed name answers.
bool writingGame(int gameNum)
{
    return gameNum >= 3 && gameNum <= 5;
}

// In these two types the staves go blank once the Flasher timer has fired; checkFlash holds them
// to it.
bool flashedGame(int gameNum)
{
    return gameNum == 1 || gameNum == 4;
}

// A whole percentage, halves away from zero.
QString percent(double v)
{
    // Two right answers out of three average 66.67, which floor(67.17) turns into "67%".
    return QStringLiteral("%1%").arg(static_cast<qint64>(std::floor(v + 0.5)));
}

// Seconds below a minute as they are; minutes as a decimal cut to three characters.
QString formatSeconds(qint64 s)
{
    // 45 gives "45 sec."; 120 gives "2 min.", without a decimal point, because the remainder is
    // zero.
    if (s < 60)
        return QStringLiteral("%1 sec.").arg(s);
    QString text = QString::number(s / 60);
    if (qint64 rest = s % 60; rest != 0) {
        text += QLatin1Char('.');
        // Long division by 60, one digit a turn: 119 s leaves 59, so 590/60 gives 9, then 500/60
        // gives 8, then 200/60 gives 3. "1.983" is then cut, not rounded, to "1.9".
        for (int i = 0; i < 3; ++i) {
            rest *= 10;
            text += QLatin1Char(static_cast<char>('0' + rest / 60));
            rest %= 60;
        }
    }
    return text.left(3) + QStringLiteral(" min.");
}

// A name after one more typed character, as a student types it: a letter starts a new name,
// a sharp or a flat after a lone letter makes it one; anything else leaves it.
QString typedOn(const QString &name, QChar c)
{
    // The accidental has to be tested before the letter, since a small b is also the note B in
    // upper case. "E" then "b" gives "Eb", a further "b" starts over with "B", and a capital B
    // after "E" starts a new name as well.
    const QChar letter = c.toUpper();
    if (name.size() == 1 && (c == u'#' || c == u'b'))
        return name + c;
    if (letter >= u'A' && letter <= u'G')
        return QString(letter);
    return name;
}

// The keypad's Enter carries the keypad modifier, which is masked out; Return with Shift, Ctrl or
// Alt does not count.
bool returnKey(const Stroke &s)
{
    return (s.key == Qt::Key_Return || s.key == Qt::Key_Enter) &&
           (s.mods & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QString minutesText(int minutes)
{
    return minutes == 1 ? QStringLiteral("Running for 1 minute")
                        : QStringLiteral("Running for %1 minutes").arg(minutes);
}

} // namespace

// The clock is passed in and read as whole seconds; readQuestion stamps a question with it and
// record takes the difference.
Oracle::Oracle(std::function<qint64()> now) : m_now(std::move(now)) {}

// Predicts what letting go of the mouse over a control does, without changing the record. An
// untouched Expectation means no answer; step() later turns a judged one into an entry.
Expectation Oracle::expectRelease(QWidget *target, bool clean, QPoint at) const
{
    Expectation x;
    if (!target || !m_question.waiting)
        return x;
    // A key is a Canvas too, so it has to be tried first: keys with an index up to 3 would
    // otherwise pass for staves below.
    if (auto *k = qobject_cast<KeyHitArea *>(target)) {
        if (m_question.writing)
            return x;
        x.what = Expectation::Judged;
        // The spelling counts, not the pitch: for the tonic "F#" the hit area 17 scores 100, while
        // 16, "Gb" on the same black key, scores 0. An index without a name equals no tonic and
        // scores 0.
        x.score = music::keyName(k->index()) == m_question.tonic ? 100 : 0;
        return x;
    }
    if (auto *c = qobject_cast<Canvas *>(target)) {
        // The four staves have the indices 0 to 3; other canvases answer nothing, nor do the
        // staves outside a writing game.
        if (!m_question.writing || c->index() > 3)
            return x;
        // The right and bottom edges still belong to the staff.
        if (at.x() < 0 || at.y() < 0 || at.x() > c->width() || at.y() > c->height())
            return x;
        // After an unclean click it is open whether the program takes the answer; step() decides
        // by whether Counter1 moved.
        x.what = clean ? Expectation::Judged : Expectation::Maybe;
        x.score = c->index() == m_question.target ? 100 : 0;
        x.staff = c->index();
    }
    return x;
}

// Picks a control that would give a right or a wrong answer now, or null when there is no visible
// window, no waiting question or no control that fits. The choice, from 0 to 1, selects among
// those that fit.
QWidget *Oracle::answerControl(bool right, double choice) const
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !w->isVisible() || !m_question.waiting)
        return nullptr;
    std::vector<QWidget *> fit;
    if (m_question.writing) {
        for (Canvas *c : w->StaffCanvas())
            if (c->isVisible() && c->isEnabled() && (c->index() == m_question.target) == right)
                fit.push_back(c);
    } else {
        // The key array has empty slots, hence the null test. More than one key can be right: the
        // tonic "C" fits both index 0 and index 31.
        for (KeyHitArea *k : w->key())
            if (k && k->isVisible() && (music::keyName(k->index()) == m_question.tonic) == right)
                fit.push_back(k);
    }
    if (fit.empty())
        return nullptr;
    // With three wrong staves a choice of 0.5 gives index 1; a choice of exactly 1.0 would give 3,
    // past the end, and is held to 2.
    const auto at = std::min(fit.size() - 1, static_cast<std::size_t>(choice * fit.size()));
    return fit[at];
}

QString Oracle::rightName() const
{
    return m_question.waiting && !m_question.writing ? m_question.tonic : QString();
}

// Follows a key stroke through the main window's rules and keeps what is typed and held between
// calls, so presses and releases must come in the order they are sent. "E", "b" and a press of
// Return yield nothing yet; the release of Return is then judged as "Eb".
Expectation Oracle::expectStroke(const Stroke &s, QWidget *window)
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !window)
        return {};
    const bool toMain = window == w;
    QWidget *focus = w->focusWidget() ? w->focusWidget() : w;
    if (returnKey(s)) {
        // A Return that took a name: its repeats are swallowed, its release anywhere answers.
        if (!m_returnHeld.isEmpty()) {
            // A held key repeats as pairs of release and press, so a repeated release must not be
            // taken for the answer.
            if (s.press || s.autoRepeat)
                return {};
            Expectation x;
            if (m_question.waiting && !m_question.writing) {
                x.what = Expectation::Judged;
                x.score = m_returnHeld == m_question.tonic ? 100 : 0;
            }
            // The name is dropped even if no question was waiting, or the next release of Return
            // would answer with it.
            m_returnHeld.clear();
            return x;
        }
        if (!toMain)
            return {};
        if (s.press && !m_typed.isEmpty()) {
            // The name moves from typed to held in one step, which also empties the typed note. A
            // repeated press leaves it where it is.
            if (!s.autoRepeat)
                m_returnHeld = std::exchange(m_typed, QString());
            return {};
        }
        // Else the focused key or staff, as a click there: the press on a visible one that
        // takes presses, the release on the one pressed.
        auto *canvas = qobject_cast<Canvas *>(focus);
        if (s.autoRepeat || !canvas)
            return {};
        if (s.press) {
            // A piano key accepts the press in whatever game type, though expectRelease gives no
            // answer for it in a writing game; a staff accepts it in writing games.
            const bool takes = qobject_cast<KeyHitArea *>(canvas) || writingGame(m_gameNum);
            if (!m_focusHeld && canvas->isVisible() && takes)
                m_focusHeld = canvas;
            return {};
        }
        // If the focus has moved since the press, the release belongs to another control and
        // answers nothing.
        if (m_focusHeld != canvas)
            return {};
        m_focusHeld.clear();
        return expectRelease(canvas, true, canvas->rect().center());
    }
    if (!toMain || !s.press)
        return {};
    // Backspace turns "Eb" into "E"; Escape empties the name.
    if (!m_typed.isEmpty() && (s.key == Qt::Key_Backspace || s.key == Qt::Key_Escape)) {
        m_typed = s.key == Qt::Key_Backspace ? m_typed.left(m_typed.size() - 1) : QString();
        return {};
    }
    // A control holding Return keeps the other keys; the rest reach the window, which types.
    if (m_focusHeld && focus == m_focusHeld)
        return {};
    // Letters count while a piano-key question waits. Shift is not among the modifiers that block
    // them, since "#" may need it.
    const bool asking = m_question.waiting && !m_question.writing;
    if (asking && s.text.size() == 1 &&
        !(s.mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        m_typed = typedOn(m_typed, s.text.front());
    return {};
}

// A Return pressed before the window lost activation must not answer when it is let go later. The
// typed name stays.
void Oracle::mainDeactivated()
{
    m_returnHeld.clear();
    m_focusHeld.clear();
}

// Ends a press held on that control. A name held by Return survives, as its release answers
// wherever the focus is.
void Oracle::focusLeft(QObject *control)
{
    if (control == m_focusHeld.data())
        m_focusHeld.clear();
}

std::optional<QString> Oracle::checkTyping(Window1 *w) const
{
    const QLabel *note = w->typedNote();
    // isHidden() tells the label's own state, whether or not its window is on the screen, so the
    // note must be hidden exactly while the name is empty.
    if (note->text() != m_typed || note->isHidden() != m_typed.isEmpty())
        return QStringLiteral("the typed name shows \"%1\"%2, the keys typed \"%3\"")
            .arg(note->text(), note->isHidden() ? QStringLiteral(" (hidden)") : QString(), m_typed);
    // The marker stands on a key while Return holds it, and only then.
    const bool held = !m_returnHeld.isEmpty() || qobject_cast<KeyHitArea *>(m_focusHeld.data());
    const bool shown = !w->RoundRectangle2()->isHidden();
    // The marker is demanded for a held name; for Return held on a focused key it is allowed but
    // not demanded.
    if (!m_returnHeld.isEmpty() && !shown)
        return QStringLiteral("Return holds %1 but no key is marked").arg(m_returnHeld);
    if (!held && shown)
        return QStringLiteral("a key is marked, but no Return holds one");
    return std::nullopt;
}

// Takes the object name of a timer that has fired and changes just the expectation; the program is
// compared with it in step() and the other checks.
void Oracle::timerFired(const QString &name)
{
    if (name == QLatin1String("TimerMinutes")) {
        m_texts.minutes = minutesText(++m_minutes);
        refreshDrawer();
        return;
    }
    if (name == QLatin1String("Flasher")) {
        // The question's time is up: its staves must be blank after this step.
        if (m_running && flashedGame(m_gameNum) && m_question.waiting)
            m_flashDue = true;
        return;
    }
    if (name.startsWith(QLatin1String("buzzer"))) {
        // "buzzer2" gives 2, the staff whose flashing the timer drives.
        const int i = name.mid(6).toInt();
        // After the mark's last tick the question comes back, with a flash of its own.
        if (i >= 0 && i < 4 && --m_buzzerTicks[static_cast<std::size_t>(i)] == 0)
            m_questionBack = true;
    }
}

// A buzzer may run while its staff has ticks left; step() grants them on a wrong answer and
// timerFired() counts them down.
std::optional<QString> Oracle::checkBuzzers() const
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w)
        return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
        if (w->buzzer()[i]->isActive() && m_buzzerTicks[i] <= 0)
            return QStringLiteral("buzzer%1 still runs after the six ticks of its flashing").arg(i);
    return std::nullopt;
}

// Brings the record up to date after one event and returns the first disagreement. The answer is
// recorded before the question is read again, because its label, time and pictures are those of
// the old question; the flash comes last, since it needs the new one.
std::optional<QString> Oracle::step(const Expectation &x)
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w)
        return std::nullopt;
    const bool running = w->ButtonStop()->isEnabled();
    const int gameNum = Module1::gGameNum;
    const int counter = w->series().Counter1;
    if (!m_seen) {
        // The main window has just come up: an empty series, the drawer's first refresh.
        m_seen = true;
        m_running = running;
        m_gameNum = gameNum;
        m_counter = counter;
        m_texts.minutes = minutesText(0);
        refreshDrawer();
        m_typed.clear();
        return readQuestion(w, false);
    }

    bool right = false;
    if (x.what == Expectation::Judged || (x.what == Expectation::Maybe && counter != m_counter)) {
        right = x.score == 100;
        if (auto bad = record(w, x.score))
            return bad;
        if (!right) {
            // Six ticks at the buzzer's 150 ms make 900 ms of flashing; another wrong answer on
            // the same staff starts the count again.
            m_buzzerTicks[static_cast<std::size_t>(x.staff)] = 6;
        } else if (m_question.writing) {
            // A right answer ends any flashing at its next tick.
            for (int &t : m_buzzerTicks)
                t = std::min(t, 1);
        }
    } else if (counter != m_counter && !(!m_running && running)) {
        // Start may reset the counter without an answer, which the condition lets through; the
        // value it leaves is checked below.
        return QStringLiteral("Counter1 went from %1 to %2 without a judged answer")
            .arg(m_counter)
            .arg(counter);
    }

    // A change of game type passes through Reset, which refreshes the drawer.
    if (gameNum != m_gameNum)
        refreshDrawer();
    m_gameNum = gameNum;
    const bool started = !m_running && running;
    // An enabled Stop button is the sign of a running game, so its going off marks the end.
    if (m_running && !running) {
        ++m_gamesEnded;
        refreshDrawer();
    }
    m_running = running;
    if (started) {
        ++m_games;
        // The stored scores and times need no clearing: entries are overwritten from index 0, and
        // the averages read no further than the current one. The running minutes go on across
        // games.
        m_counter = 0;
        m_texts.score = QStringLiteral("---");
        m_texts.testTime.clear();
        m_texts.avScore.clear();
        m_texts.avTime.clear();
        m_texts.statsEnabled = false;
        if (counter != 0)
            return QStringLiteral("Start left Counter1 at %1").arg(counter);
    }
    // A wrong answer leaves the question standing, so readQuestion then reports a changed label as
    // an error.
    const bool fresh = started || (right && running);
    // A new question, or the game's end, takes the name being typed back.
    if (fresh || !running)
        m_typed.clear();
    if (auto bad = readQuestion(w, fresh))
        return bad;
    return checkFlash(w, fresh);
}

std::optional<QString> Oracle::checkFlash(Window1 *w, bool fresh)
{
    // Both marks are taken down before the early return, so one left from a game that has ended
    // cannot blank the next question.
    const bool due = std::exchange(m_flashDue, false);
    const bool back = std::exchange(m_questionBack, false);
    if (!m_running || !flashedGame(m_gameNum) || !m_question.waiting)
        return std::nullopt;
    // A shown question starts a new flash period, even if the old one ran out in the same step.
    if (fresh || back) {
        m_flashed = false;
        if (!w->Flasher()->isActive())
            return QStringLiteral("a question of a flashed game is shown with no flash set");
        return std::nullopt;
    }
    // Once the time is up the staves must stay blank at later steps too, until a new question or
    // the end of a buzzer's flashing.
    m_flashed = m_flashed || due;
    const int staves = m_question.writing ? 4 : 1;
    for (int i = 0; i < staves; ++i) {
        const int id = w->StaffCanvas()[static_cast<std::size_t>(i)]->backdropId();
        if (m_flashed && id != music::kBlankStaff)
            return QStringLiteral("staff %1 still shows picture %2 after the flash's time")
                .arg(i)
                .arg(id);
        if (!m_flashed && id == music::kBlankStaff)
            return QStringLiteral("staff %1 went blank before the flash's time").arg(i);
    }
    return std::nullopt;
}

// Works out the entry from the oracle's own figures first, then compares the program's newest
// entry with it.
std::optional<QString> Oracle::record(Window1 *w, int score)
{
    const int k = m_counter;
    const auto at = static_cast<std::size_t>(k);
    const qint64 seconds = std::max<qint64>(0, m_now() - m_question.shownAt);
    m_scores[at] = score;
    m_labels[at] = m_question.label;
    double sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += m_scores[static_cast<std::size_t>(i)];
    m_averageScores[at] = sum / (k + 1);
    // A right answer after 12 s is stored as 588, a wrong one as 800. One within the same second
    // gives 600, which the test below leaves out of the average time.
    m_times[at] = score == 100 ? 600.0 - static_cast<double>(seconds) : 800.0;
    int timed = 0;
    qint64 total = 0;
    for (int i = 0; i <= k; ++i) {
        const double t = m_times[static_cast<std::size_t>(i)];
        if (t < 600.0) {
            ++timed;
            total += static_cast<qint64>(600.0 - t);
        }
    }
    // Stored times 588, 800 and 580 give two timed answers with 32 s in total, so the average is
    // 600 - 16 = 584.
    m_averageTimes[at] = timed > 0 ? 600.0 - static_cast<double>(total) / timed : 800.0;
    // Entry 990 is the last; after it the series starts again at 0 and the averages with it.
    m_counter = k < 990 ? k + 1 : 0;
    ++m_answers;
    if (m_keeping)
        m_kept.push_back(keptOf(score));
    if (m_counter == 0)
        ++m_wraps;

    m_texts.score = percent(score);
    m_texts.avScore = percent(m_averageScores[at]);
    // After a wrong answer the drawer keeps the time of the last right one.
    if (score == 100)
        m_texts.testTime = formatSeconds(seconds);
    if (timed > 0)
        m_texts.avTime = formatSeconds(total / timed);
    m_texts.statsEnabled = true;
    refreshDrawer();
    // Counted from k, not from the counter, which is already 0 after entry 990 while the drawer
    // shows 991.
    m_countShown = k + 1;

    const velkora::Series &s = w->series();
    if (s.Counter1 != m_counter)
        return QStringLiteral("answer %1: Counter1 is %2, the record gives %3")
            .arg(k)
            .arg(s.Counter1)
            .arg(m_counter);
    if (s.Scores[at] != score)
        return QStringLiteral("answer %1 scored %2, the question asked for %3")
            .arg(k)
            .arg(s.Scores[at])
            .arg(score);
    if (s.Answers[at] != m_labels[at])
        return QStringLiteral("answer %1 recorded the label \"%2\", the question showed \"%3\"")
            .arg(k)
            .arg(s.Answers[at], m_labels[at]);
    // Whole seconds are exact in a double, so the times must match exactly; the averages below get
    // a small tolerance for rounding.
    if (s.TimeTo100s[at] != m_times[at])
        return QStringLiteral("answer %1: stored time %2, the clock gives %3")
            .arg(k)
            .arg(s.TimeTo100s[at])
            .arg(m_times[at]);
    if (std::abs(s.AverageScores[at] - m_averageScores[at]) > 1e-9)
        return QStringLiteral("answer %1: average score %2, the record gives %3")
            .arg(k)
            .arg(s.AverageScores[at])
            .arg(m_averageScores[at]);
    if (std::abs(s.Average100s[at] - m_averageTimes[at]) > 1e-9)
        return QStringLiteral("answer %1: average time %2, the record gives %3")
            .arg(k)
            .arg(s.Average100s[at])
            .arg(m_averageTimes[at]);
    return std::nullopt;
}

void Oracle::forgetKept()
{
    // With no counts queued, everything kept goes.
    if (m_forgetting.empty()) {
        m_kept.clear();
        return;
    }
    const std::size_t gone = std::min(m_forgetting.front(), m_kept.size());
    m_forgetting.erase(m_forgetting.begin());
    m_kept.erase(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(gone));
    // The queued counts run from the same start, so they shrink by what has gone: with 3 and 5
    // queued and six answers kept, the first call drops three and leaves a count of 2.
    for (std::size_t &n : m_forgetting)
        n -= std::min(n, gone);
}

// The question as the pictures and the label show it: the staff's (in writing the one that
// carries the key), the mode the label names.
Oracle::Kept Oracle::keptOf(int score) const
{
    Kept k;
    k.right = score == 100;
    QString word = m_question.label;
    int staff = 0;
    if (m_question.writing) {
        // "E Dorian:" becomes "Dorian:", the form degreeOfModeLabel knows.
        word = word.mid(word.indexOf(QLatin1Char(' ')) + 1);
        staff = std::max(0, m_question.target);
    }
    // Modes run from 0 for major to 6 for Locrian, with -1 for a label that names none.
    k.mode = music::degreeOfModeLabel(word).value_or(0) - 1;
    if (const auto s = music::staffOfPicture(m_question.pictures[static_cast<std::size_t>(staff)]))
        k.question = s->clef * 15 + s->accidentals + 7;
    return k;
}

std::optional<QString> Oracle::readQuestion(Window1 *w, bool fresh)
{
    // Between fresh questions the tonic, the target, the time shown and the pictures carry over.
    Question q = fresh ? Question{} : m_question;
    q.writing = writingGame(m_gameNum);
    // The text that says no ticked signature is enabled asks nothing.
    q.label = w->StaticText3()->text();
    if (q.label == velkora::Game::nothingThatFitsText())
        q.label.clear();
    const int staves = q.writing ? 4 : 1;
    for (int i = 0; i < staves; ++i) {
        const int id = w->StaffCanvas()[static_cast<std::size_t>(i)]->backdropId();
        // A blank staff leaves the stored picture alone, so a flashed question is still known
        // after its staves went blank. On a fresh question that waits, a blank staff is an error.
        if (music::staffOfPicture(id)) {
            q.pictures[static_cast<std::size_t>(i)] = id;
        } else if (id != music::kBlankStaff || (fresh && m_running && !q.label.isEmpty())) {
            return QStringLiteral("staff %1 shows picture %2 where a question should be")
                .arg(i)
                .arg(id);
        }
    }
    const bool waiting = m_running && !q.label.isEmpty();
    const bool wasWaiting = m_question.waiting;
    q.waiting = waiting;
    if (!fresh && waiting && (!wasWaiting || q.label != m_question.label)) {
        const QString before = wasWaiting ? m_question.label : QString();
        m_question = q;
        return QStringLiteral("the question label became \"%1\" (was \"%2\") without Start or "
                              "a right answer")
            .arg(q.label, before);
    }
    if (!fresh || !waiting) {
        m_question = q;
        return std::nullopt;
    }

    // The answer's time runs from the step in which the question was first seen.
    q.shownAt = m_now();
    m_question = q;
    if (!q.writing) {
        const auto degree = music::degreeOfModeLabel(q.label);
        if (!degree)
            return QStringLiteral("the label \"%1\" names no mode").arg(q.label);
        // Reading the staff without a test is sound here: the loop above has returned unless a
        // fresh, waiting question shows a signature.
        const music::Staff staff = *music::staffOfPicture(q.pictures[0]);
        if (!Module1::gbClefbutton[static_cast<std::size_t>(staff.clef)] ||
            !Module1::gbScaleButton[static_cast<std::size_t>(*degree - 1)])
            return QStringLiteral("the question (clef %1, \"%2\") is of a clef or mode that is "
                                  "switched off")
                .arg(staff.clef)
                .arg(q.label);
        // Two sharps with "Dorian:" give "E".
        m_question.tonic = music::tonic(staff.accidentals, *degree);
        return std::nullopt;
    }
    // The label is a tonic, a space and a mode: "Bb Minor:" has its space at 2, which leaves "Bb".
    const int space = static_cast<int>(q.label.indexOf(QLatin1Char(' ')));
    const auto degree = music::degreeOfModeLabel(q.label.mid(space + 1));
    if (space <= 0 || !degree)
        return QStringLiteral("the label \"%1\" names no key").arg(q.label);
    const QString tonic = q.label.left(space);
    std::vector<int> carrying;
    for (int i = 0; i < 4; ++i) {
        const music::Staff a = *music::staffOfPicture(q.pictures[static_cast<std::size_t>(i)]);
        if (!Module1::gbClefbutton[static_cast<std::size_t>(a.clef)])
            return QStringLiteral("staff %1 shows clef %2, which is switched off")
                .arg(i)
                .arg(a.clef);
        // The clef does not matter here: two sharps in treble and in bass would carry the same key
        // and make two staves right.
        for (int j = 0; j < i; ++j)
            if (music::staffOfPicture(q.pictures[static_cast<std::size_t>(j)])->accidentals ==
                a.accidentals)
                return QStringLiteral("staves %1 and %2 show the same signature").arg(j).arg(i);
        if (music::tonic(a.accidentals, *degree) == tonic)
            carrying.push_back(i);
    }
    if (carrying.size() != 1)
        return QStringLiteral("%1 staves carry the key of \"%2\"")
            .arg(carrying.size())
            .arg(q.label);
    if (!Module1::gbScaleButton[static_cast<std::size_t>(*degree - 1)])
        return QStringLiteral("\"%1\" is of a mode that is switched off").arg(q.label);
    m_question.target = carrying.front();
    return std::nullopt;
}

std::optional<QString> Oracle::checkDrawer(Window1 *w) const
{
    // The texts are compared while the drawer is open; a closed one passes.
    Settings2 *d = w->Drawer2();
    if (!d || !Module1::gSettingsWindowOpen2)
        return std::nullopt;
    const std::pair<QLabel *, const QString *> labels[] = {
        {d->StaticScore, &m_shown.score},     {d->StaticTestTime, &m_shown.testTime},
        {d->StaticAvScore, &m_shown.avScore}, {d->StaticAvTime, &m_shown.avTime},
        {d->StaticMinutes, &m_shown.minutes},
    };
    for (const auto &[label, text] : labels)
        if (label->text() != *text)
            return QStringLiteral("%1 shows \"%2\", the answers give \"%3\"")
                .arg(label->objectName(), label->text(), *text);
    const QString count = QStringLiteral("Stats (out of %1)").arg(m_countShown);
    if (d->StaticText4->text() != count)
        return QStringLiteral("StaticText4 shows \"%1\", the answers give \"%2\"")
            .arg(d->StaticText4->text(), count);
    if (d->StaticText4->isEnabled() != m_shown.statsEnabled ||
        d->PushStats->isEnabled() != m_shown.statsEnabled)
        return QStringLiteral("the Stats button is %1, the answers say %2")
            .arg(d->StaticText4->isEnabled() ? QStringLiteral("enabled")
                                             : QStringLiteral("disabled"),
                 m_shown.statsEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    return std::nullopt;
}

// record() checks an entry as it is written; this goes over the current series again and finds
// entries changed since. After a wrap it covers those below the counter.
std::optional<QString> Oracle::checkSeries(Window1 *w) const
{
    const velkora::Series &s = w->series();
    if (s.Counter1 != m_counter)
        return QStringLiteral("Counter1 is %1, the record gives %2").arg(s.Counter1).arg(m_counter);
    for (int i = 0; i < m_counter; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (s.Scores[at] != m_scores[at] || s.TimeTo100s[at] != m_times[at] ||
            std::abs(s.AverageScores[at] - m_averageScores[at]) > 1e-9 ||
            std::abs(s.Average100s[at] - m_averageTimes[at]) > 1e-9 ||
            s.Answers[at] != m_labels[at])
            return QStringLiteral("entry %1 of the series (%2, %3, %4, %5) differs from the record "
                                  "(%6, %7, %8, %9)")
                .arg(i)
                .arg(s.Scores[at])
                .arg(s.TimeTo100s[at])
                .arg(s.AverageScores[at])
                .arg(s.Average100s[at])
                .arg(m_scores[at])
                .arg(m_times[at])
                .arg(m_averageScores[at])
                .arg(m_averageTimes[at]);
    }
    return std::nullopt;
}

} // namespace velkora::exerciser
