#pragma once
// The records the catalogue table presents at this moment — its kind's view
// in the order, range and filter in force — as the data of a report. The
// record list is taken when the object is made; values are read straight
// from the table without moving its current record.

#include "printing/ReportDataSource.h"

#include <QtGlobal>

#include <map>
#include <vector>

class TAdsTable;

class TTableReportData : public TReportDataSource {
public:
    explicit TTableReportData(TAdsTable& table);

    int RecordCount() override { return int(recnos_.size()); }
    QString Text(int record, const QString& field) override;
    QByteArray Bytes(int record, const QString& field) override;

private:
    // The field's stored value; an invalid QVariant for none.
    QVariant Value(int record, const QString& field, int* fieldIndex);

    TAdsTable& table_;
    std::vector<qint64> recnos_;
};
