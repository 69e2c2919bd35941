// SPDX-License-Identifier: MIT
// Liveness and cost: the event loop comes to rest after every event, only the timers a game
// needs run, windows show what they hold, and a game leaves no objects, timers or memory behind.
#include "exerciser/exerciser.h"

#include "base/instance.h"
#include "base/module1.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

// Qt's hooks for object-tracking tools: called as every QObject is made and destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace velkora::exerciser {

namespace {

// The shortest period a timer of the program has (the countdown's); anything faster that keeps
// running fires while nothing needs it.
constexpr int kShortestPeriodMs = 100;
// Passes of the event loop an event may take to come to rest (posted layouts, deferred repaints,
// a text field laying out a long text in steps under the sanitizers); a loop never ends.
constexpr int kMaxSettlePasses = 200;
// Objects a game may leave beyond the level the same windows had after an earlier game.
constexpr long kObjectSlack = 40;
// Timers likewise.
constexpr int kTimerSlack = 3;
// Resident memory the later games may add to what the first half of them used: Qt's pixmap
// cache alone may fill to 10 MB as more pictures and windows come up.
constexpr long kResidentSlackKb = 24 * 1024;

enum HookIndex { kAddQObject = 3, kRemoveQObject = 4 };
std::atomic<long> g_liveObjects{0};
void objectAdded(QObject *)
{
    ++g_liveObjects;
}
void objectRemoved(QObject *)
{
    --g_liveObjects;
}
// Qt blends a large see-through fill in bands on a pool of threads it starts at the first such
// fill, as many as the fill has bands up to a number that depends on the processors, and keeps
// while they are in use now and then. Started in full before any level is taken, they are in
// every level, instead of a rise of objects after whichever game first makes a larger fill.
void startFillThreads()
{
    constexpr int kRowsPerBand = 64;
    constexpr int kBands = 256;
    QImage scratch(16, kRowsPerBand * kBands, QImage::Format_RGB32);
    QPainter p(&scratch);
    p.fillRect(scratch.rect(), QColor(0, 0, 0, 40));
}

void installObjectHooks()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    startFillThreads();
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

QString nameOf(const QObject *o)
{
    QString s = QString::fromLatin1(o->metaObject()->className());
    if (!o->objectName().isEmpty())
        s += QLatin1Char(' ') + o->objectName();
    if (o->parent())
        s += QStringLiteral(" in ") + QString::fromLatin1(o->parent()->metaObject()->className());
    return s;
}

void collect(QObject *root, std::vector<QObject *> &out)
{
    out.push_back(root);
    for (QObject *c : root->findChildren<QObject *>())
        out.push_back(c);
}

std::vector<QObject *> allObjects()
{
    std::vector<QObject *> all;
    collect(qApp, all);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parent())
            collect(w, all);
    return all;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

bool sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

} // namespace

void Exerciser::settle()
{
    installObjectHooks();
    m_counting = true;
    int pass = 0;
    for (; pass < kMaxSettlePasses; ++pass) {
        m_activity = 0;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_activity == 0)
            break;
    }
    m_counting = false;
    if (pass == kMaxSettlePasses)
        note(QStringLiteral("the event loop never came to rest: %1 still got events after %2 "
                            "passes (a paint that asks for a paint, or a timer that keeps firing)")
                 .arg(m_lastActive)
                 .arg(kMaxSettlePasses));
}

