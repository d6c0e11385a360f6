#pragma once
// TCoverIntake: turns a picture that arrives from outside the catalogue (a
// file dropped on a picture, an image pasted from the clipboard) into the
// bytes a record keeps, in the catalogue's picture format: a BMP file when
// the setting "BMP" is true, else a baseline JPEG at quality 90. A file that
// already is a picture of the wanted format is kept byte for byte (no second
// JPEG compression); any other picture is decoded and written anew.

#include <QByteArray>
#include <QImage>
#include <QString>

class TCoverIntake {
public:
    // The image as a file of the catalogue's format. Throws EMovarixError
    // for an empty image.
    static QByteArray FromImage(const QImage& image, bool wantBmp);
    // A picture file as the catalogue keeps it. Readers are tried in turn:
    // JPEG, our GIF decoder (first frame), then the platform's image readers
    // (BMP, PNG and the rest). Throws EMovarixError when the file cannot be
    // read or no reader decodes it.
    static QByteArray FromFile(const QString& file, bool wantBmp);
    // Decodes picture bytes with the readers above; a null image when none
    // accepts them.
    static QImage Decode(const QByteArray& bytes);
    // Whether a file name looks like a picture some reader knows (by its
    // extension): what a drop target accepts before anything is read.
    static bool IsPictureFileName(const QString& file);
};
