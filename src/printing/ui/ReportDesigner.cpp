/*
 * Holds the designer dialog: a working copy of the layout, the selection (its first entry is the
 * element the panel shows and the grip resizes) and the current band in band_. Each edit builds a
 * changed copy of the layout and passes it to Apply, which pushes a TLayoutCommand. The stack's
 * redo then installs the copy through SetLayout, which filters the selection, refreshes the canvas
 * and, via SelectionChanged, the align actions and the property panel. ShowProperties fills the
 * panel with showing_ set, so the signals this fires do not count as edits in PanelEdited.
 */
#include "printing/ui/ReportDesigner.h"

#include "printing/ui/DesignCanvas.h"
#include "printing/ui/LayoutCommand.h"
#include "printing/ReportTemplate.h"
#include "platform/Translate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// One toolbar action per element kind; each action's object name is built from KindName.
const struct {
    TElementKind kind;
    const char* caption;
} kPalette[] = {
    {TElementKind::Label, QT_TRANSLATE_NOOP("Movarix", "Text")},          {TElementKind::DBText, QT_TRANSLATE_NOOP("Movarix", "Datenfeld")},
    {TElementKind::DBMemo, QT_TRANSLATE_NOOP("Movarix", "Memo")},         {TElementKind::DBRichText, QT_TRANSLATE_NOOP("Movarix", "RichText")},
    {TElementKind::DBImage, QT_TRANSLATE_NOOP("Movarix", "Bild")},        {TElementKind::Line, QT_TRANSLATE_NOOP("Movarix", "Linie")},
    {TElementKind::DoubleLine, QT_TRANSLATE_NOOP("Movarix", "Doppellinie")}, {TElementKind::Shape, QT_TRANSLATE_NOOP("Movarix", "Form")},
    {TElementKind::SystemVariable, QT_TRANSLATE_NOOP("Movarix", "Systemvariable")},
};

// The constructor selects index 2, the 1.0 entry.
constexpr double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

const struct {
    TAlignKind kind;
    const char* name;
    const char* caption;
} kAlignments[] = {
    {TAlignKind::Left, "align_left", QT_TRANSLATE_NOOP("Movarix", "Links ausrichten")},
    {TAlignKind::Right, "align_right", QT_TRANSLATE_NOOP("Movarix", "Rechts ausrichten")},
    {TAlignKind::HorizontalCentre, "align_hcentre", QT_TRANSLATE_NOOP("Movarix", "Horizontal zentrieren")},
    {TAlignKind::Top, "align_top", QT_TRANSLATE_NOOP("Movarix", "Oben ausrichten")},
    {TAlignKind::Bottom, "align_bottom", QT_TRANSLATE_NOOP("Movarix", "Unten ausrichten")},
    {TAlignKind::VerticalCentre, "align_vcentre", QT_TRANSLATE_NOOP("Movarix", "Vertikal zentrieren")},
    {TAlignKind::SameWidth, "same_width", QT_TRANSLATE_NOOP("Movarix", "Gleiche Breite")},
    {TAlignKind::SameHeight, "same_height", QT_TRANSLATE_NOOP("Movarix", "Gleiche Höhe")},
};

// The minimum is -100 for positions and 0 for sizes. Three decimals let unsnapped lengths show
// exactly.
QDoubleSpinBox* LengthBox(QWidget* parent, double minimum) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(minimum, 2000);
    box->setDecimals(3);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

