// SPDX-License-Identifier: MIT
#include "windows/license.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace velkora;

// Compares the licence window's text with the LICENSE file in the source tree, then closes the
// window by mouse and by keyboard. Closing has two stages that are checked separately: the window
// hides at once, and the object is deleted when the deferred deletions are sent.
class TestLicense : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheRepositoryLicence()
    {
        License w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Velkora(R) End User License Agreement"));
        // The path is joined at compile time from a macro that the build has to define.
        QFile f(QStringLiteral(VELKORA_SOURCE_DIR "/LICENSE"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString expected = QString::fromUtf8(f.readAll());
        QVERIFY(expected.startsWith(QStringLiteral("MIT License")));
        QCOMPARE(w.EditField1->toPlainText(), expected);
        QVERIFY(w.EditField1->isReadOnly());
    }

    void closesByButtonReturnOrEscape_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on Close
        QTest::newRow("Close") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closesByButtonReturnOrEscape()
    {
        QFETCH(int, key);
        // Created on the heap because the window deletes itself after closing; the QPointer shows
        // when that has happened.
        QPointer<License> w = new License;
        w->show();
        if (key)
            QTest::keyClick(w->EditField1, Qt::Key(key));
        else
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

QTEST_MAIN(TestLicense)
#include "tst_license.moc"
