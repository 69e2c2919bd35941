// SPDX-License-Identifier: MIT
#include "trainer/window1overlay.h"

#include "base/module1.h"
#include "controls/keyboardfocus.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "platform/pixel.h"
#include "trainer/answermark.h"
#include "trainer/bigmark.h"
#include "trainer/canvas.h"
#include "trainer/window1.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace velkora {

namespace {

constexpr QColor kAnswerText{91, 140, 216, velkora::toComponent(255 * 0.5)};
constexpr QColor kAnswerFill{133, 133, 133, velkora::toComponent(255 * 0.2)};
constexpr QColor kAnswerBorder{0, 0, 0, velkora::toComponent(255 * 0.1)};
constexpr QColor kHighlightFill{104, 169, 234, velkora::toComponent(255 * 0.3)};
constexpr int kAnswerFontSize = 70;
constexpr int kAnswerBaselineBelowCentre = 30;
constexpr int kAnswerBorderWidth = 3;
constexpr double kCornerRadiusX = Window1Overlay::kCornerRadiusX;
constexpr double kCornerRadiusY = Window1Overlay::kCornerRadiusY;

QRect staffShape(const QRect &staff)
{
    return Window1Overlay::staffShape(staff);
}

const QFont &answerFont()
{
    static const QFont font = trainerDisplayFont(kAnswerFontSize);
    return font;
}

const QFontMetricsF &answerMetrics()
{
    static const QFontMetricsF metrics(answerFont());
    return metrics;
}

// The left end of the tonic's baseline: centred on the staff, 30 pixels below its centre.
QPointF answerOrigin(const QRect &staff, const QString &tonic)
{
    const double x0 = staff.left() + staff.width() / 2.0;
    const double y0 = staff.top() + staff.height() / 2.0;
    const double w = answerMetrics().horizontalAdvance(tonic);
    return {static_cast<qreal>(velkora::toPixel(x0 - w / 2)),
            static_cast<qreal>(velkora::toPixel(y0 + kAnswerBaselineBelowCentre))};
}

void writeTonic(QPainter &p, QPointF origin, const QString &tonic)
{
    p.setFont(answerFont());
    p.setPen(kAnswerText);
    p.drawText(origin, tonic);
}

// Glyphs of 70 pixels are past Qt's glyph cache and would be filled as outlines at every paint:
// at a whole device pixel ratio each tonic is written once into a picture, which is copied. As
// many are kept as there are tonics to a language, so a game's wrong staves nearly always find
// theirs.
constexpr std::size_t kKeptTonics = 21;

void drawTonic(QPainter &p, QPointF origin, const QString &tonic, qreal dpr)
{
    if (dpr != std::round(dpr)) {
        writeTonic(p, origin, tonic);
        return;
    }
    struct Written {
        QString tonic;
        qreal dpr = 0;
        QImage picture;
        QPoint offset;
    };
    static std::deque<Written> written;
    auto it = std::find_if(written.begin(), written.end(),
                           [&](const Written &w) { return w.tonic == tonic && w.dpr == dpr; });
    if (it == written.end()) {
        if (written.size() >= kKeptTonics)
            written.pop_front();
        const QRect ink =
            answerMetrics().boundingRect(tonic).toAlignedRect().adjusted(-3, -3, 3, 3);
        QImage picture(ink.size() * static_cast<int>(dpr), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        into.setRenderHints(p.renderHints());
        writeTonic(into, QPointF(-ink.topLeft()), tonic);
        into.end();
        written.push_back({tonic, dpr, picture, ink.topLeft()});
        it = written.end() - 1;
    }
    p.drawImage(origin.toPoint() + it->offset, it->picture);
}

enum class Shape { Answer, Highlight };

void drawShape(QPainter &p, const QRectF &shape, Shape kind)
{
    if (kind == Shape::Answer) {
        const double inset = kAnswerBorderWidth / 2.0;
        p.setPen(QPen(kAnswerBorder, kAnswerBorderWidth));
        p.setBrush(kAnswerFill);
        p.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), kCornerRadiusX,
                          kCornerRadiusY);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kHighlightFill);
        p.drawRoundedRect(shape, kCornerRadiusX, kCornerRadiusY);
    }
}

