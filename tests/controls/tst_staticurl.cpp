// SPDX-License-Identifier: MIT
#include "controls/staticurl.h"

#include "platform/desktop.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace velkora;

namespace {

// Takes the addresses that would go to the user's handlers, so no test opens a real one.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by name through the meta-object system, so it must stay a slot
    // called openUrl that takes a QUrl.
    void openUrl(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestStaticURL : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensBlueAndUnderlinedAfterItsOpenHandler();
    void releaseOpensOnlyStrictlyInside_data();
    void releaseOpensOnlyStrictlyInside();
    void emptyAddressOpensTheCaption();
    void colourFollowsPointerAndPress();
    void addressNobodyOpensIsReported_data();
    void addressNobodyOpensIsReported();

private:
    void send(QEvent::Type type, QPoint p);

    std::unique_ptr<QWidget> m_window;
    StaticURL *m_label = nullptr;
    // A member and not a local, so the catcher outlives the handlers registered in init() and
    // removed in cleanup().
    UrlCatcher m_catcher;
    bool m_underlinedAtOpen = true;
    QColor m_colourAtOpen;
};

// Qt Test calls this before each test and again for each data row, so each starts with a new label
// and an empty list of opened addresses.
void TestStaticURL::init()
{
    for (const char *scheme : {"mailto", "http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "openUrl");
    m_catcher.opened.clear();
    m_window = std::make_unique<QWidget>();
    m_label = new StaticURL(m_window.get());
    // The width of 236 and height of 13 set the edge positions used in the release tables; change
    // them together.
    m_label->setGeometry(24, 189, 236, 13);
    connect(m_label, &StaticURL::Open, this, [this] {
        // The look is sampled before the handler changes anything, so it shows what the label had
        // set up by the time Open was raised.
        m_underlinedAtOpen = m_label->font().underline();
        m_colourAtOpen = m_label->TextColor();
        m_label->setText(QStringLiteral("Email the author"));
        m_label->URL = QStringLiteral("mailto:someone@example.org");
    });
    m_label->openControl();
}

void TestStaticURL::cleanup()
{
    // Deleting the window deletes the label too, so m_label dangles until the next init(). Qt Test
    // runs this after a failed test as well, which keeps the handlers from leaking into the next
    // one.
    m_window.reset();
    for (const char *scheme : {"mailto", "http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestStaticURL::send(QEvent::Type type, QPoint p)
{
    // A mouse event's button state describes the moment after the event, so a release reports no
    // button held. The helper handles presses and releases, not drags.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, p, m_label->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(m_label, &e);
}

void TestStaticURL::opensBlueAndUnderlinedAfterItsOpenHandler()
{
    QVERIFY(m_underlinedAtOpen);
    QCOMPARE(m_colourAtOpen, StaticURL::kNormal);
    QCOMPARE(m_label->text(), QStringLiteral("Email the author"));
}

// The release must satisfy 0 < x < 236 and 0 < y < 13. Column 0 and row 0 belong to the widget but
// do not count, while (1, 1) does.
void TestStaticURL::releaseOpensOnlyStrictlyInside_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("opens");
    QTest::newRow("inside") << QPoint(100, 6) << true;
    QTest::newRow("first inner column and row") << QPoint(1, 1) << true;
    QTest::newRow("leftmost column") << QPoint(0, 6) << false;
    QTest::newRow("top row") << QPoint(100, 0) << false;
    QTest::newRow("right edge") << QPoint(236, 6) << false;
    QTest::newRow("bottom edge") << QPoint(100, 13) << false;
    QTest::newRow("far outside") << QPoint(400, 60) << false;
}

void TestStaticURL::releaseOpensOnlyStrictlyInside()
{
    QFETCH(QPoint, release);
    QFETCH(bool, opens);
    send(QEvent::MouseButtonPress, QPoint(100, 6));
    send(QEvent::MouseButtonRelease, release);
    QCOMPARE(m_catcher.opened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(m_catcher.opened.at(0), QUrl(QStringLiteral("mailto:someone@example.org")));
    // The colour returns to normal whether or not the release opened the address.
    QCOMPARE(m_label->TextColor(), StaticURL::kNormal);
}

void TestStaticURL::emptyAddressOpensTheCaption()
{
    // With no address set, the caption itself is opened, so it has to be a complete address.
    m_label->URL.clear();
    m_label->setText(QStringLiteral("mailto:other@example.org"));
    send(QEvent::MouseButtonPress, QPoint(50, 6));
    send(QEvent::MouseButtonRelease, QPoint(50, 6));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:other@example.org"))});
}

void TestStaticURL::colourFollowsPointerAndPress()
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_label->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(m_label, &enter);
    QCOMPARE(m_label->TextColor(), StaticURL::kHover);
    send(QEvent::MouseButtonPress, QPoint(50, 6));
    QCOMPARE(m_label->TextColor(), StaticURL::kPressed);
    send(QEvent::MouseButtonRelease, QPoint(50, 6));
    // Blue again although the pointer is still over it.
    QCOMPARE(m_label->TextColor(), StaticURL::kNormal);
    // The hover colour does not come back by itself after a click; the pointer has to leave and
    // enter again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_label, &leave);
    QCOMPARE(m_label->TextColor(), StaticURL::kNormal);
    QCoreApplication::sendEvent(m_label, &enter);
    QCOMPARE(m_label->TextColor(), StaticURL::kHover);
}

void TestStaticURL::addressNobodyOpensIsReported_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("reports");
    QTest::newRow("opened") << true << QPoint(100, 6) << 0;
    QTest::newRow("nothing could open it") << false << QPoint(100, 6) << 1;
    // The opener would fail here too, but a release at y = 13 is outside, so it is not asked and
    // there is nothing to report.
    QTest::newRow("released outside") << false << QPoint(100, 13) << 0;
}

void TestStaticURL::addressNobodyOpensIsReported()
{
    QFETCH(bool, opens);
    QFETCH(QPoint, release);
    QFETCH(int, reports);
    int tries = 0;
    // The lambda holds references to locals of this test, so it must not stay installed after the
    // test returns.
    setUrlOpener([&](const QUrl &) {
        ++tries;
        return opens;
    });
    QSignalSpy failed(m_label, &StaticURL::ShowURLFailed);
    send(QEvent::MouseButtonPress, QPoint(100, 6));
    send(QEvent::MouseButtonRelease, release);
    // Cleared before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the opener pointing at dead locals.
    setUrlOpener({});
    QCOMPARE(failed.size(), reports);
    if (reports)
        QCOMPARE(failed.first().first().toString(), QStringLiteral("mailto:someone@example.org"));
    // One attempt is made for a release inside, even when it fails, and none for a release
    // outside.
    QCOMPARE(tries, release == QPoint(100, 6) ? 1 : 0);
    QCOMPARE(m_label->TextColor(), StaticURL::kNormal);
}

QTEST_MAIN(TestStaticURL)
#include "tst_staticurl.moc"