std::optional<QString> Exerciser::checkTimers() const
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *o : allObjects()) {
        if (o->inherits("QAnimationDriver"))
            continue; // runs while a drawer slides, which the run steps itself
        // Velkora's timers: its own objects' and every QTimer. Qt's widgets keep short timers
        // of their own for a while after input (a text field's layout, scrolling).
        if (o->metaObject()->className()[0] == 'Q' && !qobject_cast<QTimer *>(o))
            continue;
        for (const auto &t : dispatcher->registeredTimers(o))
            if (t.interval < kShortestPeriodMs)
                return QStringLiteral("%1 runs a %2 ms timer while the program is at rest")
                    .arg(nameOf(o))
                    .arg(t.interval);
    }
    Window1 *w = velkora::Instance<Window1>::existing();
    if (!w)
        return std::nullopt;
    const int game = Module1::gGameNum;
    const bool running = w->ButtonStop()->isEnabled();
    if (!w->TimerMinutes()->isActive() || w->TimerMinutes()->interval() != 60000)
        return QStringLiteral("the running-time timer is not running every minute");
    if (w->MinTimer()->isActive() && (!running || (game != 2 && game != 5)))
        return QStringLiteral("the countdown runs outside a running 30-second game");
    if (w->MinTimer()->isActive() && w->MinTimer()->interval() != 100)
        return QStringLiteral("the countdown ticks every %1 ms").arg(w->MinTimer()->interval());
    if (w->Flasher()->isActive()) {
        if (game != 1 && game != 4)
            return QStringLiteral("the flash timer runs in game type %1").arg(game);
        if (w->Flasher()->interval() != (game == 1 ? 1000 : 3000))
            return QStringLiteral("the flash comes after %1 ms in game type %2")
                .arg(w->Flasher()->interval())
                .arg(game);
    }
    for (QTimer *b : w->buzzer())
        if (b->isActive() && b->interval() != 150)
            return QStringLiteral("%1 ticks every %2 ms").arg(b->objectName()).arg(b->interval());
    return m_oracle->checkBuzzers();
}

std::optional<QString> Exerciser::checkScreen() const
{
    for (QWidget *w : windows()) {
        if (qobject_cast<QMenu *>(w) || !w->windowHandle() || !w->windowHandle()->isExposed())
            continue;
        QScreen *screen = w->windowHandle()->screen();
        if (!screen)
            continue;
        QImage shown =
            screen->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QImage fresh = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != fresh.size() || shown.isNull())
            continue; // a window being resized: the next check sees it settled
        // A progress bar repaints only when its bar moves by a chunk: it may lag by less.
        for (QProgressBar *bar : w->findChildren<QProgressBar *>()) {
            if (!bar->isVisible())
                continue;
            const QRect r(bar->mapTo(w, QPoint()), bar->size());
            for (QImage *image : {&shown, &fresh}) {
                QPainter p(image);
                p.fillRect(r, Qt::black);
            }
        }
        if (shown == fresh)
            continue;
        // Text edges may come out a shade apart between two renderings; a stale control
        // differs outright.
        int differing = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                        std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
                if (d > 32 && differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        if (differing < 3)
            continue;
        if (qEnvironmentVariableIsSet("VELKORA_EXERCISER_SHOTS")) {
            shown.save(QStringLiteral("/tmp/exerciser-shown.png"));
            fresh.save(QStringLiteral("/tmp/exerciser-fresh.png"));
        }
        QWidget *at = w->childAt(first);
        return QStringLiteral("%1 shows old pixels (%2 of them, the first at %3,%4 in %5): it "
                              "was not repainted after a change")
            .arg(QLatin1String(w->metaObject()->className()))
            .arg(differing)
            .arg(first.x())
            .arg(first.y())
            .arg(at ? nameOf(at) : QStringLiteral("the window"));
    }
    return std::nullopt;
}

