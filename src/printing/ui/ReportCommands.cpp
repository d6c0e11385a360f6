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
        try {
            target->setFullPage(true);
            TReportRenderer renderer(layout_, data);
            renderer.SetProgress([this](int, int) { ui_.ProcessEvents(); });
            renderer.Print(*target);
        } catch (const EMovarixError& error) {
            ui_.ErrorBox(QString(), error.Message());
        }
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
