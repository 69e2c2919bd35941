// SPDX-License-Identifier: MIT
#include "controls/looks.h"

#include <QTest>

#include <vector>

using namespace velkora;

namespace {

// Checks the looks helpers pixel by pixel: the shaded strip of a bevelled face, the plus and minus
// signs, and the disabled, copied and darkened versions of a picture. The inputs are small
// pictures made in memory and the expected colours are mostly written out as numbers, so no window
// is needed. In the derived versions pure white turns see-through, while 254 still counts as a
// colour. A Picture is a shared pointer to a QImage, so a helper can change its caller's image;
// one test requires that of disabled() and another rules it out for copied().
QList<int> channel(const QImage &strip, int (*component)(QRgb))
{
    QList<int> values;
    for (int y = 0; y < strip.height(); ++y)
        values.append(component(strip.pixel(0, y)));
    return values;
}

// The colours passed in come from qRgb() and are fully opaque, so any transparency found later was
// made by the helper under test.
Picture filled(int w, int h, QRgb colour)
{
    auto p = std::make_shared<QImage>(w, h, QImage::Format_ARGB32);
    p->fill(colour);
    return p;
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bevelStripOfTheOffFaceMatchesItsRows();
    void bevelStripOfTheOnFace_data();
    void bevelStripOfTheOnFace();
    void bevelStripOfAShortFaceStaysWithinTheBaseColour();
    void symbolDrawsTwoPixelStrokes_data();
    void symbolDrawsTwoPixelStrokes();
    void disabledKeepsWhiteSeeThroughAndFadesTheRest();
    void disabledMakesTheSourceWhiteSeeThroughToo();
    void derivedLooksOfASmallPictureCoverTheWholeControl_data();
    void derivedLooksOfASmallPictureCoverTheWholeControl();
    void darkenedLowersValueByAFifth_data();
    void darkenedLowersValueByAFifth();
    void darkenedPictureDarkensEachPixelAsItsColourAlone();
    void copiedKeepsColoursAndMakesWhiteSeeThrough();
};

void TestLooks::bevelStripOfTheOffFaceMatchesItsRows()
{
    const QImage strip = looks::bevelStrip(24, QColor(250, 250, 250));
    // Rows 0 to 8 fall from 250 to 235, 15 in 8 steps with fractions cut: row 4 is 250 - 7.5, so
    // 242. Row 9 drops to 220, 30 below the base, and from there the rows climb back to 250.
    const QList<int> expected{250, 248, 246, 244, 242, 240, 238, 236, 235, 220, 222, 224,
                              226, 228, 230, 233, 235, 237, 239, 241, 244, 246, 248, 250};
    // A grey base must give the same value in all three channels; comparing them one by one shows
    // which of them strays.
    QCOMPARE(channel(strip, qRed), expected);
    QCOMPARE(channel(strip, qGreen), expected);
    QCOMPARE(channel(strip, qBlue), expected);
}

void TestLooks::bevelStripOfTheOnFace_data()
{
    // Base (107, 176, 246); light colour (161, 208, 255); k = 8 for 24 rows, 6 for 18.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("top row is the base colour") << 24 << 0 << QColor(107, 176, 246);
    // Half of the 8 steps is half of the 15: red is 107 - 7.5 = 99.5, cut to 99, and green and
    // blue lose the same.
    QTest::newRow("upper band darkens evenly") << 24 << 4 << QColor(99, 168, 238);
    QTest::newRow("last upper row is 15 darker") << 24 << 8 << QColor(92, 161, 231);
    QTest::newRow("ramp starts 30 below the base") << 24 << 9 << QColor(77, 146, 216);
    // Row 16 is 7 rows into the ramp. Red fits 77 + (161 - 77) * 7 / 16 = 113.75, cut to 113; the
    // ramp is still on its way to the light colour in the bottom row.
    QTest::newRow("ramp midway") << 24 << 16 << QColor(113, 173, 233);
    QTest::newRow("bottom row nears the light colour") << 24 << 23 << QColor(150, 200, 250);
    QTest::newRow("small face top") << 18 << 0 << QColor(107, 176, 246);
    // With k = 6 the dark end of the upper band moves up to row 6 and the ramp starts at row 7.
    // The colours match those of the taller face at the same points, so the shading follows the
    // height.
    QTest::newRow("small face band end") << 18 << 6 << QColor(92, 161, 231);
    QTest::newRow("small face ramp start") << 18 << 7 << QColor(77, 146, 216);
}

void TestLooks::bevelStripOfTheOnFace()
{
    QFETCH(int, height);
    QFETCH(int, row);
    QFETCH(QColor, expected);
    const QImage strip = looks::bevelStrip(height, QColor(107, 176, 246));
    QCOMPARE(strip.height(), height);
    QCOMPARE(QColor(strip.pixel(0, row)), expected);
}

void TestLooks::bevelStripOfAShortFaceStaysWithinTheBaseColour()
{
    // Under 3 rows the upper band has no room to darken; nothing divides by zero.
    const QImage strip = looks::bevelStrip(2, QColor(250, 250, 250));
    QCOMPARE(strip.height(), 2);
    QCOMPARE(QColor(strip.pixel(0, 0)), QColor(250, 250, 250));
    QCOMPARE(QColor(strip.pixel(0, 1)), QColor(220, 220, 220));
}

// The bar covers columns 4 to 11 in rows 7 and 8, the upright columns 7 and 8 in rows 4 to 11. The
// points lie on the ends of the strokes and one pixel past them, where a stroke that is a pixel
// too long or too short shows.
void TestLooks::symbolDrawsTwoPixelStrokes_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("minus bar starts at 4,7") << false << QPoint(4, 7) << true;
    QTest::newRow("minus bar is two rows") << false << QPoint(11, 8) << true;
    QTest::newRow("minus bar ends at column 11") << false << QPoint(12, 7) << false;
    QTest::newRow("minus has no upright") << false << QPoint(7, 4) << false;
    QTest::newRow("below the bar is clear") << false << QPoint(7, 9) << false;
    QTest::newRow("plus upright top") << true << QPoint(7, 4) << true;
    QTest::newRow("plus upright bottom right") << true << QPoint(8, 11) << true;
    QTest::newRow("plus upright ends at row 11") << true << QPoint(7, 12) << false;
    QTest::newRow("plus keeps its bar") << true << QPoint(4, 8) << true;
    QTest::newRow("corner is clear") << true << QPoint(0, 0) << false;
}

