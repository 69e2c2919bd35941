// SPDX-License-Identifier: MIT
// Latency figures of what the user sees, on the platform the run is given (offscreen, or xcb
// on a display): the answer path from the release on a key or staff to the main window's
// next question (or the mark of a wrong answer) painted and flushed, with every window open;
// a full repaint of the Stats window; GetScore. Prints a table and, with --json FILE, the
// figures for the README.
//   velkora_bench [--json FILE] [--iterations N] [--only NAME-PREFIX]
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "bench/session.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphcanvas.h"
#include "stats/graphwindow.h"
#include "tests/support/rightanswer.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1.h"
#include "trainer/window1layout.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace velkora;
namespace bench = velkora::bench;
using Clock = std::chrono::steady_clock;

namespace {

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(v.size() - 1, at)];
}

struct Figure {
    QString name;
    QString unit;
    std::vector<double> samples;
    int skipped = 0;
};

QJsonObject toJson(const Figure &f)
{
    return QJsonObject{{QStringLiteral("name"), f.name},
                       {QStringLiteral("unit"), f.unit},
                       {QStringLiteral("median"), quantile(f.samples, 0.5)},
                       {QStringLiteral("p99"), quantile(f.samples, 0.99)},
                       {QStringLiteral("max"), quantile(f.samples, 1.0)},
                       {QStringLiteral("n"), static_cast<int>(f.samples.size())},
                       {QStringLiteral("skipped"), f.skipped}};
}

void print(const Figure &f)
{
    std::printf("%-58s %9.3f %9.3f %9.3f %s  (n %zu, left out %d; fastest %.3f)\n",
                qPrintable(f.name), quantile(f.samples, 0.5), quantile(f.samples, 0.99),
                quantile(f.samples, 1.0), qPrintable(f.unit), f.samples.size(), f.skipped,
                quantile(f.samples, 0.0));
    std::fflush(stdout);
}

