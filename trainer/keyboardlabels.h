// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

namespace velkora {

// The names of the keyboard's spelled keys, drawn over the keyboard picture where each key's
// visible part is: sharps on the upper and flats on the lower halves of the black keys, the
// enharmonic spellings on the upper parts of E, F, B and C, the naturals below. It lies under
// the hit areas and takes no clicks, so the keyboard's picture and hit areas stay as they are.
class KeyboardLabels : public QWidget {
    Q_OBJECT
public:
    // Placed over the keyboard canvas, whose content-area rectangle is `keyboard`.
    KeyboardLabels(const QRect &keyboard, QWidget *parent);

    // The labels, in the language's texts, whose ink would leave the visible part of their
    // key; none, when the layout has found room for every one.
    QStringList labelsOutsideTheirKeys() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace velkora
