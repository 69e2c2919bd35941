// SPDX-License-Identifier: MIT
#include "controls/appstyle.h"
#include "controls/menu.h"

#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace velkora;

namespace {

// Holds AppStyle to the exact look of Qt's Fusion style, and checks that showing a window with it
// loads no image format plugin. The plugin check searches the process's own memory map for a
// library from an imageformats folder, so it answers false where that map cannot be opened. The
// two look tests draw the same thing through plain Fusion and through an AppStyle built on Fusion,
// then compare the images pixel by pixel. The plugin test has to run before them, as a plugin they
// loaded would be found by it.
bool imagePluginMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The box drawn alone in `style` at a device pixel ratio.
QImage drawn(QGroupBox &box, QStyle *style, qreal dpr)
{
    box.setStyle(style);
    // At a ratio of 1.5 a box of 180 by 90 gets 270 by 135 pixels. Setting the ratio on the image
    // then lets the box paint in its own coordinates.
    QImage image((box.size() * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels; without the fill, places that neither style paints
    // could differ.
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the background transparent, so the comparison rests
    // on what the style paints.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestAppStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in the order they are declared, so this one must stay at the top.
    void windowsLoadNoImagePlugin();
    void overflowIconIsFusions_data();
    void overflowIconIsFusions();
    void groupBoxFrameIsFusions_data();
    void groupBoxFrameIsFusions();
};

// First: Fusion's own pictures, read in the tests after it, load them all.
void TestAppStyle::windowsLoadNoImagePlugin()
{
    // Checked before anything is shown, so that a failure at the end can be put down to the window
    // and not to the start of the program.
    QVERIFY(!imagePluginMapped());
    AppStyle::install();
    QVERIFY(dynamic_cast<AppStyle *>(QApplication::style()));
    QMainWindow window;
    QVERIFY(Menu::get()->installOn(&window));
    auto *box = new QGroupBox(QStringLiteral("Grid"));
    box->setCheckable(true);
    window.setCentralWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbing paints the whole window, menu bar and check box included, so any picture the
    // painting needs has been asked for before the last check.
    window.grab();
    QVERIFY(!imagePluginMapped());
}

void TestAppStyle::overflowIconIsFusions_data()
{
    QTest::addColumn<int>("optionDirection"); // -1: no option
    QTest::addColumn<Qt::LayoutDirection>("appDirection");
    QTest::newRow("no option") << -1 << Qt::LeftToRight;
    QTest::newRow("no option, right to left") << -1 << Qt::RightToLeft;
    // The option and the application disagree in this row and the next, which shows that the
    // option's direction wins; the rows above leave the choice to the application.
    QTest::newRow("left to right") << int(Qt::LeftToRight) << Qt::RightToLeft;
    QTest::newRow("right to left") << int(Qt::RightToLeft) << Qt::LeftToRight;
}

// Every size, mode, state and density the button could ask for, pixel for pixel.
void TestAppStyle::overflowIconIsFusions()
{
    QFETCH(int, optionDirection);
    QFETCH(Qt::LayoutDirection, appDirection);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Gets a Fusion object of its own, so the reference style stays independent of it.
    AppStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    if (optionDirection >= 0)
        option.direction = Qt::LayoutDirection(optionDirection);
    const QStyleOption *given = optionDirection >= 0 ? &option : nullptr;
    QGuiApplication::setLayoutDirection(appDirection);
    const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, given);
    const QIcon actual = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, given);
    // Put back before the first check, because a failing QVERIFY or QCOMPARE returns at once and
    // would leave later rows with the direction of this one.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.availableSizes(), expected.availableSizes());
    for (const int side : {4, 5, 8, 10, 12, 16, 20, 24, 32, 40, 64}) {
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    // Heights are cut to whole pixels: 4 gives 2, 5 gives 3 and 64 gives 40.
                    const QSize size(side, side * 5 / 8);
                    QCOMPARE(actual.actualSize(size, mode, state),
                             expected.actualSize(size, mode, state));
                    QCOMPARE(actual.pixmap(size, dpr, mode, state).toImage(),
                             expected.pixmap(size, dpr, mode, state).toImage());
                }
            }
        }
    }
}

void TestAppStyle::groupBoxFrameIsFusions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QSize>("size");
    QTest::newRow("titled") << QStringLiteral("Grid") << false << QSize(180, 90);
    QTest::newRow("titled, checkable") << QStringLiteral("Grid") << true << QSize(180, 90);
    QTest::newRow("untitled") << QString() << false << QSize(120, 60);
    QTest::newRow("untitled, checkable") << QString() << true << QSize(120, 60);
    // So small a box leaves little room between the frame's edges, a case the larger rows do not
    // reach.
    QTest::newRow("smaller than the picture") << QStringLiteral("G") << false << QSize(30, 20);
}

// The box painted whole in each style, at whole and fractional densities.
void TestAppStyle::groupBoxFrameIsFusions()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QSize, size);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    AppStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget host;
    auto *box = new QGroupBox(title, &host);
    box->setCheckable(checkable);
    auto *layout = new QVBoxLayout(box);
    layout->addStretch();
    box->resize(size);
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        // One box serves both styles, so title, size and state cannot differ between the images.
        const QImage expected = drawn(*box, fusion.get(), dpr);
        const QImage actual = drawn(*box, &ours, dpr);
        QCOMPARE(actual, expected);
    }
    // A widget does not own the style set on it. This hands the box back to the application's
    // style before the two local ones are destroyed.
    box->setStyle(nullptr);
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
