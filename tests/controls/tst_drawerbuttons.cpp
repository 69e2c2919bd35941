// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/module1.h"
#include "controls/csquaremultibutton2.h"
#include "support/mainwindow.h"
#include "trainer/window1.h"

#include <QSignalSpy>
#include <QTest>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::openMainWindow;

// Checks the two drawer buttons of a real main window, which is opened before each test function
// or data row and closed after it, so a click in one test can't alter another's starting state.
// The tests reach the buttons through w and need it set.
class TestDrawerButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void buttonsOpenPressedWithTheirCaptions_data();
    void buttonsOpenPressedWithTheirCaptions();
    void clickReleasesTheButtonAndRaisesAction();

private:
    cSquareMultiButton2 *button(int i) const
    {
        return i == 0 ? w->cSquareMultiButton0() : w->cSquareMultiButton1();
    }
    Window1 *w = nullptr;
};

void TestDrawerButtons::init()
{
    // w starts null and the tests use it unchecked. A failure here makes Qt Test skip the test
    // function.
    QVERIFY(openMainWindow(w));
}

void TestDrawerButtons::cleanup()
{
    closeMainWindow(w);
}

void TestDrawerButtons::buttonsOpenPressedWithTheirCaptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("settings") << 0 << "cSquareMultiButton0"
                              << "Settings" << QRect(36, 272, 60, 20);
    // The first button ends at 36 + 60 = 96, so a gap of 6 precedes this one at 102.
    QTest::newRow("scores") << 1 << "cSquareMultiButton1"
                            << "Scores" << QRect(102, 272, 60, 20);
}

void TestDrawerButtons::buttonsOpenPressedWithTheirCaptions()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    cSquareMultiButton2 *b = button(index);
    QVERIFY(b);
    QCOMPARE(b->objectName(), name);
    QCOMPARE(b->parentWidget(), w->content());
    QCOMPARE(b->geometry(), geometry);
    QCOMPARE(b->sName, QStringList{caption});
    QCOMPARE(b->bButtonVal, QList<bool>{true});
    // The three lists run in parallel, one entry for each segment. With a single segment, its
    // width is the control's whole width.
    QCOMPARE(b->iButtonWidth, QList<int>{60});
}

void TestDrawerButtons::clickReleasesTheButtonAndRaisesAction()
{
    cSquareMultiButton2 *b = button(0);
    // The spy must be connected before the click, or the signal would be missed.
    QSignalSpy spy(b, &SegmentedButton::Action);
    // (30, 10) is the middle of the 60 by 20 face.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(b->bButtonVal, QList<bool>{false});
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(b->bButtonVal, QList<bool>{true});
}

QTEST_MAIN(TestDrawerButtons)
#include "tst_drawerbuttons.moc"
