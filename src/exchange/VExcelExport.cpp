/*
 * Writes one worksheet as a sequence of BIFF records through a TVExportStream, filling in the
 * steps that TVExport::Execute calls in order. BeginFile picks the written fields and opens the
 * stream. WriteHeader emits the fixed records, the fonts, the FORMAT and XF tables and the caption
 * rows, and leaves in userXFOf_ and userXFCount_ which XF each user-formatted field got.
 * WriteRecord uses those indexes to turn each value into an INTEGER, NUMBER or LABEL cell.
 * WriteFooter, or DoStopExport after a stop, writes the column widths and EOF; row_ is shared by
 * every cell writer and checked by Row.
 */
#include "exchange/VExcelExport.h"

#include "exchange/VExportStream.h"
#include "platform/Ansi.h"
#include "platform/MovarixError.h"

#include <QMap>
#include <QtEndian>

#include <cstring>

namespace {

using TExcelColor = TExcelOptions::TExcelColor;

constexpr quint16 kBOF = 0x0009, kCodePage = 0x0042, kDimensions = 0x0200, kFont = 0x0031, kHeader = 0x0014, kFooter = 0x0015,
                  kFormat = 0x001E, kXF = 0x0043, kInteger = 0x0002, kNumber = 0x0003, kLabel = 0x0004,
                  kColWidth = 0x0024, kEOF = 0x000A;
// Cells store 0x40 plus the XF index in one byte, so WriteHeader budgets the XF records it writes
// against this limit.
constexpr int kMaxXF = 63;

struct TPaletteColor {
    TExcelColor value;
    const char* name;
    const char* html;
};

// kPalette holds no entry for eclDefault, so ColorOf, ExcelColorOf and ColorName fall through to
// their fallbacks for it; each lookup is a linear scan where the first match wins.
constexpr TPaletteColor kPalette[] = {
    {TExcelColor::eclBlack, "Black", "#000000"},   {TExcelColor::eclRed, "Red", "#ff0000"},
    {TExcelColor::eclGreen, "Green", "#008000"},   {TExcelColor::eclBlue, "Blue", "#0000ff"},
    {TExcelColor::eclYellow, "Yellow", "#ffff00"}, {TExcelColor::eclCyan, "Cyan", "#00ffff"},
    {TExcelColor::eclMagenta, "Magenta", "#ff00ff"}, {TExcelColor::eclWhite, "White", "#ffffff"},
};

// Appends value as two little-endian bytes, the byte order of every BIFF number.
void AppendU16(QByteArray& bytes, quint16 value) {
    char b[2];
    qToLittleEndian(value, b);
    bytes.append(b, 2);
}

// u8 length and the Windows-1252 bytes, cut to 255.
QByteArray ShortString(const QString& text, int* replaced = nullptr) {
    // The text is encoded before it is cut, so the 255 limit counts encoded bytes and the length
    // byte cannot overflow; replaced is passed through to Encode.
    const QByteArray bytes = TVExportStream::Encode(text, replaced).left(255);
    return char(quint8(bytes.size())) + bytes;
}

// FONT data: the point size is clamped to 1..409 and stored in twentieths of a point (size 10
// gives 200), followed by the attribute bits and the name as a short string.
QByteArray FontData(const TExportFont& font) {
    QByteArray data;
    AppendU16(data, quint16(qBound(1, font.size, 409) * 20));
    quint16 attributes = 0;
    if (font.bold)
        attributes |= 0x0001;
    if (font.italic)
        attributes |= 0x0002;
    if (font.underline)
        attributes |= 0x0004;
    if (font.strikeOut)
        attributes |= 0x0008;
    AppendU16(data, attributes);
    return data + ShortString(font.name);
}

// Day serial counted from 30 Dec 1899: whole days plus the fraction of the day elapsed, with an
// invalid time counted as midnight. Example: 31 Dec 1899 12:00 gives 1 + 43200000/86400000 = 1.5.
double DaySerial(const QDateTime& value) {
    const qint64 days = QDate(1899, 12, 30).daysTo(value.date());
    const QTime time = value.time().isValid() ? value.time() : QTime(0, 0);
    return double(days) + time.msecsSinceStartOfDay() / 86400000.0;
}

// Splits at the first "=" only, so the value may itself hold "="; both parts are trimmed, and an
// entry without "=" yields false.
bool SplitEntry(const QString& entry, QString* key, QString* value) {
    const int at = entry.indexOf(QLatin1Char('='));
    if (at < 0)
        return false;
    *key = entry.left(at).trimmed();
    *value = entry.mid(at + 1).trimmed();
    return true;
}

} // namespace

