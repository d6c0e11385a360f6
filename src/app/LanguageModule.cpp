/*
 * Frames a language module as a four-byte little-endian record length, then the record, then the
 * catalogue; Split reverses Pack.
 */
#include "app/LanguageModule.h"

#include <QtEndian>
#include <cstdint>

QByteArray TLanguageModule::Pack(const QByteArray& record, const QByteArray& catalogue) {
    char length[4];
    qToLittleEndian(std::uint32_t(record.size()), length);
    return QByteArray(length, 4) + record + catalogue;
}

bool TLanguageModule::Split(const QByteArray& file, QByteArray& record, QByteArray& catalogue) {
    if (file.size() < 4)
        return false;
    const auto length = qFromLittleEndian<std::uint32_t>(file.constData());
    // The comparison is done in 64 bits; a length equal to the remaining bytes leaves an empty
    // catalogue.
    if (length > std::uint64_t(file.size() - 4))
        return false;
    record = file.mid(4, qsizetype(length));
    catalogue = file.mid(4 + qsizetype(length));
    return true;
}
