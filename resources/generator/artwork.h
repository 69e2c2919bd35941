// SPDX-License-Identifier: MIT
#pragma once

#include "resources/generator/musicfont.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// Every picture of the application, painted from vectors so that each can be rendered at its
// natural size and, where the screen may be dense, at twice the resolution.
namespace velkora::artwork {

struct Picture {
    QString name;
    QSize size;     // in logical pixels
    bool hasDouble; // also written as name@2x.png
    std::function<void(QPainter &)> paint;
};

class Artist {
public:
    explicit Artist(const MusicFont &font);

    // Every picture resources/pictures.txt lists; a name it has no drawing for gets no paint.
    std::vector<Picture> pictures() const;

    // The pictures with words in them; each language gets its own copy, <language>/<name>.png
    // (the build lists the same names).
    static bool hasWords(const QString &name);

    // The picture painted at devicePixelRatio 1 or 2: the image has size * ratio pixels.
    static QImage render(const Picture &picture, int ratio);

    // All 75 staves in one image, a row per clef, labelled; scale 1 or more.
    QImage contactSheet(int scale) const;

    void paintStaff(QPainter &p, int question) const; // -1: the empty staff
    void paintClefButton(QPainter &p, Clef clef, bool selected) const;
    void paintKeyboard(QPainter &p) const;
    void paintStatsButton(QPainter &p, bool pressed) const;
    void paintDrawerBackdrop(QPainter &p) const;
    void paintPanelBackdrop(QPainter &p) const;
    void paintGraphsBackdrop(QPainter &p) const;
    void paintIcon(QPainter &p) const;           // the 64-pixel window icon
    void paintIcon(QPainter &p, int size) const; // the same artwork drawn for size x size pixels
    // The application icon for the desktop: size x size pixels on a transparent ground.
    QImage renderIcon(int size) const;
    void paintSplash(QPainter &p) const;

private:
    std::function<void(QPainter &)> painterFor(const QString &name) const;
    // A staff of five lines of the given spacing whose bottom line is centred on bottomY.
    void paintLines(QPainter &p, double left, double right, double bottomY, double space,
                    double thickness) const;
    void paintGlyph(QPainter &p, engraving::Glyph glyph, double x, double y, double space,
                    const QColor &colour) const;
    // Clef and signature on a staff whose lines start at left; returns the right end of the ink.
    double paintSignature(QPainter &p, Clef clef, int accidentals, double left, double bottomY,
                          double space, const QColor &colour) const;

    const MusicFont &m_font;
};

} // namespace velkora::artwork
