// SPDX-License-Identifier: MIT
#include "controls/csquaremultibutton.h"
#include "controls/csquaremultibutton2.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velkora;

namespace {

// A window holding one opened segmented button of either class.
struct Host {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    SegmentedButton *button = nullptr;

    // The window owns the button as its child, so the raw pointer stays valid as long as the Host
    // does. A negative height means the class's own fixed height.
    Host(bool second, int width, const QStringList &captions, int height = -1)
    {
        window->resize(400, 100);
        if (second)
            button = new cSquareMultiButton2(window.get());
        else
            button = new cSquareMultiButton(window.get());
        button->setGeometry(10, 10, width, height < 0 ? button->metrics().fixedHeight : height);
        // The segments are added inside the Open handler, so the connection has to exist before
        // openControl() runs. Captions are copied into the lambda, and the button as context
        // object ends the connection with it.
        QObject::connect(button, &SegmentedButton::Open, button, [b = button, captions] {
            for (const QString &c : captions)
                b->Additem(c);
        });
        button->openControl();
    }

    // Returns false if the window does not become active in time, so callers wrap it in QVERIFY.
    // Tests that expect unwashed colours need it first.
    bool activate()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Calls Draw directly instead of going through a paint event, so it works on a window that was
    // never shown and does not add to a PaintCounter.
    QImage render() const
    {
        QImage image(button->size(), QImage::Format_ARGB32);
        // A new QImage holds uninitialised memory. Starting from transparent lets tests recognise
        // pixels that Draw left alone by their alpha of 0.
        image.fill(Qt::transparent);
        QPainter p(&image);
        button->Draw(p);
        return image;
    }
};

// Counts the paints that reach a widget.
class PaintCounter : public QObject {
public:
    // The counter is a child of the widget it watches but lives on the test's stack. Declare it
    // after the Host, so that it is destroyed first and the widget does not try to delete it.
    explicit PaintCounter(QWidget *w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false lets the paint go on to the widget, so counting does not change what is
        // drawn.
        return false;
    }
};

// Reads one channel, which stands for the level only where red, green and blue are equal.
int grey(QRgb p)
{
    return qRed(p);
}

// A level washed half toward white by the overlay (128 of 255 opaque white); blending may
// land one level either side.
int washed(int level)
{
    // For level 220 this is (32640 + 27940) / 255 = 237 after integer division, so isWashed
    // accepts 236 to 238.
    return (255 * 128 + level * 127) / 255;
}

bool isWashed(int actual, int level)
{
    return qAbs(actual - washed(level)) <= 1;
}

} // namespace

// Qt Test runs the slots in declaration order and pairs each _data slot with the test of the same
// name. Each test builds its own Host, so no control state passes from one to the next.
class TestSegmentedButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneSegmentFillsTheWidth();
    void narrowControlUsesTheMinimumSegmentWidth_data();
    void narrowControlUsesTheMinimumSegmentWidth();
    void controlKeepsItsFixedHeight_data();
    void controlKeepsItsFixedHeight();
    void signCaptionsShowASign_data();
    void signCaptionsShowASign();
    void offFaceIsDrawnUnderATwoToneTopEdge();
    void separatorsSitLeftOfEachLaterSegment();
    void onSegmentIsBlueInAnActiveWindow();
    void inactiveWindowWashesEverySegmentOut();
    void disabledSegmentIsWashedOut();
    void mouseTable_data();
    void mouseTable();
    void mouseDownHandlerSeesThePressedSegment();
    void moveWithoutButtonReportsTheLastPressedSegment();
    void clickOnAControlWithoutSegmentsDoesNothing();
    void enableButtonIgnoresIndicesOutOfRange_data();
    void enableButtonIgnoresIndicesOutOfRange();
    void enableButtonsChangesValidIndicesAndRedrawsOnce();
    void pausedUpdatesNeitherLayOutNorDraw();
    void resumeWhileUpdatingRedraws();
    void removeItemKeepsTheOtherValues();
    void insertItemMovesLaterSegmentsUp();
};

