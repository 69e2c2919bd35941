// SPDX-License-Identifier: MIT
#pragma once

#include "core/practicepool.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

namespace velkora {

// Signatures ▸ Custom…: a teacher or student ticks the signatures to practise, per clef (a tab
// each) and mode (a column each). OK takes the ticks, Cancel or Escape leaves them as they were;
// OK stays disabled while nothing is ticked, since such a set could draw nothing.
class CustomSignaturesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomSignaturesDialog(const CustomSelection &ticked, QWidget *parent = nullptr);

    CustomSelection selection() const;

    QTabWidget *Clefs = nullptr;
    // By PoolItem::index(): question × 7 + mode.
    std::array<QCheckBox *, kPoolItemCount> Item{};
    QPushButton *TickClef = nullptr;  // ticks every signature and mode of the shown clef
    QPushButton *ClearClef = nullptr; // clears them
    QDialogButtonBox *Buttons = nullptr;

private:
    void tickShownClef(bool on);
    void updateOk();
};

} // namespace velkora
