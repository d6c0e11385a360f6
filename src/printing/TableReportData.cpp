/*
 * Serves a report's values by position in the record-number list taken at construction. Text and
 * Bytes both go through Value, which finds the field's index and reads that one field of that one
 * record, and then turn the value into display text or bytes through the field.
 */
#include "printing/TableReportData.h"

#include "catalogue/FieldText.h"
#include "store/AdsTable.h"

TTableReportData::TTableReportData(TAdsTable& table) : table_(table) {
    // An inactive table leaves the list empty, so RecordCount is 0 and every lookup returns an
    // empty result.
    if (table_.Active())
        recnos_ = table_.ViewRecNos();
}

QVariant TTableReportData::Value(int record, const QString& field, int* fieldIndex) {
    *fieldIndex = -1;
    if (record < 0 || record >= RecordCount())
        return QVariant();
    const TField* f = table_.FindField(field);
    if (!f)
        return QVariant();
    // The index is found by comparing field addresses with the one FindField returned.
    for (int i = 0; i < table_.FieldCount(); ++i)
        if (&table_.Fields(i) == f)
            *fieldIndex = i;
    std::vector<QVariant> values;
    // A failed or empty read returns an invalid value, which Text and Bytes turn into an empty
    // result.
    if (*fieldIndex < 0 || !table_.ReadFields(recnos_[size_t(record)], {*fieldIndex}, values) || values.empty())
        return QVariant();
    return values.front();
}

QString TTableReportData::Text(int record, const QString& field) {
    int index = -1;
    const QVariant value = Value(record, field, &index);
    if (index < 0 || !value.isValid())
        return QString();
    return TFieldText::Display(table_.Fields(index), value);
}

QByteArray TTableReportData::Bytes(int record, const QString& field) {
    int index = -1;
    const QVariant value = Value(record, field, &index);
    if (index < 0 || !value.isValid())
        return QByteArray();
    return table_.Fields(index).BytesOf(value);
}
