#pragma once
// The preview of "Liste drucken": the report's pages laid out for the
// printer, shown one below the other and painted as they come into view,
// with a toolbar to print ("Drucken" asks for the printer first), to save
// a PDF file, to go from page to page and to zoom. Printing and saving lay
// the report out anew for their device; an error there is shown, never
// thrown through the dialog.

#include "printing/ReportLayout.h"
#include "printing/ReportRenderer.h"

#include <QDialog>
#include <QPrinter>

#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class TPreviewPages;
class TReportDataSource;
class TUserInterface;

class TReportPreview : public QDialog {
    Q_OBJECT

public:
    // Lays the records out for the default printer; throws EReportError
    // when the layout leaves no room for them.
    TReportPreview(const TReportLayout& layout, TReportDataSource& data, TUserInterface& ui,
                   QWidget* parent = nullptr);
    ~TReportPreview() override;

    int PageCount() const { return renderer_.PageCount(); }
    // The page shown (0-based): the one gone to, or scrolled to the middle
    // of the view; and going to a page.
    int CurrentPage() const { return shownPage_; }
    void GoToPage(int page);
    TPreviewPages& Pages() const { return *pages_; }
    // The printer "Drucken" prints on.
    QPrinter& Printer() { return printer_; }

    // The report on that printer, with the progress shown for a long list;
    // returns the page count. Throws EReportError.
    int PrintTo(QPrinter& printer);
    // The report as a PDF file; returns the page count. Throws EReportError.
    int SavePdf(const QString& path);

protected:
    // The fitting zooms follow the view's size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrintClicked();
    void SavePdfClicked();
    void ZoomChosen();
    void Scrolled();
    int PageInView() const;

    const TReportLayout& layout_;
    TReportDataSource& data_;
    TUserInterface& ui_;
    QPrinter device_;  // what the preview lays the pages out for
    QPrinter printer_; // what "Drucken" prints on (its dialog may change it)
    TReportRenderer renderer_;
    QScrollArea* scroll_ = nullptr;
    TPreviewPages* pages_ = nullptr;
    QSpinBox* page_ = nullptr;
    QComboBox* zoom_ = nullptr;
    int shownPage_ = 0;     // the page the user went to or scrolled to
    bool zooming_ = false;  // the scroll range changes with the zoom, the page does not
};
