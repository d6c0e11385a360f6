/*
 * Builds a colour preview in which every widget is registered with an element role, so painting
 * and clicking both go through the same list of pairs. The constructor lays out the text and link
 * labels and a sample table of one caption row and four data rows; ShowColors reads each colour
 * through ColorOf from the writer's HTML and table options, and the event filter turns a
 * left-button release on a registered widget into ElementClicked. ColorOf returns a reference, so
 * a caller can write a chosen colour straight into the writer and call ShowColors again.
 */
#include "exchange/ui/HTMLPreview.h"

#include "exchange/VHTMLExport.h"
#include "platform/Translate.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// QColor's three-channel constructor makes the colour fully opaque.
QColor ToQColor(TColor color) {
    return QColor(TExportColor::RedOf(color), TExportColor::GreenOf(color), TExportColor::BlueOf(color));
}

// Fixed sample content, not translated; the loops below assume three columns and four rows.
const char* const kCaptions[] = {"Num", "Name", "Age"};
const char* const kRows[4][3] = {
    {"1", "John", "32"}, {"2", "Mary", "27"}, {"3", "Peter", "45"}, {"4", "Anne", "19"}};

} // namespace

THTMLPreview::THTMLPreview(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("BackPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Registered first, so Element(peBackground) returns the panel and clicks on free panel space
    // report the background.
    Watch(this, peBackground);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(Tr("Default text"), this);
    link_ = new QLabel(Tr("Non-visited link"), this);
    vlink_ = new QLabel(Tr("Visited link"), this);
    alink_ = new QLabel(Tr("Active link"), this);
    Watch(text_, peText);
    Watch(link_, peLink);
    Watch(vlink_, peVisitedLink);
    Watch(alink_, peActiveLink);
    for (QLabel* label : {text_, link_, vlink_, alink_})
        layout->addWidget(label);

    auto* table = new QGridLayout;
    table->setSpacing(1);
    // The frame carries the cell's background role and its label a text role; both are registered,
    // so a click on the text and a click on the cell margin report different elements.
    auto cell = [this](const char* text, TElement cellRole, TElement labelRole, QList<QLabel*>& labels) {
        auto* frame = new QFrame(this);
        frame->setAutoFillBackground(true);
        auto* label = new QLabel(QLatin1String(text), frame);
        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(4, 2, 4, 2);
        inner->addWidget(label);
        Watch(frame, cellRole);
        Watch(label, labelRole);
        labels << label;
        return frame;
    };
    for (int column = 0; column < 3; ++column) {
        QFrame* frame = cell(kCaptions[column], peHeaderCell, peHeaderLabel, headerLabels_);
        headerCells_ << frame;
        table->addWidget(frame, 0, column);
    }
    for (int row = 0; row < 4; ++row) {
        // Rows 0 and 2 (the first and third data rows) are odd; row 1 gives peEvenCell.
        const TElement role = row % 2 == 0 ? peOddCell : peEvenCell;
        for (int column = 0; column < 3; ++column) {
            QFrame* frame = cell(kRows[row][column], role, peValue, values_);
            (role == peOddCell ? oddCells_ : evenCells_) << frame;
            table->addWidget(frame, row + 1, column);
        }
    }
    layout->addLayout(table);
    layout->addStretch();
}

// peValue breaks out of the switch and, like any value not listed, gets the table font colour.
TColor& THTMLPreview::ColorOf(TVHTMLExport& writer, TElement element) {
    THTMLOptions& html = writer.HTMLOptions();
    TTableOptions& table = writer.TableOptions();
    switch (element) {
    case peBackground: return html.BackgroundColor;
    case peText: return html.TextFont.color;
    case peLink: return html.LinkColor;
    case peVisitedLink: return html.VLinkColor;
    case peActiveLink: return html.ALinkColor;
    case peHeaderCell: return table.HeadersRowBgColor;
    case peHeaderLabel: return table.HeadersRowFontColor;
    case peOddCell: return table.OddRowBgColor;
    case peEvenCell: return table.TableBgColor;
    case peValue: break;
    }
    return table.TableFontColor;
}

void THTMLPreview::ShowColors(TVHTMLExport& writer) {
    Paint(this, ColorOf(writer, peBackground), true);
    PaintText(text_, ColorOf(writer, peText));
    PaintText(link_, ColorOf(writer, peLink));
    PaintText(vlink_, ColorOf(writer, peVisitedLink));
    PaintText(alink_, ColorOf(writer, peActiveLink));
    for (QFrame* frame : headerCells_)
        Paint(frame, ColorOf(writer, peHeaderCell), true);
    for (QLabel* label : headerLabels_)
        PaintText(label, ColorOf(writer, peHeaderLabel));
    for (QFrame* frame : oddCells_)
        Paint(frame, ColorOf(writer, peOddCell), true);
    for (QFrame* frame : evenCells_)
        Paint(frame, ColorOf(writer, peEvenCell), true);
    for (QLabel* label : values_)
        PaintText(label, ColorOf(writer, peValue));
}

QWidget* THTMLPreview::Element(TElement element) const {
    // Several widgets share a role, so the first registered one wins; peHeaderCell returns the
    // first caption frame, since captions are registered in column order.
    for (const auto& [widget, role] : elements_)
        if (role == element)
            return widget;
    return nullptr;
}

void THTMLPreview::Watch(QWidget* widget, TElement element) {
    elements_ << qMakePair(widget, element);
    widget->installEventFilter(this);
    widget->setCursor(Qt::PointingHandCursor);
}

bool THTMLPreview::eventFilter(QObject* watched, QEvent* event) {
    // A label inside a cell receives the click itself, so returning true here keeps the event from
    // reaching its frame.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const auto& [widget, role] : elements_) {
            if (widget == watched) {
                emit ElementClicked(role);
                return true;
            }
        }
    }
    // Every other event passes on unchanged.
    return QFrame::eventFilter(watched, event);
}

void THTMLPreview::Paint(QWidget* widget, TColor background, bool fill) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(background));
    widget->setPalette(palette);
    // Every call in this file passes true, so painted widgets fill their background.
    widget->setAutoFillBackground(fill);
}

void THTMLPreview::PaintText(QLabel* label, TColor color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    // Only WindowText changes; a label does not fill its background by default, so the frame's
    // colour shows through.
    label->setPalette(palette);
}
