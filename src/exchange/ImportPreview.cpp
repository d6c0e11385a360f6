/*
 * Splits lines the way the import does, so they can be previewed. The constructor trims each field
 * name and records whether that field takes a column. Split() then lays out each line's columns
 * against those flags, Read() feeds it the lines the import would read, and AsText() formats the
 * result.
 */
#include "exchange/ImportPreview.h"

#include "exchange/SemicolonImport.h"
#include "store/AdsTable.h"

TImportPreview::TImportPreview(const TAdsTable& table, QStringList importFields) : importFields_(std::move(importFields)) {
    for (QString& name : importFields_) {
        name = name.trimmed();
        // Each trimmed name is looked up in the table once, at construction.
        takesColumn_ << (table.FieldByName(name).DataType() != TFieldType::AutoInc);
    }
}

QList<TImportPreview::TLine> TImportPreview::Split(const QStringList& lines, int count) const {
    QList<TLine> result;
    for (int i = 0; i < lines.size() && i < count; ++i) {
        const QStringList columns = TSemicolonImport::SplitColumns(lines[i]);
        TLine line;
        line.number = i + 1;
        int column = 0;
        // Fields A, Id (auto-increment) and B with the line "x;y;z" give "x", null and "y"; "z" is
        // dropped.
        for (int f = 0; f < importFields_.size(); ++f) {
            if (takesColumn_[f] && column < columns.size())
                line.values << columns[column++];
            else
                line.values << QString();
        }
        result << line;
    }
    return result;
}

QList<TImportPreview::TLine> TImportPreview::Read(const QString& path, int count,
                                                  std::optional<TTextEncoding::TKind> encoding) const {
    return Split(TSemicolonImport::ReadLines(path, encoding), count);
}

QStringList TImportPreview::AsText(const QStringList& importFields, const QList<TLine>& lines) {
    QStringList text;
    text << (QStringList{QStringLiteral("line")} + importFields).join(QLatin1Char('\t'));
    for (const TLine& line : lines)
        text << (QStringList{QString::number(line.number)} + line.values).join(QLatin1Char('\t'));
    return text;
}