TReportDesigner::TReportDesigner(const TReportLayout& layout, const QStringList& fields, QWidget* parent)
    : QDialog(parent), layout_(layout), fields_(fields) {
    setWindowTitle(Tr("Ausdruckslisten erstellen"));
    setObjectName(QStringLiteral("ppDesigner1"));
    resize(600, 400);
    // Centres the 600 × 400 window on the primary screen; this step is skipped when there is no
    // screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(300, 200));
    undo_ = new QUndoStack(this);

    auto* layoutBox = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layoutBox->setMenuBar(menus);
    auto* toolbar = new QToolBar(this);
    layoutBox->addWidget(toolbar);
    for (const auto& entry : kPalette) {
        QAction* action = toolbar->addAction(Tr(entry.caption));
        action->setObjectName(QStringLiteral("add_") + TReportElement::KindName(entry.kind));
        const TElementKind kind = entry.kind;
        connect(action, &QAction::triggered, this, [this, kind] {
            // The new element goes into a band of the current band's kind, or into a Detail band
            // when no band is current.
            const TBandKind band = band_ >= 0 ? layout_.bands[size_t(band_)].kind : TBandKind::Detail;
            AddElement(kind, band);
        });
    }
    toolbar->addSeparator();
    QAction* remove = toolbar->addAction(Tr("Löschen"), this, &TReportDesigner::DeleteSelected);
    remove->setShortcut(QKeySequence::Delete);
    QAction* undo = undo_->createUndoAction(this, Tr("Rückgängig"));
    undo->setShortcut(QKeySequence::Undo);
    toolbar->addAction(undo);
    QAction* redo = undo_->createRedoAction(this, Tr("Wiederherstellen"));
    redo->setShortcut(QKeySequence::Redo);
    toolbar->addAction(redo);
    zoomBox_ = new QComboBox(toolbar);
    for (double zoom : kZooms)
        zoomBox_->addItem(QStringLiteral("%1 %").arg(int(zoom * 100)), zoom);
    zoomBox_->setCurrentIndex(2);
    // activated fires only on the user's choice, so SetZoom setting the index does not call back
    // here.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) { SetZoom(zoomBox_->itemData(index).toDouble()); });
    toolbar->addWidget(zoomBox_);

    // Lining up: a menu and a second row of the toolbar with the same actions.
    QMenu* alignMenu = menus->addMenu(Tr("&Ausrichten"));
    auto* alignBar = new QToolBar(this);
    layoutBox->addWidget(alignBar);
    for (const auto& entry : kAlignments) {
        auto* action = new QAction(Tr(entry.caption), this);
        action->setObjectName(QLatin1String(entry.name));
        const TAlignKind kind = entry.kind;
        connect(action, &QAction::triggered, this, [this, kind] { AlignSelected(kind); });
        alignMenu->addAction(action);
        alignBar->addAction(action);
        alignActions_.push_back(action);
        // A separator after VerticalCentre parts the position alignments from the size ones.
        if (kind == TAlignKind::VerticalCentre) {
            alignMenu->addSeparator();
            alignBar->addSeparator();
        }
    }
    alignMenu->addSeparator();
    snapAction_ = alignMenu->addAction(Tr("An Elementkanten einrasten"));
    snapAction_->setObjectName(QStringLiteral("snap_edges"));
    snapAction_->setCheckable(true);
    snapAction_->setChecked(snapToEdges_);
    // SetSnapToEdges calls setChecked only when the state differs, which ends the signal round
    // trip.
    connect(snapAction_, &QAction::toggled, this, &TReportDesigner::SetSnapToEdges);
    alignBar->addSeparator();
    alignBar->addAction(snapAction_);

    auto* row = new QHBoxLayout;
    layoutBox->addLayout(row, 1);
    scroll_ = new QScrollArea(this);
    canvas_ = new TDesignCanvas(*this, scroll_);
    scroll_->setWidget(canvas_);
    row->addWidget(scroll_, 1);
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    BuildPanel(form);
    row->addWidget(panel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, but it ends the dialog through accept.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layoutBox->addWidget(buttons);
    // Must come after BuildPanel, because ShowProperties fills the panel's widgets.
    SelectionChanged();
}

TReportDesigner::~TReportDesigner() = default;

// Rounds half away from zero: 12.5 gives 13 and -0.5 gives -1.
double TReportDesigner::Snap(double mm) {
    return std::round(mm);
}

const TReportElement* TReportDesigner::Selected() const {
    if (selection_.empty())
        return nullptr;
    // The pointer points into layout_, so it is invalid after the next SetLayout.
    return &layout_.bands[size_t(selection_.front().band)].elements[size_t(selection_.front().element)];
}

bool TReportDesigner::IsSelected(int band, int element) const {
    return std::find(selection_.begin(), selection_.end(), TElementRef{band, element}) != selection_.end();
}

void TReportDesigner::Select(int band, int element) {
    // A band out of range clears band_ to -1. An element out of range leaves band_ set and the
    // selection empty.
    band_ = band >= 0 && band < int(layout_.bands.size()) ? band : -1;
    selection_.clear();
    if (band_ >= 0 && element >= 0 && element < int(layout_.bands[size_t(band_)].elements.size()))
        selection_.push_back({band_, element});
    SelectionChanged();
}

void TReportDesigner::ToggleSelected(int band, int element) {
    // Invalid references are ignored. Taking out the last selected element keeps band_ as it was.
    if (band < 0 || band >= int(layout_.bands.size()) || element < 0 ||
        element >= int(layout_.bands[size_t(band)].elements.size()))
        return;
    const auto found = std::find(selection_.begin(), selection_.end(), TElementRef{band, element});
    if (found != selection_.end())
        selection_.erase(found);
    else
        selection_.push_back({band, element});
    if (!selection_.empty())
        band_ = selection_.front().band;
    SelectionChanged();
}

void TReportDesigner::SelectionChanged() {
    for (QAction* action : alignActions_)
        action->setEnabled(selection_.size() >= 2);
    ShowProperties();
    canvas_->update();
}

void TReportDesigner::Apply(const TReportLayout& after, const QString& what,
                            const std::vector<TElementRef>& selection) {
    // The template's own form decides what is a change: what it would not
    // keep is none, and an unchanged layout is no step.
    if (TReportTemplate::ToXml(after) == TReportTemplate::ToXml(layout_))
        return;
    // layout_ and selection_ are taken before the push as the undo state, because push runs redo
    // at once, which replaces them.
    undo_->push(new TLayoutCommand(*this, layout_, selection_, after, selection, what));
}

void TReportDesigner::SetLayout(const TReportLayout& layout, const std::vector<TElementRef>& selection) {
    layout_ = layout;
    selection_.clear();
    // Drops references past the new layout's end, for example a selected element whose insertion
    // was undone.
    for (const TElementRef& ref : selection)
        if (ref.band >= 0 && ref.band < int(layout_.bands.size()) && ref.element >= 0 &&
            ref.element < int(layout_.bands[size_t(ref.band)].elements.size()))
            selection_.push_back(ref);
    if (!selection_.empty())
        band_ = selection_.front().band;
    // With an empty selection band_ stays, unless its band no longer exists.
    if (band_ >= int(layout_.bands.size()))
        band_ = -1;
    canvas_->LayoutChanged();
    SelectionChanged();
}

void TReportDesigner::AddElement(TElementKind kind, TBandKind bandKind) {
    TReportLayout after = layout_;
    TReportBand& band = after.EnsureBand(bandKind);
    TReportElement e;
    e.kind = kind;
    // Takes the first free number within the band: with base1 and base3 present, the new name is
    // base2.
    int number = 1;
    const QString base = TReportElement::KindName(kind);
    auto taken = [&](const QString& name) {
        return std::any_of(band.elements.begin(), band.elements.end(),
                           [&](const TReportElement& other) { return other.name == name; });
    };
    while (taken(base + QString::number(number)))
        ++number;
    e.name = base + QString::number(number);
    // Kinds not set here keep TReportElement's defaults for text, field and size.
    switch (kind) {
    case TElementKind::Label:
        e.text = Tr("Text");
        break;
    case TElementKind::DBImage:
        e.field = QStringLiteral("Picture");
        e.width = 30;
        e.height = 30;
        break;
    case TElementKind::DBText:
    case TElementKind::DBMemo:
    case TElementKind::DBRichText:
        // Uses Title when it is offered or when there is no field list, otherwise the first field.
        e.field = fields_.contains(QStringLiteral("Title")) || fields_.isEmpty() ? QStringLiteral("Title") : fields_.front();
        e.width = 40;
        break;
    case TElementKind::Line:
    case TElementKind::DoubleLine:
        e.width = 50;
        e.height = 1;
        break;
    case TElementKind::SystemVariable:
        e.variable = QStringLiteral("PageSet");
        e.width = 30;
        break;
    case TElementKind::Shape:
        e.height = 10;
        break;
    }
    // Caps the height at the band's height but not below 1: a 10 mm Shape in a 6 mm band gets 6,
    // and in a 0 mm band gets 1.
    e.height = std::min(e.height, std::max(1.0, band.height));
    band.elements.push_back(e);
    int bandIndex = 0;
    // Apply needs an index, so this looks up the first band of this kind.
    while (after.bands[size_t(bandIndex)].kind != bandKind)
        ++bandIndex;
    // The new element becomes the only selected one after the step.
    Apply(after, Tr("Element einfügen"), {{bandIndex, int(band.elements.size()) - 1}});
}

void TReportDesigner::MoveSelected(double dxMm, double dyMm) {
    const TReportElement* first = Selected();
    if (!first)
        return;
    // Snaps the first element's resulting position and moves all of them by the same distance:
    // left 12.3 with dx 5 gives 17, so the distance is 4.7.
    MoveSelectionBy(QPointF(Snap(first->left + dxMm) - first->left, Snap(first->top + dyMm) - first->top));
}

void TReportDesigner::MoveSelectionBy(const QPointF& deltaMm) {
    if (selection_.empty())
        return;
    // The group keeps its shape at the bands' left and top.
    double dx = deltaMm.x(), dy = deltaMm.y();
    for (const TElementRef& ref : selection_) {
        const TReportElement& e = layout_.bands[size_t(ref.band)].elements[size_t(ref.element)];
        // Example: elements at top 3 and 8 with dy -5 clamp dy to -3.
        dx = std::max(dx, -e.left);
        dy = std::max(dy, -e.top);
    }
    TReportLayout after = layout_;
    for (const TElementRef& ref : selection_) {
        TReportElement& e = after.bands[size_t(ref.band)].elements[size_t(ref.element)];
        e.left += dx;
        e.top += dy;
    }
    Apply(after, Tr("Verschieben"));
}

void TReportDesigner::ResizeSelected(double widthMm, double heightMm) {
    // Rounds the size first; SetSelectedSize then enforces the 1 mm floor.
    SetSelectedSize(QSizeF(Snap(widthMm), Snap(heightMm)));
}

void TReportDesigner::SetSelectedSize(const QSizeF& sizeMm) {
    const TReportElement* selected = Selected();
    if (!selected)
        return;
    TReportElement e = *selected;
    e.width = std::max(1.0, sizeMm.width());
    e.height = std::max(1.0, sizeMm.height());
    ChangeSelected(e, Tr("Größe ändern"));
}

void TReportDesigner::ChangeSelected(const TReportElement& changed, const QString& what) {
    if (!Selected())
        return;
    TReportLayout after = layout_;
    // Replaces only the first selected element.
    after.bands[size_t(selection_.front().band)].elements[size_t(selection_.front().element)] = changed;
    Apply(after, what);
}

void TReportDesigner::AlignSelected(TAlignKind kind) {
    // The loop finds the caption for the undo text. Apply makes no step when Aligned leaves the
    // layout unchanged.
    for (const auto& entry : kAlignments)
        if (entry.kind == kind)
            Apply(TDesignAlignment::Aligned(layout_, selection_, kind), Tr(entry.caption));
}

void TReportDesigner::DeleteSelected() {
    if (selection_.empty())
        return;
    // From the back, so that the indexes still to erase stay valid.
    std::vector<TElementRef> doomed = selection_;
    // Sorts by band and then by element, both descending. Erasing (0,5) before (0,2) matters,
    // because erasing index 2 first would shift element 5 to index 4.
    std::sort(doomed.begin(), doomed.end(), [](const TElementRef& a, const TElementRef& b) {
        return a.band != b.band ? a.band > b.band : a.element > b.element;
    });
    TReportLayout after = layout_;
    for (const TElementRef& ref : doomed) {
        auto& elements = after.bands[size_t(ref.band)].elements;
        elements.erase(elements.begin() + ref.element);
    }
    // Nothing stays selected after the deletion.
    Apply(after, Tr("Löschen"), {});
}

void TReportDesigner::SetSnapToEdges(bool on) {
    snapToEdges_ = on;
    // Setting only a differing state stops the toggled signal from looping back here.
    if (snapAction_ && snapAction_->isChecked() != on)
        snapAction_->setChecked(on);
}

void TReportDesigner::SetBandHeight(int band, double heightMm) {
    if (band < 0 || band >= int(layout_.bands.size()))
        return;
    TReportLayout after = layout_;
    // Rounds to whole millimetres and keeps the height at 0 or more.
    after.bands[size_t(band)].height = std::max(0.0, Snap(heightMm));
    Apply(after, Tr("Bandhöhe"));
}

void TReportDesigner::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    // The box moves only when some entry matches the clamped zoom; otherwise it keeps its previous
    // entry.
    for (int i = 0; i < zoomBox_->count(); ++i)
        if (qFuzzyCompare(zoomBox_->itemData(i).toDouble(), zoom_))
            zoomBox_->setCurrentIndex(i);
    canvas_->LayoutChanged();
}

