#pragma once
// Prints a report layout over the records of a data source, page by page,
// through a QPainter: onto a QPdfWriter, a QPrinter or the preview.
//
// Each page carries the header band at its top margin and the footer band
// at its bottom margin; detail bands follow one another in between, one per
// record. A detail band is as high as its layout says, or higher when a
// stretching element needs the room for its text. A band that does not fit
// on the rest of a page starts the next page; only a band higher than a
// whole page's room is split, between lines of its tallest stretching text,
// and continues at the top of the next page, so nothing is lost.
//
// Paginate() lays the records out (it measures, it does not paint) and so
// knows the page count that "page n of m" prints; PaintPage() then paints
// any page.

#include "printing/ReportLayout.h"

#include <QDateTime>
#include <QRectF>

#include <QImage>
#include <QSize>

#include <functional>
#include <future>
#include <map>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextDocument;
class TReportDataSource;

class TReportRenderer {
public:
    TReportRenderer(const TReportLayout& layout, TReportDataSource& data);
    ~TReportRenderer();

    // The time the print date and time variables show (default: now).
    void SetPrintTime(const QDateTime& time) { printTime_ = time; }
    // Called after each page painted by Print: pages done, page count.
    void SetProgress(std::function<void(int, int)> progress) { progress_ = std::move(progress); }

    // Lays the records out for the device's resolution; returns the page
    // count (at least 1). Throws EReportError when the bands leave no room
    // for the detail band.
    int Paginate(const QPaintDevice& device);
    int PageCount() const { return int(pages_.size()); }
    // Paints one page (0-based) with the painter's origin at the paper's
    // top left corner. Paginate first.
    void PaintPage(QPainter& painter, int page);

    // Sets the device's page to the layout's paper without device margins,
    // paginates and paints every page; returns the page count.
    int Print(QPagedPaintDevice& device);
    // A PDF file of the report; returns the page count.
    static int WritePdf(const TReportLayout& layout, TReportDataSource& data, const QString& path,
                        const QString& title = QStringLiteral("Report"));

    // The page setup of the layout for a paged device (paper, orientation,
    // no margins: the report places its bands inside its own margins).
    static void ApplyPageLayout(const TReportLayout& layout, QPagedPaintDevice& device);

private:
    // A piece of a record's detail band on a page: the band's content from
    // `offset` to `offset + height` (device pixels), drawn at `y` below the
    // top of the detail area.
    struct TSlice {
        int record;
        double offset;
        double y;
        double height;
        double bandHeight;
    };
    struct TPage {
        std::vector<TSlice> slices;
    };
    struct TMeasure {
        double height = 0;            // the band's height for this record, px
        std::vector<double> breaks;   // where it may be split (line bottoms), px from the band's top
    };

    double X(double mm) const { return mm * dpiX_ / 25.4; }
    double Y(double mm) const { return mm * dpiY_ / 25.4; }
    QRectF Rect(const TReportElement& element, double originX, double originY) const;
    // The pixels a picture in that box (device pixels) is decoded to: at the
    // output's resolution, at most at the picture resolution.
    // devicePerPixel: how the painter scales.
    QSize PicturePixels(const QRectF& rect, double devicePerPixel) const;
    // Starts decoding the detail band's pictures of a page beside the
    // painting (for printing: the painter does not scale there).
    void Prefetch(int page);
    TMeasure MeasureDetail(int record);
    // A text document of a text element's contents at the element's width.
    std::unique_ptr<QTextDocument> Document(const TReportElement& element, const QString& text) const;
    QString TextOf(const TReportElement& element, int record, int page) const;
    // visibleTop/Bottom: the part of the page the band's piece occupies.
    void PaintBand(QPainter& painter, const TReportBand& band, int record, double originX, double originY, int page,
                   double visibleTop = -1e9, double visibleBottom = 1e9);
    void PaintElement(QPainter& painter, const TReportElement& element, int record, const QRectF& rect, int page,
                      double visibleTop, double visibleBottom);

    const TReportLayout& layout_;
    TReportDataSource& data_;
    const QPaintDevice* device_ = nullptr;
    double dpiX_ = 72, dpiY_ = 72;
    QDateTime printTime_ = QDateTime::currentDateTime();
    std::function<void(int, int)> progress_;
    std::vector<TPage> pages_;
    struct TPrefetched {
        QSize wanted;
        std::shared_future<QImage> image;
    };
    std::map<std::pair<int, QString>, TPrefetched> prefetched_; // by record and field
};
