// SPDX-License-Identifier: MIT
#include "history/progresssettings.h"

#include "base/config.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace velkora {

namespace {
// Loads, holds and saves two settings as key=value lines. The constructor parses the file when it
// can be read; after that a setter changes its member first, then saves the whole file where its
// condition allows, then signals. Every list passes through cleaned() on its way in or out, so
// memory and file hold the same items in the same order.
constexpr auto kKeepKey = "keep_progress";
constexpr auto kCustomKey = "custom_items";

QList<PracticeItem> cleaned(const QList<PracticeItem> &items)
{
    QList<PracticeItem> out;
    QSet<int> seen;
    for (const PracticeItem &item : items) {
        // Checked field by field, because index() folds them into one number: question 0 with mode
        // 7 would give 14, the index of question 1 with mode 0.
        if (item.question < 0 || item.question >= 75 || item.mode < 0 || item.mode >= 7 ||
            (item.task != Task::Identification && item.task != Task::Writing))
            continue;
        if (!seen.contains(item.index())) {
            seen.insert(item.index());
            out << item;
        }
    }
    return out;
}
} // namespace

ProgressSettings::ProgressSettings(const QString &file, QObject *parent)
    : QObject(parent), m_file(file)
{
    // A missing file leaves m_unreadable false, so write() may create it later. The symlink test
    // catches a dangling link, for which exists() is false.
    if (const auto data = config::readSmallFile(m_file))
        parse(*data, &m_keep, &m_custom);
    else
        m_unreadable = QFileInfo::exists(m_file) || QFileInfo(m_file).isSymLink();
}

QString ProgressSettings::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("Velkora/progress.conf"));
}

QByteArray ProgressSettings::text(bool keep, const QList<PracticeItem> &items)
{
    QByteArray out = "# Velkora: keeping your progress\n";
    out += QByteArray(kKeepKey) + '=' + (keep ? "true" : "false") + '\n';
    QByteArrayList indices;
    for (const PracticeItem &item : cleaned(items))
        indices << QByteArray::number(item.index());
    // An empty list leaves nothing after the '='; parse() then meets one empty field, which is no
    // number, and returns no items.
    out += QByteArray(kCustomKey) + '=' + indices.join(',') + '\n';
    return out;
}

void ProgressSettings::parse(const QByteArray &text, bool *keep, QList<PracticeItem> *items)
{
    *keep = false;
    items->clear();
    QList<PracticeItem> read;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith('#') || eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == kKeepKey) {
            *keep = value == "true";
        } else if (key == kCustomKey) {
            // A repeated key replaces the earlier list instead of adding to it.
            read.clear();
            for (const QByteArray &field : value.split(',')) {
                bool ok = false;
                const int i = field.trimmed().toInt(&ok);
                // A bad field is dropped alone; the valid indices, 0 to 1049, around it are kept.
                if (ok && i >= 0 && i < PracticeItem::kCount)
                    read << PracticeItem::fromIndex(i);
            }
        }
    }
    *items = cleaned(read);
}

bool ProgressSettings::setKeepProgress(bool on)
{
    if (on == m_keep)
        return true;
    // Set before write(), which saves the members and takes no arguments.
    m_keep = on;
    // Turning it off on a first start has nothing to remember.
    const bool ok = on || QFileInfo::exists(m_file) ? write() : true;
    Q_EMIT keepProgressChanged(on);
    return ok;
}

bool ProgressSettings::setCustomItems(const QList<PracticeItem> &items)
{
    // Cleaned before comparing, so a list that differs only in repeats or invalid items neither
    // writes nor signals.
    const QList<PracticeItem> next = cleaned(items);
    if (next == m_custom)
        return true;
    m_custom = next;
    const bool ok = m_keep ? write() : true;
    Q_EMIT customItemsChanged();
    return ok;
}

bool ProgressSettings::write()
{
    // Only ever the settings file itself: never through a directory or device in its place.
    // A file that could not be read is never written over: the choice holds for this run.
    if (m_unreadable) {
        qWarning("Velkora: not writing %s: it could not be read", qPrintable(m_file));
        return false;
    }
    const QFileInfo info(m_file);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // QSaveFile fills a temporary file and replaces the real one in commit(), so a failed save
    // leaves the old settings whole. commit() also reports an earlier write error.
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text(m_keep, m_custom));
    return out.commit();
}

} // namespace velkora
