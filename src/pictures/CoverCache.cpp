#include "pictures/CoverCache.h"

#include "pictures/JpegCodec.h"
#include "platform/MovarixError.h"
#include "store/AdsTable.h"

#include <vector>

TCoverCache::TCoverCache(TAdsTable& table, QSize box, int capacity, QObject* parent)
    : QObject(parent), table_(table), box_(box), covers_(capacity) {
    // One worker: the other core stays with the window.
    pool_.setMaxThreadCount(1);
    // A new view may stand for other records under the same numbers (a
    // reorganised or restored catalogue); the covers on screen are decoded
    // again, which the worker does without holding up the window.
    connect(&table_, &TAdsTable::ViewChanged, this, &TCoverCache::Clear);
    // The signal also comes for moves; only a change of the record that was
    // current already can have changed its picture.
    connect(&table_, &TAdsTable::RecordChanged, this, [this] {
        if (!table_.Active())
            return;
        const qint64 current = table_.RecNo();
        if (current == lastCurrent_ && (covers_.contains(current) || waiting_.contains(current))) {
            Forget(current);
            emit CoverChanged(current);
        }
        lastCurrent_ = current;
    });
}

TCoverCache::~TCoverCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.clear();
    }
    pool_.waitForDone();
}

QImage TCoverCache::MakeCover(const QByteArray& bytes, QSize box) {
    QImage image;
    try {
        // 1/8 for a cover of ordinary size; a small picture is reduced only
        // as far as it still fills the box (the picture control's rule).
        const TJpegCodec::TInfo info = TJpegCodec::ReadHeader(bytes);
        const int scale = TJpegCodec::ThumbScale(info.width, info.height, box.width(), box.height());
        image = TJpegCodec::Decode(bytes, scale, TJpegDct::Speed);
    } catch (const EMovarixError&) {
        image = QImage::fromData(bytes);
    }
    if (image.isNull())
        return QImage();
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage TCoverCache::Cover(qint64 recno) {
    if (const QImage* cover = covers_.object(recno))
        return *cover;
    Request(recno);
    return QImage();
}

void TCoverCache::Request(qint64 recno) {
    if (recno <= 0 || waiting_.contains(recno) || !table_.Active())
        return;
    if (pictureField_ < 0) {
        const TField* field = table_.FindField(QStringLiteral("Picture"));
        if (!field)
            return;
        pictureField_ = field->Index();
    }
    std::vector<QVariant> values;
    try {
        if (!table_.ReadFields(recno, {pictureField_}, values))
            values.clear();
    } catch (const EMovarixError&) {
        values.clear();
    }
    const QByteArray bytes = values.empty() ? QByteArray() : values[0].toByteArray();
    if (bytes.isEmpty()) {
        covers_.insert(recno, new QImage()); // no picture: nothing to decode
        return;
    }
    const quint64 ticket = ++nextTicket_;
    waiting_.insert(recno, ticket);
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({recno, bytes, ticket});
        // Rows scrolled past long ago give way to the ones on screen now.
        while (int(jobs_.size()) > kMaxWaiting) {
            if (waiting_.value(jobs_.front().recno) == jobs_.front().ticket)
                waiting_.remove(jobs_.front().recno);
            jobs_.pop_front();
        }
        start = !draining_;
        draining_ = true;
    }
    if (start)
        pool_.start([this] { Drain(); });
}

void TCoverCache::Drain() {
    for (;;) {
        TJob job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (jobs_.empty()) {
                draining_ = false;
                return;
            }
            job = std::move(jobs_.back()); // the newest first
            jobs_.pop_back();
        }
        const QImage cover = MakeCover(job.bytes, box_);
        // Delivered on the cache's thread; a cache destroyed meanwhile has
        // waited for this worker, and its pending deliveries die with it.
        QMetaObject::invokeMethod(
            this, [this, recno = job.recno, cover, ticket = job.ticket] { Deliver(recno, cover, ticket); },
            Qt::QueuedConnection);
    }
}

void TCoverCache::Deliver(qint64 recno, const QImage& cover, quint64 ticket) {
    const auto found = waiting_.constFind(recno);
    if (found == waiting_.constEnd() || found.value() != ticket)
        return; // forgotten or cleared meanwhile
    waiting_.remove(recno);
    covers_.insert(recno, new QImage(cover));
    emit CoverReady(recno);
}

void TCoverCache::Forget(qint64 recno) {
    covers_.remove(recno);
    waiting_.remove(recno);
}

void TCoverCache::Clear() {
    covers_.clear();
    waiting_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.clear();
}
