// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "controls/autobutton.h"
#include "core/keyboard.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphwindow.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/window1.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::openMainWindow;
using velkora::test::ScopedClock;
using velkora::test::ScopedRnd;

namespace {
// Question 0 (treble, seven flats) asked in major: its tonic Cb is key 29; C (key 0) is wrong.
constexpr int kRightKey = 29;
constexpr int kWrongKey = 0;
} // namespace

// Runs the figures drawer inside a real main window: init() opens the window and takes the drawer
// from it, and cleanup() closes it again. Answers are given as mouse clicks on the keyboard, while
// the clock is advanced by hand so that times are exact. The expected labels follow the path from
// an answer through the values in Module1 to a refresh of the drawer.
class TestSettings2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithTheFiguresOfTheOpening();
    void showsTheFiguresAfterRightAndWrongAnswers();
    void screenReadersHearCaptionsAndFiguresInFull();
    void startEmptiesTheFiguresAndDisablesTheButton();
    void refreshWhileSlidShutUpdatesTheLabels();
    void runningTimeFollowsTheMinuteTimer();
    void refreshCarriesTheMouseTipsState();
    void onlyClosingTheWindowEndsTheRefreshes();
    void statsButtonOpensTheStatsWindowOnceAScoreExists();

private:
    // Maps the centre of the key's hit area from the content widget to the window and clicks on
    // the native window, so that Qt finds the receiving widget as it does for a real click.
    void clickKey(int k)
    {
        const QPoint p = w->content()->mapTo(w, keyboardKey(k)->hit.center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, p);
    }
    struct Figures {
        QString score, testTime, avScore, avTime, count;
        bool enabled;
    };
    // A failed QCOMPARE returns from this helper alone: the test is marked as failed but its
    // caller runs on. The count label must be enabled and disabled together with the button.
    void compareFigures(const Figures &f)
    {
        QCOMPARE(d->StaticScore->text(), f.score);
        QCOMPARE(d->StaticTestTime->text(), f.testTime);
        QCOMPARE(d->StaticAvScore->text(), f.avScore);
        QCOMPARE(d->StaticAvTime->text(), f.avTime);
        QCOMPARE(d->StaticText4->text(), f.count);
        QCOMPARE(d->PushStats->isEnabled(), f.enabled);
        QCOMPARE(d->StaticText4->isEnabled(), f.enabled);
    }

    Window1 *w = nullptr;
    Settings2 *d = nullptr;
};

void TestSettings2::init()
{
    QVERIFY(openMainWindow(w));
    d = w->Drawer2();
    QVERIFY(d);
}

void TestSettings2::cleanup()
{
    // The drawer is reached through the window, so d is dropped once the window is closed. The
    // flag checked below must be down again, or the next test would start with a drawer believed
    // open.
    closeMainWindow(w);
    d = nullptr;
    QVERIFY(!Module1::gSettingsWindowOpen2);
}

