#include "pictures/ui/CoverHeader.h"

#include "pictures/CoverCache.h"

#include <QPainter>
#include <QTableView>

namespace {

constexpr int kMargin = 2;
const char* const kPlainRowHeight = "movarixPlainRowHeight";

// A grid lays its headers out on resizes only; a header exchanged on a grid
// already shown gets its place now (updateGeometries is the views' slot for
// this).
void PlaceHeader(QTableView* grid) {
    QMetaObject::invokeMethod(grid, "updateGeometries");
}

} // namespace

TCoverHeader::TCoverHeader(TCoverCache& cache, TRecNoAt recnoAt, QWidget* parent)
    : QHeaderView(Qt::Vertical, parent), cache_(cache), recnoAt_(std::move(recnoAt)) {
    setObjectName(QStringLiteral("CoverColumn"));
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultSectionSize(cache.Box().height() + 2 * kMargin);
    setFixedWidth(cache.Box().width() + 2 * kMargin);
    // A cover that arrives repaints the header's cells on screen; nothing
    // is laid out again.
    connect(&cache_, &TCoverCache::CoverReady, viewport(), [this] { viewport()->update(); });
    connect(&cache_, &TCoverCache::CoverChanged, viewport(), [this] { viewport()->update(); });
}

void TCoverHeader::Show(QTableView* grid, TCoverCache* cache, TRecNoAt recnoAt) {
    if (cache) {
        if (Shown(grid))
            return;
        grid->setProperty(kPlainRowHeight, grid->verticalHeader()->defaultSectionSize());
        auto* header = new TCoverHeader(*cache, std::move(recnoAt), grid);
        // A header put on a grid already shown is not shown by itself.
        header->setVisible(!grid->verticalHeader()->isHidden());
        grid->setVerticalHeader(header);
        PlaceHeader(grid);
        return;
    }
    if (!Shown(grid))
        return;
    auto* plain = new QHeaderView(Qt::Vertical, grid);
    const QVariant height = grid->property(kPlainRowHeight);
    if (height.isValid())
        plain->setDefaultSectionSize(height.toInt());
    plain->setVisible(!grid->verticalHeader()->isHidden());
    grid->setVerticalHeader(plain);
    PlaceHeader(grid);
}

bool TCoverHeader::Shown(const QTableView* grid) {
    return qobject_cast<const TCoverHeader*>(grid->verticalHeader()) != nullptr;
}

QSize TCoverHeader::sectionSizeFromContents(int) const {
    return cache_.Box() + QSize(2 * kMargin, 2 * kMargin);
}

void TCoverHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->fillRect(rect, palette().window());
    painter->setPen(palette().mid().color());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    const QImage cover = cache_.Cover(recnoAt_(logicalIndex));
    if (cover.isNull())
        return;
    const QRect box = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QRect target(QPoint(0, 0), cover.size().scaled(box.size(), Qt::KeepAspectRatio).boundedTo(cover.size()));
    target.moveCenter(box.center());
    painter->drawImage(target, cover);
}
