/*
 * Draws the designer's layout as its bands stacked top to bottom, each below a caption row
 * kBandGap pixels high, at Scale() pixels per millimetre, and turns left-button presses and drags
 * into designer calls. A press chooses the drag: the first selected element's resize grip, an
 * element (moving the selection), a band's bottom edge (its height), or a selection change only.
 * Moves compute only a snapped preview (dragDelta_, dragSize_, the guides) that paintEvent draws.
 * The canvas changes the layout only on release, and only after the pointer has moved at least
 * kJitter pixels. LayoutChanged must follow each layout change so the widget's size matches.
 */
#include "printing/ui/DesignCanvas.h"

#include "printing/ui/DesignSnap.h"
#include "printing/ui/ReportDesigner.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kLeft = 10; // px left of the page's printable area
constexpr double kGrip = 6;  // px: the resize grip of the selected element
constexpr double kSnapPixels = 5; // px: how near an edge must come to snap to another
constexpr double kJitter = 2;     // px: a press that moves less is a click

// The text drawn inside an element's box: a label's text, a system variable's name in angle
// brackets, nothing for lines and shapes, and every other kind's field name in square brackets.
QString Caption(const TReportElement& e) {
    switch (e.kind) {
    case TElementKind::Label:
        return e.text;
    case TElementKind::SystemVariable:
        return QLatin1Char('<') + e.variable + QLatin1Char('>');
    case TElementKind::Line:
    case TElementKind::DoubleLine:
    case TElementKind::Shape:
        return QString();
    default:
        return QLatin1Char('[') + e.field + QLatin1Char(']');
    }
}

} // namespace

TDesignCanvas::TDesignCanvas(TReportDesigner& designer, QWidget* parent) : QWidget(parent), designer_(designer) {
    setObjectName(QStringLiteral("DesignCanvas"));
    // With tracking off, move events arrive only while a button is held, so mouseMoveEvent runs
    // only during a drag.
    setMouseTracking(false);
    LayoutChanged();
}

// Pixels per millimetre: at 96 dpi and zoom 1 this is 96 / 25.4 ≈ 3.78.
double TDesignCanvas::Scale() const {
    return logicalDpiX() / 25.4 * designer_.Zoom();
}

// Adds each earlier band's height and one gap above every band. With gap g and a 20 mm band 0 at
// 3.78 px/mm, band 1 starts at g + 75.6 + g. Passing the band count gives the total height used by
// LayoutChanged.
double TDesignCanvas::BandTop(int band) const {
    double top = kBandGap;
    const auto& bands = designer_.Layout().bands;
    for (int i = 0; i < band && i < int(bands.size()); ++i)
        top += bands[size_t(i)].height * Scale() + kBandGap;
    return top;
}

// x is measured from the shared left origin, y from the top of the given band.
QPointF TDesignCanvas::ToCanvas(int band, double xMm, double yMm) const {
    return QPointF(kLeft + xMm * Scale(), BandTop(band) + yMm * Scale());
}

QRectF TDesignCanvas::ElementRect(int band, const TReportElement& e) const {
    return QRectF(ToCanvas(band, e.left, e.top), QSizeF(e.width * Scale(), e.height * Scale()));
}

void TDesignCanvas::LayoutChanged() {
    const TReportLayout& layout = designer_.Layout();
    // A kLeft margin goes on both sides; the extra pixel keeps the last right and bottom pixel row
    // inside the widget.
    setFixedSize(int(2 * kLeft + layout.PrintableWidth() * Scale()) + 1,
                 int(BandTop(int(layout.bands.size()))) + 1);
    update();
}

void TDesignCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(220, 220, 220));
    const TReportLayout& layout = designer_.Layout();
    const double width = layout.PrintableWidth() * Scale();
    for (int b = 0; b < int(layout.bands.size()); ++b) {
        const TReportBand& band = layout.bands[size_t(b)];
        const double top = BandTop(b);
        painter.setPen(Qt::black);
        // The band's caption fills the gap row above the band and shows its height with three
        // decimals.
        painter.drawText(QRectF(kLeft, top - kBandGap, width, kBandGap), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  (%2 mm)")
                             .arg(TReportLayout::BandName(band.kind))
                             .arg(band.height, 0, 'f', 3));
        const QRectF area(kLeft, top, width, band.height * Scale());
        painter.fillRect(area, Qt::white);
        // A width of 0 gives a cosmetic pen, one pixel wide at any zoom.
        painter.setPen(QPen(QColor(180, 180, 180), 0, Qt::DashLine));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        for (int i = 0; i < int(band.elements.size()); ++i) {
            const TReportElement& e = band.elements[size_t(i)];
            QRectF r = ElementRect(b, e);
            const bool selected = designer_.IsSelected(b, i);
            // front() is only reached when this element is selected, so the selection is not empty
            // there.
            const bool first = selected && designer_.Selection().front() == TElementRef{b, i};
            // The preview shifts every selected element by the millimetre delta, but only once
            // moved_ is set, so a plain click draws nothing displaced.
            if (selected && drag_ == TDrag::Move && moved_)
                r.translate(dragDelta_ * Scale());
            // A resize previews only the first selected element, the one whose grip was pressed.
            if (first && drag_ == TDrag::Resize && moved_)
                r.setSize(dragSize_ * Scale());
            painter.setPen(QPen(selected ? Qt::blue : QColor(160, 160, 160), 0));
            // The canvas always draws both line kinds as a horizontal stroke through the middle of
            // their box.
            if (e.kind == TElementKind::Line || e.kind == TElementKind::DoubleLine) {
                painter.setPen(QPen(selected ? Qt::blue : Qt::black, 0));
                painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            } else if (e.kind == TElementKind::Shape && e.shape == QLatin1String("ellipse")) {
                painter.drawEllipse(r);
            } else {
                painter.drawRect(r);
            }
            QFont font(e.fontFamily);
            // Only the zoom scales the point size, since point sizes already follow the screen's
            // dpi; the floor of 1 keeps it positive at small zooms.
            font.setPointSizeF(std::max(1.0, e.fontSize * designer_.Zoom()));
            font.setBold(e.bold);
            font.setItalic(e.italic);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const int align = e.align == TElementAlign::Center  ? Qt::AlignHCenter
                              : e.align == TElementAlign::Right ? Qt::AlignRight
                                                                : Qt::AlignLeft;
            painter.drawText(r, align | Qt::AlignTop | (e.wordWrap ? Qt::TextWordWrap : 0), Caption(e));
            if (first)
                painter.fillRect(QRectF(r.bottomRight() - QPointF(kGrip, kGrip), QSizeF(kGrip, kGrip)), Qt::blue);
        }
    }
    // The edge a drag has snapped to.
    if (drag_ != TDrag::None && moved_) {
        // A move's vertical guide is measured in the anchor element's band, a resize's in the
        // selected band; a band below 0 draws no vertical guide.
        const int band = drag_ == TDrag::Move ? anchor_.band : designer_.SelectedBand();
        painter.setPen(QPen(Qt::magenta, 0, Qt::DashLine));
        if (guideX_)
            painter.drawLine(QPointF(kLeft + *guideX_ * Scale(), 0), QPointF(kLeft + *guideX_ * Scale(), rect().height()));
        if (guideY_ && band >= 0) {
            const QPointF at = ToCanvas(band, 0, *guideY_);
            painter.drawLine(QPointF(0, at.y()), QPointF(rect().width(), at.y()));
        }
    }
}

void TDesignCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Each press starts with no drag, no delta and no guides, so nothing from the previous drag
    // carries over.
    pressPos_ = event->position();
    dragDelta_ = QPointF();
    moved_ = false;
    guideX_.reset();
    guideY_.reset();
    drag_ = TDrag::None;
    // Ctrl or Shift makes a press toggle selection instead of starting any drag.
    const bool adding = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const TReportLayout& layout = designer_.Layout();
    if (const TReportElement* selected = designer_.Selected(); selected && !adding) {
        const QRectF r = ElementRect(designer_.SelectedBand(), *selected);
        // The grip's hit area is 2 px larger than the drawn grip, so it reaches just past the
        // element's corner.
        if (QRectF(r.bottomRight() - QPointF(kGrip, kGrip), QSizeF(kGrip + 2, kGrip + 2)).contains(pressPos_)) {
            drag_ = TDrag::Resize;
            dragSize_ = QSizeF(selected->width, selected->height);
            return;
        }
    }
    for (int b = 0; b < int(layout.bands.size()); ++b) {
        const auto& elements = layout.bands[size_t(b)].elements;
        // Walking backwards picks the element drawn last, the one on top; the 2 px margin lets
        // thin lines be hit.
        for (int i = int(elements.size()) - 1; i >= 0; --i)
            if (ElementRect(b, elements[size_t(i)]).adjusted(-2, -2, 2, 2).contains(pressPos_)) {
                if (adding) {
                    designer_.ToggleSelected(b, i);
                    return;
                }
                // A press on a selected element moves the whole selection.
                if (!designer_.IsSelected(b, i))
                    designer_.Select(b, i);
                anchor_ = {b, i};
                drag_ = TDrag::Move;
                return;
            }
        const double bottom = BandTop(b) + layout.bands[size_t(b)].height * Scale();
        // A press within 4 px of a band's bottom edge drags that band's height; it is tested only
        // after that band's elements have missed.
        if (!adding && std::abs(pressPos_.y() - bottom) <= 4) {
            dragBand_ = b;
            drag_ = TDrag::BandHeight;
            return;
        }
    }
    if (adding)
        return;
    // A click into a band's free room selects the band: its height shows in
    // the panel and new elements go there.
    for (int b = 0; b < int(layout.bands.size()); ++b)
        if (pressPos_.y() >= BandTop(b) - kBandGap && pressPos_.y() < BandTop(b) + layout.bands[size_t(b)].height * Scale()) {
            designer_.Select(b, -1);
            return;
        }
    // A press outside every band clears the selection.
    designer_.Select(-1, -1);
}

void TDesignCanvas::Drag(const QPointF& position) {
    // The offset is measured from the press, not the previous event, so each call gives the drag's
    // total.
    const QPointF pixels = position - pressPos_;
    // Once set, moved_ stays set for the rest of the drag, even if the pointer comes back to the
    // start.
    if (std::abs(pixels.x()) >= kJitter || std::abs(pixels.y()) >= kJitter)
        moved_ = true;
    const QPointF raw = pixels / Scale();
    const TReportLayout& layout = designer_.Layout();
    if (drag_ == TDrag::Move) {
        // The snap distance is converted to millimetres so it stays 5 px on screen: at 3.78 px/mm
        // that is about 1.32 mm.
        TDesignSnap snap(layout, designer_.Selection(), designer_.SnapToEdges(), kSnapPixels / Scale());
        dragDelta_ = snap.Move(anchor_, raw);
        guideX_ = snap.GuideX();
        guideY_ = snap.GuideY();
    } else if (drag_ == TDrag::Resize) {
        const TElementRef first = designer_.Selection().front();
        const TReportElement& e = *designer_.Selected();
        TDesignSnap snap(layout, {first}, designer_.SnapToEdges(), kSnapPixels / Scale());
        // The proposed size is the element's stored size plus the pointer's total offset in
        // millimetres; only the first element takes part in snapping.
        dragSize_ = snap.Resize(first, QSizeF(e.width + raw.x(), e.height + raw.y()));
        guideX_ = snap.GuideX();
        guideY_ = snap.GuideY();
    } else {
        // Band height drags ignore x and round to whole millimetres: an offset of 2.6 mm becomes
        // 3.
        dragDelta_ = QPointF(0, std::round(raw.y()));
    }
}

void TDesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == TDrag::None)
        return;
    Drag(event->position());
    update();
}

void TDesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == TDrag::None || event->button() != Qt::LeftButton)
        return;
    // Running Drag at the release position counts the last stretch even if no move event reported
    // it.
    Drag(event->position());
    // The kind is copied before drag_ is reset, because the branches below still need it.
    const TDrag drag = drag_;
    drag_ = TDrag::None;
    guideX_.reset();
    guideY_.reset();
    if (!moved_) { // a click selects, it does not move: one of several selected becomes the only one
        if (drag == TDrag::Move && designer_.Selection().size() > 1)
            designer_.Select(anchor_.band, anchor_.element);
        update();
        return;
    }
    if (drag == TDrag::Move)
        designer_.MoveSelectionBy(dragDelta_);
    else if (drag == TDrag::Resize)
        designer_.SetSelectedSize(dragSize_);
    else
        designer_.SetBandHeight(dragBand_, designer_.Layout().bands[size_t(dragBand_)].height + dragDelta_.y());
    update();
}
