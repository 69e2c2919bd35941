// SPDX-License-Identifier: MIT
// Input delivery: each event turned into the presses, moves, keys, commands and timer firings a
// user and the window system would bring, against the windows that are up when it runs.
#include "exerciser/exerciser.h"

#include "base/instance.h"
#include "base/module1.h"
#include "controls/autobutton.h"
#include "controls/menu.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "drawers/drawerwindow.h"
#include "drawers/settings2.h"
#include "exerciser/music.h"
#include "support/pointing.h"
#include "support/testsupport.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"
#include "windows/startupscreen.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <utility>

#include <sys/resource.h>

namespace velkora::exerciser {

namespace {

// The window a window belongs to for modality: its parent window, else its transient parent.
QWindow *upOf(QWindow *w)
{
    if (!w)
        return nullptr;
    if (QWindow *p = w->parent())
        return p;
    return w->transientParent();
}

bool chainHolds(QWindow *from, QWindow *target)
{
    for (QWindow *w = from; w; w = upOf(w))
        if (w == target)
            return true;
    return false;
}

// True when a modal window keeps the window from its input, by the toolkit's own rule. An open
// popup menu takes the next press anywhere else, to close itself.
bool blocked(QWidget *window)
{
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup != window)
        return true;
    QWindow *handle = window->windowHandle();
    for (QWidget *m : QApplication::topLevelWidgets()) {
        if (m == window || !m->isVisible() || m->windowModality() == Qt::NonModal ||
            !m->windowHandle())
            continue;
        QWindow *mh = m->windowHandle();
        if (chainHolds(handle, mh))
            continue; // a window above the modal one
        if (m->windowModality() == Qt::ApplicationModal)
            return true;
        for (QWindow *w = handle; w; w = upOf(w))
            if (chainHolds(upOf(mh), w))
                return true;
    }
    return false;
}

bool tracksPress(QWidget *target, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !target->isEnabled())
        return false;
    if (qobject_cast<KeyHitArea *>(target))
        return true;
    return qobject_cast<Canvas *>(target) && velkora::isWritingGame(Module1::gGameNum);
}

} // namespace

bool Exerciser::eventFilter(QObject *watched, QEvent *event)
{
    if (m_trace &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType())
        std::fprintf(stderr, "    %s to %s %s\n",
                     event->type() == QEvent::MouseButtonPress     ? "press"
                     : event->type() == QEvent::MouseButtonRelease ? "release"
                                                                   : "double",
                     watched->metaObject()->className(), qPrintable(watched->objectName()));
    // The application's timers fire only when an event says so, which keeps a run repeatable.
    // So do the animations (the drawers' slide) and the help tags, which run on real time.
    // Faster timers fire as they come: none should run while the program is at rest.
    if (event->type() == QEvent::Timer && watched != m_firing.data()) {
        if (auto *t = qobject_cast<QTimer *>(watched); t && t->parent() && t->interval() >= 100)
            return true;
        if (watched == qApp || watched->inherits("QAnimationDriver"))
            return true;
    }
    // Forget confirmed, however its button was reached.
    if (event->type() == QEvent::Show &&
        watched->objectName() == QLatin1String("ForgetProgressQuestion") &&
        !watched->property("velkoraWatched").toBool()) {
        watched->setProperty("velkoraWatched", true);
        if (auto *forget = watched->findChild<QAbstractButton *>(QStringLiteral("Forget")))
            connect(forget, &QAbstractButton::clicked, this,
                    [this] { m_oracle->forgetRequested(); });
    }
    // What the window system does to the keyboard, for the oracle's typed names: a press held by
    // Return ends when the window loses the keyboard or the control its focus.
    if (event->type() == QEvent::WindowDeactivate && qobject_cast<Window1 *>(watched))
        m_oracle->mainDeactivated();
    else if (event->type() == QEvent::FocusOut && qobject_cast<Canvas *>(watched))
        m_oracle->focusLeft(watched);
    if (m_counting) {
        ++m_activity;
        m_lastActive =
            QStringLiteral("%1 %2 (event %3)")
                .arg(QLatin1String(watched->metaObject()->className()), watched->objectName())
                .arg(event->type());
    }
    return QObject::eventFilter(watched, event);
}

