// SPDX-License-Identifier: MIT
#pragma once

#include "resources/picturetable.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// Picture accessors: each picture is loaded from the application's resources at its first use
// and kept for the rest of the run; later uses return the very same object.
namespace velkora::pictures {

const QPixmap &byId(int id);
inline const QPixmap &byName(const QString &name)
{
    return byId(idOf(name).value_or(-1));
}

inline const QPixmap &k(int question)
{
    return byId(keySignatureId(question));
}
inline const QPixmap &k000()
{
    return byId(kK000);
}
inline const QPixmap &keyboard3f()
{
    return byId(kKeyboard3f);
}
inline const QPixmap &Instructions()
{
    return byId(kInstructions);
}
// A picture whose every row is of one colour, kept as a strip of its left columns in place of
// the whole: laid side by side across `size` (logical pixels), they give the whole's pixels.
struct RowStrip {
    QPixmap strip;
    QSize size;
};
// Read once and kept, as byId keeps its pictures; the whole picture is not kept.
const RowStrip &rowStrip(int id);

// The drawers' pinstripes.
inline const RowStrip &Instructions4()
{
    return rowStrip(kInstructions4);
}
inline const QPixmap &Graphs2e()
{
    return byId(kGraphs2e);
}
inline const QPixmap &icon64x64()
{
    return byId(kIcon64x64);
}

// The resource file a picture is read from: the user's language's copy where there is one, and
// on a dense screen the double-resolution drawing, which `doubled` then says; empty if none.
QString fileOf(const QString &name, bool dense, bool *doubled);
// The picture in such a file, read as PNG. Any thread may call it.
QImage readFile(const QString &file);

// The picture decoded afresh and not kept: for a picture shown once (the splash), which goes
// when its user lets it go.
QPixmap decoded(int id);

// Lets the kept picture go, when the only window that shows it closes (the Stats window's
// backdrop, 1.7 MB decoded); its next use reads it again. References to it must be gone.
void forget(int id);
// The picture as byId gives it, no longer kept from then on: for a picture read ahead whose one
// user keeps a copy of its own.
QPixmap taken(int id);

// How many times the picture with this id has been read from the resources (tests).
int loadCount(int id);

} // namespace velkora::pictures
