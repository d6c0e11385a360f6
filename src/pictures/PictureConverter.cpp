/*
 * Walks every record of the table from First to Eof with no index set, converting the picture
 * field between JPEG and BMP. For each record with a picture, the field is saved to the store's
 * temporary JPEG file, read back and tried as a JPEG. Depending on wantBmp, the picture is
 * re-encoded through the temporary bitmap or JPEG file and stored back. The saved index and
 * control updates are restored whether the walk finishes or throws.
 */
#include "pictures/PictureConverter.h"

#include "pictures/JpegCodec.h"
#include "pictures/PictureStore.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "store/AdsTable.h"

#include <QFile>
#include <QImage>

namespace {

const QString kPicture = QString::fromLatin1(TPictureStore::kField);

// Returns false on a failed open, a short write or a failed flush.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// The picture field of the current record from a file, as the read-in does.
void StoreFile(TAdsTable& table, const QString& path) {
    table.Edit();
    try {
        table.LoadBlobFromFile(kPicture, path);
        table.Post();
    } catch (...) {
        // If the post or load fails while the record is still being edited, the edit is cancelled
        // so the table is not left in edit mode. The error is then rethrown.
        if (table.State() != TAdsTable::TState::Browse)
            table.Cancel();
        throw;
    }
}

} // namespace

TPictureConverter::TPictureConverter(TAdsTable& table, const QString& programFolder)
    : table_(table), programFolder_(programFolder) {}

TPictureConverter::TResult TPictureConverter::Run(bool wantBmp, const TProgress& progress) {
    const TPictureStore store(table_, programFolder_);
    const QString savedIndex = table_.IndexName();
    table_.CheckBrowseMode();
    table_.SetIndexName(QString());
    table_.DisableControls();
    TResult result;
    auto restore = [&] {
        table_.SetIndexName(savedIndex);
        table_.EnableControls();
    };
    try {
        table_.First();
        const int count = table_.RecordCount();
        while (!table_.Eof()) {
            ++result.visited;
            // The visited count passed here already includes the current record.
            if (progress)
                progress(result.visited, result.converted, count);
            if (store.HasPicture()) {
                table_.SaveBlobToFile(kPicture, store.TempJpeg());
                const QByteArray bytes = TPictureStore::ReadFileBytes(store.TempJpeg());
                QImage jpeg;
                try {
                    // Any decode error is swallowed; a null image simply means the bytes are not a
                    // JPEG.
                    jpeg = TJpegCodec::Decode(bytes);
                } catch (const EMovarixError&) {
                }
                result.lastWasJpeg = !jpeg.isNull();
                // Bytes that are not a JPEG are copied unchanged to the temporary bitmap file.
                if (jpeg.isNull() && !WriteFile(store.TempBitmap(), bytes))
                    throw EMovarixError(Tr("Fehler beim Konvertieren der Bilder !"));
                // JPEG bytes with BMP wanted become a BMP. JPEG bytes with JPEG wanted are left
                // alone and not counted.
                if (!jpeg.isNull() && wantBmp) {
                    if (!jpeg.save(store.TempBitmap(), "BMP"))
                        throw EMovarixError(Tr("Fehler beim Konvertieren der Bilder !"));
                    StoreFile(table_, store.TempBitmap());
                    ++result.converted;
                } else if (jpeg.isNull() && !wantBmp) {
                    const QImage bitmap = QImage::fromData(bytes, "BMP");
                    if (bitmap.isNull()) {
                        ++result.skipped; // neither reader decodes it: left as it is
                    } else {
                        if (!WriteFile(store.TempJpeg(), TJpegCodec::Encode(bitmap, 90)))
                            throw EMovarixError(Tr("Fehler beim Konvertieren der Bilder !"));
                        StoreFile(table_, store.TempJpeg());
                        ++result.converted;
                    }
                } else if (jpeg.isNull() && QImage::fromData(bytes, "BMP").isNull()) {
                    ++result.skipped;
                }
            }
            table_.Next();
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return result;
}
