// SPDX-License-Identifier: MIT
#include "controls/menu.h"

#include "base/module1.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace velkora {

namespace {

// Shares one set of Help actions among all menu bars and sends a chosen command to the window in
// front. Triggering an action leads to dispatch, which asks that window for its answeredCommands
// and emits commandChosen only if the command is among them. The same answer decides which items
// are enabled: updateMenusFor runs as a Help menu opens and walks this list, so a command left out
// of it would keep its old enabled state. m_menuWindow ties both together, as frontWindow prefers
// it to the active window from the menu's opening until just after its closing.
constexpr MenuCommand kCommands[] = {MenuCommand::About, MenuCommand::MouseTips,
                                     MenuCommand::License, MenuCommand::Instructions};

// Climbs to the top-level window first, so a child widget will do. MenuClient is unrelated to
// QWidget, hence the dynamic_cast across; a null widget or a window of another kind gives nullptr.
MenuClient *clientOf(QWidget *w)
{
    return w ? dynamic_cast<MenuClient *>(w->window()) : nullptr;
}

} // namespace

Menu *Menu::get()
{
    // The application object owns the menu and must exist before the first call. The QPointer
    // turns null when the menu is destroyed with it, so a later call builds a new one instead of
    // returning a dead pointer.
    static QPointer<Menu> instance;
    if (!instance)
        instance = new Menu(QCoreApplication::instance());
    return instance;
}

Menu::Menu(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Menu"));
    const auto make = [this](const char *name, const QString &text, MenuCommand command) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        // Without NoRole, Qt on macOS may move an item such as About into the application menu
        // because of its text.
        a->setMenuRole(QAction::NoRole);
        // The front window is looked up when the action fires, not here, since the one action
        // serves every window.
        connect(a, &QAction::triggered, this,
                [this, command] { dispatch(command, frontWindow()); });
        return a;
    };
    aboutPLV = make("aboutPLV", tr("About Velkora"), MenuCommand::About);
    // Its text is set when a window that answers it brings the menus up to date.
    MouseTipsMenu = make("MouseTipsMenu", QStringLiteral(" "), MenuCommand::MouseTips);
    PLVLic = make("PLVLic", tr("License Agreement "), MenuCommand::License);
    instructionsmenu = make("instructionsmenu", tr("Instructions"), MenuCommand::Instructions);

    FileQuit = new QAction(tr("Quit"), this);
    FileQuit->setObjectName(QStringLiteral("FileQuit"));
    // Ctrl+Q is Command-Q on macOS; Windows has no standard quit key, so it gets Ctrl+Q too.
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);
    FileQuit->setMenuRole(QAction::QuitRole);
    connect(FileQuit, &QAction::triggered, this, &Menu::quit);
}

QString Menu::helpTitle()
{
    return tr("&Help");
}

QMenu *Menu::createHelpMenu(QWidget *parent, QWidget *window)
{
    auto *menu = new QMenu(helpTitle(), parent);
    // helpMenuOf finds the menu by this name, so the two must change together.
    menu->setObjectName(QStringLiteral("FileMenu"));
    menu->addAction(aboutPLV);
    menu->addAction(MouseTipsMenu);
    menu->addAction(PLVLic);
    menu->addAction(instructionsmenu);
    menu->addAction(FileQuit);
    // The window may be destroyed before the connection ends, so it is held weakly. On macOS it is
    // null, which leaves the active window as the front one.
    const QPointer<QWidget> owner(window);
    connect(menu, &QMenu::aboutToShow, this, [this, owner] {
        // Must come before the update, because frontWindow reads it.
        m_menuWindow = owner;
        updateMenusFor(frontWindow());
    });
    // The chosen item's action runs before queued calls, so it still sees its window.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_menuWindow = nullptr; }, Qt::QueuedConnection);
    });
    return menu;
}

