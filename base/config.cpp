// SPDX-License-Identifier: MIT
#include "base/config.h"

#include "base/buildconfig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <optional>
#include <string>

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

bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int digitValue(char c, int base)
{
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
    return d < base ? d : -1;
}

// One logical line of INI text from `at`: blank lines and comment lines are passed over, a
// backslash keeps the next character (a line end with it), and a line ends at a CR or LF
// outside quotes, or at a semicolon outside quotes (the rest of the line is a comment).
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

bool nextLine(const QByteArray &data, qsizetype &at, Line &line)
{
    const qsizetype size = data.size();
    while (at < size && isIniSpace(data[at]))
        ++at;
    line = Line{at, at, -1};
    bool quoted = false;
    qsizetype i = at;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1)
                ++line.start;
            else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char e = data[i++];
                if (i < size) {
                    const char f = data[i];
                    if ((e == '\n' && f == '\r') || (e == '\r' && f == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == line.start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isIniSpace(data[i]))
                    ++i;
                line.start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    at = i;
    line.end = i;
    return line.end > line.start;
}

// A key or section name as QSettings reads it: %XX and %UXXXX decoded, a backslash is a slash.
QString iniKey(QByteArrayView raw)
{
    QString key;
    for (qsizetype i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c == '\\') {
            key += u'/';
            ++i;
        } else if (c == '%' && i + 2 < raw.size() + 0 && i + 1 < raw.size()) {
            const bool wide = raw[i + 1] == 'U';
            const qsizetype from = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            int code = 0;
            qsizetype j = from;
            for (; j < raw.size() && j < from + digits; ++j) {
                const int d = digitValue(raw[j], 16);
                if (d < 0)
                    break;
                code = code * 16 + d;
            }
            if (j - from == digits) {
                key += QChar(char16_t(code));
                i = j;
            } else {
                key += QLatin1Char(c);
                ++i;
            }
        } else {
            key += QLatin1Char(c);
            ++i;
        }
    }
    return key;
}

// A value as QSettings reads it, split into its items: double quotes keep commas and
// semicolons, backslash escapes as in C (a backslash before a line end continues the line),
// unquoted commas split a list. Spaces and tabs are dropped at the start of an item and after a
// closing quote, and at the end of an item that has no quotes (but never those an escape wrote).
QStringList iniValue(QByteArrayView raw)
{
    QStringList items;
    QString item;
    QByteArray
        run; // plain bytes, decoded together so that a character of several bytes stays whole
    qsizetype chopLimit = 0;
    bool quoted = false;     // inside quotes
    bool itemQuoted = false; // the item had quotes
    bool skipping = true;
    const auto flush = [&] {
        item += QString::fromUtf8(run);
        run.clear();
    };
    const auto endItem = [&] {
        flush();
        if (!itemQuoted) {
            qsizetype n = item.size();
            while (n > chopLimit && (item[n - 1] == u' ' || item[n - 1] == u'\t'))
                --n;
            item.truncate(n);
        }
        items << item;
        item.clear();
        chopLimit = 0;
        itemQuoted = false;
        skipping = true;
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (skipping && (c == ' ' || c == '\t'))
            continue;
        if (skipping) {
            skipping = false;
            chopLimit = item.size();
        }
        if (c == '"') {
            flush();
            quoted = !quoted;
            itemQuoted = true;
            skipping = !quoted;
        } else if (c == '\\') {
            // A backslash that ends the text escapes nothing, and is dropped.
            if (i + 1 == raw.size())
                break;
            flush();
            const char e = raw[++i];
            if (e == '\n' || e == '\r') {
                if (i + 1 < raw.size() && (raw[i + 1] == '\n' || raw[i + 1] == '\r') &&
                    raw[i + 1] != e)
                    ++i;
            } else if (e == 'x' || digitValue(e, 8) >= 0) {
                const int base = e == 'x' ? 16 : 8;
                qsizetype j = base == 16 ? i + 1 : i;
                char16_t code = 0;
                for (int d; j < raw.size() && (d = digitValue(raw[j], base)) >= 0; ++j)
                    code = char16_t(code * base + d);
                // \x without a digit stands for nothing.
                if (j > (base == 16 ? i + 1 : i))
                    item += QChar(code);
                i = j - 1;
            } else {
                static constexpr char from[] = "abfnrtv";
                static constexpr char16_t to[] = u"\a\b\f\n\r\t\v";
                const char *at = std::char_traits<char>::find(from, 7, e);
                // ' " \\ ? stand for themselves; QSettings drops other unknown escapes.
                if (at)
                    item += QChar(to[at - from]);
                else if (e == '\'' || e == '"' || e == '\\' || e == '?')
                    item += QLatin1Char(e);
            }
            chopLimit = item.size();
        } else if (c == ',' && !quoted) {
            endItem();
        } else {
            run += c;
        }
    }
    endItem();
    return items;
}

// QSettings reads an item that starts with @ as a typed value: @@ is a plain @, @ByteArray() and
// @String() hold text, @Invalid() is no value; the other types (@Variant(), @Rect() ...) are
// no address, and read as empty.
std::optional<QString> typedItem(const QString &item)
{
    if (!item.startsWith(u'@'))
        return item;
    if (item.startsWith(u"@@"))
        return item.mid(1);
    if (!item.endsWith(u')'))
        return item;
    for (QStringView type : {u"@ByteArray(", u"@String("}) {
        if (item.startsWith(type))
            return item.mid(type.size(), item.size() - type.size() - 1);
    }
    if (item == u"@Invalid()")
        return std::nullopt;
    for (QStringView type : {u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("}) {
        if (item.startsWith(type))
            return QString();
    }
    return item;
}

// The value of a key outside any section (or in [General]) of INI text as QSettings reads it;
// the last line wins.
std::optional<QString> iniTopLevelValue(const QByteArray &text, QStringView key)
{
    std::optional<QString> value;
    QString section;
    qsizetype at = 0;
    Line line;
    while (nextLine(text, at, line)) {
        const QByteArrayView l(text.constData() + line.start, line.end - line.start);
        if (l.startsWith('[')) {
            qsizetype close = l.indexOf(']');
            QByteArray name =
                (close < 0 ? l.sliced(1) : l.sliced(1, close - 1)).toByteArray().trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.mid(1)) + u'/';
            else
                section = iniKey(name) + u'/';
            continue;
        }
        if (line.equals < 0)
            continue;
        const qsizetype eq = line.equals - line.start;
        const QString name = section + iniKey(l.first(eq).toByteArray().trimmed());
        if (name != key)
            continue;
        const QStringList items = iniValue(l.sliced(eq + 1));
        if (items.size() == 1) {
            value = typedItem(items.first());
        } else {
            QStringList texts;
            for (const QString &item : items)
                texts << typedItem(item).value_or(QString());
            // A list stays whole, joined, so that it is refused.
            value = texts.join(u',');
        }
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
