// SPDX-License-Identifier: MIT
// The rectangles every window's controls are given, read from the windows as they are built,
// in the coordinates of each window's content area. The figures are written out here, not read
// from the layout tables, so that a number moved in a table shows.
#include "app/wiring.h"
#include "base/instance.h"
#include "controls/backdroparea.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"
#include "windows/alertwindow.h"
#include "windows/aquaaboutbox.h"
#include "windows/auxwindows.h"
#include "windows/infowindow.h"
#include "windows/license.h"
#include "windows/startupscreen.h"

#include <QTabWidget>
#include <QTest>

using namespace velkora;

namespace {

// The widget whose top left the window's figures count from.
QWidget *contentOf(const QString &window)
{
    if (window == u"Window1" || window == u"Window1 writing") {
        Window1 *w = window1();
        // Both names mean the same window object, in game type 0 or 3. The type is set each time,
        // so a row does not depend on which layout the row before it left behind.
        w->setGameType(window == u"Window1" ? 0 : 3);
        // The drawers share the window's frame; the window's own controls are in this.
        return w->findChild<QWidget *>(QStringLiteral("content"));
    }
    // A drawer is its own content area, so its controls are measured from the drawer's top left.
    if (window == u"Settings")
        return window1()->Drawer();
    if (window == u"Settings2")
        return window1()->Drawer2();
    if (window == u"GraphWindow")
        return showStatsWindow()->content();
    // Returned without being shown; its one row checks only the size of the window itself.
    if (window == u"StartupScreen")
        return Instance<StartupScreen>::get();
    // The remaining windows share one path: fetch the instance, show it and measure from its
    // backdrop.
    QWidget *w = nullptr;
    if (window == u"AquaAboutBox")
        w = Instance<AquaAboutBox>::get();
    else if (window == u"InfoWindow")
        w = Instance<InfoWindow>::get();
    else if (window == u"License")
        w = Instance<License>::get();
    else if (window == u"AlertWindow")
        w = Instance<AlertWindow>::get();
    // An unknown window name ends here, and the test then fails on its check for a content area
    // instead of using a null pointer.
    if (!w)
        return nullptr;
    // Qt may put off layout and resizing until a widget is shown, so the figures are read only
    // after this.
    w->show();
    // The search is by type, without a name, so it relies on the content area being the
    // BackdropArea that is found first.
    return w->findChild<BackdropArea *>();
}

// Lets pending layout and resize events take effect before geometry is read. Handling one event
// can post another, for instance a parent's resize that lays out its children, so a single round
// might stop halfway; three rounds are run.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// One expected rectangle, as x, y, width and height, counted from the top left of the window's
// content area.
struct Row {
    const char *control; // nullptr: the content area itself
    QRect rect;
};

// Turns a list into rows of the current test table, so the columns must have been added before, in
// the order window, control, rect. A null control becomes an empty string, which the test takes to
// mean the content area, and "content" in the row's tag; a named one gives a tag such as "Settings
// clef0".
void rows(const char *window, std::initializer_list<Row> list)
{
    for (const Row &r : list)
        QTest::addRow("%s %s", window, r.control ? r.control : "content")
            << QString::fromLatin1(window) << QString::fromLatin1(r.control ? r.control : "")
            << r.rect;
}

} // namespace

// Compares the geometry of live windows with written figures. The data function only lists names
// and rectangles; the windows are fetched when a row runs, and events are settled before anything
// is measured.
class TestGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsSitWhereTheyAreGiven_data();
    void controlsSitWhereTheyAreGiven();
    void tickMarksStandUnderTheSliderInTheirOrder();
};

