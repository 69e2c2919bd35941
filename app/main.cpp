// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/module1.h"
#include "trainer/window1.h"

#include <QCommandLineParser>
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

    QTimer::singleShot(0, &app, [] { window1(); });
    return app.exec();
}