void TReportDesigner::BuildPanel(QFormLayout* form) {
    name_ = new QLineEdit;
    // These widgets are created without a parent; addRow reparents them to the panel.
    left_ = LengthBox(nullptr, -100);
    top_ = LengthBox(nullptr, -100);
    width_ = LengthBox(nullptr, 0);
    height_ = LengthBox(nullptr, 0);
    text_ = new QLineEdit;
    field_ = new QComboBox;
    field_->addItems(fields_);
    field_->setEditable(true);
    variable_ = new QComboBox;
    variable_->addItems(TReportElement::VariableNames());
    format_ = new QLineEdit;
    font_ = new QLineEdit;
    fontSize_ = new QDoubleSpinBox;
    fontSize_->setRange(1, 200);
    fontSize_->setSuffix(QStringLiteral(" pt"));
    bold_ = new QCheckBox(Tr("Fett"));
    italic_ = new QCheckBox(Tr("Kursiv"));
    align_ = new QComboBox;
    align_->addItems({Tr("Links"), Tr("Zentriert"), Tr("Rechts")});
    wrap_ = new QCheckBox(Tr("Zeilenumbruch"));
    stretch_ = new QCheckBox(Tr("Mit Inhalt wachsen"));
    shape_ = new QComboBox;
    shape_->addItems({QStringLiteral("rectangle"), QStringLiteral("roundrect"), QStringLiteral("ellipse")});
    bandHeight_ = LengthBox(nullptr, 0);
    form->addRow(Tr("Name"), name_);
    form->addRow(Tr("Links"), left_);
    form->addRow(Tr("Oben"), top_);
    form->addRow(Tr("Breite"), width_);
    form->addRow(Tr("Höhe"), height_);
    form->addRow(Tr("Text"), text_);
    form->addRow(Tr("Feld"), field_);
    form->addRow(Tr("Variable"), variable_);
    form->addRow(Tr("Format"), format_);
    form->addRow(Tr("Schrift"), font_);
    form->addRow(Tr("Größe"), fontSize_);
    form->addRow(QString(), bold_);
    form->addRow(QString(), italic_);
    form->addRow(Tr("Ausrichtung"), align_);
    form->addRow(QString(), wrap_);
    form->addRow(QString(), stretch_);
    form->addRow(Tr("Form"), shape_);
    form->addRow(Tr("Bandhöhe"), bandHeight_);
    for (QLineEdit* edit : {name_, text_, format_, font_})
        connect(edit, &QLineEdit::editingFinished, this, &TReportDesigner::PanelEdited);
    for (QDoubleSpinBox* box : {left_, top_, width_, height_, fontSize_})
        connect(box, &QDoubleSpinBox::editingFinished, this, &TReportDesigner::PanelEdited);
    for (QComboBox* box : {field_, variable_, align_, shape_})
        connect(box, &QComboBox::activated, this, &TReportDesigner::PanelEdited);
    for (QCheckBox* box : {bold_, italic_, wrap_, stretch_})
        connect(box, &QCheckBox::toggled, this, &TReportDesigner::PanelEdited);
    connect(bandHeight_, &QDoubleSpinBox::editingFinished, this, [this] {
        // Ignores signals that ShowProperties triggers and values equal to the band's current
        // height.
        if (!showing_ && band_ >= 0 && !qFuzzyCompare(bandHeight_->value(), layout_.bands[size_t(band_)].height))
            SetBandHeight(band_, bandHeight_->value());
    });
}

