#pragma once
// TCoverCache: small covers of catalogue records for the list grids. A
// record's picture is read on the caller's thread (the table is not shared
// between threads) and decoded on a worker of the cache's own: JPEGs at 1/8
// of their size with the fast DCT (a small picture only as far reduced as
// it still fills the box), bitmaps read whole, then scaled to fit the cover
// box. Until a cover is ready Cover() gives a null image and
// CoverReady() says when it has arrived, so painting never waits for a
// decode. Covers are kept per record number in a bounded cache; the newest
// requests are decoded first and only a bounded number wait, so scrolling
// fast through many records decodes what is on screen, not what was passed.

#include <QCache>
#include <QImage>
#include <QObject>
#include <QHash>
#include <QSize>
#include <QThreadPool>

#include <deque>
#include <mutex>

class TAdsTable;

class TCoverCache : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultCapacity = 2000; // covers kept
    static constexpr int kMaxWaiting = 32;        // requests waiting for the worker (a page or two)

    TCoverCache(TAdsTable& table, QSize box, int capacity = kDefaultCapacity, QObject* parent = nullptr);
    ~TCoverCache() override;

    QSize Box() const { return box_; }
    // The record's cover when it is known: a null image both while it is
    // being decoded and for a record without (readable) picture. Asks for
    // the decode when the cover is not known yet.
    QImage Cover(qint64 recno);
    // Whether the record's cover is known (decoded, or known to be none).
    bool Knows(qint64 recno) const { return covers_.contains(recno); }
    int Count() const { return covers_.count(); }
    int Capacity() const { return covers_.maxCost(); }
    // The record's picture changed: its cover is read again when asked for.
    void Forget(qint64 recno);
    // Everything is read again; done whenever the table's view changes
    // (another catalogue, a reorganisation, a new order or filter).
    void Clear();

    // The cover of picture bytes as the worker makes it; null when no
    // reader decodes them.
    static QImage MakeCover(const QByteArray& bytes, QSize box);

signals:
    // A cover was decoded and is known now.
    void CoverReady(qint64 recno);
    // A record's picture changed: what shows its cover asks again.
    void CoverChanged(qint64 recno);

private:
    struct TJob {
        qint64 recno = 0;
        QByteArray bytes;
        quint64 ticket = 0;
    };
    void Request(qint64 recno);
    void Drain();
    void Deliver(qint64 recno, const QImage& cover, quint64 ticket);

    TAdsTable& table_;
    QSize box_;
    int pictureField_ = -1;
    QCache<qint64, QImage> covers_;
    // Requested and not delivered yet, with the ticket of the request: a
    // delivery for a request forgotten meanwhile is dropped (caller's
    // thread only).
    QHash<qint64, quint64> waiting_;
    quint64 nextTicket_ = 0;
    qint64 lastCurrent_ = 0; // the table's current record when last seen

    std::mutex mutex_; // guards jobs_ and draining_
    std::deque<TJob> jobs_;
    bool draining_ = false;
    QThreadPool pool_;
};
