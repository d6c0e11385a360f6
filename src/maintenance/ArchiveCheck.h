#pragma once
// TArchiveCheck: makes sure a backup archive can be restored before anyone
// relies on it. The archive is opened with libzip's consistency check, its
// entries listed, every entry read in full (libzip checks each entry's CRC
// against its data) and, when the files that went in are known, their sizes
// and CRCs compared with the entries'. Then the catalogue inside is
// extracted into a folder of its own and opened read-only through the table
// layer, and its records and pictures are counted (TCatalogueCount).

#include <QString>
#include <QStringList>

#include <vector>

class TArchiveCheck {
public:
    struct TEntry {
        QString name;
        qint64 size = 0;
        quint32 crc = 0;
    };
    struct TResult {
        std::vector<TEntry> entries;
        int recordCount = 0;
        int pictureCount = 0;
        qint64 stamp = 0; // the change stamp of the catalogue inside
    };

    // The table the archive must hold.
    static constexpr const char* CatalogueName = "DVD.ADT";

    // The name, size and CRC-32 of a file as it would be stored.
    static TEntry Describe(const QString& path);

    // Checks the archive and extracts its entries into `folder` (which must
    // exist). expected: the files that were packed (empty: not compared).
    // Throws EMovarixError naming the first fault found.
    static TResult Check(const QString& archive, const QString& folder, const std::vector<TEntry>& expected = {});

    // Check with a temporary folder that is removed afterwards.
    static TResult Check(const QString& archive, const std::vector<TEntry>& expected = {});
};