// ---- options --------------------------------------------------------------------

TExcelOptions::TExcelOptions() {
    // Captions are bold unless a caller sets another row-header font.
    rowHeaderFont_.bold = true;
}

// The caption colour follows the new font: a font colour outside kPalette sets it to eclDefault,
// so WriteHeader then writes no coloured FORMAT or XF.
void TExcelOptions::SetRowHeaderFont(const TExportFont& font) {
    rowHeaderFont_ = font;
    rowHeaderFontColor_ = ExcelColorOf(font.color);
}

void TExcelOptions::SetRowHeaderFontColor(TExcelColor color) {
    rowHeaderFontColor_ = color;
    // eclDefault leaves the font's own colour as it is.
    if (color != TExcelColor::eclDefault)
        rowHeaderFont_.color = ColorOf(color);
}

TColor TExcelOptions::ColorOf(TExcelColor color) {
    for (const TPaletteColor& p : kPalette)
        if (p.value == color)
            return TExportColor::FromHtml(QString::fromLatin1(p.html));
    return TExportColor::WindowText;
}

TExcelColor TExcelOptions::ExcelColorOf(TColor color) {
    for (const TPaletteColor& p : kPalette)
        if (TExportColor::FromHtml(QString::fromLatin1(p.html)) == color)
            return p.value;
    return TExcelColor::eclDefault;
}

QString TExcelOptions::ColorName(TExcelColor color) {
    for (const TPaletteColor& p : kPalette)
        if (p.value == color)
            return QString::fromLatin1(p.name);
    return QString();
}

// ---- writer ---------------------------------------------------------------------

TVExcelExport::TVExcelExport() = default;
TVExcelExport::~TVExcelExport() = default;

QString TVExcelExport::SpreadsheetFormat(const QString& picture, const TFormatSettings& settings, bool dateTime) {
    if (!dateTime)
        return picture;
    QString out;
    for (int i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Text quoted with ' or " is copied between double quotes; an unclosed quote runs to
            // the end of the picture.
            int j = picture.indexOf(c, i + 1);
            if (j < 0)
                j = picture.size();
            out += QLatin1Char('"') + picture.mid(i + 1, j - i - 1) + QLatin1Char('"');
            i = j + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int n = 0;
        while (i + n < picture.size() && picture[i + n].toLower() == lower)
            ++n;
        // Any "n" run becomes at most two "m"s. Runs of five or more "d"s, one or two "t"s and a
        // single "c" are replaced by the matching settings format, itself converted recursively.
        if (lower == QLatin1Char('n')) {
            out += QString(qMin(n, 2), QLatin1Char('m'));
        } else if (lower == QLatin1Char('d') && n >= 5) {
            out += SpreadsheetFormat(n == 5 ? settings.shortDateFormat : settings.longDateFormat, settings, true);
        } else if (lower == QLatin1Char('t') && n <= 2) {
            out += SpreadsheetFormat(n == 1 ? settings.shortTimeFormat : settings.longTimeFormat, settings, true);
        } else if (lower == QLatin1Char('c') && n == 1) {
            out += SpreadsheetFormat(settings.shortDateFormat + QLatin1Char(' ') + settings.longTimeFormat, settings, true);
        } else {
            out += picture.mid(i, n);
        }
        i += n;
    }
    return out;
}

// XF data: font index, 0, the low six bits of format plus 0x40 (cell locked), 0. Example: font 1
// with format 3 gives 01 00 43 00.
void TVExcelExport::WriteXF(int font, int format) {
    QByteArray data(4, '\0');
    data[0] = char(font);
    data[2] = char(quint8((format & 0x3F) + 0x40));
    WriteBiff(kXF, data);
}

// The record header is the number followed by the data length; out_ must already be open, as
// BeginFile leaves it.
void TVExcelExport::WriteBiff(quint16 number, const QByteArray& data) {
    QByteArray record;
    AppendU16(record, number);
    AppendU16(record, quint16(data.size()));
    out_->WriteBytes(record + data);
}

