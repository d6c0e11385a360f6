// Which encoding a file's bytes are taken to be in, and what each encoding
// makes of them when the user names it.

#include "platform/TextEncoding.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

namespace {

using TKind = TTextEncoding::TKind;

// "Grüße €" in each form a file may hold it.
const QString kText = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
const QByteArray kUtf8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
const QByteArray kWindows1252("Gr\xFC\xDF" "e \x80");
const QByteArray kUtf16LE("G\0r\0\xFC\0\xDF\0e\0 \0\xAC\x20", 14);
const QByteArray kUtf16BE("\0G\0r\0\xFC\0\xDF\0e\0 \x20\xAC", 14);

TEST(TextEncodingTest, DetectsByByteOrderMarkThenUtf8ThenWindows1252) {
    const struct {
        const char* what;
        QByteArray bytes;
        TKind kind;
        QString text; // what reading the file gives (the byte-order mark dropped)
    } cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + kUtf8, TKind::Utf8, kText},
        {"UTF-8 without BOM", kUtf8, TKind::Utf8, kText},
        {"UTF-16LE with BOM", "\xFF\xFE" + kUtf16LE, TKind::Utf16LE, kText},
        {"UTF-16BE with BOM", "\xFE\xFF" + kUtf16BE, TKind::Utf16BE, kText},
        {"Windows-1252", kWindows1252, TKind::Windows1252, kText},
        {"ASCII", "Alien;12,50", TKind::Windows1252, "Alien;12,50"},
        {"empty", "", TKind::Windows1252, ""},
        // a lone lead byte is not UTF-8
        {"broken UTF-8", "Gr\xC3" "e", TKind::Windows1252, QString::fromUtf8("GrÃe")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TTextEncoding::Detect(c.bytes), c.kind) << c.what;
        EXPECT_EQ(TTextFile::Decode(c.bytes), c.text) << c.what;
    }
}

TEST(TextEncodingTest, EachEncodingDecodesWhatItIsGiven) {
    const struct {
        const char* what;
        QByteArray bytes;
        TKind kind;
        QString text;
    } cases[] = {
        {"UTF-8 without BOM", kUtf8, TKind::Utf8, kText},
        {"UTF-8 BOM dropped", "\xEF\xBB\xBF" "a", TKind::Utf8, "a"},
        {"UTF-16LE without BOM", kUtf16LE, TKind::Utf16LE, kText},
        {"UTF-16BE with BOM", "\xFE\xFF" + kUtf16BE, TKind::Utf16BE, kText},
        {"Windows-1252", kWindows1252, TKind::Windows1252, kText},
        // UTF-8 read as Windows-1252: each byte a character of its own
        {"UTF-8 as Windows-1252", "Gr\xC3\xBC\xC3\x9F" "e", TKind::Windows1252, QString::fromUtf8("GrÃ¼ÃŸe")},
        // Windows-1252 read as UTF-8: what cannot be read shows as such
        {"Windows-1252 as UTF-8", "Gr\xFC" "n", TKind::Utf8, QString::fromUtf8("Gr\xEF\xBF\xBDn")},
        {"ISO-8859-1", "\xE4\x80\xA4", TKind::Latin1, QString::fromUtf8("ä\xC2\x80¤")},
        {"ISO-8859-15", "\xE4\xA4\xA6\xBD\xBE", TKind::Latin9, QString::fromUtf8("ä€ŠœŸ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTextEncoding::Decode(c.bytes, c.kind), c.text) << c.what;
}

TEST(TextEncodingTest, NamesRoundTripAndUnknownNamesAreNothing) {
    EXPECT_EQ(TTextEncoding::Names(),
              (QStringList{"UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1252", "ISO-8859-1", "ISO-8859-15"}));
    for (const TKind kind : TTextEncoding::All())
        EXPECT_EQ(TTextEncoding::FromName(TTextEncoding::Name(kind)), kind);
    EXPECT_EQ(TTextEncoding::FromName(QStringLiteral("windows-1252")), TKind::Windows1252);
    EXPECT_EQ(TTextEncoding::FromName(QStringLiteral("utf-16le")), TKind::Utf16LE);
    EXPECT_FALSE(TTextEncoding::FromName(QStringLiteral("EBCDIC")).has_value());
    EXPECT_FALSE(TTextEncoding::FromName(QString()).has_value());
}

} // namespace
