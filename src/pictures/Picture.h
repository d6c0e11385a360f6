#pragma once
// TPicture: the picture object of the picture control. It holds one graphic:
// a bitmap, a JPEG (kept as its file bytes and decoded on demand, at the
// scale and with the DCT the control asks for) or a GIF (TGIFImage, which
// may animate). Files are loaded by their extension through TGraphicFormats,
// so every format registered there is accepted. Changed() fires on every
// change, also when an animated GIF moves to its next frame. Decoding a JPEG
// reports its progress slice by slice (Progress()).

#include "pictures/JpegCodec.h"
#include "pictures/PictureProgress.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class TGIFImage;

class TPicture : public QObject {
    Q_OBJECT

public:
    enum class TKind { None, Bitmap, Jpeg, Gif };

    explicit TPicture(QObject* parent = nullptr);
    ~TPicture() override;

    TKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == TKind::None; }

    // The file by its extension (.bmp, .jpg/.jpeg, .gif, and whatever else
    // TGraphicFormats knows). Throws EMovarixError for an unknown extension
    // and the reader's error for data it refuses.
    void LoadFromFile(const QString& path);
    // JPEG bytes: the header is read at once (EJpegError when it is no
    // JPEG); pixels are decoded when first asked for.
    void LoadJpeg(const QByteArray& bytes);
    // The platform's bitmap reader: BMP bytes, or EMovarixError
    // "Bitmap image is not valid".
    void LoadBitmap(const QByteArray& bytes);
    void LoadGif(const QByteArray& bytes);
    void SetBitmap(const QImage& image);
    void Assign(const TPicture& source);
    void Clear();

    // Size of the graphic as it will be drawn: for a JPEG the scaled size.
    int Width() const;
    int Height() const;
    // Full size of a JPEG (before scaling); otherwise as Width/Height.
    int FullWidth() const;
    int FullHeight() const;

    // JPEG decoding options, applied at the next decode.
    void SetJpegScale(int scaleDenom, TJpegDct dct);
    int JpegScale() const { return jpegScale_; }
    TJpegDct JpegDctMethod() const { return jpegDct_; }

    // The pixels to draw (decodes a JPEG or GIF on first use; a JPEG that
    // fails throws EJpegError, a GIF EGifException).
    QImage Image();
    TGIFImage* Gif() const { return gif_.get(); }
    const QByteArray& JpegBytes() const { return jpeg_; }

signals:
    void Changed();
    // Reports while a JPEG is decoded (see TPictureProgress); a listener may
    // paint the part decoded so far.
    void Progress(const TPictureProgress& progress);

private:
    void Reset(TKind kind);
    QImage DecodeJpeg();

    TKind kind_ = TKind::None;
    QImage bitmap_;  // the bitmap, or the decoded JPEG
    QByteArray jpeg_;
    TJpegCodec::TInfo jpegInfo_;
    int jpegScale_ = 1;
    TJpegDct jpegDct_ = TJpegDct::Quality;
    bool jpegDecoded_ = false;
    std::unique_ptr<TGIFImage> gif_;
};
