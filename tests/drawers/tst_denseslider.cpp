// SPDX-License-Identifier: MIT
// Run at several screen densities (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2; see CMakeLists.txt).
#include "app/wiring.h"
#include "base/module1.h"
#include "drawers/settings.h"
#include "support/mainwindow.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QSlider>
#include <QTest>

#include <cmath>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::openMainWindow;

// Locates the slider's thumb and one tick mark in screenshots of the main window and checks that
// their middles agree. Each data row gets a fresh window, which is shot with the thumb at the
// row's position and again with the thumb far away; the columns that differ are the thumb. Widget
// geometry is in logical pixels and the images are in device pixels, so each coordinate is
// multiplied by the pixel ratio before a pixel is read.
class TestDenseSlider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyTickShowsUnderTheThumbAtItsPosition_data();
    void everyTickShowsUnderTheThumbAtItsPosition();

private:
    // Leaves the slider at the new position, so the order of two shots decides where the thumb
    // ends up.
    QImage shotAt(int position)
    {
        w->Drawer()->Slidergame->setValue(position);
        return w->grab().toImage();
    }

    Window1 *w = nullptr;
};

void TestDenseSlider::init()
{
    QVERIFY(openMainWindow(w));
}

void TestDenseSlider::cleanup()
{
    closeMainWindow(w);
}

void TestDenseSlider::everyTickShowsUnderTheThumbAtItsPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tick");
    // Listed by slider position, not by name: position 1 belongs to Separator3 and position 2 to
    // Separator2.
    const char *ticks[] = {"Separator1", "Separator3", "Separator2",
                           "Separator4", "Separator5", "Separator6"};
    for (int p = 0; p < 6; ++p)
        QTest::addRow("%d", p) << p << QString::fromLatin1(ticks[p]);
}

void TestDenseSlider::everyTickShowsUnderTheThumbAtItsPosition()
{
    QFETCH(int, position);
    QFETCH(QString, tick);
    const qreal ratio = qApp->devicePixelRatio();
    // Proves that the requested density took effect; otherwise the run would measure some other
    // scale.
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    Settings *s = w->Drawer();
    QWidget *mark = s->findChild<QWidget *>(tick);
    QVERIFY(mark);

    // The thumb, in device pixels: the columns that change over most of the slider's height
    // when it moves away (the groove alone changes over fewer rows).
    const QImage here = shotAt(position);
    // The second position lies in the other half of the slider, so the two thumbs fall on
    // different sides of mid: position 2 is compared with 5, position 3 with 0.
    const QImage away = shotAt(position < 3 ? 5 : 0);
    const QRect slider(s->Slidergame->mapTo(w, QPoint(0, 0)), s->Slidergame->size());
    // Rounding the top up and the bottom down keeps just the rows wholly inside the slider: at
    // ratio 1.25 a top of 10 becomes 12.5, then 13.
    const int top = int(std::ceil(slider.top() * ratio));
    const int bottom = int(std::floor((slider.bottom() + 1) * ratio)) - 1;
    const int mid = int((slider.left() + slider.width() / 2) * ratio);
    QList<int> thumb;
    for (int x = int(slider.left() * ratio); x < int((slider.right() + 1) * ratio); ++x) {
        if ((position < 3) != (x < mid))
            continue; // the thumb's place in the other shot
        int changed = 0;
        for (int y = top; y <= bottom; ++y)
            changed += here.pixel(x, y) != away.pixel(x, y);
        // Nine logical pixels, scaled: at ratio 1.5 the limit is 13.5, so 14 changed rows are
        // needed.
        if (changed > 9 * ratio)
            thumb.append(x);
    }
    QVERIFY(thumb.size() >= int(10 * ratio));
    // The +1 counts the last column's full width: columns 10 to 19 have their middle at 15.0.
    const double thumbMiddle = (thumb.first() + thumb.last() + 1) / 2.0;

    // The tick: dark columns along its rows, in the shot with the thumb at its position.
    const QRect at(mark->mapTo(w, QPoint(0, 0)), mark->size());
    // One more row is left out at each end, so a partly covered edge row cannot spoil the darkness
    // test.
    const int first = int(std::ceil(at.top() * ratio)) + 1;
    const int last = int(std::floor((at.bottom() + 1) * ratio)) - 2;
    QList<int> dark;
    // Two spare columns on each side catch a tick that rounding has shifted.
    for (int x = int(at.left() * ratio) - 2; x <= int((at.right() + 1) * ratio) + 2; ++x) {
        bool all = true;
        for (int y = first; y <= last; ++y)
            all = all && qGray(here.pixel(x, y)) < 100;
        if (all)
            dark.append(x);
    }
    QVERIFY2(!dark.isEmpty(), "the tick does not show");
    // The tick may be one logical pixel wide, rounded up: 1 column at ratio 1, 2 columns at 1.25
    // to 2.
    QVERIFY(dark.size() <= std::ceil(ratio));
    const double tickMiddle = (dark.first() + dark.last() + 1) / 2.0;
    QVERIFY2(
        std::abs(tickMiddle - thumbMiddle) <= 1.0,
        qPrintable(QStringLiteral("tick at %1, thumb at %2").arg(tickMiddle).arg(thumbMiddle)));
}

QTEST_MAIN(TestDenseSlider)
#include "tst_denseslider.moc"
