// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace velkora {

// The instructions window: how the game types work, what every control does, and the Stats
// window's graphs and options, on three tabs. It is the one writer of Module1::ginfowindowOpen,
// which is true exactly while it is open.
class InfoWindow : public QWidget, public velkora::MenuClient {
    Q_OBJECT
public:
    static constexpr int kWidth = 690;
    // Tall enough to show the tab panel and the Close button below it.
    static constexpr int kHeight = 675;
    // The tab shown at opening: "Help".
    static constexpr int kFirstTab = 1;

    explicit InfoWindow(QWidget *parent = nullptr);
    ~InfoWindow() override;

    QTabWidget *TabPanel1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr;
    // The two columns of the Help and the Stats Window tab, each in an area that scrolls when
    // a language needs more lines than the tab shows.
    QScrollArea *HelpColumns = nullptr;
    QScrollArea *StatsColumns = nullptr;
    QLabel *StaticText9 = nullptr;  // names of the main window's controls
    QLabel *StaticText2 = nullptr;  // what they do
    QLabel *StaticText10 = nullptr; // the Stats window's graphs and options
    QLabel *StaticText1 = nullptr;  // what they do
    QPushButton *PushButton1 = nullptr;

    // Shows the window in front of the parent window, centred over it.
    void showWithin(QWidget *parent);

    // MenuClient: About, the licence, and Instructions, which leaves it as it is.
    velkora::MenuCommands answeredCommands() const override;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void placeTabControls();
};

} // namespace velkora
