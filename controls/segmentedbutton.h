// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picture.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace velkora {

// A horizontal strip of segments that the user toggles on and off with a click; it draws
// itself entirely. cSquareMultiButton and cSquareMultiButton2 are this one implementation
// with different metrics.
//
// Opening: the owner creates the control, places it, connects its events and then calls
// openControl(); Open is raised from there, so the owner's Open handler adds the segments
// (Additem) and sets their values before the first layout.
//
// MouseDown returns a boolean, so it is a handler rather than a signal: set it with
// setMouseDownHandler(). Without a handler the press stays with the control (false).
class SegmentedButton : public QWidget {
    Q_OBJECT

public:
    struct Metrics {
        int fixedHeight;
        int minimumSegmentWidth;
        // Added to iNameY to get the baseline at which captions are drawn.
        int captionBaselineShift;
    };

    using MouseDownHandler = std::function<bool(int x, int y, int index)>;

    // Per-segment lists, one entry per segment in segment order. Owners read them and write
    // bButtonVal; the others belong to the control.
    QList<QString> sName;
    QList<int> iButtonLeft;
    QList<int> iButtonWidth;
    QList<int> iNameX;
    QList<bool> bButtonEnabled;
    QList<Picture> pButtonIcon;
    QList<bool> bButtonVal;

    int iNameY = 0;
    bool bMouseDown = false;
    int iMouseInButton = -1;
    bool bUpdating = true;
    Picture pDis;

    const Metrics &metrics() const { return m_metrics; }

    void openControl();
    bool isOpen() const { return m_open; }

    void setMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

    void Additem(const QString &caption);
    void AddItem(const Picture &picture);
    void InsertItem(const QString &caption, int index);
    void InsertItem(const Picture &picture, int index);
    void RemoveItem(int index);
    void EnableButton(int index, bool enabled);
    void EnableButtons(const QList<int> &indices);
    void DisableButtons(const QList<int> &indices);
    void PauseUpdates();
    void ResumeUpdates();

    void Draw(QPainter &g);
    static void FillBevelRect(QPainter &g, int x, int y, int width, int height, QColor colour);

    // The control is live when its window is active and the control is enabled; only a live
    // control shows its on segments blue and unwashed.
    bool isLive() const;

    int segmentCount() const { return static_cast<int>(sName.size()); }
    // The font the captions are drawn in.
    QFont captionFont() const;

    // The segment that the keyboard (and assistive technology) acts on: Left and Right move it,
    // Return toggles it as a click does. 0 until moved.
    int focusSegment() const { return m_focusSegment; }
    // A click on the segment, press and release: the MouseDown handler may take it.
    void clickSegment(int index);

Q_SIGNALS:
    void Open();
    void Action(int index);
    void MouseMove(int x, int y, int index);

protected:
    SegmentedButton(Metrics metrics, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void insertSegment(int index, const QString &caption, const Picture &picture);
    void changeEnabled(const QList<int> &indices, bool enabled);
    void Render();
    void MouseIn(int x, int y);
    static Picture MakeSymbol(bool plus);
    void redraw();
    bool beginPress(int x, int y);
    void endPress();
    void drawFocusMark(QPainter &g);

    const Metrics m_metrics;
    MouseDownHandler m_mouseDown;
    bool m_open = false;
    int m_focusSegment = 0;
    bool m_keyHeld = false; // Return went down on the focus segment and has not come up
};

} // namespace velkora
