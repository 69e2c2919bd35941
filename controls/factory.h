// SPDX-License-Identifier: MIT
#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPixmap;
class QWidget;

// The small steps every window takes when it creates its controls at fixed places. Names are
// object names: a Latin-1 literal or a QString.
namespace velkora {

// The layouts' system font at a pixel size: the layouts give sizes in pixels.
QFont systemFont(int pixelSize, bool bold = false);

// The object name of element i of a control array: "key" and 5 give "key5".
QString indexedName(const char *name, int i);

// A frame around other controls. It takes no clicks: they go through to what it surrounds.
QGroupBox *groupBox(QAnyStringView name, const QRect &geometry, QWidget *parent);
// The same drawn by Velkora: a one-pixel line on the given rectangle, the inside untouched.
QGroupBox *groupFrame(QAnyStringView name, const QRect &geometry, QWidget *parent);

// A text at a fixed place that takes no clicks: they go to what lies under it.
QLabel *label(QAnyStringView name, const QRect &geometry, const QFont &font, const QString &caption,
              QWidget *parent);

// A control that only shows a picture (QLabel::setPixmap), at its top-left corner and at natural
// size.
QLabel *pictureLabel(QWidget *parent);

// The colour a label or check box writes its text in.
void setTextColour(QWidget *control, QColor colour);

} // namespace velkora
