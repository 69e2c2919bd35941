// SPDX-License-Identifier: MIT
// The Progress window on a screen of twice the usual density: its chart and map are drawn at
// the screen's own pixels, thin lines one device pixel thin.
#include "base/clock.h"
#include "progress/daychart.h"
#include "progress/masterymap.h"
#include "progress/progresswindow.h"

#include <QApplication>
#include <QTest>

using namespace velkora;

class TestDenseChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chartIsDrawnAtTheScreensDensity()
    {
        const QTimeZone zone(3600);
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), zone);
        setUtcMillisecondsSource([now] { return now.toMSecsSinceEpoch(); });
        PracticeRecord r;
        r.utcMilliseconds = now.addDays(-2).toMSecsSinceEpoch();
        r.right = true;
        ProgressWindow w(std::vector<PracticeRecord>{r}, zone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.devicePixelRatioF(), 2.0);

        const QImage chart = w.Chart->grab().toImage();
        QCOMPARE(chart.devicePixelRatio(), 2.0);
        QCOMPARE(chart.size(), w.Chart->size() * 2);
        // The baseline of each graph: one black row of device pixels, none beside it.
        for (int g = 0; g < 3; ++g) {
            const QRectF plot = DayChart::plotRect(g);
            const int x = static_cast<int>((plot.left() + 7) * 2);
            int dark = 0;
            for (int y = static_cast<int>(plot.bottom() * 2) - 3;
                 y <= static_cast<int>(plot.bottom() * 2) + 3; ++y)
                if (qGray(chart.pixel(x, y)) < 80)
                    ++dark;
            QCOMPARE(dark, 1);
        }
        // A map cell fills its own device pixels: 15 x 16 logical, 30 x 32 on the screen.
        const QImage cell = w.Map->cell(0, 0)->grab().toImage();
        QCOMPARE(cell.size(), QSize(30, 32));
        setUtcMillisecondsSource({});
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestDenseChart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_densechart.moc"
