// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QFile>
#include <QImage>
#include <QTest>

using namespace velkora;

// The picture store is shared by the whole run, and the functions run in the order declared here,
// so pictures and load counts carry over from one test to the next. Tests that count loads
// therefore compare with a count taken at their own start, or rely on no other test dropping the
// picture they use. A slot ending in _data fills the table of rows for the slot of the same name.
class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPictureLoadsAtItsSize_data();
    void everyPictureLoadsAtItsSize();
    void everyPictureHasThePixelsOfItsFile_data();
    void everyPictureHasThePixelsOfItsFile();
    void aPictureAskedForTwiceIsLoadedOnce();
    void anUnknownIdGivesANullPicture();
    void aForgottenPictureIsReadAgainTheSame();
    void aDecodedPictureIsNotKept();
    void aTakenPictureIsTheOneReadAheadAndIsNotKept();
    void stavesAndKeyboardComeAtDoubleResolution_data();
    void stavesAndKeyboardComeAtDoubleResolution();
    void theStaffPicturesDifferPairwise();
    void clefButtonLooksDiffer();
};

namespace {
const pictures::ListedPicture *listed(const QString &name)
{
    return pictures::findListed(name.toStdString());
}
} // namespace

void TestPictures::everyPictureLoadsAtItsSize_data()
{
    QTest::addColumn<int>("id");
    // The row name carries both id and name, so a failure says which picture it was.
    for (int id : pictures::allIds())
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(pictures::nameOf(id)))) << id;
}

void TestPictures::everyPictureLoadsAtItsSize()
{
    QFETCH(int, id);
    const QPixmap &pixmap = pictures::byId(id);
    QVERIFY(!pixmap.isNull());
    const QString name = pictures::nameOf(id);
    const pictures::ListedPicture *row = listed(name);
    // Must come before the comparisons below, which read through the pointer.
    QVERIFY(row);
    // The device-independent size is pixels divided by the pixel ratio: a pixmap of 200 by 100 at
    // ratio 2 counts as 100 by 50, so the listed size holds whichever resolution was loaded.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(row->width, row->height));
    QCOMPARE(QFile::exists(QStringLiteral(":/pictures/%1@2x.png").arg(name)), row->doubled);
}

void TestPictures::everyPictureHasThePixelsOfItsFile_data()
{
    everyPictureLoadsAtItsSize_data();
}

// Read from the program file's bytes as Qt reads the file; all but the first come after the
// pages of the pictures' bytes went back to the system.
void TestPictures::everyPictureHasThePixelsOfItsFile()
{
    QFETCH(int, id);
    const QImage file(QStringLiteral(":/pictures/%1.png").arg(pictures::nameOf(id)));
    // Two null images compare equal, so without this an unreadable file could match a picture that
    // failed to load.
    QVERIFY(!file.isNull());
    const QImage kept = pictures::byId(id).toImage();
    QCOMPARE(kept.format(), file.format());
    QCOMPARE(kept, file);
}

void TestPictures::aPictureAskedForTwiceIsLoadedOnce()
{
    const int id = pictures::keySignatureId(22);
    const QPixmap *first = &pictures::k(22);
    // Addresses are compared, not pixels: asking by number, id or name has to return the one
    // stored object.
    QCOMPARE(&pictures::byId(id), first);
    QCOMPARE(&pictures::byName(QStringLiteral("k22")), first);
    // An absolute count works here because no test in this class forgets or takes k22. One that
    // did so earlier would break it.
    QCOMPARE(pictures::loadCount(id), 1);
}

void TestPictures::anUnknownIdGivesANullPicture()
{
    QVERIFY(pictures::byId(171).isNull());
    QVERIFY(pictures::byName(QStringLiteral("QuestLight")).isNull());
}

void TestPictures::aForgottenPictureIsReadAgainTheSame()
{
    const int id = pictures::kGraphs2e;
    const QImage first = pictures::byId(id).toImage();
    // Read after the picture was asked for, so a first load is already included.
    const int loads = pictures::loadCount(id);
    pictures::forget(id);
    QCOMPARE(pictures::byId(id).toImage(), first);
    QCOMPARE(pictures::loadCount(id), loads + 1);
    // The second request after forgetting must be served from the store, leaving the count at one
    // more than before.
    QCOMPARE(pictures::byId(id).toImage(), first);
    QCOMPARE(pictures::loadCount(id), loads + 1);
}

