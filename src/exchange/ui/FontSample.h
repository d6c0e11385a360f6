#pragma once
// A font sample on the pages "Excel Optionen" and "Word/RTFOptionen": a
// white box with a black frame and "AaBbCc XxYyZz" centred in the font.
// A double click asks for another font, as the button beside it does.

#include "exchange/ExportStyle.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class TFontSample : public QWidget {
    Q_OBJECT
public:
    explicit TFontSample(QWidget* parent = nullptr);

    // The font to show, drawn in the given colour.
    void ShowFont(const TExportFont& font, const QColor& color = Qt::black);
    QSize sizeHint() const override { return {200, 48}; }

    static QFont ToQFont(const TExportFont& font);
    // The QFont's face and styles into font; its colour stays.
    static void FromQFont(const QFont& from, TExportFont& font);

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QFont font_;
    QColor color_ = Qt::black;
};
