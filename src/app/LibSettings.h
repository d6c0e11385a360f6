#pragma once
// The settings record that opens every language module ("LDLL") and that the
// executable carries for itself ("KEXE"). Little-endian:
//   4 magic, 4 value (107), 2 value (7),
//   2 + n   the language's name in ANSI,
//   2 + 2m  the language's own name in UTF-16,
//   4 reserved (present only when the record is long enough, not read),
//   4 version (0 when the record ends before it).
// Only the magic and the version decide whether a module fits the program.

#include <QByteArray>
#include <QString>
#include <cstdint>

class TLibSettings {
public:
    QByteArray magic;
    std::uint32_t value = 107;
    std::uint16_t value2 = 7;
    QString ansiName; // "Deutsch (Deutschland)"
    QString name;     // "Deutsch"
    std::uint32_t version = 0;

    // The version every module of this build carries, and the executable too.
    static constexpr std::uint32_t kVersion = 0;

    QByteArray Write() const;
    // False when the record is shorter than its magic or the magic differs
    // from expectedMagic; then nothing else is read.
    static bool Read(const QByteArray& record, const QByteArray& expectedMagic, TLibSettings& out);

    // The executable's own record ("KEXE", "Deutsch (Deutschland)").
    static QByteArray ExecutableRecord();
};
