// SPDX-License-Identifier: MIT
#include "base/memory.h"

#include <QTest>

#include <array>
#include <cstdint>

using namespace velkora;

namespace {
// Constant data of the program file over several pages, as the embedded pictures are.
constexpr std::array<std::uint8_t, 5 * 4096 + 123> kBytes = [] {
    std::array<std::uint8_t, 5 * 4096 + 123> b{};
    // Since 7 * 4096 is a multiple of 256, i * 7 alone would give every page the same bytes;
    // adding the page number makes byte 0 a 0 and byte 4096 a 1, so a page coming back in
    // another's place shows.
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    return b;
}();
} // namespace

class TestMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void releasedProgramBytesReadBackUnchanged_data();
    void releasedProgramBytesReadBackUnchanged();
};

void TestMemory::releasedProgramBytesReadBackUnchanged_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("size");
    QTest::newRow("all") << 0 << int(kBytes.size());
    QTest::newRow("less than a page") << 100 << 200;
    // Bytes 3000 to 8999 cross 4096 and 8192.
    QTest::newRow("across two page ends") << 3000 << 6000;
    QTest::newRow("nothing") << 10 << 0;
}

void TestMemory::releasedProgramBytesReadBackUnchanged()
{
    QFETCH(int, from);
    QFETCH(int, size);
    // Summing into a volatile keeps the reads, which bring the pages into memory before the
    // release.
    static volatile std::uint8_t sink = 0;
    for (std::uint8_t b : kBytes)
        sink = static_cast<std::uint8_t>(sink + b);
    releaseProgramPages(kBytes.data() + from, std::size_t(size));
    // The whole array is checked, as neighbours of the released range must survive too.
    for (std::size_t i = 0; i < kBytes.size(); ++i)
        QCOMPARE(static_cast<const volatile std::uint8_t *>(kBytes.data())[i],
                 static_cast<std::uint8_t>(i * 7 + i / 4096));
}

QTEST_GUILESS_MAIN(TestMemory)
#include "tst_memory.moc"
