// SPDX-License-Identifier: MIT
#include "trainer/keyboardlabels.h"

#include "core/catalogue.h"
#include "core/keyboard.h"
#include "core/keynames.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <array>
#include <map>
#include <optional>
#include <vector>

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
constexpr double kMargin = 2.0;    // between a label and the edges of its part of the key
constexpr int kBlackKeyWidth = 10; // hit-area width of every black-key half
constexpr int kNaturalFirst = 7;   // "F" .. "B" in the tonic table
constexpr int kNaturalLast = 13;

// Narrower letters before smaller ones: a note name of a few letters (sol, fa) keeps its size
// on a black key.
constexpr std::array<int, 3> kStretches{100, 85, 70};

QFont labelFont(double pixels, bool bold, int stretch = 100)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    f.setBold(bold);
    f.setStretch(stretch);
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

// The text's ink as it is drawn, from its origin: the font's own bounds leave out the edge
// pixels that smoothing adds, and a narrowed font may be drawn wider than it measures.
QRectF renderedInk(const QFont &font, const QString &text)
{
    const QFontMetricsF fm(font);
    const QRectF guess = fm.boundingRect(text).adjusted(-4, -4, 4, 4);
    QImage image(guess.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(-guess.topLeft(), text);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRectF(left, top, right - left + 1, bottom - top + 1).translated(guess.topLeft());
}

Ink measure(const QString &label, int pixels, bool bold, bool stacked, int stretch = 100)
{
    Ink ink;
    ink.noteFont = labelFont(pixels, bold, stretch);
    ink.signFont = labelFont(pixels * kSignScale, false);
    if (label.size() > 1 && isSign(label.back())) {
        ink.note = label.chopped(1);
        ink.sign = label.right(1);
    } else {
        ink.note = label;
    }
    ink.noteInk = renderedInk(ink.noteFont, ink.note);
    if (!ink.sign.isEmpty())
        ink.signInk = renderedInk(ink.signFont, ink.sign);
    ink.stacked = stacked && !ink.sign.isEmpty();
    return ink;
}

bool fits(const Ink &ink, const QSizeF &room)
{
    return ink.size().width() <= room.width() && ink.size().height() <= room.height();
}

// One line if it fits, else the note over its sign; nothing when neither fits.
std::optional<Ink> fitAt(const QString &label, const QSizeF &room, bool bold, int px, int stretch)
{
    for (bool stacked : {false, true}) {
        Ink ink = measure(label, px, bold, stacked, stretch);
        if (fits(ink, room))
            return ink;
    }
    return std::nullopt;
}

enum class Kind { Black, Natural, Enharmonic };

struct Part {
    const velkora::KeyboardKey *key;
    Kind kind;
    QString label;
    QRectF room;
};

// Every label of a kind in one size: the largest, then the widest letters, at which all of them
// fit their parts of the keys.
std::vector<Ink> fitTogether(const std::vector<const Part *> &parts, bool bold)
{
    for (int px = kLargestPixels; px >= kSmallestPixels; --px) {
        for (int stretch : kStretches) {
            std::vector<Ink> inks;
            for (const Part *part : parts) {
                auto ink = fitAt(part->label, part->room.size(), bold, px, stretch);
                if (!ink)
                    break;
                inks.push_back(*ink);
            }
            if (inks.size() == parts.size())
                return inks;
        }
    }
    std::vector<Ink> inks;
    for (const Part *part : parts)
        inks.push_back(measure(part->label, kSmallestPixels, bold, true, kStretches.back()));
    return inks;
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
                {box.center().x() - ink.signInk.width() / 2, top + ink.noteInk.height() + kGap});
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

namespace {

struct Label {
    Ink ink;
    QRectF box;
    QColor colour;
    QRectF face; // the key's face, which the label must stay within
};

// The labels in the keyboard canvas's coordinates, laid out for the texts of the language.
std::vector<Label> layOut(QPoint origin, QSizeF keyboardSize)
{
    std::vector<Part> parts;
    for (const KeyboardKey &k : kKeyboard) {
        const bool black = k.hit.width() == kBlackKeyWidth;
        const bool natural = k.tonic >= kNaturalFirst && k.tonic <= kNaturalLast;
        const Kind kind = black ? Kind::Black : natural ? Kind::Natural : Kind::Enharmonic;
        // The label goes on the part of the key that shows, with the keyboard's top rail left
        // clear: from top to bottom where the marker stands, across the face of a black key or
        // of a whole white key (the marker runs a pixel or two beside them), and on the upper
        // part of a white key only where the marker is, beside the black key over it.
        QRectF room(k.marker);
        if (kind != Kind::Enharmonic) {
            room.setLeft(k.hit.left());
            room.setWidth(k.hit.width());
        } else {
            room = room.intersected(QRectF(k.hit.left(), room.top(), k.hit.width(), room.height()));
        }
        // Never outside the keyboard.
        room = room.translated(-origin).intersected(QRectF(QPointF(0, 0), keyboardSize));
        parts.push_back({&k, kind, tonicLabel(k.tonic),
                         room.adjusted(kMargin / 2, kMargin * 2, -kMargin / 2, -kMargin)});
    }
    std::vector<Label> labels;
    for (Kind kind : {Kind::Black, Kind::Natural, Kind::Enharmonic}) {
        std::vector<const Part *> group;
        for (const Part &part : parts)
            if (part.kind == kind)
                group.push_back(&part);
        const std::vector<Ink> inks = fitTogether(group, kind == Kind::Black);
        // The naturals stand on one baseline: round letters (C, G) reach a little below it,
        // and aligning their ink's foot instead would lift them above the others.
        double foot = 0;
        for (const Ink &ink : inks)
            foot = std::max(foot, ink.noteInk.bottom());
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Part &part = *group[i];
            const Ink &ink = inks[i];
            const QSizeF size = ink.size();
            // Naturals sit at the foot of their key; sharps at the top and flats at the foot of
            // their black-key half; the white keys' upper parts in the middle.
            double top = part.room.center().y() - size.height() / 2;
            if (kind == Kind::Natural && !ink.stacked)
                top = part.room.bottom() - foot + ink.noteInk.top();
            else if (kind == Kind::Natural ||
                     (kind == Kind::Black && part.key->tonic < kNaturalFirst))
                top = part.room.bottom() - size.height();
            else if (kind == Kind::Black)
                top = part.room.top();
            labels.push_back({ink, QRectF(part.room.left(), top, part.room.width(), size.height()),
                              kind == Kind::Black     ? kOnBlack
                              : kind == Kind::Natural ? kNatural
                                                      : kEnharmonic,
                              QRectF(part.key->hit.translated(-origin))
                                  .intersected(QRectF(QPointF(0, 0), keyboardSize))});
        }
    }
    return labels;
}

// They change only with the language: each is laid out once in a run.
const std::vector<Label> &labelsFor(QPoint origin, QSizeF keyboardSize)
{
    static std::map<QString, std::vector<Label>> cache;
    QString texts;
    for (const KeyboardKey &k : kKeyboard)
        texts += tonicLabel(k.tonic) + u'\n';
    auto it = cache.find(texts);
    if (it == cache.end())
        it = cache.emplace(texts, layOut(origin, keyboardSize)).first;
    return it->second;
}

} // namespace

QStringList KeyboardLabels::labelsOutsideTheirKeys() const
{
    QStringList outside;
    for (const Label &label : labelsFor(geometry().topLeft(), size())) {
        const QSizeF ink = label.ink.size();
        const QRectF drawn(label.box.center().x() - ink.width() / 2, label.box.top(), ink.width(),
                           ink.height());
        if (!label.face.contains(drawn))
            outside << label.ink.note + label.ink.sign;
    }
    return outside;
}

void KeyboardLabels::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Label &label : labelsFor(geometry().topLeft(), size())) {
        p.setPen(label.colour);
        draw(p, label.ink, label.box);
    }
}

} // namespace velkora
