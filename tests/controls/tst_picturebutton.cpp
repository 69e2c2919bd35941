// SPDX-License-Identifier: MIT
#include "controls/autobutton.h"
#include "controls/autobutton3.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace velkora;

namespace {

// An odd width and height keep the two edges apart in the tests: x runs from 0 to 28 and y from 0
// to 42, so the points (29, y) and (x, 43) used further down lie one past the last pixel.
constexpr QSize kSize(29, 43);

// The ink fills columns 5 to 19 and rows 10 to 29 and leaves the rest as newPicture made it. The
// pixel checks depend on this: (10, 15) falls in the ink and (1, 1) outside it.
Picture drawing(QRgb ink)
{
    Picture p = newPicture(kSize.width(), kSize.height());
    for (int y = 10; y < 30; ++y)
        for (int x = 5; x < 20; ++x)
            p->setPixel(x, y, ink);
    return p;
}

// A window with one opened picture button that records the events it raises, and for a
// toggle the window's own record of whether it is down (taken from toggleOn at Action).
struct Host {
    // Owns the button too, as its parent, so the raw pointer below is valid as long as the window
    // is. The handlers connected in the constructor capture this, so a Host has to stay where it
    // was built.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    PictureButton *button = nullptr;
    QStringList events;
    bool record = false;
    // Taken inside the open handler, because after openControl both classes have their enabled
    // picture and the difference in order can no longer be seen.
    bool enabledIconAtOpen = false;

    // The order matters: geometry, backdrop, Toggle and the enabled state are set and the handlers
    // connected before openControl, which raises open and settles the first picture. A handler
    // connected later would miss open.
    Host(bool three, bool toggle, bool startDown = false, bool enabled = true)
    {
        window->resize(200, 200);
        if (three)
            button = new AutoButton3(window.get());
        else
            button = new AutoButton(window.get());
        button->setGeometry(20, 20, kSize.width(), kSize.height());
        button->setBackdrop(drawing(qRgb(20, 40, 160)));
        button->Toggle = toggle;
        button->setEnabled(enabled);
        // Each class gets its pressed picture in its own way here. AutoButton is given a red temp
        // to copy; AutoButton3 is given a green picture only when it is to start down, and
        // otherwise gets none, so that it has to darken its own.
        QObject::connect(button, &PictureButton::open, button, [this, three, startDown] {
            enabledIconAtOpen = bool(button->enabledIcon);
            if (!three)
                static_cast<AutoButton *>(button)->temp = drawing(qRgb(200, 30, 30));
            else if (startDown)
                openDown(drawing(qRgb(0, 120, 0)));
        });
        // The record changes only when Action is raised. If toggleOn changed later without another
        // Action, the two would differ, and the rim test looks for exactly that.
        QObject::connect(button, &PictureButton::Action, button, [this] {
            events << QStringLiteral("Action");
            record = button->toggleOn;
        });
        QObject::connect(button, &PictureButton::MouseDown, button,
                         [this] { events << QStringLiteral("MouseDown"); });
        QObject::connect(button, &PictureButton::MouseUp, button,
                         [this] { events << QStringLiteral("MouseUp"); });
        button->openControl();
        // An AutoButton raises open before it has pictures, so its window can set it down
        // only afterwards.
        if (startDown && !three)
            openDown(button->pressedIcon);
    }

    // As a window does for a toggle that opens down.
    void openDown(const Picture &pressed)
    {
        button->pressedIcon = pressed;
        button->toggleOn = true;
        record = true;
        // toggleOn is a plain field, so setting it changes no picture; the pressed one has to be
        // put up as well for the two to agree.
        button->setBackdrop(pressed);
    }

    // The event goes straight to the button, with no hit testing, so points outside its rectangle
    // reach it as they would while it holds the mouse. Handling is finished when this returns.
    void send(QEvent::Type type, QPoint p)
    {
        // Follows Qt's convention: the held buttons are those after the event, so a release of the
        // left button reports none, while a move reports the left button as held but no button as
        // its cause.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button_ = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, button->mapToGlobal(p), button_, held, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &e);
    }