std::optional<QString> Exerciser::checkGameEnd()
{
    // What is open decides how many objects there are: the levels are kept by it.
    QStringList open;
    for (QWidget *w : QApplication::topLevelWidgets())
        open << QString::fromLatin1(w->metaObject()->className()) +
                    (w->isVisible() ? QStringLiteral("+") : QString());
    int animations = 0;
    for (QObject *o : allObjects())
        if (auto *a = qobject_cast<QAbstractAnimation *>(o);
            a && a->state() != QAbstractAnimation::Stopped)
            ++animations;
    open.sort();
    const QString key =
        open.join(QLatin1Char(' ')) + QStringLiteral(" animations %1").arg(animations);

    int timers = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // The game's own timers run by its rules, which checkTimers() holds them to.
    for (QObject *o : allObjects())
        if (!(qobject_cast<QTimer *>(o) && qobject_cast<velkora::Game *>(o->parent())))
            timers += static_cast<int>(dispatcher->registeredTimers(o).size());
    const long objects = g_liveObjects.load();
    m_residentKb.push_back(residentKb());

    if (qEnvironmentVariableIsSet("VELKORA_EXERCISER_LEVELS")) {
        QMap<QString, int> classes;
        for (QObject *o : allObjects())
            ++classes[QString::fromLatin1(o->metaObject()->className())];
        QString line;
        for (auto it = classes.cbegin(); it != classes.cend(); ++it)
            line += QStringLiteral(" %1=%2").arg(it.key()).arg(it.value());
        std::fprintf(stderr, "game end: %ld objects, %d timers, %ld kB; %s;%s\n", objects, timers,
                     m_residentKb.back(), qPrintable(key), qPrintable(line));
    }
    Level &level = m_levels[key];
    // The first game with these windows open may still be making what is kept for the run;
    // from the second on, the level stays, give or take what comes and goes by itself.
    if (++level.seen <= 2) {
        level.objects = objects;
        level.timers = timers;
        return std::nullopt;
    }
    if (objects > level.objects + kObjectSlack)
        return QStringLiteral("%1 live objects after this game, %2 after an earlier one with the "
                              "same windows open (%3)")
            .arg(objects)
            .arg(level.objects)
            .arg(key);
    if (timers > level.timers + kTimerSlack)
        return QStringLiteral("%1 timers after this game, %2 after an earlier one with the same "
                              "windows open (%3)")
            .arg(timers)
            .arg(level.timers)
            .arg(key);
    return std::nullopt;
}

std::optional<QString> Exerciser::checkEnd()
{
    if (auto bad = checkHistory(true))
        return bad;
    if (Window1 *w = velkora::Instance<Window1>::existing())
        if (auto bad = m_oracle->checkSeries(w))
            return bad;
    // Resident memory over repeated games; the sanitizers keep freed memory in quarantine, so
    // there the leak checker speaks instead.
    const std::size_t games = m_residentKb.size();
    if (games >= 8 && !sanitized()) {
        const long early = *std::max_element(m_residentKb.begin(),
                                             m_residentKb.begin() + static_cast<long>(games / 2));
        const long late = *std::max_element(m_residentKb.begin(), m_residentKb.end());
        m_figures.residentGrowthKb = late - early;
        if (late - early > kResidentSlackKb)
            return QStringLiteral("resident memory grew by %1 kB over %2 games")
                .arg(late - early)
                .arg(games);
    }
    return checkCost();
}

std::optional<QString> Exerciser::checkCost()
{
    // The cost of an answer: a handler that waits (sleeps, blocks on a file) keeps the GUI
    // thread off the CPU; the median answer must not.
    if (m_answerWaitMs.size() >= 20) {
        std::vector<double> wait = m_answerWaitMs;
        std::vector<long> switches = m_answerSwitches;
        std::nth_element(wait.begin(), wait.begin() + static_cast<long>(wait.size() / 2),
                         wait.end());
        std::nth_element(switches.begin(),
                         switches.begin() + static_cast<long>(switches.size() / 2), switches.end());
        m_figures.medianAnswerWaitMs = wait[wait.size() / 2];
        if (switches[switches.size() / 2] > 0 && wait[wait.size() / 2] > 10.0)
            return QStringLiteral("the median answer keeps the GUI thread waiting off the CPU "
                                  "for %1 ms")
                .arg(wait[wait.size() / 2], 0, 'f', 1);
    }
    return std::nullopt;
}

} // namespace velkora::exerciser
