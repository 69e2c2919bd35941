// SPDX-License-Identifier: MIT
#include "windows/customsignatures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace velkora;

namespace {
std::size_t at(int question, int mode)
{
    // The index counts seven modes to a question, so question 74 with mode 0 is 74 * 7 = 518. It
    // serves both as the bit in a CustomSelection and as the place of the box in Item.
    return static_cast<std::size_t>(PoolItem{question, mode}.index());
}
} // namespace

// Each test builds its own dialog and compares what it shows with selection(), without running it
// as a modal dialog.
class TestCustomSignatures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheTicksItIsGiven();
    void okTakesTheTicksAndNeedsOne();
    void wholeClefTicksAndClearsOnlyTheShownClef();
    void everyBoxIsNamedForScreenReaders();
};

void TestCustomSignatures::showsTheTicksItIsGiven()
{
    CustomSelection ticked;
    ticked.set(at(0, 0));
    // The last signature of the last clef with the last mode, to try the far end of the range.
    ticked.set(at(74, 6));
    CustomSignaturesDialog d(ticked);
    QCOMPARE(d.selection(), ticked);
    QCOMPARE(d.Clefs->count(), kClefCount);
    QVERIFY(d.Item[at(74, 6)]->isChecked());
    QVERIFY(!d.Item[at(74, 5)]->isChecked());
    // The number in the object name is the pool index: 74 * 7 + 0.
    QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("Item518")), d.Item[at(74, 0)]);
}

void TestCustomSignatures::okTakesTheTicksAndNeedsOne()
{
    CustomSignaturesDialog d(CustomSelection{});
    QPushButton *ok = d.Buttons->button(QDialogButtonBox::Ok);
    // With nothing ticked there would be nothing to ask, so OK stays off until the first tick.
    QVERIFY(!ok->isEnabled());
    QTest::mouseClick(d.Item[at(3, 2)], Qt::LeftButton);
    QVERIFY(ok->isEnabled());
    CustomSelection expected;
    expected.set(at(3, 2));
    QCOMPARE(d.selection(), expected);
    // Unticking the only box must turn OK off again.
    QTest::mouseClick(d.Item[at(3, 2)], Qt::LeftButton);
    QVERIFY(!ok->isEnabled());
}

void TestCustomSignatures::wholeClefTicksAndClearsOnlyTheShownClef()
{
    CustomSelection ticked;
    ticked.set(at(0, 1)); // treble
    CustomSignaturesDialog d(ticked);
    d.Clefs->setCurrentIndex(3); // alto: questions 45 to 59
    QTest::mouseClick(d.TickClef, Qt::LeftButton);
    const CustomSelection s = d.selection();
    // The alto clef gives 15 signatures times 7 modes, 105 ticks, and the treble one from before
    // makes 106.
    QCOMPARE(static_cast<int>(s.count()), 1 + 15 * 7);
    for (int q = 45; q < 60; ++q)
        for (int m = 0; m < kModeCount; ++m)
            QVERIFY(s.test(at(q, m)));
    QTest::mouseClick(d.ClearClef, Qt::LeftButton);
    // Clearing takes away the alto ticks alone, which leaves the selection the dialog started
    // with.
    QCOMPARE(d.selection(), ticked);
}

void TestCustomSignatures::everyBoxIsNamedForScreenReaders()
{
    CustomSignaturesDialog d(CustomSelection{});
    // A set drops duplicates, so its size equals the number of boxes only if no two share a name.
    QSet<QString> names;
    for (QCheckBox *box : d.Item)
        names.insert(box->accessibleName());
    QCOMPARE(names.size(), kPoolItemCount);
    // Question 24 is 15 + 9, bass with two sharps.
    QCOMPARE(d.Item[at(24, 5)]->accessibleName(), QStringLiteral("Bass clef, 2 sharps, Minor"));
    // The tabs are read with the clef in full, whatever their captions shorten.
    QCOMPARE(d.Clefs->tabBar()->accessibleTabName(1), QStringLiteral("Bass clef"));
}

QTEST_MAIN(TestCustomSignatures)
#include "tst_customsignatures.moc"
