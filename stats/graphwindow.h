// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"
#include "core/series.h"
#include "stats/graphpainter.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velkora {

class RoundRectangle;
class GraphCanvas;
class ReadOutBox;
class ReadOutLine;
class ReadOutOval;

// The Stats window: four graphs of a statistics series (the main window's) and a bar of drawing
// options. One instance at most (velkora::Instance<GraphWindow>, made by app/); it opens when it
// is created and is destroyed when it closes, so every opening starts from the creation values.
// It keeps no statistics of its own: every paint reads the series it was given afresh.
class GraphWindow : public QWidget, public velkora::MenuClient {
    Q_OBJECT
public:
    static constexpr QSize kSize{690, 620};
    static constexpr QSize kMinimumSize{681, 240};
    static constexpr int kMaximumExtent = 32000;

    // The help tags are given at the opening if mouseTips is on, and kept.
    GraphWindow(const velkora::Series &series, bool mouseTips, QWidget *parent = nullptr);
    ~GraphWindow() override;

    // The slot whose read-out is showing (-1 for none) and its graph.
    qint32 LastX = -1;
    qint32 LastY = 0;

    // Controls, in creation order.
    RoundRectangle *RoundRectangle1 = nullptr;
    std::array<velkora::GraphCanvas *, 4> GraphCanvas{};
    QPushButton *ResetButton = nullptr;
    QCheckBox *CheckTicks = nullptr;
    std::array<QLabel *, 11> StaticGridSize{};
    std::array<QRadioButton *, 5> RadioGridSize{};
    std::array<velkora::ReadOutLine *, 4> Line{}; // Line1 .. Line4
    QCheckBox *CheckColor = nullptr;
    QCheckBox *CheckStraight = nullptr;
    QCheckBox *CheckShadow = nullptr;
    velkora::ReadOutBox *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QCheckBox *CheckMouse = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    QLabel *Staticnumber = nullptr;
    velkora::ReadOutLine *Line5 = nullptr;
    velkora::ReadOutOval *Oval1 = nullptr;
    velkora::ReadOutBox *Canvas2 = nullptr;
    QLabel *StaticText2 = nullptr;

    QWidget *content() const { return m_content; }

    // The options as the controls hold them now.
    velkora::graph::GraphOptions options() const;

    // Handlers.
    void GraphCanvas_Paint(int index, QPainter &p);
    void GraphCanvas_MouseMove(int index, QPoint pos);
    void GraphCanvas_MouseEnter(int index);
    void GraphCanvas_MouseExit(int index);
    void ResetButton_Action();
    // The option controls' actions: repaint what changed of the four graphs, 0 to 3.
    void repaintGraphs();

    // The repaint after new statistics.
    void repaintWindow();
    // The seven read-out controls.
    void hideReadOut();

    // MenuClient: every Help command.
    velkora::MenuCommands answeredCommands() const override;

Q_SIGNALS:
    // The window's closing steps ran (at its close, or at the end of the run).
    void closed();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void createControls();
    void Open();
    void giveHelpTags();
    void nameForAssistiveTechnology();
    QString describeGraph(int index) const;
    void Close();

    const QImage &underlay(int index);

    const velkora::Series &m_series;
    // The parts of each graph asked to repaint since its last paint.
    std::array<QRect, 4> m_asked{};
    // What the graphs painted since the display's reading of them was last waited for, in the
    // window's pixels; and whether that wait is queued.
    QRegion m_paintedGraphs;
    bool m_releaseAsked = false;

    const bool m_mouseTips;
    QWidget *m_content = nullptr;
    bool m_closed = false;
};

// The chords held while the statistics drawer's Stats button is pressed: the first loads the
// demonstration data set, the second empties the graphs (both: fill, then empty). Neither is
// taken by the common desktops for themselves.
inline constexpr Qt::KeyboardModifiers kFillGraphChord = Qt::ControlModifier | Qt::ShiftModifier;
inline constexpr Qt::KeyboardModifiers kEmptyGraphChord = Qt::ControlModifier | Qt::AltModifier;

} // namespace velkora
