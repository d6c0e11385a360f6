#pragma once
// One step of the designer's undo stack: the layout before and after it.
// Layouts are small, so a step keeps both whole rather than a difference.

#include "printing/ReportLayout.h"

#include <QUndoCommand>

class TReportDesigner;

class TLayoutCommand : public QUndoCommand {
public:
    TLayoutCommand(TReportDesigner& designer, TReportLayout before, TReportLayout after, const QString& text);
    void undo() override;
    void redo() override;

private:
    TReportDesigner& designer_;
    TReportLayout before_;
    TReportLayout after_;
};
