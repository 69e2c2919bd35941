// SPDX-License-Identifier: MIT
#include "stats/graphdata.h"
#include "stats/readout.h"

#include <QTest>

using namespace velkora;
using namespace velkora::graph;

using Action = ReadOut::Action;
// This macro has to stand at global scope, outside any namespace. The table below still carries
// the actions as int.
Q_DECLARE_METATYPE(ReadOut::Action)

class TestReadOut : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readOut_data();
    void readOut();
    void scoreGraphShowsTheQuestion();
    void questionBoxIsPulledLeftLikeTheValueBox_data();
    void questionBoxIsPulledLeftLikeTheValueBox();
    void readOutBoxesStayInsideTheWindow();
    void restingInOneSlotChangesNothing();
    void optionOffOrLeftMarginChangesNothing_data();
    void optionOffOrLeftMarginChangesNothing();
};

void TestReadOut::readOut_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("v"); // written to every entry of the graph's series
    QTest::addColumn<int>("x");    // canvas column
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("textAt");
    QTest::addColumn<QPoint>("marker");
    QTest::addColumn<QLine>("line");

    const int show = int(Action::Show);
    QTest::newRow("n = 35: slot 0 is number 6") << 0 << 35 << 50.0 << 25 << show << "50%"
                                                << "6" << QRect(73, 50, 33, 17) << QPoint(76, 49)
                                                << QPoint(70, 70) << QLine(73, 70, 73, 124);
    QTest::newRow("n = 35: slot 29 is number 35")
        << 0 << 35 << 50.0 << 619 << show << "50%"
        << "35" << QRect(653, 50, 33, 17) << QPoint(656, 49) << QPoint(650, 70)
        << QLine(653, 70, 653, 124);
    // Column 619 is the last of slot 29, since (619 - 20) / 20 rounds down to 29. Column 620 would
    // be slot 30, which holds no entry, so the read-out is hidden.
    QTest::newRow("n = 35: column 620 is an empty slot")
        << 0 << 35 << 50.0 << 620 << int(Action::Hide) << ""
        << "" << QRect() << QPoint() << QPoint() << QLine();
    QTest::newRow("n = 0: never shows") << 2 << 0 << 50.0 << 30 << int(Action::Hide) << ""
                                        << "" << QRect() << QPoint() << QPoint() << QLine();
    QTest::newRow("average 66.6666667 reads 67%")
        << 2 << 3 << 66.6666667 << 30 << show << "67%"
        << "1" << QRect(73, 305, 33, 17) << QPoint(76, 304) << QPoint(70, 325)
        << QLine(73, 325, 73, 396);
    QTest::newRow("score 100 puts the box at the top row")
        << 0 << 1 << 100.0 << 30 << show << "100%"
        << "1" << QRect(73, 0, 39, 17) << QPoint(76, -1) << QPoint(70, 20)
        << QLine(73, 20, 73, 124);
    // Left at 653, a box of 39 pixels would reach 692. It is moved to 687 - 39 = 648, while the
    // marker and line stay with the entry.
    QTest::newRow("score box pulled left to 687")
        << 2 << 30 << 100.0 << 619 << show << "100%"
        << "30" << QRect(648, 272, 39, 17) << QPoint(651, 271) << QPoint(650, 292)
        << QLine(653, 292, 653, 396);
    QTest::newRow("score box in slot 28 still fits")
        << 0 << 30 << 100.0 << 599 << show << "100%"
        << "29" << QRect(633, 0, 39, 17) << QPoint(636, -1) << QPoint(630, 20)
        << QLine(633, 20, 633, 124);
    // Times are stored as 600 minus the seconds, so 599 reads 1 second and 575 reads 25 seconds.
    QTest::newRow("time 599 reads 1 sec.") << 1 << 1 << 599.0 << 30 << show << "1 sec."
                                           << "1" << QRect(73, 140, 51, 17) << QPoint(76, 139)
                                           << QPoint(70, 160) << QLine(73, 160, 73, 260);
    QTest::newRow("time 575 reads 25 sec. on the baseline")
        << 3 << 1 << 575.0 << 30 << show << "25 sec."
        << "1" << QRect(73, 508, 57, 17) << QPoint(76, 507) << QPoint(70, 528)
        << QLine(73, 528, 73, 532);
    // 600 - 540 is 60 seconds, shown in minutes and in brackets. The marker rests on the baseline,
    // row 256 for this graph, and the box stands 28 rows above it instead of 20.
    QTest::newRow("time 540 is off the scale") << 1 << 1 << 540.0 << 30 << show << "(1 min.)"
                                               << "1" << QRect(73, 228, 63, 17) << QPoint(76, 227)
                                               << QPoint(70, 256) << QLine(73, 256, 73, 260);
    // 600 + 240 is 840 seconds, or 14 minutes. The 9 characters make a box 6 * 9 + 15 = 69 pixels
    // wide.
    QTest::newRow("time -240 reads (14 min.)") << 3 << 1 << -240.0 << 30 << show << "(14 min.)"
                                               << "1" << QRect(73, 500, 69, 17) << QPoint(76, 499)
                                               << QPoint(70, 528) << QLine(73, 528, 73, 532);
    QTest::newRow("time box pulled left to 687")
        << 1 << 30 << -240.0 << 619 << show << "(14 min.)"
        << "30" << QRect(618, 228, 69, 17) << QPoint(621, 227) << QPoint(650, 256)
        << QLine(653, 256, 653, 260);
    QTest::newRow("time box in slot 27 still fits")
        << 1 << 30 << 599.0 << 579 << show << "1 sec."
        << "28" << QRect(613, 140, 51, 17) << QPoint(616, 139) << QPoint(610, 160)
        << QLine(613, 160, 613, 260);
    // A value above 600 is no time at all. The action is Keep and not Hide, so what was on screen
    // before stays there.
    QTest::newRow("no time keeps the previous read-out")
        << 1 << 5 << 800.0 << 30 << int(Action::Keep) << ""
        << "" << QRect() << QPoint() << QPoint() << QLine();
}

