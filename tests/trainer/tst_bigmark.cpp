// SPDX-License-Identifier: MIT
#include "trainer/bigmark.h"

#include <QFontMetricsF>
#include <QTest>

using velkora::BigMark;

// Checks BigMark::fittedPixelSize against a plain search: each data row gives a text and a room,
// and the test tries the sizes one by one to find the answer it expects.
class TestBigMark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fittedSizeIsTheLargestWhoseInkFits_data();
    void fittedSizeIsTheLargestWhoseInkFits();
};

void TestBigMark::fittedSizeIsTheLargestWhoseInkFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("room");
    QTest::newRow("the mark over a staff") << QStringLiteral("XX") << QSize(149, 66);
    QTest::newRow("a label's default size") << QStringLiteral("XX") << QSize(100, 30);
    QTest::newRow("roomy: the face's own size") << QStringLiteral("XX") << QSize(400, 200);
    // No size need fit here: the search then keeps its starting value, kSmallestSize, and the
    // function must return the same.
    QTest::newRow("too small for any size") << QStringLiteral("XX") << QSize(3, 3);
    QTest::newRow("tall and narrow") << QStringLiteral("W") << QSize(20, 90);
}

void TestBigMark::fittedSizeIsTheLargestWhoseInkFits()
{
    QFETCH(QString, text);
    QFETCH(QSize, room);
    const QFont font = velkora::trainerDisplayFont(100);
    // Every size from the face's own down, as a user would try them.
    int expected = BigMark::kSmallestSize;
    // Going downwards, the first size that fits is the largest. The start has to match the 100
    // given to the font above, which is the upper limit.
    for (int size = 100; size >= BigMark::kSmallestSize; --size) {
        QFont f = font;
        f.setPixelSize(size);
        // Measures the drawn ink, not the line height or advance.
        const QRectF ink = QFontMetricsF(f).tightBoundingRect(text);
        if (ink.width() <= room.width() && ink.height() <= room.height()) {
            expected = size;
            break;
        }
    }
    QCOMPARE(BigMark::fittedPixelSize(font, text, room), expected);
    // Asked again, the same answer.
    QCOMPARE(BigMark::fittedPixelSize(font, text, room), expected);
}

QTEST_MAIN(TestBigMark)
#include "tst_bigmark.moc"