void TestSegmentedButton::oneSegmentFillsTheWidth()
{
    Host h(false, 91, {QStringLiteral("Major/Ionian")});
    SegmentedButton *b = h.button;
    QCOMPARE(b->iButtonLeft, QList<int>{0});
    QCOMPARE(b->iButtonWidth, QList<int>{91});
    // The expected position is computed from the button's own font at 12 pixels, so the test does
    // not depend on which font the machine supplies. The conversions to int drop the fraction, as
    // in 91 / 2.0 = 45.5 before the text width is taken off.
    QFont f = b->font();
    f.setPixelSize(12);
    const QFontMetricsF fm(f);
    QCOMPARE(b->iNameX.at(0),
             int(91 / 2.0 - fm.horizontalAdvance(QStringLiteral("Major/Ionian")) / 2 + 1));
    QCOMPARE(b->iNameY, int(26 / 2.0 + fm.height() / 2 - 1));
    QCOMPARE(b->bButtonVal, QList<bool>{false});
    QCOMPARE(b->bButtonEnabled, QList<bool>{true});
    QCOMPARE(b->iMouseInButton, -1);
    QVERIFY(b->bUpdating);
}

void TestSegmentedButton::narrowControlUsesTheMinimumSegmentWidth_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("width");
    // An even share would be 60 / 4 = 15 pixels, below the minimum of either class. Segments then
    // step by the minimum plus one separator pixel, 27 or 21, and run past the control's right
    // edge: the last one here ends at 81 + 26 = 107.
    QTest::newRow("26-pixel class") << false << QList<int>{0, 27, 54, 81} << 26;
    QTest::newRow("20-pixel class") << true << QList<int>{0, 21, 42, 63} << 20;
}

void TestSegmentedButton::narrowControlUsesTheMinimumSegmentWidth()
{
    QFETCH(bool, second);
    QFETCH(QList<int>, lefts);
    QFETCH(int, width);
    Host h(second, 60, {"a", "b", "c", "d"});
    QCOMPARE(h.button->iButtonLeft, lefts);
    // The parentheses matter: they make four copies of width, while braces would make a list of
    // the two numbers 4 and width.
    QCOMPARE(h.button->iButtonWidth, QList<int>(4, width));
}

void TestSegmentedButton::controlKeepsItsFixedHeight_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("height");
    QTest::newRow("26-pixel class") << false << 26;
    QTest::newRow("20-pixel class") << true << 20;
}

void TestSegmentedButton::controlKeepsItsFixedHeight()
{
    QFETCH(bool, second);
    QFETCH(int, height);
    // Asks for 40 pixels before the control opens and for 5 afterwards, so the height must hold
    // against both a larger and a smaller request.
    Host h(second, 60, {"a"}, 40);
    QCOMPARE(h.button->height(), height);
    h.button->resize(60, 5);
    QCOMPARE(h.button->height(), height);
}

void TestSegmentedButton::signCaptionsShowASign_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasPicture");
    QTest::addColumn<bool>("uprightBlack");
    QTest::newRow("plus") << QStringLiteral("+") << true << true;
    QTest::newRow("minus") << QStringLiteral("-") << true << false;
    // A picture needs the caption to be exactly one sign. The last column is not read in this row,
    // because the test returns before it looks at pixels.
    QTest::newRow("two pluses stay text") << QStringLiteral("++") << false << false;
}

void TestSegmentedButton::signCaptionsShowASign()
{
    QFETCH(QString, caption);
    QFETCH(bool, hasPicture);
    QFETCH(bool, uprightBlack);
    Host h(false, 40, {caption});
    QCOMPARE(bool(h.button->pButtonIcon.at(0)), hasPicture);
    // The caption is kept even when a picture is shown in its place.
    QCOMPARE(h.button->sName.at(0), caption);
    if (!hasPicture)
        return;
    // The sign sits at (4, 4): its bar covers rows 11 and 12, its upright columns 11 and 12.
    QVERIFY(h.activate());
    // The window is active here because a black pixel under the overlay would read 128 instead of
    // 0.
    const QImage image = h.render();
    // These two points lie on the bar to the left and right of the upright, so they are black for
    // both signs.
    QCOMPARE(grey(image.pixel(8, 11)), 0);
    QCOMPARE(grey(image.pixel(15, 12)), 0);
    // Column 11 at row 8 is above the bar and inside the upright, so this pixel tells a plus from
    // a minus.
    QCOMPARE(grey(image.pixel(11, 8)) == 0, uprightBlack);
}

