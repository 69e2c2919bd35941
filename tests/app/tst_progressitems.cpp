// SPDX-License-Identifier: MIT
// The Practice menu's history items in the running program, with its data and configuration in
// folders of the test's own.
#include "app/historywiring.h"
#include "app/wiring.h"
#include "base/module1.h"
#include "history/historystore.h"
#include "history/practicehistory.h"
#include "history/progresssettings.h"
#include "support/rightanswer.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"
#include "windows/alertwindow.h"
#include "windows/customsignatures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velkora;

namespace {

// Drives the Practice menu's history items through the real main window: answers are given with
// mouse clicks, and the results are read back from the menu, the dialogs, the history and the
// files on disk. All data goes to one temporary folder, created at the first call here and removed
// when the program ends. The tests build on each other in the order they are declared, sharing the
// window, the history and the settings: seven answers are kept, then forgotten, then four new ones
// are exported.
QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Finds the first visible top-level widget of type T, with the given object name if one is passed,
// or returns null. Dialogs opened by a menu item are reached this way because the item hands back
// no pointer.
template <class T> T *shown(const QString &name = QString())
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w);
            t && t->isVisible() && (name.isEmpty() || t->objectName() == name))
            return t;
    return nullptr;
}

// Gives n right answers, starting a game first if the play button is enabled. A game already
// running is simply continued.
void answer(Window1 *w, int n)
{
    if (w->ButtonPlay()->isEnabled())
        w->ButtonPlay()->click();
    for (int i = 0; i < n; ++i) {
        // Looked up anew each time, because the right target depends on the question now on
        // screen.
        QWidget *t = test::rightAnswerTarget(w);
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }
    QCoreApplication::processEvents();
}

} // namespace

class TestProgressItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void keepMyProgressStartsUncheckedAndWritesNothing();
    void checkedItKeepsEveryAnswerAndIsRemembered();
    void forgetAsksWithTheCountsFirst();
    void exportWritesTheAnswers();
    void customTicksReachTheGameAndAreRememberedOnlyWhileKept();
};

// The folders must be redirected before the first window or settings file is used, or the test
// would touch the user's own data. They are only named here, not created, so the next test can
// check that nothing has made them.
void TestProgressItems::initTestCase()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(home().filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home().filePath(QStringLiteral("config"))));
    Module1::reset();
}

// Must run before any test that turns keeping on, since it expects no history object and neither
// folder to exist even after five answers.
void TestProgressItems::keepMyProgressStartsUncheckedAndWritesNothing()
{
    Window1 *w = window1();
    QAction *keep = w->practiceMenu()->KeepProgress;
    QVERIFY(keep->isCheckable());
    QVERIFY(!keep->isChecked());
    answer(w, 5);
    QVERIFY(!practiceHistory());
    QVERIFY(!QFileInfo::exists(home().filePath(QStringLiteral("data"))));
    QVERIFY(!QFileInfo::exists(home().filePath(QStringLiteral("config"))));
}

void TestProgressItems::checkedItKeepsEveryAnswerAndIsRemembered()
{
    Window1 *w = window1();
    w->practiceMenu()->KeepProgress->trigger();
    // A new ProgressSettings is built from the file, so this checks what was written and not a
    // value in memory.
    QVERIFY(ProgressSettings(ProgressSettings::defaultFile()).keepProgress());
    PracticeHistory *h = practiceHistory();
    QVERIFY(h);
    answer(w, 7);
    // Answers may still be on their way to the store, so the count is read only after the writes
    // have finished.
    h->waitForWrites();
    QCOMPARE(h->answerCount(), 7);
    w->practiceMenu()->KeepProgress->trigger();
    QVERIFY(!ProgressSettings(ProgressSettings::defaultFile()).keepProgress());
    answer(w, 3);
    h->waitForWrites();
    // The three answers given while keeping was off are not added: the count stays 7, not 10.
    QCOMPARE(h->answerCount(), 7);
    // Turned on again for the tests that follow, which need their answers kept.
    w->practiceMenu()->KeepProgress->trigger();
}