std::vector<QWidget *> Exerciser::windows() const
{
    std::vector<QWidget *> list;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowHandle())
            continue;
        if (w->windowType() == Qt::ToolTip)
            continue; // help tags come and go with the real clock
        list.push_back(w);
    }
    std::sort(list.begin(), list.end(), [](QWidget *x, QWidget *y) {
        const int c = qstrcmp(x->metaObject()->className(), y->metaObject()->className());
        if (c != 0)
            return c < 0;
        return x->objectName() < y->objectName();
    });
    return list;
}

QWidget *Exerciser::pickWindow(double choice) const
{
    const auto list = windows();
    if (list.empty())
        return nullptr;
    return list[static_cast<std::size_t>(pick(choice, static_cast<int>(list.size())))];
}

QWidget *Exerciser::frontWindow(double choice) const
{
    if (QWidget *w = QApplication::activeModalWidget(); w && w->isVisible())
        return w;
    if (QWindow *f = QGuiApplication::focusWindow())
        for (QWidget *w : windows())
            if (w->windowHandle() == f)
                return w;
    return pickWindow(choice);
}

QString Exerciser::windowList() const
{
    QString s;
    for (QWidget *w : windows())
        s += QLatin1Char(' ') + QLatin1String(w->metaObject()->className()) +
             (blocked(w) ? QStringLiteral("(blocked)") : QString());
    return s;
}

void Exerciser::perform(const Event &e)
{
    switch (e.kind) {
    case Event::Click:
    case Event::RightClick:
    case Event::DoubleClick:
        if (QWidget *w = pickWindow(e.a)) {
            const QPoint p = pointIn(w->rect(), e.b, e.c);
            click(w, p, e.kind == Event::RightClick ? Qt::RightButton : Qt::LeftButton,
                  e.kind == Event::DoubleClick);
        }
        break;
    case Event::AimedClick:
        aimedClick(e);
        break;
    case Event::RightAnswer:
        if (!answer(true, e))
            aimedClick(e);
        break;
    case Event::WrongAnswer:
        if (!answer(false, e))
            aimedClick(e);
        break;
    case Event::StartGame:
        pressGameButton(true);
        break;
    case Event::ResetGame:
        pressGameButton(false);
        break;
    case Event::Drag:
        drag(e);
        break;
    case Event::Key:
        key(e, false);
        break;
    case Event::Space:
        key(e, true);
        break;
    case Event::MenuCommand:
        menuCommand(e);
        break;
    case Event::Slider:
        slider(e);
        break;
    case Event::Timer:
        fireTimer(e);
        break;
    case Event::Clock:
        m_clock->advance(static_cast<qint64>(e.a * 5));
        break;
    case Event::CloseWindow:
        closeWindow(e);
        break;
    case Event::KindCount:
        break;
    }
}

// A handler that runs an event loop of its own (a menu's exec) would hold the run: the next
// pass of any loop closes what it opened, and the run counts it.
void Exerciser::armRescue()
{
    QMetaObject::invokeMethod(
        this, [this] { rescueNestedLoop(); }, Qt::QueuedConnection);
}

void Exerciser::rescueNestedLoop()
{
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    QWidget *open = QApplication::activePopupWidget();
    if (!open)
        open = QApplication::activeModalWidget();
    ++m_figures.nestedLoops;
    if (open) {
        m_figures.nestedLoopWindow = QString::fromLatin1(open->metaObject()->className());
        if (m_trace)
            std::fprintf(stderr, "  nested event loop in %s: closed\n",
                         open->metaObject()->className());
        open->close();
    }
    armRescue();
}

Exerciser::Cost Exerciser::Cost::now()
{
    Cost c;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    c.wallMs = static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    c.cpuMs = static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    c.switches = u.ru_nvcsw;
    return c;
}

void Exerciser::mouse(QWindow *window, QPoint pos, Qt::MouseButton button, QEvent::Type type)
{
    armRescue();
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~button;
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), m_buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, {}, m_timestamp);
    QCoreApplication::processEvents();
}

