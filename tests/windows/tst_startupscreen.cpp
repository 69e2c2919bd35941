// SPDX-License-Identifier: MIT
#include "windows/startupscreen.h"

#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "controls/menu.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace velkora;

class TestStartupScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so program state left by one does not reach the
    // next.
    void init() { Module1::reset(); }

    void opensAsAPictureWindowWithItsTimerRunning()
    {
        // The screen is not shown here, so the timer has to be running from construction.
        StartupScreen s;
        QCOMPARE(s.size(), QSize(735, 534));
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(s.SplashTimer->isSingleShot());
        QCOMPARE(s.SplashTimer->interval(), 4000);
        // Never early: a coarse timer may fire up to 5 % before its time.
        QCOMPARE(s.SplashTimer->timerType(), Qt::PreciseTimer);
        QVERIFY(s.SplashTimer->isActive());
    }

    void givesWayToTheMainWindowOnce_data()
    {
        QTest::addColumn<bool>("clickFirst");
        QTest::addColumn<int>("key"); // instead of the click, when not 0
        QTest::newRow("by the timer, a late click changes nothing") << false << 0;
        QTest::newRow("by a click, the timer never fires again") << true << 0;
        QTest::newRow("by a key, the timer never fires again") << true << int(Qt::Key_Space);
        QTest::newRow("by Escape") << true << int(Qt::Key_Escape);
    }
    void givesWayToTheMainWindowOnce()
    {
        QFETCH(bool, clickFirst);
        QFETCH(int, key);
        int opened = 0;
        // On the heap, because the screen deletes itself once it has given way; the QPointer turns
        // null when that happens.
        QPointer<StartupScreen> s = new StartupScreen;
        connect(s, &StartupScreen::closing, this, [&opened] { ++opened; });
        s->show();
        if (clickFirst) {
            if (key)
                QTest::keyClick(s, Qt::Key(key));
            else
                QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(300, 200));
            QVERIFY(!s->SplashTimer->isActive());
            // Stands for a timeout that arrives after the click. It must not emit closing again,
            // so opened stays at 1; the other branch tries the reverse order.
            s->SplashTimer_Action();
        } else {
            s->SplashTimer_Action();
            QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(300, 200));
        }
        QCOMPARE(opened, 1);
        QVERIFY(!s->isVisible());
        // A deleteLater() waits for the event loop, which this test does not run, so the pending
        // deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.isNull()); // the timer is gone with the window
    }

    void aModifierAloneLeavesTheSplash()
    {
        StartupScreen s;
        s.show();
        // Only pressed, not released, as when a user is about to type a shortcut.
        for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
            QTest::keyPress(&s, k);
        QVERIFY(s.isVisible());
        QVERIFY(s.SplashTimer->isActive());
    }

    void bringsUpTheMainWindowWithItsMenu_data()
    {
        QTest::addColumn<bool>("byTimer");
        QTest::newRow("by a click") << false;
        QTest::newRow("by the timer") << true;
    }
    void bringsUpTheMainWindowWithItsMenu()
    {
        QFETCH(bool, byTimer);
        // splashScreen() gives the screen already connected to the main window; the bare
        // StartupScreen of the tests above opens nothing.
        QPointer<StartupScreen> s = splashScreen();
        s->show();
        QVERIFY(!velkora::Instance<Window1>::exists());
        if (byTimer)
            s->SplashTimer_Action();
        else
            QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(10, 10));
        Window1 *w = velkora::Instance<Window1>::existing();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(velkora::Menu::get()->helpMenuOf(w));
        // Gone from the screen at once; freed only after the main window's first frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same call freed the screen in givesWayToTheMainWindowOnce(). Here it must survive,
        // as its deletion is not due until the main window has been drawn.
        QVERIFY(s);
        QVERIFY(!s->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Keeps the event loop running until the screen is freed, and fails if that takes too
        // long.
        QTRY_VERIFY(s.isNull());
        QVERIFY(!velkora::Instance<StartupScreen>::exists());
        // Once: a late tick of its timer or a second main window never comes.
        QCOMPARE(velkora::Instance<Window1>::existing(), w);
        // The next row starts by checking that no main window exists.
        delete w;
    }

    // Last: it ends the run's main window.
    void closingTheMainWindowQuitsWhileOthersAreOpen()
    {
        Window1 *w = window1();
        velkora::showInstructions();
        // With a second window open, Qt's own rule of quitting after the last window closes would
        // not end the run.
        QVERIFY(Module1::ginfowindowOpen);
        // Fires only once exec() is running; a quit asked for before that would be lost and exec()
        // would not return.
        QTimer::singleShot(0, w, [w] { w->close(); });
        // Returns only once the application quits.
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestStartupScreen)
#include "tst_startupscreen.moc"
