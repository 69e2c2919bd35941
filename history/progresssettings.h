// SPDX-License-Identifier: MIT
#pragma once

#include "history/practicerecord.h"

#include <QList>
#include <QObject>
#include <QString>

namespace velkora {

// What Velkora remembers about keeping progress, in a small file of its own in the user's
// configuration folder:
//     keep_progress=true
//     custom_items=0,15,28
// (the items of the Custom… signature set by PracticeItem::index). Nothing is written until
// Keep My Progress is first turned on, so a first start leaves no file; the custom items are
// written only while it is on. The file is read like the configuration file: a regular file of
// at most 64 KiB, anything else ignored with a line on stderr (and never written over).
class ProgressSettings : public QObject {
    Q_OBJECT
public:
    // Reads the file now (a missing file gives the defaults: off, no custom items).
    explicit ProgressSettings(const QString &file = defaultFile(), QObject *parent = nullptr);

    // ~/.config/Velkora/progress.conf, or where the desktop keeps configuration.
    static QString defaultFile();
    QString file() const { return m_file; }

    bool keepProgress() const { return m_keep; }
    // Remembers the choice (turning it off writes the file only if it exists). False when the
    // file could not be written; the choice holds for this run all the same.
    bool setKeepProgress(bool on);

    // In the order given, without repeats or items out of range.
    QList<PracticeItem> customItems() const { return m_custom; }
    // Written to the file while Keep My Progress is on, else kept for this run only. False when
    // the file could not be written.
    bool setCustomItems(const QList<PracticeItem> &items);

    // The file's text for these settings, and the settings of a file's text (tests).
    static QByteArray text(bool keep, const QList<PracticeItem> &items);
    static void parse(const QByteArray &text, bool *keep, QList<PracticeItem> *items);

Q_SIGNALS:
    void keepProgressChanged(bool on);
    void customItemsChanged();

private:
    bool write();

    QString m_file;
    bool m_unreadable = false;
    bool m_keep = false;
    QList<PracticeItem> m_custom;
};

} // namespace velkora
