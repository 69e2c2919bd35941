// SPDX-License-Identifier: MIT
#include "app/clickwarmup.h"

#include "controls/menu.h"
#include "trainer/practicemenu.h"

#include <QApplication>
#include <QFontMetrics>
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