// Relies on the seven answers from the test before. Cancel must leave them all; only the Forget
// button removes them.
void TestProgressItems::forgetAsksWithTheCountsFirst()
{
    Window1 *w = window1();
    PracticeHistory *h = practiceHistory();
    h->waitForWrites();
    w->practiceMenu()->ForgetProgress->trigger();
    // The question is looked for only once the pending work of the history is done.
    h->waitForWrites();
    auto *box = shown<QMessageBox>(QStringLiteral("ForgetProgressQuestion"));
    QVERIFY(box);
    QVERIFY2(box->text().contains(QStringLiteral("7 answers from one day")),
             qPrintable(box->text()));
    box->button(QMessageBox::Cancel)->click();
    h->waitForWrites();
    QCOMPARE(h->answerCount(), 7);
    w->practiceMenu()->ForgetProgress->trigger();
    h->waitForWrites();
    box = shown<QMessageBox>(QStringLiteral("ForgetProgressQuestion"));
    // The spy is made before the click so that the signal cannot be missed.
    QSignalSpy forgotten(h, &PracticeHistory::forgotten);
    box->findChild<QPushButton *>(QStringLiteral("Forget"))->click();
    QVERIFY(forgotten.wait());
    QCOMPARE(h->answerCount(), 0);
    // Opens the file through a store of its own, to show that the answers are gone from the disk
    // and not just from the count.
    HistoryStore store(h->file());
    QCOMPARE(store.open().problem, HistoryProblem::None);
    QVERIFY(store.loadAll().empty());
    // Nothing left to forget: an alert says so.
    w->practiceMenu()->ForgetProgress->trigger();
    h->waitForWrites();
    auto *alert = shown<AlertWindow>();
    QVERIFY(alert);
    QCOMPARE(alert->StaticText2->text(), QStringLiteral("No progress has been kept."));
    alert->close();
}

// Starts from the history emptied by the test before, with keeping still on, so exactly four
// answers are exported.
void TestProgressItems::exportWritesTheAnswers()
{
    Window1 *w = window1();
    answer(w, 4);
    PracticeHistory *h = practiceHistory();
    h->waitForWrites();
    w->practiceMenu()->ExportProgress->trigger();
    auto *dialog = shown<QFileDialog>(QStringLiteral("ExportProgressDialog"));
    QVERIFY(dialog);
    const QString file = home().filePath(QStringLiteral("out.csv"));
    QSignalSpy exported(h, &PracticeHistory::exported);
    dialog->selectFile(file);
    // accept() is protected in QFileDialog but public in QDialog; the call through the base class
    // is virtual and still runs QFileDialog's version.
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own, as its Save button does
    QVERIFY(exported.wait());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Four answers give five line ends: one line each and one line more.
    QCOMPARE(csv.readAll().count("\r\n"), 5);
}

// Signatures ▸ Custom… as a student meets it: the dialog's ticks become the game's draw at OK,
// and the settings file keeps them only while Keep My Progress is on.
void TestProgressItems::customTicksReachTheGameAndAreRememberedOnlyWhileKept()
{
    Window1 *w = window1();
    QAction *keep = w->practiceMenu()->KeepProgress;
    // The tests before leave keeping on, and the first half of this one needs it off.
    if (keep->isChecked())
        keep->trigger();
    // Reads the settings file afresh at each call, so every check sees its present content.
    const auto remembered = [] {
        return ProgressSettings(ProgressSettings::defaultFile()).customItems();
    };
    QVERIFY(remembered().isEmpty());

    QAction *custom =
        w->practiceMenu()->SignatureSet[static_cast<std::size_t>(SignatureSet::Custom)];
    custom->trigger();
    auto *dialog = shown<CustomSignaturesDialog>();
    QVERIFY(dialog);
    // Treble clef, three flats, in the mode first in the list (enabled at a first start).
    const PoolItem ticked{4, 0};
    // The same index picks the check box in the dialog and the bit in the game's selection.
    dialog->Item[static_cast<std::size_t>(ticked.index())]->click();
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(custom->isChecked());
    QCOMPARE(w->game()->customSelection().count(), 1u);
    QVERIFY(w->game()->customSelection().test(static_cast<std::size_t>(ticked.index())));

    QSignalSpy judged(w, &Window1::answerJudged);
    // A game still running is stopped so that answer() presses play and a new game starts with the
    // new selection.
    if (w->ButtonStop()->isEnabled())
        w->ButtonStop()->click();
    answer(w, 4);
    QCOMPARE(judged.count(), 4);
    for (const QList<QVariant> &a : judged) {
        const auto j = a.at(0).value<JudgedAnswer>();
        // With a single item ticked, each of the four questions must be that item.
        QCOMPARE(PoolItem({j.question.n, j.mode}).index(), ticked.index());
    }
    QVERIFY(remembered().isEmpty());

    // Turned on, the choice and the ticks are kept; a new dialog shows them.
    keep->trigger();
    QCOMPARE(remembered().size(), 1);
    custom->trigger();
    dialog = shown<CustomSignaturesDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->selection(), w->game()->customSelection());
    dialog->reject();
}

QTEST_MAIN(TestProgressItems)
#include "tst_progressitems.moc"
