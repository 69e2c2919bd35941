// SPDX-License-Identifier: MIT
#include "trainer/practicemenu.h"

#include "controls/factory.h"

#include <QAction>
#include <QActionGroup>

namespace velkora {

namespace {
// A tip as rich text, which the toolkit wraps at a readable width; plain text stays on one line.
QString wrapped(const QString &tip)
{
    // Escaping comes first, so that an & or < in a translated tip shows as itself and is not read
    // as markup. An empty tip must stay empty: Qt then falls back on the action's own text,
    // whereas an empty paragraph would count as a tip and show a blank box.
    return tip.isEmpty() ? tip : QStringLiteral("<p>%1</p>").arg(tip.toHtmlEscaped());
}
} // namespace

// The constructor calls this before its QMenu base exists, so it must not read any state of the
// object. It hides QMenu::title() and translates afresh at each call.
QString PracticeMenu::title()
{
    return tr("&Practice");
}

PracticeMenu::PracticeMenu(QWidget *parent) : QMenu(title(), parent)
{
    setObjectName(QStringLiteral("PracticeMenu"));
    // Builds one entry in the given menu, which owns the action; passing the menu lets the
    // signature sets go into the submenu through the same steps.
    const auto item = [this](QMenu *menu, const char *name, const QString &text, const QString &tip,
                             bool checkable) {
        auto *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        a->setToolTip(wrapped(tip));
        // On macOS Qt may otherwise move an entry into the application menu because of words in
        // its text.
        a->setMenuRole(QAction::NoRole);
        return a;
    };

    LabelKeys = item(this, "LabelKeys", tr("&Label the Keys"),
                     tr("Writes the name of every key on the keyboard: the sharp on the upper "
                        "and the flat on the lower half of each black key, E♯, F♭, B♯ and C♭ on "
                        "the upper parts of the white keys."),
                     true);
    NamePressedKey = item(this, "NamePressedKey", tr("&Name the Pressed Key"),
                          tr("After a wrong answer on the keyboard, the name of the key you "
                             "pressed shows under the red mark."),
                          true);
    ShowAnswer = item(this, "ShowAnswer", tr("Show the &Answer After Three Misses"),
                      tr("After the third wrong answer to the same question the right key or "
                         "staff is marked until you click it. Every answer still counts."),
                      true);

    Signatures = addMenu(tr("&Signatures"));
    Signatures->setObjectName(QStringLiteral("Signatures"));
    Signatures->menuAction()->setObjectName(QStringLiteral("SignaturesMenu"));
    // The tip goes on the submenu's own action, since that is the entry the parent menu shows.
    Signatures->menuAction()->setToolTip(wrapped(
        tr("Asks only the signatures of the chosen set, in every enabled clef and mode. C major "
           "belongs to every set above the line; those below it follow your practice history or "
           "your ticks.")));
    m_signatureGroup = new QActionGroup(this);
    m_signatureGroup->setExclusive(true);
    // The loop index serves as enum value, action data and array position at once, so the enum
    // must run from 0 without gaps.
    for (int i = 0; i < velkora::kSignatureSetCount; ++i) {
        const auto set = static_cast<velkora::SignatureSet>(i);
        if (i == velkora::kFirstPoolSet)
            Signatures->addSeparator();
        // The empty name is a placeholder, replaced on the next line by one built from the index.
        QAction *a = item(Signatures, "", velkora::signatureSetName(set), setTip(set), true);
        a->setObjectName(velkora::indexedName("SignatureSet", i));
        a->setData(i);
        // Joining the exclusive group makes ticking one set untick the one before.
        m_signatureGroup->addAction(a);
        SignatureSet[static_cast<std::size_t>(i)] = a;
    }
    // Exactly one set is ticked from the start. Code that connects to these actions after
    // construction does not hear this change.
    SignatureSet[0]->setChecked(true);

    Summary = item(this, "Summary", tr("S&ummary After a Timed Game"),
                   tr("When a 30-second game ends, a summary shows its answers, right and wrong, "
                      "the right answers per minute, their average time and the signature that "
                      "took longest."),
                   true);
    addSeparator();
    MissedSignatures = item(this, "MissedSignatures", tr("&Missed Signatures…"),
                            tr("Lists the signatures answered wrongly in this series, with their "
                               "misses and attempts, most missed first."),
                            false);
    Progress = item(this, "Progress", tr("&Progress…"),
                    tr("The kept answers day by day, how well you know each key now and what is "
                       "due for review."),
                    false);
    addSeparator();
    // Starts unticked, as a new checkable action does.
    KeepProgress = item(this, "KeepProgress", tr("&Keep My Progress"),
                        tr("Keeps every answer from now on in a practice history on this "
                           "computer. While it is off, nothing is written."),
                        true);
    ForgetProgress = item(this, "ForgetProgress", tr("&Forget My Progress…"),
                          tr("Deletes the practice history, once you have confirmed it."), false);
    ExportProgress =
        item(this, "ExportProgress", tr("&Export Progress…"),
             tr("Writes every kept answer to a CSV file, which a spreadsheet opens."), false);
    // Has to follow the creation of the submenu, which it dereferences.
    showTips(false);
}

QString PracticeMenu::setTip(velkora::SignatureSet set)
{
    // A set without a case here gets an empty tip, which wrapped() passes on unchanged.
    switch (set) {
    case velkora::SignatureSet::DueForReview:
        return tr("Asks the signatures your practice history says are due for review; when none "
                  "is due, those you are most likely to have forgotten.");
    case velkora::SignatureSet::WeakSignatures:
        return tr("Asks more often the signatures you missed or answered slowly lately.");
    case velkora::SignatureSet::Custom:
        return tr("Asks only the signatures you tick, per clef and mode.");
    default:
        return QString();
    }
}

// Lists the actions in menu order, leaving out the separators and the submenu's own entry. The
// list is written by hand, so a new entry has to be added here too.
QList<QAction *> PracticeMenu::commands() const
{
    QList<QAction *> list{LabelKeys, NamePressedKey, ShowAnswer};
    for (QAction *a : SignatureSet)
        list << a;
    list << Summary << MissedSignatures << Progress << KeepProgress << ForgetProgress
         << ExportProgress;
    return list;
}

void PracticeMenu::showTips(bool on)
{
    // Qt keeps this setting per menu and a submenu does not inherit it, so both are set.
    setToolTipsVisible(on);
    Signatures->setToolTipsVisible(on);
}

} // namespace velkora
