// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/commandline.h"
#include "app/wiring.h"
#include "base/module1.h"
#include "base/translation.h"
#include "controls/accessible.h"
#include "controls/menu.h"
#include "platform/desktop.h"
#include "platform/windowservices.h"
#include "resources/pictures.h"
#include "windows/splashpicture.h"
#include "windows/startupscreen.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    Module1::reset();

    // The options are read before the application object exists: --help, --version and a usage
    // error answer on the terminal and never open the display.
    namespace cl = velkora::commandline;
    cl::describeApplication();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (const cl::Outcome outcome = cl::parse(arguments); outcome.action) {
    case cl::Outcome::Action::Help: {
        // The help speaks the user's language: the translations need an application object,
        // though not the display.
        QCoreApplication translating(argc, argv);
        velkora::installTranslations();
        std::fputs(qPrintable(cl::parse(arguments).text + QLatin1Char('\n')), stdout);
        return 0;
    }
    case cl::Outcome::Action::Version:
        std::fputs(qPrintable(outcome.text + QLatin1Char('\n')), stdout);
        return 0;
    case cl::Outcome::Action::Error:
        std::fputs(qPrintable(outcome.text + QLatin1Char('\n')), stderr);
        return cl::kUsageError;
    case cl::Outcome::Action::Run:
        break;
    }

    velkora::keepSessionBusFromAutolaunching();
    velkora::App app(argc, argv);
    velkora::installTranslations();
    // Decoded on its own thread while the splash is made and mapped.
    velkora::splashpicture::beginDecoding();
    velkora::Menu::get();
    velkora::installControlAccessibility();

    // The splash is the first window; it brings up the main window as it closes.
    velkora::StartupScreen *splash = velkora::splashScreen();
    velkora::centreOnScreen(splash);
    // The installed icon in the sizes a window manager shows; the built-in picture serves an
    // uninstalled run. It is looked up once the splash is on the screen, which need not wait: on
    // a timer, which comes after the window system's requests have been sent (a queued call
    // would come before, and the frame would wait).
    QObject::connect(splash, &velkora::StartupScreen::firstFramePainted, &app, [] {
        QTimer::singleShot(0, [] {
            QApplication::setWindowIcon(velkora::windowIcon(QStringLiteral(VELKORA_APP_ID),
                                                            QIcon(velkora::pictures::icon64x64())));
        });
    });
    splash->show();
    splash->repaint();
    return app.exec();
}
