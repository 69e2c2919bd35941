// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace velkora {

// The Help menu that every window carries, and Quit. One set of actions exists; each window
// gets a menu bar of its own whose Help menu holds those actions (on macOS the one application
// menu bar holds them). A command goes to the window in front: the window whose bar opened
// the menu, else the active window. A window says through MenuClient which commands it
// answers; an answered one is requested with commandChosen, and one it does not answer does
// nothing, its item shown disabled while that window is in front. The menu's own texts are
// the menu's: the mouse-tips item names what it would do, in the windows that answer it.
class Menu : public QObject {
    Q_OBJECT
public:
    // The one menu, created at its first use.
    static Menu *get();
    // The title of the menu bar's Help menu, mnemonic included.
    static QString helpTitle();

    QAction *aboutPLV = nullptr;
    QAction *MouseTipsMenu = nullptr;
    QAction *PLVLic = nullptr;
    QAction *instructionsmenu = nullptr;
    QAction *FileQuit = nullptr;

    // Gives the window a menu bar with the Help menu (a QMainWindow gets it as its menu bar;
    // another window gets it from its layout, see installOnLayout). Returns the bar, or
    // nullptr where the application has a single bar. Calling it again changes nothing.
    QMenuBar *installOn(QWidget *window);
    // The same for a small window that carries the menu only where it is the desktop's global
    // menu bar (macOS, a desktop with an application menu): elsewhere a bar of its own would
    // offer nothing but Quit, so the window gets no bar and only Quit's key. Returns the bar or
    // nullptr.
    QMenuBar *installWhereGlobal(QWidget *window);
    // Puts a menu of the window's own into its bar, just before Help (the window must have
    // its bar already). Calling it again changes nothing.
    void addWindowMenu(QWidget *window, QMenu *menu);
    // The Help menu of the window's bar, if it has one.
    QMenu *helpMenuOf(const QWidget *window) const;

    // The window commands go to now.
    QWidget *frontWindow() const;
    // Runs the command for the window as if it were in front (Quit needs no window).
    void dispatch(MenuCommand command, QWidget *front);
    // Brings the items up to date for the window in front (its EnableMenuItems): the items it
    // does not answer are disabled, and where it answers mouse tips the item says what
    // choosing it would do (Module1::gBoxMouseVal); other windows leave the item's text as it
    // was. Runs before the menu is shown and whenever mouse tips change.
    void updateMenus();
    void updateMenusFor(QWidget *front);

    // The action of a command.
    QAction *action(MenuCommand command) const;

Q_SIGNALS:
    // The one request of the Help menu: the window (a top-level window) answers the command.
    void commandChosen(velkora::MenuCommand command, QWidget *window);

private:
    explicit Menu(QObject *parent);
    QMenu *createHelpMenu(QWidget *parent, QWidget *window);
    void quit();

    QPointer<QWidget> m_menuWindow; // the window whose Help menu is open
#ifdef Q_OS_MACOS
    QMenuBar *m_applicationBar = nullptr;
#endif
};

} // namespace velkora
