// SPDX-License-Identifier: MIT
#include "platform/windowservices.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace velkora;

class TestWindowServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clearingTheCollapseBoxRemovesOnlyTheMinimiseButton_data();
    void clearingTheCollapseBoxRemovesOnlyTheMinimiseButton();
    void settingTheCollapseBoxGivesTheMinimiseButtonBack();
    void otherAttributesLeaveTheWindowAlone();
    void noWindowIsRefused();
    void activeWindowIsReportedForItsControlsToo();
};

void TestWindowServices::clearingTheCollapseBoxRemovesOnlyTheMinimiseButton_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("before showing") << false;
    QTest::newRow("while showing") << true;
}

void TestWindowServices::clearingTheCollapseBoxRemovesOnlyTheMinimiseButton()
{
    QFETCH(bool, shown);
    QWidget window;
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const bool hadMaximise = window.windowFlags() & Qt::WindowMaximizeButtonHint;
    QVERIFY(ChangeWindowAttributes(&window, 0, kWindowCollapseBoxAttribute));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), hadMaximise);
    QCOMPARE(window.isVisible(), shown);
}

void TestWindowServices::settingTheCollapseBoxGivesTheMinimiseButtonBack()
{
    QWidget window;
    ChangeWindowAttributes(&window, 0, kWindowCollapseBoxAttribute);
    ChangeWindowAttributes(&window, kWindowCollapseBoxAttribute, 0);
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
}

void TestWindowServices::otherAttributesLeaveTheWindowAlone()
{
    QWidget window;
    const Qt::WindowFlags before = window.windowFlags();
    QVERIFY(ChangeWindowAttributes(&window, 0x10, 0x4));
    QCOMPARE(window.windowFlags(), before);
}

void TestWindowServices::noWindowIsRefused()
{
    QVERIFY(!ChangeWindowAttributes(nullptr, 0, kWindowCollapseBoxAttribute));
    QVERIFY(!IsWindowActive(nullptr));
}

void TestWindowServices::activeWindowIsReportedForItsControlsToo()
{
    auto first = std::make_unique<QWidget>();
    auto *control = new QWidget(first.get());
    auto second = std::make_unique<QWidget>();
    QVERIFY(!IsWindowActive(first.get()));
    first->show();
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    QVERIFY(IsWindowActive(first.get()));
    QVERIFY(IsWindowActive(control));
    second->show();
    second->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(second.get()));
    QVERIFY(!IsWindowActive(control));
}

QTEST_MAIN(TestWindowServices)
#include "tst_windowservices.moc"
