/*
 * Draws a label's text so it seems to stand out of the window: depth_ copies of the text, each
 * shifted one pixel further down and right and tinted between the far colour and the face colour,
 * and then the face text on top. Setting the depth changes the size hint and repaints, while
 * setting the far colour only repaints.
 */
#include "controls/ui/ExtrudeLabel.h"

#include <QPainter>

TExtrudeLabel::TExtrudeLabel(QWidget* parent) : QLabel(parent) {}

void TExtrudeLabel::SetFarColour(const QColor& colour) {
    farColour_ = colour;
    update();
}

void TExtrudeLabel::SetDepth(int depth) {
    // A negative depth becomes zero, which draws only the face text.
    depth_ = std::max(0, depth);
    updateGeometry();
    update();
}

QSize TExtrudeLabel::sizeHint() const {
    // The extra room keeps the deepest copy from being clipped.
    return QLabel::sizeHint() + QSize(depth_, depth_);
}

void TExtrudeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // Shrinks the text area by the depth, so every shifted copy stays inside the contents.
    const QRect area = contentsRect().adjusted(0, 0, -depth_, -depth_);
    const QColor face = palette().color(QPalette::WindowText);
    // From the far end (deepest offset, far colour) towards the face colour.
    for (int step = depth_; step >= 1; --step) {
        // With depth 5, steps 5 to 1 give t = 1.0, 0.9, 0.8, 0.7, 0.6: the deepest copy is the far
        // colour, the nearest still more far than face. With depth 0 the loop does not run, so
        // nothing is divided by zero.
        const double t = 0.5 + 0.5 * double(step) / double(depth_);
        const QColor colour = QColor::fromRgbF(face.redF() + (farColour_.redF() - face.redF()) * t,
                                               face.greenF() + (farColour_.greenF() - face.greenF()) * t,
                                               face.blueF() + (farColour_.blueF() - face.blueF()) * t);
        painter.setPen(colour);
        painter.drawText(area.translated(step, step), int(alignment()), text());
    }
    painter.setPen(face);
    painter.drawText(area, int(alignment()), text());
}

void TExtrudeLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}
