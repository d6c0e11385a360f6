#pragma once
// Every row of every table of one SQLite file, table by table in name order
// and row by row in stored order, each value with its type and bytes: two
// files written by different paths compare equal only when they hold the
// same rows byte for byte. (For the test programs that link the store.)

#include "store/SqliteDb.h"

#include <QString>
#include <QStringList>
#include <QVariant>

inline QStringList SqliteFileDump(const QString& path) {
    TSqliteDb db(path, /*readOnly*/ true, /*create*/ false);
    QStringList tables;
    {
        TSqliteStmt list(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (list.Step())
            tables << list.Text(0);
    }
    QStringList dump;
    for (const QString& table : tables) {
        dump << QStringLiteral("table %1").arg(table);
        TSqliteStmt rows(db, "SELECT * FROM \"" + table.toUtf8() + "\"");
        while (rows.Step()) {
            QStringList row;
            for (int column = 0; column < rows.ColumnCount(); ++column)
                row << QString::fromLatin1(rows.Value(column).typeName()) + QLatin1Char(':') +
                           QString::fromLatin1(rows.Blob(column).toHex());
            dump << row.join(QLatin1Char('|'));
        }
    }
    return dump;
}
