#pragma once
// The first lines of an import file split into the fields of the import list
// exactly as the import assigns them: columns from left to right, an
// auto-increment field takes no column, a line with fewer columns leaves the
// remaining fields without a value, columns beyond the last field are
// ignored. The import dialog shows it before the import starts, and
// movarix-cli import --dry-run prints it.

#include "platform/TextEncoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TAdsTable;

class TImportPreview {
public:
    // One line of the file: its number (from 1) and per import field the
    // column text it gets; a field without a column is absent from values.
    struct TLine {
        int number = 0;
        QStringList values; // as many as the import list; a null QString: no value
    };

    // The fields of the import list that take a column (not auto-increment),
    // taken from the catalogue table.
    TImportPreview(const TAdsTable& table, QStringList importFields);

    const QStringList& ImportFields() const { return importFields_; }

    // The first count lines of the text.
    QList<TLine> Split(const QStringList& lines, int count = 5) const;
    // The first count lines of the file, read as the import reads it: in the
    // encoding given, or in the detected one. Throws EMovarixError when the
    // file cannot be read.
    QList<TLine> Read(const QString& path, int count = 5,
                      std::optional<TTextEncoding::TKind> encoding = std::nullopt) const;

    // A tab-separated table: "line", the field names; then one row per line
    // with its number and values (fields without a value empty).
    static QStringList AsText(const QStringList& importFields, const QList<TLine>& lines);

private:
    QStringList importFields_;
    QList<bool> takesColumn_;
};
