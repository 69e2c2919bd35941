// SPDX-License-Identifier: MIT
// Writes what the Stats window shows on the screen, as a PNG after every step of a scripted run
// (answers one by one past the 30 a graph shows, every option, the demonstration set, an
// emptied and a wrapped series), for before/after comparisons of changes to how the graphs are
// painted: statsshots <directory>. The pictures are read back from the window's backing store,
// so a part the window failed to repaint shows. QT_SCALE_FACTOR=1.5 statsshots dir: the same on
// a denser screen.
#include "base/module1.h"
#include "core/series.h"
#include "stats/graphdata.h"
#include "stats/graphwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>

#include <cstdio>

using namespace velkora;

namespace {

QString g_dir;
int g_step = 0;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void shot(GraphWindow *g, const char *what)
{
    settle();
    const QImage screen =
        g->screen()->grabWindow(g->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QString name =
        QStringLiteral("%1-%2.png").arg(g_step++, 3, 10, QLatin1Char('0')).arg(QLatin1String(what));
    screen.save(QDir(g_dir).filePath(name));
}

// Right and wrong answers, quick and slow ones, some past the time axis's 25 seconds.
class Answers {
public:
    void next(Series &s)
    {
        m_state = m_state * 1103515245u + 12345u;
        const unsigned r = m_state >> 16;
        const bool right = r % 5 != 0;
        s.record(right ? 100 : 0, static_cast<qint64>(r % 31), QStringLiteral("C"));
    }

private:
    unsigned m_state = 7;
};

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is named: a screen large enough for the whole window at twice
    // the density. (Offscreen reads back only the window's size in device pixels: a denser
    // screen wants a real one, QT_QPA_PLATFORM=xcb with an X server of that size.)
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!screens.open())
            return 1;
        screens.write(R"({ "screens": [ { "name": "large", "x": 0, "y": 0, "width": 3000, )"
                      R"("height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    Module1::reset();
    QApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("statsshots");
    QDir().mkpath(g_dir);

    Series s;
    Answers answers;
    auto *g = new GraphWindow(s, false);
    g->show();
    settle();
    shot(g, "empty");
    const auto answer = [&](int count, const char *what) {
        for (int i = 0; i < count; ++i) {
            answers.next(s);
            g->repaintWindow();
            shot(g, what);
        }
    };
    answer(33, "answer");

    // Every option in turn, with answers between.
    for (int grid : {0, 2, 3, 4, 1}) {
        g->RadioGridSize[static_cast<std::size_t>(grid)]->setChecked(true);
        shot(g, "grid");
        answer(2, "answer-grid");
    }
    for (QCheckBox *c : {g->CheckTicks, g->CheckStraight, g->CheckColor, g->CheckShadow}) {
        c->toggle();
        shot(g, "option");
        answer(2, "answer-option");
    }
    g->RadioGridSize[0]->setChecked(true);
    for (QCheckBox *c : {g->CheckColor, g->CheckShadow})
        c->toggle();
    answer(3, "answer-every-option");
    for (QCheckBox *c : {g->CheckTicks, g->CheckStraight})
        c->toggle();
    g->RadioGridSize[1]->setChecked(true);

    // The demonstration set, then answers after it; emptied; a new game; the series wrapping.
    graph::FillGraph(s);
    g->repaintWindow();
    shot(g, "demo");
    answer(3, "answer-after-demo");
    graph::EmptyGraph(s);
    g->repaintWindow();
    shot(g, "emptied");
    answer(3, "answer-after-emptied");
    s.Counter1 = 0;
    g->repaintWindow();
    shot(g, "new-game");
    answer(2, "answer-new-game");
    s.Counter1 = Series::kLastWritten - 1;
    g->repaintWindow();
    shot(g, "near-the-end");
    answer(4, "answer-wrapping");

    // A paint of everything, as when the window is uncovered.
    g->update();
    for (QWidget *w : g->findChildren<QWidget *>())
        w->update();
    shot(g, "exposed");
    std::printf("%d pictures in %s, %g device pixels a pixel\n", g_step, qPrintable(g_dir),
                g->devicePixelRatioF());
    delete g;
    return 0;
}
