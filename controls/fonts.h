// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The font families the layouts name. Their texts were fitted to these fonts' widths, so where
// a family is missing a font of the same widths stands in for it (Liberation Sans and Arial
// share their widths, as do Liberation Serif and Times New Roman); the desktop's default sans
// is wider and pushes captions into their values.
namespace velkora::fonts {

inline constexpr char kLucidaGrande[] = "Lucida Grande";
// The main window's large marks name the family so, misspelt; it stands for the same font.
inline constexpr char kLucidiaGrande[] = "lucidia grande";
inline constexpr char kTimesNewRoman[] = "Times New Roman";

// The families that stand in for a missing one, in order of preference.
QStringList standInsFor(const QString &family);

// Registers the stand-ins with Qt's font matching, once: the program does it at start, and
// every font made below makes sure of it first.
void installFallbacks();

// The font of that family at a pixel size (the layouts give sizes in pixels).
QFont font(const char *family, int pixelSize, bool bold = false);

// The family a font of that family is drawn in on this machine.
QString resolvedFamily(const char *family);

} // namespace velkora::fonts