void TestGeometry::controlsSitWhereTheyAreGiven_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("rect");

    // The main window's controls common to both layouts.
    const std::initializer_list<Row> mainCommon{
        {"ButtonPlay", {36, 7, 60, 20}},
        {"ButtonStop", {102, 7, 60, 20}},
        {"RoundRectangle3", {19, 76, 158, 82}},
        {"StaffCanvas0", {36, 77, 124, 81}},
        {"xxText0", {23, 87, 149, 66}},
        {"xxText1", {23, 175, 149, 66}},
        {"xxText2", {188, 87, 149, 66}},
        {"xxText3", {188, 175, 149, 66}},
        {"cSquareMultiButton0", {36, 272, 60, 20}},
        {"cSquareMultiButton1", {102, 272, 60, 20}},
        {"ProgressBar1", {36, 74, 124, 5}},
        {"RoundRectangle1", {184, 76, 158, 82}},
        {"StaffCanvas2", {201, 77, 124, 81}},
        {"RoundRectangle4", {184, 164, 158, 82}},
        {"StaffCanvas3", {201, 165, 124, 81}},
        {"GroupBox1", {182, 74, 162, 86}},
        {"GroupIntSel", {17, 74, 162, 86}},
        {"GroupBox3", {182, 162, 162, 86}},
    };
    // The same list is added for both layouts, so a control belongs in it only if its rectangle is
    // identical in the two. Position is compared whether or not the control can be seen:
    // RoundRectangle1 starts at 184 and ends at 342, while the content in this layout is only 196
    // wide.
    rows("Window1", mainCommon);
    // The key pieces leave one pixel row between them. For example key11 starts at 166 and is 50
    // high, so it ends before 216, and key10 starts at 217; with its height of 35 it ends at 252,
    // the same foot as key0, 166 plus 86.
    rows("Window1", {
                        {nullptr, {0, 0, 196, 300}},
                        {"ImageWell2", {17, 39, 162, 31}},
                        {"StaticText3", {17, 43, 162, 26}},
                        {"StaffCanvas1", {17, 162, 162, 91}},
                        {"GroupBox4", {17, 162, 162, 91}},
                        {"RoundRectangle5", {19, 164, 158, 82}},
                        // The keyboard's hit areas, a white key, a white key's upper part,
                        // a black key's two halves.
                        {"key0", {24, 166, 17, 86}},
                        {"key10", {61, 217, 19, 35}},
                        {"key11", {61, 166, 19, 50}},
                        {"key31", {160, 191, 17, 61}},
                        {"key33", {160, 166, 17, 24}},
                        {"key4", {36, 167, 10, 24}},
                        {"key3", {36, 192, 10, 25}},
                        {"key26", {137, 192, 10, 25}},
                    });
    rows("Window1 writing", mainCommon);
    // In this layout the content widens from 196 to 358 and the heading from 162 to 328, while
    // StaffCanvas1 shrinks to 124 by 81, the size of the other staves.
    rows("Window1 writing", {
                                {nullptr, {0, 0, 358, 300}},
                                {"ImageWell2", {17, 39, 328, 31}},
                                {"StaticText3", {17, 43, 328, 26}},
                                {"StaffCanvas1", {36, 165, 124, 81}},
                                {"GroupBox4", {17, 162, 162, 86}},
                                {"RoundRectangle5", {19, 164, 158, 82}},
                            });

    // Samples are enough to show the spacing: clefs stand 42 apart (65, 149 and 233 for numbers 0,
    // 2 and 4) and scale buttons 25 apart. As those are 26 high, neighbours share one pixel row.
    // BoxMouse starts at 288, below the drawer's height of 280.
    rows("Settings", {
                         {nullptr, {0, 0, 183, 280}},
                         {"clef0", {3, 65, 29, 43}},
                         {"clef2", {3, 149, 29, 43}},
                         {"clef4", {3, 233, 29, 43}},
                         {"Text0", {35, 77, 100, 20}},
                         {"Text4", {35, 245, 100, 20}},
                         {"scale0", {89, 65, 91, 26}},
                         {"scale3", {89, 140, 91, 26}},
                         {"scale6", {89, 215, 91, 26}},
                         {"Slidergame", {30, 11, 123, 17}},
                         {"GroupBox4", {27, 36, 129, 19}},
                         {"StaticText12", {29, 39, 125, 17}},
                         {"BoxMouse", {82, 288, 85, 20}},
                     });
    // The framed rows are 28 high and start 32 apart, at 42, 74, 106, 138 and 170; PushStats is
    // the fourth of them. Moving one row means moving the caption and value inside it as well.
    rows("Settings2", {
                          {nullptr, {0, 0, 182, 214}},
                          {"RoundRectangle4", {22, 43, 155, 26}},
                          {"RoundRectangle1", {20, 170, 157, 28}},
                          {"ImageWell1", {17, 4, 163, 33}},
                          {"StaticScore", {118, 12, 55, 20}},
                          {"StaticText13", {70, 12, 58, 20}},
                          {"GroupBox9", {12, 0, 170, 206}},
                          {"StaticTestTime", {117, 45, 88, 21}},
                          {"GroupAvScore", {20, 74, 157, 28}},
                          {"StaticText14", {24, 109, 93, 21}},
                          {"GroupAvTime", {20, 106, 157, 28}},
                          {"StaticText15", {27, 77, 90, 21}},
                          {"GroupTestTime", {20, 42, 157, 28}},
                          {"StaticAvScore", {117, 77, 66, 21}},
                          {"StaticText41", {30, 45, 90, 21}},
                          {"StaticAvTime", {117, 109, 88, 21}},
                          {"PushStats", {20, 138, 157, 28}},
                          {"StaticText4", {42, 144, 120, 14}},
                          {"StaticMinutes", {23, 173, 150, 21}},
                      });
    // The four graphs are 120 high and start 136 apart, from 14 to 422. The check boxes from
    // CheckTicks to CheckMouse start 56 apart.
    rows("GraphWindow", {
                            {nullptr, {0, 0, 690, 620}},
                            {"GraphCanvas0", {43, 14, 630, 120}},
                            {"GraphCanvas1", {43, 150, 630, 120}},
                            {"GraphCanvas2", {43, 286, 630, 120}},
                            {"GraphCanvas3", {43, 422, 630, 120}},
                            {"RoundRectangle1", {42, 557, 634, 52}},
                            {"GroupBox7", {42, 557, 634, 52}},
                            {"GroupBox5", {49, 563, 194, 41}},
                            {"RadioGridSize0", {88, 566, 20, 20}},
                            {"RadioGridSize4", {216, 566, 20, 20}},
                            {"CheckTicks", {269, 566, 20, 20}},
                            {"CheckColor", {325, 566, 20, 20}},
                            {"CheckShadow", {381, 566, 20, 20}},
                            {"CheckStraight", {437, 566, 20, 20}},
                            {"CheckMouse", {493, 566, 20, 20}},
                            {"ResetButton", {589, 573, 76, 20}},
                        });
    // These are centred on the width of 284: the icon's middle is 110 plus 32, which is 142, and
    // the name's is 24 plus 118, the same.
    rows("AquaAboutBox", {
                             {nullptr, {0, 0, 284, 217}},
                             {"icon", {110, 15, 64, 64}},
                             {"name", {24, 91, 236, 19}},
                             {"version", {24, 118, 236, 12}},
                             {"description", {50, 138, 184, 39}},
                             {"homePage", {24, 189, 236, 13}},
                         });
    // Its given height, 620, would cut off the tab panel's foot and the Close button below it:
    // it is made tall enough to show them.
    rows("InfoWindow", {
                           {nullptr, {0, 0, 690, 675}},
                           {"EditField1", {10, 47, 676, 571}},
                           {"TabPanel1", {4, 14, 684, 634}},
                           {"PushButton1", {233, 649, 70, 20}},
                       });
    rows("License", {
                        {nullptr, {0, 0, 743, 640}},
                        {"EditField1", {25, 7, 694, 595}},
                        {"PushButton1", {333, 611, 70, 20}},
                    });
    rows("AlertWindow", {
                            {nullptr, {0, 0, 382, 108}},
                            {"Canvas3", {15, 30, 36, 36}},
                            {"StaticText1", {79, 41, 220, 16}},
                            {"StaticText2", {78, 40, 220, 16}},
                            {"PushButton1", {298, 72, 69, 20}},
                        });
    rows("StartupScreen", {{nullptr, {0, 0, 735, 534}}});
}

