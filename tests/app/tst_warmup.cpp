// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "core/catalogue.h"
#include "resources/pictures.h"
#include "trainer/window1.h"
#include "windows/startupscreen.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace velkora;

class TestWarmUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Module1::reset(); }
    void theSplashsSecondsPrepareTheMainWindowsPicturesWithoutTheMainWindow();
    void aGameStartPreparesTheStavesOfItsClefs_data();
    void aGameStartPreparesTheStavesOfItsClefs();
    void theMainWindowComesUpWithItsMenuBarInPlace();
};

void TestWarmUp::theSplashsSecondsPrepareTheMainWindowsPicturesWithoutTheMainWindow()
{
    StartupScreen *splash = splashScreen();
    QSignalSpy painted(splash, &StartupScreen::firstFramePainted);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_COMPARE(painted.count(), 1);
    // What the main window and its drawers show, read once in small steps; no question's
    // staff, which no window shows before a game starts.
    QTRY_COMPARE(pictures::loadCount(pictures::kTen2), 1);
    for (int id : {pictures::kK000, pictures::kKeyboard3f, pictures::kInstructions4})
        QCOMPARE(pictures::loadCount(id), 1);
    for (int q = 0; q < kQuestionCount; ++q)
        QCOMPARE(pictures::loadCount(pictures::keySignatureId(q)), 0);
    QVERIFY(!Instance<Window1>::exists());
    splash->SSClose();
    QVERIFY(Instance<Window1>::exists());
    delete Instance<Window1>::existing();
}

void TestWarmUp::aGameStartPreparesTheStavesOfItsClefs_data()
{
    QTest::addColumn<std::vector<int>>("clefs");
    QTest::newRow("treble and bass, as at first") << std::vector<int>{0, 1};
    QTest::newRow("alto alone") << std::vector<int>{3};
    QTest::newRow("soprano, alto and tenor") << std::vector<int>{2, 3, 4};
}

// Every staff of the clefs enabled at Start is read once within a few passes of the event loop
// (the question on screen at once, the others before an answer could come); the other clefs'
// are left for later.
void TestWarmUp::aGameStartPreparesTheStavesOfItsClefs()
{
    QFETCH(std::vector<int>, clefs);
    Window1 *w = window1();
    Module1::gbClefbutton.fill(false);
    for (int c : clefs)
        Module1::gbClefbutton[std::size_t(c)] = true;
    std::array<int, kQuestionCount> before{};
    for (int q = 0; q < kQuestionCount; ++q)
        before[std::size_t(q)] = pictures::loadCount(pictures::keySignatureId(q));
    w->ButtonPlay_Action();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    for (int q = 0; q < kQuestionCount; ++q) {
        const bool enabled =
            std::find(clefs.begin(), clefs.end(), Question{q}.clefIndex()) != clefs.end();
        const int count = pictures::loadCount(pictures::keySignatureId(q));
        QVERIFY2(count == (enabled ? 1 : before[std::size_t(q)]), qPrintable(QString::number(q)));
    }
    w->ButtonStop_Action();
    delete w;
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
