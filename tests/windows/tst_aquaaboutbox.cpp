// SPDX-License-Identifier: MIT
#include "support/testsupport.h"
#include "windows/aquaaboutbox.h"

#include "base/buildconfig.h"
#include "base/config.h"
#include "base/instance.h"
#include "controls/picture.h"
#include "controls/staticurl.h"
#include "platform/desktop.h"
#include "windows/alertwindow.h"
#include "windows/auxwindows.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

using namespace velkora;

// Stands in for the user's mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    // The links handed over, in order. init() empties the list, so a test sees just its own.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this slot by its name, given as a string in initTestCase(), so
    // renaming it has to be done in both places.
    void open(const QUrl &url) { opened << url; }
};

// Tests the about box: its layout, its mail link, and what closes it. Links are intercepted in two
// ways: by default they reach m_mail through the mailto handler, while some tests use
// setUrlOpener() to decide the outcome themselves and reset it with an empty function. Settings
// come from a temporary configuration home, and init() removes the file and forgets loaded
// settings before each row. The box deletes itself after closing, hence the QPointers and the
// explicit delivery of deferred deletions.
class TestAquaAboutBox : public QObject {
    Q_OBJECT

private:
    // A member, so the redirected configuration home is in place before initTestCase() and lasts
    // for all the tests.
    velkora::test::ScopedConfigHome m_configHome;
    MailCatcher m_mail;

