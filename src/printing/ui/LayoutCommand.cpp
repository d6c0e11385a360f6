#include "printing/ui/LayoutCommand.h"

#include "printing/ui/ReportDesigner.h"

TLayoutCommand::TLayoutCommand(TReportDesigner& designer, TReportLayout before, TReportLayout after,
                               const QString& text)
    : QUndoCommand(text), designer_(designer), before_(std::move(before)), after_(std::move(after)) {}

void TLayoutCommand::undo() {
    designer_.SetLayout(before_);
}

void TLayoutCommand::redo() {
    designer_.SetLayout(after_);
}
