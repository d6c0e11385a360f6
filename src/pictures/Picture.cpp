/*
 * Holds one graphic of a single kind at a time and emits Changed after each load, assignment or
 * clear. Every load decodes or checks the new data before Reset drops the old content, so a
 * throwing reader leaves the previous picture in place. JPEG bytes stay undecoded until Image()
 * first asks for pixels; the decode result is then cached in bitmap_ until the scale or DCT
 * changes. A GIF's own Changed signal is forwarded, so each frame step also reaches listeners.
 */
#include "pictures/Picture.h"

#include "pictures/GIFImage.h"
#include "pictures/GraphicFormats.h"
#include "platform/MovarixError.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>

TPicture::TPicture(QObject* parent) : QObject(parent) {}

TPicture::~TPicture() = default;

// This drops the content of every kind but keeps jpegScale_ and jpegDct_, so the chosen decode
// options survive loading another file.
void TPicture::Reset(TKind kind) {
    kind_ = kind;
    bitmap_ = QImage();
    jpeg_.clear();
    jpegInfo_ = TJpegCodec::TInfo();
    jpegDecoded_ = false;
    gif_.reset();
}

void TPicture::LoadFromFile(const QString& path) {
    // Any registered extension other than jpg, jpeg or gif falls through to the BMP reader below.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (!TGraphicFormats::IsRegistered(extension))
        throw EMovarixError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EMovarixError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        LoadJpeg(bytes);
    else if (extension == QLatin1String("gif"))
        LoadGif(bytes);
    else
        LoadBitmap(bytes);
}

void TPicture::LoadJpeg(const QByteArray& bytes) {
    // The header is read before Reset, so bytes that are not a JPEG throw while the old picture is
    // still intact.
    const TJpegCodec::TInfo info = TJpegCodec::ReadHeader(bytes);
    Reset(TKind::Jpeg);
    jpeg_ = bytes;
    jpegInfo_ = info;
    emit Changed();
}

void TPicture::LoadBitmap(const QByteArray& bytes) {
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        throw EMovarixError(QStringLiteral("Bitmap image is not valid"));
    Reset(TKind::Bitmap);
    bitmap_ = std::move(image);
    emit Changed();
}

void TPicture::LoadGif(const QByteArray& bytes) {
    // The GIF is decoded into a fresh object first; gif_ is replaced only after LoadFromData
    // succeeds.
    auto gif = std::make_unique<TGIFImage>();
    gif->LoadFromData(bytes);
    Reset(TKind::Gif);
    gif_ = std::move(gif);
    connect(gif_.get(), &TGIFImage::Changed, this, &TPicture::Changed);
    emit Changed();
}

void TPicture::SetBitmap(const QImage& image) {
    // A null image leaves the picture empty (kind None) but still emits Changed.
    Reset(image.isNull() ? TKind::None : TKind::Bitmap);
    bitmap_ = image;
    emit Changed();
}

void TPicture::Assign(const TPicture& source) {
    // Self-assignment returns early; without this guard, Reset would clear the source's own data
    // before copying it.
    if (&source == this)
        return;
    switch (source.kind_) {
    case TKind::None:
        Clear();
        break;
    case TKind::Bitmap:
        SetBitmap(source.bitmap_);
        break;
    case TKind::Jpeg:
        Reset(TKind::Jpeg);
        jpeg_ = source.jpeg_;
        jpegInfo_ = source.jpegInfo_;
        emit Changed();
        break;
    case TKind::Gif: {
        // This relies on gif_ being non-null whenever the kind is Gif, which LoadGif and this
        // branch both keep.
        auto gif = std::make_unique<TGIFImage>();
        gif->Assign(*source.gif_);
        Reset(TKind::Gif);
        gif_ = std::move(gif);
        connect(gif_.get(), &TGIFImage::Changed, this, &TPicture::Changed);
        emit Changed();
        break;
    }
    }
}

void TPicture::Clear() {
    Reset(TKind::None);
    emit Changed();
}

void TPicture::SetJpegScale(int scaleDenom, TJpegDct dct) {
    // When nothing changes, the cached decode is kept. A change drops the cached decode but emits
    // no Changed, so the next Image() call decodes again.
    if (scaleDenom == jpegScale_ && dct == jpegDct_)
        return;
    jpegScale_ = scaleDenom;
    jpegDct_ = dct;
    if (kind_ == TKind::Jpeg) {
        jpegDecoded_ = false;
        bitmap_ = QImage();
    }
}

int TPicture::Width() const {
    switch (kind_) {
    case TKind::Bitmap:
        return bitmap_.width();
    case TKind::Jpeg:
        // Before decoding, the size is the ceiling of full size divided by the scale, matching the
        // decoder's output. For example, width 1001 at scale 4 gives 1004 / 4 = 251.
        return jpegDecoded_ ? bitmap_.width() : (jpegInfo_.width + jpegScale_ - 1) / jpegScale_;
    case TKind::Gif:
        return gif_->Width();
    default:
        return 0;
    }
}

int TPicture::Height() const {
    switch (kind_) {
    case TKind::Bitmap:
        return bitmap_.height();
    case TKind::Jpeg:
        return jpegDecoded_ ? bitmap_.height() : (jpegInfo_.height + jpegScale_ - 1) / jpegScale_;
    case TKind::Gif:
        return gif_->Height();
    default:
        return 0;
    }
}

int TPicture::FullWidth() const {
    return kind_ == TKind::Jpeg ? jpegInfo_.width : Width();
}

int TPicture::FullHeight() const {
    return kind_ == TKind::Jpeg ? jpegInfo_.height : Height();
}

QImage TPicture::Image() {
    switch (kind_) {
    case TKind::Bitmap:
        return bitmap_;
    case TKind::Jpeg:
        // If DecodeJpeg throws, jpegDecoded_ stays false, so the next call tries the decode again.
        if (!jpegDecoded_) {
            bitmap_ = DecodeJpeg();
            jpegDecoded_ = true;
        }
        return bitmap_;
    case TKind::Gif:
        return gif_->Bitmap();
    default:
        return QImage();
    }
}

QImage TPicture::DecodeJpeg() {
    // Nobody listens: one plain decode.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TPicture::Progress)))
        return TJpegCodec::Decode(jpeg_, jpegScale_, jpegDct_);
    const QString message = QStringLiteral("JPEG");
    TPictureProgress progress;
    progress.message = message;
    emit Progress(progress);
    QImage image = TJpegCodec::Decode(
        jpeg_, jpegScale_, jpegDct_, TJpegCodec::TLimits(), [this, &message](const QImage& partial, int first, int rows) {
            TPictureProgress running;
            running.stage = TProgressStage::Running;
            // The percentage counts the rows done so far. For example, a slice starting at row 32
            // with 8 rows in a 100-row image gives 40.
            running.percentDone = partial.height() > 0 ? int(qint64(first + rows) * 100 / partial.height()) : 100;
            running.redrawNow = true;
            running.rect = QRect(0, first, partial.width(), rows);
            running.message = message;
            // The pointer is valid only while the signal is delivered; a receiver must copy the
            // pixels it wants to keep.
            running.image = &partial;
            emit Progress(running);
        });
    TPictureProgress ending;
    ending.stage = TProgressStage::Ending;
    ending.percentDone = 100;
    ending.rect = image.rect();
    ending.message = message;
    // The final report points to the local result, which lives only until this method returns.
    ending.image = &image;
    emit Progress(ending);
    return image;
}
