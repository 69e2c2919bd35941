// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QImage>
#include <QTest>

#include <vector>

using namespace velkora;

// Compares the keyboard picture with the rectangles that take clicks on it, at single and double
// resolution. Points are walked in window coordinates, moved into the picture by kCanvas, and
// judged by lightness: dark for black keys, light for white ones. One test covers the pixels where
// an area is topmost, the other the dividing columns that belong to no area. Moving the picture or
// an area means changing the numbers here as well.
class TestKeyboardPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyHitAreaLiesOnItsKey_data();
    void everyHitAreaLiesOnItsKey();
    void whiteKeysAreDividedInTheGapsBetweenHitAreas_data();
    void whiteKeysAreDividedInTheGapsBetweenHitAreas();
};

namespace {

// The main window's keyboard hit areas, in window coordinates, in the order they are stacked
// (a later one lies over an earlier one); the keyboard picture is drawn at (17, 162).
struct HitArea {
    int key;
    QRect rect;
    bool black;
};

const std::vector<HitArea> &hitAreas()
{
    // Black keys come last so that they win where they overlap white ones: (43, 170) lies in both
    // key 5 and key 4, and goes to key 4.
    static const std::vector<HitArea> areas{
        {10, {61, 217, 19, 35}, false},  {28, {141, 217, 18, 35}, false},
        {13, {81, 191, 20, 61}, false},  {31, {160, 191, 17, 61}, false},
        {5, {42, 166, 18, 86}, false},   {11, {61, 166, 19, 50}, false},
        {15, {81, 166, 20, 24}, false},  {18, {102, 166, 19, 86}, false},
        {23, {122, 166, 18, 86}, false}, {29, {141, 166, 18, 50}, false},
        {0, {24, 166, 17, 86}, false},   {33, {160, 166, 17, 24}, false},
        {4, {36, 167, 10, 24}, true},    {9, {57, 167, 10, 24}, true},
        {17, {95, 167, 10, 24}, true},   {22, {116, 167, 10, 24}, true},
        {27, {137, 167, 10, 24}, true},  {3, {36, 192, 10, 25}, true},
        {8, {57, 192, 10, 25}, true},    {16, {95, 192, 10, 25}, true},
        {21, {116, 192, 10, 25}, true},  {26, {137, 192, 10, 25}, true}};
    return areas;
}

const QPoint kCanvas(17, 162);

QImage keyboard(int ratio)
{
    return QImage(ratio == 1 ? QStringLiteral(":/pictures/keyboard3f.png")
                             : QStringLiteral(":/pictures/keyboard3f@2x.png"));
}

// The colour under picture pixel p, sampled in the middle of its block at the given ratio.
int lightness(const QImage &image, QPoint p, int ratio)
{
    // At ratio 2 picture pixel (7, 4) becomes the block starting at (14, 8), and (15, 9) is read.
    // At ratio 1 the offset is zero.
    return QColor(image.pixel(p * ratio + QPoint(ratio / 2, ratio / 2))).lightness();
}

bool coveredByLaterArea(std::size_t index, QPoint windowPoint)
{
    const auto &areas = hitAreas();
    // Starts after the area itself, since only those stacked above it can take the click.
    for (std::size_t j = index + 1; j < areas.size(); ++j)
        if (areas[j].rect.contains(windowPoint))
            return true;
    return false;
}

} // namespace

void TestKeyboardPicture::everyHitAreaLiesOnItsKey_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("index");
    for (int ratio : {1, 2})
        for (std::size_t i = 0; i < hitAreas().size(); ++i)
            QTest::newRow(
                qPrintable(QStringLiteral("%1x key %2").arg(ratio).arg(hitAreas()[i].key)))
                << ratio << static_cast<int>(i);
}

// Every pixel that a click on the area would hit shows the key the area names.
void TestKeyboardPicture::everyHitAreaLiesOnItsKey()
{
    QFETCH(int, ratio);
    QFETCH(int, index);
    const QImage image = keyboard(ratio);
    // Also catches a picture that failed to load, whose size would be empty, before any pixel is
    // read.
    QCOMPARE(image.size(), QSize(162, 91) * ratio);
    const HitArea &area = hitAreas()[static_cast<std::size_t>(index)];
    int sampled = 0;
    for (int y = area.rect.top(); y <= area.rect.bottom(); ++y) {
        for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
            const QPoint windowPoint(x, y);
            if (coveredByLaterArea(static_cast<std::size_t>(index), windowPoint))
                continue;
            // Values from 100 to 200 fit neither kind of key, so an outline or a blended edge
            // inside an area fails the test.
            const int l = lightness(image, windowPoint - kCanvas, ratio);
            if (area.black)
                QVERIFY2(l < 100,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(l)));
            else
                QVERIFY2(l > 200,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(l)));
            ++sampled;
        }
    }
    // An area wholly hidden by later ones would otherwise pass without a single pixel checked.
    QVERIFY(sampled > 0);
}

void TestKeyboardPicture::whiteKeysAreDividedInTheGapsBetweenHitAreas_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("x");
    // Each is the one column left free between neighbours: key 0 ends at 40 and key 5 starts at
    // 42, which leaves 41.
    for (int ratio : {1, 2})
        for (int x : {41, 60, 80, 101, 121, 140, 159}) // window columns between two white keys
            QTest::newRow(qPrintable(QStringLiteral("%1x column %2").arg(ratio).arg(x)))
                << ratio << x;
}

void TestKeyboardPicture::whiteKeysAreDividedInTheGapsBetweenHitAreas()
{
    QFETCH(int, ratio);
    QFETCH(int, x);
    const QImage image = keyboard(ratio);
    // The lower black keys end at row 216 and the white areas at 251, so these rows hold white
    // keys only.
    for (int y = 217; y <= 251; ++y) {
        const QPoint windowPoint(x, y);
        for (const HitArea &area : hitAreas())
            QVERIFY(!area.rect.contains(windowPoint));
        // White keys must be above 200, so a divider below 180 stands out from both neighbours.
        QVERIFY(lightness(image, windowPoint - kCanvas, ratio) < 180);
    }
}

QTEST_MAIN(TestKeyboardPicture)
#include "tst_keyboardpicture.moc"