void TReportDesigner::ShowProperties() {
    showing_ = true;
    const TReportElement* e = Selected();
    // A default element is shown when nothing is selected, so the disabled boxes show its values.
    const TReportElement none;
    const TReportElement& shown = e ? *e : none;
    // bandHeight_ is left out because it follows band_, not the selection.
    for (QWidget* w : std::initializer_list<QWidget*>{name_, left_, top_, width_, height_, text_, field_, variable_,
                                                      format_, font_, fontSize_, bold_, italic_, align_, wrap_,
                                                      stretch_, shape_})
        w->setEnabled(e != nullptr);
    name_->setText(shown.name);
    left_->setValue(shown.left);
    top_->setValue(shown.top);
    width_->setValue(shown.width);
    height_->setValue(shown.height);
    text_->setText(shown.text);
    field_->setCurrentText(shown.field);
    variable_->setCurrentText(shown.variable);
    format_->setText(shown.format);
    font_->setText(shown.fontFamily);
    fontSize_->setValue(shown.fontSize);
    bold_->setChecked(shown.bold);
    italic_->setChecked(shown.italic);
    align_->setCurrentIndex(int(shown.align));
    wrap_->setChecked(shown.wordWrap);
    stretch_->setChecked(shown.stretch);
    shape_->setCurrentText(shown.shape);
    bandHeight_->setEnabled(band_ >= 0);
    // With no current band the box shows 0.
    bandHeight_->setValue(band_ >= 0 ? layout_.bands[size_t(band_)].height : 0);
    showing_ = false;
}