    // Steps: "p x y" press, "d x y" drag, "r x y" release, "enter", "leave", and
    // "show pressed" for a window that puts up the pressed picture itself.
    void run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList parts = step.split(u' ');
            // Only a step of three words carries a point; "enter", "leave" and "show pressed"
            // leave p at (0, 0) and don't use it.
            const QPoint p =
                parts.size() == 3 ? QPoint(parts[1].toInt(), parts[2].toInt()) : QPoint();
            if (parts[0] == u"p") {
                send(QEvent::MouseButtonPress, p);
            } else if (parts[0] == u"d") {
                send(QEvent::MouseMove, p);
            } else if (parts[0] == u"r") {
                send(QEvent::MouseButtonRelease, p);
            } else if (parts[0] == u"enter") {
                QEnterEvent e(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
                QCoreApplication::sendEvent(button, &e);
            } else if (step == u"show pressed") {
                // Matched on the whole step, since splitting leaves only "show" in parts[0]. The
                // backdrop changes here without the button having handled any mouse event.
                button->setBackdrop(button->pressedIcon);
            } else if (parts[0] == u"leave") {
                QEvent e(QEvent::Leave);
                QCoreApplication::sendEvent(button, &e);
            }
        }
    }

    // The pictures are tried in a fixed order and the first match wins, so a picture that served
    // two roles would be reported under the earlier one.
    QString showing() const
    {
        if (button->isShowing(button->enabledIcon))
            return QStringLiteral("enabled");
        if (button->isShowing(button->pressedIcon))
            return QStringLiteral("pressed");
        if (button->isShowing(button->disabledIcon))
            return QStringLiteral("disabled");
        return QStringLiteral("other");
    }

    void showAndPaint()
    {
        window->show();
        // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
        // goes on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        button->repaint();
    }
};

} // namespace

// Counts the pressed pictures it makes.
class CountingAutoButton3 : public AutoButton3 {
public:
    using AutoButton3::AutoButton3;
    Picture makePressedIcon(const Picture &picture) const override
    {
        ++made;
        return AutoButton3::makePressedIcon(picture);
    }
    // Mutable because makePressedIcon is const in the base class and the override has to match it.
    mutable int made = 0;
};

class TestPictureButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mouseTable_data();
    void mouseTable();
    void rimReleaseKeepsToggleAndWindowInAgreement_data();
    void rimReleaseKeepsToggleAndWindowInAgreement();
    void openingOrderDiffersBetweenTheClasses_data();
    void openingOrderDiffersBetweenTheClasses();
    void pressedPictureComesFromTheRightSource_data();
    void pressedPictureComesFromTheRightSource();
    void autoButton3DarkensOnlyWithoutItsOwnersPicture_data();
    void autoButton3DarkensOnlyWithoutItsOwnersPicture();
    void autoButtonWithoutTempPressesWithItsOwnPicture();
    void disabledAtOpeningShowsTheDisabledPicture_data();
    void disabledAtOpeningShowsTheDisabledPicture();
    void autoButtonFollowsItsEnabledStateAtEveryPaint();
    void autoButton3ChoosesOnlyAtTheFirstPaintAfterARelease();
    void autoButton3LabelIsBoldWhileHeldInside();
};

