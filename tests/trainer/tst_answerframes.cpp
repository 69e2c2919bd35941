// SPDX-License-Identifier: MIT
// What reaches the screen around an answer: the draw's yields paint nothing of the main
// window, the outcome is painted before the windows that follow the game and screen readers hear
// of the answer, and those windows show it once the event loop is idle.
#include "app/wiring.h"
#include "base/eventloop.h"
#include "base/instance.h"
#include "base/module1.h"
#include "controls/accessible.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphcanvas.h"
#include "stats/graphwindow.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/window1.h"

#include <QBackingStore>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QTest>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::mode;
using velkora::test::openMainWindow;
using velkora::test::question;
using velkora::test::ScopedClock;
using velkora::test::ScopedRnd;

namespace {

// Alto clef, not enabled by default: every draw of it is refused and yields.
constexpr int kRefused = 50;

// Notes the paint events of a window's widgets, and of which widgets.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    QList<QObject *> painted;
    bool recording = true;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (recording && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget *>(o)->window() == m_window)
            painted.append(o);
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

class TestAnswerFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void drawYieldsPaintNothingOfTheMainWindow_data();
    void drawYieldsPaintNothingOfTheMainWindow();
    void answerIsAnnouncedOnceItsOutcomeIsPainted_data();
    void answerIsAnnouncedOnceItsOutcomeIsPainted();
    void aWrongAnswerPaintsItsMarkOnce_data();
    void aWrongAnswerPaintsItsMarkOnce();
    void stavesHideWhatLiesUnderThem();
    void drawerAndStatsWindowShowEveryAnswerOnceIdle();
    void partialRedrawsLeaveTheScreenAsAWholeRepaintWould();

private:
    QPoint inWindow(QPoint contentPos) const { return w->content()->mapTo(w, contentPos); }
    // The press is on the screen (the key's marker, the staff's highlight) before the release.
    void click(QPoint p)
    {
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(p));
        settle();
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, inWindow(p));
    }
    void clickKey(int k) { click(keyboardKey(k)->hit.center()); }
    void clickStaff(int i)
    {
        click(w->StaffCanvas()[static_cast<std::size_t>(i)]->geometry().center());
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // Starts game type 0 (C major on treble) or 3 (staves 0, 1, 2, 3; staff 0 named).
    void startGame(int gameType, ScopedRnd &rnd);

    Window1 *w = nullptr;
};

void TestAnswerFrames::init()
{
    QVERIFY(openMainWindow(w));
}

void TestAnswerFrames::cleanup()
{
    setYieldHook({});
    if (GraphWindow *g = velkora::Instance<GraphWindow>::existing())
        g->close();
    closeMainWindow(w);
    settle();
}

void TestAnswerFrames::startGame(int gameType, ScopedRnd &rnd)
{
    w->Drawer()->Slidergame->setValue(gameType);
    if (isWritingGame(gameType))
        rnd.push({question(7), question(23), question(3), question(19), 0.0, mode(0)});
    else
        rnd.push({mode(0), question(7)});
    w->ButtonPlay_Action();
    settle();
}

void TestAnswerFrames::drawYieldsPaintNothingOfTheMainWindow_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<bool>("missedFirst");
    QTest::newRow("identification") << 0 << false;
    QTest::newRow("writing") << 3 << false;
    // The staff chosen wrongly is enabled again by the right answer, before the draw.
    QTest::newRow("writing, after a miss") << 3 << true;
}

void TestAnswerFrames::drawYieldsPaintNothingOfTheMainWindow()
{
    QFETCH(int, gameType);
    QFETCH(bool, missedFirst);
    ScopedClock clock;
    ScopedRnd rnd;
    startGame(gameType, rnd);
    if (missedFirst) {
        clickStaff(2);
        w->game()->setBuzzercount(2, 5);
        w->buzzer_Action(2);
        settle();
        QVERIFY(!w->StaffCanvas()[2]->isEnabled());
    }
    PaintLog log(w);
    int yields = 0;
    int paintsInYields = 0;
    setYieldHook([&] {
        ++yields;
        const auto before = log.painted.size();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        paintsInYields += static_cast<int>(log.painted.size() - before);
    });
    // Every draw of the next question is refused once first: each refusal yields.
    if (isWritingGame(gameType))
        rnd.push({question(kRefused), question(8), question(kRefused), question(24),
                  question(kRefused), question(4), question(kRefused), question(20), 0.0, mode(3),
                  mode(0)});
    else
        rnd.push({mode(3), mode(0), question(kRefused), question(8)});
    clock.advance(2);
    if (isWritingGame(gameType))
        clickStaff(0);
    else
        clickKey(0); // C: question 7 is the treble staff without accidentals
    QCOMPARE(w->series().Scores[missedFirst ? 1 : 0], 100.0);
    QVERIFY(yields >= 2);
    QCOMPARE(paintsInYields, 0);
    // And the new question is on the screen.
    QVERIFY(log.painted.contains(w->StaffCanvas()[0]));
}

