// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLabel>

namespace velkora {

// The large red "XX" over a staff. The requested face is 100 pixels bold; where the glyphs of
// that size would not fit the label the size steps down until they do, and the ink is centred.
// Glyphs this large are past Qt's glyph cache and would be filled as outlines at every paint:
// at a whole device pixel ratio they are drawn once into a picture, which each paint copies.
class BigMark : public QLabel {
    Q_OBJECT
public:
    BigMark(const QString &text, QWidget *parent);

    // The largest pixel size, from the font's own down to kSmallestSize, at which the text's
    // ink fits the room.
    static int fittedPixelSize(const QFont &font, const QString &text, QSize room);
    static constexpr int kSmallestSize = 9;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    void fitFont();
    void drawMark(QPainter &p) const;
    QFont m_drawFont;
    QImage m_picture;
    // Shown and not yet painted whole since.
    bool m_showing = false;
    // Showing a child posts a later repaint of all of it; once the frame that showed the mark
    // has painted it whole, that repaint would only paint the same pixels again.
    bool m_dropUpdateLater = false;
    bool m_fitted = false;
};

// "lucidia grande" bold at a pixel size; a bold sans of that size where the face is missing.
QFont trainerDisplayFont(int pixelSize);

} // namespace velkora
