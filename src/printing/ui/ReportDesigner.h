#pragma once
// The report designer "Ausdruckslisten erstellen": edits a report layout
// in memory. Elements are added into a band, selected, moved, resized and
// deleted; their properties and the bands' heights are edited in a panel;
// every length is snapped to a whole millimetre; each change is one step of
// the undo stack; the page is shown at a choice of zooms. The designer does
// not save: whoever opened it decides what happens to the layout afterwards.

#include "printing/ReportLayout.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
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

    // The selected element: band index and element index (-1: none).
    int SelectedBand() const { return selectedBand_; }
    int SelectedElement() const { return selectedElement_; }
    const TReportElement* Selected() const;
    void Select(int band, int element);

    // The editing steps; each is one undo step.
    void AddElement(TElementKind kind, TBandKind band);
    void MoveSelected(double dxMm, double dyMm);
    void ResizeSelected(double widthMm, double heightMm);
    void DeleteSelected();
    void SetBandHeight(int band, double heightMm);
    // Any change of the selected element's properties.
    void ChangeSelected(const TReportElement& changed, const QString& what);

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    static double Snap(double mm);

private:
    friend class TLayoutCommand;
    // Makes `after` the layout as one undo step called `what`.
    void Apply(const TReportLayout& after, const QString& what);
    // Puts a layout in place (undo, redo) and refreshes the views.
    void SetLayout(const TReportLayout& layout);
    void BuildPanel(QFormLayout* form);
    void ShowProperties();
    void PanelEdited();

    TReportLayout layout_;
    QStringList fields_;
    QUndoStack* undo_ = nullptr;
    TDesignCanvas* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    int selectedBand_ = -1;
    int selectedElement_ = -1;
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
