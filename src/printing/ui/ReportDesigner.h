#pragma once
// The report designer "Ausdruckslisten erstellen": edits a report layout
// in memory. Elements are added into a band, selected (one, or several with
// Ctrl or Shift), moved, resized, lined up with the first selected element
// and deleted; the first selected element's properties and its band's
// height are edited in a panel. Moving and resizing snap to whole
// millimetres and, unless switched off, to the edges of other elements.
// Each change of the layout is one step of the undo stack, which brings the
// selection back with it; the page is shown at a choice of zooms. The
// designer does not save: whoever opened it decides what happens to the
// layout afterwards.

#include "printing/ReportLayout.h"
#include "printing/ui/DesignAlignment.h"
#include "printing/ui/ElementRef.h"

#include <QDialog>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <vector>

class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QAction;
class QFormLayout;
class QLineEdit;
class QScrollArea;
class QUndoStack;
class TDesignCanvas;

class TReportDesigner : public QDialog {
    Q_OBJECT

public:
    // fields: the names offered for data fields.
    TReportDesigner(const TReportLayout& layout, const QStringList& fields, QWidget* parent = nullptr);
    ~TReportDesigner() override;

    const TReportLayout& Layout() const { return layout_; }
    QUndoStack& UndoStack() const { return *undo_; }
    TDesignCanvas& Canvas() const { return *canvas_; }

    // The selected band (new elements go there; its height is in the
    // panel) and the first selected element in it (-1: none).
    int SelectedBand() const { return band_; }
    int SelectedElement() const { return selection_.empty() ? -1 : selection_.front().element; }
    // The first selected element, the one the others are lined up with.
    const TReportElement* Selected() const;
    // The selected elements in the order they were selected.
    const std::vector<TElementRef>& Selection() const { return selection_; }
    bool IsSelected(int band, int element) const;
    // Selects the element alone (element -1: only the band).
    void Select(int band, int element);
    // Adds the element to the selection, or takes it out.
    void ToggleSelected(int band, int element);

    // The editing steps; each is one undo step (none when nothing changes).
    void AddElement(TElementKind kind, TBandKind band);
    // Moves the selection: the first selected element's position lands on
    // whole millimetres, the others keep their distance to it.
    void MoveSelected(double dxMm, double dyMm);
    // Moves the selection by exactly this distance (already snapped).
    void MoveSelectionBy(const QPointF& deltaMm);
    // The first selected element's size, snapped to whole millimetres.
    void ResizeSelected(double widthMm, double heightMm);
    // The first selected element's size exactly (already snapped).
    void SetSelectedSize(const QSizeF& sizeMm);
    void DeleteSelected();
    void SetBandHeight(int band, double heightMm);
    // Any change of the first selected element's properties.
    void ChangeSelected(const TReportElement& changed, const QString& what);
    // Lines the selected elements up with the first selected one.
    void AlignSelected(TAlignKind kind);

    // Moving and resizing snap to other elements' edges too (default on).
    bool SnapToEdges() const { return snapToEdges_; }
    void SetSnapToEdges(bool on);

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    static double Snap(double mm);

private:
    friend class TLayoutCommand;
    // Makes `after` the layout, with that selection, as one undo step
    // called `what`; nothing when the layout stays as it is.
    void Apply(const TReportLayout& after, const QString& what, const std::vector<TElementRef>& selection);
    void Apply(const TReportLayout& after, const QString& what) { Apply(after, what, selection_); }
    // Puts a layout and a selection in place (undo, redo) and refreshes the
    // views.
    void SetLayout(const TReportLayout& layout, const std::vector<TElementRef>& selection);
    void SelectionChanged();
    void BuildPanel(QFormLayout* form);
    void ShowProperties();
    void PanelEdited();

    TReportLayout layout_;
    QStringList fields_;
    QUndoStack* undo_ = nullptr;
    TDesignCanvas* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    int band_ = -1;
    std::vector<TElementRef> selection_;
    bool snapToEdges_ = true;
    std::vector<QAction*> alignActions_; // need two selected elements
    QAction* snapAction_ = nullptr;
    double zoom_ = 1.0;
    bool showing_ = false; // the panel is being filled, not edited

    // the property panel
    QLineEdit* name_ = nullptr;
    QDoubleSpinBox* left_ = nullptr;
    QDoubleSpinBox* top_ = nullptr;
    QDoubleSpinBox* width_ = nullptr;
    QDoubleSpinBox* height_ = nullptr;
    QLineEdit* text_ = nullptr;
    QComboBox* field_ = nullptr;
    QComboBox* variable_ = nullptr;
    QLineEdit* format_ = nullptr;
    QLineEdit* font_ = nullptr;
    QDoubleSpinBox* fontSize_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QComboBox* align_ = nullptr;
    QCheckBox* wrap_ = nullptr;
    QCheckBox* stretch_ = nullptr;
    QComboBox* shape_ = nullptr;
    QDoubleSpinBox* bandHeight_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
};
