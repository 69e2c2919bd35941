// SPDX-License-Identifier: MIT
#include "windows/infowindow.h"

#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "controls/menu.h"
#include "core/gametypes.h"
#include "drawers/settings.h"
#include "stats/graphdata.h"
#include "trainer/window1.h"
#include "windows/helptexts.h"
#include "windows/license.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace velkora;

using velkora::Instance;
using velkora::Menu;
using velkora::MenuCommand;

// Some tests build an InfoWindow on the stack to look at its contents. The others open it by the
// menu command and find it through Instance, as they check how the window, its flag and its
// deletion go together.
class TestInfoWindow : public QObject {
    Q_OBJECT

private:
    // A closed window is only marked for deletion, which normally waits for the event loop. This
    // carries out all pending deletions now, so that a test can check right away that the window
    // is gone.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void toggleFromTheMainWindow()
    {
        // The same command opens the window and closes it again, so calling this twice leads back
        // to the start.
        Menu::get()->dispatch(MenuCommand::Instructions, window1());
    }
    // Shows the tab that holds the widget: the Stats Window tab lays out its columns then.
    static void showTabOf(InfoWindow &w, const QWidget *inside)
    {
        // Finds the page by asking each whether it contains the widget. If none does, the current
        // tab stays.
        for (int i = 0; i < w.TabPanel1->count(); ++i)
            if (w.TabPanel1->widget(i)->isAncestorOf(inside))
                w.TabPanel1->setCurrentIndex(i);
    }
    static QString entry(const std::vector<help::Entry> &entries, const QString &name)
    {
        // Takes the first entry with this name. An unknown name gives an empty text, in which the
        // callers' searches find nothing, so a renamed entry fails the test.
        for (const help::Entry &e : entries)
            if (e.name == name)
                return e.text;
        return {};
    }

private Q_SLOTS:
    void init()
    {
        window1();
        // A test may leave the window open, as the one for the ways of closing does at its end.
        // The next one would then close it with its first toggle instead of opening it.
        if (InfoWindow *w = Instance<InfoWindow>::existing())
            w->close();
        // Has to come after close(), which may only schedule the deletion.
        flush();
        QVERIFY(!Module1::ginfowindowOpen);
    }

