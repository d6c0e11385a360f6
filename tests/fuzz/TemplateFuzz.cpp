// libFuzzer target of the report template reader: any input must load or
// fail with an EReportError, and what loads must write out as a template
// that reads back to the same bytes (the file round trip the designer's
// save relies on).

#include "printing/ReportError.h"
#include "printing/ReportTemplate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    TReportLayout layout;
    try {
        layout = TReportTemplate::FromXml(xml, QStringLiteral("fuzz.rtm"));
    } catch (const EReportError&) {
        return 0;
    }
    const QByteArray written = TReportTemplate::ToXml(layout);
    try {
        if (TReportTemplate::ToXml(TReportTemplate::FromXml(written, QStringLiteral("written.rtm"))) != written)
            __builtin_trap(); // not stable
    } catch (const EReportError&) {
        __builtin_trap(); // we wrote what we cannot read
    }
    return 0;
}