void TestAnswerFrames::answerIsAnnouncedOnceItsOutcomeIsPainted_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<bool>("right");
    QTest::newRow("identification, right") << 0 << true;
    QTest::newRow("identification, wrong") << 0 << false;
    QTest::newRow("writing, right") << 3 << true;
    QTest::newRow("writing, wrong") << 3 << false;
}

void TestAnswerFrames::answerIsAnnouncedOnceItsOutcomeIsPainted()
{
    QFETCH(int, gameType);
    QFETCH(bool, right);
    ScopedClock clock;
    ScopedRnd rnd;
    startGame(gameType, rnd);
    const bool writing = isWritingGame(gameType);
    if (writing)
        rnd.push({question(8), question(24), question(4), question(20), 0.0, mode(0)});
    else
        rnd.push({mode(0), question(8)});
    PaintLog log(w);
    // What shows the outcome: the new question's staff, or the mark over the wrong staff.
    const int wrongStaff = writing ? 1 : 0;
    QWidget *outcome = right ? static_cast<QWidget *>(w->StaffCanvas()[0])
                             : w->xxText()[static_cast<std::size_t>(wrongStaff)];
    int announced = 0;
    bool paintedFirst = false;
    connect(w, &Window1::answerRecorded, this, [&](int number) {
        ++announced;
        QCOMPARE(number, 1);
        paintedFirst = log.painted.contains(outcome);
    });
    // Screen readers: the question or the wrong answer said, and what describes the staves.
    int toldBeforePaint = 0;
    int told = 0;
    auto heard = [&](QObject *o) {
        if (o != w->notice() && o != w->StaticText3())
            return;
        ++told;
        toldBeforePaint += !log.painted.contains(outcome);
    };
    setAnnouncementListener([&](QAccessibleEvent *e) { heard(e->object()); });
    const QString describedBefore = w->StaffCanvas()[0]->accessibleDescription();
    QString describedAtPaint;
    class AtPaint : public QObject {
    public:
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                seen();
            return false;
        }
    } atPaint;
    atPaint.seen = [&] { describedAtPaint = w->StaffCanvas()[0]->accessibleDescription(); };
    outcome->installEventFilter(&atPaint);
    if (writing)
        clickStaff(right ? 0 : wrongStaff);
    else
        clickKey(right ? 0 : 5); // C is right on C major's staff; D is wrong
    setAnnouncementListener({});
    QCOMPARE(w->series().Scores[0], right ? 100.0 : 0.0);
    QCOMPARE(announced, 1);
    QVERIFY(paintedFirst);
    QVERIFY(told >= 2);
    QCOMPARE(toldBeforePaint, 0);
    // A new staff is described once its picture has gone out.
    QCOMPARE(describedAtPaint, describedBefore);
    if (right)
        QVERIFY(w->StaffCanvas()[0]->accessibleDescription() != describedBefore);
}

void TestAnswerFrames::aWrongAnswerPaintsItsMarkOnce_data()
{
    QTest::addColumn<int>("gameType");
    QTest::newRow("identification") << 0;
    QTest::newRow("writing") << 3;
}

// The frame that shows the mark paints it and the staff under it; nothing paints them again
// until the mark flashes.
void TestAnswerFrames::aWrongAnswerPaintsItsMarkOnce()
{
    QFETCH(int, gameType);
    ScopedClock clock;
    ScopedRnd rnd;
    startGame(gameType, rnd);
    const bool writing = isWritingGame(gameType);
    const int wrongStaff = writing ? 1 : 0;
    // D on C major's staff, or a staff that is not the one named.
    const QPoint at =
        writing ? w->StaffCanvas()[1]->geometry().center() : keyboardKey(5)->hit.center();
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(at));
    settle();
    PaintLog log(w);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, inWindow(at));
    settle();
    settle();
    QCOMPARE(w->series().Scores[0], 0.0);
    QCOMPARE(log.painted.count(w->xxText()[static_cast<std::size_t>(wrongStaff)]), 1);
    QCOMPARE(log.painted.count(w->StaffCanvas()[static_cast<std::size_t>(wrongStaff)]), 1);
}