QMenuBar *Menu::installOn(QWidget *window)
{
    Q_ASSERT(window);
#ifdef Q_OS_MACOS
    if (!m_applicationBar) {
        m_applicationBar = new QMenuBar(nullptr);
        m_applicationBar->addMenu(createHelpMenu(m_applicationBar, nullptr));
    }
    Q_UNUSED(window);
    return nullptr;
#else
    if (QMenu *existing = helpMenuOf(window))
        return qobject_cast<QMenuBar *>(existing->parentWidget());
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("Menu"));
    bar->addMenu(createHelpMenu(bar, window));
    // A window that is no QMainWindow and has no layout keeps the bar as a plain child, which
    // helpMenuOf still finds.
    if (auto *main = qobject_cast<QMainWindow *>(window))
        main->setMenuBar(bar);
    else if (window->layout())
        window->layout()->setMenuBar(bar);
    return bar;
#endif
}

QMenuBar *Menu::installWhereGlobal(QWidget *window)
{
    Q_ASSERT(window);
#ifndef Q_OS_MACOS
    if (!helpMenuOf(window)) {
        // A bar is native only where the platform offers a global menu bar.
        QMenuBar probe;
        if (!probe.isNativeMenuBar()) {
            // A shortcut works only for an action that belongs to some widget, so the window
            // itself carries Quit here.
            if (!window->actions().contains(FileQuit))
                window->addAction(FileQuit);
            return nullptr;
        }
    }
#endif
    return installOn(window);
}

void Menu::addWindowMenu(QWidget *window, QMenu *menu)
{
#ifdef Q_OS_MACOS
    // One bar for the whole application: the menu is in it whichever window is in front.
    Q_UNUSED(window);
    // On a bar without actions value(0) is nullptr, and insertMenu then appends.
    if (m_applicationBar && !m_applicationBar->actions().contains(menu->menuAction()))
        m_applicationBar->insertMenu(m_applicationBar->actions().value(0), menu);
#else
    QMenu *help = helpMenuOf(window);
    if (!help)
        return;
    auto *bar = qobject_cast<QMenuBar *>(help->parentWidget());
    if (!bar || bar->actions().contains(menu->menuAction()))
        return;
    bar->insertMenu(help->menuAction(), menu);
#endif
}

QMenu *Menu::helpMenuOf(const QWidget *window) const
{
    if (!window)
        return nullptr;
    // Only the window's own bars are searched, so a bar deeper inside a child widget is not
    // mistaken for its bar.
    const auto bars = window->findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QMenuBar *bar : bars) {
        if (auto *menu = bar->findChild<QMenu *>(QStringLiteral("FileMenu")))
            return menu;
    }
    return nullptr;
}

QWidget *Menu::frontWindow() const
{
    if (m_menuWindow)
        return m_menuWindow->window();
    return QApplication::activeWindow();
}

// updateMenusFor uses the result unchecked, so each command in kCommands needs a case here.
QAction *Menu::action(MenuCommand command) const
{
    switch (command) {
    case MenuCommand::About:
        return aboutPLV;
    case MenuCommand::MouseTips:
        return MouseTipsMenu;
    case MenuCommand::License:
        return PLVLic;
    case MenuCommand::Instructions:
        return instructionsmenu;
    }
    return nullptr;
}

void Menu::dispatch(MenuCommand command, QWidget *front)
{
    // The window is asked again even though unanswered items are disabled, because dispatch can
    // also be called directly with a window whose items were not brought up to date.
    MenuClient *client = clientOf(front);
    if (client && client->answeredCommands().contains(command))
        Q_EMIT commandChosen(command, front->window());
}

void Menu::updateMenus()
{
    updateMenusFor(frontWindow());
}

void Menu::updateMenusFor(QWidget *front)
{
    MenuClient *client = clientOf(front);
    // No client means an empty set, which disables all four items; Quit is not in the list and
    // stays enabled.
    const MenuCommands answered = client ? client->answeredCommands() : MenuCommands{};
    for (MenuCommand c : kCommands)
        action(c)->setEnabled(answered.contains(c));
    if (answered.contains(MenuCommand::MouseTips))
        MouseTipsMenu->setText(Module1::gBoxMouseVal ? tr("Turn Mouse Tips OFF")
                                                     : tr("Turn Mouse Tips ON"));
}

void Menu::quit()
{
    // Windows close the ordinary way first, so their close handlers run.
    QApplication::closeAllWindows();
    // Closing the windows need not end the event loop by itself, for instance when quitting on the
    // last closed window is turned off.
    QCoreApplication::quit();
}

} // namespace velkora
