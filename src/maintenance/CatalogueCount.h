#pragma once
// TCatalogueCount: what a catalogue holds, counted the same way wherever it
// lies — the live catalogue in the program folder, the consistent copy a
// backup packs, the copy unpacked from an archive — so that a backup can be
// judged by comparing them: the records, the records with a cover picture,
// and the change stamp that tells whether two counts saw the same state.
// All three are read in one read transaction.

#include <QString>

class TAdsTable;

class TCatalogueCount {
public:
    int records = 0;
    int pictures = 0; // records whose "Picture" holds bytes
    qint64 stamp = 0; // the change stamp (TAdsTable::ChangeStamp)

    // Counts an open table. withPictures false leaves pictures at -1 (the
    // pictures are the part of the count that reads every cover).
    static TCatalogueCount Of(TAdsTable& table, bool withPictures = true);
    // Opens the catalogue "DVD.ADT" of the folder read-only, shared, and
    // counts it. Throws EMovarixError when it cannot be opened.
    static TCatalogueCount OfFolder(const QString& folder, bool withPictures = true);

    bool operator==(const TCatalogueCount& other) const = default;
};