// Where a release goes: the pressed window while it is up; when the press closed it, the window
// now under the pointer gets it, as a window system would send it.
void Exerciser::release(QPointer<QWindow> pressed, QPoint pos, Qt::MouseButton button)
{
    if (pressed && pressed->isVisible()) {
        mouse(pressed, pos, button, QEvent::MouseButtonRelease);
        return;
    }
    const QPoint global = pressed ? pressed->mapToGlobal(pos) : pos;
    const auto list = windows();
    QWidget *under = nullptr;
    for (QWidget *w : list)
        if (w->frameGeometry().contains(global))
            under = w;
    if (!under && !list.empty())
        under = list.front();
    if (under)
        mouse(under->windowHandle(), under->mapFromGlobal(global), button,
              QEvent::MouseButtonRelease);
    else
        m_buttons &= ~button;
}

void Exerciser::click(QWidget *start, QPoint pos, Qt::MouseButton button, bool twice)
{
    QPointer<QWidget> window = start;
    for (int round = 0; round < (twice ? 2 : 1); ++round) {
        if (!window || !window->isVisible() || !window->windowHandle())
            return;
        QPointer<QWindow> handle = window->windowHandle();
        QPointer<QWidget> target = window->childAt(pos);
        if (!target)
            target = window.data();
        const bool tracks = !blocked(window) && tracksPress(target, button);
        if (m_trace)
            std::fprintf(stderr, "  press at %d,%d on %s %s, tracked %d\n", pos.x(), pos.y(),
                         target->metaObject()->className(), qPrintable(target->objectName()),
                         tracks);
        mouse(handle, pos, button, QEvent::MouseButtonPress);
        judge();
        Expectation x;
        if (tracks && target && window)
            x = m_oracle->expectRelease(target, true, target->mapFrom(window, pos));
        measuredRelease(handle, pos, button, x);
        // The second press of a double click comes within the interval; a single one never.
        m_timestamp += twice && round == 0 ? 10 : 1000;
    }
}

void Exerciser::aimedClick(const Event &e)
{
    QWidget *w = pickWindow(e.a);
    if (!w)
        return;
    std::vector<QWidget *> controls;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (c->isWindow() || !c->isVisibleTo(w) ||
            c->testAttribute(Qt::WA_TransparentForMouseEvents) || c->width() < 2 || c->height() < 2)
            continue;
        controls.push_back(c);
    }
    if (controls.empty()) {
        click(w, pointIn(w->rect(), e.b, e.c), Qt::LeftButton, false);
        return;
    }
    QWidget *c = controls[static_cast<std::size_t>(pick(e.b, static_cast<int>(controls.size())))];
    click(w, c->mapTo(w, pointIn(c->rect(), e.c, e.d)), Qt::LeftButton, false);
}

// A click on the control the oracle takes for the right (or a wrong) answer; every fourth
// answer to an identification question is typed instead.
bool Exerciser::answer(bool right, const Event &e)
{
    Window1 *w = velkora::Instance<Window1>::existing();
    QWidget *c = m_oracle->answerControl(right, e.b);
    if (!w || !c || blocked(w))
        return false;
    if (auto *k = qobject_cast<KeyHitArea *>(c); k && e.n % 4 == 0)
        if (typedAnswer(w, music::keyName(k->index()).value_or(QString()), e))
            return true;
    click(w, velkora::test::uncoveredPoint(c, w), Qt::LeftButton, false);
    return true;
}

// Start (or Reset) while it is enabled: a click on the button, as a user plays.
void Exerciser::pressGameButton(bool start)
{
    Window1 *w = velkora::Instance<Window1>::existing();
    QPushButton *b = w ? (start ? w->ButtonPlay() : w->ButtonStop()) : nullptr;
    if (!b || !w->isVisible() || !b->isEnabled() || blocked(w))
        return;
    click(w, b->mapTo(w, b->rect().center()), Qt::LeftButton, false);
}

