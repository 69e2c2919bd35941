// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace velkora {

// The large red "XX" over a staff. The requested face is 100 pixels bold; where the glyphs of
// that size would not fit the label the size steps down until they do, and the ink is centred.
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

private:
    void fitFont();
    QFont m_drawFont;
    bool m_fitted = false;
};

// "lucidia grande" bold at a pixel size; a bold sans of that size where the face is missing.
QFont trainerDisplayFont(int pixelSize);

} // namespace velkora
