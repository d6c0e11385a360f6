#pragma once
// The file of a language module ("movarix.eng", ".fra", ".nld" beside the
// executable): a 32-bit little-endian length, the settings record of that
// length (TLibSettings, "LDLL"), then the Qt translation catalogue (.qm).

#include <QByteArray>

class TLanguageModule {
public:
    static QByteArray Pack(const QByteArray& record, const QByteArray& catalogue);
    // False when the file is too short to hold the record its length names.
    static bool Split(const QByteArray& file, QByteArray& record, QByteArray& catalogue);
};
