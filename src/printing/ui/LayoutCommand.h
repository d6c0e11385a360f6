#pragma once
// One step of the designer's undo stack: the layout and the selection
// before and after it. Layouts are small, so a step keeps both whole rather
// than a difference; the selection comes back with the layout, so that
// after an undo the same elements are selected as before the step.

#include "printing/ReportLayout.h"
#include "printing/ui/ElementRef.h"

#include <QUndoCommand>

#include <vector>

class TReportDesigner;

class TLayoutCommand : public QUndoCommand {
public:
    using TSelection = std::vector<TElementRef>;

    TLayoutCommand(TReportDesigner& designer, TReportLayout before, TSelection selectionBefore, TReportLayout after,
                   TSelection selectionAfter, const QString& text);
    void undo() override;
    void redo() override;

private:
    TReportDesigner& designer_;
    TReportLayout before_;
    TSelection selectionBefore_;
    TReportLayout after_;
    TSelection selectionAfter_;
};