void TestSegmentedButton::offFaceIsDrawnUnderATwoToneTopEdge()
{
    Host h(false, 91, {QStringLiteral("Major/Ionian")});
    const QImage image = h.render();
    // Face rows 1..23 of the 24-row off face land on rows 2..24; row 1 is the outline's top.
    const QList<int> face{250, 248, 246, 244, 242, 240, 238, 236, 235, 220, 222, 224,
                          226, 228, 230, 233, 235, 237, 239, 241, 244, 246, 248, 250};
    // Column 3 is inside the segment, clear of the outline columns 0 and 90.
    const int column = 3;
    QCOMPARE(image.pixel(column, 0), qRgb(144, 144, 144));
    QCOMPARE(image.pixel(column, 1), qRgb(160, 160, 160));
    // The window was never activated, so the face is compared in its washed form. Row 10, for
    // example, uses face.at(9) = 220 and should read about 237.
    for (int row = 2; row <= 24; ++row)
        QVERIFY(isWashed(grey(image.pixel(column, row)), face.at(row - 1)));
    // The face stops at row 24. The last row of the 26-pixel control stays transparent between the
    // two sides, although the sides themselves reach down to it.
    QCOMPARE(qAlpha(image.pixel(column, 25)), 0);
    for (int row = 1; row <= 25; ++row) {
        // The outline is compared exactly: it keeps its level of 160 even though the face beside
        // it is washed.
        QCOMPARE(image.pixel(0, row), qRgb(160, 160, 160));
        QCOMPARE(image.pixel(90, row), qRgb(160, 160, 160));
    }
}

void TestSegmentedButton::separatorsSitLeftOfEachLaterSegment()
{
    Host h(true, 90, {"a", "b", "c"});
    QCOMPARE(h.button->iButtonLeft, (QList<int>{0, 31, 62}));
    const QImage image = h.render();
    // Each separator is the pixel just before a segment's left edge: 31 - 1 = 30 and 62 - 1 = 61.
    // It ends at row 18, leaving the last row of the 20-pixel control transparent.
    for (int x : {30, 61}) {
        for (int row = 1; row <= 18; ++row)
            QCOMPARE(image.pixel(x, row), qRgb(160, 160, 160));
        QCOMPARE(qAlpha(image.pixel(x, 19)), 0);
    }
}

void TestSegmentedButton::onSegmentIsBlueInAnActiveWindow()
{
    Host h(false, 91, {QStringLiteral("Major/Ionian")});
    // Writing the list directly raises no Action. The render that follows calls Draw itself, so no
    // repaint has to be requested.
    h.button->bButtonVal[0] = true;
    QVERIFY(h.activate());
    QVERIFY(h.button->isLive());
    const QImage image = h.render();
    QCOMPARE(QColor(image.pixel(3, 2)), QColor(105, 174, 244));
    // Rows 9 and 10 are the two sides of the step in the middle of the face, where each channel
    // drops by 15. The off face has the same step, from 235 to 220.
    QCOMPARE(QColor(image.pixel(3, 9)), QColor(92, 161, 231));
    QCOMPARE(QColor(image.pixel(3, 10)), QColor(77, 146, 216));
    QCOMPARE(QColor(image.pixel(3, 24)), QColor(150, 200, 250));
}

