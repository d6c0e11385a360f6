/*
 * Reads and writes the program's text files. Reading runs ReadBytes, then Decode with
 * TTextEncoding's detection, then SplitLines. Writing runs Encode, which picks Windows-1252 or
 * UTF-8 with a BOM for the whole file, then WriteAtomically. After a deferred write the bytes may
 * not be on disk yet; SyncToDisk on the same path makes them durable.
 */
#include "platform/TextFile.h"

#include "platform/Ansi.h"
#include "platform/MovarixError.h"
#include "platform/TextEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// A character below 0x80 always fits; a higher one fits unless TAnsi::ByteOf maps it to '?'.
bool FitsAnsi(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && c != QLatin1Char('?') && TAnsi::ByteOf(c.unicode()) == '?')
            return false;
    return true;
}

} // namespace

QString TTextFile::Decode(const QByteArray& bytes) {
    return TTextEncoding::Decode(bytes, TTextEncoding::Detect(bytes));
}

QStringList TTextFile::ReadLines(const QString& path) {
    return SplitLines(Decode(ReadBytes(path)));
}

QByteArray TTextFile::ReadBytes(const QString& path) {
    QFile file(path);
    // Both a failed open and a failed read throw, so a caller never receives a partial file as if
    // it were whole.
    if (!file.open(QIODevice::ReadOnly))
        throw EMovarixError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EMovarixError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

// For example, a CR LF b CR c LF gives a, b and c; a LF LF gives "a" and one empty line; empty
// text gives no lines.
QStringList TTextFile::SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is one line end, so the LF is skipped instead of producing
        // an extra empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QByteArray TTextFile::Encode(const QStringList& lines) {
    // One encoding serves the whole file: a single line that does not fit switches every line to
    // UTF-8. An empty list yields no bytes.
    bool ansi = true;
    for (const QString& line : lines)
        ansi = ansi && FitsAnsi(line);
    QByteArray bytes;
    if (!ansi)
        bytes = kUtf8Bom;
    for (const QString& line : lines) {
        bytes += ansi ? TAnsi::FromUnicode(line) : line.toUtf8();
        // The last line also gets CR LF.
        bytes += "\r\n";
    }
    return bytes;
}

void TTextFile::WriteLines(const QString& path, const QStringList& lines, TSync sync) {
    WriteAtomically(path, Encode(lines), sync);
}

void TTextFile::WriteAtomically(const QString& path, const QByteArray& bytes, TSync sync) {
    if (sync == TSync::Deferred) {
        // The template puts the temporary file in the target's folder, so the rename stays within
        // one file system.
        QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
        auto fail = [&] {
            throw EMovarixError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        };
        if (!file.open())
            fail();
        // The new file gets the old one's permissions, as a durable write
        // keeps them.
        if (QFileInfo::exists(path))
            file.setPermissions(QFile::permissions(path));
        // On a short write or a failed flush the old file stays in place, and the temporary file
        // is removed when the exception unwinds the stack.
        if (file.write(bytes) != bytes.size() || !file.flush())
            fail();
        file.close();
        // rename() replaces the target in one step; the temporary file is
        // removed by its destructor when it fails.
        if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
            fail();
        file.setAutoRemove(false);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EMovarixError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    // QSaveFile buffers: a full disk shows only when the buffer is flushed,
    // and commit() would still rename the cut-off file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw EMovarixError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void TTextFile::SyncToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EMovarixError(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close(), which may overwrite it, so the message gives fsync's reason.
    const int error = errno;
    ::close(fd);
    if (!synced)
        throw EMovarixError(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(error))));
}
