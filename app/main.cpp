// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/module1.h"
#include "app/translation.h"
#include "app/wiring.h"
#include "controls/menu.h"
#include "resources/pictures.h"
#include "windows/startupscreen.h"
#include "windows/windowframe.h"

#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char **argv)
{
    Module1::reset();
    App app(argc, argv);
    velkora::installTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Velkora improves the reading and writing of key signatures."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    if (const QPixmap &icon = velkora::pictures::icon64x64(); !icon.isNull())
        QApplication::setWindowIcon(QIcon(icon));
    velkora::Menu::get();

    // The splash is the first window; it brings up the main window as it closes.
    StartupScreen *splash = splashScreen();
    velkora::centreOnScreen(splash);
    splash->show();
    splash->repaint();
    return app.exec();
}
