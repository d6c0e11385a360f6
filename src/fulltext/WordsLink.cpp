/*
 * Holds the parts of the words link that do not depend on the table engine: the properties-row
 * word, PostRow's field-by-field write through the virtual row methods, and the size setters. The
 * setters raise ReadOnlyProperty unless SizesWritable and ignore values out of range.
 */
#include "fulltext/WordsLink.h"

#include "fulltext/Quelvan.h"

QByteArray TrbWordsLink::PropertiesWord() {
    return QByteArrayLiteral("\x7f\x7fProperties\x7f\x7f");
}

void TrbWordsLink::PostRow(QByteArrayView word, int segment, QByteArrayView like, QByteArrayView stored) {
    // Insert comes first so the setters fill the new row; Post then counts the row and fires the
    // after-post event.
    Insert();
    SetLike(like);
    SetSegment(segment);
    SetWord(word);
    WriteRecord(stored);
    Post();
}

void TrbWordsLink::CheckWritable() const {
    if (!SizesWritable())
        EQuelvan::Raise(EQuelvan::ReadOnlyProperty);
}

void TrbWordsLink::SetWordFieldSize(int value) {
    CheckWritable();
    if (value >= 5 && value <= 40)
        wordFieldSize_ = value;
}

void TrbWordsLink::SetLikeFieldSize(int value) {
    CheckWritable();
    if (value >= 0 && value <= 40)
        likeFieldSize_ = value;
}

void TrbWordsLink::SetBytesFieldSize(int value) {
    CheckWritable();
    if (value == 0 || (value >= 24 && value <= 1024))
        bytesFieldSize_ = value;
}

void TrbWordsLink::SetReverseField(bool value) {
    CheckWritable();
    reverseField_ = value;
}

void TrbWordsLink::TakeSizes(int word, int like, int bytes, int chars, bool reverse) {
    // Takes the table's values as they are, even outside the setters' ranges.
    wordFieldSize_ = word;
    likeFieldSize_ = like;
    bytesFieldSize_ = bytes;
    charFieldSize_ = chars;
    reverseField_ = reverse;
}
