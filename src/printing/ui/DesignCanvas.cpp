#include "printing/ui/DesignCanvas.h"

#include "printing/ui/ReportDesigner.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kLeft = 10; // px left of the page's printable area
constexpr double kGrip = 6;  // px: the resize grip of the selected element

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
    setMouseTracking(false);
    LayoutChanged();
}

double TDesignCanvas::Scale() const {
    return logicalDpiX() / 25.4 * designer_.Zoom();
}

double TDesignCanvas::BandTop(int band) const {
    double top = kBandGap;
    const auto& bands = designer_.Layout().bands;
    for (int i = 0; i < band && i < int(bands.size()); ++i)
        top += bands[size_t(i)].height * Scale() + kBandGap;
    return top;
}

QPointF TDesignCanvas::ToCanvas(int band, double xMm, double yMm) const {
    return QPointF(kLeft + xMm * Scale(), BandTop(band) + yMm * Scale());
}

QRectF TDesignCanvas::ElementRect(int band, const TReportElement& e) const {
    return QRectF(ToCanvas(band, e.left, e.top), QSizeF(e.width * Scale(), e.height * Scale()));
}

void TDesignCanvas::LayoutChanged() {
    const TReportLayout& layout = designer_.Layout();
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
        painter.drawText(QRectF(kLeft, top - kBandGap, width, kBandGap), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  (%2 mm)")
                             .arg(TReportLayout::BandName(band.kind))
                             .arg(band.height, 0, 'f', 3));
        const QRectF area(kLeft, top, width, band.height * Scale());
        painter.fillRect(area, Qt::white);
        painter.setPen(QPen(QColor(180, 180, 180), 0, Qt::DashLine));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        for (int i = 0; i < int(band.elements.size()); ++i) {
            const TReportElement& e = band.elements[size_t(i)];
            QRectF r = ElementRect(b, e);
            const bool selected = b == designer_.SelectedBand() && i == designer_.SelectedElement();
            if (selected && drag_ == TDrag::Move)
                r.translate(dragDelta_ * Scale());
            if (selected && drag_ == TDrag::Resize)
                r.setSize(QSizeF(std::max(1.0, e.width + dragDelta_.x()), std::max(1.0, e.height + dragDelta_.y())) *
                          Scale());
            painter.setPen(QPen(selected ? Qt::blue : QColor(160, 160, 160), 0));
            if (e.kind == TElementKind::Line || e.kind == TElementKind::DoubleLine) {
                painter.setPen(QPen(selected ? Qt::blue : Qt::black, 0));
                painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            } else if (e.kind == TElementKind::Shape && e.shape == QLatin1String("ellipse")) {
                painter.drawEllipse(r);
            } else {
                painter.drawRect(r);
            }
            QFont font(e.fontFamily);
            font.setPointSizeF(std::max(1.0, e.fontSize * designer_.Zoom()));
            font.setBold(e.bold);
            font.setItalic(e.italic);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const int align = e.align == TElementAlign::Center  ? Qt::AlignHCenter
                              : e.align == TElementAlign::Right ? Qt::AlignRight
                                                                : Qt::AlignLeft;
            painter.drawText(r, align | Qt::AlignTop | (e.wordWrap ? Qt::TextWordWrap : 0), Caption(e));
            if (selected)
                painter.fillRect(QRectF(r.bottomRight() - QPointF(kGrip, kGrip), QSizeF(kGrip, kGrip)), Qt::blue);
        }
    }
}

void TDesignCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressPos_ = event->position();
    dragDelta_ = QPointF();
    drag_ = TDrag::None;
    const TReportLayout& layout = designer_.Layout();
    if (const TReportElement* selected = designer_.Selected()) {
        const QRectF r = ElementRect(designer_.SelectedBand(), *selected);
        if (QRectF(r.bottomRight() - QPointF(kGrip, kGrip), QSizeF(kGrip + 2, kGrip + 2)).contains(pressPos_)) {
            drag_ = TDrag::Resize;
            return;
        }
    }
    for (int b = 0; b < int(layout.bands.size()); ++b) {
        const auto& elements = layout.bands[size_t(b)].elements;
        for (int i = int(elements.size()) - 1; i >= 0; --i)
            if (ElementRect(b, elements[size_t(i)]).adjusted(-2, -2, 2, 2).contains(pressPos_)) {
                designer_.Select(b, i);
                drag_ = TDrag::Move;
                return;
            }
        const double bottom = BandTop(b) + layout.bands[size_t(b)].height * Scale();
        if (std::abs(pressPos_.y() - bottom) <= 4) {
            dragBand_ = b;
            drag_ = TDrag::BandHeight;
            return;
        }
    }
    // A click into a band's free room selects the band: its height shows in
    // the panel and new elements go there.
    for (int b = 0; b < int(layout.bands.size()); ++b)
        if (pressPos_.y() >= BandTop(b) - kBandGap && pressPos_.y() < BandTop(b) + layout.bands[size_t(b)].height * Scale()) {
            designer_.Select(b, -1);
            return;
        }
    designer_.Select(-1, -1);
}

void TDesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == TDrag::None)
        return;
    const QPointF delta = (event->position() - pressPos_) / Scale();
    dragDelta_ = QPointF(std::round(delta.x()), std::round(delta.y()));
    update();
}

void TDesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == TDrag::None || event->button() != Qt::LeftButton)
        return;
    mouseMoveEvent(event);
    const TDrag drag = drag_;
    drag_ = TDrag::None;
    const QPointF d = dragDelta_;
    dragDelta_ = QPointF();
    if (d.isNull()) {
        update();
        return;
    }
    if (drag == TDrag::Move) {
        designer_.MoveSelected(d.x(), d.y());
    } else if (drag == TDrag::Resize) {
        const TReportElement* e = designer_.Selected();
        designer_.ResizeSelected(e->width + d.x(), e->height + d.y());
    } else {
        designer_.SetBandHeight(dragBand_, designer_.Layout().bands[size_t(dragBand_)].height + d.y());
    }
}