// The release that ends a click or a drag, judged by the oracle. An answer's cost is how long
// the GUI thread spent waiting off the CPU and how often it gave the CPU up.
void Exerciser::measuredRelease(QPointer<QWindow> handle, QPoint pos, Qt::MouseButton button,
                                const Expectation &x)
{
    const int before = m_oracle->answers();
    const Cost start = Cost::now();
    release(handle, pos, button);
    const Cost end = Cost::now();
    judge(x);
    if (m_oracle->answers() != before) {
        m_answerWaitMs.push_back(
            std::max(0.0, (end.wallMs - start.wallMs) - (end.cpuMs - start.cpuMs)));
        m_answerSwitches.push_back(end.switches - start.switches);
    }
}

void Exerciser::drag(const Event &e)
{
    QPointer<QWidget> window = pickWindow(e.a);
    if (!window)
        return;
    QPointer<QWindow> handle = window->windowHandle();
    std::mt19937_64 g(e.n);
    const QRect around = window->rect().adjusted(-window->width() / 5, -window->height() / 5,
                                                 window->width() / 5, window->height() / 5);
    const QPoint from = pointIn(window->rect(), e.b, e.c);
    QPointer<QWidget> target = window->childAt(from);
    if (!target)
        target = window.data();
    const bool tracks = !blocked(window) && tracksPress(target, Qt::LeftButton);
    mouse(handle, from, Qt::LeftButton, QEvent::MouseButtonPress);
    bool clean = true;
    QPoint at = from;
    const int moves = 1 + static_cast<int>(e.n % 5);
    for (int i = 0; i < moves && handle; ++i) {
        at = pointIn(around, unit(g), unit(g));
        ++m_timestamp;
        mouse(handle, at, Qt::LeftButton, QEvent::MouseMove);
        if (!target || !window || !target->rect().contains(target->mapFrom(window, at)))
            clean = false;
    }
    judge();
    Expectation x;
    if (tracks && target && window)
        x = m_oracle->expectRelease(target, clean, target->mapFrom(window, at));
    measuredRelease(handle, at, Qt::LeftButton, x);
    m_timestamp += 1000;
}

void Exerciser::key(const Event &e, bool space)
{
    QPointer<QWidget> w = frontWindow(e.a);
    if (!w || !w->windowHandle())
        return;
    // Keys reach only the active window: a user types into the window they brought to the
    // front, and its activation moves the focus off a control that was hidden meanwhile.
    if (QApplication::activeWindow() != w) {
        w->activateWindow();
        QCoreApplication::processEvents();
        judge();
        if (!w || !w->isVisible() || !w->windowHandle())
            return;
    }
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,    Qt::Key_Tab,
                                   Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,        Qt::Key_Down,
                                   Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp,    Qt::Key_A,
                                   Qt::Key_S,      Qt::Key_W,     Qt::Key_Backspace, Qt::Key_F1};
    const Qt::Key k = space ? Qt::Key_Space : keys[pick(e.b, static_cast<int>(std::size(keys)))];
    Qt::KeyboardModifiers mods;
    if (!space) {
        // Ctrl+Q is Quit, which is counted through the menu command instead.
        const int m = pick(e.c, 6);
        if (m == 1)
            mods = Qt::ShiftModifier;
        else if (m == 2)
            mods = Qt::AltModifier;
        else if (m == 3)
            mods = Qt::ControlModifier;
    }
    if (m_trace)
        std::fprintf(stderr, "  key %d mods %d to %s\n", int(k), int(mods),
                     w->metaObject()->className());
    armRescue();
    keyChord(w->windowHandle(), k, mods);
}

// A chord as a keyboard sends it: modifiers down, the key down and up, modifiers up. Each
// stroke goes to the window only while it still exists (an Alt press closes a context menu,
// and the menu is deleted before the next stroke); the rest of the chord then goes to the
// window that has the focus, as the window system would send it.
void Exerciser::keyChord(QWindow *window, Qt::Key k, Qt::KeyboardModifiers mods)
{
    QPointer<QWindow> target = window;
    static const std::pair<Qt::KeyboardModifier, Qt::Key> modifiers[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers held;
    for (const auto &[m, code] : modifiers)
        if (mods & m) {
            stroke(target, true, code, held);
            held |= m;
        }
    stroke(target, true, k, held);
    stroke(target, false, k, held);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        if (mods & it->first) {
            held &= ~it->first;
            stroke(target, false, it->second, held);
        }
}

namespace {

QWidget *widgetOf(const QWindow *handle)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle)
            return w;
    return nullptr;
}

} // namespace

