/*
 * Serialises TLibSettings into its little-endian byte record and parses it back field by field. A
 * cursor in the anonymous namespace tracks the read position. ExecutableRecord builds the
 * executable's own record through Write.
 */
#include "app/LibSettings.h"

#include "platform/Ansi.h"

#include <QtEndian>

namespace {

void Append16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Append32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Reads forward through a record; every read reports whether the record
// still held the bytes.
class TCursor {
public:
    explicit TCursor(const QByteArray& bytes) : bytes_(bytes) {}
    // Callers check Has before each Read16, Read32 or Take; the reads themselves do no bounds
    // check.
    bool Has(qsizetype n) const { return pos_ + n <= bytes_.size(); }
    std::uint16_t Read16() {
        const auto v = qFromLittleEndian<std::uint16_t>(bytes_.constData() + pos_);
        pos_ += 2;
        return v;
    }
    std::uint32_t Read32() {
        const auto v = qFromLittleEndian<std::uint32_t>(bytes_.constData() + pos_);
        pos_ += 4;
        return v;
    }
    QByteArray Take(qsizetype n) {
        QByteArray part = bytes_.mid(pos_, n);
        pos_ += n;
        return part;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

} // namespace

QByteArray TLibSettings::Write() const {
    // The magic is cut or padded with zero bytes to exactly four, so "KEX" is written as "KEX"
    // followed by a zero byte.
    QByteArray out = magic.left(4).leftJustified(4, '\0');
    Append32(out, value);
    Append16(out, value2);
    const QByteArray ansi = TAnsi::FromUnicode(ansiName);
    Append16(out, std::uint16_t(ansi.size()));
    out += ansi;
    // The UTF-16 name is stored as its count of code units followed by each unit's value.
    Append16(out, std::uint16_t(name.size()));
    for (QChar c : name)
        Append16(out, c.unicode());
    Append32(out, 0); // reserved
    Append32(out, version);
    return out;
}

bool TLibSettings::Read(const QByteArray& record, const QByteArray& expectedMagic, TLibSettings& out) {
    if (record.size() < 4 || record.left(4) != expectedMagic)
        return false;
    // Resetting first makes every field the record lacks keep its default rather than out's
    // earlier value; a record of "LDLL" plus four value bytes yields value2 7 and version 0.
    out = TLibSettings();
    out.magic = record.left(4);
    TCursor cursor(record);
    cursor.Take(4);
    // A record that ends early leaves the remaining fields at their
    // defaults; the version then reads as 0.
    out.version = 0;
    if (!cursor.Has(4))
        return true;
    out.value = cursor.Read32();
    if (!cursor.Has(2))
        return true;
    out.value2 = cursor.Read16();
    if (!cursor.Has(2))
        return true;
    const std::uint16_t n = cursor.Read16();
    // A name whose stated length runs past the end stops the parse here, and the name stays empty.
    if (!cursor.Has(n))
        return true;
    out.ansiName = TAnsi::ToUnicode(cursor.Take(n));
    if (!cursor.Has(2))
        return true;
    const std::uint16_t m = cursor.Read16();
    if (!cursor.Has(qsizetype(m) * 2))
        return true;
    for (int i = 0; i < m; ++i)
        out.name += QChar(cursor.Read16());
    // The reserved word and the version are read only together, so seven trailing bytes leave the
    // version at 0.
    if (!cursor.Has(8))
        return true;
    cursor.Read32(); // reserved
    out.version = cursor.Read32();
    return true;
}

QByteArray TLibSettings::ExecutableRecord() {
    TLibSettings record;
    record.magic = QByteArrayLiteral("KEXE");
    record.ansiName = QStringLiteral("Deutsch (Deutschland)");
    record.name = QStringLiteral("Deutsch");
    record.version = kVersion;
    return record.Write();
}
