/*
 * Writes the export as an SQL script of one INSERT statement per record, optionally preceded by
 * CREATE TABLE and mixed with commit statements. WriteHeader fixes the table name and the column
 * list once, in table_ and columnList_, and WriteRecord repeats them in each INSERT. Identifiers
 * are quoted only when they need it, and ValueText turns each value into an SQL literal by field
 * type before GetExportText sees it. RecordExported and WriteFooter add commits by record count
 * and at the end.
 */
#include "exchange/VSQLExport.h"

#include "exchange/VExportStream.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Words that SQL:2003 and the common engines reserve; a field of that name
// must be quoted.
const QSet<QString>& ReservedWords() {
    // Built once on first use; lookups use the upper-cased name, so the set holds upper-case words
    // only.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* w :
             {"ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "BETWEEN", "BY", "CASE", "CAST", "CHAR", "CHARACTER",
              "CHECK", "COLUMN", "COMMIT", "CONSTRAINT", "COUNT", "CREATE", "CROSS", "CURRENT", "CURRENT_DATE",
              "CURRENT_TIME", "CURRENT_TIMESTAMP", "DATE", "DAY", "DECIMAL", "DEFAULT", "DELETE", "DESC", "DISTINCT",
              "DOUBLE", "DROP", "ELSE", "END", "ESCAPE", "EXCEPT", "EXISTS", "FALSE", "FLOAT", "FOR", "FOREIGN", "FROM",
              "FULL", "GRANT", "GROUP", "HAVING", "HOUR", "IN", "INDEX", "INNER", "INSERT", "INT", "INTEGER",
              "INTERSECT", "INTERVAL", "INTO", "IS", "JOIN", "KEY", "LEFT", "LIKE", "LIMIT", "MINUTE", "MONTH",
              "NATURAL", "NOT", "NULL", "NUMERIC", "OF", "ON", "OR", "ORDER", "OUTER", "POSITION", "PRECISION",
              "PRIMARY", "REAL", "REFERENCES", "RIGHT", "ROLLBACK", "ROW", "ROWS", "SECOND", "SELECT", "SET",
              "SMALLINT", "SOME", "TABLE", "THEN", "TIME", "TIMESTAMP", "TO", "TRUE", "UNION", "UNIQUE", "UPDATE",
              "USER", "USING", "VALUE", "VALUES", "VARCHAR", "VIEW", "WHEN", "WHERE", "WITH", "WORK", "YEAR"})
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return words;
}

} // namespace

TVSQLExport::TVSQLExport() = default;

TVSQLExport::~TVSQLExport() = default;

