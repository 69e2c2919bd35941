// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "base/buildconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <iterator>

namespace velkora::commandline {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take themselves; --help
// names them in this order.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"icon", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"qmljsdebugger", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

// The Qt options as --help lists them, wrapped to the terminal's usual width.
QString qtOptionList()
{
    QString text =
        QCoreApplication::translate("velkora::commandline", "Qt's own options are accepted:");
    qsizetype lineStart = 0;
    for (const QtOption &o : kQtOptions) {
        const QString item =
            u'-' + QString::fromLatin1(o.name) + (&o == std::end(kQtOptions) - 1 ? u'.' : u',');
        if (text.size() - lineStart + 1 + item.size() > 76) {
            text += u'\n';
            lineStart = text.size();
        } else {
            text += u' ';
        }
        text += item;
    }
    return text;
}

// The line as it may reach a terminal: control characters (C0, DEL, C1) as \xHH, with \n, \r,
// \t and the backslash itself in their usual escapes, so that an argument can neither move
// the cursor nor send the terminal a command.
QString escapedForTerminal(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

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
               "\n")
               .arg(program) +
           qtOptionList();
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
        return {Outcome::Action::Error,
                escapedForTerminal(program + QStringLiteral(": ") + parser.errorText() + hint)};
    if (parser.isSet(help))
        return {Outcome::Action::Help, helpText(program)};
    if (parser.isSet(version))
        return {Outcome::Action::Version, QCoreApplication::applicationName() + QLatin1Char(' ') +
                                              QCoreApplication::applicationVersion()};
    if (!parser.positionalArguments().isEmpty())
        return {Outcome::Action::Error,
                escapedForTerminal(program +
                                   QStringLiteral(": unexpected argument '%1'.")
                                       .arg(parser.positionalArguments().first()) +
                                   hint)};
    return {};
}

} // namespace velkora::commandline