void Exerciser::stroke(QPointer<QWindow> &target, bool press, int code, Qt::KeyboardModifiers held,
                       bool autoRepeat)
{
    if (!target || !target->isVisible())
        target = QGuiApplication::focusWindow();
    if (!target)
        return;
    QWidget *window = widgetOf(target);
    // An open popup takes every key; over a blocked window the modal one has the keyboard.
    QWidget *receiver = QApplication::activePopupWidget();
    if (!receiver) {
        if (QWidget *modal = QApplication::activeModalWidget();
            window && modal && modal != window && blocked(window) && modal->windowHandle()) {
            target = modal->windowHandle();
            window = modal;
        }
        receiver = window;
    }
    QString text;
    if (const char ascii = QTest::keyToAscii(static_cast<Qt::Key>(code)); ascii)
        text = QString(QChar::fromLatin1(ascii));
    if (held & Qt::ShiftModifier)
        text = text.toUpper();
    const Expectation x =
        m_oracle->expectStroke(Stroke{press, code, held, text, autoRepeat}, receiver);
    if (m_trace)
        std::fprintf(stderr, "    %s %d%s to %s, typed \"%s\", expects %d (%d)\n",
                     press ? "down" : "up", code, autoRepeat ? " (repeat)" : "",
                     receiver ? receiver->metaObject()->className() : "none",
                     qPrintable(m_oracle->typed()), int(x.what), x.score);
    qt_handleKeyEvent(target, press ? QEvent::KeyPress : QEvent::KeyRelease, code, held, text,
                      autoRepeat);
    QCoreApplication::processEvents();
    judge(x);
    if (Window1 *w = velkora::Instance<Window1>::existing())
        note(m_oracle->checkTyping(w));
}

void Exerciser::typeText(QPointer<QWindow> &target, const QString &text)
{
    for (const QChar c : text) {
        const int code = c == u'#' ? Qt::Key_NumberSign : Qt::Key_A + (c.toLower().unicode() - 'a');
        stroke(target, true, code);
        stroke(target, false, code);
    }
}

