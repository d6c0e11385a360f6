/*
 * Turns a report layout and its data source into pages. Paginate measures each record's detail
 * band in device pixels, splits a band taller than a page's room between the line bottoms of its
 * tallest stretching text, and stores the pieces per page as slices. PaintPage then draws the
 * header, each slice clipped to its piece, and the footer. Print runs both on a paged device and
 * decodes the pictures of upcoming pages on other threads, keyed by record and field, dropping
 * them once their records are painted. Paginate sets the device and resolution that every
 * millimetre measure is converted with, so painting must follow it.
 */
#include "printing/ReportRenderer.h"

#include "printing/ReportDataSource.h"
#include "printing/ReportError.h"
#include "pictures/JpegCodec.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>

namespace {

// Document and the plain drawText path both take their font from here, so measured and painted
// text share metrics.
QFont FontOf(const TReportElement& e) {
    QFont font(e.fontFamily);
    font.setPointSizeF(e.fontSize);
    font.setBold(e.bold);
    font.setItalic(e.italic);
    // Latin text needs no shaping, and without it the PDF holds no ligature
    // glyphs: what a reader copies or searches is the letters themselves
    // ("fi", not one sign for both), whichever fonts the machine has.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Only the horizontal part; the drawText path adds Qt::AlignTop itself.
Qt::Alignment AlignmentOf(const TReportElement& e) {
    switch (e.align) {
    case TElementAlign::Center:
        return Qt::AlignHCenter;
    case TElementAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Pictures are printed at no more than this resolution: a cover a few
// centimetres wide looks no better at the device's 600 or 1200 dpi, but a
// list of a thousand covers would take minutes and hundreds of megabytes.
constexpr double kPictureDpi = 200;

// A picture field's bytes as an image of about `wanted` pixels (never
// smaller where the picture has the pixels): JPEG through our decoder, which
// scales while it decodes, anything else (BMP) through Qt's readers; then
// scaled down to what is printed when it has far more pixels than that (the
// library's scales come within a factor of two, which is left as it is: a
// smooth scaling costs about as much as the decode).
QImage DecodePicture(const QByteArray& bytes, const QSize& wanted) {
    // Empty bytes or an empty target give a null image, which PaintElement leaves undrawn.
    if (bytes.isEmpty() || wanted.isEmpty())
        return QImage();
    QImage image;
    try {
        // A throw while reading the JPEG header or decoding sends the bytes to Qt's readers
        // instead.
        const TJpegCodec::TInfo info = TJpegCodec::ReadHeader(bytes);
        // The fitted size keeps the picture's aspect within wanted: a 1600x1200 picture for a
        // 400x400 box fits as 400x300.
        const QSize fitted = QSize(info.width, info.height).scaled(wanted, Qt::KeepAspectRatio);
        image = TJpegCodec::Decode(bytes, TJpegCodec::ThumbScale(info.width, info.height, fitted.width(),
                                                                 fitted.height()));
    } catch (const EMovarixError&) {
        image = QImage::fromData(bytes);
    }
    if (image.isNull())
        return image;
    const QSize fitted = image.size().scaled(wanted, Qt::KeepAspectRatio);
    // Only a picture more than twice as wide as its fitted size is rescaled: 900 px against 400
    // fitted is, 700 px is left as decoded.
    if (fitted.width() * 2 < image.width())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Line bottoms of a laid-out document, in its coordinates: where it may be cut.
std::vector<double> LineBottoms(QTextDocument& document) {
    std::vector<double> bottoms;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Block top plus line y places each line in document coordinates; bottoms are collected in
        // block and line order.
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        // A block without a layout adds no lines.
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            bottoms.push_back(top + line.y() + line.height());
        }
    }
    return bottoms;
}

// Draws the lines of a laid-out document placed at `origin` whose middle
// lies between the heights top and bottom (device coordinates). Lines may
// overlap their neighbours by a pixel, so the middle decides: each line of
// a text split over pages is drawn exactly once.
void DrawLines(QPainter& painter, QTextDocument& document, const QPointF& origin, double top, double bottom) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF blockOrigin = origin + layout->blockBoundingRect(block).topLeft();
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineTop = blockOrigin.y() + line.y();
            const double middle = lineTop + line.height() / 2;
            // A half-open range: a line whose middle lies exactly on a cut belongs to the piece
            // below it.
            if (middle >= top && middle < bottom)
                line.draw(&painter, blockOrigin);
        }
    }
}

} // namespace

TReportRenderer::TReportRenderer(const TReportLayout& layout, TReportDataSource& data)
    : layout_(layout), data_(data) {}

