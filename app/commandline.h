// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before any application object exists so that --help,
// --version and a mistyped option never need a display.
namespace velkora::commandline {

// Exit status of a usage error, as the usual command-line convention has it.
constexpr int kUsageError = 2;

struct Outcome {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString text; // what to print: the help or version text on stdout, the error on stderr
};

// Name, version, organisation and desktop file name of the application, set on Qt's static
// application properties; safe to call before the application object is built.
void describeApplication();

// The outcome of the arguments (program name first). Qt's own options (-platform, -style, ...)
// are accepted and left to the application object.
Outcome parse(const QStringList &arguments);

} // namespace velkora::commandline
