/*
 * Maps element kinds to and from the names a template file uses, lists the system variables a
 * template may name, and tells whether an element's kind is a data field or text. KindName and
 * KindFromName both walk the same table, so a kind added there is known in both directions at
 * once.
 */
#include "printing/ReportElement.h"

#include <QStringList>

namespace {

// One row per kind, scanned in order by both lookups; each kind and each name must appear once for
// a name to read back as the kind it was written from.
const struct {
    TElementKind kind;
    const char* name;
} kKinds[] = {
    {TElementKind::Label, "label"},           {TElementKind::DBText, "dbtext"},
    {TElementKind::DBMemo, "dbmemo"},         {TElementKind::DBRichText, "dbrichtext"},
    {TElementKind::DBImage, "dbimage"},       {TElementKind::Line, "line"},
    {TElementKind::DoubleLine, "doubleline"}, {TElementKind::Shape, "shape"},
    {TElementKind::SystemVariable, "sysvar"},
};

} // namespace

QString TReportElement::KindName(TElementKind kind) {
    for (const auto& entry : kKinds)
        if (entry.kind == kind)
            return QLatin1String(entry.name);
    // A kind missing from the table gives an empty name.
    return QString();
}

bool TReportElement::KindFromName(const QString& name, TElementKind* kind) {
    for (const auto& entry : kKinds)
        if (name == QLatin1String(entry.name)) {
            *kind = entry.kind;
            return true;
        }
    // On a miss *kind is left as it was; matching is case-sensitive, so "Label" is no kind.
    return false;
}

QStringList TReportElement::VariableNames() {
    return {QStringLiteral("PageSet"), QStringLiteral("PageNumber"), QStringLiteral("PageCount"),
            QStringLiteral("Date"),    QStringLiteral("Time"),       QStringLiteral("PrintDateTime")};
}

bool TReportElement::IsDataField() const {
    return kind == TElementKind::DBText || kind == TElementKind::DBMemo || kind == TElementKind::DBRichText ||
           kind == TElementKind::DBImage;
}

bool TReportElement::IsText() const {
    return kind == TElementKind::Label || kind == TElementKind::DBText || kind == TElementKind::DBMemo ||
           kind == TElementKind::DBRichText;
}
