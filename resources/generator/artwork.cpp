// SPDX-License-Identifier: MIT
#include "resources/generator/artwork.h"

#include "resources/generator/keyboardgeometry.h"
#include "resources/generator/staffgeometry.h"
#include "resources/picturelist.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>

namespace velkora::artwork {

namespace {

using engraving::Glyph;

// Sizes as resources/pictures.txt lists them.
constexpr QSize listedSize(std::string_view name)
{
    // The result is used unchecked on purpose of evaluation at compile time: a name absent from
    // the list makes this dereference null, which is no constant expression, so the constants
    // below would not compile.
    const pictures::ListedPicture *p = pictures::findListed(name);
    return {p->width, p->height};
}

constexpr QSize kStaffSize = staffpicture::kSize;
// The staff and the keyboard are drawn from their geometry headers while the image size comes from
// the list; these checks stop the build when the two disagree.
static_assert(listedSize("k0") == kStaffSize && listedSize("k000") == kStaffSize);
static_assert(listedSize("keyboard3f") == QSize(keyboard::kWidth, keyboard::kHeight));
constexpr double kStaffSpace = staffpicture::kSpace;
constexpr double kStaffLeft = staffpicture::kLeft;
constexpr double kStaffRight = staffpicture::kRight;
constexpr double kStaffBottomY = staffpicture::kBottomLineY;
constexpr double kLineThickness = staffpicture::kLineThickness;

constexpr QSize kClefButtonSize = listedSize("treb");
constexpr double kButtonSpace = 5.0;
// Half a pixel down, so that a line one pixel thick covers exactly one row: 31.5 - 0.5 to 31.5 +
// 0.5 is row 31. With 5 pixels between lines the top one falls on row 11.
constexpr double kButtonBottomY = 31.5;

constexpr QSize kStatsSize = listedSize("Stats");
constexpr QSize kDrawerSize = listedSize("Instructions4");
constexpr QSize kPanelSize = listedSize("Instructions");
constexpr QSize kGraphsSize = listedSize("Graphs2e");
constexpr QSize kIconSize = listedSize("icon64x64");
constexpr QSize kSplashSize = listedSize("mykey12");

const QColor kInk(0, 0, 0);

QString sansFamily()
{
    return QStringLiteral("DejaVu Sans");
}
QString serifFamily()
{
    return QStringLiteral("DejaVu Serif");
}

// Sizes are in pixels, not points, so text takes the same room in a picture whatever the
// resolution of the screen or image.
QFont font(const QString &family, int pixelSize, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

// Snaps x to the device pixel grid so that vertical strokes start on a pixel edge.
double snap(const QPainter &p, double x)
{
    // At ratio 2 half pixels count as edges: 10.3 becomes round(20.6) / 2 = 10.5. At ratio 1 it
    // becomes 10. A painter without a device is treated as ratio 1.
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    return std::round(x * ratio) / ratio;
}

// A tiny fixed-seed generator so that textured backdrops come out the same on every build.
struct Grain {
    // The state must not be zero: shifts and exclusive ors of zero give zero for ever.
    std::uint32_t state = 0x2545F491u;
    int next(int range)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Gives 0 to range - 1. The division is unsigned, so a state with its top bit set does not
        // yield a negative number; range must be above zero.
        return static_cast<int>(state % static_cast<std::uint32_t>(range));
    }
};

QColor grey(int v)
{
    return QColor(v, v, v);
}

// Two light rows alternate with two dark ones, and the whole darkens evenly toward the bottom. The
// darkening must not exceed the smallest colour component, or the subtraction would leave the
// valid range.
void paintPinstripes(QPainter &p, const QSize &size, const QColor &light, const QColor &dark,
                     int darkening)
{
    for (int y = 0; y < size.height(); ++y) {
        const QColor &base = (y % 4) < 2 ? light : dark;
        // Zero in the first row and the full darkening in the last: with 101 rows and a darkening
        // of 10, row 50 loses 5. The lower bound of 1 avoids a division by zero for a picture one
        // row high.
        const int d = darkening * y / std::max(1, size.height() - 1);
        p.fillRect(QRect(0, y, size.width(), 1),
                   QColor(base.red() - d, base.green() - d, base.blue() - d));
    }
}

// A splash card: the question whose staff it shows, and the source text of the key's name,
// translated when the card is drawn.
struct Card {
    int question;
    const char *key;
};

// The pictures' words are translated as the generator draws each language's copy.
QString artText(const char *source)
{
    return QCoreApplication::translate("Artwork", source);
}

// The clefs as the splash's cards name them, in full.
constexpr std::array<const char *, kClefCount> kCardClefs{
    QT_TRANSLATE_NOOP("Artwork", "Treble"), QT_TRANSLATE_NOOP("Artwork", "Bass"),
    QT_TRANSLATE_NOOP("Artwork", "Soprano"), QT_TRANSLATE_NOOP("Artwork", "Alto"),
    QT_TRANSLATE_NOOP("Artwork", "Tenor")};

} // namespace

Artist::Artist(const MusicFont &font) : m_font(font) {}

// Finds the painter by the picture's name and gives an empty function for a name it does not know.
// The painters capture this artist, so it must outlive them and the Picture objects that hold
// them.
std::function<void(QPainter &)> Artist::painterFor(const QString &name) const
{
    // Must come before the number pattern, which would also match "k000" and read it as question
    // 0. Here it means a staff with no clef or signature.
    if (name == u"k000")
        return [this](QPainter &p) { paintStaff(p, -1); };
    static const QRegularExpression staff(QStringLiteral("^k(\\d+)$"));
    if (const auto m = staff.match(name); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        // Numbers from kQuestionCount on have no question to draw, so they get no painter.
        if (n < kQuestionCount)
            return [this, n](QPainter &p) { paintStaff(p, n); };
        return {};
    }
    const std::pair<Clef, const char *> clefButtons[] = {{Clef::Treble, "treb"},
                                                         {Clef::Bass, "bass"},
                                                         {Clef::Soprano, "sop"},
                                                         {Clef::Alto, "alt"},
                                                         {Clef::Tenor, "ten"}};
    for (const auto &[clef, button] : clefButtons) {
        // The painters run after this table is gone, so they capture a copy of the clef by value.
        const Clef c = clef;
        if (name == QLatin1String(button))
            return [this, c](QPainter &p) { paintClefButton(p, c, false); };
        // The ending 2 names the selected look of the same button: "treb" is plain, "treb2"
        // selected.
        if (name == QLatin1String(button) + QLatin1Char('2'))
            return [this, c](QPainter &p) { paintClefButton(p, c, true); };
    }
    const std::pair<const char *, std::function<void(QPainter &)>> others[] = {
        {"keyboard3f", [this](QPainter &p) { paintKeyboard(p); }},
        {"Stats", [this](QPainter &p) { paintStatsButton(p, false); }},
        {"StatsSEL", [this](QPainter &p) { paintStatsButton(p, true); }},
        {"Instructions4", [this](QPainter &p) { paintDrawerBackdrop(p); }},
        {"Instructions", [this](QPainter &p) { paintPanelBackdrop(p); }},
        {"Graphs2e", [this](QPainter &p) { paintGraphsBackdrop(p); }},
        {"icon64x64",
         [this](QPainter &p) {
             // At twice the resolution the icon is laid out for 128 pixels, not enlarged.
             const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
             if (ratio == 1.0) {
                 paintIcon(p);
                 return;
             }
             p.save();
             // Undoes the device ratio, so that one painter unit is one real pixel. At ratio 2 the
             // icon is then laid out for 64 * 2 = 128 pixels and fills the image exactly.
             p.scale(1 / ratio, 1 / ratio);
             paintIcon(p, static_cast<int>(kIconSize.width() * ratio));
             p.restore();
         }},
        {"mykey12", [this](QPainter &p) { paintSplash(p); }}};
    for (const auto &[other, paint] : others)
        if (name == QLatin1String(other))
            return paint;
    return {};
}

// One entry for each listed picture, in the list's order. A listed name that painterFor does not
// know would get an empty function, and calling that in render throws std::bad_function_call.
std::vector<Picture> Artist::pictures() const
{
    std::vector<Picture> list;
    for (const pictures::ListedPicture &listed : pictures::kPictureList) {
        // The length is passed along because a string view need not end in a null character.
        const QString name =
            QString::fromLatin1(listed.name.data(), static_cast<qsizetype>(listed.name.size()));
        list.push_back(
            {name, QSize(listed.width, listed.height), listed.doubled, painterFor(name)});
    }
    return list;
}

// Names the pictures whose painters call artText and so differ between languages. A painter that
// starts to use artText has to be added here.
bool Artist::hasWords(const QString &name)
{
    return name == u"Graphs2e" || name == u"mykey12";
}

QImage Artist::render(const Picture &picture, int ratio)
{
    QImage image(picture.size * ratio, QImage::Format_ARGB32);
    // With the ratio set, painters work in listed pixels whatever the scale: a 100 x 50 picture at
    // ratio 2 has 200 x 100 real pixels, yet is still painted as 100 x 50.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    picture.paint(p);
    // The painter must let go of the image before it is changed and converted.
    p.end();
    // Back to 1, so that the result is an ordinary image of real pixels. The white fill made it
    // opaque, so dropping the alpha channel loses nothing.
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Draws from the bottom line upwards, each line centred on its y. The colour comes from the
// painter's pen, although the lines are filled rectangles, so callers set the pen first.
void Artist::paintLines(QPainter &p, double left, double right, double bottomY, double space,
                        double thickness) const
{
    for (int line = 0; line < 5; ++line) {
        const double y = bottomY - line * space;
        p.fillRect(QRectF(left, y - thickness / 2, right - left, thickness), p.pen().color());
    }
}

// Glyph outlines are measured in staff spaces, so scaling by the space in pixels fits them to any
// staff. The point x, y is where the glyph's own origin lands.
void Artist::paintGlyph(QPainter &p, Glyph glyph, double x, double y, double space,
                        const QColor &colour) const
{
    p.save();
    p.translate(x, y);
    p.scale(space, space);
    p.fillPath(m_font.path(glyph), colour);
    p.restore();
}

// Draws the clef and its accidentals as layoutSignature places them and returns the right edge of
// what was drawn, or left if there was nothing.
double Artist::paintSignature(QPainter &p, Clef clef, int accidentals, double left, double bottomY,
                              double space, const QColor &colour) const
{
    double right = left;
    for (const engraving::Symbol &s : engraving::layoutSignature(clef, accidentals)) {
        const double x = snap(p, left + s.x * space);
        // A step is half a staff space, counted upwards from the bottom line: step 8 is the top
        // line, four spaces up, and an odd step lies between two lines.
        const double y = bottomY - s.step * space / 2;
        paintGlyph(p, s.glyph, x, y, space, colour);
        right = std::max(right, x + m_font.bounds(s.glyph).right() * space);
    }
    return right;
}

void Artist::paintStaff(QPainter &p, int question) const
{
    p.fillRect(QRect(QPoint(0, 0), kStaffSize), Qt::white);
    // The lines are drawn without smoothing to keep their edges hard; the curved glyphs need it,
    // so it is switched on again before them.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kInk);
    paintLines(p, kStaffLeft, kStaffRight, kStaffBottomY, kStaffSpace, kLineThickness);
    // A negative question leaves the empty staff, as "k000" asks for.
    if (question < 0)
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    // The question number alone carries both the clef and the number of accidentals.
    const Question q{question};
    paintSignature(p, q.clef(), q.accidentals(), kStaffLeft, kStaffBottomY, kStaffSpace, kInk);
}

void Artist::paintClefButton(QPainter &p, Clef clef, bool selected) const
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // White stays outside the button: the button treats pure white as see-through.
    const QRectF face(0.5, 0.5, kClefButtonSize.width() - 1, kClefButtonSize.height() - 1);
    QLinearGradient fill(0, 0, 0, kClefButtonSize.height());
    if (selected) {
        fill.setColorAt(0, QColor(214, 232, 252));
        fill.setColorAt(0.5, QColor(160, 198, 244));
        fill.setColorAt(1, QColor(118, 166, 232));
        p.setPen(QPen(QColor(44, 86, 160), 1));
    } else {
        // Starts at 252 rather than 255, because a pure white face would count as see-through too.
        fill.setColorAt(0, QColor(252, 252, 252));
        fill.setColorAt(1, QColor(222, 224, 228));
        p.setPen(QPen(QColor(150, 152, 158), 1));
    }
    p.setBrush(fill);
    p.drawRoundedRect(face, 5, 5);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(selected ? QColor(54, 78, 124) : QColor(128, 128, 128));
    paintLines(p, 4, kClefButtonSize.width() - 4, kButtonBottomY, kButtonSpace, 1.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    const engraving::ClefEngraving &e = engraving::clefEngraving(clef);
    const QRectF bounds = m_font.bounds(e.glyph);
    // A glyph need not start at its origin, so its left bearing is taken off again. For a button
    // 36 wide and a glyph 2.6 spaces wide that starts at 0.2, x is (36 - 13) / 2 - 1 = 10.5.
    const double x = (kClefButtonSize.width() - bounds.width() * kButtonSpace) / 2 -
                     bounds.left() * kButtonSpace;
    // The clef's origin goes on the line it marks: a clefStep of 2 is one space up, 31.5 - 5 =
    // 26.5.
    paintGlyph(p, e.glyph, snap(p, x), kButtonBottomY - e.clefStep * kButtonSpace / 2, kButtonSpace,
               selected ? QColor(6, 18, 48) : kInk);
}

// Painted from back to front: the surround, the felt, the bed, the white keys, then the black keys
// over them. Another order would hide parts, since each layer is opaque.
void Artist::paintKeyboard(QPainter &p) const
{
    using namespace keyboard;
    p.setRenderHint(QPainter::Antialiasing, false);
    // The keys sit off-centre in the canvas, so around them is the main window's own colour.
    p.fillRect(QRect(0, 0, kWidth, kHeight), QColor(190, 192, 188));
    // Felt along the back of the keys, then the bed that shows as the lines between them.
    p.fillRect(QRect(kKeyBed.left(), 0, kKeyBed.width(), 3), QColor(60, 54, 52));
    p.fillRect(QRect(kKeyBed.left() + 1, 1, kKeyBed.width() - 2, 2), QColor(142, 28, 34));
    p.fillRect(kKeyBed, QColor(112, 112, 116));

    for (std::size_t i = 0; i < kWhiteColumns.size(); ++i) {
        const QRect key = whiteKey(i);
        QLinearGradient face(0, key.top(), 0, key.bottom());
        face.setColorAt(0, QColor(238, 238, 234));
        face.setColorAt(0.12, QColor(252, 252, 250));
        face.setColorAt(1, QColor(240, 240, 236));
        p.fillRect(key, face);
        // QRect::bottom is the last row inside the key, so starting two rows above it with a
        // height of three shades exactly the key's last three rows.
        p.fillRect(QRect(key.left(), key.bottom() - 2, key.width(), 3), QColor(218, 218, 214));
    }
    for (std::size_t i = 0; i < kBlackColumns.size(); ++i) {
        // Each black key consists of two halves from the geometry header, one for its sharp and
        // one for its flat. Each gets a dark body and a lighter top, inset by 2 pixels at the
        // sides and below.
        for (const QRect &half : {sharpHalf(i), flatHalf(i)}) {
            p.fillRect(half, QColor(14, 14, 16));
            QLinearGradient top(0, half.top(), 0, half.bottom());
            top.setColorAt(0, QColor(28, 28, 32));
            top.setColorAt(1, QColor(56, 56, 62));
            p.fillRect(half.adjusted(2, 0, -2, -2), top);
        }
        // The lighter front edge lies on the flat half only and leaves that half's last row dark
        // as an outline.
        const QRect flat = flatHalf(i);
        p.fillRect(QRect(flat.left() + 1, flat.bottom() - 3, flat.width() - 2, 3),
                   QColor(74, 74, 80));
    }
}

void Artist::paintStatsButton(QPainter &p, bool pressed) const
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF face(0.5, 0.5, kStatsSize.width() - 1, kStatsSize.height() - 1);
    QLinearGradient fill(0, 0, 0, kStatsSize.height());
    if (pressed) {
        fill.setColorAt(0, QColor(196, 222, 250));
        fill.setColorAt(0.5, QColor(128, 178, 240));
        // The stops at 0.5 and 0.52 are so close that the colour breaks across the middle instead
        // of blending, which gives the button its gloss. The plain look below does the same.
        fill.setColorAt(0.52, QColor(100, 156, 230));
        fill.setColorAt(1, QColor(150, 196, 246));
        p.setPen(QPen(QColor(46, 88, 158), 1));
    } else {
        fill.setColorAt(0, QColor(252, 252, 252));
        fill.setColorAt(0.5, QColor(236, 236, 238));
        fill.setColorAt(0.52, QColor(224, 224, 228));
        fill.setColorAt(1, QColor(242, 242, 244));
        p.setPen(QPen(QColor(140, 142, 148), 1));
    }
    p.setBrush(fill);
    p.drawRoundedRect(face, 8, 8);

    // A small bar chart at the left; the caption lies on the rest of the button.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The bars stand on row 21, where the base line is drawn: a bar of 13 covers rows 8 to 20.
    // They are 2 pixels wide and 3 apart, from column 6 to 16, and the line reaches one column
    // further on either side.
    const int heights[] = {6, 10, 8, 13};
    const QColor bar = pressed ? QColor(20, 50, 110) : QColor(60, 110, 190);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(6 + 3 * i, 21 - heights[i], 2, heights[i]), bar);
    p.fillRect(QRect(5, 21, 13, 1), pressed ? QColor(20, 30, 60) : QColor(70, 70, 70));
}

