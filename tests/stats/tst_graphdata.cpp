// SPDX-License-Identifier: MIT
#include "stats/graphdata.h"

#include <QTest>

using namespace velkora;
using namespace velkora::graph;

// Pins down the numbers behind the graphs: which entries are visible, which values count as
// present or off the scale, the colour for a height, and the demonstration data. The table-driven
// checks fetch columns by name from their _data slot, so names and types must agree in both. The
// others set up a Series directly and look at single elements. Counter1 ties the parts together:
// FillGraph sets it, EmptyGraph clears it, and visibleWindow turns it into slots.
class TestGraphData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visibleWindowShowsTheLastThirtyEntries_data();
    void visibleWindowShowsTheLastThirtyEntries();
    void presenceAndEdgeTests_data();
    void presenceAndEdgeTests();
    void colourByHeight_data();
    void colourByHeight();
    void eachGraphPlotsItsSeries();
    void fillGraphWritesOnlyTheDemonstrationIndexes();
    void emptyGraphKeepsTheArrays();
};

void TestGraphData::visibleWindowShowsTheLastThirtyEntries_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("lastSlot");
    // With no entries the last slot is -1, so a loop from 0 up to it does nothing.
    QTest::newRow("none") << 0 << 0 << -1;
    QTest::newRow("one") << 1 << 0 << 0;
    QTest::newRow("29") << 29 << 0 << 28;
    QTest::newRow("30") << 30 << 0 << 29;
    QTest::newRow("31 drops entry 0") << 31 << 1 << 29;
    QTest::newRow("demonstration set") << 130 << 100 << 29;
}

void TestGraphData::visibleWindowShowsTheLastThirtyEntries()
{
    QFETCH(int, n);
    QFETCH(int, first);
    QFETCH(int, lastSlot);
    const VisibleWindow w = visibleWindow(n);
    QCOMPARE(w.first, first);
    QCOMPARE(w.lastSlot, lastSlot);
}

void TestGraphData::presenceAndEdgeTests_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("belowFloor");
    QTest::addColumn<bool>("edge");
    const int pct = int(Kind::Percentage);
    const int time = int(Kind::Time);
    QTest::newRow("time 575 lies on the baseline") << time << 575.0 << true << false << true;
    QTest::newRow("time 574 is off the scale") << time << 574.0 << false << true << false;
    // The edge test is not the same as presence: 574.5 is under the floor of 575 yet passes, while
    // 601 below is present and fails.
    QTest::newRow("time 574.5 off the scale yet edged") << time << 574.5 << false << true << true;
    QTest::newRow("time 600 at the top") << time << 600.0 << true << false << true;
    QTest::newRow("time 800 is missing") << time << 800.0 << false << false << false;
    QTest::newRow("time 601 fails the edge test") << time << 601.0 << true << false << false;
    QTest::newRow("time -240") << time << -240.0 << false << true << false;
    QTest::newRow("score 0") << pct << 0.0 << true << false << true;
    QTest::newRow("score 100") << pct << 100.0 << true << false << true;
}

void TestGraphData::presenceAndEdgeTests()
{
    QFETCH(int, kind);
    QFETCH(double, v);
    QFETCH(bool, present);
    QFETCH(bool, belowFloor);
    QFETCH(bool, edge);
    QCOMPARE(isPresent(v, Kind(kind)), present);
    QCOMPARE(isBelowFloor(v, Kind(kind)), belowFloor);
    QCOMPARE(passesEdgeTest(v, Kind(kind)), edge);
}

void TestGraphData::colourByHeight_data()
{
    QTest::addColumn<bool>("dot");
    // For lines this is a pixel row, 10 at the top and 110 at the baseline; for dots it is a
    // scaled height from 0 to 100. The line rows fit red 2.54 * (at - 10) and green 2 * (110 -
    // at), so row 60 gives 127 and 100.
    QTest::addColumn<double>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("line at the top") << false << 10.0 << QColor(0, 200, 0);
    QTest::newRow("line at the baseline is 254 red") << false << 110.0 << QColor(254, 0, 0);
    QTest::newRow("line halfway") << false << 60.0 << QColor(127, 100, 0);
    QTest::newRow("line above the range clamps red") << false << 9.0 << QColor(0, 202, 0);
    QTest::newRow("dot at the top") << true << 100.0 << QColor(0, 255, 0);
    QTest::newRow("dot at the baseline") << true << 0.0 << QColor(254, 55, 0);
    // This is what a time of -240 scales to at 4 per unit: (-240 - 575) * 4 = -3260.
    QTest::newRow("dot far below clamps") << true << -3260.0 << QColor(255, 0, 0);
    QTest::newRow("dot far above clamps") << true << 900.0 << QColor(0, 255, 0);
}

void TestGraphData::colourByHeight()
{
    QFETCH(bool, dot);
    QFETCH(double, at);
    QFETCH(QColor, colour);
    QCOMPARE(dot ? dotColour(at) : lineColour(at), colour);
}

void TestGraphData::eachGraphPlotsItsSeries()
{
    Series s;
    s.Scores[0] = 1;
    s.TimeTo100s[0] = 2;
    s.AverageScores[0] = 3;
    s.Average100s[0] = 4;
    for (int g = 0; g < kGraphCount; ++g)
        QCOMPARE(seriesOf(s, g)[0], double(g + 1));
    QCOMPARE(kindOf(0), Kind::Percentage);
    QCOMPARE(kindOf(1), Kind::Time);
    QCOMPARE(kindOf(2), Kind::Percentage);
    QCOMPARE(kindOf(3), Kind::Time);
    QCOMPARE(scaled(575, Kind::Time), 0.0);
    QCOMPARE(scaled(600, Kind::Time), 100.0);
}

void TestGraphData::fillGraphWritesOnlyTheDemonstrationIndexes()
{
    Series s;
    s.Counter1 = 7;
    // Marks on either side of the filled range 100 to 129 show up a write that runs over. Answers
    // is marked inside the range, since it must stay as it was.
    s.Scores[99] = 42;
    s.Scores[130] = 43;
    s.Answers[100] = QStringLiteral("Dorian:");
    FillGraph(s);
    QCOMPARE(s.Counter1, 130);
    QCOMPARE(s.Scores[99], 42.0);
    QCOMPARE(s.Scores[130], 43.0);
    QCOMPARE(s.Answers[100], QStringLiteral("Dorian:"));
    QCOMPARE(s.Scores[100], 100.0);
    QCOMPARE(s.TimeTo100s[100], -240.0);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so an exact 200 / 3 would
    // fail; the rounded literal is what must be stored.
    QCOMPARE(s.AverageScores[102], 66.6666667);
    QCOMPARE(s.Average100s[118], 70.625);
    QCOMPARE(s.TimeTo100s[115], 575.0);
    QCOMPARE(s.Scores[129], 100.0);
    QCOMPARE(s.TimeTo100s[129], 420.0);
    QCOMPARE(s.AverageScores[129], 56.6);
    QCOMPARE(s.Average100s[129], 162.5);
}

void TestGraphData::emptyGraphKeepsTheArrays()
{
    Series s;
    FillGraph(s);
    EmptyGraph(s);
    // The counter alone makes the graph empty. Scores[100] still holds its value, so readers must
    // go by Counter1 and not by the contents of the arrays.
    QCOMPARE(s.Counter1, 0);
    QCOMPARE(s.Scores[100], 100.0);
    QCOMPARE(visibleWindow(s.Counter1).count(), 0);
}

QTEST_GUILESS_MAIN(TestGraphData)
#include "tst_graphdata.moc"
