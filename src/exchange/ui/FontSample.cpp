/*
 * A small widget that paints a sample text in a chosen font and colour. ShowFont converts a
 * TExportFont to a QFont, stores the colour and schedules a repaint. The static ToQFont and
 * FromQFont convert between TExportFont and QFont, so a font dialog can edit a TExportFont. A
 * double click only emits DoubleClicked; the owner decides what to do with it.
 */
#include "exchange/ui/FontSample.h"

#include <QPainter>

TFontSample::TFontSample(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(40);
}

void TFontSample::ShowFont(const TExportFont& font, const QColor& color) {
    font_ = ToQFont(font);
    color_ = color;
    update();
}

QFont TFontSample::ToQFont(const TExportFont& font) {
    QFont result(font.name);
    // A size of zero or less keeps the point size that QFont gives by default.
    if (font.size > 0)
        result.setPointSize(font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

void TFontSample::FromQFont(const QFont& from, TExportFont& font) {
    font.name = from.family();
    // pointSize() returns -1 for a pixel-sized font; in that case the stored size is kept.
    if (from.pointSize() > 0)
        font.size = from.pointSize();
    font.bold = from.bold();
    font.italic = from.italic();
    font.underline = from.underline();
    font.strikeOut = from.strikeOut();
}

void TFontSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // The frame rectangle is shrunk by one pixel so that its right and bottom edges fall inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    // The text pen is set after the frame, so only the sample text takes the chosen colour.
    painter.setPen(color_);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("AaBbCc XxYyZz"));
}

void TFontSample::mouseDoubleClickEvent(QMouseEvent*) {
    emit DoubleClicked();
}
