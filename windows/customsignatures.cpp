// SPDX-License-Identifier: MIT
#include "windows/customsignatures.h"

#include "controls/factory.h"
#include "core/catalogue.h"
#include "core/keynames.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velkora {

// Builds a grid of tick boxes for choosing practice signatures and offers the result as a set of
// flags. The constructor copies the given set into one box per pool item, with one tab per clef,
// and files each box in Item under the index the set uses for it. Later changes, made by hand or
// through the two whole-clef buttons, reach updateOk() by way of the boxes' toggled signal, and it
// rereads the boxes through selection(). The set passed in is not changed, so a new choice has to
// be fetched with selection().
CustomSignaturesDialog::CustomSignaturesDialog(const CustomSelection &ticked, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CustomSignatures"));
    setWindowTitle(tr("Custom Signatures"));
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("Tick the signatures to practise, in each clef and mode. Only "
                                  "the clefs and modes enabled in the settings are asked."),
                               this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setWordWrap(true);
    layout->addWidget(caption);

    Clefs = new QTabWidget(this);
    Clefs->setObjectName(QStringLiteral("Clefs"));
    for (int clef = 0; clef < kClefCount; ++clef) {
        auto *page = new QWidget(Clefs);
        page->setObjectName(indexedName("ClefPage", clef));
        auto *grid = new QGridLayout(page);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(2);
        for (int mode = 0; mode < kModeCount; ++mode) {
            auto *head = new QLabel(modeName(mode), page);
            head->setAlignment(Qt::AlignCenter);
            grid->addWidget(head, 0, mode + 1);
        }
        for (int s = 0; s < kSignatureCount; ++s) {
            // Questions are numbered clef by clef. With 15 signatures, the third one (s = 2) of
            // the second clef (clef = 1) is question 17, and with 7 modes its row of boxes takes
            // the indices 119 to 125.
            const Question q{clef * kSignatureCount + s};
            const QString signature = accidentalsText(q);
            grid->addWidget(new QLabel(signature, page), s + 1, 0);
            for (int mode = 0; mode < kModeCount; ++mode) {
                const PoolItem item{q.n, mode};
                auto *box = new QCheckBox(page);
                box->setObjectName(indexedName("Item", item.index()));
                //: A tick box's name for screen readers: the clef in full ("Treble clef"),
                //: signature, mode
                box->setAccessibleName(
                    tr("%1, %2, %3").arg(spokenClefName(clef), signature, modeName(mode)));
                // Ticked before the signal is connected, so that filling the grid does not call
                // updateOk() while Buttons is still null and Item is only partly filled.
                box->setChecked(ticked.test(static_cast<std::size_t>(item.index())));
                connect(box, &QCheckBox::toggled, this, &CustomSignaturesDialog::updateOk);
                grid->addWidget(box, s + 1, mode + 1, Qt::AlignCenter);
                Item[static_cast<std::size_t>(item.index())] = box;
            }
        }
        // Tabs are added in clef order, which makes a tab's index its clef number; tickShownClef()
        // depends on that.
        Clefs->addTab(page, clefName(clef));
        Clefs->tabBar()->setAccessibleTabName(clef, spokenClefName(clef));
    }
    layout->addWidget(Clefs);

    auto *row = new QHBoxLayout;
    TickClef = new QPushButton(tr("Tick the Whole Clef"), this);
    TickClef->setObjectName(QStringLiteral("TickClef"));
    // A push button in a dialog is auto-default unless told otherwise, and Return would then press
    // it when it has the focus.
    TickClef->setAutoDefault(false);
    ClearClef = new QPushButton(tr("Clear the Clef"), this);
    ClearClef->setObjectName(QStringLiteral("ClearClef"));
    ClearClef->setAutoDefault(false);
    connect(TickClef, &QPushButton::clicked, this, [this] { tickShownClef(true); });
    connect(ClearClef, &QPushButton::clicked, this, [this] { tickShownClef(false); });
    row->addWidget(TickClef);
    row->addWidget(ClearClef);
    row->addStretch();
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    row->addWidget(Buttons);
    layout->addLayout(row);
    // No toggled signal has reached updateOk() so far, so the OK button gets its first state here,
    // once the boxes and Buttons exist.
    updateOk();
}

CustomSelection CustomSignaturesDialog::selection() const
{
    CustomSelection out;
    for (int i = 0; i < kPoolItemCount; ++i)
        out.set(static_cast<std::size_t>(i), Item[static_cast<std::size_t>(i)]->isChecked());
    return out;
}

// Indices run by clef, then signature, then mode, so a clef is one unbroken run of 15 × 7 = 105
// items: clef 1 covers 105 to 209. A box already in the wanted state emits no signal; each of the
// others runs updateOk().
void CustomSignaturesDialog::tickShownClef(bool on)
{
    const int clef = Clefs->currentIndex();
    const int first = clef * kSignatureCount * kModeCount;
    for (int i = first; i < first + kSignatureCount * kModeCount; ++i)
        Item[static_cast<std::size_t>(i)]->setChecked(on);
}

void CustomSignaturesDialog::updateOk()
{
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(selection().any());
}

} // namespace velkora
