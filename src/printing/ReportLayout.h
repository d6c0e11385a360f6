#pragma once
// A report's layout: the page (paper size, orientation, margins, all in
// millimetres) and its bands. This is what a template file holds and what
// the designer edits; the renderer prints it over the records of a data
// source.

#include "printing/ReportBand.h"

#include <QString>

#include <vector>

class TReportLayout {
public:
    static constexpr int kVersion = 1; // the template format this program writes

    // The band of that kind; nullptr when the layout has none.
    TReportBand* Band(TBandKind kind);
    const TReportBand* Band(TBandKind kind) const;
    // The band of that kind, added (empty, in header-detail-footer order)
    // when missing.
    TReportBand& EnsureBand(TBandKind kind);
    // The paper as oriented.
    double PageWidth() const { return landscape ? paperHeight : paperWidth; }
    double PageHeight() const { return landscape ? paperWidth : paperHeight; }
    // The width between the side margins.
    double PrintableWidth() const { return PageWidth() - marginLeft - marginRight; }

    static QString BandName(TBandKind kind);
    static bool BandFromName(const QString& name, TBandKind* kind);

    int version = kVersion;
    QString name = QStringLiteral("Report");
    QString paper = QStringLiteral("A4");
    double paperWidth = 210, paperHeight = 297;
    bool landscape = false;
    double marginLeft = 6.35, marginTop = 6.35, marginRight = 6.35, marginBottom = 6.35;
    std::vector<TReportBand> bands;
    TKeptNodes kept; // unknown child elements of the report
};
