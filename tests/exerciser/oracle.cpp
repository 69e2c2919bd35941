// SPDX-License-Identifier: MIT
// The answer oracle: what a release should have judged, and the invariants after every event.
#include "exerciser/oracle.h"

#include "app/instance.h"
#include "app/module1.h"
#include "exerciser/exerciser.h"
#include "exerciser/statisticslabels.h"
#include "support/testsupport.h"
#include "trainer/canvas.h"
#include "trainer/catalogue.h"
#include "trainer/keyboard.h"
#include "trainer/keyhitarea.h"
#include "trainer/selection.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace velkora::exerciser {

namespace {

bool ourClass(const QObject *o)
{
    const char *name = o->metaObject()->className();
    return name[0] != 'Q';
}

} // namespace

Expectation expectRelease(QWidget *target, bool clean, bool pressAccepted, QPoint at)
{
    Expectation x;
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !target || !pressAccepted)
        return x;
    if (auto *k = qobject_cast<KeyHitArea *>(target)) {
        if (!w->playing || !w->questionShown())
            return x;
        const auto info = velkora::keyboardKey(k->index());
        x.what = Expectation::Judged;
        x.score = info && velkora::isRightIdentification(
                              info->tonic, velkora::Question{w->keypic[0]}, w->ScaleOffset)
                      ? 100
                      : 0;
        return x;
    }
    if (auto *c = qobject_cast<Canvas *>(target)) {
        if (!w->playing || !w->questionShown() || !velkora::isWritingGame(Module1::gGameNum))
            return x;
        const bool inside =
            at.x() >= 0 && at.y() >= 0 && at.x() <= c->width() && at.y() <= c->height();
        if (!inside)
            return x;
        x.what = clean ? Expectation::Judged : Expectation::Maybe;
        x.score = c->index() == w->SavedFour ? 100 : 0;
    }
    return x;
}

void Exerciser::note(std::optional<QString> bad)
{
    if (bad && !m_pendingFailure)
        m_pendingFailure = bad;
}

std::optional<QString> Exerciser::checkJudgement(const Snapshot &before, int what, int score)
{
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w || !before.exists)
        return std::nullopt;
    const velkora::Series &s = w->series;
    const int now = s.Counter1;
    const int next = before.counter < velkora::Series::kLastWritten ? before.counter + 1 : 0;
    const bool advanced = now == next && now != before.counter;
    const bool started = !before.playing && w->playing;
    if (started)
        ++m_figures.gamesStarted;

    if (what == Expectation::None || (what == Expectation::Maybe && !advanced)) {
        if (now == before.counter || (started && now == 0))
            return std::nullopt;
        return QStringLiteral("Counter1 went from %1 to %2 without a judged answer")
            .arg(before.counter)
            .arg(now);
    }
    if (!advanced)
        return QStringLiteral("a release that judges left Counter1 at %1 (was %2)")
            .arg(now)
            .arg(before.counter);

    ++m_figures.answersJudged;
    if (now == 0)
        ++m_figures.seriesWraps;
    const auto at = static_cast<std::size_t>(before.counter);
    if (score >= 0 && s.Scores[at] != score)
        return QStringLiteral("answer %1 scored %2, the question asked for %3")
            .arg(before.counter)
            .arg(s.Scores[at])
            .arg(score);
    if (s.Scores[at] != 0 && s.Scores[at] != 100)
        return QStringLiteral("answer %1 scored %2").arg(before.counter).arg(s.Scores[at]);
    if (s.Answers[at] != before.label)
        return QStringLiteral("answer %1 recorded the label \"%2\", the question showed \"%3\"")
            .arg(before.counter)
            .arg(s.Answers[at], before.label);
    double sum = 0;
    for (std::size_t i = 0; i <= at; ++i)
        sum += s.Scores[i];
    if (std::abs(s.AverageScores[at] - sum / static_cast<double>(at + 1)) > 1e-9)
        return QStringLiteral("answer %1: average score %2, the scores give %3")
            .arg(before.counter)
            .arg(s.AverageScores[at])
            .arg(sum / static_cast<double>(at + 1));
    const qint64 seconds = std::max<qint64>(0, m_clock->now() - before.testStart);
    const double time = s.Scores[at] == 100 ? 600.0 - static_cast<double>(seconds) : 800.0;
    if (s.TimeTo100s[at] != time)
        return QStringLiteral("answer %1: stored time %2, expected %3")
            .arg(before.counter)
            .arg(s.TimeTo100s[at])
            .arg(time);
    return std::nullopt;
}

std::optional<QString> Exerciser::check(const Event &, const Snapshot &)
{
    if (Window1 *w = velkora::Instance<Window1>::existing()) {
        const int c = w->series.Counter1;
        if (c < 0 || c > velkora::Series::kLastWritten)
            return QStringLiteral("Counter1 is %1").arg(c);
        if (w->playing != w->ButtonStop->isEnabled())
            return QStringLiteral("playing is %1 but Reset is %2")
                .arg(w->playing ? QStringLiteral("on") : QStringLiteral("off"),
                     w->ButtonStop->isEnabled() ? QStringLiteral("enabled")
                                                : QStringLiteral("disabled"));
        if (w->ButtonPlay->isEnabled() == w->ButtonStop->isEnabled())
            return QStringLiteral("Start and Reset are both %1")
                .arg(w->ButtonPlay->isEnabled() ? QStringLiteral("enabled")
                                                : QStringLiteral("disabled"));
        if (!w->playing && w->questionShown())
            return QStringLiteral("a question waits while no game runs");
        if (auto bad = labelsMatch(w); bad)
            return bad;
    }

    QHash<QByteArray, int> instances;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (ourClass(w))
            ++instances[w->metaObject()->className()];
    for (auto it = instances.cbegin(); it != instances.cend(); ++it)
        if (it.value() > 1)
            return QStringLiteral("%1 instances of %2")
                .arg(it.value())
                .arg(QLatin1String(it.key()));

    if (m_yields > kMaxYieldsPerEvent)
        return QStringLiteral("one event yielded %1 times: a draw loop spins").arg(m_yields);

    bool answered = false;
    QMetaObject::invokeMethod(
        this, [&answered] { answered = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    if (!answered)
        return QStringLiteral("the application did not answer the next event");
    return std::nullopt;
}

} // namespace velkora::exerciser
