// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>

namespace velkora::test {

// A point of the control, in root's coordinates, that no later sibling covers (black keys lie
// over white ones); the control's centre when every point is covered.
inline QPoint uncoveredPoint(QWidget *w, QWidget *root)
{
    for (int y = w->height() / 2; y < w->height(); y += 2)
        for (int x = w->width() / 2; x >= 1; x -= 2) {
            const QPoint at = w->mapTo(root, QPoint(x, y));
            if (root->childAt(at) == w)
                return at;
        }
    return w->mapTo(root, w->rect().center());
}

} // namespace velkora::test
