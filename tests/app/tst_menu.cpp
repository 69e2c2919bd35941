// SPDX-License-Identifier: MIT
#include "controls/menu.h"

#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "drawers/settings.h"
#include "progress/progresswindow.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"
#include "windows/alertwindow.h"
#include "windows/aquaaboutbox.h"
#include "windows/auxwindows.h"
#include "windows/infowindow.h"
#include "windows/license.h"
#include "windows/missedsignatures.h"
#include "windows/summarysheet.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velkora;
using velkora::Instance;
using velkora::Menu;
using velkora::MenuCommand;

// Checks what the Help menu offers in each window and what its commands do, by comparing the
// windows on screen and the mouse-tips flag before and after a command. The tests open a window by
// class name, let Menu refresh its items for that window, dispatch a command from it, and turn the
// difference into a short text such as "opens License". Menu, the main window and the flags in
// Module1 live across tests, so init() resets them before every row, and the quit tests come last.
// The metatype declaration lets a MenuCommand travel through the data tables.
Q_DECLARE_METATYPE(MenuCommand)

class TestMenu : public QObject {
    Q_OBJECT

private:
    // Delivers pending deleteLater() requests at once. Outside a running event loop they would
    // otherwise wait, and existing() could still find a window that has been closed.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Clears away every auxiliary window a test can open. The main window is not in the list and
    // stays for the next test.
    static void closeAuxiliaryWindows()
    {
        // The pointers are all collected before the first close(), so deferred deletions must not
        // run until the loop is over. That is why flush() comes after it and not inside it. An
        // entry is null when that window does not exist.
        for (QWidget *w : QList<QWidget *>{
                 Instance<AquaAboutBox>::existing(), Instance<License>::existing(),
                 Instance<InfoWindow>::existing(), Instance<AlertWindow>::existing(),
                 Instance<GraphWindow>::existing(), Instance<MissedSignaturesWindow>::existing(),
                 Instance<SummarySheet>::existing(), Instance<ProgressWindow>::existing()}) {
            if (w)
                w->close();
        }
        flush();
    }
    // Opens the window of the given class name and returns it, or null for a name it does not
    // know, which callers catch with QVERIFY. Some windows have a show function of their own; the
    // rest are fetched from Instance and shown here. A window class added to the tables needs a
    // branch here and an entry in closeAuxiliaryWindows().
    static QWidget *openWindow(const QString &name)
    {
        if (name == "Window1")
            return window1();
        QWidget *w = nullptr;
        if (name == "GraphWindow")
            return showStatsWindow();
        if (name == "MissedSignaturesWindow")
            return showMissedSignatures();
        if (name == "ProgressWindow")
            return showProgressWindow();
        if (name == "InfoWindow")
            w = Instance<InfoWindow>::get();
        else if (name == "License")
            w = Instance<License>::get();
        else if (name == "AquaAboutBox")
            w = Instance<AquaAboutBox>::get();
        else if (name == "AlertWindow")
            w = Instance<AlertWindow>::get();
        else if (name == "SummarySheet")
            w = Instance<SummarySheet>::get();
        if (w)
            w->show();
        return w;
    }
    // The mouse-tips item as the user sees it on opening the window's Help menu.
    static QString mouseTipsItemIn(QWidget *w)
    {
        QMenu *menu = Menu::get()->helpMenuOf(w);
        if (!menu)
            return QStringLiteral("<no menu>");
        // popup() returns at once, unlike exec(), and announces the menu with aboutToShow, which
        // gives the item its chance to be updated. The text is read while the menu is open.
        menu->popup(w->mapToGlobal(QPoint(0, 0)));
        // MouseTipsMenu is one action shared by the menus of all windows, so its text is whatever
        // the latest update left, not a value held per window.
        const QString text = Menu::get()->MouseTipsMenu->text();
        menu->hide();
        return text;
    }
    // The windows on screen, by class.
    static QMap<QString, QPointer<QWidget>> windowsShown()
    {
        QMap<QString, QPointer<QWidget>> shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Popup menus are top-level widgets too and must not count as windows a command
            // opened.
            if (w->isVisible() && !qobject_cast<QMenu *>(w)) {
                const QString name = QString::fromLatin1(w->metaObject()->className());
                shown.insert(name.section(QStringLiteral("::"), -1), w);
            }
        }
        return shown;
    }
    // What a command did, as the user sees it: the windows it brought up or closed (a window
    // of a class already shown counts as brought up when it is another instance), and the
    // mouse tips it turned on or off.
    static QString outcome(const QMap<QString, QPointer<QWidget>> &before, bool tipsBefore)
    {
        const QMap<QString, QPointer<QWidget>> after = windowsShown();
        QStringList seen;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value())
                seen << QStringLiteral("opens ") + it.key();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!after.contains(it.key()))
                seen << QStringLiteral("closes ") + it.key();
        if (Module1::gBoxMouseVal != tipsBefore)
            seen << (Module1::gBoxMouseVal ? QStringLiteral("tips on")
                                           : QStringLiteral("tips off"));
        return seen.isEmpty() ? QStringLiteral("nothing") : seen.join(QStringLiteral(", "));
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so each starts with the main window
    // alone and the tips off.
    void init()
    {
        closeAuxiliaryWindows();
        Menu::get()->installOn(window1());
        window1()->Drawer()->BoxMouse->setChecked(false);
        // The flag is set by hand as well, because setChecked(false) sends no signal when the box
        // is already unchecked and so could not correct a flag that differs from it.
        Module1::gBoxMouseVal = false;
    }
    void cleanup() { closeAuxiliaryWindows(); }

    void helpMenuHoldsTheItemsInOrder()
    {
        QMenu *menu = Menu::get()->helpMenuOf(window1());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Help"));
        QStringList texts;
        // Object names are compared, not texts, because the text of the mouse-tips item changes
        // with the state.
        for (const QAction *a : menu->actions())
            texts << a->objectName();
        QCOMPARE(texts, (QStringList{"aboutPLV", "MouseTipsMenu", "PLVLic", "instructionsmenu",
                                     "FileQuit"}));
        QCOMPARE(Menu::get()->aboutPLV->text(), QStringLiteral("About Velkora"));
        // The comparison is exact, so the space at the end of this text is part of what is
        // expected.
        QCOMPARE(Menu::get()->PLVLic->text(), QStringLiteral("License Agreement "));
        QCOMPARE(Menu::get()->instructionsmenu->text(), QStringLiteral("Instructions"));
        QCOMPARE(Menu::get()->FileQuit->text(), QStringLiteral("Quit"));
        QCOMPARE(Menu::get()->FileQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }

    void everyWindowCarriesItsOwnBarWithTheSameItems()
    {
        QWidget *info = openWindow("InfoWindow");
        QMenu *mine = Menu::get()->helpMenuOf(info);
        QMenu *main = Menu::get()->helpMenuOf(window1());
        QVERIFY(mine && main && mine != main);
        // Compares the action pointers: both menus hold the very same QAction objects. Enabling or
        // renaming an item for one window therefore shows in all of them, and the items must be
        // updated for the window in front.
        QCOMPARE(mine->actions(), main->actions());
        // Installing a second time must hand back the bar that is already there rather than add
        // another.
        QCOMPARE(Menu::get()->installOn(info), qobject_cast<QMenuBar *>(mine->parentWidget()));
    }

    // Every window that carries the menu, every command: the item's state and exactly what
    // choosing it brings up.
    void windowsAnswerTheirCommands_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<MenuCommand>("command");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("outcome");
        // Adds one row named from its first two arguments, such as "GraphWindow mouse tips". The
        // outcome must be spelled exactly as outcome() builds it.
        const auto row = [](const char *w, const char *c, MenuCommand cmd, bool answered,
                            const char *outcome) {
            QTest::addRow("%s %s", w, c)
                << QString::fromLatin1(w) << cmd << answered << QString::fromLatin1(outcome);
        };
        using C = MenuCommand;
        const char *about = "opens AquaAboutBox";
        const char *licence = "opens License";
        const char *instructions = "opens InfoWindow";
        const char *nothing = "nothing";
        row("Window1", "about", C::About, true, about);
        row("Window1", "mouse tips", C::MouseTips, true, "tips on");
        row("Window1", "licence", C::License, true, licence);
        row("Window1", "instructions", C::Instructions, true, instructions);
        row("GraphWindow", "about", C::About, true, about);
        row("GraphWindow", "mouse tips", C::MouseTips, true, "tips on");
        row("GraphWindow", "licence", C::License, true, licence);
        row("GraphWindow", "instructions", C::Instructions, true, instructions);
        row("InfoWindow", "about", C::About, true, about);
        row("InfoWindow", "mouse tips", C::MouseTips, false, nothing);
        row("InfoWindow", "licence", C::License, true, licence);
        // Enabled and yet without effect: the instructions are already showing and only the main
        // window may close them.
        row("InfoWindow", "instructions", C::Instructions, true, nothing);
        row("License", "about", C::About, true, about);
        row("License", "mouse tips", C::MouseTips, false, nothing);
        row("License", "licence", C::License, false, nothing);
        row("License", "instructions", C::Instructions, false, nothing);
        row("MissedSignaturesWindow", "about", C::About, true, about);
        row("MissedSignaturesWindow", "mouse tips", C::MouseTips, false, nothing);
        row("MissedSignaturesWindow", "licence", C::License, true, licence);
        row("MissedSignaturesWindow", "instructions", C::Instructions, true, instructions);
        row("ProgressWindow", "about", C::About, true, about);
        row("ProgressWindow", "mouse tips", C::MouseTips, false, nothing);
        row("ProgressWindow", "licence", C::License, true, licence);
        row("ProgressWindow", "instructions", C::Instructions, true, instructions);
        // These three windows answer none of the four commands, which adds 12 rows to the 24
        // above.
        for (const char *w : {"AquaAboutBox", "AlertWindow", "SummarySheet"}) {
            row(w, "about", C::About, false, nothing);
            row(w, "mouse tips", C::MouseTips, false, nothing);
            row(w, "licence", C::License, false, nothing);
            row(w, "instructions", C::Instructions, false, nothing);
        }
    }
    // Checks the item's state first, then the effect of the command. The command is dispatched
    // directly and not through the action, so a disabled command is sent as well and must do
    // nothing.
    void windowsAnswerTheirCommands()
    {
        QFETCH(QString, window);
        QFETCH(MenuCommand, command);
        QFETCH(bool, answered);
        QFETCH(QString, outcome);
        QWidget *front = openWindow(window);
        QVERIFY(front);
        Menu *menu = Menu::get();
        menu->updateMenusFor(front);
        QCOMPARE(menu->action(command)->isEnabled(), answered);
        QVERIFY(menu->FileQuit->isEnabled());

        // Taken after the front window has opened, so that window does not count as a result of
        // the command.
        const auto before = windowsShown();
        menu->dispatch(command, front);
        // The fetched variable hides the function of the same name, hence this->. The tips were
        // off before, since init() cleared them.
        QCOMPARE(this->outcome(before, false), outcome);
    }

    // A window already open comes to the front as it is; the instructions toggle from the
    // main window only.
    void commandsOnWindowsAlreadyOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("open");
        QTest::addColumn<MenuCommand>("command");
        QTest::addColumn<QString>("outcome");
        using C = MenuCommand;
        QTest::newRow("main window, instructions open")
            << "Window1"
            << "InfoWindow" << C::Instructions << "closes InfoWindow";
        QTest::newRow("Stats window, instructions open")
            << "GraphWindow"
            << "InfoWindow" << C::Instructions << "nothing";
        QTest::newRow("missed signatures, instructions open")
            << "MissedSignaturesWindow"
            << "InfoWindow" << C::Instructions << "nothing";
        QTest::newRow("main window, about box open") << "Window1"
                                                     << "AquaAboutBox" << C::About << "nothing";
        QTest::newRow("instructions, licence open") << "InfoWindow"
                                                    << "License" << C::License << "nothing";
        QTest::newRow("main window, tips on") << "Window1"
                                              << "" << C::MouseTips << "tips off";
        QTest::newRow("Stats window, tips on") << "GraphWindow"
                                               << "" << C::MouseTips << "tips off";
    }
    // Prepares a state, opens the front window and then sends the command. An empty "open" column
    // stands for no extra window but the tips turned on.
    void commandsOnWindowsAlreadyOpen()
    {
        QFETCH(QString, window);
        QFETCH(QString, open);
        QFETCH(MenuCommand, command);
        QFETCH(QString, outcome);
        // The instructions are opened by the command itself, which also sets ginfowindowOpen, the
        // flag that instructionsToggleOnlyFromTheMainWindow() follows.
        if (open == u"InfoWindow")
            Menu::get()->dispatch(MenuCommand::Instructions, window1());
        else if (!open.isEmpty())
            QVERIFY(openWindow(open));
        else
            Menu::get()->dispatch(MenuCommand::MouseTips, window1());
        QWidget *front = openWindow(window);
        QVERIFY(front);
        const bool tips = Module1::gBoxMouseVal;
        // Makes sure the preparation worked: the tips are on in just those rows that name no
        // window to open.
        QCOMPARE(tips, open.isEmpty());
        const auto before = windowsShown();
        Menu::get()->dispatch(command, front);
        QCOMPARE(this->outcome(before, tips), outcome);
    }

    // The item names what choosing it would do, not the present state: with the tips off it reads
    // "Turn Mouse Tips ON". The play button's tool tip shows that the flag reaches the controls.
    void mouseTipsItemFollowsTheState()
    {
        Window1 *main = window1();
        QCOMPARE(mouseTipsItemIn(main), QStringLiteral("Turn Mouse Tips ON"));
        Menu::get()->dispatch(MenuCommand::MouseTips, main);
        QVERIFY(Module1::gBoxMouseVal);
        QVERIFY(!main->ButtonPlay()->toolTip().isEmpty());
        QCOMPARE(mouseTipsItemIn(main), QStringLiteral("Turn Mouse Tips OFF"));
        Menu::get()->dispatch(MenuCommand::MouseTips, main);
        QVERIFY(!Module1::gBoxMouseVal);
        QVERIFY(main->ButtonPlay()->toolTip().isEmpty());
        QCOMPARE(mouseTipsItemIn(main), QStringLiteral("Turn Mouse Tips ON"));
    }

    // The flag, the drawer's check box, the tool tips and the item's text must agree whichever
    // window the command comes from. It is turned on from the statistics window and off from the
    // main one to try both directions.
    void mouseTipsFromTheStatsWindowAgreeWithTheMainWindow()
    {
        Window1 *main = window1();
        QWidget *stats = showStatsWindow();
        QCheckBox *box = main->Drawer()->BoxMouse;
        QCOMPARE(mouseTipsItemIn(stats), QStringLiteral("Turn Mouse Tips ON"));

        Menu::get()->dispatch(MenuCommand::MouseTips, stats);
        QVERIFY(Module1::gBoxMouseVal);
        QVERIFY(box->isChecked());
        QVERIFY(!main->ButtonPlay()->toolTip().isEmpty());
        QCOMPARE(mouseTipsItemIn(stats), QStringLiteral("Turn Mouse Tips OFF"));
        QCOMPARE(mouseTipsItemIn(main), QStringLiteral("Turn Mouse Tips OFF"));

        Menu::get()->dispatch(MenuCommand::MouseTips, main);
        QVERIFY(!Module1::gBoxMouseVal);
        QVERIFY(!box->isChecked());
        QVERIFY(main->ButtonPlay()->toolTip().isEmpty());
        QCOMPARE(mouseTipsItemIn(main), QStringLiteral("Turn Mouse Tips ON"));
        QCOMPARE(mouseTipsItemIn(stats), QStringLiteral("Turn Mouse Tips ON"));
    }

    void otherWindowsKeepTheLastText()
    {
        // Called for its effect only: opening the main window's menu gives the shared item a known
        // text, whatever an earlier test left there. The licence window must then show that same
        // text.
        mouseTipsItemIn(window1());
        QCOMPARE(mouseTipsItemIn(openWindow("License")), QStringLiteral("Turn Mouse Tips ON"));
    }

    void instructionsToggleOnlyFromTheMainWindow()
    {
        Menu::get()->dispatch(MenuCommand::Instructions, window1());
        QVERIFY(Module1::ginfowindowOpen);
        // Kept to prove that the command sent from the instructions window leaves this same
        // instance in place, neither closing nor replacing it.
        InfoWindow *info = Instance<InfoWindow>::existing();
        Menu::get()->dispatch(MenuCommand::Instructions, info);
        QVERIFY(Module1::ginfowindowOpen);
        QCOMPARE(Instance<InfoWindow>::existing(), info);
        Menu::get()->dispatch(MenuCommand::Instructions, window1());
        QVERIFY(!Module1::ginfowindowOpen);
    }

    // Without a global menu bar (the offscreen platform has none) a bar of their own would offer
    // nothing but Quit: the about box and the alert have none and keep their sizes.
    void smallWindowsCarryNoBarOfTheirOwn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("alert") << "AlertWindow" << QSize(382, 108);
        QTest::newRow("about box") << "AquaAboutBox" << QSize(284, 217);
    }
    void smallWindowsCarryNoBarOfTheirOwn()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        // A precondition of the test: where the platform has a native menu bar, the expectations
        // below do not apply and the test stops here.
        QVERIFY(!QMenuBar().isNativeMenuBar());
        QWidget *w = openWindow(window);
        QVERIFY(!Menu::get()->helpMenuOf(w));
        QVERIFY(w->findChildren<QMenuBar *>().isEmpty());
        QCOMPARE(w->size(), size);
    }

    // Last: every row quits the application. The alert blocks the main window and its bar.
    void quitKeyQuitsFromTheSmallWindows_data() { smallWindowsCarryNoBarOfTheirOwn_data(); }
    // Uses the rows of the test above; their size column is not needed and not fetched.
    void quitKeyQuitsFromTheSmallWindows()
    {
        QFETCH(QString, window);
        QWidget *w = nullptr;
        if (window == u"AlertWindow") {
            // The alert is shown within the main window here, not on its own as openWindow() would
            // show it, so that the key is tried while the main window is blocked.
            showAlertWithin(window1());
            w = Instance<AlertWindow>::existing();
        } else {
            w = openWindow(window);
        }
        QVERIFY(w);
        w->activateWindow();
        // Shortcuts are matched against the active window, so the key must not be sent before the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Queued so that the key arrives once exec() is running; a quit requested before that
        // would have no effect on it.
        QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier); });
        // Fails rather than hangs when the key does nothing.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        // A quit by the key returns 0, while the guard ends the loop with 1 after ten seconds and
        // so fails the comparison.
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