// Notes whether a widget has been painted since the last reset.
class PaintSeen : public QObject {
public:
    bool seen = false;
    void watch(QWidget *w) { w->installEventFilter(this); }
    void unwatch(QWidget *w) { w->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// Every window open: both drawers and the Stats window.
void openEveryWindow()
{
    Window1 *w = window1();
    for (DrawerWindow *d :
         {static_cast<DrawerWindow *>(w->Drawer()), static_cast<DrawerWindow *>(w->Drawer2())})
        if (d->IsClosed())
            d->Toggle();
    // The drawers slide: let them arrive.
    for (int i = 0; i < 200; ++i)
        bench::settle();
    bench::openStatsWindow();
    w->activateWindow();
    bench::settle();
}

struct Shown {
    std::array<int, 4> keypic;
    QString label;
    bool operator==(const Shown &) const = default;
};

Shown shown(const Window1 *w)
{
    return {w->keypic(), w->StaticText3()->text()};
}

// From the release to the end of the main window's paint pass that painted `outcome`.
class AnswerTimer {
public:
    AnswerTimer(bench::BenchApp &app, Window1 *w) : m_app(app), m_w(w)
    {
        m_app.painted = [this](QObject *window) {
            if (m_running && window == m_w && m_outcome.seen) {
                m_end = Clock::now();
                m_running = false;
            }
        };
    }
    ~AnswerTimer() { m_app.painted = {}; }

    // Releases the pressed key or staff; the time until `outcome` has been painted, or a
    // negative number when it was not painted.
    double release(QWidget *outcome)
    {
        m_outcome.seen = false;
        m_outcome.watch(outcome);
        m_running = true;
        const auto start = Clock::now();
        bench::releaseAnswer();
        // A paint the handler left to the event loop still counts, up to the first idle pass.
        if (m_running)
            bench::settle();
        m_outcome.unwatch(outcome);
        const bool painted = !m_running;
        m_running = false;
        return painted ? std::chrono::duration<double, std::milli>(m_end - start).count() : -1;
    }

private:
    bench::BenchApp &m_app;
    Window1 *m_w;
    PaintSeen m_outcome;
    bool m_running = false;
    Clock::time_point m_end;
};

void freshSeriesNow(Window1 *w)
{
    // A long series costs more (its averages): a new game every 200 answers keeps every
    // iteration in the same range.
    if (w->series().Counter1 >= 200) {
        w->ButtonStop()->click();
        w->ButtonPlay()->click();
        bench::settle();
    }
}

Figure rightAnswers(bench::BenchApp &app, int gameType, int iterations)
{
    Window1 *w = window1();
    bench::startGame(gameType);
    Figure f{QStringLiteral("answer.%1.right")
                 .arg(isWritingGame(gameType) ? "writing" : "identification"),
             QStringLiteral("ms"),
             {}};
    AnswerTimer timer(app, w);
    while (static_cast<int>(f.samples.size()) < iterations) {
        freshSeriesNow(w);
        if (!bench::pressRightAnswer())
            break;
        bench::settle();
        const Shown before = shown(w);
        // The staff the next question is drawn on first; in writing the label names any.
        const double ms = timer.release(w->StaffCanvas()[0]);
        if (ms < 0 || shown(w) == before)
            ++f.skipped; // the same question came again: nothing new to paint
        else
            f.samples.push_back(ms);
        bench::settle();
    }
    return f;
}

Figure wrongAnswers(bench::BenchApp &app, int gameType, int iterations)
{
    Window1 *w = window1();
    bench::startGame(gameType);
    const bool writing = isWritingGame(gameType);
    Figure f{QStringLiteral("answer.%1.wrong").arg(writing ? "writing" : "identification"),
             QStringLiteral("ms"),
             {}};
    AnswerTimer timer(app, w);
    while (static_cast<int>(f.samples.size()) < iterations) {
        freshSeriesNow(w);
        QWidget *target = test::wrongAnswerTarget(w);
        if (!target || !bench::press(target))
            break;
        bench::settle();
        const int staff = writing ? static_cast<Canvas *>(target)->index() : 0;
        const double ms = timer.release(w->xxText()[static_cast<std::size_t>(staff)]);
        if (ms < 0)
            ++f.skipped;
        else
            f.samples.push_back(ms);
        bench::settle();
        // The flashing ends as at its last tick, then a right answer brings a new question.
        w->game()->setBuzzercount(staff, Game::kBuzzerLastTick);
        w->buzzer_Action(staff);
        bench::answerRight();
    }
    return f;
}

// What reaches the screen between two questions: every paint pass of the main window from the
// release until the event loop is idle again, read back from the window system as the user
// would see it. A frame is blank where a staff shows no ink (the staff lines are dark).
struct FrameCheck {
    int answers = 0;
    int frames = 0;
    int blank = 0;
};

bool staffHasInk(const QImage &frame, const QRect &staff)
{
    for (int y = staff.top(); y <= staff.bottom(); ++y)
        for (int x = staff.left(); x <= staff.right(); ++x)
            if (qGray(frame.pixel(x, y)) < 100)
                return true;
    return false;
}

FrameCheck checkFrames(bench::BenchApp &app, int gameType, int answers)
{
    Window1 *w = window1();
    bench::startGame(gameType);
    FrameCheck check;
    bool watching = false;
    app.painted = [&](QObject *window) {
        if (!watching || window != w)
            return;
        const qreal ratio = w->devicePixelRatioF();
        const QImage frame = w->screen()->grabWindow(w->winId()).toImage();
        ++check.frames;
        for (const Canvas *staff : w->StaffCanvas()) {
            if (!staff->isVisible())
                continue;
            const QRect r(staff->mapTo(w, QPoint(0, 0)) * ratio, staff->size() * ratio);
            if (!staffHasInk(frame, r & frame.rect())) {
                ++check.blank;
                break;
            }
        }
    };
    for (int i = 0; i < answers; ++i) {
        if (!bench::pressRightAnswer())
            break;
        bench::settle();
        watching = true;
        bench::releaseAnswer();
        bench::settle();
        watching = false;
        ++check.answers;
    }
    app.painted = {};
    return check;
}

Figure statsRepaint(int iterations)
{
    Window1 *w = window1();
    w->ButtonStop()->click();
    bench::startGame(0);
    for (int i = 0; i < 30; ++i)
        bench::answerRight();
    GraphWindow *g = bench::openStatsWindow();
    for (QCheckBox *c :
         {g->CheckTicks, g->CheckColor, g->CheckStraight, g->CheckShadow, g->CheckMouse})
        c->setChecked(true);
    g->RadioGridSize[0]->setChecked(true);
    bench::settle();
    Figure f{QStringLiteral("stats.repaint"), QStringLiteral("ms"), {}};
    PaintSeen graph;
    graph.watch(g->GraphCanvas[3]);
    for (int i = 0; i < iterations; ++i) {
        graph.seen = false;
        const auto t0 = Clock::now();
        // Everything: the content with every control on it, the graphs and the menu bar. The
        // graphs keep their pictures, which each canvas copies when it is painted itself.
        g->content()->update();
        g->repaintGraphs();
        for (QWidget *c : g->GraphCanvas)
            c->repaint();
        g->repaint();
        const auto t1 = Clock::now();
        if (graph.seen)
            f.samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        else
            ++f.skipped;
        bench::settle();
    }
    graph.unwatch(g->GraphCanvas[3]);
    return f;
}

Figure getScore(int index, int iterations)
{
    Window1 *w = window1();
    w->ButtonStop()->click();
    bench::settle();
    for (int i = 0; i <= Series::kLastWritten; ++i) {
        w->series().Scores[static_cast<std::size_t>(i)] = i % 3 ? 100 : 0;
        w->series().TimeTo100s[static_cast<std::size_t>(i)] = i % 3 ? 600 - i % 7 : 800;
    }
    w->game()->setTempscore(100);
    Figure f{QStringLiteral("getscore.%1").arg(index), QStringLiteral("us"), {}};
    for (int i = 0; i < iterations; ++i) {
        w->series().Counter1 = index;
        const auto t0 = Clock::now();
        w->GetScore();
        const auto t1 = Clock::now();
        f.samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    w->series().Counter1 = 0;
    bench::settle();
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    bench::BenchApp app(argc, argv);
    const char *json = nullptr;
    const char *only = "";
    int iterations = 1000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--json"))
            json = argv[i + 1];
        if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
        if (!std::strcmp(argv[i], "--iterations"))
            iterations = std::max(10, std::atoi(argv[i + 1]));
    }
    bench::startApp();
    openEveryWindow();
    const QString platform = QGuiApplication::platformName();
    std::printf("platform %s; median, p99 and max\n", qPrintable(platform));

    std::vector<Figure> figures;
    auto run = [&figures](Figure f) {
        print(f);
        figures.push_back(std::move(f));
    };
    // --only PREFIX runs the figures whose names start so (a profile of one of them).
    const auto wanted = [only](const char *name) {
        return !std::strncmp(name, only, std::strlen(only));
    };
    if (wanted("answer.identification.right"))
        run(rightAnswers(app, 0, iterations));
    if (wanted("answer.identification.wrong"))
        run(wrongAnswers(app, 0, iterations / 2));
    if (wanted("answer.writing.right"))
        run(rightAnswers(app, 3, iterations));
    if (wanted("answer.writing.wrong"))
        run(wrongAnswers(app, 3, iterations / 2));
    QJsonArray frameChecks;
    if (wanted("frames")) {
        for (int gameType : {0, 3}) {
            const FrameCheck c = checkFrames(app, gameType, iterations / 10);
            const QString name = QStringLiteral("frames.%1")
                                     .arg(isWritingGame(gameType) ? "writing" : "identification");
            std::printf("%-58s %d answers, %d frames of the main window, %d with a blank staff\n",
                        qPrintable(name), c.answers, c.frames, c.blank);
            frameChecks.append(QJsonObject{{QStringLiteral("name"), name},
                                           {QStringLiteral("answers"), c.answers},
                                           {QStringLiteral("frames"), c.frames},
                                           {QStringLiteral("blank"), c.blank}});
        }
    }
    if (wanted("stats.repaint"))
        run(statsRepaint(iterations / 2));
    for (int index : {0, 500, 989})
        if (wanted("getscore"))
            run(getScore(index, iterations));

    if (json) {
        QJsonArray all;
        for (const Figure &f : figures)
            all.append(toJson(f));
        QFile out(QString::fromLocal8Bit(json));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(QJsonDocument(QJsonObject{{QStringLiteral("platform"), platform},
                                            {QStringLiteral("figures"), all},
                                            {QStringLiteral("frames"), frameChecks}})
                      .toJson());
    }
    // Quitting as the program does: a practice history kept meanwhile writes what it was handed
    // before its database goes with the application.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