// Row and column are truncated to 16 bits; Row and the 256-column check in BeginFile keep both in
// range. The cell's XF index goes into the first attribute byte.
void TVExcelExport::WriteCell(quint16 number, int row, int column, int xf, const QByteArray& value) {
    QByteArray data;
    AppendU16(data, quint16(row));
    AppendU16(data, quint16(column));
    data += char(quint8(0x40 + xf));
    data += '\0';
    data += '\0';
    WriteBiff(number, data + value);
}

// Adds the characters that Encode replaced in this label to the run's count.
void TVExcelExport::WriteLabel(int row, int column, int xf, const QString& text) {
    int replaced = 0;
    WriteCell(kLabel, row, column, xf, ShortString(text, &replaced));
    CountReplaced(replaced);
}

// Every cell writer takes its row from here, so the check fails before the u16 row field could
// wrap past 65535.
int TVExcelExport::Row() {
    if (row_ > 0xFFFF)
        throw EMovarixError(QStringLiteral("Cannot write %1: a sheet holds at most 65536 rows").arg(FileName()));
    return row_;
}

// Width starts at the caption's length. At a normal end, string fields take their declared size
// and all other fields at least 12. Every ColumnsWidth entry whose key matches the display name
// and whose value parses as an integer then overrides it, so the last one wins. The result is
// clamped to 0..255 characters and stored in 1/256 units; 20 gives 5120.
void TVExcelExport::WriteColumnWidths(bool finished) {
    TExportDataSet& data = *Dataset();
    for (int column = 0; column < fields_.size(); ++column) {
        const TExportField& field = data.Fields(fields_[column]);
        int width = int(Caption(fields_[column]).size());
        if (finished)
            width = TExportFieldTypes::IsString(field.DataType()) ? field.Size() : qMax(width, 12);
        for (const QString& entry : columnsWidth_) {
            QString key, value;
            if (!SplitEntry(entry, &key, &value) || key.compare(field.DisplayName(), Qt::CaseInsensitive) != 0)
                continue;
            bool ok = false;
            const int number = value.toInt(&ok);
            if (ok)
                width = number;
        }
        QByteArray colWidth;
        colWidth += char(quint8(column));
        colWidth += char(quint8(column));
        AppendU16(colWidth, quint16(qBound(0, width, 255) * 256));
        WriteBiff(kColWidth, colWidth);
    }
}

// A stop skips WriteFooter, so the sheet is finished here while the output is open: widths from
// captions only, then EOF, before the base fires OnStopExport.
void TVExcelExport::DoStopExport() {
    if (out_) {
        WriteColumnWidths(false);
        WriteBiff(kEOF, QByteArray());
    }
    TVExport::DoStopExport();
}

// More than 256 fields throw before the stream is created, so the COLWIDTH column bytes always fit
// in a u8.
void TVExcelExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    if (fields_.size() > 256)
        throw EMovarixError(QStringLiteral("Cannot write %1: a sheet holds at most 256 columns").arg(FileName()));
    out_ = std::make_unique<TVExportStream>(FileName());
}

