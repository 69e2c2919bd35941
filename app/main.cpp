// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/menu.h"
#include "app/module1.h"
#include "resources/pictures.h"
#include "trainer/window1.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

int main(int argc, char **argv)
{
    Module1::reset();
    App app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Velkora improves the reading and writing of key signatures."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    if (const QPixmap &icon = velkora::pictures::icon64x64(); !icon.isNull())
        QApplication::setWindowIcon(QIcon(icon));

    QTimer::singleShot(0, &app, [] { velkora::Menu::get()->installOn(window1()); });
    return app.exec();
}