// A typed answer, in one of the orders a student's fingers and the window system bring: plain;
// a wrong name typed, Return held while the name is typed again, Return released and pressed
// again; Return repeating; its release landing in another window (the Stats window or another
// that is up, a drawer, an alert that comes up meanwhile), with or without the window system
// moving the keyboard there first; Return pressed in another window; the name taken back and
// typed again; Enter pressed while Return is down.
bool Exerciser::typedAnswer(Window1 *main, const QString &name, const Event &e)
{
    if (name.isEmpty() || !main->isVisible() || blocked(main) || QApplication::activePopupWidget())
        return false;
    // Keys typed in a drawer go to its control first: the answer is typed with the focus on the
    // window's own part, where the student reads the question.
    for (QWidget *f = main->focusWidget(); f; f = f->parentWidget())
        if (qobject_cast<DrawerWindow *>(f))
            return false;
    std::mt19937_64 g(e.n);
    const auto another = [&g] {
        static const char letters[] = "cdefgab";
        QString n(QChar::fromLatin1(letters[g() % 7]));
        if (const int a = static_cast<int>(g() % 3); a > 0)
            n += a == 1 ? u'#' : u'b';
        return n;
    };
    const QString typed = name.toLower();
    const QString other = another();
    const int variant = static_cast<int>(g() % 9);
    if (m_trace)
        std::fprintf(stderr, "  typed answer %s, variant %d\n", qPrintable(name), variant);
    armRescue();
    const auto activate = [this](QWidget *w) {
        if (!w || QApplication::activeWindow() == w)
            return;
        w->activateWindow();
        QCoreApplication::processEvents();
        judge();
    };
    activate(main);
    if (QApplication::activeWindow() != main)
        return false;
    QPointer<QWindow> keys = main->windowHandle();
    const int before = m_oracle->answers();
    const auto enter = [&](QPointer<QWindow> &to, bool press, int code = Qt::Key_Return) {
        stroke(to, press, code);
    };
    // Once the sequence has answered nothing, the name is typed again and answered plainly.
    const auto finish = [&] {
        if (m_oracle->answers() != before || m_oracle->rightName().isEmpty())
            return;
        activate(main);
        keys = main->windowHandle();
        typeText(keys, typed);
        enter(keys, true);
        enter(keys, false);
    };
    // A window other than the main one to release Return in; the Stats window is opened with its
    // button when no other is up.
    const auto otherWindow = [&]() -> QPointer<QWidget> {
        std::vector<QWidget *> list;
        for (QWidget *w : windows())
            if (w != main && !qobject_cast<StartupScreen *>(w) && !blocked(w))
                list.push_back(w);
        if (list.empty()) {
            QWidget *stats = main->Drawer2() ? main->Drawer2()->PushStats : nullptr;
            if (!stats || !stats->isVisible() || !stats->isEnabled())
                return nullptr;
            click(main, stats->mapTo(main, stats->rect().center()), Qt::LeftButton, false);
            for (QWidget *w : windows())
                if (w != main && !qobject_cast<StartupScreen *>(w) && !blocked(w))
                    list.push_back(w);
            activate(main);
            if (list.empty())
                return nullptr;
        }
        return list[g() % list.size()];
    };
    switch (variant) {
    case 0:
        typeText(keys, typed);
        enter(keys, true);
        enter(keys, false);
        break;
    case 1:
        typeText(keys, other);
        enter(keys, true);
        typeText(keys, typed);
        enter(keys, false);
        enter(keys, true);
        enter(keys, false);
        break;
    case 2: {
        typeText(keys, typed);
        enter(keys, true);
        for (int i = 1 + static_cast<int>(g() % 4); i > 0; --i) {
            stroke(keys, false, Qt::Key_Return, {}, true);
            stroke(keys, true, Qt::Key_Return, {}, true);
        }
        enter(keys, false);
        break;
    }
    case 3:
    case 4: {
        QPointer<QWidget> there = otherWindow();
        if (!there) {
            finish();
            break;
        }
        typeText(keys, typed);
        if (variant == 3) {
            // The release lands there, before or after the keyboard moves.
            const bool moved = g() % 2 == 0;
            enter(keys, true);
            if (moved)
                activate(there);
            QPointer<QWindow> away = there ? there->windowHandle() : nullptr;
            enter(away, false);
            if (!moved)
                activate(there);
            activate(main);
            keys = main->windowHandle();
            // Return again without a name: the focused key's.
            if (g() % 2 == 0) {
                enter(keys, true);
                enter(keys, false);
            }
        } else {
            // Return pressed there (the Stats window closes with it), the name still waits.
            activate(there);
            QPointer<QWindow> away = there ? there->windowHandle() : nullptr;
            enter(away, true);
            enter(away, false);
            activate(main);
            keys = main->windowHandle();
            enter(keys, true);
            enter(keys, false);
        }
        finish();
        break;
    }
    case 5:
        // A wrong name taken back with Escape, the right one corrected with Backspace.
        typeText(keys, other);
        enter(keys, true, Qt::Key_Escape);
        enter(keys, false, Qt::Key_Escape);
        typeText(keys, typed);
        if (typed.size() == 1) {
            typeText(keys, QStringLiteral("#"));
        } else {
            enter(keys, true, Qt::Key_Backspace);
            enter(keys, false, Qt::Key_Backspace);
            typeText(keys, typed.mid(1));
        }
        enter(keys, true, Qt::Key_Backspace);
        enter(keys, false, Qt::Key_Backspace);
        if (typed.size() == 2)
            typeText(keys, typed.mid(1));
        enter(keys, true);
        enter(keys, false);
        break;
    case 6:
        typeText(keys, typed);
        enter(keys, true);
        enter(keys, true, Qt::Key_Enter);
        enter(keys, false);
        enter(keys, false, Qt::Key_Enter);
        break;
    case 7: {
        // An alert comes up while Return is down; Return closes it.
        typeText(keys, typed);
        enter(keys, true);
        velkora::showMessageWithin(main, QStringLiteral("An alert while Return is down."), {});
        QPointer<QWidget> alert = QApplication::activeModalWidget();
        QCoreApplication::processEvents();
        judge();
        QPointer<QWindow> away = alert ? alert->windowHandle() : nullptr;
        enter(away, false);
        enter(away, true);
        enter(away, false);
        if (alert && alert->isVisible())
            alert->close();
        QCoreApplication::processEvents();
        finish();
        break;
    }
    case 8: {
        // The focus goes into a drawer while Return is down, and comes back.
        std::vector<QWidget *> controls;
        for (DrawerWindow *d : main->findChildren<DrawerWindow *>())
            for (QWidget *c : d->findChildren<QWidget *>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                    controls.push_back(c);
        typeText(keys, typed);
        enter(keys, true);
        QPointer<QWidget> back = main->focusWidget();
        if (!controls.empty()) {
            controls[g() % controls.size()]->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            judge();
        }
        enter(keys, false);
        if (back && back->isVisible() && back->isEnabled())
            back->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        judge();
        finish();
        break;
    }
    default:
        break;
    }
    return true;
}

namespace {

// The Help commands each window answers (About, mouse tips, licence, instructions); a window
// not named here is not judged.
std::optional<std::array<bool, 4>> commandsAnswered(const QWidget *front)
{
    if (!front)
        return std::array<bool, 4>{};
    static const std::map<QString, std::array<bool, 4>> answered{
        {QStringLiteral("velkora::Window1"), {true, true, true, true}},
        {QStringLiteral("velkora::GraphWindow"), {true, true, true, true}},
        {QStringLiteral("velkora::InfoWindow"), {true, false, true, true}},
        {QStringLiteral("velkora::MissedSignaturesWindow"), {true, false, true, true}},
        {QStringLiteral("velkora::ProgressWindow"), {true, false, true, true}},
        {QStringLiteral("velkora::License"), {true, false, false, false}},
        {QStringLiteral("velkora::AquaAboutBox"), {}},
        {QStringLiteral("velkora::AlertWindow"), {}},
        {QStringLiteral("velkora::Settings"), {}},
    };
    const auto it = answered.find(QString::fromLatin1(front->metaObject()->className()));
    if (it == answered.end())
        return std::nullopt;
    return it->second;
}

} // namespace

void Exerciser::menuCommand(const Event &e)
{
    velkora::Menu *menu = velkora::Menu::get();
    menu->updateMenus();
    const std::array<QAction *, 4> commands{menu->aboutPLV, menu->MouseTipsMenu, menu->PLVLic,
                                            menu->instructionsmenu};
    QWidget *front = menu->frontWindow();
    if (const auto answered = commandsAnswered(front)) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i]->isEnabled() != (*answered)[i])
                note(QStringLiteral("with %1 in front, \"%2\" is %3")
                         .arg(QString::fromLatin1(front ? front->metaObject()->className()
                                                        : "no window"),
                              commands[i]->text().trimmed(),
                              commands[i]->isEnabled() ? QStringLiteral("enabled")
                                                       : QStringLiteral("disabled")));
    }
    QList<QAction *> actions{menu->aboutPLV, menu->MouseTipsMenu, menu->PLVLic,
                             menu->instructionsmenu, menu->FileQuit};
    // The main window's Practice menu, which only its own bar holds.
    Window1 *main = velkora::Instance<Window1>::existing();
    const qsizetype help = actions.size();
    if (main)
        actions << main->practiceMenu()->commands();
    const int at = pick(e.a, static_cast<int>(actions.size()));
    if (at >= help && (!main->isVisible() || blocked(main)))
        return;
    QAction *a = actions[at];
    if (a == menu->FileQuit && m_keepQuit)
        return;
    if (a && a->isEnabled()) {
        armRescue();
        a->trigger();
        // About and the licence bring their own window up (or to the front).
        if (a == menu->aboutPLV)
            m_expectedWindow = QStringLiteral("velkora::AquaAboutBox");
        else if (a == menu->PLVLic)
            m_expectedWindow = QStringLiteral("velkora::License");
        PracticeMenu *practice = main ? main->practiceMenu() : nullptr;
        if (practice && (a == practice->KeepProgress || a == practice->ForgetProgress ||
                         a == practice->ExportProgress))
            answerProgressCommand(a, e);
    }
}

