// SPDX-License-Identifier: MIT
#include "history/csvexport.h"

#include "core/catalogue.h"
#include "core/gametypes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace velkora {

// The texts of the file: its header and names.
class PracticeCsv {
    Q_DECLARE_TR_FUNCTIONS(velkora::PracticeCsv)
};

namespace {

// "3♭", "2♯", or "none": how many accidentals, and which.
QString signatureText(int question)
{
    // The sign carries the kind and the size the count: -3 gives "3♭", 2 gives "2♯", and 0 is
    // handled apart because it has neither.
    const int a = Question{question}.accidentals();
    if (a == 0)
        return PracticeCsv::tr("none");
    return QString::number(a < 0 ? -a : a) + (a < 0 ? QStringLiteral("♭") : QStringLiteral("♯"));
}

// Each field is quoted on its own before joining, so a comma inside a field cannot be taken for a
// separator. The line end belongs to the row, so the last row has one too.
QByteArray row(const QStringList &fields)
{
    QByteArrayList out;
    for (const QString &f : fields)
        out << csvField(f);
    return out.join(',') + "\r\n";
}

} // namespace

QByteArray csvField(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    // Text without a comma, quote or line break goes out unchanged. Searching the UTF-8 bytes is
    // sound, since these ASCII characters never occur inside a multi-byte sequence.
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    // Inner quotes are doubled before the outer ones are added, otherwise the outer ones would be
    // doubled as well: a"b becomes "a""b".
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

QByteArray practiceCsv(const std::vector<PracticeRecord> &records)
{
    // The byte-order mark must be the first three bytes of the output, ahead of the header row.
    QByteArray out = "\xEF\xBB\xBF";
    // An estimate that saves reallocations, not a limit: 100 records reserve 9856 bytes, and
    // longer texts still fit.
    out.reserve(qsizetype(records.size()) * 96 + 256);
    // The order of these titles must match the order of the fields in the loop below; nothing
    // checks one against the other.
    out += row({PracticeCsv::tr("Time (UTC)"), PracticeCsv::tr("Clef"),
                PracticeCsv::tr("Signature"), PracticeCsv::tr("Mode"), PracticeCsv::tr("Task"),
                PracticeCsv::tr("Game Type"), PracticeCsv::tr("Answer"), PracticeCsv::tr("Right"),
                PracticeCsv::tr("Try"), PracticeCsv::tr("Milliseconds")});
    const QString identification = PracticeCsv::tr("Identification");
    const QString writing = PracticeCsv::tr("Writing");
    for (const PracticeRecord &r : records) {
        const Question q{r.item.question};
        QString answer;
        // A writing answer with a chosen question is shown as that question's signature. A
        // negative chosenQuestion marks that there is none, and then the given tonic is shown, as
        // for identification.
        if (r.item.task == Task::Writing && r.chosenQuestion >= 0)
            answer = signatureText(r.chosenQuestion);
        else
            answer = PickLetter(r.givenTonic);
        const QString time =
            QDateTime::fromMSecsSinceEpoch(r.utcMilliseconds, Qt::UTC).toString(Qt::ISODateWithMs);
        // The range is checked before the table is indexed; a number outside it leaves the field
        // empty. The names are looked up in the translation context of the settings drawer, so
        // both places show the same words.
        const QString game = r.gameNum >= 0 && r.gameNum < kGameTypeCount
                                 ? QCoreApplication::translate(
                                       "velkora::Settings", kGameTypeNames[std::size_t(r.gameNum)])
                                 : QString();
        out += row({time, clefName(q.clefIndex()), signatureText(r.item.question),
                    modeButtonText(r.item.mode),
                    r.item.task == Task::Writing ? writing : identification, game, answer,
                    r.right ? QStringLiteral("1") : QStringLiteral("0"), QString::number(r.attempt),
                    QString::number(r.milliseconds)});
    }
    return out;
}

} // namespace velkora