// The splash's picture: its own copy with the same pixels, not kept in the picture cache.
void TestPictures::aDecodedPictureIsNotKept()
{
    const int id = pictures::kMykey12;
    const int before = pictures::loadCount(id);
    const QPixmap first = pictures::decoded(id);
    QVERIFY(!first.isNull());
    QCOMPARE(first.toImage(), pictures::byId(id).toImage());
    // Pixmaps sharing their data have the same cache key, so different keys show separate copies.
    QVERIFY(first.cacheKey() != pictures::byId(id).cacheKey());
    const QPixmap second = pictures::decoded(id);
    QCOMPARE(second.toImage(), first.toImage());
    QVERIFY(second.cacheKey() != first.cacheKey());
    // Each call to decoded() adds one load, and byId() adds one more if the picture was not loaded
    // before. From 0 that gives 0 + 2 + 1 = 3, from 1 it gives 1 + 2 = 3.
    QCOMPARE(pictures::loadCount(id), before + 2 + (before == 0 ? 1 : 0));
}

// A button keeps its own copy of a picture read ahead: it is handed the very picture read, which
// the cache then lets go.
void TestPictures::aTakenPictureIsTheOneReadAheadAndIsNotKept()
{
    const int id = pictures::kStatsSEL;
    // Held by value, not by reference, so this pixmap stays valid after the store lets go of its
    // own.
    const QPixmap ahead = pictures::byId(id);
    const int loads = pictures::loadCount(id);
    QCOMPARE(pictures::taken(id).cacheKey(), ahead.cacheKey());
    QCOMPARE(pictures::loadCount(id), loads);
    // A new key and one more load show that the store had to read the picture again.
    QVERIFY(pictures::byId(id).cacheKey() != ahead.cacheKey());
    QCOMPARE(pictures::loadCount(id), loads + 1);
}

void TestPictures::stavesAndKeyboardComeAtDoubleResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("engraved");
    for (const char *name : {"k0", "k37", "k74"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("k000") << QStringLiteral("k000") << false;
    QTest::newRow("keyboard3f") << QStringLiteral("keyboard3f") << false;
}

void TestPictures::stavesAndKeyboardComeAtDoubleResolution()
{
    QFETCH(QString, name);
    QFETCH(bool, engraved);
    const QImage single(QStringLiteral(":/pictures/%1.png").arg(name));
    const QImage doubled(QStringLiteral(":/pictures/%1@2x.png").arg(name));
    QCOMPARE(doubled.size(), single.size() * 2);
    if (!engraved)
        return;
    // Glyphs are drawn afresh on the finer grid, not blown up from the small picture.
    const QImage blownUp = single.scaled(single.size() * 2).convertToFormat(doubled.format());
    // Images of different formats are unequal whatever their pixels, so the enlarged picture is
    // first converted to the format of the doubled one. Otherwise this check would prove nothing.
    QVERIFY(doubled != blownUp);
}

void TestPictures::theStaffPicturesDifferPairwise()
{
    std::vector<QImage> staves;
    for (int n = 0; n < 75; ++n)
        staves.push_back(pictures::k(n).toImage());
    // Goes to index 75, after k0 to k74, so "3 and 75" in a failure message means k3 and k000.
    staves.push_back(pictures::k000().toImage());
    for (std::size_t a = 0; a < staves.size(); ++a)
        for (std::size_t b = a + 1; b < staves.size(); ++b)
            QVERIFY2(staves[a] != staves[b], qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
}

void TestPictures::clefButtonLooksDiffer()
{
    const QStringList clefs{QStringLiteral("treb"), QStringLiteral("bass"), QStringLiteral("sop"),
                            QStringLiteral("alt"), QStringLiteral("ten")};
    std::vector<QImage> looks;
    for (const QString &clef : clefs) {
        looks.push_back(pictures::byName(clef).toImage());
        looks.push_back(pictures::byName(clef + QLatin1Char('2')).toImage());
    }
    // Looks are stored in pairs, so indices 2 and 3 are bass and bass2. Ten images make 45 pairs,
    // and two names that failed to load would also fail here, as null images are equal.
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b)
            QVERIFY(looks[a] != looks[b]);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