TReportRenderer::~TReportRenderer() = default;

// Caps the resolution at kPictureDpi: on a 600 dpi device at scale 1, a box 1200 px wide (2
// inches) decodes at 200 dpi to 400 px; at 72 dpi it decodes at 72 dpi. A painter that enlarges
// raises devicePerPixel and so the pixels wanted.
QSize TReportRenderer::PicturePixels(const QRectF& rect, double devicePerPixel) const {
    const double pixelsPerInch = std::min(kPictureDpi, dpiX_ * devicePerPixel);
    return QSize(int(std::ceil(rect.width() / dpiX_ * pixelsPerInch)),
                 int(std::ceil(rect.height() / dpiY_ * pixelsPerInch)));
}

void TReportRenderer::Prefetch(int page) {
    const TReportBand* detail = layout_.Band(TBandKind::Detail);
    // Does nothing without a detail band or for a page outside the pagination, so Print may ask
    // for pages past the last.
    if (!detail || page < 0 || page >= PageCount())
        return;
    for (const TSlice& slice : pages_[size_t(page)].slices)
        for (const TReportElement& e : detail->elements)
            if (e.kind == TElementKind::DBImage && !prefetched_.count({slice.record, e.field})) {
                // The table is read here, on the painting thread; only the
                // decode runs beside it.
                const QSize wanted = PicturePixels(Rect(e, 0, 0), 1);
                // share() lets PaintElement get() the image while the map keeps the future.
                prefetched_[{slice.record, e.field}] = {
                    wanted, std::async(std::launch::async, DecodePicture, data_.Bytes(slice.record, e.field), wanted)
                                .share()};
            }
}

QRectF TReportRenderer::Rect(const TReportElement& e, double originX, double originY) const {
    // Element positions are millimetres within the band; the origin is already in device pixels.
    return QRectF(originX + X(e.left), originY + Y(e.top), X(e.width), Y(e.height));
}

std::unique_ptr<QTextDocument> TReportRenderer::Document(const TReportElement& e, const QString& text) const {
    auto document = std::make_unique<QTextDocument>();
    // Laying out with the device's metrics makes the line heights Paginate measures the ones that
    // are painted; device_ must already be set.
    document->documentLayout()->setPaintDevice(const_cast<QPaintDevice*>(device_));
    document->setDefaultFont(FontOf(e));
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setAlignment(AlignmentOf(e));
    // Memo and rich text always wrap; other text wraps only when wordWrap is set.
    option.setWrapMode(e.wordWrap || e.kind == TElementKind::DBMemo || e.kind == TElementKind::DBRichText
                           ? QTextOption::WrapAtWordBoundaryOrAnywhere
                           : QTextOption::NoWrap);
    document->setDefaultTextOption(option);
    if (e.kind == TElementKind::DBRichText) {
        // Notes kept as rich text are Markdown; HTML is read as HTML.
        if (Qt::mightBeRichText(text))
            document->setHtml(text);
        else
            document->setMarkdown(text);
    } else {
        document->setPlainText(text);
    }
    // The width fixes where lines break; the document's height then follows from the text.
    document->setTextWidth(X(e.width));
    return document;
}

QString TReportRenderer::TextOf(const TReportElement& e, int record, int page) const {
    switch (e.kind) {
    case TElementKind::Label:
        return e.text;
    case TElementKind::DBText:
    case TElementKind::DBMemo:
    case TElementKind::DBRichText:
        // A negative record, which header and footer get on a page without records, shows no
        // field.
        return record >= 0 ? data_.Text(record, e.field) : QString();
    case TElementKind::SystemVariable: {
        const QString number = QString::number(page + 1);
        // pages_ is filled by Paginate, so the count shown is the final one when painting follows
        // pagination.
        const QString count = QString::number(pages_.size());
        if (e.variable == QLatin1String("PageSet"))
            return (e.format.isEmpty() ? QStringLiteral("%1/%2") : e.format).arg(number, count);
        if (e.variable == QLatin1String("PageNumber"))
            return e.format.isEmpty() ? number : e.format.arg(number);
        if (e.variable == QLatin1String("PageCount"))
            return e.format.isEmpty() ? count : e.format.arg(count);
        // Without a format the system locale's short form is used; a format is a QDate/QTime
        // format string.
        const QLocale locale;
        if (e.variable == QLatin1String("Date"))
            return e.format.isEmpty() ? locale.toString(printTime_.date(), QLocale::ShortFormat)
                                      : printTime_.date().toString(e.format);
        if (e.variable == QLatin1String("Time"))
            return e.format.isEmpty() ? locale.toString(printTime_.time(), QLocale::ShortFormat)
                                      : printTime_.time().toString(e.format);
        // Any other name, PrintDateTime among them, shows date and time together.
        return e.format.isEmpty() ? locale.toString(printTime_, QLocale::ShortFormat) : printTime_.toString(e.format);
    }
    default:
        return QString();
    }
}

