// SPDX-License-Identifier: MIT
// The controls that show the generator's pictures, on a screen of twice the usual density: each
// shows every pixel of the picture's double-resolution drawing.
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "controls/autobutton.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "support/mainwindow.h"
#include "trainer/window1.h"
#include "windows/aquaaboutbox.h"
#include "windows/auxwindows.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::openMainWindow;

namespace {

// Every pixel of the doubled picture inside `area` (logical pixels of the control) that is not
// pure white (the controls make white see-through) is shown as it is.
void compareShown(QWidget *control, const QString &picture, QRect area = {})
{
    const QImage shown = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = QImage(QStringLiteral(":/pictures/%1@2x.png").arg(picture))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QVERIFY(!drawn.isNull());
    if (area.isNull())
        area = control->rect();
    const QRect device(area.topLeft() * 2, area.size() * 2);
    int compared = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb p = drawn.pixel(x, y);
            if ((p & RGB_MASK) == RGB_MASK)
                continue;
            ++compared;
            QVERIFY2(shown.pixel(x, y) == p,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(picture).arg(x).arg(y)));
        }
    }
    QVERIFY(compared > area.width() * area.height() / 4);
}

} // namespace

class TestDenseWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void clefButtonsShowTheirDoubledPictures_data();
    void clefButtonsShowTheirDoubledPictures();
    void statsButtonShowsItsDoubledPicture();
    void aboutBoxShowsTheDoubledIcon();

private:
    Window1 *w = nullptr;
};

void TestDenseWindows::init()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QVERIFY(openMainWindow(w));
}

void TestDenseWindows::cleanup()
{
    closeMainWindow(w);
}

void TestDenseWindows::clefButtonsShowTheirDoubledPictures_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<QString>("picture");
    // Treble and bass start chosen.
    QTest::newRow("treble") << 0 << "treb2";
    QTest::newRow("bass") << 1 << "bass2";
    QTest::newRow("soprano") << 2 << "sop";
    QTest::newRow("alto") << 3 << "alt";
    QTest::newRow("tenor") << 4 << "ten";
}

void TestDenseWindows::clefButtonsShowTheirDoubledPictures()
{
    QFETCH(int, clef);
    QFETCH(QString, picture);
    compareShown(w->Drawer()->clef[std::size_t(clef)], picture);
}

void TestDenseWindows::statsButtonShowsItsDoubledPicture()
{
    Settings2 *drawer = w->Drawer2();
    // The pressed and disabled looks made from the picture keep its resolution.
    for (const Picture &look : {drawer->PushStats->pressedIcon, drawer->PushStats->disabledIcon}) {
        QVERIFY(look);
        QCOMPARE(look->size(), drawer->PushStats->size() * 2);
        QCOMPARE(look->devicePixelRatio(), 2.0);
    }
    drawer->PushStats->setEnabled(true);
    // The bar chart at the button's left; the caption lies over the rest.
    compareShown(drawer->PushStats, QStringLiteral("Stats"), QRect(4, 6, 16, 17));
}

void TestDenseWindows::aboutBoxShowsTheDoubledIcon()
{
    showAboutBox();
    AquaAboutBox *about = Instance<AquaAboutBox>::existing();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    compareShown(about->icon, QStringLiteral("icon64x64"));
    about->close();
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestDenseWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_densewindows.moc"