void TestSegmentedButton::inactiveWindowWashesEverySegmentOut()
{
    Host h(false, 91, {QStringLiteral("Major/Ionian")});
    h.button->bButtonVal[0] = true;
    QVERIFY(h.activate());
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is asynchronous, so the test waits until the second window really has the focus
    // before it expects the first to be inactive.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!h.button->isLive());
    QImage image = h.render();
    // The on segment shows the off face, washed half toward white; its value is kept.
    QVERIFY(isWashed(grey(image.pixel(3, 10)), 220));
    // Equal green and red show that no blue is left; the unwashed on face has 146 against 77 at
    // this pixel.
    QCOMPARE(qGreen(image.pixel(3, 10)), grey(image.pixel(3, 10)));
    QCOMPARE(h.button->bButtonVal, QList<bool>{true});

    // Paints still queued from the loss of activation are delivered before counting starts. What
    // is counted afterwards then comes from the window becoming active again.
    QCoreApplication::processEvents();
    PaintCounter paints(h.button);
    QVERIFY(h.activate());
    QCoreApplication::processEvents();
    // The window system may add paints of its own, so the test asks for at least one and not for
    // an exact number.
    QVERIFY(paints.count > 0);
    image = h.render();
    QCOMPARE(QColor(image.pixel(3, 10)), QColor(77, 146, 216));
}

void TestSegmentedButton::disabledSegmentIsWashedOut()
{
    Host h(false, 120, {"a", "b"});
    h.button->bButtonVal = {true, true};
    // Both segments are on and the window is active, so being disabled is the one difference
    // between them. The disabled one must show the washed off face; a washed blue face would have
    // red near 166, not 237.
    h.button->EnableButton(1, false);
    QVERIFY(h.activate());
    const QImage image = h.render();
    QCOMPARE(QColor(image.pixel(3, 10)), QColor(77, 146, 216));
    // The second segment starts at 60 + 1 = 61, so x = 64 is three pixels into it, matching x = 3
    // in the first.
    QVERIFY(isWashed(grey(image.pixel(64, 10)), 220));
}

void TestSegmentedButton::mouseTable_data()
{
    // Three segments in 90 pixels span 0..29, 31..60 and 62..91.
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<bool>("handlerTakes");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("drags");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QList<bool>>("values");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("mouseIn");

    const QList<int> none;
    const QList<QPoint> still;
    QTest::newRow("click flips the segment")
        << none << false << QPoint(40, 10) << still << QPoint(40, 10)
        << QList<bool>{false, true, false} << QList<int>{1} << 1;
    // No move event comes before this release, so the segment found at the press still counts.
    // Compare the row that drags off the strip.
    QTest::newRow("release outside counts for the pressed segment")
        << none << false << QPoint(70, 10) << still << QPoint(300, 60)
        << QList<bool>{false, false, true} << QList<int>{2} << 2;
    // The hit test leaves out a segment's left edge. At x = 31 no segment matches, although
    // segment 1 starts there, and the press goes to segment 0.
    QTest::newRow("leftmost column belongs to no segment")
        << none << false << QPoint(31, 10) << still << QPoint(31, 10)
        << QList<bool>{true, false, false} << QList<int>{0} << 0;
    QTest::newRow("separator falls back to segment 0")
        << none << false << QPoint(61, 10) << still << QPoint(61, 10)
        << QList<bool>{true, false, false} << QList<int>{0} << 0;
    // Moves with the button held change the target but flip nothing. The value changes once, at
    // the release, so segments 0 and 1 stay off.
    QTest::newRow("drag carries the press to another segment")
        << none << false << QPoint(10, 10) << QList<QPoint>{{40, 10}, {70, 12}} << QPoint(70, 12)
        << QList<bool>{false, false, true} << QList<int>{2} << 2;
    // Here y = 40 lies below the 20-pixel strip. The move is tested against the segments, finds
    // none and replaces the pressed segment 2 with 0.
    QTest::newRow("drag off the strip falls back to segment 0")
        << none << false << QPoint(70, 10) << QList<QPoint>{{70, 40}} << QPoint(70, 40)
        << QList<bool>{true, false, false} << QList<int>{0} << 0;
    // Disabling holds back the Action signal but not the change of value.
    QTest::newRow("disabled segment flips silently")
        << QList<int>{1} << false << QPoint(40, 10) << still << QPoint(40, 10)
        << QList<bool>{false, true, false} << QList<int>{} << 1;
    // When the handler returns true, no segment is recorded. The index stays at -1 through the
    // later drag, and the release changes nothing.
    QTest::newRow("handler that takes the press stops the click")
        << none << true << QPoint(40, 10) << QList<QPoint>{{70, 10}} << QPoint(70, 10)
        << QList<bool>{false, false, false} << QList<int>{} << -1;
}

