// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

#include <vector>

// The texts of the instructions window.
namespace velkora::help {

struct Entry {
    QString name;
    QString text;
    // The name as a screen reader says it, where the control's caption is shortened ("Av. 100%
    // Time"); empty when it is the name.
    QString spoken = {};
};

// Two columns that stand level: each name with a dot leader on the first line of its text,
// the text wrapped to the column's width, a blank line between entries. A screen reader reads
// the entries from `spoken` instead, one a line, each name with its text.
struct Columns {
    QString names;
    QString texts;
    int lines = 0;
    QString spoken;
};

// How the game types work, and how to test yourself.
QString generalText();
// How to play with the keyboard alone and what screen readers find; the end of generalText.
QString keyboardText();
// The main window's Practice menu, after the general text.
QString practiceAidsText();
// The controls of the main window and its two drawers.
std::vector<Entry> controlEntries();
// The Stats window's graphs and options.
std::vector<Entry> statsEntries();

// Lays the entries out for a font; the leaders end a few pixels before leaderWidth, where the
// text column begins, and the texts wrap at textWidth.
Columns columns(const std::vector<Entry> &entries, const QFont &font, int textWidth,
                int leaderWidth);

} // namespace velkora::help
