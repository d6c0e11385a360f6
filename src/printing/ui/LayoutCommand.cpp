/*
 * Undo and redo each install a whole stored layout and selection through the designer's SetLayout.
 * QUndoStack::push calls redo at once, so pushing a step applies its after state.
 */
#include "printing/ui/LayoutCommand.h"

#include "printing/ui/ReportDesigner.h"

TLayoutCommand::TLayoutCommand(TReportDesigner& designer, TReportLayout before, TSelection selectionBefore,
                               TReportLayout after, TSelection selectionAfter, const QString& text)
    : QUndoCommand(text), designer_(designer), before_(std::move(before)), selectionBefore_(std::move(selectionBefore)),
      after_(std::move(after)), selectionAfter_(std::move(selectionAfter)) {}

void TLayoutCommand::undo() {
    designer_.SetLayout(before_, selectionBefore_);
}

void TLayoutCommand::redo() {
    designer_.SetLayout(after_, selectionAfter_);
}
