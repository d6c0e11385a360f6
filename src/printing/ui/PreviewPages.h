#pragma once
// The pages of the print preview, one below the other on a grey ground.
// A page is painted only when it comes into view, into an image at the
// preview's zoom that is kept for the next paints (a few pages at a time),
// so that a list of hundreds of pages shows its first page as soon as the
// records are laid out, without painting the rest.

#include <QImage>
#include <QWidget>

#include <map>

class QPaintDevice;
class TReportRenderer;

class TPreviewPages : public QWidget {
    Q_OBJECT

public:
    // renderer: paginated for `device` (the printer), whose resolution the
    // pages are laid out at; pageMm: the paper as oriented.
    TPreviewPages(TReportRenderer& renderer, const QPaintDevice& device, const QSizeF& pageMm,
                  QWidget* parent = nullptr);

    // Screen pixels per millimetre of paper.
    double Zoom() const { return zoom_; }
    void SetZoom(double pixelsPerMm);
    QSizeF PageMm() const { return pageMm_; }
    // Where a page's top lies (pixels), and the page at a height.
    int PageTop(int page) const;
    int PageAt(int y) const;
    // The number of times a page was painted into its image (for checking
    // that only what is seen is painted).
    int PaintedPages() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kGap = 12; // px around the pages
    QSize PageSize() const;
    const QImage& Page(int page);

    TReportRenderer& renderer_;
    double deviceDpi_;
    QSizeF pageMm_;
    double zoom_ = 2;
    std::map<int, QImage> cache_;
    int painted_ = 0;
};
