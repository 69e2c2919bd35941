// SPDX-License-Identifier: MIT
// Practice ▸ Progress… brings up the one Progress window, whole on an 800 x 600 screen (which
// ctest gives this test: tests/support/screen-800x600.json).
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "history/practicehistory.h"
#include "progress/progresswindow.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velkora;

// Checks that the menu item opens a single Progress window which fits an 800 x 600 screen, and
// that the window follows whichever practice history the program is given. The first test closes
// its window and lets the deletion happen, so the second starts without one.
class TestProgressMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Module1::reset();
        // The later check that the window fits means something only on a screen of this size, so a
        // wrong setup fails here.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
        window1();
    }

    void theMenuItemOpensTheOneWindowOnScreen()
    {
        QAction *item = window1()->practiceMenu()->Progress;
        QCOMPARE(item->text(), QStringLiteral("&Progress…"));
        QVERIFY(!Instance<ProgressWindow>::exists());
        item->trigger();
        ProgressWindow *p = Instance<ProgressWindow>::existing();
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Progress"));
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // The offscreen platform is excused from the check for an active window.
        QVERIFY(p->isActiveWindow() || QGuiApplication::platformName() == "offscreen");
        QVERIFY2(QRect(0, 0, 800, 600).contains(p->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(p->frameGeometry().x())
                                .arg(p->frameGeometry().y())
                                .arg(p->frameGeometry().width())
                                .arg(p->frameGeometry().height())));
        // Asked again, the same window comes to the front.
        item->trigger();
        QCOMPARE(Instance<ProgressWindow>::existing(), p);
        int shown = 0;
        // existing() can return only one window, so a second one would show up only in this count.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ProgressWindow *>(w) && w->isVisible())
                ++shown;
        QCOMPARE(shown, 1);
        p->close();
        // Closing merely schedules the deletion, and outside an event loop it has to be delivered
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Instance<ProgressWindow>::exists());
    }

    void theWindowShowsTheHistoryItIsGiven()
    {
        QTemporaryDir dir;
        PracticeHistory history(dir.filePath(QStringLiteral("history.sqlite")));
        // The spy is in place before open(), so the signal cannot be missed.
        QSignalSpy loaded(&history, &PracticeHistory::loaded);
        history.open();
        QVERIFY(loaded.wait(20000));
        PracticeRecord r;
        r.utcMilliseconds = QDateTime::currentMSecsSinceEpoch();
        r.right = true;
        QSignalSpy added(&history, &PracticeHistory::recordAdded);
        history.record(r);
        QVERIFY(added.wait(20000));

        setPracticeHistory(&history);
        ProgressWindow *p = showProgressWindow();
        const auto answers = [p] { return p->TotalValue[ProgressWindow::TotalAnswers]->text(); };
        QCOMPARE(answers(), QStringLiteral("1"));
        // The very same record counts a second time; equal answers are not merged.
        history.record(r);
        QVERIFY(added.wait(20000));
        QCOMPARE(answers(), QStringLiteral("2"));
        // Nothing kept any more: the open window empties.
        setPracticeHistory(nullptr);
        QCOMPARE(answers(), QStringLiteral("0"));
        p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestProgressMenu)
#include "tst_progressmenu.moc"
