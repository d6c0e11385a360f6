/*
 * Maps the full-text engine's error codes to message texts and raises them as exceptions. The
 * codes and their untranslated texts sit in one compile-time table that must stay sorted by code;
 * Find binary-searches it. TextOf translates the found text, or builds a generic message with the
 * number for a code the table lacks. The constructor fetches that text once and passes it with the
 * code to EMovarixError, and Raise throws the result.
 */
#include "fulltext/Quelvan.h"
#include "platform/Translate.h"

#include <algorithm>
#include <array>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction; translation happens when TextOf passes it
// to Tr.
struct TCodeText {
    int code;
    const char* text;
};

// The one table of engine texts, sorted by code. New codes go in here.
constexpr std::array kTexts = {
    TCodeText{EQuelvan::CodeArrayFull, QT_TRANSLATE_NOOP("Movarix", "Code array full")},
    TCodeText{EQuelvan::InconsistentBlobSize, QT_TRANSLATE_NOOP("Movarix", "Inconsistent Blob size")},
    TCodeText{EQuelvan::DecompressBufferTooSmall, QT_TRANSLATE_NOOP("Movarix", "Decompress buffer too small")},
    TCodeText{EQuelvan::CapabilityNotSupported, QT_TRANSLATE_NOOP("Movarix", "Capability not supported")},
    TCodeText{EQuelvan::TextDatasetClosed, QT_TRANSLATE_NOOP("Movarix", "Text dataset is closed")},
    TCodeText{EQuelvan::WordsDatasetClosed, QT_TRANSLATE_NOOP("Movarix", "Words dataset is closed")},
    TCodeText{EQuelvan::DatasetNotSupported, QT_TRANSLATE_NOOP("Movarix", "Dataset not supported")},
    TCodeText{EQuelvan::DictionaryInvalidated, QT_TRANSLATE_NOOP("Movarix", "Dictionary invalidated")},
    TCodeText{EQuelvan::InvalidBlockSize, QT_TRANSLATE_NOOP("Movarix", "Invalid block size")},
    TCodeText{EQuelvan::InvalidFieldName, QT_TRANSLATE_NOOP("Movarix", "Invalid field name")},
    TCodeText{EQuelvan::InvalidParameter, QT_TRANSLATE_NOOP("Movarix", "Invalid parameter")},
    TCodeText{EQuelvan::InvalidTextDataSet, QT_TRANSLATE_NOOP("Movarix", "Invalid Text DataSet")},
    TCodeText{EQuelvan::InvalidWordsDataSet, QT_TRANSLATE_NOOP("Movarix", "Invalid Words DataSet")},
    TCodeText{EQuelvan::LikeNotAvailable, QT_TRANSLATE_NOOP("Movarix", "Like not available")},
    TCodeText{EQuelvan::MissingParenthesis, QT_TRANSLATE_NOOP("Movarix", "Missing parenthesis")},
    TCodeText{EQuelvan::MissingQuote, QT_TRANSLATE_NOOP("Movarix", "Missing quote")},
    TCodeText{EQuelvan::MissingString, QT_TRANSLATE_NOOP("Movarix", "Missing string")},
    TCodeText{EQuelvan::CacheNotAssigned, QT_TRANSLATE_NOOP("Movarix", "Cache not assigned")},
    TCodeText{EQuelvan::TextLinkNotAssigned, QT_TRANSLATE_NOOP("Movarix", "TextLink not assigned")},
    TCodeText{EQuelvan::WordsLinkNotAssigned, QT_TRANSLATE_NOOP("Movarix", "WordsLink not assigned")},
    TCodeText{EQuelvan::NoFieldNamesSpecified, QT_TRANSLATE_NOOP("Movarix", "No FieldNames specified")},
    TCodeText{EQuelvan::MissingIndexFieldName, QT_TRANSLATE_NOOP("Movarix", "Missing IndexFieldName")},
    TCodeText{EQuelvan::PropertiesNotFound, QT_TRANSLATE_NOOP("Movarix", "Properties not found")},
    TCodeText{EQuelvan::ReadOnlyProperty, QT_TRANSLATE_NOOP("Movarix", "ReadOnly property")},
    TCodeText{EQuelvan::SyntaxError, QT_TRANSLATE_NOOP("Movarix", "Syntax error")},
    TCodeText{EQuelvan::TooManyOmitWords, QT_TRANSLATE_NOOP("Movarix", "Too many omit words")},
    TCodeText{EQuelvan::ReverseNotAvailable, QT_TRANSLATE_NOOP("Movarix", "Reverse not available")},
    TCodeText{EQuelvan::LeadingWildcardNotSupported, QT_TRANSLATE_NOOP("Movarix", "Leading wildcard not supported")},
};

// std::lower_bound in Find needs ascending codes, so an entry added out of order fails the build
// instead of silently missing look-ups.
static_assert(std::is_sorted(kTexts.begin(), kTexts.end(),
                             [](const TCodeText& a, const TCodeText& b) { return a.code < b.code; }),
              "engine texts must stay sorted by code");

// The lower bound lands on the first entry whose code is not below the one asked for. For a code
// between two entries, the codes differ and nullptr is returned; for a code past the last entry,
// the iterator is end.
const TCodeText* Find(int code) {
    auto it = std::lower_bound(kTexts.begin(), kTexts.end(), code,
                               [](const TCodeText& entry, int c) { return entry.code < c; });
    return (it != kTexts.end() && it->code == code) ? &*it : nullptr;
}

} // namespace

// The text is fixed at construction, in the language active at that moment.
EQuelvan::EQuelvan(int code) : EMovarixError(TextOf(code), code) {}

// Never returns, and callers depend on that: MakeMatches dereferences the table right after a
// guarded Raise.
void EQuelvan::Raise(int code) {
    throw EQuelvan(code);
}

// For example, a code absent from the table, such as 12345, yields "Full-text engine error 12345",
// untranslated.
QString EQuelvan::TextOf(int code) {
    if (const TCodeText* entry = Find(code))
        return Tr(entry->text);
    return QStringLiteral("Full-text engine error %1").arg(code);
}

// Lets a caller tell a listed code from one that would only get the generic fallback text.
bool EQuelvan::HasText(int code) {
    return Find(code) != nullptr;
}
