// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "resources/pictures.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"

#include <QTest>

using namespace velkora;

// Pictures that only one window shows are let go when it closes, and come back the same.
class TestWindowPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, so a case starts from what the reset leaves.
    void init() { Module1::reset(); }
    void theStatsWindowsBackdropIsReadAgainAtEachOpening();
};

namespace {
// Returns a null image when the window is not exposed in time; the caller checks the first picture
// for that, and comparing the second with it covers the other.
QImage openedStatsWindow()
{
    GraphWindow *g = showStatsWindow();
    if (!QTest::qWaitForWindowExposed(g))
        return QImage();
    return g->content()->grab().toImage();
}

void closeStatsWindow()
{
    Instance<GraphWindow>::existing()->close();
    // A deleteLater() waits for the event loop. Sending the deferred deletes here carries out
    // those pending, so the next opening does not meet a window still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void TestWindowPictures::theStatsWindowsBackdropIsReadAgainAtEachOpening()
{
    window1();
    // Counted from here on, so reads made earlier do not matter.
    const int before = pictures::loadCount(pictures::kGraphs2e);
    const QImage first = openedStatsWindow();
    QVERIFY(!first.isNull());
    QCOMPARE(pictures::loadCount(pictures::kGraphs2e), before + 1);
    closeStatsWindow();
    QCOMPARE(pictures::loadCount(pictures::kGraphs2e), before + 1);
    const QImage second = openedStatsWindow();
    QCOMPARE(pictures::loadCount(pictures::kGraphs2e), before + 2);
    QCOMPARE(second, first);
    closeStatsWindow();
    delete Instance<Window1>::existing();
}

QTEST_MAIN(TestWindowPictures)
#include "tst_windowpictures.moc"
