#pragma once
// A band of a report: the header printed at the top of every page, the
// detail band printed once per record, the footer at the bottom of every
// page. Its height is in millimetres; a detail band grows when a stretching
// element needs more room.

#include "printing/ReportElement.h"

#include <vector>

enum class TBandKind { Header, Detail, Footer };

struct TReportBand {
    TBandKind kind = TBandKind::Detail;
    double height = 10; // mm
    std::vector<TReportElement> elements;
    TKeptNodes kept; // unknown child elements
};