void TestSegmentedButton::mouseTable()
{
    QFETCH(QList<int>, disabled);
    QFETCH(bool, handlerTakes);
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, drags);
    QFETCH(QPoint, release);
    QFETCH(QList<bool>, values);
    QFETCH(QList<int>, actions);
    QFETCH(int, mouseIn);

    Host h(true, 90, {"a", "b", "c"});
    SegmentedButton *b = h.button;
    b->DisableButtons(disabled);
    b->setMouseDownHandler([handlerTakes](int, int, int) { return handlerTakes; });
    QSignalSpy spy(b, &SegmentedButton::Action);

    QTest::mousePress(b, Qt::LeftButton, {}, press);
    for (const QPoint &p : drags)
        QTest::mouseMove(b, p);
    QTest::mouseRelease(b, Qt::LeftButton, {}, release);

    QCOMPARE(b->bButtonVal, values);
    // The segment index is the first argument of Action; the indices are collected in the order
    // raised, so a repeated or missing signal fails the comparison.
    QList<int> raised;
    for (const auto &args : spy)
        raised.append(args.at(0).toInt());
    QCOMPARE(raised, actions);
    QCOMPARE(b->iMouseInButton, mouseIn);
    QVERIFY(!b->bMouseDown);
}

void TestSegmentedButton::mouseDownHandlerSeesThePressedSegment()
{
    Host h(false, 60, {"a", "b"});
    QList<int> seen;
    h.button->setMouseDownHandler([&seen](int x, int y, int index) {
        // With two 30-pixel segments the second starts at 31, so x = 40 belongs to index 1.
        // Returning false lets the press go on, which is why bMouseDown is set afterwards.
        seen = {x, y, index};
        return false;
    });
    QTest::mousePress(h.button, Qt::LeftButton, {}, QPoint(40, 7));
    QCOMPARE(seen, (QList<int>{40, 7, 1}));
    QVERIFY(h.button->bMouseDown);
    QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(40, 7));
}