void TReportDesigner::PanelEdited() {
    const TReportElement* selected = Selected();
    if (showing_ || !selected)
        return;
    TReportElement e = *selected;
    e.name = name_->text();
    // Lengths are snapped here but restored below when their box was not changed.
    e.left = Snap(left_->value());
    e.top = Snap(top_->value());
    e.width = std::max(1.0, Snap(width_->value()));
    e.height = std::max(1.0, Snap(height_->value()));
    e.text = text_->text();
    // The field changes only for data fields, and an empty entry keeps the old field.
    if (e.IsDataField() && !field_->currentText().isEmpty())
        e.field = field_->currentText();
    if (e.kind == TElementKind::SystemVariable)
        e.variable = variable_->currentText();
    e.format = format_->text();
    if (!font_->text().trimmed().isEmpty())
        e.fontFamily = font_->text().trimmed();
    e.fontSize = fontSize_->value();
    e.bold = bold_->isChecked();
    e.italic = italic_->isChecked();
    // Clamping turns an index of -1 from the combo box into 0.
    e.align = TElementAlign(std::clamp(align_->currentIndex(), 0, 2));
    e.wordWrap = wrap_->isChecked();
    e.stretch = stretch_->isChecked();
    e.shape = shape_->currentText();
    // Only a real change is a step; an unchanged element keeps its exact
    // (unsnapped) lengths.
    const TReportElement& old = *selected;
    // The tolerance is half the boxes' 0.001 mm step, so an exact length shown rounded to three
    // decimals, such as 12.3456 shown as 12.346, counts as unchanged.
    auto same = [](double a, double b) { return std::abs(a - b) < 0.0005; };
    if (same(left_->value(), old.left))
        e.left = old.left;
    if (same(top_->value(), old.top))
        e.top = old.top;
    if (same(width_->value(), old.width))
        e.width = old.width;
    if (same(height_->value(), old.height))
        e.height = old.height;
    // Only an element that differs in at least one property becomes an undo step.
    if (e.name == old.name && e.left == old.left && e.top == old.top && e.width == old.width &&
        e.height == old.height && e.text == old.text && e.field == old.field && e.variable == old.variable &&
        e.format == old.format && e.fontFamily == old.fontFamily && e.fontSize == old.fontSize && e.bold == old.bold &&
        e.italic == old.italic && e.align == old.align && e.wordWrap == old.wordWrap && e.stretch == old.stretch &&
        e.shape == old.shape)
        return;
    ChangeSelected(e, Tr("Eigenschaften"));
}
