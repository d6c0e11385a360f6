/*
 * Keeps a GIF as shared, immutable bytes and decodes it only when a bitmap is first asked for.
 * Bitmap calls EnsureDecoded, and Decode runs the decoder into a TFrameSink that fills frames_,
 * frameRects_, delays_ and comment_; the first frame becomes bitmap_. currentFrame_ is a 1-based
 * index into frames_. A single-shot timer drives AnimationTick, which advances the frame and
 * restarts the timer with that frame's delay. Every load or assignment goes through SetData, which
 * drops all decoded state so that the next Bitmap call decodes again.
 */
#include "pictures/GIFImage.h"

#include "pictures/GifBitmap.h"
#include "pictures/GifException.h"

#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QTimer>
#include <QtEndian>

// A null image that Bitmap can return by reference when there is nothing to show.
const QImage TGIFImage::kNoImage;

namespace {

constexpr int kDefaultDelay = 100; // ms

// Collects what the decoder finds into the image's lists.
class TFrameSink : public TGIFDecoder::TSink {
public:
    TFrameSink(std::vector<QImage>& frames, std::vector<QRect>& rects, std::vector<int>& delays, QString& comment)
        : frames_(frames), rects_(rects), delays_(delays), comment_(comment) {}

    void Frame(TGIFDecoder::TFrame&& frame) override {
        QImage image = TGIFBitmap::Load(frame.bitmap);
        // Throwing ends the decoder's loop; the frames pushed before stay in the lists.
        if (image.isNull())
            throw EGifException(EGifException::BadBitmap);
        frames_.push_back(std::move(image));
        rects_.emplace_back(frame.left, frame.top, frame.width, frame.height);
    }
    // Delays are kept by position, apart from the frames; FrameDelay pairs the n-th delay with the
    // n-th frame.
    void Delay(int milliseconds) override { delays_.push_back(milliseconds); }
    void Comment(const QString& text) override { comment_ = text; }

private:
    std::vector<QImage>& frames_;
    std::vector<QRect>& rects_;
    std::vector<int>& delays_;
    QString& comment_;
};

} // namespace

// The timer is a child of this object, so it is deleted with it. It is single-shot so that each
// tick can restart it with the next frame's delay.
TGIFImage::TGIFImage(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &TGIFImage::AnimationTick);
}

TGIFImage::~TGIFImage() = default;

void TGIFImage::SetData(std::shared_ptr<const TGIFData> data) {
    StopAnimation();
    data_ = std::move(data);
    frames_.clear();
    frameRects_.clear();
    delays_.clear();
    comment_.clear();
    bitmap_ = QImage();
    currentFrame_ = 0;
    decoded_ = false;
    emit Changed();
}

void TGIFImage::LoadFromData(const QByteArray& bytes) {
    auto data = std::make_shared<TGIFData>();
    data->bytes = bytes;
    if (!bytes.isEmpty()) {
        // The header is read now so that Width and Height work before decoding. Bytes that do not
        // start with "GIF" throw here, before SetData, which leaves the old data in place; empty
        // bytes give an empty image.
        const TGIFDecoder::TScreen screen = TGIFDecoder::ReadScreen(bytes);
        data->width = screen.width;
        data->height = screen.height;
    }
    SetData(std::move(data));
}

void TGIFImage::LoadFromStream(QIODevice* stream) {
    if (!stream)
        throw EGifException(EGifException::FileNotFound);
    LoadFromData(stream->readAll());
}

void TGIFImage::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EGifException(EGifException::FileNotFound);
    LoadFromStream(&file);
}

void TGIFImage::SaveToStream(QIODevice* stream) const {
    if (data_)
        stream->write(data_->bytes);
}

void TGIFImage::WriteData(QIODevice* stream) const {
    const QByteArray bytes = Bytes();
    char length[4];
    qToLittleEndian(quint32(bytes.size()), length);
    stream->write(length, 4);
    stream->write(bytes);
}

