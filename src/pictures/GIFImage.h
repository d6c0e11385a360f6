#pragma once
// TGIFImage: a GIF picture. Loading only keeps the file's bytes (shared
// with every image assigned from this one); the first request for a bitmap
// decodes the file into its frames, an 8-bit bitmap per image of the file,
// with the frame delays and the comment. An image with more than one frame
// animates: a timer shows the frames in turn, each for its delay (100 ms
// when the file gives it none), and Changed() tells the picture control to
// repaint. There is no GIF writer: saving hands on the bytes as loaded.

#include "pictures/GIFData.h"
#include "pictures/GifDecoder.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class QTimer;

class TGIFImage : public QObject {
    Q_OBJECT

public:
    explicit TGIFImage(QObject* parent = nullptr);
    ~TGIFImage() override;

    // --- loading and saving ------------------------------------------------
    // The rest of the stream becomes the image's data; a non-empty stream
    // must begin with "GIF" ("Not a GIF file", 2). Nothing is decoded yet.
    // A null stream: "GIF file not found" (1).
    void LoadFromStream(QIODevice* stream);
    void LoadFromData(const QByteArray& bytes);
    // A missing file: "GIF file not found" (1).
    void LoadFromFile(const QString& path);
    // Writes the bytes as they were loaded.
    void SaveToStream(QIODevice* stream) const;
    // The stored form inside a picture object: a 32-bit little-endian length
    // followed by the GIF bytes. ReadData throws "Unexpected EOF" (6) when
    // the stream holds fewer bytes than the length says.
    void WriteData(QIODevice* stream) const;
    void ReadData(QIODevice* stream);
    QByteArray Bytes() const { return data_ ? data_->bytes : QByteArray(); }

    // --- the picture ---------------------------------------------------------
    // The first frame's size once decoded, else the header's screen size.
    int Width() const;
    int Height() const;
    // True only without data and without a bitmap.
    bool Empty() const;
    // The current frame; the first call decodes (errors: EGifException; the
    // frames decoded before the error stay).
    const QImage& Bitmap();
    // Stretches the current frame into the rectangle (decoding first).
    void Draw(QPainter& painter, const QRect& target);
    // Decodes the file now: stops the animation, drops the old frames and
    // delays, then decodes; with more than one frame the animation starts.
    void Decode();
    bool Decoded() const { return decoded_; }

    // From another GIF image: shares its data and copies its bitmap.
    void Assign(const TGIFImage& source);
    // From a bitmap: the bitmap becomes the image (no GIF data).
    void AssignBitmap(const QImage& bitmap);
    // To a bitmap: the current frame.
    QImage ToBitmap();

    // --- frames and animation -------------------------------------------------
    const std::vector<QImage>& Frames() const { return frames_; }
    // Where each frame lies on the logical screen, as the file gives it (the
    // frames are shown as pictures of their own size, not placed there).
    const std::vector<QRect>& FrameRects() const { return frameRects_; }
    // One delay per graphic control extension, in milliseconds, file order.
    const std::vector<int>& Delays() const { return delays_; }
    const QString& Comment() const { return comment_; }
    // 1-based; 0 before decoding.
    int CurrentFrame() const { return currentFrame_; }
    bool Animating() const;
    void StopAnimation();
    // One tick of the animation timer: the next frame (wrapping), a repaint
    // request, the timer restarted with the new frame's delay.
    void AnimationTick();
    // How long the frame (1-based) shows: its delay, 100 ms without one.
    int FrameDelay(int frame) const;

    // What decoding may allocate (see TGIFDecoder::TLimits).
    void SetLimits(const TGIFDecoder::TLimits& limits) { limits_ = limits; }

    // The file extension and description under which the picture objects
    // accept GIF files.
    static QString Extension() { return QStringLiteral("gif"); }
    static QString Description() { return QStringLiteral("GIF Image File"); }

signals:
    // The picture changed (new data, another frame): repaint.
    void Changed();

private:
    void SetData(std::shared_ptr<const TGIFData> data);
    void EnsureDecoded();

    std::shared_ptr<const TGIFData> data_;
    std::vector<QImage> frames_;
    std::vector<QRect> frameRects_;
    std::vector<int> delays_;
    QString comment_;
    QImage bitmap_; // a copy of the first frame; gives width and height
    int currentFrame_ = 0;
    bool decoded_ = false;
    TGIFDecoder::TLimits limits_;
    QTimer* timer_ = nullptr;
    static const QImage kNoImage;
};
