#pragma once
// Text files as the program writes them: Windows-1252 bytes, CR LF line ends.
// Text that Windows-1252 cannot hold (Cyrillic, CJK, emoji) is not turned into
// "?": such a file is written as UTF-8 behind a byte-order mark instead, and
// every reader takes both forms.
// Writing is atomic (a temporary file in the same folder, written out, then
// renamed over the target), so a crash or a full disk never leaves half a file
// behind. A durable write also waits until the bytes are on the disk before the
// rename; a deferred one does not (a power loss may then take back the latest
// writes, never half of one) and is made durable later with SyncToDisk.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TTextFile {
public:
    enum class TSync { Durable, Deferred };

    // Reads the lines of a text file (see Decode). CR LF, LF and a lone CR
    // all end a line; a last line without an end is kept. Throws
    // EMovarixError when the file cannot be read.
    static QStringList ReadLines(const QString& path);
    // The file's bytes as they are. Throws EMovarixError when the file
    // cannot be read.
    static QByteArray ReadBytes(const QString& path);
    // The lines of a text, split as ReadLines splits them.
    static QStringList SplitLines(const QString& text);

    // The text of a file's bytes in the encoding TTextEncoding::Detect finds:
    // UTF-8 or UTF-16 after its byte-order mark (which is dropped), UTF-8
    // when the bytes are valid UTF-8 with at least one non-ASCII character,
    // Windows-1252 otherwise. A Windows-1252 text of letters such as "ä" is
    // never valid UTF-8 by chance in practice.
    static QString Decode(const QByteArray& bytes);

    // Writes the lines, each followed by CR LF, atomically: as Windows-1252
    // when every character has a byte there, else as UTF-8 with a BOM.
    static void WriteLines(const QString& path, const QStringList& lines, TSync sync = TSync::Durable);
    // The bytes WriteLines writes.
    static QByteArray Encode(const QStringList& lines);

    // Replaces the file's whole content atomically. Throws EMovarixError with
    // the system's reason when the file cannot be written; the old file then
    // stays as it was.
    static void WriteAtomically(const QString& path, const QByteArray& bytes, TSync sync = TSync::Durable);
    // Waits until the file's content is on the disk. Throws EMovarixError
    // when the file cannot be opened or synced.
    static void SyncToDisk(const QString& path);
};