void TGIFImage::ReadData(QIODevice* stream) {
    char length[4];
    if (stream->read(length, 4) != 4)
        throw EGifException(EGifException::UnexpectedEof);
    const quint32 size = qFromLittleEndian<quint32>(length);
    // Read in pieces, so that a damaged length cannot make us allocate
    // more than the stream really holds.
    QByteArray bytes;
    while (quint32(bytes.size()) < size) {
        // For a length of 3,000,000 this reads 1,048,576, then 1,048,576, then 902,848 bytes.
        const QByteArray piece = stream->read(std::min<qint64>(size - quint32(bytes.size()), 1 << 20));
        if (piece.isEmpty())
            throw EGifException(EGifException::UnexpectedEof);
        bytes += piece;
    }
    LoadFromData(bytes);
}

int TGIFImage::Width() const {
    if (!bitmap_.isNull())
        return bitmap_.width();
    return data_ ? data_->width : 0;
}

int TGIFImage::Height() const {
    if (!bitmap_.isNull())
        return bitmap_.height();
    return data_ ? data_->height : 0;
}

bool TGIFImage::Empty() const {
    return (!data_ || data_->bytes.isEmpty()) && bitmap_.isNull();
}

void TGIFImage::Decode() {
    StopAnimation();
    frames_.clear();
    frameRects_.clear();
    delays_.clear();
    currentFrame_ = 0;
    // Set before decoding, so a failed decode is not retried by every later Bitmap call.
    decoded_ = true;
    if (!data_ || data_->bytes.isEmpty())
        return;
    TFrameSink sink(frames_, frameRects_, delays_, comment_);
    // Runs on success and before rethrowing, so the frames decoded before an error can still be
    // shown.
    auto keepFirst = [this] {
        if (!frames_.empty()) {
            bitmap_ = frames_.front();
            currentFrame_ = 1;
        }
    };
    try {
        TGIFDecoder::Decode(data_->bytes, sink, limits_);
    } catch (...) {
        keepFirst();
        throw;
    }
    keepFirst();
    // The first switch comes after the default 100 ms, not after frame 1's own delay.
    if (frames_.size() > 1 && !timer_->isActive())
        timer_->start(kDefaultDelay);
}

void TGIFImage::EnsureDecoded() {
    if (!decoded_)
        Decode();
}

const QImage& TGIFImage::Bitmap() {
    EnsureDecoded();
    // With decoded frames, the current one is returned; otherwise bitmap_, which AssignBitmap may
    // have set without any frames.
    if (currentFrame_ >= 1 && currentFrame_ <= int(frames_.size()))
        return frames_[size_t(currentFrame_ - 1)];
    return bitmap_.isNull() ? kNoImage : bitmap_;
}

void TGIFImage::Draw(QPainter& painter, const QRect& target) {
    const QImage& image = Bitmap();
    if (!image.isNull())
        painter.drawImage(target, image);
}

void TGIFImage::Assign(const TGIFImage& source) {
    SetData(source.data_);
    // Set after SetData, which clears bitmap_. decoded_ stays false, so the frames are decoded
    // from the shared data on the next Bitmap call.
    bitmap_ = source.bitmap_;
}

void TGIFImage::AssignBitmap(const QImage& bitmap) {
    SetData(nullptr);
    bitmap_ = bitmap;
    // Marked as decoded so that Bitmap returns the bitmap without running Decode on absent data.
    decoded_ = true;
    emit Changed();
}

QImage TGIFImage::ToBitmap() {
    return Bitmap();
}

bool TGIFImage::Animating() const {
    return timer_->isActive();
}

void TGIFImage::StopAnimation() {
    timer_->stop();
}

int TGIFImage::FrameDelay(int frame) const {
    return frame >= 1 && frame <= int(delays_.size()) ? delays_[size_t(frame - 1)] : kDefaultDelay;
}

void TGIFImage::AnimationTick() {
    timer_->stop();
    if (frames_.empty())
        return;
    // Wraps after the last frame: with three frames the order is 1, 2, 3, 1.
    currentFrame_ = currentFrame_ >= int(frames_.size()) ? 1 : currentFrame_ + 1;
    emit Changed();
    timer_->start(FrameDelay(currentFrame_));
}
