/*
 * Stacks the pages vertically with kGap around them and paints only the pages a paint event's
 * rectangle touches. Each page is painted once into an image and kept in a map keyed by page
 * number, which holds at most kCachedPages entries. A zoom change empties the map and resizes the
 * widget. The widget's height comes from the renderer's PageCount, which is read only in SetZoom.
 */
#include "printing/ui/PreviewPages.h"

#include "printing/ReportRenderer.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr size_t kCachedPages = 8;
} // namespace

TPreviewPages::TPreviewPages(TReportRenderer& renderer, const QPaintDevice& device, const QSizeF& pageMm,
                             QWidget* parent)
    : QWidget(parent), renderer_(renderer), deviceDpi_(device.logicalDpiY()), pageMm_(pageMm) {
    setObjectName(QStringLiteral("PreviewPages"));
    // Runs through SetZoom so that the fixed size is computed from the default zoom.
    SetZoom(zoom_);
}

QSize TPreviewPages::PageSize() const {
    return QSize(int(std::lround(pageMm_.width() * zoom_)), int(std::lround(pageMm_.height() * zoom_)));
}

void TPreviewPages::SetZoom(double pixelsPerMm) {
    zoom_ = std::clamp(pixelsPerMm, 0.2, 20.0);
    cache_.clear();
    const QSize page = PageSize();
    setFixedSize(page.width() + 2 * kGap, renderer_.PageCount() * (page.height() + kGap) + kGap);
    update();
}

int TPreviewPages::PageTop(int page) const {
    return kGap + page * (PageSize().height() + kGap);
}

int TPreviewPages::PageAt(int y) const {
    // The half gap moves each boundary to the middle of the gap. Example: at zoom 2 an A4 page is
    // 594 px high; page 1 starts at 618, and y 611 gives 605/606 = 0 while y 612 gives 1. Values
    // of y past the last page give the last page.
    return std::clamp((y - kGap / 2) / (PageSize().height() + kGap), 0, std::max(0, renderer_.PageCount() - 1));
}

const QImage& TPreviewPages::Page(int page) {
    if (const auto found = cache_.find(page); found != cache_.end())
        return found->second;
    // Keep the pages nearest to this one.
    while (cache_.size() >= kCachedPages) {
        auto farthest = std::max_element(cache_.begin(), cache_.end(), [page](const auto& a, const auto& b) {
            return std::abs(a.first - page) < std::abs(b.first - page);
        });
        cache_.erase(farthest);
    }
    // The image has the printer's resolution for fonts and is scaled down
    // by the painter, so that the text is laid out as it will be printed.
    QImage image(PageSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Example: 600 dpi / 0.0254 gives 23622 dots per metre. This gives the image the printer's
    // logical resolution, so fonts measure as they do on paper.
    const int dotsPerMeter = int(std::lround(deviceDpi_ / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Maps printer units to image pixels as zoom px/mm × 25.4 mm/in ÷ dpi; at zoom 2 and 600
        // dpi the factor is about 0.0847.
        const double scale = zoom_ * 25.4 / deviceDpi_;
        painter.scale(scale, scale);
        renderer_.PaintPage(painter, page);
    }
    ++painted_;
    return cache_.emplace(page, std::move(image)).first->second;
}

void TPreviewPages::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(128, 128, 128));
    const QSize size = PageSize();
    // Starts at the page under the rectangle's top and stops at the first page that begins below
    // its bottom.
    for (int page = PageAt(event->rect().top()); page < renderer_.PageCount(); ++page) {
        const QRect where(kGap, PageTop(page), size.width(), size.height());
        if (where.top() > event->rect().bottom())
            break;
        if (!where.intersects(event->rect()))
            continue;
        painter.fillRect(where.translated(3, 3), QColor(64, 64, 64)); // shadow
        painter.drawImage(where.topLeft(), Page(page));
    }
}
