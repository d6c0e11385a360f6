#pragma once
// The encodings a text file may come in and how each is decoded: the
// program's own Windows-1252, the UTF forms other programs write on Linux,
// and the two ISO Latin sets of older Unix files. Detection looks at the
// bytes only; where it guesses wrong (a Latin-1 file read as Windows-1252,
// UTF-16 without a byte-order mark) the user names the encoding instead.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TTextEncoding {
public:
    enum class TKind { Utf8, Utf16LE, Utf16BE, Windows1252, Latin1, Latin9 };

    // Every encoding, in the order a choice offers them.
    static QList<TKind> All();
    // "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1252", "ISO-8859-1", "ISO-8859-15".
    static QString Name(TKind kind);
    static QStringList Names();
    // The encoding of a name (case does not matter); nothing for an unknown name.
    static std::optional<TKind> FromName(const QString& name);

    // A UTF-8 or UTF-16 byte-order mark names its encoding; bytes that are
    // valid UTF-8 with at least one non-ASCII character are UTF-8; anything
    // else is Windows-1252 (plain ASCII reads the same in every encoding).
    static TKind Detect(const QByteArray& bytes);

    // The text of the bytes in the encoding. A byte-order mark of that
    // encoding at the start is dropped; bytes the encoding cannot read become
    // U+FFFD (UTF forms only: every byte has a character in the 8-bit sets).
    static QString Decode(const QByteArray& bytes, TKind kind);
};
