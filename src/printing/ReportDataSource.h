#pragma once
// The records a report prints, in order: what a data field shows.

#include <QByteArray>
#include <QString>

class TReportDataSource {
public:
    virtual ~TReportDataSource() = default;
    virtual int RecordCount() = 0;
    // The field's value as text (empty for an unknown field).
    virtual QString Text(int record, const QString& field) = 0;
    // The field's stored bytes (pictures); empty when there are none.
    virtual QByteArray Bytes(int record, const QString& field) = 0;
};