TReportRenderer::TMeasure TReportRenderer::MeasureDetail(int record) {
    TMeasure measure;
    const TReportBand* band = layout_.Band(TBandKind::Detail);
    if (!band)
        return measure;
    // Starts from the layout height; stretching text can only make the band taller.
    measure.height = Y(band->height);
    double tallest = 0;
    for (const TReportElement& e : band->elements) {
        // Elements that do not stretch keep their layout height and are clipped to it, so they
        // never change the measure.
        if (!e.stretch || !e.IsText())
            continue;
        // Page 0 serves because only text elements are measured here and their text does not
        // depend on the page.
        std::unique_ptr<QTextDocument> document = Document(e, TextOf(e, record, 0));
        const double height = document->size().height();
        const double bottom = Y(e.top) + height;
        measure.height = std::max(measure.height, bottom);
        // Split points come from the tallest stretching text only: its line bottoms, shifted by
        // its top within the band.
        if (height > tallest) {
            tallest = height;
            measure.breaks.clear();
            for (double lineBottom : LineBottoms(*document))
                measure.breaks.push_back(Y(e.top) + lineBottom);
        }
    }
    return measure;
}

int TReportRenderer::Paginate(const QPaintDevice& device) {
    device_ = &device;
    // Logical DPI of the device: 600 for the writer WritePdf sets up, where 1 mm is 600/25.4,
    // about 23.6 px.
    dpiX_ = device.logicalDpiX();
    dpiY_ = device.logicalDpiY();
    pages_.clear();
    const TReportBand* header = layout_.Band(TBandKind::Header);
    const TReportBand* footer = layout_.Band(TBandKind::Footer);
    // The room between header and footer: A4 portrait with 6.35 mm margins, a 20 mm header and a
    // 10 mm footer leaves 297 - 12.7 - 30 = 254.3 mm.
    const double room = Y(layout_.PageHeight() - layout_.marginTop - layout_.marginBottom -
                          (header ? header->height : 0) - (footer ? footer->height : 0));
    const bool hasDetail = layout_.Band(TBandKind::Detail) != nullptr;
    // Less than a pixel of room counts as none.
    if (hasDetail && room < 1)
        throw EReportError(QStringLiteral("The report's header and footer leave no room for the detail band"));

    // A first page always exists, so a report without records still prints its header and footer
    // once.
    pages_.emplace_back();
    double y = 0;
    const int records = hasDetail ? data_.RecordCount() : 0;
    for (int record = 0; record < records; ++record) {
        const TMeasure measure = MeasureDetail(record);
        const double height = measure.height;
        // A band of zero height takes no room and is left off every page.
        if (height <= 0)
            continue;
        // A band that fits a page but not the rest of this one moves to a fresh page; one taller
        // than a page starts here and is split from the space left.
        if (y + height > room && y > 0 && height <= room) { // the next page holds it whole
            pages_.emplace_back();
            y = 0;
        }
        double offset = 0;
        while (true) {
            const double left = room - y;
            // The rest fits: the last slice ends the record and y moves below it.
            if (height - offset <= left) {
                pages_.back().slices.push_back({record, offset, y, height - offset, height});
                y += height - offset;
                break;
            }
            // Split at the last line that ends within the room (or at the room's end).
            double cut = offset + left;
            // Scanning from the end finds the last line bottom within the room that lies past the
            // current offset. Room 1000, y 300 and breaks at 400, 690 and 750 give a first piece
            // ending at 690 (690 <= 700). With no break in range the cut falls at offset plus
            // left.
            for (auto it = measure.breaks.rbegin(); it != measure.breaks.rend(); ++it)
                if (*it <= offset + left && *it > offset) {
                    cut = *it;
                    break;
                }
            // Less than a pixel of progress on a page already in use retries on an empty page; at
            // y 0 even a small piece is taken, so the loop always moves on.
            if (cut - offset < 1 && y > 0) { // not a line fits here: a fresh page
                pages_.emplace_back();
                y = 0;
                continue;
            }
            // This piece ends the page; the rest continues from cut at the top of the next.
            pages_.back().slices.push_back({record, offset, y, cut - offset, height});
            pages_.emplace_back();
            y = 0;
            offset = cut;
        }
    }
    return int(pages_.size());
}