void Artist::paintDrawerBackdrop(QPainter &p) const
{
    paintPinstripes(p, kDrawerSize, QColor(240, 240, 240), QColor(233, 233, 233), 10);
}

void Artist::paintPanelBackdrop(QPainter &p) const
{
    paintPinstripes(p, kPanelSize, QColor(241, 243, 246), QColor(234, 236, 240), 12);
    // A light edge over the first row, so it has to come after the stripes.
    p.fillRect(QRect(0, 0, kPanelSize.width(), 1), QColor(250, 251, 252));
}

void Artist::paintGraphsBackdrop(QPainter &p) const
{
    // Brushed metal: a soft gradient with fine horizontal grain.
    Grain grain;
    for (int y = 0; y < kGraphsSize.height(); ++y) {
        // Falls from 226 at the top to about 209 at the bottom, and the grain adds -3 to 3. The
        // strips are 6 pixels wide and one high, which makes the texture run sideways.
        const int base = 226 - 18 * y / kGraphsSize.height();
        for (int x = 0; x < kGraphsSize.width(); x += 6) {
            // The texture depends on the order of these calls, row by row from the left. A change
            // in the loops or an extra call to next gives a different backdrop.
            const int v = base + grain.next(7) - 3;
            p.fillRect(QRect(x, y, 6, 1), grey(v));
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    //: Titles of the four graphs, written upwards beside them in 13-pixel bold (120 pixels).
    const char *titles[] = {
        QT_TRANSLATE_NOOP("Artwork", "Scores"), QT_TRANSLATE_NOOP("Artwork", "100% Time"),
        QT_TRANSLATE_NOOP("Artwork", "Av. Scores"), QT_TRANSLATE_NOOP("Artwork", "Av. 100% Time")};
    for (int i = 0; i < 4; ++i) {
        // The four areas start at rows 14, 150, 286 and 422, each 120 high with 16 rows between
        // them.
        const QRect graph(43, 14 + 136 * i, 630, 120);
        // The shadow goes down first and the graph's fill covers most of it, so that only a strip
        // to the right and below remains.
        p.fillRect(graph.adjusted(1, 1, 3, 3), QColor(0, 0, 0, 40));
        p.setPen(grey(128));
        p.setBrush(Qt::NoBrush);
        // drawRect reaches one pixel beyond the width and height it is given. The outline
        // therefore falls just outside the fill on all sides: columns 42 and 673 around 43 to 672.
        p.drawRect(graph.adjusted(-1, -1, 0, 0));
        p.fillRect(graph, grey(246));

        p.save();
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // The origin moves to the graph's middle before the turn, so the text box can be given
        // around zero: its 120 pixels of length then run along the graph's height.
        p.translate(22, graph.center().y());
        p.rotate(-90);
        p.setFont(font(sansFamily(), 13, true));
        const QString title = artText(titles[i]);
        const QRectF box(-60, -9, 120, 18);
        // A pale copy goes under the dark title. Its offset of one pixel is down in the text's own
        // direction, which after the turn is to the right on the picture.
        p.setPen(QColor(255, 255, 255, 170));
        p.drawText(box.translated(0, 1), Qt::AlignCenter, title);
        p.setPen(grey(52));
        p.drawText(box, Qt::AlignCenter, title);
        p.restore();
    }
}

void Artist::paintIcon(QPainter &p) const
{
    paintIcon(p, kIconSize.width());
}

// The 64-pixel design, laid out afresh for each size: strokes and staff lines fall on whole
// pixels, and below 32 pixels the clef and the shadow give way so that the staff, its two sharps
// and the keys stay legible.
void Artist::paintIcon(QPainter &p, int size) const
{
    const double s = size / 64.0;
    const bool small = size < 32;
    p.setRenderHint(QPainter::Antialiasing, true);
    // The half pixel centres the frame's stroke on a row of pixels. At 64 pixels the tile runs
    // from 3.5 to 60.5, at 16 from 0.5 to 15.5.
    const double inset = std::floor(3 * s) + 0.5;
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    const double radius = 12 * s;
    p.setPen(Qt::NoPen);
    if (!small) {
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRoundedRect(tile.translated(1 * s, 1.5 * s), radius, radius);
    }
    QLinearGradient paper(0, tile.top(), 0, tile.bottom());
    paper.setColorAt(0, QColor(254, 251, 240));
    paper.setColorAt(1, QColor(236, 226, 200));
    p.setBrush(paper);
    const QColor frame(30, 60, 120);
    // The stroke shrinks with the icon but not below one pixel, where it would fade.
    p.setPen(QPen(frame, std::max(1.0, 1.5 * s)));
    p.drawRoundedRect(tile, radius, radius);

    // Keys along the bottom of the tile, clipped by its rounded corners.
    const double edge = std::max(1.0, std::round(s));
    QPainterPath clip;
    clip.addRoundedRect(tile.adjusted(edge, edge, -edge, -edge), radius - edge, radius - edge);
    p.save();
    p.setClipPath(clip);
    // Below 32 pixels every stroke is a whole pixel row or column.
    const double keysTop = small ? std::round(47 * s) + 1 : std::round(47 * s) + 0.5;
    // The line between paper and keys. At 16 pixels keysTop is round(11.75) + 1 = 13 and the line
    // fills row 12; at 64 keysTop is 47.5 and the line starts at 46.5.
    if (small)
        p.fillRect(QRectF(tile.left(), keysTop - 1, tile.width(), 1), frame);
    else
        p.fillRect(QRectF(tile.left(), keysTop - 1 * s, tile.width(), std::max(1.0, 1.2 * s)),
                   frame);
    const double keyWidth = tile.width() / 8;
    // Taken off both sides of a key, so the seam between two keys is twice as wide, one pixel in
    // the small icons.
    const double keyGap = small ? 0.5 : 0.4 * s;
    for (int i = 0; i < 8; ++i) {
        const QRectF key(tile.left() + i * keyWidth, keysTop, keyWidth, tile.bottom() - keysTop);
        p.fillRect(key.adjusted(keyGap, 0, -keyGap, 0), QColor(252, 252, 250));
    }
    const double blackWidth = small ? 1.0 : 4.4 * s;
    const double blackHeight = small ? std::max(2.0, std::round(8 * s)) : 8 * s;
    // A black key sits on the left edge of the white key numbered here. The eight white keys run
    // from C to C, so 3 and 7 are left out: there is no black key between E and F or B and C.
    const int blacks[] = {1, 2, 4, 5, 6};
    for (int b : blacks) {
        double left = tile.left() + b * keyWidth - blackWidth / 2;
        // Moved to a whole column, as a one-pixel key across two columns would blur into grey.
        if (small)
            left = std::round(left);
        p.fillRect(QRectF(left, keysTop, blackWidth, blackHeight), QColor(20, 20, 24));
    }
    // Lifts the clip before the staff; the small icon sets it again for its sharps.
    p.restore();

    const QColor ink(40, 40, 48);
    const QColor sharp(170, 24, 30);
    if (small) {
        // Five one-pixel lines two pixels apart, centred between the frame and the keys, and
        // two sharps drawn as pixel crosses: F sharp on the top line, C sharp in the third space.
        const int top = static_cast<int>(std::floor(tile.top() + edge));
        // At 16 pixels top is 1 and last is 13 - 3 = 10, which keeps a blank row above the line
        // over the keys.
        const int last = static_cast<int>(keysTop) - 3;
        const int space = 2;
        // Rows left over once the staff has its 4 * 2 + 1 = 9. At 16 pixels that is 10 - 1 + 1 - 9
        // = 1; half of it, rounded down, lifts the staff by 0, so its lines are rows 2, 4, 6, 8
        // and 10.
        const int free = last - top + 1 - (4 * space + 1);
        const int bottomRow = last - free / 2;
        const int left = static_cast<int>(std::ceil(tile.left() + edge));
        const int right = static_cast<int>(std::floor(tile.right() - edge));
        for (int line = 0; line < 5; ++line)
            p.fillRect(QRect(left, bottomRow - line * space, right - left, 1), ink);
        p.save();
        p.setClipPath(clip);
        // Draws a sharp of 5 x 5 pixels around the given row: two upright strokes and two level
        // ones, with the centre left open.
        const auto pixelSharp = [&](int x, int row) {
            p.fillRect(QRect(x + 1, row - 2, 1, 5), sharp);
            p.fillRect(QRect(x + 3, row - 2, 1, 5), sharp);
            p.fillRect(QRect(x, row - 1, 5, 1), sharp);
            p.fillRect(QRect(x, row + 1, 5, 1), sharp);
        };
        // The two sharps are 5 columns each and stand side by side around the middle: columns 3 to
        // 7 and 8 to 12 at 16 pixels. Their rows are then 10 - 8 = 2, the top line, and 10 - 5 =
        // 5, between the lines on 4 and 6.
        const int first = size / 2 - 5;
        pixelSharp(first, bottomRow - 4 * space);
        pixelSharp(first + 5, bottomRow - 5 * space / 2);
        p.restore();
        return;
    }

    // The staff: whole-pixel line spacing, its lines centred on pixel rows.
    const double space = std::round(5 * s);
    const double thickness = std::round(s);
    // At 64 pixels the space is 5, the lines are one pixel thick and the bottom line is centred on
    // 36.5, so it fills row 36. The spacing is a whole number, so the other lines fall on full
    // rows too.
    const double bottomY = std::round(36 * s) + 0.5;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ink);
    paintLines(p, std::round(8 * s), std::round(56 * s), bottomY, space, thickness);
    p.setRenderHint(QPainter::Antialiasing, true);
    // One space above the bottom line is the G line, which the treble clef curls around.
    paintGlyph(p, Glyph::GClef, std::round(10 * s), bottomY - space, space, QColor(10, 14, 30));
    // D major: F sharp on the top line, C sharp in the third space.
    const double firstSharp = std::round(30 * s);
    paintGlyph(p, Glyph::Sharp, firstSharp, bottomY - 4 * space, space, sharp);
    paintGlyph(p, Glyph::Sharp, firstSharp + std::round(7 * s), bottomY - 2.5 * space, space,
               sharp);
}

// Unlike render, this starts from a transparent image and keeps the alpha channel, so the area
// outside the rounded tile stays clear. The premultiplied format is for painting only; the result
// has plain alpha.
QImage Artist::renderIcon(int size) const
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, size);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Painted from back to front, with the wash first. The pieces are placed in fixed pixels, with
// only some centred on the listed width, so another picture size would need new numbers here.
void Artist::paintSplash(QPainter &p) const
{
    const QRect all(QPoint(0, 0), kSplashSize);
    QLinearGradient wash(0, 0, 0, kSplashSize.height());
    wash.setColorAt(0, QColor(253, 255, 252));
    wash.setColorAt(0.55, QColor(246, 249, 250));
    wash.setColorAt(1, QColor(226, 233, 240));
    p.fillRect(all, wash);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Faint staff lines sweeping behind the title.
    p.setPen(QPen(QColor(28, 48, 92, 22), 1.2));
    for (int line = 0; line < 5; ++line) {
        QPainterPath wave;
        const double y0 = 62 + line * 14;
        // Starts left of the picture, so the end of the stroke does not show.
        wave.moveTo(-10, y0 + 30);
        wave.cubicTo(200, y0 - 30, 520, y0 + 70, 745, y0);
        p.drawPath(wave);
    }

    p.setFont(font(serifFamily(), 104, true));
    const QRectF titleBox(0, 30, kSplashSize.width(), 130);
    // The shadow is the same text, 3 pixels right and 4 down, and must be drawn before the title
    // that covers it.
    p.setPen(QColor(0, 0, 0, 40));
    p.drawText(titleBox.translated(3, 4), Qt::AlignCenter, QStringLiteral("Velkora"));
    p.setPen(QColor(28, 48, 92));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Velkora"));
    p.setFont(font(sansFamily(), 22));
    p.setPen(QColor(84, 92, 104));
    p.drawText(
        QRectF(0, 160, kSplashSize.width(), 32), Qt::AlignCenter,
        //: The splash screen's subtitle, 22 pixels, at most 735 pixels wide.
        artText(QT_TRANSLATE_NOOP("Artwork", "Reading and writing key signatures in five clefs")));

    // Five staves, one per clef, each carrying a signature.
    //: The keys of the splash screen's five cards, 132 pixels wide.
    const Card cards[] = {{9, QT_TRANSLATE_NOOP("Artwork", "D major")},
                          {19, QT_TRANSLATE_NOOP("Artwork", "E♭ major")},
                          {38, QT_TRANSLATE_NOOP("Artwork", "G major")},
                          {48, QT_TRANSLATE_NOOP("Artwork", "A♭ major")},
                          {72, QT_TRANSLATE_NOOP("Artwork", "B major")}};
    const double cardWidth = 132, cardHeight = 122, gap = 9;
    // Five cards and four gaps take 5 * 132 + 4 * 9 = 696 pixels; what remains of the width is
    // split evenly.
    const double left = (kSplashSize.width() - 5 * cardWidth - 4 * gap) / 2;
    const double top = 214;
    for (int i = 0; i < 5; ++i) {
        const QRectF card(left + i * (cardWidth + gap), top, cardWidth, cardHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawRoundedRect(card.translated(2, 3), 9, 9);
        p.setBrush(QColor(255, 255, 255));
        p.setPen(QPen(QColor(180, 188, 200), 1));
        p.drawRoundedRect(card, 9, 9);
        p.save();
        // Rounded to whole pixels, since the staff lines are drawn without smoothing and a
        // fraction could make their thickness uneven.
        p.translate(std::round(card.left() + (cardWidth - kStaffSize.width()) / 2),
                    std::round(card.top() + 4));
        // paintStaff draws at the origin and changes the pen and the smoothing, so it runs between
        // save and restore.
        paintStaff(p, cards[i].question);
        p.restore();
        // The clef's name follows from the question, but the key's name is written out in the
        // table: whoever changes a card's number has to change its key as well.
        const Question q{cards[i].question};
        p.setFont(font(sansFamily(), 12, true));
        p.setPen(QColor(28, 48, 92));
        p.drawText(QRectF(card.left(), card.top() + 84, cardWidth, 16), Qt::AlignCenter,
                   artText(kCardClefs[static_cast<std::size_t>(q.clefIndex())]));
        p.setFont(font(sansFamily(), 12));
        p.setPen(QColor(84, 92, 104));
        p.drawText(QRectF(card.left(), card.top() + 100, cardWidth, 16), Qt::AlignCenter,
                   artText(cards[i].key));
    }

    // Two octaves of keys along the foot, the tonics of the cards picked out.
    const double keysLeft = 38, keysTop = 374, keyWidth = 659.0 / 14, keysHeight = 132;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(keysLeft - 6, keysTop - 8, 14 * keyWidth + 12, keysHeight + 14),
               QColor(40, 36, 34));
    p.fillRect(QRectF(keysLeft - 6, keysTop - 4, 14 * keyWidth + 12, 3), QColor(142, 28, 34));
    // White keys C D E F G A B twice; D, G and B are tonics of cards.
    const std::array<bool, 14> whiteTonic{false, true,  false, false, true,  false, true,
                                          false, false, false, false, false, false, false};
    for (int i = 0; i < 14; ++i) {
        // One pixel less than the pitch, so the dark bed shows through as the line between two
        // keys.
        const QRectF key(keysLeft + i * keyWidth, keysTop, keyWidth - 1, keysHeight);
        QLinearGradient face(0, key.top(), 0, key.bottom());
        const bool tonic = whiteTonic[static_cast<std::size_t>(i)];
        face.setColorAt(0, tonic ? QColor(196, 220, 250) : QColor(238, 238, 234));
        face.setColorAt(0.1, tonic ? QColor(176, 208, 248) : QColor(252, 252, 250));
        face.setColorAt(1, tonic ? QColor(140, 184, 240) : QColor(236, 236, 232));
        p.fillRect(key, face);
        p.fillRect(QRectF(key.left(), key.bottom() - 5, key.width(), 5),
                   tonic ? QColor(116, 160, 224) : QColor(214, 214, 210));
    }
    // Black keys after C, D, F, G, A of each octave; E flat and A flat are tonics of cards.
    const int blackAfter[] = {0, 1, 3, 4, 5};
    for (int octave = 0; octave < 2; ++octave) {
        for (int b = 0; b < 5; ++b) {
            // The middle of the seam after a white key. For the first black key that is 38 + 47.07
            // - 0.5 = 84.57, halfway between the end of C at 84.07 and the start of D at 85.07.
            const double centre = keysLeft + (octave * 7 + blackAfter[b] + 1) * keyWidth - 0.5;
            const QRectF key(centre - keyWidth * 0.3, keysTop, keyWidth * 0.6, keysHeight * 0.6);
            // The entries after D and after G, E flat and A flat, and only in the first octave, as
            // with the white tonics.
            const bool tonic = octave == 0 && (b == 1 || b == 3);
            p.fillRect(key, tonic ? QColor(40, 84, 170) : QColor(16, 16, 18));
            QLinearGradient face(0, key.top(), 0, key.bottom());
            face.setColorAt(0, tonic ? QColor(60, 110, 200) : QColor(34, 34, 38));
            face.setColorAt(1, tonic ? QColor(90, 140, 220) : QColor(64, 64, 70));
            p.fillRect(key.adjusted(3, 0, -3, -7), face);
        }
    }
}

