// SPDX-License-Identifier: MIT
// The Progress window in the running program, with its data and configuration in folders of
// the test's own: open before anything is kept, it writes nothing; Keep My Progress turned on
// while it is open, it follows the new history answer by answer.
#include "app/historywiring.h"
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "history/practicehistory.h"
#include "progress/daychart.h"
#include "progress/progresswindow.h"
#include "support/rightanswer.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velkora;

class TestProgressLive : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        Module1::reset();
    }

    void followsWhatIsKeptFromTheMomentItIsKept()
    {
        Window1 *w = window1();
        w->practiceMenu()->Progress->trigger();
        ProgressWindow *p = Instance<ProgressWindow>::existing();
        QVERIFY(p);
        const auto answers = [p] { return p->TotalValue[ProgressWindow::TotalAnswers]->text(); };
        QCOMPARE(answers(), QStringLiteral("0"));
        QCOMPARE(p->ChartCaption->text(), QStringLiteral("No answers kept yet"));
        // Looking at the window keeps nothing and writes no file.
        QVERIFY(!practiceHistory());
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("data"))));

        w->practiceMenu()->KeepProgress->trigger();
        PracticeHistory *h = practiceHistory();
        QVERIFY(h);
        if (!h->isLoaded()) {
            QSignalSpy loaded(h, &PracticeHistory::loaded);
            QVERIFY(loaded.wait(20000));
        }
        if (w->ButtonPlay()->isEnabled())
            w->ButtonPlay()->click();
        QSignalSpy added(h, &PracticeHistory::recordAdded);
        for (int i = 0; i < 3; ++i) {
            QWidget *t = test::rightAnswerTarget(w);
            QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
        }
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 3, 20000);
        QCOMPARE(answers(), QStringLiteral("3"));
        QCOMPARE(p->TotalValue[ProgressWindow::TotalFirstTry]->text(), QStringLiteral("100%"));
        QCOMPARE(p->Chart->practised().size(), std::size_t(1));
        p->close();
    }
};

QTEST_MAIN(TestProgressLive)
#include "tst_progresslive.moc"
