// SPDX-License-Identifier: MIT
#include "app/clickwarmup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace velkora {

namespace {

// Matching the font (fontconfig's substitutions and fallbacks, the font file opened) is the
// slow part; its few glyphs are left to the bar, which reads them from the file as it paints.
void matchMenuBarFont()
{
    QFontMetrics(QApplication::font("QMenuBar")).height();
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

// The menu bar's overflow button takes its icon from the style, whose files Qt reads with the
// image format guessed: the first such read loads every image plugin and the libraries they
// need, which our own pictures, read as PNG, never do.
void loadImagePlugins()
{
    QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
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
        startFillThreads();
        break;
    case 2:
        loadImagePlugins();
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
