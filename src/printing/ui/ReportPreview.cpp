/*
 * Shows a report's pages for printing, laid out once by `renderer_` for `device_`, in a scroll
 * area with a toolbar for printing, saving a PDF, paging and zooming. Two kinds of movement meet
 * in `shownPage_`. `GoToPage` sets it and scrolls the view there with the scroll bar's signals
 * blocked. `Scrolled` takes it back from whatever page sits in the middle of the view, except
 * while `ZoomChosen` changes the scale. Printing and PDF output lay the report out again for their
 * own device, and the click handlers turn the program's error type into a message box.
 */
#include "printing/ui/ReportPreview.h"

#include "printing/ReportDataSource.h"
#include "printing/ui/PreviewPages.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Zoom choices: a factor of the paper's size on the screen, or fitting.
constexpr double kWholePage = -1, kPageWidth = -2;
// The negative factors are not scales but fitting modes; `ZoomChosen` works out their scale from
// the view's size, and `eventFilter` tests `< 0` to redo them when the view is resized.
const struct {
    const char* caption;
    double factor;
} kZooms[] = {
    {"Ganze Seite", kWholePage}, {"Seitenbreite", kPageWidth}, {"50 %", 0.5}, {"75 %", 0.75},
    {"100 %", 1.0},              {"150 %", 1.5},               {"200 %", 2.0},
};

} // namespace

TReportPreview::TReportPreview(const TReportLayout& layout, TReportDataSource& data, TUserInterface& ui,
                               QWidget* parent)
    : QDialog(parent), layout_(layout), data_(data), ui_(ui), device_(QPrinter::HighResolution),
      printer_(QPrinter::HighResolution), renderer_(layout, data) {
    setWindowTitle(layout.name);
    setObjectName(QStringLiteral("ReportPreview"));
    resize(800, 900);
    // Both printers start from the layout's own page setup, so the first print matches the
    // preview; only `printer_` is later handed to the print dialog, which may change it.
    for (QPrinter* printer : {&device_, &printer_}) {
        printer->setFullPage(true); // the report keeps its own margins
        printer->setDocName(layout.name);
        TReportRenderer::ApplyPageLayout(layout, *printer);
    }
    // `PageCount` is only known after this call, so it must come before the page spin box's range
    // and the " von %1 " label are set.
    renderer_.Paginate(device_); // measures only: no page is painted here

    auto* box = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    box->addWidget(toolbar);
    QAction* print = toolbar->addAction(Tr("Drucken"), this, &TReportPreview::PrintClicked);
    print->setObjectName(QStringLiteral("print"));
    print->setShortcut(QKeySequence::Print);
    toolbar->addAction(Tr("Als PDF speichern"), this, &TReportPreview::SavePdfClicked)
        ->setObjectName(QStringLiteral("save_pdf"));
    toolbar->addSeparator();
    toolbar->addAction(Tr("Erste Seite"), this, [this] { GoToPage(0); });
    toolbar->addAction(Tr("Vorherige Seite"), this, [this] { GoToPage(shownPage_ - 1); });
    page_ = new QSpinBox(toolbar);
    page_->setRange(1, PageCount());
    toolbar->addWidget(page_);
    toolbar->addWidget(new QLabel(Tr(" von %1 ").arg(PageCount()), toolbar));
    // The spin box counts from 1 and `GoToPage` from 0; out-of-range numbers are clamped there.
    connect(page_, &QSpinBox::editingFinished, this, [this] { GoToPage(page_->value() - 1); });
    toolbar->addAction(Tr("Nächste Seite"), this, [this] { GoToPage(shownPage_ + 1); });
    toolbar->addAction(Tr("Letzte Seite"), this, [this] { GoToPage(PageCount() - 1); });
    toolbar->addSeparator();
    zoom_ = new QComboBox(toolbar);
    for (const auto& zoom : kZooms)
        zoom_->addItem(Tr(zoom.caption), zoom.factor);
    toolbar->addWidget(zoom_);
    connect(zoom_, &QComboBox::activated, this, &TReportPreview::ZoomChosen);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    pages_ = new TPreviewPages(renderer_, device_, QSizeF(layout.PageWidth(), layout.PageHeight()), scroll_);
    scroll_->setWidget(pages_);
    box->addWidget(scroll_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TReportPreview::Scrolled);
    scroll_->viewport()->installEventFilter(this);
    // The combo box's current item after filling is its first, "Ganze Seite", so the dialog opens
    // with the whole page fitted.
    ZoomChosen();
}

bool TReportPreview::eventFilter(QObject* watched, QEvent* event) {
    // Only the fitting modes depend on the viewport's size; a fixed factor is left as it is when
    // the view is resized.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoom_->currentData().toDouble() < 0)
        ZoomChosen();
    return QDialog::eventFilter(watched, event);
}

TReportPreview::~TReportPreview() = default;