// Lays out every question on one sheet, a row for each clef and a column for each signature, using
// the same paintStaff as the pictures.
QImage Artist::contactSheet(int scale) const
{
    const int margin = 90, header = 30, cellW = 132, cellH = 104;
    // The canvas has room for 15 columns and 5 rows: 90 + 15 * 132 = 2070 by 30 + 5 * 104 = 550,
    // times the scale. More signatures or clefs would fall outside it.
    QImage sheet(QSize(margin + 15 * cellW, header + 5 * cellH) * scale, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(scale);
    sheet.fill(QColor(232, 232, 232));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font(sansFamily(), 12, true));
    for (int s = 0; s < kSignatureCount; ++s) {
        // Columns run from seven flats to seven sharps: column 4 gives -3 and the heading 3♭,
        // column 7 gives none, column 9 gives 2♯.
        const int count = s - 7;
        const QString text = count == 0 ? QStringLiteral("none")
                                        : QStringLiteral("%1%2")
                                              .arg(std::abs(count))
                                              .arg(count < 0 ? QChar(0x266D) : QChar(0x266F));
        p.setPen(Qt::black);
        p.drawText(QRect(margin + s * cellW, 0, cellW, header), Qt::AlignCenter, text);
    }
    for (int c = 0; c < kClefCount; ++c) {
        p.setFont(font(sansFamily(), 13, true));
        p.setPen(Qt::black);
        p.drawText(QRect(0, header + c * cellH, margin, 81), Qt::AlignCenter,
                   QString::fromLatin1(kClefNames[static_cast<std::size_t>(c)]));
        for (int s = 0; s < kSignatureCount; ++s) {
            // Questions are numbered clef by clef: with 15 signatures, row 2 and column 8 give 2 *
            // 15 + 8 = 38, the third clef with one sharp.
            const int n = c * kSignatureCount + s;
            p.save();
            p.translate(margin + s * cellW + 4, header + c * cellH);
            paintStaff(p, n);
            p.restore();
            p.setFont(font(sansFamily(), 11));
            p.setPen(QColor(60, 60, 60));
            // The tonic names are read one place further on than the column: column 9 takes entry
            // 10.
            p.drawText(QRect(margin + s * cellW, header + c * cellH + 82, cellW, 16),
                       Qt::AlignCenter,
                       QStringLiteral("k%1 %2 major")
                           .arg(n)
                           .arg(QString::fromLatin1(kTonicNames[static_cast<std::size_t>(s + 1)])));
        }
    }
    p.end();
    // As in render, the finished sheet is handed over as plain pixels, without a device ratio.
    sheet.setDevicePixelRatio(1);
    return sheet;
}

} // namespace velkora::artwork
