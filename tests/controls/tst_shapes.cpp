// SPDX-License-Identifier: MIT
// The window's plain shapes paint only the area asked for, and cheaply where they can (a rim
// clear of a round rectangle's corners is filled as it is; a group box's frame is left alone
// where the area misses it): an area repainted alone must leave the pixels a whole repaint gives.
#include "controls/groupframe.h"
#include "controls/roundrectangle.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <memory>

using namespace velkora;

class TestShapes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTallFrameStartsNoFillThreads();
    void anAreaRepaintedAloneMatchesTheWhole_data();
    void anAreaRepaintedAloneMatchesTheWhole();
    void aTallFrameIsItsRing_data();
    void aTallFrameIsItsRing();
};

namespace {

enum class Shape { Plain, Bordered, Frame };

// A shape of the main window's staff size on the window's grey, 10 pixels in from the edge.
std::unique_ptr<QWidget> scene(Shape shape)
{
    auto back = std::make_unique<QWidget>();
    back->resize(178, 102);
    back->setAutoFillBackground(true);
    QPalette pal = back->palette();
    pal.setColor(QPalette::Window, QColor(190, 192, 188));
    back->setPalette(pal);
    QWidget *w = nullptr;
    if (shape == Shape::Frame) {
        w = new GroupFrame(back.get());
    } else {
        auto *r = new RoundRectangle(Qt::white, 10, 10, back.get());
        if (shape == Shape::Bordered)
            r->setBorder(QColor(0, 0, 0, 90), 2);
        w = r;
    }
    w->setGeometry(10, 10, 158, 82);
    return back;
}

QImage rendered(QWidget *w, qreal ratio)
{
    QImage image(w->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    w->render(&image);
    return image;
}

} // namespace

// Run first, before any fill of the process has started Qt's pool of fill threads: a frame taller
// than the rows Qt blends on one thread, at whole pixel ratios, starts none.
void TestShapes::aTallFrameStartsNoFillThreads()
{
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    const auto before = threads();
    GroupFrame frame(nullptr);
    frame.resize(158, 300);
    for (qreal ratio : {1.0, 2.0})
        rendered(&frame, ratio);
    QCOMPARE(threads(), before);
}

void TestShapes::anAreaRepaintedAloneMatchesTheWhole_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRegion>("area");
    QTest::addColumn<qreal>("ratio");
    // The rim a staff's highlight leaves around the staff, clear of the corners; an area across a
    // corner; an area that takes in the whole shape.
    const QRegion rim = QRegion(25, 9, 126, 84) - QRegion(26, 11, 124, 81);
    const QRegion corner(5, 5, 20, 20);
    // Inside a corner's box, clear of the shape's edges; along the frame's left side only.
    const QRegion inCorner(11, 11, 3, 3);
    const QRegion leftSide(5, 40, 10, 10);
    const QRegion inside(40, 30, 60, 30);
    for (qreal ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1.0 ? " 1x" : " 2x";
        QTest::newRow("plain, rim" + at) << int(Shape::Plain) << rim << ratio;
        QTest::newRow("plain, corner" + at) << int(Shape::Plain) << corner << ratio;
        QTest::newRow("plain, inside" + at) << int(Shape::Plain) << inside << ratio;
        QTest::newRow("plain, in a corner" + at) << int(Shape::Plain) << inCorner << ratio;
        QTest::newRow("bordered, rim" + at) << int(Shape::Bordered) << rim << ratio;
        QTest::newRow("frame, inside" + at) << int(Shape::Frame) << inside << ratio;
        QTest::newRow("frame, across" + at) << int(Shape::Frame) << corner << ratio;
        QTest::newRow("frame, left side" + at) << int(Shape::Frame) << leftSide << ratio;
    }
}

void TestShapes::anAreaRepaintedAloneMatchesTheWhole()
{
    QFETCH(int, shape);
    QFETCH(QRegion, area);
    QFETCH(qreal, ratio);
    const auto back = scene(static_cast<Shape>(shape));
    const QImage whole = rendered(back.get(), ratio);
    // What was there before is something else altogether.
    QImage repainted = whole;
    {
        QPainter p(&repainted);
        for (const QRect &r : area)
            p.fillRect(r, Qt::magenta);
    }
    // The area's top left corner goes where it lies in the whole.
    back->render(&repainted, area.boundingRect().topLeft(), area);
    QCOMPARE(repainted, whole);
}

void TestShapes::aTallFrameIsItsRing_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0})
        QTest::newRow(QByteArray::number(ratio) + "x") << ratio;
}

// A frame taller than the rows Qt blends on one thread has the pixels of its ring filled in one go.
void TestShapes::aTallFrameIsItsRing()
{
    QFETCH(qreal, ratio);
    const QSize size(158, 300);
    QImage expected(size * ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(QColor(190, 192, 188));
    QImage painted = expected;
    {
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(QRectF(QPointF(), size));
        ring.addRect(QRectF(QPointF(), size).adjusted(1, 1, -1, -1));
        QPainter p(&expected);
        p.fillPath(ring, GroupFrame::kShade);
    }
    GroupFrame frame(nullptr);
    frame.resize(size);
    frame.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(painted, expected);
}

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
