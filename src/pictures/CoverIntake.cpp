/*
 * Converts pictures from outside the catalogue into catalogue bytes through static methods that
 * share no state. FromFile first checks whether the file's bytes already are in the wanted format
 * and, if so, returns them untouched. Otherwise Decode tries the JPEG codec, then the GIF decoder,
 * then the platform readers, and FromImage writes the decoded image out as BMP or JPEG.
 */
#include "pictures/CoverIntake.h"

#include "pictures/GIFImage.h"
#include "pictures/GifException.h"
#include "pictures/GraphicFormats.h"
#include "pictures/JpegCodec.h"
#include "pictures/PictureStore.h"
#include "platform/MovarixError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

QByteArray TCoverIntake::FromImage(const QImage& image, bool wantBmp) {
    if (image.isNull())
        throw EMovarixError(QStringLiteral("The picture is empty"));
    if (!wantBmp)
        return TJpegCodec::Encode(image, 90);
    // Covers carry no transparency in the catalogue: 24-bit, like the
    // bitmaps the conversion pass writes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converting to RGB888 drops any alpha channel before the bitmap is written into the in-memory
    // buffer.
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw EMovarixError(QStringLiteral("The picture cannot be written as a bitmap"));
    return bytes;
}

QImage TCoverIntake::Decode(const QByteArray& bytes) {
    // Only EJpegError means "not a JPEG" and passes on to the next reader; any other exception
    // leaves the method.
    try {
        return TJpegCodec::Decode(bytes);
    } catch (const EJpegError&) {
    }
    try {
        TGIFImage gif;
        gif.LoadFromData(bytes);
        // copy() makes a deep copy of the first frame, which gif owns and which ends with this
        // scope.
        return gif.Bitmap().copy();
    } catch (const EMovarixError&) {
    }
    return QImage::fromData(bytes);
}

QByteArray TCoverIntake::FromFile(const QString& file, bool wantBmp) {
    const QByteArray bytes = TPictureStore::ReadFileBytes(file);
    if (!wantBmp) {
        // A JPEG stays as it is: decoding and encoding again only loses.
        try {
            // A trial decode whose result is thrown away: only whether it raises EJpegError
            // decides if the bytes are kept.
            TJpegCodec::Decode(bytes, 8, TJpegDct::Speed);
            return bytes;
        } catch (const EJpegError&) {
        }
    } else if (!QImage::fromData(bytes, "BMP").isNull()) {
        return bytes;
    }
    const QImage image = Decode(bytes);
    if (image.isNull())
        throw EMovarixError(QStringLiteral("%1 is no picture that can be read").arg(file));
    return FromImage(image, wantBmp);
}

bool TCoverIntake::IsPictureFileName(const QString& file) {
    const QByteArray extension = QFileInfo(file).suffix().toLower().toLatin1();
    if (extension.isEmpty())
        return false;
    return TGraphicFormats::IsRegistered(QString::fromLatin1(extension)) || extension == "jpg" ||
           extension == "jpeg" || extension == "gif" || QImageReader::supportedImageFormats().contains(extension);
}