void TestPictureButton::mouseTable_data()
{
    QTest::addColumn<bool>("three");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("showing");
    QTest::addColumn<bool>("toggleOn");
    QTest::addColumn<QStringList>("events");

    // With a 29 by 43 button, (10, 10) and (12, 12) are inside, (40, 10) is off to the right, (10,
    // 60) is below and (60, 60) is past both edges. releaseAway has no drag before its release, so
    // the release has to judge its own position.
    const QStringList click{"p 10 10", "r 10 10"};
    const QStringList dragOut{"p 10 10", "d 40 10", "r 40 10"};
    const QStringList outAndBack{"p 10 10", "d 40 10", "d 10 60", "d 12 12", "r 12 12"};
    const QStringList releaseAway{"p 10 10", "r 60 60"};
    using L = QStringList;

    QTest::newRow("push click") << false << false << false << click << "enabled" << false
                                << L{"MouseDown", "Action"};
    QTest::newRow("push dragged out")
        << false << false << false << dragOut << "enabled" << false << L{"MouseDown"};
    // toggleOn ends true here although Toggle is false, unlike after a plain click: the row pins
    // that coming back inside leaves it set on a push button.
    QTest::newRow("push out and back")
        << false << false << false << outAndBack << "enabled" << true << L{"MouseDown", "Action"};
    QTest::newRow("push released away")
        << false << false << false << releaseAway << "enabled" << false << L{"MouseDown"};
    QTest::newRow("push held shows pressed")
        << false << false << false << L{"p 10 10"} << "pressed" << false << L{"MouseDown"};
    // Hovering changes only the picture; no event is raised until a press.
    QTest::newRow("hover shows pressed")
        << false << false << false << L{"enter"} << "pressed" << false << L{};
    QTest::newRow("hover ends") << false << false << false << L{"enter", "leave"} << "enabled"
                                << false << L{};
    QTest::newRow("press while hovered still clicks")
        << false << false << false << L{"enter", "p 10 10", "r 10 10"} << "enabled" << false
        << L{"MouseDown", "Action"};
    QTest::newRow("toggle goes down")
        << false << true << false << click << "pressed" << true << L{"MouseDown", "Action"};
    // The steps stop at the press, which shows that the toggle comes up then and not at the
    // release. AutoButton raises MouseUp here but no Action.
    QTest::newRow("toggle goes up at the press")
        << false << true << true << L{"p 10 10"} << "enabled" << false << L{"MouseDown", "MouseUp"};
    QTest::newRow("toggle dragged out stays up")
        << false << true << false << dragOut << "enabled" << false << L{"MouseDown"};

    // Unlike AutoButton, AutoButton3 ends a completed click with MouseUp, after Action.
    QTest::newRow("3 push click") << true << false << false << click << "enabled" << false
                                  << L{"MouseDown", "Action", "MouseUp"};
    QTest::newRow("3 push dragged out")
        << true << false << false << dragOut << "enabled" << false << L{"MouseDown"};
    QTest::newRow("3 push out and back") << true << false << false << outAndBack << "enabled"
                                         << true << L{"MouseDown", "Action", "MouseUp"};
    QTest::newRow("3 push released away")
        << true << false << false << releaseAway << "enabled" << false << L{"MouseDown"};
    QTest::newRow("3 no hover") << true << false << false << L{"enter"} << "enabled" << false
                                << L{};
    // AutoButton3 takes a press only while it shows its enabled picture, so neither the press nor
    // the release raises anything. AutoButton differs: hovering already shows its pressed picture,
    // and it still clicks.
    QTest::newRow("3 push showing another picture ignores the press")
        << true << false << false << L{"show pressed", "p 10 10", "r 10 10"} << "pressed" << false
        << L{};
    QTest::newRow("3 toggle goes down") << true << true << false << click << "pressed" << true
                                        << L{"MouseDown", "Action", "MouseUp"};
    // Going up reverses the last two events: MouseUp comes before Action, where going down raises
    // Action first.
    QTest::newRow("3 toggle goes up at the press")
        << true << true << true << L{"p 10 10"} << "enabled" << false
        << L{"MouseDown", "MouseUp", "Action"};
    // Same expectations as the row above with a release added: if the release were handled as a
    // click, the toggle would go down again and raise Action twice.
    QTest::newRow("3 toggle going up ignores its release")
        << true << true << true << click << "enabled" << false
        << L{"MouseDown", "MouseUp", "Action"};
    QTest::newRow("3 toggle dragged out stays up")
        << true << true << false << dragOut << "enabled" << false << L{"MouseDown"};
    // The drag goes out at (40, 10), stays out at (10, 60) and returns at (12, 12); only the
    // position at the release counts, so the toggle goes down as after a plain click.
    QTest::newRow("3 toggle out and back goes down")
        << true << true << false << outAndBack << "pressed" << true
        << L{"MouseDown", "Action", "MouseUp"};
}

void TestPictureButton::mouseTable()
{
    QFETCH(bool, three);
    QFETCH(bool, toggle);
    QFETCH(bool, startDown);
    QFETCH(QStringList, steps);
    QFETCH(QString, showing);
    QFETCH(bool, toggleOn);
    QFETCH(QStringList, events);
    Host h(three, toggle, startDown);
    h.run(steps);
    QCOMPARE(h.showing(), showing);
    QCOMPARE(h.button->toggleOn, toggleOn);
    QCOMPARE(h.events, events);
}

// The rows hold no expected state. Whether a release on the rim counts as inside is left open;
// what must hold is that the picture, toggleOn and the window's record agree afterwards.
void TestPictureButton::rimReleaseKeepsToggleAndWindowInAgreement_data()
{
    QTest::addColumn<bool>("three");
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QStringList>("steps");

    // Nine cases for each class and one more for AutoButton3 make 19 rows.
    for (bool three : {false, true}) {
        const char *cls = three ? "AutoButton3" : "AutoButton";
        const QList<std::pair<const char *, QStringList>> cases{
            {"left rim", {"p 10 10", "r 0 10"}},
            {"right rim", {"p 10 10", "r 29 10"}},
            {"top rim", {"p 10 10", "r 10 0"}},
            {"bottom rim", {"p 10 10", "r 10 43"}},
            {"rim after a drag along it", {"p 10 10", "d 0 20", "r 0 20"}},
            {"rim after leaving", {"p 10 10", "d 40 10", "r 29 10"}},
            {"rim after leaving and coming back", {"p 10 10", "d 40 10", "d 5 5", "r 29 43"}},
            {"just outside", {"p 10 10", "r 30 10"}},
            {"just inside", {"p 10 10", "r 1 1"}},
        };
        for (const auto &[name, steps] : cases)
            QTest::addRow("%s, %s", cls, name) << three << false << steps;
        // Only AutoButton3 is asked to go up, because it raises Action at that press and so
        // updates the record; AutoButton's row in mouseTable expects no Action there.
        if (three)
            QTest::addRow("%s, going up, rim", cls)
                << three << true << QStringList{"p 10 10", "r 0 0"};
    }
}

