// SPDX-License-Identifier: MIT
#include "controls/appstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace velkora {

namespace {

// A picture that cannot be read comes back as a null image; both callers test for that and fall
// back to the base style.
QImage readPng(const QString &file)
{
    QImageReader reader(file, "png");
    // With detection off, the format named above is binding and the reader tries no other.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                             const QWidget *widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // Without an option to tell the direction, the application's own layout direction decides.
    const bool rtl =
        option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon icon;
    // Size 16 right to left reads toolbar-ext-h-rtl-16.png; an unreadable size is skipped, so the
    // icon stays null only if all three fail.
    for (const int size : {8, 16, 32}) {
        const QImage image = readPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                .arg(rtl ? QStringLiteral("rtl-") : QString())
                .arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}

// Fusion's frame: its picture stretched over the box below the title's line, which an untitled
// box that cannot be checked does not have.
void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const
{
    // Read at the first frame painted and kept, in a mutable member as painting is const; a failed
    // read is tried again at the next frame.
    if (element == PE_FrameGroupBox && m_groupBoxFrame.isNull())
        m_groupBoxFrame = QPixmap::fromImage(readPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
    if (element != PE_FrameGroupBox || m_groupBoxFrame.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    constexpr int kTopMargin = 3;
    int top = kTopMargin;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    // A widget that is null or no QGroupBox counts as titled. With a 14-pixel indicator and a
    // 17-pixel font, top is 3 + 17 = 20.
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                        option->fontMetrics.height());
    // The 6-pixel corners keep their size; only the parts between them stretch.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      m_groupBoxFrame);
}

void AppStyle::install()
{
    QStyle *chosen = QApplication::style();
    // The proxy takes ownership of the chosen style, so replacing the application's style does not
    // delete it.
    if (chosen->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new AppStyle(chosen));
}

} // namespace velkora
