// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QProgressBar>

namespace velkora {

// A thin progress bar for a countdown: the remaining fraction in the highlight colour from the
// left, the time gone in a light track after it, each over the bar's whole height and with no
// outline, so that even a few pixels high the bar reads at a glance.
class CountdownBar : public QProgressBar {
    Q_OBJECT
public:
    explicit CountdownBar(QWidget *parent);

    QColor remainingColour() const;
    QColor trackColour() const;
    // Width of the remaining part in pixels of the given density, truncated.
    int remainingWidth(qreal devicePixelRatio = 1.0) const;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace velkora
