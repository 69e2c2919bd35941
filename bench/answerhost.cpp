// SPDX-License-Identifier: MIT
// With VELKORA_ANSWER_HOST set, the program takes a few commands on its standard input, one a
// line, from bench/velkora_xanswers, which answers from the X side and times what the X server
// sees. The program does nothing else differently: the answers come as real clicks through
// XTEST, and this only says where to click and which parts of the window show the outcome.
//
//   setup GAME-TYPE main|all|drawers|stats
//                              the main window alone, or both drawers out and the Stats window
//                              open, or only the drawers out, or only the Stats window open; the
//                              game type chosen and started. Answer: "ready WINDOW-ID
//                              STATS-WINDOW-ID" (0 when the Stats window is not open)
//   right | wrong              where to press for a right (or wrong) answer to the question on
//                              screen, in the root window's pixels, and how many answers the
//                              game has recorded before it: "at X Y N"
//   outcome                    after the answer, the parts of the main window (its pixels) that
//                              had to be painted to show it: the staves whose picture changed
//                              for a right answer, the red mark for a wrong one. "outcome N X Y W
//                              H ..." (N 0: the same question came again). A red mark's flashing
//                              then ends as at its last tick.
//   quit
//
// After each outcome the host also writes "timeline ..." (bench/xanswers.cpp says what is in
// it). VELKORA_HOST_TRACE writes each paint pass and paint of an answer to the standard error,
// VELKORA_HOST_TRACE_ALL every event the program is handed, with their times.
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "drawers/drawerwindow.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphwindow.h"
#include "tests/support/pointing.h"
#include "tests/support/rightanswer.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace velkora {
namespace {

void reply(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QRect inWindow(const QWidget *w)
{
    const qreal ratio = w->devicePixelRatioF();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return {(QPointF(at) * ratio).toPoint(), (QSizeF(w->size()) * ratio).toSize()};
}

QPoint onScreen(const QWidget *w, QPoint local)
{
    return (QPointF(w->mapToGlobal(local)) * w->devicePixelRatioF()).toPoint();
}

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// When the answer's events reached the program: the release handed to the main window, its
// first paint pass and its first paint of a staff or mark, on the driver's clock.
struct Timeline {
    double release = -1;
    double pass = -1;
    double paint = -1;
    int passes = 0;
    // The end of the main window's painting for the outcome (its overlay, painted last), and the
    // GUI thread's processor time from the release to then.
    double painted = -1;
    double cpuAtRelease = -1;
    double cpu = -1;
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class AnswerHost : public QObject {
public:
    AnswerHost() : m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &AnswerHost::readCommands);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        static const bool all = qEnvironmentVariableIsSet("VELKORA_HOST_TRACE_ALL");
        if (all &&
            (e->spontaneous() || e->type() == QEvent::Timer || e->type() == QEvent::UpdateRequest))
            std::fprintf(stderr, "%.3f event %d %s %s\n", monotonicMs(), int(e->type()),
                         watched->metaObject()->className(), qPrintable(watched->objectName()));
        if (!m_watching)
            return false;
        const QEvent::Type type = e->type();
        if (qEnvironmentVariableIsSet("VELKORA_HOST_TRACE") && m_line.release >= 0 &&
            (type == QEvent::UpdateRequest || type == QEvent::Paint))
            std::fprintf(stderr, "%.3f %s %s %s\n", monotonicMs(),
                         type == QEvent::Paint ? "paint" : "pass",
                         watched->metaObject()->className(), qPrintable(watched->objectName()));
        if (type == QEvent::MouseButtonRelease && m_line.release < 0 && watched->isWindowType()) {
            m_line.release = monotonicMs();
            m_line.cpuAtRelease = threadCpuMs();
        } else if (type == QEvent::Paint && m_line.release >= 0 && m_line.painted < 0 &&
                   watched->objectName() == QLatin1String("surface")) {
            // Its paint event comes last in the pass; the time of the paint itself is left out.
            m_line.painted = monotonicMs();
            m_line.cpu = threadCpuMs() - m_line.cpuAtRelease;
        } else if (type == QEvent::UpdateRequest && m_line.release >= 0 && watched == window1()) {
            if (m_line.pass < 0)
                m_line.pass = monotonicMs();
            ++m_line.passes;
        } else if (type == QEvent::Paint && m_line.release >= 0 && m_line.paint < 0 &&
                   (qobject_cast<Canvas *>(watched) || watched->objectName().startsWith("xxText")))
            m_line.paint = monotonicMs();
        return false;
    }

private:
    void readCommands()
    {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_pending.append(buffer, static_cast<int>(n));
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QByteArray line = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            command(line.split(' '));
        }
    }

