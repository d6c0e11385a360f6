/*
 * Names, detects and decodes the six text encodings a file may come in. Detect and Decode are
 * independent: TTextFile::Decode passes Detect's result to Decode. Name and FromName convert
 * between each kind and its label, and both go through All, so their order and coverage stay the
 * same.
 */
#include "platform/TextEncoding.h"

#include "platform/Ansi.h"

#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom("\xFF\xFE");
const QByteArray kUtf16BEBom("\xFE\xFF");

// Drops the given byte-order mark only when the bytes start with it; the stateless decoder
// replaces undecodable bytes with U+FFFD rather than failing.
QString DecodeUtf(const QByteArray& bytes, const QByteArray& bom, QStringConverter::Encoding encoding) {
    const QByteArrayView body = bytes.startsWith(bom) ? QByteArrayView(bytes).sliced(bom.size()) : QByteArrayView(bytes);
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(body);
}

// ISO-8859-15 is Latin-1 with eight places given to the euro sign and to
// letters French, Finnish and Estonian need.
QString DecodeLatin9(const QByteArray& bytes) {
    // fromLatin1 gives each byte the code point of the same value, so only the eight positions
    // below need replacing; every other byte already is its ISO-8859-15 character.
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xA4: c = QChar(0x20AC); break; // €
        case 0xA6: c = QChar(0x0160); break; // Š
        case 0xA8: c = QChar(0x0161); break; // š
        case 0xB4: c = QChar(0x017D); break; // Ž
        case 0xB8: c = QChar(0x017E); break; // ž
        case 0xBC: c = QChar(0x0152); break; // Œ
        case 0xBD: c = QChar(0x0153); break; // œ
        case 0xBE: c = QChar(0x0178); break; // Ÿ
        default: break;
        }
    }
    return text;
}

} // namespace

QList<TTextEncoding::TKind> TTextEncoding::All() {
    return {TKind::Utf8, TKind::Utf16LE, TKind::Utf16BE, TKind::Windows1252, TKind::Latin1, TKind::Latin9};
}

QString TTextEncoding::Name(TKind kind) {
    switch (kind) {
    case TKind::Utf8: return QStringLiteral("UTF-8");
    case TKind::Utf16LE: return QStringLiteral("UTF-16LE");
    case TKind::Utf16BE: return QStringLiteral("UTF-16BE");
    case TKind::Windows1252: return QStringLiteral("Windows-1252");
    case TKind::Latin1: return QStringLiteral("ISO-8859-1");
    case TKind::Latin9: return QStringLiteral("ISO-8859-15");
    }
    // Reached only for a value outside the enumerators, which yields an empty name.
    return QString();
}

QStringList TTextEncoding::Names() {
    QStringList names;
    for (const TKind kind : All())
        names << Name(kind);
    return names;
}

std::optional<TTextEncoding::TKind> TTextEncoding::FromName(const QString& name) {
    for (const TKind kind : All())
        if (Name(kind).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

TTextEncoding::TKind TTextEncoding::Detect(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Bom))
        return TKind::Utf8;
    if (bytes.startsWith(kUtf16LEBom))
        return TKind::Utf16LE;
    if (bytes.startsWith(kUtf16BEBom))
        return TKind::Utf16BE;
    // Pure ASCII, empty input included, falls through to Windows-1252, because it reads the same
    // in every 8-bit set and in UTF-8.
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes); // the decoder works when its result is taken
        // Any invalid sequence, such as a lone 0xE4 followed by an ASCII letter, sets the error
        // flag and leaves the bytes to Windows-1252.
        if (!utf8.hasError())
            return TKind::Utf8;
    }
    return TKind::Windows1252;
}

QString TTextEncoding::Decode(const QByteArray& bytes, TKind kind) {
    switch (kind) {
    case TKind::Utf8: return DecodeUtf(bytes, kUtf8Bom, QStringConverter::Utf8);
    case TKind::Utf16LE: return DecodeUtf(bytes, kUtf16LEBom, QStringConverter::Utf16LE);
    case TKind::Utf16BE: return DecodeUtf(bytes, kUtf16BEBom, QStringConverter::Utf16BE);
    case TKind::Windows1252: return TAnsi::ToUnicode(bytes);
    case TKind::Latin1: return QString::fromLatin1(bytes);
    case TKind::Latin9: return DecodeLatin9(bytes);
    }
    // As in Name, an out-of-range kind gives empty text.
    return QString();
}
