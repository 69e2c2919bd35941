// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace velkora {

// A short text on a small white tag with a coloured border, centred in the label's place, so
// that it stays readable over a staff and over the red "XX". It takes no clicks.
class NameTag : public QLabel {
    Q_OBJECT
public:
    NameTag(QColor colour, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_colour;
};

} // namespace velkora
