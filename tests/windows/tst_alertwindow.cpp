// SPDX-License-Identifier: MIT
#include "windows/alertwindow.h"

#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace velkora;

using velkora::Instance;

// Checks the alert built directly, with and without a line to copy, and the one the main window
// raises when Start is pressed with no clef chosen. Dismissing an alert schedules its deletion, so
// tests hold it in a QPointer, deliver the deferred deletion by hand and then expect null. The
// main window test changes the global clef choices in Module1 and has to leave a clef on at its
// end.
class TestAlertWindow : public QObject {
    Q_OBJECT

private:
    // A click as the window system delivers it, so that modality applies.
    static void systemClick(QWidget *w)
    {
        // Clicking the native window instead of the widget sends the event through Qt's modality
        // check. The window handle exists once the window has been shown.
        QWindow *window = w->window()->windowHandle();
        // The click position is in window coordinates: the centre of an 80 by 24 button at (100,
        // 50) is (39, 11) in the button and (139, 61) in the window.
        const QPoint at = w->mapTo(w->window(), w->rect().center());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    }

private Q_SLOTS:
    void showsTheEngravedMessage()
    {
        AlertWindow a;
        QCOMPARE(a.windowTitle(), QStringLiteral("Alert!"));
        const QString message = QStringLiteral("Select at least one clef and one scale!");
        QCOMPARE(a.StaticText1->text(), message);
        QCOMPARE(a.StaticText2->text(), message);
        // The black copy lies one pixel up and left of the white one, and over it.
        QCOMPARE(a.StaticText2->pos(), a.StaticText1->pos() - QPoint(1, 1));
        QCOMPARE(a.StaticText1->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(a.StaticText2->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Siblings are stacked in child order, a later one on top, so the index tells which copy
        // covers the other.
        const QObjectList order = a.StaticText1->parent()->children();
        QVERIFY(order.indexOf(a.StaticText2) > order.indexOf(a.StaticText1));
        QVERIFY(!a.Canvas3->pixmap().isNull());
        QVERIFY(a.PushButton1->isDefault());
        // Without a line to copy the field is not created, so code using CopyText has to check for
        // null.
        QVERIFY(!a.CopyText);
    }

    void otherMessageWithALineToCopy()
    {
        QWidget owner;
        owner.resize(400, 200);
        owner.show();
        QPointer<AlertWindow> a = new AlertWindow(QStringLiteral("Something went wrong."),
                                                  QStringLiteral("me+keys@example.org"), &owner);
        a->showModalWithin(&owner);
        // Focus and keys are tested below, so the window must really be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QCOMPARE(a->windowTitle(), QStringLiteral("Alert!"));
        QCOMPARE(a->StaticText1->text(), QStringLiteral("Something went wrong."));
        QCOMPARE(a->StaticText2->text(), QStringLiteral("Something went wrong."));
        QCOMPARE(a->StaticText2->pos(), a->StaticText1->pos() - QPoint(1, 1));
        QCOMPARE(a->windowModality(), Qt::WindowModal);

        // The line reads as text of the alert, below the message and clear of the button.
        QVERIFY(a->CopyText);
        QCOMPARE(a->CopyText->text(), QStringLiteral("me+keys@example.org"));
        QVERIFY(a->CopyText->isReadOnly());
        QVERIFY(!a->CopyText->hasFrame());
        QVERIFY(a->CopyText->geometry().top() > a->StaticText1->geometry().bottom());
        QVERIFY(!a->CopyText->geometry().intersects(a->PushButton1->geometry()));
        // Inside its parent's area, so no part of the line is cut off.
        QVERIFY(a->CopyText->parentWidget()->rect().contains(a->CopyText->geometry()));

        // It starts selected and focused: a copy takes it whole; typing changes nothing.
        QCOMPARE(QApplication::focusWidget(), a->CopyText);
        QCOMPARE(a->CopyText->selectedText(), QStringLiteral("me+keys@example.org"));
        // Emptied first, so the text found afterwards can come from nothing but the copy.
        QApplication::clipboard()->clear();
        QTest::keySequence(a->CopyText, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("me+keys@example.org"));
        QTest::keyClicks(a->CopyText, QStringLiteral("x"));
        QCOMPARE(a->CopyText->text(), QStringLiteral("me+keys@example.org"));

        // Return still means OK.
        QTest::keyClick(a->CopyText, Qt::Key_Return);
        // The deferred deletion is not carried out by the key click itself; it is delivered
        // explicitly here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(a.isNull());
    }

    void blocksTheMainWindowUntilDismissed_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("OK") << false;
        QTest::newRow("Return") << true;
    }
    void blocksTheMainWindowUntilDismissed()
    {
        QFETCH(bool, byReturn);
        Window1 *main = window1();
        // With no clef chosen, Start has nothing to ask and raises the alert instead.
        Module1::gbClefbutton.fill(false);
        main->ButtonPlay()->click();

        QPointer<AlertWindow> alert = Instance<AlertWindow>::existing();
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->windowModality(), Qt::WindowModal);
        QCOMPARE(alert->parentWidget(), main);
        // Start ended at the alert: nothing is asked and nothing counts down.
        QVERIFY(!main->questionShown());
        QVERIFY(!main->MinTimer()->isActive());
        QVERIFY(!main->Flasher()->isActive());
        QVERIFY(main->StaticText3()->text().isEmpty());

        QSignalSpy resets(main->ButtonStop(), &QPushButton::clicked);
        // The button is enabled, so a click that does not arrive was stopped by the alert and not
        // by the button's own state.
        QVERIFY(main->ButtonStop()->isEnabled());
        systemClick(main->ButtonStop());
        QCOMPARE(resets.size(), 0);

        // Return goes to the alert itself and not to the button, which shows that OK acts as the
        // default.
        if (byReturn)
            QTest::keyClick(alert, Qt::Key_Return);
        else
            QTest::mouseClick(alert->PushButton1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alert.isNull());
        QVERIFY(!main->MinTimer()->isActive());
        QVERIFY(!main->questionShown());

        // The same click that was blocked above now arrives, which proves that it was aimed
        // correctly the first time.
        systemClick(main->ButtonStop());
        QCOMPARE(resets.size(), 1);
        QVERIFY(!main->playing());
        // The clef array is global and outlives this test, so it is not left empty.
        Module1::gbClefbutton[0] = true;
    }
};

QTEST_MAIN(TestAlertWindow)
#include "tst_alertwindow.moc"