    void opensOnTheHelpTabWithItsThreeTabs()
    {
        InfoWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("P.L.V. Instructions"));
        QCOMPARE(w.TabPanel1->count(), 3);
        QCOMPARE(w.TabPanel1->tabText(0), QStringLiteral("General/Test Mode"));
        QCOMPARE(w.TabPanel1->tabText(1), QStringLiteral("Help"));
        QCOMPARE(w.TabPanel1->tabText(2), QStringLiteral("Stats Window"));
        // The window opens on the second tab, not on the first.
        QCOMPARE(w.TabPanel1->currentIndex(), 1);
        QVERIFY(!w.EditField1->toPlainText().isEmpty());
    }

    void instructionsFromTheMainWindowToggle()
    {
        toggleFromTheMainWindow();
        // A QPointer turns null when its object is deleted, which is how the end of the test knows
        // that the window was really destroyed and not just hidden.
        QPointer<InfoWindow> w = Instance<InfoWindow>::existing();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(Module1::ginfowindowOpen);
        // In front of the main window, as a window of its own.
        QVERIFY(w->isWindow());
        // It has the main window as its parent and is still a window, not a panel inside it.
        QCOMPARE(w->parentWidget(), window1());

        toggleFromTheMainWindow();
        // The flag is cleared by closing and doesn't wait for the deletion, so it is checked
        // before flush().
        QVERIFY(!Module1::ginfowindowOpen);
        flush();
        QVERIFY(w.isNull());
    }

    void everyWayOfClosingClearsTheFlag_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Close button") << 0;
        QTest::newRow("close box") << 1;
        // Way 2 has no case of its own in the test; it is the default branch.
        QTest::newRow("instructions again") << 2;
        QTest::newRow("Return") << 3;
        QTest::newRow("Escape") << 4;
    }
    void everyWayOfClosingClearsTheFlag()
    {
        QFETCH(int, way);
        toggleFromTheMainWindow();
        QPointer<InfoWindow> w = Instance<InfoWindow>::existing();
        QVERIFY(w);
        switch (way) {
        case 0:
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
            break;
        case 1:
            // Closes the native window behind the widget, which is the route a click on the close
            // box takes.
            w->windowHandle()->close();
            break;
        case 3:
            // Sent to the text field and not to the window: Return has to close the window even
            // while a control inside it has the focus.
            QTest::keyClick(w->EditField1, Qt::Key_Return);
            break;
        case 4:
            QTest::keyClick(w->TabPanel1->tabBar(), Qt::Key_Escape);
            break;
        default:
            toggleFromTheMainWindow();
        }
        // Checked before flush(), as above: every way of closing must clear the flag itself.
        QVERIFY(!Module1::ginfowindowOpen);
        flush();
        QVERIFY(w.isNull());
        // So the next toggle opens it again.
        toggleFromTheMainWindow();
        QVERIFY(Module1::ginfowindowOpen);
        QVERIFY(Instance<InfoWindow>::existing()->isVisible());
    }

    void offersNoMinimiseButton_data()
    {
        QTest::addColumn<bool>("licence");
        QTest::newRow("instructions") << false;
        QTest::newRow("licence") << true;
    }
    void offersNoMinimiseButton()
    {
        QFETCH(bool, licence);
        // The casts give both branches the same type, which the conditional operator needs.
        std::unique_ptr<QWidget> w(licence ? static_cast<QWidget *>(new License)
                                           : static_cast<QWidget *>(new InfoWindow));
        // The unique_ptr owns the widget. If closing deleted it as well, it would be freed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    }

    // The graphs show the last 30 entries of the series, and every tab says so.
    void everyTabTellsWhatTheGraphsShow()
    {
        // Built from the constant that the graphs use, so the help texts have to change along with
        // it.
        const QString shown = QStringLiteral("last %1 answers").arg(graph::kSlots);
        QVERIFY(help::generalText().contains(shown));
        QVERIFY(entry(help::controlEntries(), QStringLiteral("Stats")).contains(shown));
        QVERIFY(entry(help::statsEntries(), QStringLiteral("Scores Graph")).contains(shown));
    }

    // The Help tab sends the reader to the tab that describes every game type, and to the
    // label under the slider, which names the one chosen.
    void gameTypesAreDescribedWhereTheHelpTabSays()
    {
        InfoWindow w;
        const QString gameType = entry(help::controlEntries(), QStringLiteral("Game type"));
        // The entry must quote the caption of the first tab as it stands, so renaming the tab
        // without changing the help fails here.
        QVERIFY(gameType.contains(w.TabPanel1->tabText(0)));
        // With its colon, a name counts only where its description starts, not where it is just
        // mentioned.
        for (const char *name : kGameTypeNames)
            QVERIFY2(help::generalText().contains(QString::fromLatin1(name) + u':'),
                     qPrintable(QString::fromLatin1(name)));
        QVERIFY(gameType.contains(QStringLiteral("under the slider")));
        const QLabel *underTheSlider = window1()->Drawer()->StaticText12;
        // The slider stands at 0, so the label has to show the first name.
        QCOMPARE(underTheSlider->text(), QString::fromLatin1(kGameTypeNames[0]));
        QVERIFY(underTheSlider->y() > window1()->Drawer()->Slidergame->geometry().bottom());
    }

    void helpColumnsStandLevel_data()
    {
        // Object names of the two labels on one tab: the names with their dots on the left, the
        // descriptions on the right.
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("texts");
        QTest::newRow("Help tab") << "StaticText9"
                                  << "StaticText2";
        QTest::newRow("Stats Window tab") << "StaticText10"
                                          << "StaticText1";
    }
    void helpColumnsStandLevel()
    {
        QFETCH(QString, names);
        QFETCH(QString, texts);
        InfoWindow w;
        w.show();
        const QLabel *left = w.findChild<QLabel *>(names);
        const QLabel *right = w.findChild<QLabel *>(texts);
        QVERIFY(left && right);
        // The columns are laid out when their tab is shown, so nothing may be measured before
        // this.
        showTabOf(w, right);
        QCOMPARE(left->font(), right->font());
        const QStringList l = left->text().split(u'\n');
        const QStringList r = right->text().split(u'\n');
        // Two empty labels would split into one line each and pass the comparison below, so more
        // than one line is required.
        QVERIFY(l.size() > 1);
        // The columns are two separate labels, and only equal line counts in the same font keep a
        // name beside its text.
        QCOMPARE(l.size(), r.size());
        const QFontMetrics fm(left->font());
        const int dot = fm.horizontalAdvance(u'.');
        // Stays below zero until the first name has been measured; that name then sets the mark
        // for the others.
        int leaderEnd = -1;
        for (qsizetype i = 0; i < l.size(); ++i) {
            // A name starts an entry: the text has a first line beside it, after a blank line.
            if (l[i].isEmpty())
                continue;
            QVERIFY2(!r[i].isEmpty(), qPrintable(l[i]));
            // Except at the top, the line above in the right column must be blank, or two
            // descriptions would run together.
            QVERIFY(i == 0 || r[i - 1].isEmpty());
            QVERIFY(l[i].endsWith(u'.'));
            const int end = fm.horizontalAdvance(l[i]);
            if (leaderEnd < 0)
                leaderEnd = end;
            // The dots that fill up a name come in whole numbers, so the ends can't match exactly.
            // A gap narrower than one dot means that no further dot was due.
            QVERIFY2(qAbs(end - leaderEnd) < dot, qPrintable(l[i]));
        }
        // Leaders stop short of the descriptions; everything fits the columns.
        QVERIFY(left->x() + leaderEnd < right->x());
        // All lines at the font's line spacing have to fit the label's height, or the last ones
        // would be cut off.
        QVERIFY(l.size() * fm.lineSpacing() <= right->height());
        for (const QString &line : r)
            QVERIFY2(fm.horizontalAdvance(line) <= right->width(), qPrintable(line));
    }

    void screenReadersHearEachEntryWithItsText_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("texts");
        // Taken from the help tables themselves, so adding an entry there needs no change here.
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("shortened"); // an entry whose caption is shortened to fit
        QTest::newRow("Help tab")
            << "StaticText9"
            << "StaticText2" << int(help::controlEntries().size())
            << "Average Time to 100%: The average time of the right answers in this game.";
        QTest::newRow("Stats Window tab")
            << "StaticText10"
            << "StaticText1" << int(help::statsEntries().size())
            << "Numbers Under the Mouse: Moving the mouse over an entry shows its exact value, "
               "and on the Scores Graph its question.";
    }
    void screenReadersHearEachEntryWithItsText()
    {
        QFETCH(QString, names);
        QFETCH(QString, texts);
        QFETCH(int, entries);
        QFETCH(QString, shortened);
        InfoWindow w;
        w.show();
        QLabel *left = w.findChild<QLabel *>(names);
        QLabel *right = w.findChild<QLabel *>(texts);
        // Shown first for the same reason as in the test above: the Stats Window tab fills its
        // columns only then.
        showTabOf(w, right);
        // One line an entry, its name in full words, then its text unwrapped; the texts column
        // is not read a second time.
        const QStringList heard =
            QAccessible::queryAccessibleInterface(left)->text(QAccessible::Name).split(u'\n');
        // The lines on screen are wrapped and the names filled up with dots; what is heard has
        // exactly one line for each entry.
        QCOMPARE(heard.size(), entries);
        QVERIFY2(heard.contains(shortened), qPrintable(heard.join(u'\n')));
        QAccessibleInterface *column = QAccessible::queryAccessibleInterface(right);
        // Invisible only to screen readers. The label keeps its text on screen, as the last check
        // makes sure.
        QVERIFY(column->state().invisible);
        QVERIFY(column->text(QAccessible::Name).isEmpty());
        QVERIFY(!right->text().isEmpty());
    }
};

// Supplies main(). The .moc file is included after it because the class is declared in this source
// file and not in a header.
QTEST_MAIN(TestInfoWindow)
#include "tst_infowindow.moc"
