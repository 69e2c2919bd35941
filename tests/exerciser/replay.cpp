// SPDX-License-Identifier: MIT
#include "exerciser/replay.h"

#include "exerciser/exerciser.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>

#include <cstdio>

namespace velkora::exerciser {

// Runs a chosen subset of a seed's events in a second copy of the running program and brings the
// outcome back as text. The parent passes the indices in a temporary file; the child rebuilds the
// event list from the same seed and count, picks those indices, runs them and answers by exit code
// and by lines marked FAIL and LASTMS, which the parent parses.
Replay replayInChild(quint64 seed, int count, const std::vector<int> &indices, bool timeLast)
{
    QTemporaryFile list;
    Replay r;
    if (!list.open())
        return r;
    {
        QTextStream out(&list);
        for (int i : indices)
            out << i << '\n';
    }
    // The child opens the list by its name, so the buffered lines must reach the file before the
    // process starts.
    list.flush();
    QStringList args{QStringLiteral("--replay"), QString::number(seed), QString::number(count),
                     list.fileName()};
    if (timeLast)
        args << QStringLiteral("--time-last");
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("FAIL ")))
            r.message = line.mid(5);
        if (line.startsWith(QLatin1String("LASTMS ")))
            r.lastMs = line.mid(7).toDouble();
    }
    // A crash or an unreadable list also counts as a failure, though neither prints a FAIL line.
    r.failed = p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
    if (r.failed && r.message.isEmpty())
        r.message = QStringLiteral("the process ended abnormally (%1)").arg(p.exitCode());
    return r;
}

bool isReplay(const QStringList &args)
{
    return args.value(1) == QLatin1String("--replay");
}

int replayMain(const QStringList &args)
{
    const quint64 seed = args.value(2).toULongLong();
    const int count = args.value(3).toInt();
    QFile file(args.value(4));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    // The indices mean positions in this list, so seed, count and the profile from the inherited
    // environment must be the parent's.
    const std::vector<Event> all = makeEvents(seed, count, profileFromEnvironment());
    std::vector<Event> chosen;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            chosen.push_back(all[static_cast<std::size_t>(line.toInt())]);
    Exerciser exerciser(seed);
    const auto failure = exerciser.run(chosen);
    if (args.contains(QLatin1String("--time-last")))
        std::printf("LASTMS %f\n", exerciser.eventMs().empty() ? 0.0 : exerciser.eventMs().back());
    if (failure) {
        std::printf("FAIL %s\n", qPrintable(failure->message));
        return 1;
    }
    return 0;
}

} // namespace velkora::exerciser
