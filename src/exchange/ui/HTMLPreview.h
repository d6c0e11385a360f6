#pragma once
// The preview of the HTML colours on the page "HTML Optionen": a background
// panel with the text and link labels and a small sample table (a caption
// row and four rows, odd and even). It shows the colours of an HTML writer
// and reports which element was clicked, so the dialog can let the user
// choose that element's colour.

#include "exchange/ExportStyle.h"

#include <QFrame>
#include <QList>

class QLabel;
class TVHTMLExport;

class THTMLPreview : public QFrame {
    Q_OBJECT
public:
    // The elements whose colour can be chosen.
    enum TElement {
        peBackground,
        peText,
        peLink,
        peVisitedLink,
        peActiveLink,
        peHeaderCell,
        peHeaderLabel,
        peOddCell,  // the first and third row
        peEvenCell, // the second and fourth row
        peValue,    // any sample value
    };

    explicit THTMLPreview(QWidget* parent = nullptr);

    // Paints the elements in the writer's colours.
    void ShowColors(TVHTMLExport& writer);
    // The colour of the writer that an element edits.
    static TColor& ColorOf(TVHTMLExport& writer, TElement element);

    // A widget that stands for the element (for tests and for clicking).
    QWidget* Element(TElement element) const;

signals:
    void ElementClicked(THTMLPreview::TElement element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* widget, TElement element);
    static void Paint(QWidget* widget, TColor background, bool fill);
    static void PaintText(QLabel* label, TColor color);

    QList<QPair<QWidget*, TElement>> elements_;
    QLabel* text_ = nullptr;
    QLabel* link_ = nullptr;
    QLabel* vlink_ = nullptr;
    QLabel* alink_ = nullptr;
    QList<QFrame*> headerCells_;
    QList<QLabel*> headerLabels_;
    QList<QFrame*> oddCells_;
    QList<QFrame*> evenCells_;
    QList<QLabel*> values_;
};
