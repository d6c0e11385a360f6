#pragma once
// The program's list layout, from which the shipped templates are made: A4,
// margins of 6.35 mm, a header with the list's title, column heads and a
// double line, one detail band of 42.545 mm per record with the cover, the
// title, the producer and the short description, and a footer with the page
// number of the page count, the print date and the program's mark. The
// texts are those of the kind and the language.

#include "catalogue/DvdKind.h"
#include "printing/ReportLanguage.h"
#include "printing/ReportLayout.h"

class TBuiltInLayout {
public:
    static TReportLayout ListLayout(TDvdKind kind, TReportLanguage language);
};
