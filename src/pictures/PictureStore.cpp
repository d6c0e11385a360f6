/*
 * Moves the current record's cover picture between files, byte arrays and the blob field through
 * the table layer, and turns the program's dialog filters into file-dialog form. Every write into
 * the field goes through StoreWith, which posts any pending edit, opens an edit, runs the write
 * and posts, and on failure cancels and turns table errors into the single save error naming the
 * source. LoadInto recognises a stored picture by a round trip through the temporary JPEG file:
 * the JPEG reader is tried first, and the bitmap reader gets what it refuses.
 */
#include "pictures/PictureStore.h"

#include "pictures/JpegError.h"
#include "pictures/Picture.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "store/AdsTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Built once from the field name, because every table call here takes the name as a QString.
const QString kPicture = QString::fromLatin1(TPictureStore::kField);

} // namespace

QByteArray TPictureStore::ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EMovarixError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

TPictureStore::TPictureStore(TAdsTable& table, const QString& programFolder)
    : table_(table), programFolder_(programFolder) {}

bool TPictureStore::HasPicture() const {
    // A record number of 0 counts as no current record, so no picture is reported then, whatever
    // the field holds.
    return table_.Active() && table_.RecNo() != 0 && !table_.BlobIsEmpty(kPicture);
}

QByteArray TPictureStore::Bytes() const {
    // Unlike HasPicture, a record being inserted (RecNo 0 in Insert state) still yields its field,
    // so bytes stored during an insert can be read back.
    if (!table_.Active() || (table_.RecNo() == 0 && table_.State() != TAdsTable::TState::Insert))
        return QByteArray();
    return table_.FieldByName(kPicture).AsBytes();
}

EMovarixError TPictureStore::SaveError(const QString& source) {
    return EMovarixError(Tr("Fehler beim Speichern des Bildes (") + source + Tr(") !"));
}

template <typename TWrite> void TPictureStore::StoreWith(const QString& source, TWrite write) {
    // The pending edit goes first, through the record rules; a refusal has
    // told the user why and ends the command.
    if (table_.State() == TAdsTable::TState::Edit || table_.State() == TAdsTable::TState::Insert)
        table_.Post();
    // The first Post is outside this try, so a refusal there leaves as it came and is never turned
    // into the save error.
    try {
        if (table_.RecNo() == 0)
            throw EMovarixError(QStringLiteral("No current record"));
        table_.Edit();
        try {
            write();
            table_.Post();
        } catch (...) {
            // Cancel is called only while the table is still editing; a Post that already returned
            // to Browse has nothing to cancel, and the original exception goes on.
            if (table_.State() != TAdsTable::TState::Browse)
                table_.Cancel();
            throw;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const EMovarixError&) {
        throw SaveError(source);
    }
}

void TPictureStore::ReadIn(const QString& file) {
    StoreWith(file, [&] { table_.LoadBlobFromFile(kPicture, file); });
}

void TPictureStore::Store(const QByteArray& bytes, const QString& source) {
    StoreWith(source, [&] {
        // Empty bytes are refused, so Store never clears a picture; Clear does that.
        if (bytes.isEmpty())
            throw EMovarixError(QStringLiteral("No picture"));
        table_.FieldByName(kPicture).SetAsBytes(bytes);
    });
}

void TPictureStore::WriteOut(const QString& file) const {
    if (!HasPicture())
        return;
    table_.SaveBlobToFile(kPicture, file);
}

void TPictureStore::Clear() {
    if (table_.State() == TAdsTable::TState::Browse)
        table_.Edit();
    table_.FieldByName(kPicture).SetAsBytes(QByteArray());
    if (table_.State() == TAdsTable::TState::Edit)
        table_.Post();
}

bool TPictureStore::LoadInto(TPicture& picture) const {
    // The field is written to TempJpeg and read back, so the readers work on the file's bytes. The
    // temporary file is overwritten on each call and left in place.
    table_.SaveBlobToFile(kPicture, TempJpeg());
    const QByteArray bytes = ReadFileBytes(TempJpeg());
    // Only EJpegError leads to the bitmap attempt; any other exception from LoadJpeg or Image()
    // leaves LoadInto at once.
    try {
        picture.LoadJpeg(bytes);
        picture.Image(); // the reader accepts only what it can decode
        return true;
    } catch (const EJpegError&) {
    }
    try {
        picture.LoadBitmap(bytes);
    } catch (...) {
        picture.Clear();
        throw;
    }
    return false;
}

QString TPictureStore::ReadInFilter(bool bmpSetting) {
    return bmpSetting ? QStringLiteral("BMP Bilddatei (*.BMP)|*.BMP") : QStringLiteral("JPEG Bilddatei (*.JPG)|*.JPG");
}

QString TPictureStore::WriteOutFilter(bool bildIstJpeg) {
    return bildIstJpeg ? QStringLiteral("JPEG Bilddatei (*.JPG)|*.JPG") : QStringLiteral("BMP Bilddatei (*.BMP)|*.BMP");
}

QString TPictureStore::DialogFilter(const QString& filter) {
    // Example: "BMP Bilddatei (*.BMP)|*.BMP" already has parentheses, so nothing is appended, and
    // "*.BMP" becomes "*.BMP *.bmp", which gives "BMP Bilddatei (*.BMP *.bmp)". "Bilder|*.JPG"
    // gives "Bilder (*.JPG *.jpg)". A filter without a bar is returned unchanged.
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QString text = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    // "BMP Bilddatei (*.BMP)" already names its pattern; a file dialog reads
    // the pattern from the parentheses. Both cases of the extension match.
    if (!text.contains(QLatin1Char('(')))
        text += QStringLiteral(" (") + pattern + QLatin1Char(')');
    const QString lower = pattern.toLower();
    if (lower != pattern)
        text.replace(pattern, pattern + QLatin1Char(' ') + lower);
    return text;
}

QString TPictureStore::FilterExtension(const QString& filter) {
    // Takes the text after the last dot, so "BMP Bilddatei (*.BMP)|*.BMP" gives "bmp". A filter
    // without a dot gives an empty string.
    const qsizetype dot = filter.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : filter.mid(dot + 1).toLower();
}

QString TPictureStore::PicturePathOf(const QString& file) {
    // absolutePath resolves a relative name against the current directory, and cleanPath drops a
    // trailing separator except at the root. For example, "C:/Filme/Cover.jpg" gives "C:/Filme".
    const QString folder = QDir::cleanPath(QFileInfo(file).absolutePath());
    return folder;
}