void TReportRenderer::PaintPage(QPainter& painter, int page) {
    if (page < 0 || page >= PageCount())
        return;
    const TReportBand* header = layout_.Band(TBandKind::Header);
    const TReportBand* detail = layout_.Band(TBandKind::Detail);
    const TReportBand* footer = layout_.Band(TBandKind::Footer);
    const TPage& p = pages_[size_t(page)];
    // The header shows the page's first record and the footer its last; -1 on an empty page gives
    // them no field text.
    const int firstRecord = p.slices.empty() ? -1 : p.slices.front().record;
    const int lastRecord = p.slices.empty() ? -1 : p.slices.back().record;
    const double left = X(layout_.marginLeft);
    double top = Y(layout_.marginTop);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    if (header) {
        PaintBand(painter, *header, firstRecord, left, top, page);
        top += Y(header->height);
    }
    if (detail)
        for (const TSlice& slice : p.slices) {
            painter.save();
            // Clips to the slice's rows across the whole page width, so a split band shows only
            // its piece, margins included.
            painter.setClipRect(QRectF(left - X(layout_.marginLeft), top + slice.y, X(layout_.PageWidth()), slice.height));
            // The origin moves up by offset, so the band's content from offset down lands at
            // slice.y.
            PaintBand(painter, *detail, slice.record, left, top + slice.y - slice.offset, page, top + slice.y,
                      top + slice.y + slice.height);
            painter.restore();
        }
    if (footer) {
        // The footer sits just above the bottom margin, however much of the detail area is used.
        const double footerTop = Y(layout_.PageHeight() - layout_.marginBottom - footer->height);
        PaintBand(painter, *footer, lastRecord, left, footerTop, page);
    }
    painter.restore();
}

void TReportRenderer::PaintBand(QPainter& painter, const TReportBand& band, int record, double originX,
                                double originY, int page, double visibleTop, double visibleBottom) {
    for (const TReportElement& e : band.elements) {
        // Half a pixel of slack above visibleTop keeps an element at a piece's top edge from being
        // lost to rounding; unsplit bands pass the ±1e9 defaults, which admit every element.
        const QRectF rect = Rect(e, originX, originY);
        // A band split over pages: stretching text shows the lines of each
        // piece; anything else is drawn with the piece that holds its top.
        if (!e.stretch && (rect.top() < visibleTop - 0.5 || rect.top() >= visibleBottom))
            continue;
        PaintElement(painter, e, record, rect, page, visibleTop, visibleBottom);
    }
}

