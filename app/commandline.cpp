// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "base/buildconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace velkora::commandline {

namespace {

// The options QGuiApplication and QApplication take themselves; they are not shown in --help.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

QString programName(const QStringList &arguments)
{
    return arguments.isEmpty() ? QStringLiteral("velkora")
                               : QFileInfo(arguments.first()).fileName();
}

QString helpText(const QString &program)
{
    // In the user's language once the translations are in (see main.cpp).
    return QCoreApplication::translate(
               "velkora::commandline",
               "Usage: %1 [options]\n"
               "Velkora improves the reading and writing of key signatures: name the\n"
               "tonic of a signature on a piano keyboard, or pick the staff that carries\n"
               "a named key, in five clefs and seven modes.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and exit.\n"
               "  -v, --version  Show the version and exit.\n"
               "\n"
               "The usual Qt options (-platform, -style, -reverse, ...) are accepted.")
        .arg(program);
}

} // namespace

void describeApplication()
{
    // No display name of its own: where one is set, the platform appends it to every window
    // title ("Stats — Velkora"), and the windows show exactly their own titles.
    QCoreApplication::setApplicationName(QStringLiteral("Velkora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKORA_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Velkora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velkora.org"));
    // Window managers and docks match the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELKORA_APP_ID));
}

Outcome parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform), so every single-dash word is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString());
        if (o.takesValue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    const QString program = programName(arguments);
    const QString hint = QStringLiteral(" Try '%1 --help'.").arg(program);
    if (!parser.parse(arguments))
        return {Outcome::Action::Error, program + QStringLiteral(": ") + parser.errorText() + hint};
    if (parser.isSet(help))
        return {Outcome::Action::Help, helpText(program)};
    if (parser.isSet(version))
        return {Outcome::Action::Version, QCoreApplication::applicationName() + QLatin1Char(' ') +
                                              QCoreApplication::applicationVersion()};
    if (!parser.positionalArguments().isEmpty())
        return {Outcome::Action::Error, program +
                                            QStringLiteral(": unexpected argument '%1'.")
                                                .arg(parser.positionalArguments().first()) +
                                            hint};
    return {};
}

} // namespace velkora::commandline
