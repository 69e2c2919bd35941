// SPDX-License-Identifier: MIT
#include "windows/license.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace velkora;

class TestLicense : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheRepositoryLicence()
    {
        License w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Velkora(R) End User License Agreement"));
        QFile f(QStringLiteral(VELKORA_SOURCE_DIR "/LICENSE"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString expected = QString::fromUtf8(f.readAll());
        QVERIFY(expected.startsWith(QStringLiteral("MIT License")));
        QCOMPARE(w.EditField1->toPlainText(), expected);
        QVERIFY(w.EditField1->isReadOnly());
    }

    void closesByButtonOrReturn_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Close") << false;
        QTest::newRow("Return") << true;
    }
    void closesByButtonOrReturn()
    {
        QFETCH(bool, byReturn);
        QPointer<License> w = new License;
        w->show();
        if (byReturn)
            QTest::keyClick(w->EditField1, Qt::Key_Return);
        else
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

QTEST_MAIN(TestLicense)
#include "tst_license.moc"