void TReportRenderer::PaintElement(QPainter& painter, const TReportElement& e, int record, const QRectF& rect,
                                   int page, double visibleTop, double visibleBottom) {
    painter.save();
    QPen pen(Qt::black);
    // At least one device pixel wide: 0.26 mm is about 6 px at 600 dpi and about 0.74 px at 72
    // dpi, raised to 1.
    pen.setWidthF(std::max(1.0, X(e.penWidth)));
    switch (e.kind) {
    case TElementKind::Line:
    case TElementKind::DoubleLine: {
        painter.setPen(pen);
        // A box wider than tall gets a horizontal line through its middle, otherwise a vertical
        // one.
        const bool horizontal = rect.width() >= rect.height();
        // The two lines of a double line sit 0.25 mm either side of the centre, 0.5 mm apart.
        const double gap = X(0.5) / 2;
        const int lines = e.kind == TElementKind::DoubleLine ? 2 : 1;
        for (int i = 0; i < lines; ++i) {
            const double shift = lines == 2 ? (i == 0 ? -gap : gap) : 0;
            if (horizontal) {
                const double y = rect.center().y() + shift;
                painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
            } else {
                const double x = rect.center().x() + shift;
                painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
            }
        }
        break;
    }
    case TElementKind::Shape:
        painter.setPen(pen);
        if (e.shape == QLatin1String("ellipse"))
            painter.drawEllipse(rect);
        else if (e.shape == QLatin1String("roundrect"))
            painter.drawRoundedRect(rect, X(2), Y(2));
        else
            painter.drawRect(rect);
        break;
    case TElementKind::DBImage: {
        // The painter may scale, as a preview does.
        const QTransform& transform = painter.combinedTransform();
        // The scale is the length of the transform's first column, so a rotation leaves it
        // unchanged.
        const QSize wanted = PicturePixels(rect, std::hypot(transform.m11(), transform.m12()));
        QImage image;
        // A prefetched image is used only when it was decoded for this size; a scaled preview
        // decodes afresh.
        if (const auto found = prefetched_.find({record, e.field});
            found != prefetched_.end() && found->second.wanted == wanted)
            image = found->second.image.get();
        else if (record >= 0)
            image = DecodePicture(data_.Bytes(record, e.field), wanted);
        if (!image.isNull()) {
            // Fitted inside the element with its aspect kept and centred: a 400x300 image in a
            // 200x200 box is drawn 200x150, 25 px from top and bottom.
            QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(0, 0), size);
            target.moveCenter(rect.center());
            painter.drawImage(target, image);
        }
        break;
    }
    default: {
        const QString text = TextOf(e, record, page);
        // Empty text draws nothing, not even a clip.
        if (text.isEmpty())
            break;
        // Stretching text is not clipped to its layout box, as it may reach below it; the slice
        // clip set in PaintPage still bounds it.
        if (!e.stretch)
            painter.setClipRect(rect, Qt::IntersectClip);
        if (e.stretch || e.kind == TElementKind::DBMemo || e.kind == TElementKind::DBRichText) {
            std::unique_ptr<QTextDocument> document = Document(e, text);
            // Stretching text draws the lines of this page's piece; memo and rich text draw only
            // the lines whose middle lies within the box.
            if (e.stretch)
                DrawLines(painter, *document, rect.topLeft(), visibleTop, visibleBottom);
            else
                DrawLines(painter, *document, rect.topLeft(), rect.top(), rect.bottom());
        } else {
            // Plain text is drawn directly, with the same font and alignment as its measured form.
            painter.setFont(FontOf(e));
            int flags = int(AlignmentOf(e)) | Qt::AlignTop;
            if (e.wordWrap)
                flags |= Qt::TextWordWrap;
            painter.drawText(rect, flags, text);
        }
        break;
    }
    }
    painter.restore();
}

void TReportRenderer::ApplyPageLayout(const TReportLayout& layout, QPagedPaintDevice& device) {
    // The layout's millimetre size under its paper name; ExactMatch keeps a custom size instead of
    // rounding it to a standard paper.
    const QPageSize size(QSizeF(layout.paperWidth, layout.paperHeight), QPageSize::Millimeter, layout.paper,
                         QPageSize::ExactMatch);
    // Zero device margins put the painter's origin at the paper's corner; PaintPage applies the
    // layout's own margins.
    device.setPageLayout(QPageLayout(size, layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

int TReportRenderer::Print(QPagedPaintDevice& device) {
    ApplyPageLayout(layout_, device);
    // Paginates after the page layout is set, so the measures use the device as set up.
    const int pages = Paginate(device);
    QPainter painter;
    if (!painter.begin(&device))
        throw EReportError(QStringLiteral("The report cannot be printed: the output device refused to start"));
    // The covers of the next two pages are decoded, each on its own thread,
    // while this one is painted and written; those of the page done are let
    // go.
    Prefetch(0);
    // Starts the first two pages; each turn of the loop then starts the page two ahead.
    Prefetch(1);
    for (int page = 0; page < pages; ++page) {
        Prefetch(page + 2);
        if (page > 0)
            device.newPage();
        PaintPage(painter, page);
        const std::vector<TSlice>& done = pages_[size_t(page)].slices;
        // The next page's first record may be this page's last, split over both; its pictures stay
        // cached.
        const int carried = page + 1 < pages && !pages_[size_t(page) + 1].slices.empty()
                                ? pages_[size_t(page) + 1].slices.front().record
                                : -1;
        if (!done.empty())
            std::erase_if(prefetched_, [&](const auto& entry) {
                // Drops the entries of every record up to the last one painted, except a record
                // that continues on the next page.
                return entry.first.first <= done.back().record && entry.first.first != carried;
            });
        // Pages done, counted from 1, out of the total.
        if (progress_)
            progress_(page + 1, pages);
    }
    // A failing end() is reported as an error.
    if (!painter.end())
        throw EReportError(QStringLiteral("The report could not be finished"));
    return pages;
}

int TReportRenderer::WritePdf(const TReportLayout& layout, TReportDataSource& data, const QString& path,
                              const QString& title) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Movarix"));
    // 600 dpi is the resolution every millimetre measure is converted at.
    writer.setResolution(600);
    TReportRenderer renderer(layout, data);
    // The renderer lives only for this call, and its prefetched images with it.
    const int pages = renderer.Print(writer);
    return pages;
}