// The rounded shapes over a staff are all of one size: at a whole device pixel ratio each kind
// is filled and stroked once into a picture (with the pixel its antialiased edge reaches
// around it), which each paint copies.
void drawStaffShape(QPainter &p, const QRect &staff, Shape kind, qreal dpr)
{
    const QRect shape = staffShape(staff);
    if (dpr != std::round(dpr)) {
        drawShape(p, QRectF(shape), kind);
        return;
    }
    struct Drawn {
        QSize size;
        qreal dpr = 0;
        QImage picture;
    };
    static std::array<Drawn, 2> drawn;
    Drawn &d = drawn[static_cast<std::size_t>(kind)];
    if (d.size != shape.size() || d.dpr != dpr) {
        const QSize around = shape.size() + QSize(2, 2);
        QImage picture(around * static_cast<int>(dpr), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        into.setRenderHints(p.renderHints());
        drawShape(into, QRectF(QPointF(1, 1), QSizeF(shape.size())), kind);
        into.end();
        d = {shape.size(), dpr, picture};
    }
    p.drawImage(shape.topLeft() - QPoint(1, 1), d.picture);
}

void drawAnswer(QPainter &p, const QRect &staff, const QString &tonic, qreal dpr)
{
    drawTonic(p, answerOrigin(staff, tonic), tonic, dpr);
    drawStaffShape(p, staff, Shape::Answer, dpr);
}

// The keyboard's focus on a key: a ring around the part of the key the marker takes.
void drawKeyFocus(QPainter &p, const QRect &marker, const QWidget *w)
{
    velkora::drawFocusRing(p, QRectF(marker).adjusted(-2, -2, 2, 2), 4, w);
}

// The keyboard's focus on a writing staff: a ring of the highlight's shape.
void drawStaffFocus(QPainter &p, const QRect &staff, const QWidget *w)
{
    velkora::drawFocusRing(p, QRectF(staffShape(staff)), kCornerRadiusX, w);
}

} // namespace

QRect Window1Overlay::staffShape(const QRect &staff)
{
    const double x0 = staff.left() + staff.width() / 2.0;
    const double y0 = staff.top() + staff.height() / 2.0;
    const int w = staff.width();
    const int h = staff.height() + 1;
    return {velkora::toPixel(x0 - w / 2.0), velkora::toPixel(y0 - h / 2.0), w, h};
}

QRect Window1Overlay::highlightArea(const QRect &staff)
{
    // Antialiased edges reach into the pixels around the shape.
    return staffShape(staff).adjusted(-1, -1, 1, 1);
}

QRect Window1Overlay::answerArea(const QRect &staff, const QString &tonic)
{
    // The glyphs may reach out of the shape; antialiased edges a little further.
    const QRect ink = answerMetrics()
                          .boundingRect(tonic)
                          .translated(answerOrigin(staff, tonic))
                          .toAlignedRect()
                          .adjusted(-3, -3, 3, 3);
    return ink.united(highlightArea(staff));
}

Window1Overlay::Window1Overlay(Window1 *window, QWidget *parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("surface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Window1Overlay::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < 4; ++i) {
        const Canvas *staff = m_window->StaffCanvas()[static_cast<std::size_t>(i)];
        if (!m_window->MistakeStaff()[static_cast<std::size_t>(i)] || !staff->isVisible())
            continue;
        // Only the marked staves whose overlay lies in the part being painted.
        const QString tonic = m_window->PickText2(i);
        if (e->region().intersects(answerArea(staff->geometry(), tonic)))
            drawAnswer(p, staff->geometry(), tonic, devicePixelRatioF());
    }
    if (m_window->answerMarked())
        drawAnswerMark(p, *m_window->game(), m_window->StaffCanvas());
    const int h = m_window->highlightedStaff();
    if (h >= 0) {
        const Canvas *staff = m_window->StaffCanvas()[static_cast<std::size_t>(h)];
        if (staff->isVisible())
            drawShape(p, QRectF(staffShape(staff->geometry())), Shape::Highlight);
    }
    if (const auto k = velkora::keyboardKey(m_window->focusMarkedKey()))
        drawKeyFocus(p, k->marker, this);
    if (const int s = m_window->focusMarkedStaff(); s >= 0)
        drawStaffFocus(p, m_window->StaffCanvas()[static_cast<std::size_t>(s)]->geometry(), this);
}

} // namespace velkora