bool TVExcelExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    // Row numbering restarts for each run.
    row_ = 0;
    const TFormatSettings& settings = Formats().Settings();
    WriteBiff(kBOF, QByteArray("\x02\x00\x10\x00", 4));
    // the code page of every text in the file (and of the "€" in the
    // currency format), so that readers need not guess it
    QByteArray codePage;
    AppendU16(codePage, 1252);
    WriteBiff(kCodePage, codePage);
    WriteBiff(kDimensions, QByteArray("\x00\x00\x04\x00\x00\x00\x0E\x00\x00\x00", 10));
    // Font 0 is a default-constructed font. Fonts 1 and 2 must follow in this order, because the
    // XF records below refer to DefaultFont as 1 and to RowHeaderFont as 2.
    TExportFont arial;
    WriteBiff(kFont, FontData(arial));
    WriteBiff(kFont, FontData(options_.DefaultFont));
    WriteBiff(kFont, FontData(options_.RowHeaderFont()));
    if (!options_.PageHeader.isEmpty())
        WriteBiff(kHeader, ShortString(options_.PageHeader));
    if (!options_.PageFooter.isEmpty())
        WriteBiff(kFooter, ShortString(options_.PageFooter));

    // FORMAT records: General, the usable user formats, the standard six
    WriteBiff(kFormat, ShortString(QStringLiteral("General")));
    // formatCount is the index the next FORMAT record gets; "General" takes 0.
    int formatCount = 1;
    QMap<int, int> userFormatOf; // data-set field → FORMAT index (the last entry naming it)
    // Each key is matched to the first data-set field with that name, ignoring case, and entries
    // naming no field write no FORMAT. If several entries name one field, each writes a FORMAT
    // record, but only the last is recorded in userFormatOf.
    for (const QString& entry : UserFormats()) {
        QString key, format;
        if (!SplitEntry(entry, &key, &format))
            continue;
        int field = -1;
        for (int i = 0; i < data.FieldCount() && field < 0; ++i)
            if (data.Fields(i).FieldName().compare(key, Qt::CaseInsensitive) == 0)
                field = i;
        if (field < 0)
            continue;
        const bool dateTime = TExportFieldTypes::IsDateTime(data.Fields(field).DataType());
        WriteBiff(kFormat, ShortString(SpreadsheetFormat(format, settings, dateTime)));
        userFormatOf[field] = formatCount++;
    }
    // The six standard formats follow at standardFormats in a fixed order: integer, float, date,
    // time, date-time and currency. WriteRecord relies on this order through its offsets 2..7 plus
    // u.
    const int standardFormats = formatCount;
    const TVFormats& f = Formats();
    WriteBiff(kFormat, ShortString(f.IntegerFormat()));
    WriteBiff(kFormat, ShortString(f.FloatFormat()));
    WriteBiff(kFormat, ShortString(SpreadsheetFormat(f.DateFormat(), settings, true)));
    WriteBiff(kFormat, ShortString(SpreadsheetFormat(f.TimeFormat(), settings, true)));
    WriteBiff(kFormat, ShortString(SpreadsheetFormat(f.DateTimeFormat(), settings, true)));
    WriteBiff(kFormat, ShortString(f.CurrencyFormat()));
    formatCount += 6;
    // With a caption colour, its FORMAT lands at standardFormats + 6, right after currency.
    const bool headerColor = options_.RowHeaderFontColor() != TExcelColor::eclDefault;
    if (headerColor)
        WriteBiff(kFormat,
                    ShortString(QStringLiteral("[%1]General").arg(TExcelOptions::ColorName(options_.RowHeaderFontColor()))));

    // XF records; a cell can address 63 of them, so fields beyond that
    // keep the standard format of their type
    WriteXF(1, 0);
    WriteXF(2, 0);
    // XF slots left for user formats after the two fixed XFs, the six standard XFs and the
    // optional colour XF: 64 - 2 - 6 = 56, or 55 with a colour.
    const int room = kMaxXF + 1 - 2 - 6 - (headerColor ? 1 : 0);
    QMap<int, int>& userXFOf = userXFOf_; // data-set field → XF index
    userXFOf.clear();
    // Slots go to written fields in column order, numbered from 2. Fields past room keep the
    // standard XF of their type in WriteRecord.
    for (int i : fields_) {
        if (!userFormatOf.contains(i) || userXFOf.size() >= room)
            continue;
        userXFOf[i] = 2 + int(userXFOf.size());
        WriteXF(1, userFormatOf[i]);
    }
    // u shifts every later XF index: integer 2+u up to currency 7+u, then the caption colour at
    // 8+u. Example: with u = 3, integer is XF 5, currency XF 10 and the header XF 11.
    const int u = userXFCount_ = int(userXFOf.size());
    for (int k = 0; k < 6; ++k)
        WriteXF(1, standardFormats + k);
    const int headerXF = 8 + u;
    if (headerColor)
        WriteXF(2, standardFormats + 6);

    // Each header line goes to column 0 of its own row with XF 0.
    for (const QString& line : Header())
        WriteLabel(Row(), 0, 0, line), ++row_;
    // Captions use the colour XF when a caption colour is set, otherwise XF 1 (the bold row-header
    // font).
    if (ColHeaders()) {
        for (int column = 0; column < fields_.size(); ++column)
            WriteLabel(Row(), column, headerColor ? headerXF : 1, Caption(fields_[column]));
        ++row_;
    }
    return true;
}