void TestReadOut::readOut()
{
    QFETCH(int, graph);
    QFETCH(int, n);
    QFETCH(double, v);
    QFETCH(int, x);
    QFETCH(int, action);
    Series s;
    s.Counter1 = n;
    // seriesOf() returns a const reference into s. Writing through it is allowed because s itself
    // is not const.
    auto &values = const_cast<Values &>(seriesOf(s, graph));
    values.fill(v);
    // -1 matches no slot, so the move counts as entering a new one; with the slot already
    // remembered the answer would be Keep.
    int lastX = -1;
    int lastY = 0;
    const ReadOut r = readOutForMove(s, graph, x, true, lastX, lastY);
    QCOMPARE(int(r.action), action);
    // The slot and graph are remembered whatever the action, so these checks come before the early
    // return. A Hide or Keep row must update them too.
    QCOMPARE(lastX, slotUnder(x));
    QCOMPARE(lastY, graph);
    if (r.action != Action::Show)
        return;
    QTEST(r.valueText, "text");
    QTEST(r.number, "number");
    QTEST(r.valueBox, "box");
    QTEST(r.valueTextPos, "textAt");
    QTEST(r.marker, "marker");
    QTEST(r.line, "line");
    // The number goes just below the line: with the marker at x = 70 and the line ending at row
    // 124, it is at (68, 125).
    QCOMPARE(r.numberPos, QPoint(r.marker.x() - 2, r.line.y2() + 1));
    QCOMPARE(r.questionBox, graph == 0);
}

void TestReadOut::scoreGraphShowsTheQuestion()
{
    Series s;
    s.record(100, 3, QStringLiteral("Dorian:"));
    s.record(0, 3, QStringLiteral("Minor/Aeolian:"));
    // Slot 1 is the second entry, so both the value and the question must come from the second
    // record() call.
    const ReadOut r = readOutAt(s, 0, 1);
    QCOMPARE(r.action, Action::Show);
    QCOMPARE(r.valueText, QStringLiteral("0%"));
    QVERIFY(r.questionBox);
    QCOMPARE(r.questionText, QStringLiteral("Minor/Aeolian:"));
    // y = 100: the question box 30 below the value box, its text one row higher.
    QCOMPARE(r.questionBoxRect, QRect(93, 130, 6 * 14 + 15, 17));
    QCOMPARE(r.questionTextPos, QPoint(96, 129));
    QVERIFY(!readOutAt(s, 2, 1).questionBox);
}

