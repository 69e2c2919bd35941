// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "resources/pictures.h"
#include "trainer/window1.h"
#include "windows/startupscreen.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace velkora;

// Follows the way from the splash to the main window. One test waits on the shown splash until the
// pictures of questions 0 to 29 have each been loaded once; the other closes it at once and checks
// the window's menu bar and size. In both, SSClose() is the call after which a Window1 exists, and
// the test deletes that window. Module1 is reset before each test, so neither starts from the
// other's state.
class TestWarmUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Module1::reset(); }
    void theSplashsSecondsPrepareTheDefaultQuestionsWithoutTheMainWindow();
    void theMainWindowComesUpWithItsMenuBarInPlace();
};

void TestWarmUp::theSplashsSecondsPrepareTheDefaultQuestionsWithoutTheMainWindow()
{
    StartupScreen *splash = splashScreen();
    QSignalSpy painted(splash, &StartupScreen::firstFramePainted);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_COMPARE(painted.count(), 1);
    // Treble and bass, the clefs a game starts with: every staff read once, in small steps.
    QTRY_COMPARE(pictures::loadCount(pictures::keySignatureId(29)), 1);
    // QCOMPARE does not wait, so this loop counts on question 29 being loaded last, which the line
    // above waited for.
    for (int q = 0; q < 30; ++q)
        QCOMPARE(pictures::loadCount(pictures::keySignatureId(q)), 1);
    QCOMPARE(pictures::loadCount(pictures::keySignatureId(30)), 0);
    QCOMPARE(pictures::loadCount(pictures::kKeyboard3f), 1);
    QVERIFY(!Instance<Window1>::exists());
    splash->SSClose();
    QVERIFY(Instance<Window1>::exists());
    delete Instance<Window1>::existing();
}

void TestWarmUp::theMainWindowComesUpWithItsMenuBarInPlace()
{
    StartupScreen *splash = splashScreen();
    splash->show();
    splash->SSClose();
    Window1 *w = Instance<Window1>::existing();
    QVERIFY(w);
    // Shown with the bar: it is laid out once, at its final size.
    const auto *bar = w->findChild<QMenuBar *>(QStringLiteral("Menu"));
    QVERIFY(bar && bar->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QSize shown = w->size();
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), shown);
    delete w;
}

QTEST_MAIN(TestWarmUp)
#include "tst_warmup.moc"
