// SPDX-License-Identifier: MIT
#pragma once

#include "history/progressstats.h"

#include <QDate>
#include <QWidget>

#include <optional>
#include <vector>

namespace velkora {

// The chart of practice by day: three graphs over the same days, drawn as the Stats window draws
// its graphs (a light rounded panel, grid, shadowed lines coloured green for good and red for
// poor): the answers of each day, the share right at the first try and the median time of the
// right answers. A day without practice is a gap. Pointing at a day, or stepping to it with
// the arrow keys, shows its figures.
class DayChart : public QWidget {
    Q_OBJECT
public:
    enum Graph { Answers, FirstTry, MedianTime };

    explicit DayChart(QWidget *parent);

    // The days from `first` to `last`, and the figures of those practised among them, earliest
    // first. The read-out stays on its day if the day is still shown.
    void setDays(QDate first, QDate last, std::vector<DayFigures> practised);

    QDate firstDay() const { return m_first; }
    QDate lastDay() const { return m_last; }
    const std::vector<DayFigures> &practised() const { return m_days; }

    // The day whose figures show, if any.
    std::optional<QDate> selectedDay() const;
    void selectDay(std::optional<QDate> day);

    // The scale tops of the answers and time graphs (answers; milliseconds).
    int answersTop() const { return m_answersTop; }
    qint64 timeTop() const { return m_timeTop; }

    // Where a graph lies in the chart, and its plotting area (the baseline is its bottom).
    static QRect graphRect(int graph);
    static QRectF plotRect(int graph);
    // The centre of a day's column, in chart pixels.
    double columnCentre(QDate day) const;
    // The day under a chart column; none outside the days shown.
    std::optional<QDate> dayAt(double x) const;

    // What a screen reader says of the chart: its selected day's figures, or what it shows.
    QString description() const;
    // The figures of a practised day as lines of text: its date, answers, first-try share and
    // median right time.
    // Written as the read-out shows them, or as a screen reader says them (units, months and
    // weekdays in full).
    enum class Form { Written, Spoken };
    static QStringList dayLines(const DayFigures &d, Form form = Form::Written);

Q_SIGNALS:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    int dayCount() const;
    const DayFigures *figuresOf(QDate day) const;
    int indexOfPractised(QDate day) const;
    double valueY(int graph, const DayFigures &d, bool *offScale = nullptr) const;

    void drawGraph(QPainter &p, int graph) const;
    void drawTitle(QPainter &p, int graph) const;
    void drawGrid(QPainter &p, int graph) const;
    void drawBars(QPainter &p) const;
    void drawLine(QPainter &p, int graph) const;
    void drawAxis(QPainter &p, int graph) const;
    void drawReadOut(QPainter &p) const;

    QDate m_first;
    QDate m_last;
    std::vector<DayFigures> m_days;
    int m_answersTop = 10;
    qint64 m_timeTop = 5000;
    std::optional<QDate> m_selected;
};

// The top of a scale that holds `value`: 1, 2 or 5 times a power of ten, at least `least`.
qint64 niceTop(qint64 value, qint64 least);

} // namespace velkora