void TestReadOut::questionBoxIsPulledLeftLikeTheValueBox_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("left");
    // "C# Minor/Aeolian:" makes a box 6 x 17 + 15 = 117 pixels wide.
    QTest::newRow("slot 24 fits") << 24 << 553;
    // From slot 25 on the box no longer fits: 73 + 20 * 25 = 573, and 573 + 117 = 690 is past 687,
    // so it starts at 687 - 117 = 570. In slot 24 it ends at 553 + 117 = 670 and stays.
    QTest::newRow("slot 25 pulled left") << 25 << 570;
    QTest::newRow("slot 28 pulled left") << 28 << 570;
    QTest::newRow("slot 29 pulled left") << 29 << 570;
}

void TestReadOut::questionBoxIsPulledLeftLikeTheValueBox()
{
    QFETCH(int, slot);
    QFETCH(int, left);
    Series s;
    for (int i = 0; i < 30; ++i)
        s.record(100, 3, QStringLiteral("C# Minor/Aeolian:"));
    const ReadOut r = readOutAt(s, 0, slot);
    QCOMPARE(r.questionBoxRect, QRect(left, 30, 117, 17));
    QCOMPARE(r.questionTextPos, QPoint(left + 3, 29));
    // The marker and its line stay on the entry.
    QCOMPARE(r.marker, QPoint(70 + 20 * slot, 20));
    QCOMPARE(r.line.x1(), 73 + 20 * slot);
}

// Every box of every slot ends by column 687, whatever its text, so the newest figures and
// questions stay readable.
void TestReadOut::readOutBoxesStayInsideTheWindow()
{
    Series s;
    for (int i = 0; i < 30; ++i)
        s.record(100, 3, QStringLiteral("C# Minor/Aeolian:"));
    s.TimeTo100s.fill(-240); // "(14 min.)", the widest time
    s.Average100s.fill(-240);
    for (int g = 0; g < 4; ++g) {
        for (int slot = 0; slot < 30; ++slot) {
            const ReadOut r = readOutAt(s, g, slot);
            QCOMPARE(r.action, Action::Show);
            // QRect::right() is left + width - 1, so a box pulled to the limit has its last column
            // just below the edge and the strict comparison holds.
            QVERIFY2(r.valueBox.right() < kPullLeftEdge,
                     qPrintable(QStringLiteral("graph %1 slot %2").arg(g).arg(slot)));
            // The text must move with a box that was pulled left, so it is measured from the box
            // and not from the slot.
            QCOMPARE(r.valueTextPos.x(), r.valueBox.left() + 3);
            if (r.questionBox)
                QVERIFY2(r.questionBoxRect.right() < kPullLeftEdge,
                         qPrintable(QStringLiteral("slot %1").arg(slot)));
        }
    }
}

void TestReadOut::restingInOneSlotChangesNothing()
{
    Series s;
    s.Counter1 = 3;
    int lastX = -1;
    int lastY = 0;
    // Columns 20 to 39 are slot 0. The second move stays there and changes nothing, the third has
    // the same column on another graph and counts as new, and the fourth crosses into slot 1 at
    // column 40.
    QCOMPARE(readOutForMove(s, 0, 20, true, lastX, lastY).action, Action::Show);
    QCOMPARE(readOutForMove(s, 0, 39, true, lastX, lastY).action, Action::Keep);
    QCOMPARE(readOutForMove(s, 2, 39, true, lastX, lastY).action, Action::Show);
    QCOMPARE(readOutForMove(s, 2, 40, true, lastX, lastY).action, Action::Show);
    QCOMPARE(lastX, 1);
}

void TestReadOut::optionOffOrLeftMarginChangesNothing_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<int>("x");
    QTest::newRow("option off") << false << 100;
    // Column 19 is the last of the margin; slot 0 starts at column 20.
    QTest::newRow("left margin") << true << 19;
}

void TestReadOut::optionOffOrLeftMarginChangesNothing()
{
    QFETCH(bool, option);
    QFETCH(int, x);
    Series s;
    s.Counter1 = 10;
    // Column 100 is in slot 4 as well, so in the first row lastY tells the difference: a move that
    // was taken in would change it from 2 to 0.
    int lastX = 4;
    int lastY = 2;
    QCOMPARE(readOutForMove(s, 0, x, option, lastX, lastY).action, Action::Keep);
    QCOMPARE(lastX, 4);
    QCOMPARE(lastY, 2);
}

// Only data and plain geometry are tested, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestReadOut)
#include "tst_readout.moc"
