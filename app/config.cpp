// SPDX-License-Identifier: MIT
#include "app/config.h"

#include "app/buildconfig.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace velkora::config {

namespace {

// Finds the author's mail address and makes a mailto link of it. authorMailUrl() passes what
// authorEmailSetting() reads, the user's own setting or else the built-in address, to mailUrl().
// That gives a link only for an address isPlainAddress() accepts, and an empty QUrl otherwise. The
// accepted form is deliberately narrow: ASCII letters, digits and a few marks.
constexpr auto kAuthorEmailKey = "author_email";
constexpr qsizetype kMaxLocal = 64;
constexpr qsizetype kMaxAddress = 254;
constexpr qsizetype kMaxLabel = 63;

// ASCII only; QChar's own letter test would also let é through.
bool isAlnum(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isLocalPart(QStringView s)
{
    if (s.isEmpty() || s.size() > kMaxLocal || s.startsWith(u'.') || s.endsWith(u'.') ||
        s.contains(u".."))
        return false;
    for (QChar c : s) {
        if (!isAlnum(c) && c != u'.' && c != u'_' && c != u'+' && c != u'-')
            return false;
    }
    return true;
}

bool isLabel(QStringView s)
{
    if (s.isEmpty() || s.size() > kMaxLabel || s.startsWith(u'-') || s.endsWith(u'-'))
        return false;
    for (QChar c : s) {
        if (!isAlnum(c) && c != u'-')
            return false;
    }
    return true;
}

bool isHostName(QStringView s)
{
    const auto labels = s.split(u'.');
    if (labels.size() < 2)
        return false;
    for (QStringView label : labels) {
        if (!isLabel(label))
            return false;
    }
    // The last label names a top-level domain, which is never all digits.
    for (QChar c : labels.last()) {
        if (!c.isDigit())
            return true;
    }
    return false;
}

} // namespace

QString userConfigFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("Velkora/velkora.conf"));
}

QString authorEmailSetting()
{
    const QSettings file(userConfigFile(), QSettings::IniFormat);
    const QString key = QString::fromLatin1(kAuthorEmailKey);
    // A key that is present but empty does not fall back to the built-in address: the empty string
    // has no @, so no link is made.
    if (!file.contains(key))
        return QStringLiteral(VELKORA_AUTHOR_EMAIL);
    const QVariant value = file.value(key);
    // An unquoted comma makes the file's value a list: keep it whole so that it is refused.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

bool isPlainAddress(const QString &address)
{
    if (address.size() > kMaxAddress)
        return false;
    const qsizetype at = address.indexOf(u'@');
    if (at < 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    return isLocalPart(QStringView(address).left(at)) &&
           isHostName(QStringView(address).mid(at + 1));
}

QUrl mailUrl(const QString &address)
{
    if (!isPlainAddress(address))
        return {};
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@"), QUrl::StrictMode);
}

QUrl authorMailUrl()
{
    return mailUrl(authorEmailSetting());
}

} // namespace velkora::config