void TestLooks::symbolDrawsTwoPixelStrokes()
{
    QFETCH(bool, plus);
    QFETCH(QPoint, point);
    QFETCH(bool, opaque);
    const Picture sign = looks::symbol(plus);
    QCOMPARE(sign->size(), QSize(16, 16));
    const QRgb p = sign->pixel(point);
    QCOMPARE(qAlpha(p), opaque ? 255 : 0);
    // The mask drops the alpha byte, so clear pixels must be black underneath as well.
    QCOMPARE(p & RGB_MASK, qRgb(0, 0, 0) & RGB_MASK);
}

// Pure white gets alpha 0 and any other colour alpha 130 with its channels unchanged. The 254 grey
// shows that the match is exact and near white is faded, not removed.
void TestLooks::disabledKeepsWhiteSeeThroughAndFadesTheRest()
{
    Picture source = filled(4, 4, qRgb(255, 255, 255));
    source->setPixel(1, 1, qRgb(10, 20, 30));
    source->setPixel(2, 2, qRgb(254, 254, 254));
    const Picture out = looks::disabled(source, QSize(4, 4));
    QCOMPARE(out->pixel(0, 0), qRgba(255, 255, 255, 0));
    QCOMPARE(out->pixel(1, 1), qRgba(10, 20, 30, 130));
    QCOMPARE(out->pixel(2, 2), qRgba(254, 254, 254, 130));
}

// The result is ignored on purpose: this looks at the picture passed in. Its white becomes
// see-through in place, but black stays at 255, so the fading reaches the result alone. Code that
// shares the picture sees this change.
void TestLooks::disabledMakesTheSourceWhiteSeeThroughToo()
{
    Picture source = filled(2, 1, qRgb(255, 255, 255));
    source->setPixel(1, 0, qRgb(0, 0, 0));
    looks::disabled(source, QSize(2, 1));
    QCOMPARE(source->pixel(0, 0), qRgba(255, 255, 255, 0));
    QCOMPARE(source->pixel(1, 0), qRgba(0, 0, 0, 255));
}

// The number picks the helper in the test: 0 disabled, 1 copied, 2 darkened.
void TestLooks::derivedLooksOfASmallPictureCoverTheWholeControl_data()
{
    QTest::addColumn<int>("look");
    QTest::newRow("disabled") << 0;
    QTest::newRow("copied") << 1;
    QTest::newRow("darkened") << 2;
}