std::optional<QString> Exerciser::checkExpectedWindow()
{
    const QString expected = std::exchange(m_expectedWindow, QString());
    if (expected.isEmpty())
        return std::nullopt;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == expected)
            return std::nullopt;
    return QStringLiteral("the menu command left no %1 on the screen").arg(expected);
}

void Exerciser::slider(const Event &e)
{
    std::vector<QAbstractSlider *> sliders;
    for (QWidget *w : windows()) {
        if (blocked(w))
            continue;
        for (QAbstractSlider *s : w->findChildren<QAbstractSlider *>())
            if (s->isVisibleTo(w) && s->isEnabled())
                sliders.push_back(s);
    }
    if (sliders.empty())
        return;
    QAbstractSlider *s =
        sliders[static_cast<std::size_t>(pick(e.a, static_cast<int>(sliders.size())))];
    const int v = s->minimum() + pick(e.b, s->maximum() - s->minimum() + 1);
    // The way a user's drag reaches it: pressed, moved, released.
    s->setSliderDown(true);
    s->setSliderPosition(v);
    s->setSliderDown(false);
}

void Exerciser::fireTimer(const Event &e)
{
    std::vector<QTimer *> timers;
    auto tops = QApplication::topLevelWidgets();
    std::sort(tops.begin(), tops.end(), [](QWidget *x, QWidget *y) {
        const int c = qstrcmp(x->metaObject()->className(), y->metaObject()->className());
        return c != 0 ? c < 0 : x->objectName() < y->objectName();
    });
    std::vector<QAbstractAnimation *> motions;
    for (QWidget *w : tops) {
        for (QTimer *t : w->findChildren<QTimer *>())
            if (t->isActive())
                timers.push_back(t);
        for (QAbstractAnimation *m : w->findChildren<QAbstractAnimation *>())
            if (m->state() == QAbstractAnimation::Running)
                motions.push_back(m);
    }
    const int all = static_cast<int>(timers.size() + motions.size());
    if (all == 0)
        return;
    if (const int i = pick(e.a, all); i >= static_cast<int>(timers.size())) {
        // An animation frame, or a jump to its end.
        QAbstractAnimation *m = motions[static_cast<std::size_t>(i) - timers.size()];
        const int step = e.b < 0.3 ? m->totalDuration() : 16 * (1 + static_cast<int>(e.n % 8));
        m->setCurrentTime(std::min(m->totalDuration(), m->currentTime() + step));
        return;
    }
    QTimer *t = timers[static_cast<std::size_t>(pick(e.a, all))];
    // The minute timer comes a minute on; the others within the second.
    if (t->interval() >= 1000)
        m_clock->advance(t->interval() / 1000);
    m_firing = t;
    if (qobject_cast<velkora::Game *>(t->parent()))
        m_oracle->timerFired(t->objectName());
    QTimerEvent fire(t->timerId());
    QCoreApplication::sendEvent(t, &fire);
    m_firing = nullptr;
}

void Exerciser::closeWindow(const Event &e)
{
    std::vector<QWidget *> list;
    for (QWidget *w : windows())
        if (!qobject_cast<Window1 *>(w) && !qobject_cast<StartupScreen *>(w))
            list.push_back(w); // the main window's close ends the run; the splash has no close box
    if (list.empty())
        return;
    list[static_cast<std::size_t>(pick(e.a, static_cast<int>(list.size())))]->close();
}

} // namespace velkora::exerciser
