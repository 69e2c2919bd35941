// SPDX-License-Identifier: MIT
#include "controls/factory.h"

#include "controls/fonts.h"
#include "controls/groupframe.h"

#include <QGroupBox>
#include <QLabel>

namespace velkora {

// Gathers the repeated steps of building controls at fixed coordinates: choosing a font, naming,
// placing and colouring. The box functions share placed(), while label() does its own setup. New
// widgets belong to the parent passed in, which deletes them.
QFont systemFont(int pixelSize, bool bold)
{
    // The layouts were drawn on a Mac whose system font was Lucida Grande: their texts fit its
    // widths, not those of the desktop's font.
    return fonts::font(fonts::kLucidaGrande, pixelSize, bold);
}

QString indexedName(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
}

namespace {
// Works on either kind of box, since GroupFrame is a QGroupBox, and hands the same pointer back so
// callers can return it directly.
QGroupBox *placed(QGroupBox *box, QAnyStringView name, const QRect &geometry)
{
    box->setObjectName(name.toString());
    box->setGeometry(geometry);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}
} // namespace

QGroupBox *groupBox(QAnyStringView name, const QRect &geometry, QWidget *parent)
{
    return placed(new QGroupBox(parent), name, geometry);
}

QGroupBox *groupFrame(QAnyStringView name, const QRect &geometry, QWidget *parent)
{
    return placed(new GroupFrame(parent), name, geometry);
}

QLabel *label(QAnyStringView name, const QRect &geometry, const QFont &font, const QString &caption,
              QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name.toString());
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QLabel *pictureLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    // A QLabel centres its content vertically by default, which would shift a picture smaller than
    // the label.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void setTextColour(QWidget *control, QColor colour)
{
    // Changes a copy of the palette, so the control's other colours stay. Without a colour group
    // given, the new colour also applies while the control is disabled.
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    control->setPalette(pal);
}

} // namespace velkora
