/*
 * Finds and adds the bands of a layout and maps band kinds to the names template files use.
 * EnsureBand keeps the bands vector in the enum's order (header, detail, footer), so a band added
 * here also keeps that place in a template written from the vector.
 */
#include "printing/ReportLayout.h"

#include <algorithm>

TReportBand* TReportLayout::Band(TBandKind kind) {
    for (TReportBand& band : bands)
        if (band.kind == kind)
            return &band;
    return nullptr;
}

const TReportBand* TReportLayout::Band(TBandKind kind) const {
    // The const overload reuses the mutable search and only hands the pointer back as const.
    return const_cast<TReportLayout*>(this)->Band(kind);
}

TReportBand& TReportLayout::EnsureBand(TBandKind kind) {
    if (TReportBand* band = Band(kind))
        return *band;
    TReportBand band;
    band.kind = kind;
    // Inserts before the first band of a higher kind: adding Detail to [Header, Footer] gives
    // [Header, Detail, Footer].
    auto at = std::find_if(bands.begin(), bands.end(), [kind](const TReportBand& b) { return int(b.kind) > int(kind); });
    return *bands.insert(at, band);
}

QString TReportLayout::BandName(TBandKind kind) {
    switch (kind) {
    case TBandKind::Header:
        return QStringLiteral("header");
    case TBandKind::Detail:
        return QStringLiteral("detail");
    case TBandKind::Footer:
        return QStringLiteral("footer");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

bool TReportLayout::BandFromName(const QString& name, TBandKind* kind) {
    for (TBandKind k : {TBandKind::Header, TBandKind::Detail, TBandKind::Footer})
        if (name == BandName(k)) {
            *kind = k;
            return true;
        }
    return false;
}
