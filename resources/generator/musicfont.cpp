// SPDX-License-Identifier: MIT
#include "resources/generator/musicfont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

using velkora::engraving::Glyph;
using velkora::engraving::kGlyphNames;

// Collects the outline of one glyph. FT_Outline_Decompose passes each segment to the four
// callbacks below, which reach this struct through their user pointer. They return 0 because any
// other value would stop the decomposition.
struct Decomposer {
    QPainterPath path;
    double scale = 1.0; // font units per staff space, inverted

    // Font units grow upward and the path downward, hence the minus. With 1000 units per em a
    // staff space is 250, so (500, 250) becomes (2, -1).
    QPointF point(const FT_Vector *v) const { return {v->x * scale, -v->y * scale}; }
};

int moveTo(const FT_Vector *to, void *user)
{
    auto *d = static_cast<Decomposer *>(user);
    // FreeType reports no end of a contour, so the start of the next one closes it; the
    // constructor closes the last.
    d->path.closeSubpath();
    d->path.moveTo(d->point(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    auto *d = static_cast<Decomposer *>(user);
    d->path.lineTo(d->point(to));
    return 0;
}

int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    auto *d = static_cast<Decomposer *>(user);
    d->path.quadTo(d->point(control), d->point(to));
    return 0;
}

int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user)
{
    auto *d = static_cast<Decomposer *>(user);
    d->path.cubicTo(d->point(c1), d->point(c2), d->point(to));
    return 0;
}

} // namespace

MusicFont::MusicFont(const QString &fileName)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        m_error = QStringLiteral("FreeType did not start");
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, fileName.toLocal8Bit().constData(), 0, &face) != 0) {
        m_error = QStringLiteral("cannot open the music font %1").arg(fileName);
        FT_Done_FreeType(library);
        return;
    }
    // The C clef spans the staff exactly, so a staff space is a quarter of the em.
    const double unitsPerSpace = face->units_per_EM / 4.0;
    // Assumed true until a glyph fails, so a valid font has a path for every glyph.
    m_valid = true;
    for (int g = 0; g < velkora::engraving::kGlyphCount; ++g) {
        const char *name = kGlyphNames[static_cast<std::size_t>(g)];
        const FT_UInt index = FT_Get_Name_Index(face, const_cast<FT_String *>(name));
        // Index 0 means the name is unknown. FT_LOAD_NO_SCALE keeps the coordinates in font units,
        // which the scale below expects, and needs no size to be set.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            m_error = QStringLiteral("the music font has no glyph %1").arg(QLatin1String(name));
            m_valid = false;
            // Leaves the loop rather than the constructor, so that the face and the library are
            // still released.
            break;
        }
        Decomposer d;
        d.scale = 1.0 / unitsPerSpace;
        FT_Outline_Funcs funcs{};
        funcs.move_to = moveTo;
        funcs.line_to = lineTo;
        funcs.conic_to = conicTo;
        funcs.cubic_to = cubicTo;
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &d);
        d.path.closeSubpath();
        // With Qt's default odd-even rule, overlapping contours would leave holes.
        d.path.setFillRule(Qt::WindingFill);
        m_paths[static_cast<std::size_t>(g)] = d.path;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

const QPainterPath &MusicFont::path(velkora::engraving::Glyph glyph) const
{
    return m_paths[static_cast<std::size_t>(glyph)];
}