// The cell kind comes from the field type, but the value is parsed back from the text after
// OnGetExportText. A handler that leaves text the parser cannot read therefore makes the record
// throw. NULL and picture or sound fields start from empty text, and booleans from the BooleanTrue
// or BooleanFalse text.
void TVExcelExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    const int u = userXFCount_;
    const int row = Row();
    for (int column = 0; column < fields_.size(); ++column) {
        const TExportField& field = data.Fields(fields_[column]);
        const TExportFieldType type = field.DataType();
        QString text;
        if (!field.IsNull() && !IsPictureOrSound(field))
            text = type == TExportFieldType::ftBoolean
                       ? (field.AsBoolean() ? Formats().BooleanTrue() : Formats().BooleanFalse())
                       : field.AsString().trimmed().left(255);
        text = GetExportText(field, text);
        auto unreadable = [&](const char* kind) {
            return EMovarixError(QStringLiteral("'%1' is not a valid %2 value").arg(text, QLatin1String(kind)));
        };
        // A field's user XF replaces the standard XF in every branch, including NULL and text
        // cells, which otherwise use XF 0.
        const int ownXF = userXFOf_.value(fields_[column], -1);
        auto xf = [&](int standard) { return ownXF >= 0 ? ownXF : standard; };
        QByteArray number(8, '\0');
        auto putNumber = [&](double value) { qToLittleEndian(value, number.data()); };
        if (field.IsNull()) {
            WriteLabel(row, column, xf(0), text);
        } else if (TExportFieldTypes::IsInteger(type)) {
            bool ok = false;
            const qint64 value = text.trimmed().toLongLong(&ok);
            if (!ok)
                throw unreadable("integer");
            // Only 0..65535 fits the u16 of an INTEGER cell. Other values become NUMBER cells with
            // XF 0 (General), not the integer format; for example, -5 or 70000.
            if (value >= 0 && value <= 65535) {
                QByteArray v;
                AppendU16(v, quint16(value));
                WriteCell(kInteger, row, column, xf(2 + u), v);
            } else {
                putNumber(double(value));
                WriteCell(kNumber, row, column, xf(0), number);
            }
        } else if (type == TExportFieldType::ftFloat || type == TExportFieldType::ftBCD ||
                   type == TExportFieldType::ftCurrency) {
            bool ok = false;
            const double value = text.trimmed().toDouble(&ok);
            if (!ok)
                throw unreadable("floating point");
            putNumber(value);
            WriteCell(kNumber, row, column, xf(type == TExportFieldType::ftCurrency ? 7 + u : 3 + u), number);
        } else if (TExportFieldTypes::IsDateTime(type)) {
            QDateTime value;
            const QString t = text.trimmed();
            if (type == TExportFieldType::ftTime) {
                // A time alone is placed on day 0, so its serial is just the day fraction;
                // "6:00:00" gives 0.25.
                const QTime time = QTime::fromString(t, QStringLiteral("H:mm:ss"));
                if (time.isValid())
                    value = QDateTime(QDate(1899, 12, 30), time);
            } else {
                // Tries date with time first, then date alone at midnight; any other layout fails.
                value = QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy H:mm:ss"));
                if (!value.isValid())
                    value = QDateTime(QDate::fromString(t, QStringLiteral("dd.MM.yyyy")), QTime(0, 0));
            }
            if (!value.isValid())
                throw unreadable("date");
            putNumber(DaySerial(value));
            const int standard = type == TExportFieldType::ftDate ? 4 + u : type == TExportFieldType::ftTime ? 5 + u : 6 + u;
            WriteCell(kNumber, row, column, xf(standard), number);
        } else {
            WriteLabel(row, column, xf(0), text);
        }
    }
    // row_ advances once per record, after all of its cells are written.
    ++row_;
}

void TVExcelExport::WriteFooter() {
    for (const QString& line : Footer())
        WriteLabel(Row(), 0, 0, line), ++row_;
    // WriteColumnWidths(true) applies the field-size rules that a stopped run skips.
    WriteColumnWidths(true);
    WriteBiff(kEOF, QByteArray());
}

void TVExcelExport::EndFile(bool) {
    // CloseOutput adds the stream's replaced count. complete is not needed here, because both ends
    // have already written EOF.
    CloseOutput(*out_);
    out_.reset();
}

void TVExcelExport::DiscardFile() {
    // Drops the stream without calling CloseOutput, so no replaced count is added.
    out_.reset();
}
