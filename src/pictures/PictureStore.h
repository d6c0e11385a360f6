#pragma once
// TPictureStore: the cover picture of the current catalogue record, kept in
// the record's blob field "Picture" as the unchanged bytes of a BMP or JPEG
// file (no header or tag of ours; an empty field means no picture). Reading
// a file in, writing the picture out, clearing it, and recognising what a
// stored picture is all go through here; the bytes move between file and
// field through the table layer.
//
// Recognition: the bytes are copied into "image.jpg" in the program folder
// and given to the JPEG reader; what it refuses is taken as a bitmap. No
// signature bytes are looked at.

#include "platform/MovarixError.h"

#include <QByteArray>
#include <QString>

class TAdsTable;
class TPicture;

class TPictureStore {
public:
    static constexpr const char* kField = "Picture";

    TPictureStore(TAdsTable& table, const QString& programFolder);

    // Whether the current record has a picture (the picture commands rule).
    bool HasPicture() const;
    // The stored bytes of the current record's picture (empty: none).
    QByteArray Bytes() const;

    // Copies the file's bytes into the current record's picture, whatever
    // they are. A pending edit or insert is posted first (a refused post
    // ends the command quietly with EAbort). Any failure: EMovarixError
    // "Fehler beim Speichern des Bildes (" + file + ") !"; the record keeps
    // its picture.
    void ReadIn(const QString& file);
    // As ReadIn, with the bytes given (a dropped or pasted cover); `source`
    // names where they came from in the failure message.
    void Store(const QByteArray& bytes, const QString& source);
    // The error of a picture from source (a file, or the clipboard) that
    // could not be stored.
    static EMovarixError SaveError(const QString& source);
    // Copies the picture into the file, replacing it; nothing when the
    // record has no picture. Failures are the table layer's.
    void WriteOut(const QString& file) const;
    // Clears the picture: edit unless editing or inserting, clear, post when
    // editing (a record being inserted keeps its pending insert).
    void Clear();

    // Copies the picture into "image.jpg" and loads it into `picture`: as
    // JPEG (decoded at the picture's current JPEG options: true), or, when
    // the JPEG reader refuses it, through the bitmap reader (false). Throws
    // the bitmap reader's error when neither accepts it; `picture` is then
    // empty.
    bool LoadInto(TPicture& picture) const;

    QString TempJpeg() const { return programFolder_ + QStringLiteral("image.jpg"); }
    QString TempBitmap() const { return programFolder_ + QStringLiteral("image.bmp"); }

    // The filter of the read-in dialog: BMP when the setting "BMP" is true,
    // else JPEG ("BMP Bilddatei (*.BMP)|*.BMP" in the program's form).
    static QString ReadInFilter(bool bmpSetting);
    // The filter of the write-out dialog: JPEG when the picture was last
    // decoded as JPEG, else BMP.
    static QString WriteOutFilter(bool bildIstJpeg);
    // A filter of the program's form ("Text|*.EXT") as a file dialog's name
    // filter ("Text (*.EXT)") and its extension ("bmp").
    static QString DialogFilter(const QString& filter);
    static QString FilterExtension(const QString& filter);
    // What "PicturePath" becomes after a file was read in: its folder,
    // without a trailing separator (a file in the root keeps the root).
    static QString PicturePathOf(const QString& file);
    // The bytes of a file; throws EMovarixError naming the file and the reason.
    static QByteArray ReadFileBytes(const QString& path);

private:
    // ReadIn's steps around the write into the field.
    template <typename TWrite> void StoreWith(const QString& source, TWrite write);

    TAdsTable& table_;
    QString programFolder_;
};
