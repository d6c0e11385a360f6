#include "printing/ui/ReportCommands.h"

#include "printing/ReportRenderer.h"
#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "printing/TableReportData.h"
#include "printing/ui/ReportDesigner.h"
#include "platform/Translate.h"
#include "platform/MovarixError.h"
#include "platform/UserInterface.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

TReportCommands::TReportCommands(TUserInterface& ui, QWidget* parent)
    : ui_(ui), parent_(parent), run_([](QDialog& dialog) { dialog.exec(); }) {}

void TReportCommands::Load(const QString& programFolder, const QString& languageSetting, TDvdKind kind) {
    templateFile_ = TReportTemplates::Prepare(programFolder, languageSetting, kind);
    layout_ = TReportTemplate::Load(templateFile_);
}

void TReportCommands::PrintList(const QString& programFolder, const QString& languageSetting, TDvdKind kind,
                                TAdsTable& table) {
    Load(programFolder, languageSetting, kind);
    TTableReportData data(table);
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true); // the report keeps its own margins
    printer.setDocName(layout_.name);
    TReportRenderer::ApplyPageLayout(layout_, printer);
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setWindowTitle(layout_.name);
    // The preview asks for the pages whenever it (re)draws them, and so does
    // printing from it; an error ends that drawing and is shown, never
    // thrown through the dialog.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        THourglass hourglass(ui_);
        // A long list shows how far the pages have come.
        const bool long_ = data.RecordCount() > 50;
        if (long_)
            ui_.StatusShow(Tr("Seiten werden erstellt..."), true, false);
        try {
            target->setFullPage(true);
            TReportRenderer renderer(layout_, data);
            renderer.SetProgress([this, long_](int page, int pages) {
                if (long_)
                    ui_.StatusUpdate(Tr("Seite %1 von %2").arg(page).arg(pages), QString(), page * 100 / pages, 0);
                ui_.ProcessEvents();
            });
            renderer.Print(*target);
        } catch (const EMovarixError& error) {
            if (long_)
                ui_.StatusClose();
            ui_.ErrorBox(QString(), error.Message());
            return;
        }
        if (long_)
            ui_.StatusClose();
    });
    run_(preview);
}

void TReportCommands::DesignReport(const QString& programFolder, const QString& languageSetting, TDvdKind kind,
                                   const QStringList& fields) {
    Load(programFolder, languageSetting, kind);
    TReportDesigner designer(layout_, fields, parent_);
    run_(designer);
    layout_ = designer.Layout();
    if (ui_.Confirm(Tr("Reportformular speichern ?"), TUserInterface::TDialogKind::Confirmation))
        TReportTemplate::Save(layout_, templateFile_);
}