// A new question repaints all four staves; their pictures are opaque, so the white shapes under
// them are painted only in the rim the chosen staff's highlight leaves.
void TestAnswerFrames::stavesHideWhatLiesUnderThem()
{
    ScopedClock clock;
    ScopedRnd rnd;
    startGame(3, rnd);
    rnd.push({question(8), question(24), question(4), question(20), 0.0, mode(0)});
    const QPoint at = inWindow(w->StaffCanvas()[0]->geometry().center());
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at);
    settle();
    PaintLog log(w);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at);
    settle();
    QCOMPARE(w->series().Scores[0], 100.0);
    for (Canvas *staff : w->StaffCanvas())
        QVERIFY(log.painted.contains(staff));
    QCOMPARE(log.painted.count(w->RoundRectangle3()), 1);
    for (QWidget *shape : {w->RoundRectangle5(), w->RoundRectangle1(), w->RoundRectangle4()})
        QVERIFY2(!log.painted.contains(shape), qPrintable(shape->objectName()));
}

void TestAnswerFrames::drawerAndStatsWindowShowEveryAnswerOnceIdle()
{
    ScopedClock clock;
    ScopedRnd rnd;
    GraphWindow *g = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    startGame(0, rnd);
    PaintLog graphs(g);
    for (int answer = 1; answer <= 3; ++answer) {
        rnd.push({mode(0), question(7)});
        graphs.painted.clear();
        clock.advance(1);
        clickKey(0);
        settle();
        QCOMPARE(w->Drawer2()->StaticText4->text(),
                 QStringLiteral("Stats (out of %1)").arg(answer));
        QCOMPARE(w->Drawer2()->StaticScore->text(), QStringLiteral("100%"));
        for (velkora::GraphCanvas *c : g->GraphCanvas)
            QVERIFY(graphs.painted.contains(c));
    }
}

// What the window shows (its backing store) against what it would show painted afresh.
static void compareScreenWithRepaint(Window1 *w)
{
    // The window's image as it is handed to the screen, in device pixels: raster backing stores
    // paint into an image.
    QPaintDevice *store = w->backingStore()->paintDevice();
    QCOMPARE(store->devType(), int(QInternal::Image));
    const QImage onScreen = static_cast<QImage *>(store)
                                ->copy(QRect(QPoint(0, 0), w->grab().size()))
                                .convertToFormat(QImage::Format_RGB32);
    const QImage afresh = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), afresh.size());
    QCOMPARE(onScreen, afresh);
}

void TestAnswerFrames::partialRedrawsLeaveTheScreenAsAWholeRepaintWould()
{
    ScopedClock clock;
    ScopedRnd rnd;
    startGame(3, rnd);
    compareScreenWithRepaint(w);
    // Staves 1, 2 and 3 chosen wrongly (their tonics drawn over them), then the right one.
    for (int wrong = 1; wrong < 4; ++wrong) {
        clickStaff(wrong);
        w->game()->setBuzzercount(wrong, 5);
        w->buzzer_Action(wrong);
        settle();
        compareScreenWithRepaint(w);
    }
    rnd.push({question(8), question(24), question(4), question(20), 0.0, mode(0)});
    clickStaff(0);
    settle();
    compareScreenWithRepaint(w);
    // A press, a drag out and back in, a release outside: the highlight comes and goes.
    const QRect staff = w->StaffCanvas()[2]->geometry();
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(staff.center()));
    settle();
    compareScreenWithRepaint(w);
    QTest::mouseMove(w->windowHandle(), inWindow(staff.center() + QPoint(0, 70)));
    settle();
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {},
                        inWindow(staff.center() + QPoint(0, 70)));
    settle();
    compareScreenWithRepaint(w);
}

QTEST_MAIN(TestAnswerFrames)
#include "tst_answerframes.moc"
