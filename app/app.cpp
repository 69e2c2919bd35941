// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/buildconfig.h"
#include "controls/fonts.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name of its own: where one is set, the platform appends it to every window
    // title ("Stats — Velkora"), and the windows show their own titles only.
    setApplicationName(QStringLiteral("Velkora"));
    setApplicationVersion(QStringLiteral(VELKORA_VERSION));
    setOrganizationName(QStringLiteral("Velkora"));
    velkora::fonts::installFallbacks();
}
