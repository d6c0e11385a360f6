/*
 * Both commands first load the template through Load. PrintList then builds a preview over the
 * table's records, and DesignReport runs the designer on the loaded layout and keeps its result in
 * layout_. Dialogs are shown through run_, so that a test can replace the modal exec.
 */
#include "printing/ui/ReportCommands.h"

#include "printing/ReportRenderer.h"
#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "printing/TableReportData.h"
#include "printing/ui/ReportDesigner.h"
#include "printing/ui/ReportPreview.h"
#include "platform/Translate.h"
#include "platform/MovarixError.h"
#include "platform/UserInterface.h"
#include "platform/ZebINI.h"


#include <memory>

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
    std::unique_ptr<TReportPreview> preview;
    {
        // The hourglass lasts only while the preview is built. It is gone before the dialog runs,
        // and also on the early return after the error box.
        THourglass hourglass(ui_);
        try {
            preview = std::make_unique<TReportPreview>(layout_, data, ui_, parent_);
        } catch (const EMovarixError& error) {
            ui_.ErrorBox(QString(), error.Message());
            return;
        }
    }
    run_(*preview);
}

void TReportCommands::DesignReport(const QString& programFolder, const QString& languageSetting, TDvdKind kind,
                                   const QStringList& fields) {
    Load(programFolder, languageSetting, kind);
    TReportDesigner designer(layout_, fields, parent_);
    const QString section = QStringLiteral("Designer"), snapKey = QStringLiteral("SnapToEdges");
    // The snap setting is read before the designer runs and written back after it closes, and only
    // when a settings file is set.
    if (settings_)
        designer.SetSnapToEdges(settings_->INIReadBool(section, snapKey, true));
    run_(designer);
    if (settings_)
        settings_->INIWriteBool(section, snapKey, designer.SnapToEdges());
    // layout_ takes the designer's result even when the user declines to save, so Layout() returns
    // the edited layout.
    layout_ = designer.Layout();
    if (ui_.Confirm(Tr("Reportformular speichern ?"), TUserInterface::TDialogKind::Confirmation))
        TReportTemplate::Save(layout_, templateFile_);
}
