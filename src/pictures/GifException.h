#pragma once
// EGifException: the error of the GIF decoder. Every failure carries one of
// the numbers below and the English text that belongs to it (TextOf).

#include "platform/MovarixError.h"

class EGifException : public EMovarixError {
public:
    enum TCode : int {
        FileNotFound = 1,    // "GIF file not found": no data stream
        NotAGif = 2,         // "Not a GIF file": the signature is not "GIF"
        MissingColorTable = 3, // "Missing color table": no global colour table
        BadData = 4,         // "Bad data"
        NoData = 5,          // "No data": a sub-block size of 0 where LZW data is needed
        UnexpectedEof = 6,   // "Unexpected EOF": the file ends inside a block
        BadCodeSize = 7,     // "Bad code size": minimum code size outside 2..9
        BadCode = 8,         // "Bad code": an end code after a clear, a code past the dictionary
        BadBitSize = 9,      // "Bad bit size": no clear code once the dictionary is full
        BadBitmap = 10,      // "Bad bitmap": the frame cannot be held in memory
    };

    explicit EGifException(TCode code) : EMovarixError(TextOf(code), int(code)) {}

    // The English message of a code; a generic text for an unknown code.
    static QString TextOf(int code);
};
