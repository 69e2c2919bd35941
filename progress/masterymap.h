// SPDX-License-Identifier: MIT
#pragma once

#include "history/mastery.h"

#include <QWidget>

#include <array>

namespace velkora {

class FocusGroup;

// How a predicted recall is coloured: the Stats window's dot colours, red at half or less
// (an item that far gone is as good as forgotten), green at full recall.
QColor recallColour(double recall);
inline constexpr double kRecallFloor = 0.5;

// One cell: coloured by recall, marked when due; its figures are its tip, its accessible
// description and, while it is pointed at or focused, the map's details.
class MasteryCell : public QWidget {
    Q_OBJECT
public:
    MasteryCell(int row, int column, QWidget *parent);
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setState(const MasteryCellState &state)
    {
        m_state = state;
        update();
    }
    const MasteryCellState &state() const { return m_state; }

Q_SIGNALS:
    void shown(int row, int column); // pointed at or focused
    void left();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    int m_row;
    int m_column;
    MasteryCellState m_state;
    bool m_hovered = false;
};

// The mastery map of one clef: the 15 signatures across, the seven modes and the writing task
// down, a legend and the details of the cell pointed at or focused. The arrow keys move
// between the cells, which are one Tab stop.
class MasteryMap : public QWidget {
    Q_OBJECT
public:
    explicit MasteryMap(QWidget *parent);

    void setCells(int clef, const MasteryCells &cells);
    int clef() const { return m_clef; }
    MasteryCell *cell(int row, int column) const;
    // The cell whose details show; none when no cell is pointed at or focused.
    MasteryCell *shownCell() const { return m_shown; }

    // The name and the figures of a cell, as its tip and to screen readers.
    // Written ("B♭ Phrygian", "2.3 sec.") or as a screen reader says it ("B flat Phrygian",
    // "2.3 seconds").
    enum class NameForm { Written, Spoken };
    static QString cellName(int clef, int row, int column, NameForm form = NameForm::Written);
    static QString cellFigures(const MasteryCellState &s, NameForm form = NameForm::Written);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void showDetails(int row, int column);
    void drawLabels(QPainter &p) const;
    void drawLegend(QPainter &p) const;
    void drawDetails(QPainter &p) const;

    std::array<MasteryCell *, kMapCells> m_cells{};
    FocusGroup *m_focus = nullptr;
    MasteryCell *m_shown = nullptr;
    int m_clef = 0;
};

} // namespace velkora