void TestLooks::derivedLooksOfASmallPictureCoverTheWholeControl()
{
    QFETCH(int, look);
    // A 3 by 2 picture on a 29 by 43 control sits unscaled at the top left. Pixel (2, 1) is its
    // last, (3, 0) the first beside it and (28, 42) the control's far corner; what the picture
    // does not cover must be see-through.
    const Picture source = filled(3, 2, qRgb(200, 0, 0));
    const QSize control(29, 43);
    const Picture out = look == 0   ? looks::disabled(source, control)
                        : look == 1 ? looks::copied(source, control)
                                    : looks::darkened(source, control);
    QCOMPARE(out->size(), control);
    QCOMPARE(qAlpha(out->pixel(28, 42)), 0);
    QCOMPARE(qAlpha(out->pixel(3, 0)), 0);
    QVERIFY(qAlpha(out->pixel(2, 1)) > 0);
}

// The fifth is taken of the full range, 255 / 5 = 51, not of the colour's own value: 254 becomes
// 203, and 30 would fall below zero and stops at 0. For (200, 100, 0) the value drops to 149 and
// green follows in proportion, 149 / 2 = 74.5, cut to 74.
void TestLooks::darkenedLowersValueByAFifth_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("alpha");
    QTest::newRow("white stays white and see-through")
        << QColor(255, 255, 255) << QColor(255, 255, 255) << 0;
    QTest::newRow("near white is darkened")
        << QColor(254, 254, 254) << QColor(203, 203, 203) << 255;
    QTest::newRow("full red keeps its hue") << QColor(255, 0, 0) << QColor(204, 0, 0) << 255;
    QTest::newRow("dark grey floors at black") << QColor(30, 30, 30) << QColor(0, 0, 0) << 255;
    QTest::newRow("colour keeps its saturation")
        << QColor(200, 100, 0) << QColor(149, 74, 0) << 255;
}

void TestLooks::darkenedLowersValueByAFifth()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, expected);
    QFETCH(int, alpha);
    const Picture out = looks::darkened(filled(1, 1, colour.rgb()), QSize(1, 1));
    const QRgb p = out->pixel(0, 0);
    // name() gives the colour without its alpha, which the next line checks.
    QCOMPARE(QColor(p).name(), expected.name());
    QCOMPARE(qAlpha(p), alpha);
}

void TestLooks::darkenedPictureDarkensEachPixelAsItsColourAlone()
{
    // Runs of one colour, colours that alternate, white inside a run and a run across the end
    // of a row: each pixel comes out as its colour does alone.
    const QRgb a = qRgb(200, 100, 0);
    const QRgb b = qRgb(20, 40, 160);
    const QRgb w = qRgb(255, 255, 255);
    // The value 201 beside 200 catches a result reused for a colour that is merely close. The
    // first row ends in b and the second begins with it, which makes the run across a row end.
    const std::vector<std::vector<QRgb>> rows{
        {a, a, a, b, a, b, b}, {b, w, b, a, w, a, a}, {a, qRgb(201, 100, 0), a, w, w, b, a}};
    Picture source = filled(7, 3, w);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            source->setPixel(x, y, rows[y][x]);
    const Picture out = looks::darkened(source, QSize(7, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            // A picture of one pixel has no neighbours, so its result cannot depend on a colour
            // met before.
            const Picture alone = looks::darkened(filled(1, 1, rows[y][x]), QSize(1, 1));
            QCOMPARE(out->pixel(x, y), alone->pixel(0, 0));
        }
}

void TestLooks::copiedKeepsColoursAndMakesWhiteSeeThrough()
{
    Picture source = filled(2, 1, qRgb(255, 255, 255));
    source->setPixel(1, 0, qRgb(254, 254, 254));
    const Picture out = looks::copied(source, QSize(2, 1));
    QCOMPARE(out->pixel(0, 0), qRgba(255, 255, 255, 0));
    QCOMPARE(out->pixel(1, 0), qRgba(254, 254, 254, 255));
    // Unlike disabled(), copied() must leave the source as it was, with its white still opaque.
    QCOMPARE(source->pixel(0, 0), qRgba(255, 255, 255, 255));
}

QTEST_GUILESS_MAIN(TestLooks)
#include "tst_looks.moc"