QString TVSQLExport::Identifier(const QString& name) {
    // A name stays bare only if it is a plain identifier and not reserved in any case: Total stays
    // Total, while order, my col and 1st are quoted.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (plain.match(name).hasMatch() && !ReservedWords().contains(name.toUpper()))
        return name;
    // Embedded double quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString TVSQLExport::QuotedString(const QString& text) {
    // Embedded single quotes are doubled: O'Brien becomes 'O''Brien'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString TVSQLExport::TypeText(const TExportField& field) const {
    switch (field.DataType()) {
    case TExportFieldType::ftString:
    case TExportFieldType::ftFixedChar:
    case TExportFieldType::ftWideString:
        // The declared length is the field's DataSize, e.g. CHAR(30).
        return QStringLiteral("CHAR(%1)").arg(field.DataSize());
    case TExportFieldType::ftSmallint:
    case TExportFieldType::ftInteger:
    case TExportFieldType::ftWord:
    case TExportFieldType::ftBoolean:
    case TExportFieldType::ftAutoInc:
    case TExportFieldType::ftLargeint:
        return QStringLiteral("INTEGER");
    case TExportFieldType::ftFloat:
    case TExportFieldType::ftCurrency:
    case TExportFieldType::ftBCD:
        return QStringLiteral("DOUBLE PRECISION");
    case TExportFieldType::ftDate:
    case TExportFieldType::ftTime:
    case TExportFieldType::ftDateTime:
        // Times and date-times are declared as DATE as well.
        return QStringLiteral("DATE");
    case TExportFieldType::ftBlob:
    case TExportFieldType::ftMemo:
    case TExportFieldType::ftGraphic:
    case TExportFieldType::ftFmtMemo:
        return QStringLiteral("BLOB");
    // Any type not listed here is declared with the word UNKNOWN.
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QString TVSQLExport::ValueText(const TExportField& field) const {
    // A null gives nullString_ as it is, whatever the field type.
    if (field.IsNull())
        return nullString_;
    const TExportFieldType type = field.DataType();
    if (type == TExportFieldType::ftBoolean)
        return field.AsBoolean() ? Formats().BooleanTrue() : Formats().BooleanFalse();
    if (TExportFieldTypes::IsNumeric(type))
        return field.AsString();
    if (type == TExportFieldType::ftDate)
        return QuotedString(field.AsDateTime().date().toString(Qt::ISODate));
    if (type == TExportFieldType::ftDateTime)
        return QuotedString(field.AsDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (type == TExportFieldType::ftBlob || type == TExportFieldType::ftGraphic || type == TExportFieldType::ftBytes ||
        type == TExportFieldType::ftVarBytes || type == TExportFieldType::ftTypedBinary)
        return QStringLiteral("X'") + QString::fromLatin1(field.AsBytes().toHex().toUpper()) + QLatin1Char('\'');
    return QuotedString(field.AsString());
}

void TVSQLExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    out_ = std::make_unique<TVExportStream>(FileName());
}

bool TVSQLExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    const QList<int>& fields = fields_;
    // Without a table name the file name up to its last dot is used: orders.sql gives orders,
    // while orders.backup.sql gives orders.backup, which is then quoted.
    const QString table = Identifier(tableName_.isEmpty() ? QFileInfo(FileName()).completeBaseName() : tableName_);
    TVExportStream& out = *out_;

    for (const QString& line : Header())
        out.WriteLine(line);
    // CREATE TABLE needs both the option and a set table name, so the file-name fallback never
    // creates a table.
    if (createTableStatement_ && !tableName_.isEmpty()) {
        out.WriteLine(QStringLiteral("CREATE TABLE %1(").arg(table));
        QStringList lines;
        for (int i : fields)
            lines << QStringLiteral("  %1  %2").arg(Identifier(data.Fields(i).FieldName()), TypeText(data.Fields(i)));
        // Column lines are joined by a comma and CR LF and written with no trailing break, so ");"
        // closes the last column's line.
        out.WriteText(lines.join(QStringLiteral(",\r\n")));
        out.WriteLine(QStringLiteral(");"));
        out.NewLine();
    }
    QStringList columns;
    for (int i : fields)
        columns << Identifier(data.Fields(i).FieldName());
    // Kept for WriteRecord, which repeats the table and the column list in every INSERT.
    table_ = table;
    columnList_ = columns.join(QLatin1Char(','));
    return true;
}

void TVSQLExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    QStringList values;
    // Each literal from ValueText passes through GetExportText before the values are joined by
    // commas.
    for (int i : fields_)
        values << GetExportText(data.Fields(i), ValueText(data.Fields(i)));
    out_->WriteLine(QStringLiteral("INSERT INTO ") + table_);
    out_->WriteLine(QStringLiteral("  (") + columnList_ + QLatin1Char(')'));
    out_->WriteLine(QStringLiteral("VALUES"));
    // statementTerm_ ends each statement, and a blank line follows it.
    out_->WriteLine(QStringLiteral("  (") + values.join(QLatin1Char(',')) + QLatin1Char(')') + statementTerm_);
    out_->NewLine();
}

void TVSQLExport::RecordExported(int recNo) {
    // With commitRecCount_ at 100, commits follow records 100, 200 and so on; 0 or less, or an
    // empty commit statement, writes none.
    if (commitRecCount_ > 0 && recNo % commitRecCount_ == 0 && !commitStatement_.isEmpty()) {
        out_->WriteLine(commitStatement_);
        out_->NewLine();
    }
}

void TVSQLExport::WriteFooter() {
    // The final commit comes before the footer lines.
    if (commitAfterScript_ && !commitStatement_.isEmpty())
        out_->WriteLine(commitStatement_);
    for (const QString& line : Footer())
        out_->WriteLine(line);
}

void TVSQLExport::EndFile(bool) {
    // CloseOutput finishes the stream before it is released; DiscardFile releases it without that
    // call.
    CloseOutput(*out_);
    out_.reset();
}

void TVSQLExport::DiscardFile() {
    out_.reset();
}
