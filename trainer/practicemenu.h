// SPDX-License-Identifier: MIT
#pragma once

#include "core/signatureset.h"

#include <QMenu>

#include <array>

class QAction;
class QActionGroup;

namespace velkora {

// The main window's Practice menu: the practice aids as check items, all unchecked at start,
// the signature sets as a submenu of one choice at a time (the sets drawn from the practice
// history and Custom… below a line), the Missed Signatures command and the practice history's
// items.
// It holds the actions only; the main window acts on them.
class PracticeMenu : public QMenu {
    Q_OBJECT
public:
    explicit PracticeMenu(QWidget *parent);

    // The menu's title on the menu bar, mnemonic included.
    static QString title();

    QAction *LabelKeys = nullptr;
    QAction *NamePressedKey = nullptr;
    QAction *ShowAnswer = nullptr;
    QMenu *Signatures = nullptr;
    std::array<QAction *, velkora::kSignatureSetCount> SignatureSet{};
    QAction *Summary = nullptr;
    QAction *MissedSignatures = nullptr;
    QAction *Progress = nullptr;
    // The practice history: kept while checked (remembered), forgotten, exported.
    QAction *KeepProgress = nullptr;
    QAction *ForgetProgress = nullptr;
    QAction *ExportProgress = nullptr;

    // Every command of the menu and its submenu, in menu order.
    QList<QAction *> commands() const;

    // The tips of the items show only while mouse tips are on.
    void showTips(bool on);

private:
    static QString setTip(velkora::SignatureSet set);

    QActionGroup *m_signatureGroup = nullptr;
};

} // namespace velkora
