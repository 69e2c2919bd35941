// SPDX-License-Identifier: MIT
#include "exerciser/statisticslabels.h"

#include "app/module1.h"
#include "drawers/settings2.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QLabel>

namespace velkora::exerciser {

// Compares the texts an open statistics drawer shows with those Module1 holds. It calls getvars
// first, then looks for the Settings2 window among the top-level widgets, finds its labels by
// object name and returns a description of the first difference, or nothing.
std::optional<QString> labelsMatch(Window1 *w)
{
    if (!Module1::gSettingsWindowOpen2)
        return std::nullopt;
    w->Drawer2->getvars();
    const std::pair<const char *, const QString *> labels[] = {
        {"StaticScore", &Module1::StaticScoreVal},
        {"StaticTestTime", &Module1::StaticTestTimeVar},
        {"StaticAvScore", &Module1::StaticAvScoreVar},
        {"StaticAvTime", &Module1::StaticAvTimeVar},
        {"StaticMinutes", &Module1::StaticMinutesVar},
    };
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qstrcmp(top->metaObject()->className(), "Settings2") != 0)
            continue;
        for (const auto &[name, text] : labels) {
            // A label not found under its name is passed over, not reported as a difference.
            auto *label = top->findChild<QLabel *>(QLatin1String(name));
            if (label && label->text() != *text)
                return QStringLiteral("%1 shows \"%2\", Module1 holds \"%3\"")
                    .arg(QLatin1String(name), label->text(), *text);
        }
    }
    return std::nullopt;
}

} // namespace velkora::exerciser
