// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/buildconfig.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Velkora"));
    setApplicationDisplayName(QStringLiteral("Velkora"));
    setApplicationVersion(QStringLiteral(VELKORA_VERSION));
    setOrganizationName(QStringLiteral("Velkora"));
}
