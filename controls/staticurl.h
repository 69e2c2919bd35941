// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLabel>

namespace velkora {

// A label that acts as a hyperlink: blue and underlined, magenta under the pointer, red while
// pressed; a click completed on it opens URL (or, when URL is empty, its caption) with the
// user's default handler for that kind of address, and raises ShowURLFailed when nothing
// could open it.
//
// Opening: the owner connects Open and calls openControl(); Open comes last, so the handler
// sets the caption and URL.
class StaticURL : public QLabel {
    Q_OBJECT

public:
    static constexpr QColor kNormal{0, 0, 255};
    static constexpr QColor kHover{255, 0, 255};
    static constexpr QColor kPressed{255, 0, 0};

    explicit StaticURL(QWidget *parent);

    QString URL;

    void openControl();
    // What a click completed on the label does: opens the address.
    void click();
    QColor TextColor() const;
    void setTextColor(QColor colour);

Q_SIGNALS:
    void Open();
    void ShowURLFailed(const QString &address);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static bool ShowURL(const QString &address);
    bool m_open = false;
};

} // namespace velkora
