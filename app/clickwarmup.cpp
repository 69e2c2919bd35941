// SPDX-License-Identifier: MIT
#include "app/clickwarmup.h"

#include "controls/menu.h"
#include "trainer/practicemenu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace velkora {

namespace {

// Matching the font (fontconfig's substitutions and fallbacks, the font file opened) is the
// slow part; its few glyphs are left to the bar, which reads them from the file as it paints.
void matchMenuBarFont()
{
    QFontMetrics(QApplication::font("QMenuBar")).height();
}

// The bar's titles measured as the bar measures them: the first measuring of a text in a font
// sets up its shaping and reads its glyphs' advances from the file, about a third of a
// millisecond a title. Only the titles: every other glyph would map more of the font file.
void measureMenuTitles()
{
    const QFontMetrics metrics(QApplication::font("QMenuBar"));
    for (const QString &title : {Menu::helpTitle(), PracticeMenu::title()})
        metrics.size(Qt::TextShowMnemonic, title);
}

// Qt blends a translucent fill of more than about a hundred rows in bands on its own thread
// pool, whose threads it starts at the first such fill: the main window's first frame (its
// shaded group frames) would. As many bands (one per 64 rows) as the main window's first frame
// asks for: threads beyond those would only take memory.
void startFillThreads()
{
    constexpr int kRows = 300;
    QImage scratch(16, kRows, QImage::Format_RGB32);
    QPainter p(&scratch);
    p.fillRect(scratch.rect(), QColor(0, 0, 0, 40));
}

void runFrom(QPointer<QObject> context, int step)
{
    if (!context)
        return;
    switch (step) {
    case 0:
        matchMenuBarFont();
        break;
    case 1:
        measureMenuTitles();
        break;
    case 2:
        startFillThreads();
        break;
    default:
        return;
    }
    QTimer::singleShot(0, context.data(), [context, step] { runFrom(context, step + 1); });
}

} // namespace

void warmUpForTheClick(QObject *context)
{
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard] { runFrom(guard, 0); });
}

} // namespace velkora
