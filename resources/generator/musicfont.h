// SPDX-License-Identifier: MIT
#pragma once

#include "resources/generator/engraving.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <array>

// The engraving font's outlines, looked up by glyph name. Paths are in staff spaces with the
// glyph origin at (0, 0) and y growing downward, ready to be scaled to any staff size.
class MusicFont {
public:
    explicit MusicFont(const QString &fileName);

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }

    const QPainterPath &path(velkora::engraving::Glyph glyph) const;
    QRectF bounds(velkora::engraving::Glyph glyph) const { return path(glyph).boundingRect(); }

private:
    std::array<QPainterPath, velkora::engraving::kGlyphCount> m_paths;
    bool m_valid = false;
    QString m_error;
};