void TestSegmentedButton::moveWithoutButtonReportsTheLastPressedSegment()
{
    Host h(false, 60, {"a", "b"});
    QSignalSpy spy(h.button, &SegmentedButton::MouseMove);
    auto hover = [&](QPoint p) {
        // The event is built by hand with no button held. Qt drops such moves for widgets without
        // mouse tracking, so the test also relies on the button having it switched on.
        QMouseEvent move(QEvent::MouseMove, p, h.button->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(h.button, &move);
    };
    hover(QPoint(40, 5));
    QTest::mouseClick(h.button, Qt::LeftButton, {}, QPoint(40, 5));
    hover(QPoint(5, 5));
    QCOMPARE(spy.count(), 2);
    // The third value is the last pressed segment, not the one under the pointer: -1 before any
    // press, then 1 while the pointer is over segment 0.
    QCOMPARE(spy.at(0), (QVariantList{40, 5, -1}));
    QCOMPARE(spy.at(1), (QVariantList{5, 5, 1}));
}

void TestSegmentedButton::clickOnAControlWithoutSegmentsDoesNothing()
{
    // With no captions the Open handler adds nothing, so the fallback to segment 0 has no segment
    // to flip and no signal may follow.
    Host h(false, 60, {});
    QSignalSpy spy(h.button, &SegmentedButton::Action);
    QTest::mouseClick(h.button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(h.button->segmentCount(), 0);
}

void TestSegmentedButton::enableButtonIgnoresIndicesOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("before the first") << -1 << QList<bool>{true, true};
    QTest::newRow("past the last") << 2 << QList<bool>{true, true};
    QTest::newRow("valid") << 1 << QList<bool>{true, false};
}

void TestSegmentedButton::enableButtonIgnoresIndicesOutOfRange()
{
    QFETCH(int, index);
    QFETCH(QList<bool>, enabled);
    Host h(false, 60, {"a", "b"});
    h.button->EnableButton(index, false);
    QCOMPARE(h.button->bButtonEnabled, enabled);
}

void TestSegmentedButton::enableButtonsChangesValidIndicesAndRedrawsOnce()
{
    Host h(false, 120, {"a", "b", "c"});
    h.window->show();
    // The first paint on screen has to be over before the counter is installed, or it would be
    // counted too.
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    h.button->bButtonEnabled = {false, false, false};
    PaintCounter paints(h.button);
    // Indices -1 and 7 are skipped without stopping the rest of the list, and the two valid
    // changes share one redraw.
    h.button->EnableButtons({-1, 0, 2, 7});
    QCOMPARE(h.button->bButtonEnabled, (QList<bool>{true, false, true}));
    // The count is read without running the event loop, so the redraw has to happen inside the
    // call.
    QCOMPARE(paints.count, 1);
    // Segment 0 is already enabled and 9 does not exist. Nothing changes, so nothing is drawn.
    h.button->EnableButtons({0, 9});
    QCOMPARE(paints.count, 1);
    h.button->DisableButtons({2, -4});
    QCOMPARE(h.button->bButtonEnabled, (QList<bool>{true, false, false}));
    QCOMPARE(paints.count, 2);
}

void TestSegmentedButton::pausedUpdatesNeitherLayOutNorDraw()
{
    Host h(false, 120, {"a"});
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    PaintCounter paints(h.button);
    h.button->PauseUpdates();
    h.button->Additem("b");
    h.button->Additem("c");
    h.button->EnableButton(0, false);
    // Segments added during a pause get width 0 as a placeholder, keeping the lists equally long,
    // while the first keeps its old 120.
    QCOMPARE(h.button->iButtonWidth, (QList<int>{120, 0, 0}));
    h.button->ResumeUpdates();
    QCoreApplication::processEvents();
    QCOMPARE(h.button->iButtonWidth, (QList<int>{40, 40, 40}));
    // Ending a pause lays the segments out at 120 / 3 = 40 each but draws nothing, even once
    // queued events have run. Callers that need the new look at once cannot rely on this call
    // alone.
    QCOMPARE(paints.count, 0);
}

void TestSegmentedButton::resumeWhileUpdatingRedraws()
{
    Host h(false, 120, {"a"});
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    PaintCounter paints(h.button);
    // No pause came before this call, and in that state it draws immediately, unlike the call that
    // ends a pause.
    h.button->ResumeUpdates();
    QCOMPARE(paints.count, 1);
}

void TestSegmentedButton::removeItemKeepsTheOtherValues()
{
    Host h(false, 90, {"a", "b", "c"});
    h.button->bButtonVal = {false, true, false};
    h.button->bButtonVal[2] = true;
    // Removing the first segment shifts names and values down together, so b and c stay on, and
    // the widths become 90 / 2 = 45.
    h.button->RemoveItem(0);
    QCOMPARE(h.button->sName, (QStringList{"b", "c"}));
    QCOMPARE(h.button->bButtonVal, (QList<bool>{true, true}));
    QCOMPARE(h.button->iButtonWidth, (QList<int>{45, 45}));
    // After the removal, 2 is one past the last index. It and -1 must both be ignored.
    h.button->RemoveItem(2);
    h.button->RemoveItem(-1);
    QCOMPARE(h.button->segmentCount(), 2);
}

void TestSegmentedButton::insertItemMovesLaterSegmentsUp()
{
    Host h(false, 90, {"a", "c"});
    h.button->bButtonVal[1] = true;
    h.button->InsertItem(QStringLiteral("b"), 1);
    // Each insertion shifts the later values: c is on at index 1, then 2, then 3. New segments
    // start off, and a sign caption gets its picture here as well as through Additem.
    h.button->InsertItem(QStringLiteral("-"), 0);
    QCOMPARE(h.button->sName, (QStringList{"-", "a", "b", "c"}));
    QCOMPARE(h.button->bButtonVal, (QList<bool>{false, false, false, true}));
    QVERIFY(h.button->pButtonIcon.at(0));
    // Four segments would share 90 pixels at 22 each, so the 26-pixel minimum applies and the
    // lefts step by 27.
    QCOMPARE(h.button->iButtonLeft, (QList<int>{0, 27, 54, 81}));
}

QTEST_MAIN(TestSegmentedButton)
#include "tst_segmentedbutton.moc"
