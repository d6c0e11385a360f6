/*
 * Turns a GIF decoder error number into its English message, one text for each number from 1 to
 * 10.
 */
#include "pictures/GifException.h"

QString EGifException::TextOf(int code) {
    static const char* const kTexts[] = {"GIF file not found", "Not a GIF file", "Missing color table",
                                         "Bad data",           "No data",        "Unexpected EOF",
                                         "Bad code size",      "Bad code",       "Bad bit size",
                                         "Bad bitmap"};
    // The table is one-based: code 7 picks kTexts[6], while 0, negatives and codes past the table
    // get "GIF error N".
    if (code >= 1 && code <= int(std::size(kTexts)))
        return QString::fromLatin1(kTexts[code - 1]);
    return QStringLiteral("GIF error %1").arg(code);
}
