// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Settings that come with the application. The one setting today is the author's address behind
// the about box's mail link: the build supplies a default, and a line
//     author_email=someone@example.org
// in the user's Velkora configuration file replaces it (an empty value removes the link).
namespace velkora::config {

// Where the user's configuration file lives (it need not exist).
QString userConfigFile();

// The largest configuration file that is read; a larger one is ignored.
constexpr qint64 kMaxConfigFileSize = 64 * 1024;

// The bytes of a small regular file of the user's (at most kMaxConfigFileSize), or nothing: a
// missing file quietly, anything else (a FIFO, a device, a directory, a larger file, a read
// error) with one line on stderr. The open never waits, and no more than the limit is read.
std::optional<QByteArray> readSmallFile(const QString &file);

// The author's address in the file, unchecked, read now: the file's value if it has the key,
// else the build's default. Only a regular file of at most kMaxConfigFileSize bytes is read;
// anything else (a FIFO, a device, a directory, a larger file) is ignored with one line on
// stderr, and opening it never waits.
QString readAuthorEmail(const QString &file);

// readAuthorEmail of the user's file, read at the first call; later calls give the same value.
QString authorEmailSetting();

// Makes the next authorEmailSetting() read the file again.
void forgetSettings();

// True for a plain address (local@domain, ASCII letters, digits and . _ + - only, a dotted
// host name), nothing else: no spaces, no second address, no header fields, no control
// characters.
bool isPlainAddress(const QString &address);

// "mailto:" followed by the percent-encoded address, or an empty URL when the address is not
// plain. Nothing ever follows the address.
QUrl mailUrl(const QString &address);

// mailUrl of the configured address.
QUrl authorMailUrl();

} // namespace velkora::config
