// SPDX-License-Identifier: MIT
#include "controls/keyboardfocus.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace velkora;

// Checks the colour arithmetic of the focus ring on its own first, then the ring as painted on a
// real button. The painted test compares grabbed images with an unfocused one, so it needs an
// active window and a fixed order of focus changes.
class TestKeyboardFocus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringStandsOutFromTheFace_data()
    {
        QTest::addColumn<QColor>("focus");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("unchanged");
        const QColor fusionBlue(48, 140, 198);
        QTest::newRow("light face keeps the focus colour")
            << fusionBlue << QColor(250, 250, 250) << true;
        QTest::newRow("checked blue segment") << fusionBlue << QColor(107, 176, 246) << false;
        QTest::newRow("face of the focus colour itself") << fusionBlue << fusionBlue << false;
        // A default QColor is invalid. The focus colour must then come back as it is, and the
        // contrast check is skipped for lack of a face.
        QTest::newRow("no face given") << fusionBlue << QColor() << true;
        QTest::newRow("pale focus colour on white")
            << QColor(200, 220, 255) << QColor(Qt::white) << false;
    }
    void ringStandsOutFromTheFace()
    {
        QFETCH(QColor, focus);
        QFETCH(QColor, face);
        QFETCH(bool, unchanged);
        const QColor ring = focusRingColour(focus, face);
        // Works both ways: a ring that needed no change must be the focus colour exactly, and one
        // that did must differ from it.
        QCOMPARE(ring == focus, unchanged);
        if (face.isValid())
            QVERIFY2(contrastRatio(ring, face) >= 3.0,
                     qPrintable(QString::number(contrastRatio(ring, face))));
    }

    void contrastRatioOfKnownPairs()
    {
        // The ratio is a floating-point number, so it is rounded before the comparison with a
        // whole number.
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white)), 21);
        QCOMPARE(contrastRatio(QColor(10, 20, 30), QColor(10, 20, 30)), 1.0);
        // The lighter colour may be passed first or second; the result must not depend on it.
        QCOMPARE(contrastRatio(Qt::red, Qt::white), contrastRatio(Qt::white, Qt::red));
    }

    // The style draws a default button the same with the focus as without: the mark must show.
    void defaultPushButtonShowsTheMarkOnlyAfterTheKeyboard()
    {
        QWidget window;
        // Made before the button under test, so it comes first in the tab order. With just two
        // focusable widgets, Tab moves from one to the other and back.
        auto *other = new QPushButton(QStringLiteral("Other"), &window);
        other->setGeometry(100, 10, 80, 22);
        auto *button = new QPushButton(QStringLiteral("Start"), &window);
        button->setGeometry(10, 10, 80, 22);
        button->setDefault(true);
        window.resize(200, 50);
        // Called for its side effect, before the window is shown and the focus starts to move.
        FocusMarks::get();
        window.show();
        window.activateWindow();
        // Without an active window, hasFocus would stay false and the Tab keys would lead nowhere.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Unfocused, then focused by a click: no mark either time.
        other->setFocus(Qt::OtherFocusReason);
        // The reference image, taken while the other button holds the focus. The later grabs are
        // compared with it pixel for pixel.
        const QImage unfocused = button->grab().toImage();
        QTest::mouseClick(button, Qt::LeftButton);
        // On some platforms a click does not focus a button, so the focus is set explicitly with
        // the reason a click would give.
        button->setFocus(Qt::MouseFocusReason);
        QVERIFY(button->hasFocus());
        QCOMPARE(button->grab().toImage(), unfocused);
        // Tab there and back: the mark shows.
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QVERIFY(other->hasFocus());
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        QVERIFY(showsFocusMark(button));
        const QImage marked = button->grab().toImage();
        QVERIFY(marked != unfocused);
        // In the focus colour, on the button's edge.
        const QColor ring =
            focusRingColour(focusColour(button), button->palette().color(QPalette::Button));
        // Row 2 is scanned for an exact match. One hit is enough, since not every column of that
        // row need carry the ring.
        bool ringSeen = false;
        for (int x = 0; x < marked.width(); ++x)
            ringSeen |= marked.pixelColor(x, 2) == ring;
        QVERIFY(ringSeen);
        // A mouse press takes the mark away again.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(195, 45));
        // The click at (195, 45) lies right of and below both buttons, on the plain window, which
        // takes no focus itself. The mark has to go because of the press, not because another
        // widget was focused.
        QVERIFY(!showsFocusMark(button));
        QCOMPARE(button->grab().toImage(), unfocused);
    }
};

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboardfocus.moc"
