// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace velkora;

// The Stats window (690 x 639 with its menu bar) on an 800 x 600 screen, which ctest gives this
// test (tests/support/screen-800x600.json).
class TestSmallScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Module1::reset();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
        window1();
    }
    void cleanup()
    {
        if (GraphWindow *g = Instance<GraphWindow>::existing())
            g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void statsWindowOpensWithinReach_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("opened");
        // Taller than the screen, it keeps its place while its title bar can be grabbed.
        // Offscreen windows have 2-pixel borders: 694 pixels wide, a 2-pixel title bar.
        QTest::newRow("first opening, at (220, 50)") << QPoint(220, 50) << QPoint(220, 50);
        QTest::newRow("closed half off the screen's right") << QPoint(400, 60) << QPoint(400, 60);
        QTest::newRow("closed half off the screen's left") << QPoint(-200, 60) << QPoint(-200, 60);
        QTest::newRow("closed with its title bar above the screen")
            << QPoint(60, -40) << QPoint(60, 0);
        // Only as far as the title bar needs: 100 pixels of it, 20 high.
        QTest::newRow("closed on a screen since removed") << QPoint(2000, 1500) << QPoint(700, 580);
    }
    void statsWindowOpensWithinReach()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, opened);
        Module1::gGraphLeft = stored.x();
        Module1::gGraphTop = stored.y();
        GraphWindow *g = showStatsWindow();
        QCOMPARE(g->size(), QSize(690, 639));
        QCOMPARE(g->pos(), opened);
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QVERIFY(g->frameGeometry().right() >= 100 && g->frameGeometry().left() <= 700);
        // The place it opened at is the one it remembers.
        g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QPoint(Module1::gGraphLeft, Module1::gGraphTop), opened);
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