// For example, with the scroll bar at 1200 and a viewport 800 pixels high, this asks for the page
// at y = 1600.
int TReportPreview::PageInView() const {
    // The page in the middle of the view (at the end of the list the last
    // page cannot come to the view's top).
    return pages_->PageAt(scroll_->verticalScrollBar()->value() + scroll_->viewport()->height() / 2);
}

void TReportPreview::GoToPage(int page) {
    shownPage_ = std::clamp(page, 0, PageCount() - 1);
    // Without the blocker, `setValue` would run `Scrolled`, which replaces the page just gone to
    // with the page in the middle of the view; near the end of the list these differ.
    const QSignalBlocker quiet(scroll_->verticalScrollBar());
    // The view stops 6 pixels above the page's top edge.
    scroll_->verticalScrollBar()->setValue(pages_->PageTop(shownPage_) - 6);
    page_->setValue(shownPage_ + 1);
    pages_->update();
}

void TReportPreview::Scrolled() {
    // `SetZoom` changes the scroll range and so moves the bar; `shownPage_` must survive that so
    // `ZoomChosen` can return to the same page.
    if (zooming_)
        return;
    shownPage_ = PageInView();
    const QSignalBlocker quiet(page_);
    page_->setValue(shownPage_ + 1);
}

void TReportPreview::ZoomChosen() {
    // Taken before zooming, because the scale change moves the scroll bar.
    const int page = shownPage_;
    const double factor = zoom_->currentData().toDouble();
    // Room for the page: the view less the gaps and the vertical scroll bar,
    // which a long list always has.
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    // The view is reduced by 40 pixels each way for the gaps. The bar's width is taken off only
    // while the bar is hidden, since a visible bar already narrows the viewport. For example, a
    // 760×860 viewport with a hidden 17-pixel bar leaves 703×820, and never less than 100×100.
    const QSize room = (scroll_->viewport()->size() - QSize(40 + (scroll_->verticalScrollBar()->isVisible() ? 0 : bar), 40))
                           .expandedTo(QSize(100, 100));
    // At 96 dpi this is 96 / 25.4 ≈ 3.78 pixels per millimetre, so "150 %" gives about 5.67.
    const double screen = logicalDpiX() / 25.4; // pixels per millimetre at 100 %
    double zoom = screen * factor;
    if (factor == kPageWidth)
        zoom = room.width() / layout_.PageWidth();
    else if (factor == kWholePage)
        zoom = std::min(room.width() / layout_.PageWidth(), room.height() / layout_.PageHeight());
    zooming_ = true;
    pages_->SetZoom(zoom);
    zooming_ = false;
    GoToPage(page);
}

int TReportPreview::PrintTo(QPrinter& printer) {
    // A separate renderer: the printer may lay the pages out otherwise than
    // the preview's, which stays as it is shown.
    TReportRenderer renderer(layout_, data_);
    THourglass hourglass(ui_);
    // Progress in the status area is shown only for more than 50 records; shorter lists print
    // without it.
    const bool long_ = data_.RecordCount() > 50; // a long list shows how far the pages have come
    if (long_)
        ui_.StatusShow(Tr("Seiten werden erstellt..."), true, false);
    // The renderer reports each page. With page 3 of 12 the bar shows 3 * 100 / 12 = 25 percent,
    // and `ProcessEvents` keeps the window painting while pages are made.
    renderer.SetProgress([this, long_](int page, int pages) {
        if (long_)
            ui_.StatusUpdate(Tr("Seite %1 von %2").arg(page).arg(pages), QString(), page * 100 / pages, 0);
        ui_.ProcessEvents();
    });
    // The status display is closed both when printing succeeds and when it throws, and the error
    // is passed on unchanged.
    try {
        // Set again here because `PrintTo` accepts any printer, not only the ones the constructor
        // prepared.
        printer.setFullPage(true);
        const int pages = renderer.Print(printer);
        if (long_)
            ui_.StatusClose();
        return pages;
    } catch (...) {
        if (long_)
            ui_.StatusClose();
        throw;
    }
}

int TReportPreview::SavePdf(const QString& path) {
    THourglass hourglass(ui_);
    return TReportRenderer::WritePdf(layout_, data_, path, layout_.name);
}

void TReportPreview::PrintClicked() {
    // The dialog edits `printer_` itself, so the printer and options chosen stay in effect for the
    // next "Drucken".
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        PrintTo(printer_);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
}

void TReportPreview::SavePdfClicked() {
    // The suggested file name is the layout's name with ".pdf"; an empty path means the dialog was
    // cancelled.
    const QString path = QFileDialog::getSaveFileName(this, Tr("Als PDF speichern"), layout_.name + QStringLiteral(".pdf"),
                                                      Tr("PDF-Dateien (*.pdf)"));
    if (path.isEmpty())
        return;
    try {
        SavePdf(path);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
}
