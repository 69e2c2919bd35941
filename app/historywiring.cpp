// SPDX-License-Identifier: MIT
#include "app/historywiring.h"

#include "app/wiring.h"

#include "base/instance.h"
#include "core/judgedanswer.h"
#include "history/practicehistory.h"
#include "history/progresssettings.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStandardPaths>

namespace velkora {

namespace {

// Ties the main window's judged answers and its Practice menu to the stored history.
// connectProgress() makes the connections; progressSettings() and practiceHistory() build their
// objects at the first call and then hand out the same ones. A judged answer passes the Keep My
// Progress check, then goes to the history's record(). Forgetting and exporting reach the history
// the same way, each with a message in place of a null one. The pointers are QPointers, so they
// turn null when their object is deleted.
QPointer<ProgressSettings> g_settings;
QPointer<PracticeHistory> g_history;

// The texts of the history's commands.
class ProgressCommands {
    Q_DECLARE_TR_FUNCTIONS(velkora::ProgressCommands)
public:
    // The singular has a text of its own; other counts follow the user's locale, so 1234 reads
    // "1,234 answers" in US English.
    static QString answers(int n)
    {
        return n == 1 ? tr("one answer") : tr("%1 answers").arg(QLocale().toString(n));
    }
    static QString days(int n)
    {
        return n == 1 ? tr("one day") : tr("%1 days").arg(QLocale().toString(n));
    }
};

void alert(const QString &message, const QString &copyable = QString())
{
    showMessageWithin(Instance<Window1>::existing(), message, copyable);
}

// Runs once the history's pending writes are done. A history can exist and still hold no answers,
// which gets the same message as having no history.
void askToForget(Window1 *w, PracticeHistory *h)
{
    if (h->answerCount() == 0) {
        alert(ProgressCommands::tr("No progress has been kept."));
        return;
    }
    auto *box =
        new QMessageBox(QMessageBox::Warning, ProgressCommands::tr("Forget My Progress"),
                        ProgressCommands::tr("Your practice history holds %1 from %2 of practice. "
                                             "Forget them all?")
                            .arg(ProgressCommands::answers(h->answerCount()),
                                 ProgressCommands::days(h->dayCount())),
                        QMessageBox::NoButton, w);
    box->setObjectName(QStringLiteral("ForgetProgressQuestion"));
    box->setInformativeText(ProgressCommands::tr(
        "They cannot be brought back. To keep a copy, export your progress first."));
    QPushButton *forget =
        box->addButton(ProgressCommands::tr("Forget"), QMessageBox::DestructiveRole);
    forget->setObjectName(QStringLiteral("Forget"));
    // Cancel is the default, so pressing Enter does not forget anything.
    box->setDefaultButton(box->addButton(QMessageBox::Cancel));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With the history as receiver, the connection ends by itself if the history is deleted while
    // the question is open.
    QObject::connect(forget, &QPushButton::clicked, h, &PracticeHistory::forget);
    // open() returns at once, so the box lives on the heap and WA_DeleteOnClose frees it.
    box->open();
}

void forgetProgress(Window1 *w)
{
    PracticeHistory *h = practiceHistory();
    if (!h) {
        alert(ProgressCommands::tr("No progress has been kept."));
        return;
    }
    // The counts the question gives are the file's: it waits until the file is read and the
    // answers handed over are in it.
    h->afterWrites(w, [w, h] { askToForget(w, h); });
}

void exportProgress(Window1 *w)
{
    // This also works while Keep My Progress is off, as long as a history file exists.
    PracticeHistory *h = practiceHistory();
    if (!h) {
        alert(ProgressCommands::tr("No progress has been kept."));
        return;
    }
    const QString name = ProgressCommands::tr("Velkora progress %1.csv")
                             .arg(QDate::currentDate().toString(Qt::ISODate));
    auto *dialog = new QFileDialog(
        w, ProgressCommands::tr("Export Progress"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name),
        ProgressCommands::tr("CSV files (*.csv)"));
    dialog->setObjectName(QStringLiteral("ExportProgressDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "march" is saved as "march.csv".
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // fileSelected comes only when the dialog is accepted, so cancelling writes nothing. A failed
    // export is reported through the exported signal that practiceHistory() connects.
    QObject::connect(dialog, &QFileDialog::fileSelected, h, &PracticeHistory::exportCsv);
    dialog->open();
}

} // namespace

ProgressSettings *progressSettings()
{
    if (!g_settings)
        g_settings = new ProgressSettings(ProgressSettings::defaultFile(), qApp);
    return g_settings;
}

PracticeHistory *practiceHistory()
{
    if (g_history)
        return g_history;
    const QString file = PracticeHistory::defaultFile();
    if (!progressSettings()->keepProgress() && !QFileInfo::exists(file))
        return nullptr;
    g_history = new PracticeHistory(file, qApp);
    // Quitting waits for the answers handed over to be written; so does a program's end without
    // the event loop's quitting (a test's). That must come before Qt's SQL module closes every
    // connection, from this thread, in a clean-up of its own as the application object goes:
    // clean-ups run the last added first, and the module adds its own as its driver list is
    // first read, so it is read here, before ours is added.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete g_history.data(); });
    static const bool ending = [] {
        QSqlDatabase::drivers();
        qAddPostRoutine([] { delete g_history.data(); });
        return true;
    }();
    (void)ending;
    QObject::connect(g_history, &PracticeHistory::problem, g_history,
                     [](HistoryProblem, const QString &message, const QString &about) {
                         alert(message, QDir::toNativeSeparators(about));
                     });
    QObject::connect(
        g_history, &PracticeHistory::exported, g_history, [](bool ok, const QString &why) {
            if (!ok)
                alert(ProgressCommands::tr("The progress could not be exported: %1").arg(why));
        });
    g_history->open();
    // The Progress window shows it.
    setPracticeHistory(g_history);
    return g_history;
}

void connectProgress(Window1 *w)
{
    // The queued connection below keeps a copy of each JudgedAnswer until it is delivered, and Qt
    // needs the registered type for that.
    qRegisterMetaType<velkora::JudgedAnswer>();
    PracticeMenu *menu = w->practiceMenu();
    ProgressSettings *settings = progressSettings();
    // Set before toggled is connected, so that showing the stored choice does not write it back.
    menu->KeepProgress->setChecked(settings->keepProgress());
    if (settings->keepProgress())
        practiceHistory();
    // Switching off does not close an open history or remove its file; it only stops new answers
    // at the check below. Switching on opens the history at once, without waiting for an answer.
    QObject::connect(menu->KeepProgress, &QAction::toggled, settings, [](bool on) {
        if (!progressSettings()->setKeepProgress(on))
            qWarning("Velkora: the choice to keep progress could not be remembered");
        if (on)
            practiceHistory();
    });
    // Queued: the answer is handed over once its handler is done, the outcome on screen.
    QObject::connect(
        w, &Window1::answerJudged, settings,
        [](const JudgedAnswer &a) {
            // The setting is read when the queued call runs, so an answer still waiting when the
            // user switches off is not recorded.
            if (!progressSettings()->keepProgress())
                return;
            if (PracticeHistory *h = practiceHistory())
                h->record(PracticeHistory::recordOf(a));
        },
        Qt::QueuedConnection);
    QObject::connect(menu->ForgetProgress, &QAction::triggered, w, [w] { forgetProgress(w); });
    QObject::connect(menu->ExportProgress, &QAction::triggered, w, [w] { exportProgress(w); });
}

} // namespace velkora
