// SPDX-License-Identifier: MIT
#include "base/config.h"

#include "base/buildconfig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkora::config {

namespace {

constexpr auto kAuthorEmailKey = "author_email";
constexpr qsizetype kMaxLocal = 64;
constexpr qsizetype kMaxAddress = 254;
constexpr qsizetype kMaxLabel = 63;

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

void ignoreFile(const QByteArray &path, const char *reason)
{
    qWarning("Velkora: ignoring the configuration file %s: %s", path.constData(), reason);
}

// Why a file of this status is not read, or null when it may be.
const char *refusal(const struct stat &st)
{
    if (!S_ISREG(st.st_mode))
        return "not a regular file";
    if (st.st_size > kMaxConfigFileSize)
        return "larger than 64 KiB";
    return nullptr;
}

} // namespace

// The path is checked before it is opened, so that a device is never opened, and the descriptor
// again after, in case the file was swapped; some files lie about their size.
std::optional<QByteArray> readSmallFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            ignoreFile(path, std::strerror(errno));
        return std::nullopt;
    }
    if (const char *why = refusal(st)) {
        ignoreFile(path, why);
        return std::nullopt;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ignoreFile(path, std::strerror(errno));
        return std::nullopt;
    }
    const char *why = ::fstat(fd, &st) != 0 ? std::strerror(errno) : refusal(st);
    QByteArray data;
    if (!why) {
        data.resize(kMaxConfigFileSize + 1);
        qsizetype got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
            if (n == 0)
                break;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            got += n;
        }
        if (!why && got > kMaxConfigFileSize)
            why = "larger than 64 KiB";
        data.truncate(got);
    }
    ::close(fd);
    if (why) {
        ignoreFile(path, why);
        return std::nullopt;
    }
    return data;
}

namespace {

int digitValue(QChar c, int base)
{
    const int d = c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                  : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                  : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                           : -1;
    return d < base ? d : -1;
}

// A value of an INI line as QSettings reads it: double quotes keep spaces and commas, backslash
// escapes as in C, unquoted commas split a list (given back joined by commas, trimmed items),
// unquoted space at either end of an item dropped.
QString iniValue(QStringView raw)
{
    QStringList items;
    QString item;
    qsizetype kept = 0; // item's length without its trailing unquoted space
    bool quoted = false;
    const auto append = [&](QChar c) {
        item += c;
        kept = item.size();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && i + 1 < raw.size()) {
            const QChar e = raw[++i];
            if (e == u'x' || digitValue(e, 8) >= 0) {
                // \xHHHH or \OOO: as many digits as fit.
                const int base = e == u'x' ? 16 : 8;
                qsizetype j = base == 16 ? i + 1 : i;
                const qsizetype last = j + (base == 16 ? 4 : 3);
                char16_t code = 0;
                for (int d; j < last && j < raw.size() && (d = digitValue(raw[j], base)) >= 0; ++j)
                    code = char16_t(code * base + d);
                append(QChar(code));
                i = j - 1;
            } else {
                static constexpr char16_t from[] = u"abfnrtv";
                static constexpr char16_t to[] = u"\a\b\f\n\r\t\v";
                const qsizetype at = QStringView(from).indexOf(e);
                append(at >= 0 ? QChar(to[at]) : e);
            }
        } else if (c == u',' && !quoted) {
            item.truncate(kept);
            items << item;
            item.clear();
            kept = 0;
        } else if (c.isSpace() && !quoted) {
            if (!item.isEmpty())
                item += c;
        } else {
            append(c);
        }
    }
    item.truncate(kept);
    items << item;
    return items.join(u',');
}

// The value of a key outside any section (or in [General]) of INI text; the last line wins.
std::optional<QString> iniTopLevelValue(const QByteArray &text, QStringView key)
{
    std::optional<QString> value;
    bool topLevel = true;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A backslash at the end of a line joins the next one to it.
        while (line.endsWith(u'\\') && i + 1 < lines.size()) {
            line.chop(1);
            line += lines[++i];
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            const qsizetype end = trimmed.indexOf(u']');
            const QString section = trimmed.mid(1, end < 0 ? -1 : end - 1).trimmed();
            topLevel = section.compare(u"General", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        if (!topLevel || eq < 0 || QStringView(trimmed).left(eq).trimmed() != key)
            continue;
        value = iniValue(QStringView(trimmed).mid(eq + 1));
    }
    return value;
}

std::optional<QString> &cachedAuthorEmail()
{
    static std::optional<QString> value;
    return value;
}

} // namespace

QString userConfigFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("Velkora/velkora.conf"));
}

QString readAuthorEmail(const QString &file)
{
    const std::optional<QByteArray> text = readSmallFile(file);
    if (!text)
        return QStringLiteral(VELKORA_AUTHOR_EMAIL);
    // An unquoted comma makes the value a list: it stays whole, so that it is refused.
    return iniTopLevelValue(*text, QString::fromLatin1(kAuthorEmailKey))
        .value_or(QStringLiteral(VELKORA_AUTHOR_EMAIL));
}

QString authorEmailSetting()
{
    std::optional<QString> &value = cachedAuthorEmail();
    if (!value)
        value = readAuthorEmail(userConfigFile());
    return *value;
}

void forgetSettings()
{
    cachedAuthorEmail().reset();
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
