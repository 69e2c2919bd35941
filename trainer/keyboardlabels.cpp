// SPDX-License-Identifier: MIT
#include "trainer/keyboardlabels.h"

#include "trainer/catalogue.h"
#include "trainer/keyboard.h"
#include "trainer/keynames.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velkora {

namespace {

constexpr QColor kOnBlack{240, 240, 240};
constexpr QColor kNatural{48, 48, 48};
constexpr QColor kEnharmonic{32, 84, 176}; // E sharp, F flat, B sharp, C flat on white keys
constexpr int kLargestPixels = 10;
constexpr int kSmallestPixels = 6;
// The signs of a text font are small beside its letters: they are set larger.
constexpr double kSignScale = 1.45;
constexpr double kGap = 1.0;
constexpr double kMargin = 2.0;   // between a label and the edges of its part of the key
constexpr int kBlackKeyWidth = 10; // hit-area width of every black-key half
constexpr int kNaturalFirst = 7;   // "F" .. "B" in the tonic table
constexpr int kNaturalLast = 13;

QFont labelFont(double pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    f.setBold(bold);
    return f;
}

bool isSign(QChar c)
{
    return c == velkora::kSharpSign || c == velkora::kFlatSign;
}

// A label as ink: the note and its sign, beside each other or the sign under the note.
struct Ink {
    QFont noteFont, signFont;
    QString note, sign;
    QRectF noteInk, signInk; // tight bounds, from each text's own origin
    bool stacked = false;

    QSizeF size() const
    {
        if (sign.isEmpty())
            return noteInk.size();
        if (stacked)
            return {std::max(noteInk.width(), signInk.width()),
                    noteInk.height() + kGap + signInk.height()};
        return {noteInk.width() + kGap + signInk.width(),
                std::max(noteInk.height(), signInk.height())};
    }
};

Ink measure(const QString &label, int pixels, bool bold, bool stacked)
{
    Ink ink;
    ink.noteFont = labelFont(pixels, bold);
    ink.signFont = labelFont(pixels * kSignScale, false);
    if (label.size() > 1 && isSign(label.back())) {
        ink.note = label.chopped(1);
        ink.sign = label.right(1);
    } else {
        ink.note = label;
    }
    ink.noteInk = QFontMetricsF(ink.noteFont).tightBoundingRect(ink.note);
    if (!ink.sign.isEmpty())
        ink.signInk = QFontMetricsF(ink.signFont).tightBoundingRect(ink.sign);
    ink.stacked = stacked && !ink.sign.isEmpty();
    return ink;
}

// The largest size that fits the room, on one line if it can, else stacked.
Ink fit(const QString &label, const QSizeF &room, bool bold)
{
    for (int px = kLargestPixels; px > kSmallestPixels; --px) {
        for (bool stacked : {false, true}) {
            const Ink ink = measure(label, px, bold, stacked);
            if (ink.size().width() <= room.width() && ink.size().height() <= room.height())
                return ink;
        }
    }
    return measure(label, kSmallestPixels, bold, true);
}

// Draws text so that its ink's top-left corner lands on at.
void drawInk(QPainter &p, const QFont &font, const QString &text, const QRectF &ink, QPointF at)
{
    p.setFont(font);
    p.drawText(at - ink.topLeft(), text);
}

void draw(QPainter &p, const Ink &ink, const QRectF &box)
{
    const QSizeF size = ink.size();
    const double left = box.center().x() - size.width() / 2;
    const double top = box.top();
    if (ink.sign.isEmpty()) {
        drawInk(p, ink.noteFont, ink.note, ink.noteInk, {left, top});
    } else if (ink.stacked) {
        drawInk(p, ink.noteFont, ink.note, ink.noteInk,
                {box.center().x() - ink.noteInk.width() / 2, top});
        drawInk(p, ink.signFont, ink.sign, ink.signInk,
                {box.center().x() - ink.signInk.width() / 2,
                 top + ink.noteInk.height() + kGap});
    } else {
        const double height = size.height();
        drawInk(p, ink.noteFont, ink.note, ink.noteInk,
                {left, top + (height - ink.noteInk.height()) / 2});
        drawInk(p, ink.signFont, ink.sign, ink.signInk,
                {left + ink.noteInk.width() + kGap, top + (height - ink.signInk.height()) / 2});
    }
}

} // namespace

KeyboardLabels::KeyboardLabels(const QRect &keyboard, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyboardLabels"));
    setGeometry(keyboard);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeyboardLabels::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint origin = geometry().topLeft();
    for (const velkora::KeyboardKey &k : velkora::kKeyboard) {
        const bool black = k.hit.width() == kBlackKeyWidth;
        const bool natural = k.tonic >= kNaturalFirst && k.tonic <= kNaturalLast;
        // The marker stands on the part of the key that shows; the label goes there too, with
        // the keyboard's top rail left clear.
        const QRectF room = QRectF(k.marker.translated(-origin))
                                .adjusted(kMargin / 2, kMargin * 2, -kMargin / 2, -kMargin);
        const Ink ink = fit(velkora::tonicLabel(k.tonic), room.size(), black);
        const QSizeF size = ink.size();
        p.setPen(black ? kOnBlack : natural ? kNatural : kEnharmonic);
        // Naturals sit at the foot of their key; sharps at the top and flats at the foot of
        // their black-key half; the white keys' upper parts in the middle.
        double top = room.center().y() - size.height() / 2;
        if (natural || (black && k.tonic < kNaturalFirst))
            top = room.bottom() - size.height();
        else if (black)
            top = room.top();
        draw(p, ink, QRectF(room.left(), top, room.width(), size.height()));
    }
}

} // namespace velkora