    void command(const QList<QByteArray> &words)
    {
        const QByteArray &what = words.value(0);
        if (what == "setup")
            setup(words.value(1).toInt(), words.value(2));
        else if (what == "right" || what == "wrong")
            target(what == "right");
        else if (what == "outcome")
            outcome();
        else if (what == "quit")
            QCoreApplication::quit();
        else
            reply("error " + what);
    }

    void setup(int gameType, const QByteArray &config)
    {
        const bool drawers = config == "all" || config == "drawers";
        const bool stats = config == "all" || config == "stats";
        Window1 *w = window1();
        for (DrawerWindow *d :
             {static_cast<DrawerWindow *>(w->Drawer()), static_cast<DrawerWindow *>(w->Drawer2())})
            if (d->IsClosed() == drawers)
                d->Toggle();
        if (stats) {
            // Beside the main window, not over it, as a user would put it: the X server reports
            // no damage where another window covers the main window.
            GraphWindow *g = showStatsWindow();
            const QRect screen = g->screen()->geometry();
            g->move(screen.right() - g->frameGeometry().width() - 8, screen.top() + 8);
        } else if (GraphWindow *g = Instance<GraphWindow>::existing())
            g->close();
        w->Drawer()->Slidergame->setValue(gameType);
        if (w->ButtonStop()->isEnabled())
            w->ButtonStop()->click();
        w->ButtonPlay()->click();
        // The drawers slide for a while; the driver also waits for the screen to settle.
        QTimer::singleShot(700, this, [w] {
            const GraphWindow *g = Instance<GraphWindow>::existing();
            reply("ready " + QByteArray::number(w->winId()) + ' ' +
                  QByteArray::number(g ? g->winId() : 0));
        });
    }

    void target(bool right)
    {
        Window1 *w = window1();
        m_right = right;
        m_before = w->keypic();
        m_staff = 0;
        QWidget *t = right ? test::rightAnswerTarget(w) : test::wrongAnswerTarget(w);
        if (!t || !w->game()->judging()) {
            reply("none");
            return;
        }
        const bool writing = isWritingGame(Module1::gGameNum);
        if (writing && !right)
            m_staff = static_cast<Canvas *>(t)->index();
        const QPoint local =
            writing ? t->rect().center() : t->mapFrom(w, test::uncoveredPoint(t, w));
        const QPoint at = onScreen(t, local);
        m_line = Timeline{};
        m_watching = true;
        reply("at " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()) + ' ' +
              QByteArray::number(w->series().Counter1));
    }

    void outcome()
    {
        m_watching = false;
        Window1 *w = window1();
        QList<QRect> parts;
        if (m_right) {
            for (int i = 0; i < 4; ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (w->StaffCanvas()[at]->isVisible() && w->keypic()[at] != m_before[at])
                    parts << inWindow(w->StaffCanvas()[at]);
            }
        } else {
            parts << inWindow(w->xxText()[static_cast<std::size_t>(m_staff)]);
        }
        QByteArray line = "outcome " + QByteArray::number(parts.size());
        for (const QRect &r : parts)
            for (int v : {r.x(), r.y(), r.width(), r.height()})
                line += ' ' + QByteArray::number(v);
        reply(line);
        reply("timeline " + QByteArray::number(m_line.release, 'f', 3) + ' ' +
              QByteArray::number(m_line.pass, 'f', 3) + ' ' +
              QByteArray::number(m_line.paint, 'f', 3) + ' ' + QByteArray::number(m_line.passes) +
              ' ' + QByteArray::number(m_line.painted, 'f', 3) + ' ' +
              QByteArray::number(m_line.cpu, 'f', 3));
        if (!m_right) {
            // The flashing ends now, as at its last tick; the next answer finds the question back.
            w->game()->setBuzzercount(m_staff, Game::kBuzzerLastTick);
            w->buzzer_Action(m_staff);
        }
    }

    QSocketNotifier m_input;
    QByteArray m_pending;
    bool m_right = true;
    int m_staff = 0;
    std::array<int, 4> m_before{};
    bool m_watching = false;
    Timeline m_line;
};

} // namespace
} // namespace velkora

namespace {

void install()
{
    if (qEnvironmentVariableIsSet("VELKORA_ANSWER_HOST"))
        QTimer::singleShot(0, [] { new velkora::AnswerHost; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