void TestGeometry::controlsSitWhereTheyAreGiven()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, rect);
    // For the main window this call also switches the layout, so it must come before settling and
    // measuring.
    QWidget *content = contentOf(window);
    QVERIFY(content);
    settle();
    if (control.isEmpty()) {
        // The other figures count from the content's own corner, so only its size is compared,
        // with the position set to 0,0.
        QCOMPARE(QRect(QPoint(0, 0), content->size()), rect);
        return;
    }
    // The search goes through nested children by object name, so renaming a control's object
    // breaks its row with the name in the message.
    QWidget *w = content->findChild<QWidget *>(control);
    QVERIFY2(w, qPrintable(control));
    // A tab's page takes its size when its tab is shown.
    if (auto *info = qobject_cast<InfoWindow *>(content->window());
        info && control == u"EditField1") {
        // The page is measured with the first tab in front, and the switch needs its own settling
        // before the size is final.
        info->TabPanel1->setCurrentIndex(0);
        settle();
    }
    // A control may sit inside another container, where its own position would count from that
    // parent; mapTo converts it to the content's coordinates. It needs content to be an ancestor,
    // which the search from content ensures.
    QCOMPARE(QRect(w->mapTo(content, QPoint(0, 0)), w->size()), rect);
}

// The tick marks stand under the thumb's middle at each position, as the style draws the
// slider, a pixel or three from the figures they were given; their top, size and order are
// as given.
void TestGeometry::tickMarksStandUnderTheSliderInTheirOrder()
{
    QWidget *drawer = contentOf(QStringLiteral("Settings"));
    settle();
    int left = 0;
    // This is the order from left to right, which is not the order of the numbers: Separator3
    // stands before Separator2.
    for (const char *name :
         {"Separator1", "Separator3", "Separator2", "Separator4", "Separator5", "Separator6"}) {
        QWidget *tick = drawer->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(tick, name);
        const QRect r(tick->mapTo(drawer, QPoint(0, 0)), tick->size());
        // The slider starts at 11 and is 17 high, so it ends before 28; the ticks start at 29 and,
        // being 7 high, end where GroupBox4 begins, at 36.
        QCOMPARE(r.top(), 29);
        QCOMPARE(r.size(), QSize(1, 7));
        // Strictly greater, so two ticks in the same column fail as well as two that are swapped.
        // Starting from 0, the first tick must also stand clear of the drawer's left edge.
        QVERIFY2(r.left() > left, name);
        left = r.left();
    }
}

// Widgets need a QApplication, which this main creates before running the tests.
QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
