// SPDX-License-Identifier: MIT
#include "controls/fonts.h"

#include "app/wiring.h"
#include "base/module1.h"
#include "controls/csquaremultibutton.h"
#include "controls/factory.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphpainter.h"
#include "stats/graphwindow.h"
#include "stats/readout.h"
#include "trainer/window1.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace velkora;

// Where the texts of the drawers and the Stats window stop: each control's widest text, in the
// font it is drawn in, against the room its layout gives it.
class TestFonts : public QObject {
    Q_OBJECT

private:
    enum class Place { Drawer, SettingsDrawer, StatsWindow };
    QWidget *controlIn(Place place, const QString &name) const
    {
        Window1 *w = window1();
        switch (place) {
        case Place::Drawer:
            return w->Drawer2()->findChild<QWidget *>(name);
        case Place::SettingsDrawer:
            return w->Drawer()->findChild<QWidget *>(name);
        case Place::StatsWindow:
            return showStatsWindow()->findChild<QWidget *>(name);
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { Module1::reset(); }

    void missingFamiliesGetStandInsOfTheirWidths_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("drawnIn");
        const QStringList sans{"Lucida Grande", "Liberation Sans", "Arimo", "Arial"};
        QTest::newRow("Lucida Grande") << "Lucida Grande" << sans;
        QTest::newRow("lucidia grande, as the main window's marks spell it")
            << "lucidia grande" << sans;
        QTest::newRow("Times New Roman")
            << "Times New Roman" << QStringList{"Times New Roman", "Liberation Serif", "Tinos"};
    }
    void missingFamiliesGetStandInsOfTheirWidths()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, drawnIn);
        const QString resolved = fonts::resolvedFamily(family.toLatin1().constData());
        QVERIFY2(drawnIn.contains(resolved), qPrintable(resolved));
        // The layouts' system font is the same family.
        if (drawnIn.first() == u"Lucida Grande")
            QCOMPARE(QFontInfo(systemFont(12)).family(), resolved);
    }

    // right: the content column the text must end before (the next control, or the edge of its
    // frame). A centred text must fit its own width.
    void captionsFitTheRoomTheLayoutGives_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("right");
        const auto row = [](Place place, const char *control, QStringList texts, int right) {
            QTest::addRow("%s", control)
                << int(place) << QString::fromLatin1(control) << texts << right;
        };
        const QStringList times{"59 sec.", "1.6 min.", "10. min.", "999 min."};
        // Statistics drawer: captions end before their values (at 117 and 118); values inside
        // the frames of their rows (inner right edge 175).
        row(Place::Drawer, "StaticText13", {"Score:"}, 118);
        row(Place::Drawer, "StaticScore", {"100%", "---%", "---"}, 173);
        row(Place::Drawer, "StaticText41", {"Time to 100%:"}, 117);
        row(Place::Drawer, "StaticTestTime", times, 175);
        row(Place::Drawer, "StaticText15", {"Average Score:"}, 117);
        row(Place::Drawer, "StaticAvScore", {"100%", "67%"}, 175);
        row(Place::Drawer, "StaticText14", {"Av. 100% Time:"}, 117);
        row(Place::Drawer, "StaticAvTime", times, 175);
        row(Place::Drawer, "StaticText4", {"Stats (out of 990)"}, 162);
        row(Place::Drawer, "StaticMinutes", {"Running for 1440 minutes"}, 173);
        // Settings drawer: the clef names end before the mode buttons.
        for (const char *name : {"Text0", "Text1", "Text2", "Text3", "Text4"})
            row(Place::SettingsDrawer, name, {"Treble", "Bass", "Soprano", "Alto", "Tenor"}, 89);
        row(Place::SettingsDrawer, "StaticText12",
            {"Normal Identification", "Flashed Identification", "30-Second Identification",
             "Normal Writing", "Flashed Writing", "30-Second Writing"},
            154);
        // Stats window: the option captions inside their own widths. "Mouse #s" has no
        // narrower neighbour than the Close button.
        row(Place::StatsWindow, "StaticGridSize0", {"10"}, 105);
        row(Place::StatsWindow, "StaticGridSize1", {"20"}, 137);
        row(Place::StatsWindow, "StaticGridSize2", {"33.3"}, 173);
        row(Place::StatsWindow, "StaticGridSize3", {"Grid", "Size:"}, 93);
        row(Place::StatsWindow, "StaticGridSize4", {"50"}, 201);
        row(Place::StatsWindow, "StaticGridSize5", {"Ticks"}, 297);
        row(Place::StatsWindow, "StaticGridSize6", {"Color"}, 353);
        row(Place::StatsWindow, "StaticGridSize7", {"Straight"}, 473);
        row(Place::StatsWindow, "StaticGridSize8", {"Shadow"}, 417);
        row(Place::StatsWindow, "StaticGridSize9", {"Mouse #s"}, 589);
        row(Place::StatsWindow, "StaticGridSize10", {"Off"}, 233);
    }
    void captionsFitTheRoomTheLayoutGives()
    {
        QFETCH(int, place);
        QFETCH(QString, control);
        QFETCH(QStringList, texts);
        QFETCH(int, right);
        auto *label = qobject_cast<QLabel *>(controlIn(Place(place), control));
        QVERIFY(label);
        const QFontMetrics fm(label->font());
        for (const QString &text : texts) {
            const int advance = fm.horizontalAdvance(text);
            const bool centred = label->alignment() & Qt::AlignHCenter;
            const int end =
                centred ? label->x() + (label->width() + advance) / 2 : label->x() + advance;
            QVERIFY2(end <= right, qPrintable(QStringLiteral("\"%1\" in %2 ends at %3, past %4")
                                                  .arg(text, label->font().family())
                                                  .arg(end)
                                                  .arg(right)));
        }
    }

    void modeButtonCaptionsFitTheirButtons()
    {
        for (int n = 0; n < 7; ++n) {
            const SegmentedButton *b = window1()->Drawer()->scale(n);
            QFont f = b->font();
            f.setPixelSize(12);
            const QFontMetrics fm(f);
            const int advance = fm.horizontalAdvance(b->sName.value(0));
            QVERIFY2(b->iNameX.value(0) >= 2 && b->iNameX.value(0) + advance <= b->width() - 2,
                     qPrintable(b->sName.value(0)));
        }
    }

    // The value box allows 6 pixels a character; its white text starts 3 pixels in.
    void readOutTextsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *t : {"100%", "67%", "59 sec.", "(14 min.)", "(10. min.)",
                              "Dorian:", "Minor/Aeolian:", "C# Minor/Aeolian:", "Gb Mixolydian:"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void readOutTextsFitTheirBoxes()
    {
        QFETCH(QString, text);
        const QFontMetrics fm(systemFont(12, true));
        QVERIFY(3 + fm.horizontalAdvance(text) <= graph::readOutBoxWidth(text) - 3);
    }

    // "5 sec" ... "25 sec" stop before the baseline's start (29) and the first grid line (30).
    void timeGraphLabelsEndBeforeThePlot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("time") << int(graph::Kind::Time);
        QTest::newRow("percentage") << int(graph::Kind::Percentage);
    }
    void timeGraphLabelsEndBeforeThePlot()
    {
        QFETCH(int, kind);
        QImage img(graph::kCanvasSize, QImage::Format_RGB32);
        img.fill(Qt::white);
        graph::Values values{};
        values[0] = 800; // one entry that draws nothing but the baseline and the labels
        {
            QPainter p(&img);
            graph::GraphOptions o;
            o.gridSize = graph::kGridOff;
            graph::DrawWhite(p);
            graph::GraphIt(p, graph::Kind(kind), values, 1, o);
        }
        const auto inkIn = [&img](const QRect &r) {
            int ink = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ink += qGray(img.pixel(x, y)) < 160;
            return ink;
        };
        QVERIFY(inkIn(QRect(0, 0, 28, 120)) > 0); // the labels are there
        // Above the baseline row (110) and below it, right of the labels' column.
        QCOMPARE(inkIn(QRect(28, 0, 60, 110)), 0);
        QCOMPARE(inkIn(QRect(28, 111, 60, 9)), 0);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
