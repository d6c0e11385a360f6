/*
 * Counts a catalogue table inside one read series, which TReads begins and ends. The change stamp
 * and the records are always counted; the pictures only on request. OfFolder opens the folder's
 * table read-only for a single count and turns a table-layer error into EMovarixError.
 */
#include "maintenance/CatalogueCount.h"

#include "platform/MovarixError.h"
#include "store/AdsError.h"
#include "store/AdsTable.h"

namespace {

const QString kTableName = QStringLiteral("DVD.ADT");
const QString kPictureField = QStringLiteral("Picture");

// Ends the read series however the count ends.
class TReads {
public:
    explicit TReads(TAdsTable& table) : table_(table) { table_.BeginReads(); }
    // Ends the series even when ScanFields or a count throws.
    ~TReads() { table_.EndReads(); }
    TReads(const TReads&) = delete;
    TReads& operator=(const TReads&) = delete;

private:
    TAdsTable& table_;
};

} // namespace

TCatalogueCount TCatalogueCount::Of(TAdsTable& table, bool withPictures) {
    TReads reads(table);
    TCatalogueCount count;
    count.stamp = table.ChangeStamp();
    count.records = table.TotalRecordCount();
    count.pictures = -1;
    if (!withPictures)
        return count;
    count.pictures = 0;
    const int field = [&] {
        for (int i = 0; i < table.FieldCount(); ++i)
            if (table.Fields(i).FieldName().compare(kPictureField, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }();
    // Pictures then stay 0, not -1, because a catalogue without the field holds no pictures.
    if (field < 0) // a catalogue older than pictures
        return count;
    // Only the picture field is scanned; a record counts when that field's bytes are non-empty.
    table.ScanFields(QString(), {field}, [&](qint64, const std::vector<QVariant>& values) {
        if (!values.front().toByteArray().isEmpty())
            ++count.pictures;
    });
    return count;
}

TCatalogueCount TCatalogueCount::OfFolder(const QString& folder, bool withPictures) {
    try {
        TAdsTable table;
        table.SetDatabaseName(folder);
        table.SetTableName(kTableName);
        table.SetReadOnly(true);
        table.Open();
        const TCatalogueCount count = Of(table, withPictures);
        table.Close();
        return count;
    } catch (const EAdsError& error) {
        // The folder is joined directly to DVD.ADT, so it is expected to end with a separator, as
        // in "C:/M/DVD.ADT cannot be counted: …".
        throw EMovarixError(QStringLiteral("%1%2 cannot be counted: %3").arg(folder, kTableName, error.Message()));
    }
}
