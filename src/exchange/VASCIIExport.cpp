/*
 * Writes the exported records as a fixed-width text table, CSV, DIF or SYLK, choosing the branch
 * for each base-class step (BeginFile, WriteHeader, WriteRecord, WriteFooter, EndFile) by
 * exportType_. DIF and the text table read the data twice. Their header step first runs a pass
 * over all records, counting them for DIF or measuring column widths for text. It then rewinds
 * with First and sets writingPass_, and the base class walks the records again to write them.
 * writingPass_ tells DoStopExport whether a stop came during the writing pass, when a closing
 * footer is due.
 */
#include "exchange/VASCIIExport.h"

#include "exchange/VExportStream.h"

namespace {

// DIF and SYLK keep one item per line: a line break inside a value would
// end the record. DIF has no way to write one, so it becomes a space.
QString OneLine(const QString& text) {
    QString out = text;
    // The CR LF pair is replaced first, so it turns into one space rather than two.
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

// A DIF string item: embedded double quotes are doubled.
QString DifString(const QString& text) {
    QString out = OneLine(text);
    // Example: a "b" c becomes "a ""b"" c" once the outer quotes are added.
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// A SYLK text value: ";" is the field separator and is doubled inside a
// value; a line break is written as ESC " :", the spreadsheet's own escape.
QString SylkText(const QString& text) {
    QString out = text;
    // Example: a;b becomes a;;b, so a reader does not take b as the start of a new field.
    out.replace(QLatin1Char(';'), QLatin1String(";;"));
    // CR LF is handled before the lone characters, so the pair gives one escape rather than two.
    out.replace(QLatin1String("\r\n"), QLatin1String("\x1b :"));
    out.replace(QLatin1Char('\r'), QLatin1String("\x1b :"));
    out.replace(QLatin1Char('\n'), QLatin1String("\x1b :"));
    return out;
}

QString RightAligned(const QString& text, int width) {
    // Longer text is not cut, so a value wider than its column pushes the rest of the line right.
    // Example: "7" at width 3 gives two spaces, then 7.
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

} // namespace

TVASCIIExport::TVASCIIExport() = default;
TVASCIIExport::~TVASCIIExport() = default;

// Only CSV with quoting on changes the value: it is wrapped in double quotes and each inner quote
// is doubled, so a separator or line break inside it stays in one field. Every other type, and CSV
// without quoting, passes the text through unchanged.
void TVASCIIExport::EscapeText(const QString& source, QString& result) {
    if (exportType_ == TASCIIExportType::etCSV && csvQuoteStrings_) {
        QString inner = source;
        inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
        result = QLatin1Char('"') + inner + QLatin1Char('"');
    } else {
        result = source;
    }
}

// Formats the field first. Only string and memo values are escaped, so numbers and dates stay
// unquoted even in quoting CSV. GetExportText then makes the last change.
QString TVASCIIExport::ValueText(const TExportField& field) {
    QString text = FormattedText(field);
    const TExportFieldType type = field.DataType();
    if (TExportFieldTypes::IsString(type) || type == TExportFieldType::ftMemo || type == TExportFieldType::ftFmtMemo)
        text = Escaped(text);
    return GetExportText(field, text);
}

void TVASCIIExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    // Stays false until a header step's pre-pass has finished. DoStopExport writes the DIF or text
    // ending only when it is true.
    writingPass_ = false;
    // With column headers, the first SYLK row holds the captions, so data rows start at Y2.
    sylkRow_ = ColHeaders() ? 2 : 1;
    out_ = std::make_unique<TVExportStream>(FileName());
}

bool TVASCIIExport::WriteHeader() {
    switch (exportType_) {
    case TASCIIExportType::etCSV:
        WriteCSVHeader();
        return true;
    case TASCIIExportType::etDIF:
        return WriteDIFHeader();
    case TASCIIExportType::etSYLK:
        WriteSYLKHeader();
        return true;
    case TASCIIExportType::etTxt:
        return WriteTxtHeader();
    }
    // Reached only for a value outside the four kinds; nothing is written and the export goes on.
    return true;
}

void TVASCIIExport::WriteRecord() {
    switch (exportType_) {
    case TASCIIExportType::etCSV:
        WriteCSVRecord();
        break;
    case TASCIIExportType::etDIF:
        WriteDIFRecord();
        break;
    case TASCIIExportType::etSYLK:
        WriteSYLKRecord();
        break;
    case TASCIIExportType::etTxt:
        WriteTxtRecord();
        break;
    }
}

// DIF closes with the special data item -1,0 EOD and SYLK with its E record. CSV has no footer,
// and the text table adds the footer lines. DoStopExport writes the same endings after a stop.
void TVASCIIExport::WriteFooter() {
    switch (exportType_) {
    case TASCIIExportType::etCSV:
        break;
    case TASCIIExportType::etDIF:
        out_->WriteLine(QStringLiteral("-1,0"));
        out_->WriteLine(QStringLiteral("EOD"));
        break;
    case TASCIIExportType::etSYLK:
        out_->WriteLine(QStringLiteral("E"));
        break;
    case TASCIIExportType::etTxt:
        WriteFooterLines();
        break;
    }
}

// The complete flag is not used here; the stream is closed through CloseOutput either way.
// Clearing widths_ makes the next text export size its columns afresh.
void TVASCIIExport::EndFile(bool) {
    CloseOutput(*out_);
    out_.reset();
    widths_.clear();
}

void TVASCIIExport::DiscardFile() {
    out_.reset(); // discards the half-written file
    widths_.clear();
}

// Walks all records with the FireStopNext step. It runs perRecord for each one and fires
// OnRecordFetched with its record number. The result of WalkRecords is passed on, and the header
// steps return false when it is false.
bool TVASCIIExport::FetchPass(const std::function<void()>& perRecord) {
    return WalkRecords(TRecordStep::FireStopNext, perRecord, [this](int recNo) {
        if (OnRecordFetched)
            OnRecordFetched(*this, recNo);
    });
}

// A stop during a pre-pass (writingPass_ false) leaves no DIF or text ending. A stop during
// writing gets the same ending WriteFooter would write, so the partial file still ends as its
// format requires. SYLK gets its E record in either case. The base class runs only after the
// ending is written.
void TVASCIIExport::DoStopExport() {
    if (out_) {
        switch (exportType_) {
        case TASCIIExportType::etTxt:
            if (writingPass_)
                WriteFooterLines();
            break;
        case TASCIIExportType::etDIF:
            if (writingPass_) {
                out_->WriteLine(QStringLiteral("-1,0"));
                out_->WriteLine(QStringLiteral("EOD"));
            }
            break;
        case TASCIIExportType::etSYLK:
            out_->WriteLine(QStringLiteral("E"));
            break;
        case TASCIIExportType::etCSV:
            break;
        }
    }
    TVExport::DoStopExport();
}

void TVASCIIExport::WriteFooterLines() {
    // A blank line separates the table from the footer lines.
    out_->NewLine();
    for (const QString& line : Footer())
        out_->WriteLine(line);
}

void TVASCIIExport::WriteCSVHeader() {
    const QString comma(csvComma_);
    // Without ColHeaders no line is written, and the first line holds a record. Captions are
    // quoted only when needed, whatever csvQuoteStrings_ says.
    if (ColHeaders()) {
        QStringList captions;
        for (int i : fields_) {
            QString caption = Caption(i);
            // a caption that holds the separator, a quote or a line break
            // is quoted so that the header keeps its columns
            if (caption.contains(csvComma_) || caption.contains(QLatin1Char('"')) ||
                caption.contains(QLatin1Char('\n')) || caption.contains(QLatin1Char('\r')))
                caption = QLatin1Char('"') + QString(caption).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                          QLatin1Char('"');
            captions << caption;
        }
        out_->WriteLine(captions.join(comma));
    }
}

void TVASCIIExport::WriteCSVRecord() {
    TExportDataSet& data = *Dataset();
    QStringList values;
    // Values come from ValueText, so their quoting follows csvQuoteStrings_. They are joined with
    // csvComma_, the same separator the header uses.
    for (int i : fields_)
        values << ValueText(data.Fields(i));
    out_->WriteLine(values.join(QString(csvComma_)));
}

bool TVASCIIExport::WriteDIFHeader() {
    TExportDataSet& data = *Dataset();
    int records = 0;
    // DIF's TUPLES line needs the record count before any data, so a counting pass runs first. A
    // false result means it was stopped while nothing had yet been written.
    if (!FetchPass([&] { ++records; }))
        return false;
    // Rewinds so that the base class's writing pass starts again at the first record.
    data.First();
    writingPass_ = true;

    out_->WriteLine(QStringLiteral("TABLE"));
    out_->WriteLine(QStringLiteral("0,1"));
    out_->WriteLine(DifString(Title()));
    out_->WriteLine(QStringLiteral("VECTORS"));
    // VECTORS gives the column count, one per exported field, and TUPLES gives the counted
    // records. Example: 4 fields and 120 records give 0,4 and 0,120.
    out_->WriteLine(QStringLiteral("0,%1").arg(fields_.size()));
    out_->WriteLine(QStringLiteral("\"\""));
    out_->WriteLine(QStringLiteral("TUPLES"));
    out_->WriteLine(QStringLiteral("0,%1").arg(records));
    out_->WriteLine(QStringLiteral("\"\""));
    out_->WriteLine(QStringLiteral("DATA"));
    out_->WriteLine(QStringLiteral("0,0"));
    out_->WriteLine(QStringLiteral("\"\""));

    // The captions go out as a first tuple of string items, each written as 1,0 and then the
    // quoted text.
    if (ColHeaders()) {
        out_->WriteLine(QStringLiteral("-1,0"));
        out_->WriteLine(QStringLiteral("BOT"));
        for (int i : fields_) {
            out_->WriteLine(QStringLiteral("1,0"));
            out_->WriteLine(DifString(Caption(i)));
        }
    }
    return true;
}

void TVASCIIExport::WriteDIFRecord() {
    TExportDataSet& data = *Dataset();
    {
        // Each record is one tuple: -1,0 BOT starts it, followed by two lines per field, the type
        // indicator with its number and then the value.
        out_->WriteLine(QStringLiteral("-1,0"));
        out_->WriteLine(QStringLiteral("BOT"));
        for (int i : fields_) {
            const TExportField& field = data.Fields(i);
            const TExportFieldType type = field.DataType();
            // Numbers go out as numeric items with their plain value (a
            // formatted "1.234,50" is no number to a reader); Booleans as
            // DIF's TRUE/FALSE; everything else as a string item.
            if (TExportFieldTypes::IsNumeric(type) && !field.IsNull()) {
                const QString text = GetExportText(field, field.AsString());
                bool ok = false;
                text.toDouble(&ok);
                if (ok) {
                    // A numeric item is 0,<value> followed by V for a valid value. Example: 1234.5
                    // writes 0,1234.5 and then V.
                    out_->WriteLine(QStringLiteral("0,") + text);
                    out_->WriteLine(QStringLiteral("V"));
                    continue;
                }
                out_->WriteLine(QStringLiteral("1,0"));
                out_->WriteLine(DifString(text));
            } else if (type == TExportFieldType::ftBoolean && !field.IsNull()) {
                const QString text = ValueText(field);
                // Only text equal to one of the configured Boolean words becomes a DIF Boolean
                // (0,1 TRUE or 0,0 FALSE). A word changed by OnGetExportText stays a string item.
                if (text == Formats().BooleanTrue() || text == Formats().BooleanFalse()) {
                    const bool value = text == Formats().BooleanTrue();
                    out_->WriteLine(value ? QStringLiteral("0,1") : QStringLiteral("0,0"));
                    out_->WriteLine(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                } else {
                    out_->WriteLine(QStringLiteral("1,0"));
                    out_->WriteLine(DifString(text));
                }
            } else {
                out_->WriteLine(QStringLiteral("1,0"));
                out_->WriteLine(DifString(ValueText(field)));
            }
        }
    }
}

void TVASCIIExport::WriteSYLKHeader() {
    // The ID record opens the SYLK file. Captions fill row Y1 with one cell per field, and X
    // counts from 1.
    out_->WriteLine(QStringLiteral("ID;PVASCIIEXPORT"));
    if (ColHeaders()) {
        int n = 1;
        for (int i : fields_)
            out_->WriteLine(QStringLiteral("C;X%1;Y1;K\"%2\"").arg(n++).arg(SylkText(Caption(i))));
    }
}

void TVASCIIExport::WriteSYLKRecord() {
    TExportDataSet& data = *Dataset();
    int n = 1;
    // Each value becomes a text cell at column n and row sylkRow_. With headers, the second record
    // lands on Y3.
    for (int i : fields_)
        out_->WriteLine(QStringLiteral("C;X%1;Y%2;K\"%3\"").arg(n++).arg(sylkRow_).arg(SylkText(ValueText(data.Fields(i)))));
    // Moves to the next row for the next record; BeginFile resets it for each file.
    ++sylkRow_;
}

bool TVASCIIExport::WriteTxtHeader() {
    TExportDataSet& data = *Dataset();
    // A title, when set, is underlined with 80 dashes and followed by a blank line; the Header
    // lines come after it.
    if (!Title().isEmpty()) {
        out_->WriteLine(Title());
        out_->WriteLine(QString(80, QLatin1Char('-')));
        out_->NewLine();
    }
    for (const QString& line : Header())
        out_->WriteLine(line);

    const int count = data.FieldCount();
    // widths_ is indexed by the data set's field index, not by position among the exported fields,
    // so it has an entry for every field.
    widths_.assign(size_t(count), 0);
    // With AutoCalc off, string fields start at their declared size and ColumnsWidth entries
    // override them. An entry matches a field when its caption or field name equals the part
    // before "=", ignoring case and surrounding spaces. Entries without "=", or with a width that
    // is not a number, are skipped, and a later matching entry wins. Example: Title = 40 sets
    // width 40 for the field captioned Title.
    if (!txtOptions_.AutoCalc) {
        for (int i = 0; i < count; ++i)
            if (TExportFieldTypes::IsString(data.Fields(i).DataType()))
                widths_[size_t(i)] = data.Fields(i).DataSize();
        for (int i : fields_) {
            const TExportField& field = data.Fields(i);
            for (const QString& entry : txtOptions_.ColumnsWidth) {
                const int at = entry.indexOf(QLatin1Char('='));
                if (at < 0)
                    continue;
                const QString key = entry.left(at).trimmed();
                if (key.compare(Caption(i), Qt::CaseInsensitive) != 0 &&
                    key.compare(field.FieldName(), Qt::CaseInsensitive) != 0)
                    continue;
                bool ok = false;
                const int width = entry.mid(at + 1).trimmed().toInt(&ok);
                if (ok)
                    widths_[size_t(i)] = width;
            }
        }
    }

    // A measuring pass runs when any entry is still 0; with AutoCalc on, every entry starts at 0.
    // The pass only widens: each width becomes the length of its column's longest ValueText when
    // that is longer. When the pass runs, preset widths therefore act as minimums.
    bool measure = false;
    for (int w : widths_)
        if (w == 0)
            measure = true;
    if (measure) {
        const bool measured = FetchPass([&] {
            for (int i : fields_) {
                const int length = int(ValueText(data.Fields(i)).size());
                if (length > widths_[size_t(i)])
                    widths_[size_t(i)] = length;
            }
        });
        if (!measured)
            return false;
    }

    // Rewinds for the writing pass, whether or not a measuring pass ran.
    data.First();
    writingPass_ = true;
    const int spacing = txtOptions_.Spacing;
    if (ColHeaders()) {
        QString line;
        for (int i : fields_) {
            const QString caption = Caption(i);
            // A caption longer than its column widens it for the records too, since they use the
            // same widths_. Example: width 4, spacing 1 and the caption Rating give width 6, so
            // each cell is 7 characters.
            if (caption.size() > widths_[size_t(i)])
                widths_[size_t(i)] = int(caption.size());
            line += RightAligned(caption, widths_[size_t(i)] + spacing);
        }
        out_->WriteLine(line);
        out_->NewLine();
    }
    return true;
}

void TVASCIIExport::WriteTxtRecord() {
    TExportDataSet& data = *Dataset();
    QString line;
    for (int i : fields_)
        line += RightAligned(ValueText(data.Fields(i)), widths_[size_t(i)] + txtOptions_.Spacing);
    out_->WriteLine(line);
}