void TestSettings2::opensWithTheFiguresOfTheOpening()
{
    QVERIFY(Module1::gSettingsWindowOpen2);
    QCOMPARE(d->size(), QSize(182, 214));
    // The first refresh replaced the designed captions with what Module1 held then.
    compareFigures({"", "", "", "", "Stats (out of 0)", false});
    QCOMPARE(d->StaticMinutes->text(), QStringLiteral("Running for 0 minutes"));
    QCOMPARE(d->StaticText13->text(), QStringLiteral("Score:"));
    QCOMPARE(d->StaticText41->text(), QStringLiteral("Time to 100%:"));
    QCOMPARE(d->StaticText15->text(), QStringLiteral("Average Score:"));
    QCOMPARE(d->StaticText14->text(), QStringLiteral("Av. 100% Time:"));
    QCOMPARE(d->StaticScore->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(d->StaticMinutes->palette().color(QPalette::WindowText), QColor(73, 73, 73));
}

void TestSettings2::showsTheFiguresAfterRightAndWrongAnswers()
{
    // Clock and random numbers are put under control before Play, since the game draws its
    // question and starts timing there. kRightKey is then the right answer both times it is used.
    ScopedClock clock;
    ScopedRnd rnd;
    w->ButtonPlay_Action();
    // Start refreshes nothing; the labels wait for the first answer.
    compareFigures({"", "", "", "", "Stats (out of 0)", false});
    clock.advance(5);
    clickKey(kRightKey);
    compareFigures({"100%", "5 sec.", "100%", "5 sec.", "Stats (out of 1)", true});
    clock.advance(4);
    clickKey(kWrongKey);
    // The wrong answer lowers the average score to 50% but leaves both times at 5 seconds, since
    // it did not reach 100%.
    compareFigures({"0%", "5 sec.", "50%", "5 sec.", "Stats (out of 2)", true});
    clock.advance(75);
    clickKey(kRightKey);
    // The wrong answer did not restart the timing: 4 + 75 = 79 seconds, cut to 1.3 min., where 75
    // alone would give 1.2. The mean time is (5 + 79) / 2 = 42 seconds and the mean score 200 / 3,
    // shown as 67%.
    compareFigures({"100%", "1.3 min.", "67%", "42 sec.", "Stats (out of 3)", true});
}

void TestSettings2::screenReadersHearCaptionsAndFiguresInFull()
{
    // What the accessibility bridge reads: each caption in full, labelling its figure, and the
    // figure's own name, never the caption's short text an unnamed label would borrow.
    const auto heard = [](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // Collects the objects that label a figure. Comparing the whole list below ensures that the
    // figure has its own caption as label and no second one.
    const auto labelledBy = [](QWidget *figure) {
        QList<QObject *> labels;
        for (const auto &[other, relation] :
             QAccessible::queryAccessibleInterface(figure)->relations(QAccessible::Label))
            labels << other->object();
        return labels;
    };
    const std::array<std::pair<QLabel *, QLabel *>, 4> pairs{{{d->StaticText13, d->StaticScore},
                                                              {d->StaticText41, d->StaticTestTime},
                                                              {d->StaticText15, d->StaticAvScore},
                                                              {d->StaticText14, d->StaticAvTime}}};
    const QStringList captions{"Score", "Time to 100%", "Average score", "Average time to 100%"};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        QCOMPARE(heard(pairs[i].first), captions[static_cast<qsizetype>(i)]);
        QCOMPARE(labelledBy(pairs[i].second), QList<QObject *>{pairs[i].first});
        // The figures are still empty here; a name of its own keeps a reader from hearing silence
        // or the caption twice.
        QCOMPARE(heard(pairs[i].second), QStringLiteral("none"));
    }
    ScopedClock clock;
    ScopedRnd rnd;
    w->ButtonPlay_Action();
    clock.advance(5);
    clickKey(kRightKey);
    clock.advance(4);
    clickKey(kWrongKey);
    clock.advance(75);
    clickKey(kRightKey);
    // Written "100%", "1.3 min.", "67%", "42 sec.".
    QCOMPARE(heard(d->StaticScore), QStringLiteral("100%"));
    QCOMPARE(heard(d->StaticTestTime), QStringLiteral("1.3 minutes"));
    QCOMPARE(heard(d->StaticAvScore), QStringLiteral("67%"));
    QCOMPARE(heard(d->StaticAvTime), QStringLiteral("42 seconds"));
    QCOMPARE(heard(d->StaticText4), QStringLiteral("Stats (out of 3)"));
    // Calling the timer's action directly saves waiting a minute, and one minute also checks the
    // singular.
    w->TimerMinutes_Action();
    QCOMPARE(heard(d->StaticMinutes), QStringLiteral("Running for 1 minute"));
    // A new game's dashes are no figure yet.
    w->ButtonPlay_Action();
    // Stop is what brings the dashes into the label, because Play by itself does not refresh the
    // drawer.
    w->ButtonStop_Action();
    QCOMPARE(d->StaticScore->text(), QStringLiteral("---"));
    QCOMPARE(heard(d->StaticScore), QStringLiteral("none"));
}

void TestSettings2::startEmptiesTheFiguresAndDisablesTheButton()
{
    ScopedClock clock;
    ScopedRnd rnd;
    w->ButtonPlay_Action();
    clock.advance(2);
    clickKey(kRightKey);
    w->ButtonStop_Action();
    compareFigures({"100%", "2 sec.", "100%", "2 sec.", "Stats (out of 1)", true});
    w->ButtonPlay_Action();
    w->ButtonStop_Action();
    // A new game blanks the figures and disables the button, but the count still reads 1 until an
    // answer replaces it.
    compareFigures({"---", "", "", "", "Stats (out of 1)", false});
}

void TestSettings2::refreshWhileSlidShutUpdatesTheLabels()
{
    // The drawer is open after init(), so this toggle shuts it. Being slid shut does not lower
    // gSettingsWindowOpen2, and that flag is what must keep the refreshes coming.
    d->Toggle();
    os::finishDrawerMotion(d->Handle());
    QVERIFY(d->IsClosed());
    QVERIFY(Module1::gSettingsWindowOpen2);
    // The values are written straight into Module1 and Stop is used just to trigger a refresh, so
    // no game is needed.
    Module1::StaticScoreVal = QStringLiteral("100%");
    Module1::StaticMinutesVar = QStringLiteral("Running for 3 minutes");
    Module1::PushStatsVar = true;
    w->ButtonStop_Action();
    QCOMPARE(d->StaticScore->text(), QStringLiteral("100%"));
    QCOMPARE(d->StaticMinutes->text(), QStringLiteral("Running for 3 minutes"));
    QVERIFY(d->PushStats->isEnabled());
    d->Toggle();
    os::finishDrawerMotion(d->Handle());
    QVERIFY(!d->IsClosed());
    QCOMPARE(d->StaticScore->text(), QStringLiteral("100%"));
}

void TestSettings2::runningTimeFollowsTheMinuteTimer()
{
    w->TimerMinutes_Action();
    QCOMPARE(d->StaticMinutes->text(), QStringLiteral("Running for 1 minute"));
    w->TimerMinutes_Action();
    QCOMPARE(d->StaticMinutes->text(), QStringLiteral("Running for 2 minutes"));
}

void TestSettings2::refreshCarriesTheMouseTipsState()
{
    w->setMouseTips(true);
    // Refreshing this drawer must leave the tips switched on in two places outside it: the check
    // box in the other drawer and the tool tip of the Play button.
    d->getvars();
    QVERIFY(w->Drawer()->BoxMouse->isChecked());
    QCOMPARE(w->ButtonPlay()->toolTip(), QString::fromLatin1(Window1::kButtonPlayHelpTag));
}

void TestSettings2::onlyClosingTheWindowEndsTheRefreshes()
{
    d->Toggle();
    os::finishDrawerMotion(d->Handle());
    QVERIFY(Module1::gSettingsWindowOpen2);
    // Closing, unlike sliding shut, lowers the flag. The label is still read below, so the drawer
    // object has to survive its own close().
    d->close();
    QVERIFY(!Module1::gSettingsWindowOpen2);
    Module1::StaticScoreVal = QStringLiteral("0%");
    w->ButtonStop_Action();
    // The label keeps its empty opening text although Module1 now holds "0%", which shows that
    // Stop no longer reaches the drawer.
    QCOMPARE(d->StaticScore->text(), QString());
}

void TestSettings2::statsButtonOpensTheStatsWindowOnceAScoreExists()
{
    ScopedClock clock;
    ScopedRnd rnd;
    // The point is in the button's own coordinates, as QTest expects for a widget, and serves both
    // clicks.
    const QPoint middle = d->PushStats->rect().center();
    QTest::mouseClick(d->PushStats, Qt::LeftButton, {}, middle);
    // Without a score the button is disabled, so the first click must not even create the window.
    QVERIFY(!Instance<GraphWindow>::exists());

    w->ButtonPlay_Action();
    // The clock has not moved, so this is an answer in 0 seconds: a score alone is enough to
    // enable the button.
    clickKey(kRightKey);
    QTest::mouseClick(d->PushStats, Qt::LeftButton, {}, middle);
    QVERIFY(Instance<GraphWindow>::exists());
    QVERIFY(w->StatsOpen());
    Instance<GraphWindow>::existing()->close();
    // Closing the stats window has to be noticed by the main window too, or StatsOpen() would go
    // on reporting it as open.
    QVERIFY(!w->StatsOpen());
}

QTEST_MAIN(TestSettings2)
#include "tst_settings2.moc"
