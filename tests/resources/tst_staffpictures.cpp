// SPDX-License-Identifier: MIT
#include "resources/generator/engraving.h"
#include "resources/generator/staffgeometry.h"
#include "resources/pictures.h"

#include <QImage>
#include <QTest>

#include <cmath>

using namespace velkora;
using namespace velkora::engraving;

// Measures rendered staff pictures pixel by pixel against the geometry they must follow. One check
// runs a row for each clef and number of sharps, takes the expected places from layoutSignature
// and looks for dark pixels there; the other counts the dark pixels in each row of the empty
// staff. Both rely on isLineRow and isInk, so a change to either shifts what both accept.
class TestStaffPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySharpIsCentredOnItsLineOrSpace_data();
    void everySharpIsCentredOnItsLineOrSpace();
    void theEmptyStaffHasOnlyItsFiveLines();
};

namespace {

bool isLineRow(int y)
{
    // The lines are the even steps 0, 2, 4, 6 and 8, and the cast drops any fraction of a line's
    // height to get its pixel row.
    for (int line = 0; line < 5; ++line)
        if (y == static_cast<int>(staffpicture::stepY(2 * line)))
            return true;
    return false;
}

bool isInk(QRgb pixel)
{
    return QColor(pixel).lightness() < 128;
}

} // namespace

void TestStaffPictures::everySharpIsCentredOnItsLineOrSpace_data()
{
    QTest::addColumn<int>("question");
    const char *clefs[] = {"treble", "bass", "soprano", "alto", "tenor"};
    // Signatures take kSignatureCount numbers per clef, and the sharps begin after offset 7: one
    // sharp is offset 8, seven sharps offset 14.
    for (int clef = 0; clef < kClefCount; ++clef)
        for (int sharps = 1; sharps <= 7; ++sharps)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 sharps").arg(clefs[clef]).arg(sharps)))
                << clef * kSignatureCount + 7 + sharps;
}

// A sharp is drawn symmetric about its note, so the middle of its ink, away from the staff
// lines, must sit on the centre of its line or space.
void TestStaffPictures::everySharpIsCentredOnItsLineOrSpace()
{
    QFETCH(int, question);
    const Question q{question};
    const QImage image = pictures::k(question).toImage();
    const auto symbols = layoutSignature(q.clef(), q.accidentals());
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        const int left = static_cast<int>(
            std::lround(staffpicture::kLeft + symbols[i].x * staffpicture::kSpace));
        int top = image.height(), bottom = -1;
        for (int x = left + 1; x <= left + 7; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (isLineRow(y) || !isInk(image.pixel(x, y)))
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        QVERIFY2(bottom >= 0, qPrintable(QStringLiteral("no ink for sharp %1").arg(i)));
        // Rows are counted by their upper edge, hence the + 1: ink in rows 10 to 19 spans 10 to 20
        // and has its middle at 15.
        const double middle = (top + bottom + 1) / 2.0;
        const double expected = staffpicture::stepY(symbols[i].step);
        QVERIFY2(std::abs(middle - expected) <= 1.0,
                 qPrintable(QStringLiteral("sharp %1 centred at %2, its step at %3")
                                .arg(i)
                                .arg(middle)
                                .arg(expected)));
    }
}

void TestStaffPictures::theEmptyStaffHasOnlyItsFiveLines()
{
    const QImage image = pictures::k000().toImage();
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x)
            ink += isInk(image.pixel(x, y)) ? 1 : 0;
        // The count must match exactly, so a line that is too short, or spills into a neighbouring
        // row, fails.
        const int lineLength = static_cast<int>(staffpicture::kRight - staffpicture::kLeft);
        QCOMPARE(ink, isLineRow(y) ? lineLength : 0);
    }
}

QTEST_MAIN(TestStaffPictures)
#include "tst_staffpictures.moc"
