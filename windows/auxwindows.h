// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace velkora {
struct GameSummary;
}

// Opening the auxiliary windows, for the windows whose menus answer the Help commands. Each
// window class has one instance: an open one comes to the front, a closed one is made anew.
namespace velkora {

void showAboutBox();
void showLicenseWindow();
// Shows the instructions window, or brings it to the front.
void showInstructions();
// Closes the instructions window when it is open, else shows it in front of the window.
void toggleInstructionsWithin(QWidget *window);
// The alert that a game cannot start, modal over the window.
void showAlertWithin(QWidget *window);
// An alert with a message of its own (and a line the user can copy, when not empty), modal over
// the window, or on its own without one.
void showMessageWithin(QWidget *window, const QString &message, const QString &copyable);
// The summary of a timed game that has run out, modal over the window.
void showSummaryWithin(QWidget *window, const GameSummary &summary);

} // namespace velkora