void TestPictureButton::rimReleaseKeepsToggleAndWindowInAgreement()
{
    QFETCH(bool, three);
    QFETCH(bool, startDown);
    QFETCH(QStringList, steps);
    Host h(three, true, startDown);
    h.run(steps);
    // Compares two truths, so any picture other than the pressed one counts as up.
    QCOMPARE(h.showing() == u"pressed", h.button->toggleOn);
    QCOMPARE(h.record, h.button->toggleOn);
}

void TestPictureButton::openingOrderDiffersBetweenTheClasses_data()
{
    QTest::addColumn<bool>("three");
    QTest::addColumn<bool>("picturesMadeBeforeOpen");
    QTest::newRow("AutoButton raises open first") << false << false;
    QTest::newRow("AutoButton3 makes its pictures first") << true << true;
}

void TestPictureButton::openingOrderDiffersBetweenTheClasses()
{
    QFETCH(bool, three);
    QFETCH(bool, picturesMadeBeforeOpen);
    Host h(three, false);
    // The same openControl gives both classes all three pictures in the end; only what existed
    // when open was raised tells them apart.
    QCOMPARE(h.enabledIconAtOpen, picturesMadeBeforeOpen);
    QVERIFY(h.button->enabledIcon);
    QVERIFY(h.button->pressedIcon);
    QVERIFY(h.button->disabledIcon);
    QCOMPARE(h.showing(), QStringLiteral("enabled"));
}

void TestPictureButton::pressedPictureComesFromTheRightSource_data()
{
    QTest::addColumn<bool>("three");
    QTest::addColumn<QRgb>("ink");
    // The enabled picture's ink (20, 40, 160) has value 160/255; darkened it is 109/255.
    QTest::newRow("AutoButton copies temp") << false << qRgb(200, 30, 30);
    // Every channel is scaled by 109/160, which keeps the hue: 20 becomes 13.6 and 40 becomes
    // 27.25, cut to 13 and 27.
    QTest::newRow("AutoButton3 darkens its own picture") << true << qRgb(13, 27, 109);
}

void TestPictureButton::pressedPictureComesFromTheRightSource()
{
    QFETCH(bool, three);
    QFETCH(QRgb, ink);
    Host h(three, false);
    const QImage &pressed = *h.button->pressedIcon;
    QCOMPARE(pressed.size(), kSize);
    // Building a QColor from a QRgb drops the alpha, so this compares the colour alone and the
    // next check covers the opacity.
    QCOMPARE(QColor(pressed.pixel(10, 15)).name(), QColor(ink).name());
    QCOMPARE(qAlpha(pressed.pixel(10, 15)), 255);
    QCOMPARE(pressed.pixel(1, 1), qRgba(255, 255, 255, 0));
    // Making the disabled picture made the enabled picture's white see-through too.
    QCOMPARE(h.button->enabledIcon->pixel(1, 1), qRgba(255, 255, 255, 0));
    // The ink of the disabled picture is partly see-through, 130 of 255, while the pressed
    // picture's ink stays opaque.
    QCOMPARE(qAlpha(h.button->disabledIcon->pixel(10, 15)), 130);
}

void TestPictureButton::autoButton3DarkensOnlyWithoutItsOwnersPicture_data()
{
    QTest::addColumn<bool>("ownerGivesOne");
    QTest::newRow("the owner's picture") << true;
    QTest::newRow("its own, darkened") << false;
}

