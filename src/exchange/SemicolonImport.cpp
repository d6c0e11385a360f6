/*
 * Imports semicolon-separated text lines into the session's DVD table, one record per line. Run()
 * reads and decodes the whole file, then inserts a record for each line. FillRecord() assigns that
 * line's columns to the import fields in order, and Run() posts the record. A failing line cancels
 * its record and ends the import with an EDatenbank.
 */
#include "exchange/SemicolonImport.h"

#include "catalogue/CatalogueSession.h"
#include "catalogue/Datenbank.h"
#include "platform/Translate.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"
#include "store/AdsError.h"

TSemicolonImport::TSemicolonImport(TCatalogueSession& session, QStringList importFields)
    : session_(session), importFields_(std::move(importFields)) {}

QStringList TSemicolonImport::SplitColumns(const QString& line) {
    // There is no quoting and empty columns are kept, so "a;;b" gives three columns and any
    // semicolon splits.
    return line.split(QLatin1Char(';'));
}

TTextEncoding::TKind TSemicolonImport::DetectEncoding(const QString& path) {
    return TTextEncoding::Detect(TTextFile::ReadBytes(path));
}

QStringList TSemicolonImport::ReadLines(const QString& path, std::optional<TTextEncoding::TKind> encoding) {
    const QByteArray bytes = TTextFile::ReadBytes(path);
    // With no encoding given, the encoding is detected from the file's bytes.
    return TTextFile::SplitLines(TTextEncoding::Decode(bytes, encoding ? *encoding : TTextEncoding::Detect(bytes)));
}

void TSemicolonImport::FillRecord(const QString& line) {
    TAdsTable& table = session_.TableDVD();
    QString rest = line;
    // Once the last column is taken, the remaining fields keep whatever value they have.
    bool used = false; // the line has no columns left
    for (const QString& name : importFields_) {
        TField& field = table.FieldByName(name);
        if (field.DataType() == TFieldType::AutoInc)
            continue;
        if (used)
            break;
        // Columns are cut off from the front: with "a;b", this field gets "a" and the next gets
        // "b" and sets used.
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
        const QString column = semicolon < 0 ? rest : rest.left(semicolon);
        if (semicolon < 0)
            used = true;
        else
            rest = rest.mid(semicolon + 1);

        switch (field.DataType()) {
        case TFieldType::Char:
        case TFieldType::Memo:
            field.SetAsString(column);
            break;
        case TFieldType::Date:
            // A date column of three characters or fewer, an empty one included, leaves the field
            // unset.
            if (column.size() > 3)
                field.SetAsString(column);
            break;
        case TFieldType::CurDouble:
        case TFieldType::Double: {
            // The file's numbers carry a decimal comma or point.
            QString number = column.trimmed();
            // Only the first comma is replaced, so "12,5" is read as 12.5.
            const qsizetype comma = number.indexOf(QLatin1Char(','));
            if (comma >= 0)
                number[comma] = QLatin1Char('.');
            // A blank column stores 0.0 rather than failing.
            if (number.isEmpty()) {
                field.SetAsFloat(0.0);
            } else {
                bool ok = false;
                const double value = number.toDouble(&ok);
                if (!ok)
                    throw EAdsError(QStringLiteral("'%1' is not a number").arg(column));
                field.SetAsFloat(value);
            }
            break;
        }
        case TFieldType::Logical: {
            const QString upper = column.toUpper();
            // T, TRUE and WAHR count as true in any case; every other text, including empty, is
            // false.
            field.SetAsBoolean(upper == QLatin1String("T") || upper == QLatin1String("TRUE") ||
                               upper == QLatin1String("WAHR"));
            break;
        }
        default:
            // Integer, picture and binary fields consume their column only.
            break;
        }
    }
}

int TSemicolonImport::Run(const QString& path, const TProgress& progress) {
    TAdsTable& table = session_.TableDVD();
    int added = 0;
    int line = 0;
    try {
        const QStringList lines = ReadLines(path, encoding_);
        for (int i = 0; i < lines.size(); ++i) {
            line = i + 1;
            // Progress gets the line number counted from 1, before the insert. A false answer
            // stops the import, keeps the records already posted and returns their count.
            if (progress && !progress(line))
                break;
            table.Insert();
            try {
                FillRecord(lines[i]);
                table.Post();
            } catch (...) {
                // The record being filled is not left half-made.
                if (table.State() == TAdsTable::TState::Insert)
                    table.Cancel();
                throw;
            }
            ++added;
        }
    } catch (const EAbort&) {
        // An abort gets the general message with no line number.
        throw EDatenbank(Tr(" Fehler beim Importieren aus DVD.ADT !"));
    } catch (const EMovarixError& error) {
        // The message names what went wrong where, below the usual line.
        QString cause = error.Message();
        if (line > 0)
            cause = Tr("Zeile %1: ").arg(line) + cause;
        throw EDatenbank(Tr(" Fehler beim Importieren aus DVD.ADT !") + QLatin1Char('\n') + cause);
    }
    return added;
}