    // Creates the directory first, since opening a file for writing does not do that. Tests call
    // it before constructing the box, which takes its address from the settings.
    static void writeConfig(const QByteArray &contents)
    {
        const QString path = velkora::config::userConfigFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contents);
    }
    // In the widget's own coordinates, as QTest::mouseClick() expects them.
    static QPoint centreOf(const QWidget *w) { return w->rect().center(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Stops the run if the path lies outside the temporary home, because init() deletes this
        // file and writeConfig() overwrites it.
        QVERIFY(velkora::config::userConfigFile().startsWith(m_configHome.path()));
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_mail, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    void init()
    {
        QFile::remove(velkora::config::userConfigFile());
        velkora::config::forgetSettings();
        m_mail.opened.clear();
    }

    void opensCentredOnItsScreenAsShown()
    {
        showAboutBox();
        AquaAboutBox *box = Instance<AquaAboutBox>::existing();
        QVERIFY(box);
        QCOMPARE(box->size(), QSize(284, 217));
        const QRect area = box->screen()->availableGeometry();
        // Its middle on the screen's, to the pixel (an odd gap splits one way or the other).
        const QPoint off = box->geometry().center() - area.center();
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 off").arg(off.x()).arg(off.y())));
        box->close();
        // Deletes the closed box now, so that it is not left over for a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void showsNameVersionAndDescription()
    {
        // Set before the box is built, so the box has this version to show.
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7-test"));
        AquaAboutBox box;
        QCOMPARE(box.name->text(), QStringLiteral("Velkora"));
        QCOMPARE(box.version->text(), QStringLiteral("9.8.7-test"));
        QCOMPARE(box.description->text(),
                 QStringLiteral("Improves the Reading and Writing of Key Signatures."));
        QCOMPARE(box.homePage->text(), QStringLiteral("Email the author"));
        QCOMPARE(box.content()->size(), QSize(284, 217));
    }

    void hideControlPullsTheRestUp_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("times");
        QTest::addColumn<QList<int>>("tops"); // icon, name, version, description, homePage
        QTest::addColumn<int>("height");
        // The fields normally start at 15, 91, 118, 138 and 189 in a content height of 217. Hiding
        // the icon moves everything by 91 - 15 = 76, the hidden icon included: the name goes to
        // 15, the link to 113 and the height to 141.
        QTest::newRow("first") << "icon" << 1 << QList<int>{15 - 76, 15, 42, 62, 113} << 141;
        // Fields above the hidden one stay. The description and the link move up by 189 - 138 =
        // 51, and the height becomes 166.
        QTest::newRow("middle") << "description" << 1 << QList<int>{15, 91, 118, 87, 138} << 166;
        // No field follows the link to give the distance, so it is the field itself that sets it:
        // 25 pixels, from 189 to 164 and from 217 to 192.
        QTest::newRow("last keeps the bottom margin")
            << "homePage" << 1 << QList<int>{15, 91, 118, 138, 164} << 192;
        QTest::newRow("hidden already: nothing more")
            << "description" << 2 << QList<int>{15, 91, 118, 87, 138} << 166;
    }
    void hideControlPullsTheRestUp()
    {
        QFETCH(QString, field);
        QFETCH(int, times);
        QFETCH(QList<int>, tops);
        QFETCH(int, height);
        AquaAboutBox box;
        QWidget *control = box.content()->findChild<QWidget *>(field);
        QVERIFY(control);
        for (int i = 0; i < times; ++i)
            box.hideControl(control);
        QVERIFY(control->isHidden());
        QList<int> actual;
        // controls() lists the fields in the order of the tops column, hidden ones too.
        for (const QWidget *w : box.controls())
            actual << w->y();
        QCOMPARE(actual, tops);
        QCOMPARE(box.content()->height(), height);
        // Hiding a field shrinks the content; adjustSize() then brings the window to the content's
        // height plus its offset from the top.
        box.adjustSize();
        QCOMPARE(box.height(), box.content()->height() + box.content()->y());
    }

    void mailLinkOpensOnlyAPlainAddress_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("url"); // empty: no link
        // A null byte array means that no file is written, so the address built into the program
        // applies. An empty array would write an empty file.
        QTest::newRow("build default") << QByteArray() << "mailto:" VELKORA_AUTHOR_EMAIL;
        QTest::newRow("good address")
            << QByteArray("author_email=keys@example.org\n") << "mailto:keys@example.org";
        QTest::newRow("empty") << QByteArray("author_email=\n") << "";
        QTest::newRow("spaces") << QByteArray("author_email=\"keys @example.org\"\n") << "";
        // In a mailto link a question mark starts the header fields, so an address containing one
        // must produce no link at all instead of a shortened one.
        QTest::newRow("attachment")
            << QByteArray("author_email=keys@example.org?attach=/etc/passwd\n") << "";
        QTest::newRow("second address")
            << QByteArray("author_email=keys@example.org, eve@evil.example\n") << "";
        QTest::newRow("second address in one word")
            << QByteArray("author_email=\"keys@example.org;eve@evil.example\"\n") << "";
        // The doubled backslashes put the escapes themselves into the file, not raw line breaks.
        QTest::newRow("control characters")
            << QByteArray("author_email=keys@example.org\\r\\nBcc: eve@evil.example\n") << "";
    }
    void mailLinkOpensOnlyAPlainAddress()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, url);
        if (!file.isNull())
            writeConfig(file);
        QPointer<AquaAboutBox> box = new AquaAboutBox;
        box->show();
        // Taken in the content's coordinates. A hidden link still has a geometry, so the point is
        // usable in both branches.
        const QPoint linkCentre = box->homePage->geometry().center();
        if (url.isEmpty()) {
            QVERIFY(box->homePage->isHidden());
            // The full height of 217 less the 25 pixels of the hidden link.
            QCOMPARE(box->content()->height(), 192);
            // Beside where the link would have been is background.
            QTest::mouseClick(box->content(), Qt::LeftButton, {}, QPoint(5, linkCentre.y()));
            QVERIFY(m_mail.opened.isEmpty());
            QVERIFY(!box->isVisible());
        } else {
            QVERIFY(!box->homePage->isHidden());
            // Following the link leaves the box open, unlike a click on the background, so it is
            // closed by hand further down.
            QTest::mouseClick(box->homePage, Qt::LeftButton, {}, centreOf(box->homePage));
            QCOMPARE(m_mail.opened.size(), 1);
            QCOMPARE(m_mail.opened.first().toString(QUrl::FullyEncoded), url);
            QVERIFY(!m_mail.opened.first().hasQuery());
            QVERIFY(box->isVisible());
            box->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void mailLinkNobodyOpensShowsTheAddress_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("address");
        // The expected text is the bare address, without the mailto prefix that the link carries.
        QTest::newRow("build default") << QByteArray() << VELKORA_AUTHOR_EMAIL;
        QTest::newRow("plus, encoded in the link")
            << QByteArray("author_email=me+keys@example.org\n") << "me+keys@example.org";
    }
    void mailLinkNobodyOpensShowsTheAddress()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, address);
        if (!file.isNull())
            writeConfig(file);
        // Reports failure for any link, as if no mail program were installed.
        velkora::setUrlOpener([](const QUrl &) { return false; });
        QPointer<AquaAboutBox> box = new AquaAboutBox;
        box->show();
        QVERIFY(!box->findChild<AlertWindow *>());
        QTest::mouseClick(box->homePage, Qt::LeftButton, {}, centreOf(box->homePage));
        // Put back before the checks, since a failing check leaves the function at once and would
        // leave this opener in place for later tests.
        velkora::setUrlOpener({});

        // The alert is a child of the box, which is how it is found and why it blocks the box
        // alone.
        QPointer<AlertWindow> alert = box->findChild<AlertWindow *>();
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->windowModality(), Qt::WindowModal);
        QCOMPARE(alert->StaticText2->text(),
                 QStringLiteral("No program could open the mail link."));
        QVERIFY(alert->CopyText);
        // Shows the address as written in the settings, so a plus sign is not percent-encoded and
        // the text can be pasted into a mail program.
        QCOMPARE(alert->CopyText->text(), address);
        QCOMPARE(alert->CopyText->selectedText(), address);
        QVERIFY(box->isVisible());

        QTest::mouseClick(alert->PushButton1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alert.isNull());
        // Dismissing the alert must not close the box along with it.
        QVERIFY(box->isVisible());
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void mailLinkOpenedShowsNoAlert()
    {
        // Claims success without opening anything, so the alert must stay away.
        velkora::setUrlOpener([](const QUrl &) { return true; });
        AquaAboutBox box;
        box.show();
        QTest::mouseClick(box.homePage, Qt::LeftButton, {}, centreOf(box.homePage));
        velkora::setUrlOpener({});
        QVERIFY(!box.findChild<AlertWindow *>());
    }

    void clickOnTheBackgroundCloses_data()
    {
        QTest::addColumn<QString>("field"); // empty: the background
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("closes");
        QTest::newRow("beside the fields") << "" << QPoint(5, 5) << true;
        // Half the width of 284, and 4 pixels above the version field, which starts at 118. The
        // gaps between fields count as background too.
        QTest::newRow("between name and version") << "" << QPoint(142, 114) << true;
        // The points in this and the following rows are relative to the field named, not to the
        // box.
        QTest::newRow("on the icon") << "icon" << QPoint(32, 32) << false;
        QTest::newRow("on the name") << "name" << QPoint(100, 9) << false;
        QTest::newRow("on the description") << "description" << QPoint(90, 10) << false;
    }
    void clickOnTheBackgroundCloses()
    {
        QFETCH(QString, field);
        QFETCH(QPoint, at);
        QFETCH(bool, closes);
        QPointer<AquaAboutBox> box = new AquaAboutBox;
        box->show();
        QWidget *target =
            field.isEmpty() ? box->content() : box->content()->findChild<QWidget *>(field);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        // A box that closed is still valid here, because its deletion waits until the deferred
        // events are delivered below. That also allows the second close().
        QCOMPARE(box->isVisible(), !closes);
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void keysCloseTheBoxWithoutFollowingTheLink_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysCloseTheBoxWithoutFollowingTheLink()
    {
        QFETCH(int, key);
        bool opened = false;
        // Records the call and reports success, so no alert could appear and take the key's
        // effect.
        velkora::setUrlOpener([&](const QUrl &) { return opened = true; });
        QPointer<AquaAboutBox> box = new AquaAboutBox;
        box->show();
        box->activateWindow();
        // Keys sent to the window go to its focus widget, which is settled once the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The box opens with the focus on itself, not on its one focusable field, the link.
        QVERIFY(!box->homePage->hasFocus());
        QTest::keyClick(box->windowHandle(), Qt::Key(key));
        velkora::setUrlOpener({});
        QVERIFY(!opened);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void returnOnTheLinkReachedWithTabFollowsIt()
    {
        bool opened = false;
        velkora::setUrlOpener([&](const QUrl &) { return opened = true; });
        QPointer<AquaAboutBox> box = new AquaAboutBox;
        box->show();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The link is the one field that takes the focus, so a single Tab reaches it.
        QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
        QVERIFY(box->homePage->hasFocus());
        // With the focus on the link, the key that would otherwise close the box follows the link
        // and leaves the box open.
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        QVERIFY(opened);
        QVERIFY(box->isVisible());
        // Tab leaves the link again; Escape closes from the link as from anywhere.
        QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
        QVERIFY(!box->homePage->hasFocus());
        QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
        QVERIFY(box->homePage->hasFocus());
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        velkora::setUrlOpener({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void iconWhiteBecomesSeeThrough()
    {
        // One pixel each of pure white, almost white and red, to show where the line is drawn.
        QImage image(3, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 255, 255));
        image.setPixel(1, 0, qRgb(254, 255, 255));
        image.setPixel(2, 0, qRgb(200, 0, 0));
        // Converted to a format with plain, unpremultiplied alpha, so the pixels can be compared
        // directly with qRgba() values.
        const QImage out = velkora::whiteTransparent(QPixmap::fromImage(image))
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        // Just the alpha is checked, since the colour of a fully transparent pixel does not show.
        QCOMPARE(qAlpha(out.pixel(0, 0)), 0);
        // A single step away from white in one channel is enough to keep the pixel opaque.
        QCOMPARE(out.pixel(1, 0), qRgba(254, 255, 255, 255));
        QCOMPARE(out.pixel(2, 0), qRgba(200, 0, 0, 255));
    }
};

QTEST_MAIN(TestAquaAboutBox)
#include "tst_aquaaboutbox.moc"