void TestPictureButton::autoButton3DarkensOnlyWithoutItsOwnersPicture()
{
    QFETCH(bool, ownerGivesOne);
    auto window = std::make_unique<QWidget>();
    auto *b = new CountingAutoButton3(window.get());
    b->setGeometry(0, 0, kSize.width(), kSize.height());
    b->setBackdrop(drawing(qRgb(20, 40, 160)));
    const Picture owners = drawing(qRgb(0, 120, 0));
    QObject::connect(b, &PictureButton::open, b, [&] {
        if (ownerGivesOne)
            b->pressedIcon = owners;
    });
    b->openControl();
    // A count of 0 when the handler supplied a picture shows that AutoButton3 decides about
    // darkening after open has been raised, not before.
    QCOMPARE(b->made, ownerGivesOne ? 0 : 1);
    QVERIFY(b->pressedIcon);
    QCOMPARE(b->pressedIcon == owners, ownerGivesOne);
    QCOMPARE(QColor(b->pressedIcon->pixel(10, 15)),
             ownerGivesOne ? QColor(0, 120, 0) : QColor(13, 27, 109));
    // Pressed, it shows that picture.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(b->isShowing(b->pressedIcon));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
}

// No handler sets temp here, so opening leaves pressedIcon empty and the press itself has to fill
// it. The ink stays (20, 40, 160), as AutoButton does not darken it.
void TestPictureButton::autoButtonWithoutTempPressesWithItsOwnPicture()
{
    auto window = std::make_unique<QWidget>();
    auto *b = new AutoButton(window.get());
    b->setGeometry(0, 0, kSize.width(), kSize.height());
    b->setBackdrop(drawing(qRgb(20, 40, 160)));
    b->openControl();
    QVERIFY(!b->pressedIcon);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(b->pressedIcon);
    QVERIFY(b->isShowing(b->pressedIcon));
    QCOMPARE(QColor(b->pressedIcon->pixel(10, 15)), QColor(20, 40, 160));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
}

void TestPictureButton::disabledAtOpeningShowsTheDisabledPicture_data()
{
    QTest::addColumn<bool>("three");
    QTest::newRow("AutoButton") << false;
    QTest::newRow("AutoButton3") << true;
}

void TestPictureButton::disabledAtOpeningShowsTheDisabledPicture()
{
    QFETCH(bool, three);
    // The window is not shown, so no paint can have picked the picture: opening has to do it.
    Host h(three, false, false, false);
    QCOMPARE(h.showing(), QStringLiteral("disabled"));
}

void TestPictureButton::autoButtonFollowsItsEnabledStateAtEveryPaint()
{
    Host h(false, false);
    // repaint does nothing on a hidden widget, so the window has to be on screen before the
    // picture can follow the enabled state.
    h.showAndPaint();
    h.button->setEnabled(false);
    h.button->repaint();
    QCOMPARE(h.showing(), QStringLiteral("disabled"));
    h.button->setEnabled(true);
    h.button->repaint();
    QCOMPARE(h.showing(), QStringLiteral("enabled"));
}

void TestPictureButton::autoButton3ChoosesOnlyAtTheFirstPaintAfterARelease()
{
    Host h(true, false);
    h.showAndPaint();
    auto *b = static_cast<AutoButton3 *>(h.button);
    // While mePainted is set, a repaint keeps the picture it has, so disabling the button below
    // leaves the enabled one up. A release clears the flag, and the next paint chooses again.
    QVERIFY(b->mePainted);
    b->setEnabled(false);
    b->repaint();
    QCOMPARE(h.showing(), QStringLiteral("enabled"));
    // Needed before the click, since a disabled widget ignores mouse events and the release would
    // not clear mePainted.
    b->setEnabled(true);
    h.run({"p 10 10", "r 10 10"});
    // The steps are delivered directly and no event loop runs in between, so no queued paint has
    // set the flag again yet.
    QVERIFY(!b->mePainted);
    b->setEnabled(false);
    b->repaint();
    QCOMPARE(h.showing(), QStringLiteral("disabled"));
}

void TestPictureButton::autoButton3LabelIsBoldWhileHeldInside()
{
    Host h(true, false);
    auto *b = static_cast<AutoButton3 *>(h.button);
    // The label belongs to the window and is set after opening, so the button has to look at
    // myText when each mouse event arrives.
    b->myText = new QLabel(QStringLiteral("Treble"), h.window.get());
    h.run({"p 10 10"});
    QVERIFY(b->myText->font().bold());
    // Dragging out undoes the bold without a release and dragging back restores it, so the font
    // follows whether the pointer is inside, not just the press.
    h.run({"d 40 10"});
    QVERIFY(!b->myText->font().bold());
    h.run({"d 10 10"});
    QVERIFY(b->myText->font().bold());
    h.run({"r 10 10"});
    QVERIFY(!b->myText->font().bold());
}

// Widgets need a full QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestPictureButton)
#include "tst_picturebutton.moc"
