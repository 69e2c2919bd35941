// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"
#include "history/practicerecord.h"
#include "history/progressstats.h"
#include "history/scheduler.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <span>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace velkora {

class DayChart;
class MasteryMap;
class HistoryScheduler;
class RoundRectangle;

// The Progress window: what the kept practice history says. Along the top the totals, the
// streak and what is due for review today; at the left a chart of the chosen days; at the
// right the mastery map of the chosen clef; along the bottom the choices of days and clef.
// It keeps its own statistics and schedule of the history it is given and follows each
// answer added while it is open. One instance at most (made by app/); destroyed when closed.
class ProgressWindow : public QWidget, public velkora::MenuClient {
    Q_OBJECT
public:
    // `zone`: where the days are counted; none for the system's local time.
    explicit ProgressWindow(std::span<const PracticeRecord> history,
                            std::optional<QTimeZone> zone = std::nullopt,
                            QWidget *parent = nullptr);
    // The window of the program's history, through the schedule the draws use too: it shows
    // what the history holds and follows it, each answer as it is kept, the whole again when it
    // is read, forgotten or another history is followed.
    explicit ProgressWindow(const HistoryScheduler &schedule,
                            std::optional<QTimeZone> zone = std::nullopt,
                            QWidget *parent = nullptr);
    ~ProgressWindow() override;

    // The figures along the top: answers, right at the first try, median right time, days
    // practised, the streak and what is due today.
    enum Total { TotalAnswers, TotalFirstTry, TotalTime, TotalDays, TotalStreak, TotalDue };
    std::array<QLabel *, 6> TotalValue{};
    std::array<QLabel *, 6> TotalCaption{};
    QLabel *ChartCaption = nullptr;
    DayChart *Chart = nullptr;
    QLabel *MapCaption = nullptr;
    MasteryMap *Map = nullptr;
    RoundRectangle *OptionsBar = nullptr;
    QLabel *RangeCaption = nullptr;
    std::array<QRadioButton *, kDayRangeCount> RangeButton{};
    QLabel *ClefCaption = nullptr;
    std::array<QRadioButton *, 5> ClefButton{};
    QPushButton *CloseButton = nullptr;

    QWidget *content() const { return m_content; }
    DayRange range() const;
    int clef() const;

    // One more kept answer (a window of its own history; one that follows the program's
    // history is told by the schedule).
    void addRecord(const PracticeRecord &record);
    // The whole history anew (likewise).
    void setHistory(std::span<const PracticeRecord> history);
    // Everything shown, worked out again for the present moment.
    void refresh();

    // MenuClient: About, the licence and the instructions.
    velkora::MenuCommands answeredCommands() const override;

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void createControls();
    void layOutOptions();
    void fitOnScreen();
    void refreshTotals(qint64 now, QDate today);
    void refreshChart(QDate today);
    void refreshMap(qint64 now, QDate today);

    void setUp();
    void reread();

    std::optional<QTimeZone> m_zone;
    std::unique_ptr<ProgressStats> m_stats;
    // The schedule shown: the program's shared one, or one of the window's own history.
    QPointer<const HistoryScheduler> m_shared;
    std::unique_ptr<Scheduler> m_own;
    const Scheduler *m_scheduler = nullptr;
    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    bool m_closed = false;
};

} // namespace velkora
