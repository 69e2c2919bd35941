// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

class QLabel;

namespace velkora {

class BackdropArea;
class StaticURL;

// The about box: icon, name, version, description and the mail link, in a column. A click on
// its background closes it, and so do Escape, Return and Space, unless Return is pressed on
// the link (reached with Tab), which opens it. When no program can open the link, an alert says so
// and shows the address. It answers no menu command.
class AquaAboutBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 284;
    static constexpr int kHeight = 217;

    explicit AquaAboutBox(QWidget *parent = nullptr);

    QLabel *icon = nullptr;
    QLabel *name = nullptr;
    QLabel *version = nullptr;
    QLabel *description = nullptr;
    velkora::StaticURL *homePage = nullptr;

    // Collapses a visible control: it is hidden, it and every control created after it move
    // up by the gap it leaves, and the window shrinks by that gap. The gap is the distance to
    // the top of the next control; the last control takes its own height and the space above
    // it, so the window's bottom margin stays.
    void hideControl(QWidget *control);

    // The fields in creation order.
    const std::vector<QWidget *> &controls() const { return m_controls; }
    QWidget *content() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void homePage_Open();
    void homePage_ShowURLFailed(const QString &url);

    velkora::BackdropArea *m_content = nullptr;
    std::vector<QWidget *> m_controls;
};

} // namespace velkora
