/*
 * Writes a dBASE III table. WriteHeader builds one descriptor per exported field from its type,
 * giving each a unique name and its byte position in the record, and then writes the fixed header.
 * WriteRecord turns each record into fixed-length bytes through ValueBytes, using those
 * descriptors. After every record it rewrites the record count in the header. WriteFooter adds the
 * end-of-file byte; EndFile closes the stream and DiscardFile drops it. descriptors_ and count_
 * carry state from the header to the records.
 */
#include "exchange/VDBFExport.h"

#include "exchange/VExportStream.h"
#include "platform/Ansi.h"

#include <QSet>
#include <QtEndian>

namespace {

using TFieldDescriptor = TVDBFExport::TFieldDescriptor;

void PutU16(QByteArray& bytes, int at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

void PutU32(QByteArray& bytes, int at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

TFieldDescriptor DescriptorFor(const TExportField& field) {
    TFieldDescriptor d;
    switch (field.DataType()) {
    case TExportFieldType::ftString:
    case TExportFieldType::ftFixedChar:
    case TExportFieldType::ftWideString:
        d.type = 'C';
        // The size is clamped into 1..254, so a zero size still gives a one-byte column and a
        // longer one is cut.
        d.length = qBound(1, field.Size(), 254);
        break;
    case TExportFieldType::ftSmallint:
        d.type = 'N';
        d.length = 6;
        break;
    case TExportFieldType::ftInteger:
    case TExportFieldType::ftAutoInc:
        d.type = 'N';
        d.length = 11;
        break;
    case TExportFieldType::ftWord:
        d.type = 'N';
        d.length = 5;
        break;
    case TExportFieldType::ftBoolean:
        d.type = 'L';
        d.length = 1;
        break;
    case TExportFieldType::ftFloat:
    case TExportFieldType::ftCurrency:
    case TExportFieldType::ftBCD:
        d.type = 'N';
        d.length = 15;
        d.decimals = 4;
        break;
    case TExportFieldType::ftDate:
    case TExportFieldType::ftTime:
    case TExportFieldType::ftDateTime:
        d.type = 'D';
        d.length = 8;
        break;
    default:
        d.type = 'C';
        d.length = 10;
        break;
    }
    return d;
}

// Upper case, letters, digits and "_" only, at most 10 bytes, unique.
QByteArray FieldName(const QString& name, QSet<QByteArray>& used) {
    QByteArray base = TAnsi::FromUnicode(name.toUpper());
    for (char& c : base)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            c = '_';
    if (base.isEmpty())
        base = "FIELD";
    base = base.left(10);
    QByteArray candidate = base;
    // On a clash, a number counting up from 2 replaces the end of the name so that it stays within
    // 10 bytes. A second DESCRIPTIO becomes DESCRIPTI2, and from 10 on two bytes are cut.
    for (int n = 2; used.contains(candidate); ++n) {
        const QByteArray suffix = QByteArray::number(n);
        candidate = base.left(10 - suffix.size()) + suffix;
    }
    used.insert(candidate);
    return candidate;
}

} // namespace

TVDBFExport::TVDBFExport() = default;

TVDBFExport::~TVDBFExport() = default;

QByteArray TVDBFExport::ValueBytes(const TExportField& field, const TFieldDescriptor& d, int* replaced) const {
    // Every value starts as d.length spaces. NULL, an unhandled case or a short value therefore
    // gives exactly the descriptor's length, which the header's record length relies on.
    QByteArray bytes(d.length, ' ');
    if (field.IsNull())
        return bytes;
    const TExportFieldType type = field.DataType();
    switch (d.type) {
    case 'C': {
        QByteArray text;
        // Only string and memo values give text; any other type stored as C stays spaces. Encode
        // adds the characters it writes as "?" to replaced.
        if (TExportFieldTypes::IsString(type) || type == TExportFieldType::ftMemo || type == TExportFieldType::ftFmtMemo) {
            QString value = field.AsString();
            value.replace(QLatin1String("\r\n"), QLatin1String(" "));
            value.replace(QLatin1Char('\r'), QLatin1Char(' '));
            value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            text = TVExportStream::Encode(value, replaced);
        }
        bytes.replace(0, qMin(text.size(), qsizetype(d.length)), text.left(d.length));
        return bytes;
    }
    case 'D': {
        const QDate date = field.AsDateTime().date();
        if (date.isValid() && date.year() >= 1 && date.year() <= 9999)
            return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        return bytes;
    }
    case 'L': {
        const QString text = field.AsString().toUpper();
        // The text is searched for TRUE or FALSE in any case; anything else leaves a space.
        if (text.contains(QLatin1String("TRUE")))
            bytes[0] = 'T';
        else if (text.contains(QLatin1String("FALSE")))
            bytes[0] = 'F';
        return bytes;
    }
    case 'N': {
        QByteArray text;
        // Float columns get a fixed four decimals: 12.5 becomes 12.5000, right-aligned in 15 bytes
        // behind 8 spaces. Integer columns use their string form, trimmed.
        if (d.decimals > 0)
            text = QByteArray::number(field.AsFloat(), 'f', d.decimals);
        else
            text = field.AsString().trimmed().toLatin1();
        // A number too long for its field becomes all asterisks rather than a cut number.
        if (text.size() > d.length)
            return QByteArray(d.length, '*');
        bytes.replace(d.length - text.size(), text.size(), text);
        return bytes;
    }
    }
    return bytes;
}

void TVDBFExport::BeginFile() {
    out_ = std::make_unique<TVExportStream>(FileName());
    count_ = 0;
}

bool TVDBFExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    QList<TFieldDescriptor>& descriptors = descriptors_;
    descriptors.clear();
    QSet<QByteArray> used;
    int position = 0;
    for (int i : ExportedFieldIndexes()) {
        TFieldDescriptor d = DescriptorFor(data.Fields(i));
        d.name = FieldName(data.Fields(i).FieldName(), used);
        d.position = position;
        d.fieldIndex = i;
        position += d.length;
        descriptors << d;
    }
    const int recordLength = 1 + position;

    QByteArray header(32, '\0');
    const QDate date = fileDate_.isValid() ? fileDate_ : QDate::currentDate();
    // Version byte 3 marks dBASE III without a memo file. The year is stored as an offset from
    // 1900, clamped to fit one byte.
    header[0] = 3;
    header[1] = char(qBound(0, date.year() - 1900, 255));
    header[2] = char(date.month());
    header[3] = char(date.day());
    // Example: 3 fields give 32 + 3 × 32 + 1 = 129 bytes, the last one being the 0x0D terminator.
    PutU16(header, 8, quint16(32 * descriptors.size() + 33));
    PutU16(header, 10, quint16(recordLength));
    header[29] = 0x03; // code page mark: Windows ANSI, so readers decode the text without being told
    for (const TFieldDescriptor& d : descriptors) {
        QByteArray entry(32, '\0');
        entry.replace(0, d.name.size(), d.name);
        entry[11] = d.type;
        PutU32(entry, 12, quint32(d.position));
        entry[16] = char(d.length);
        entry[17] = char(d.decimals);
        header += entry;
    }
    header += '\x0D';
    out_->WriteBytes(header);
    return true;
}

void TVDBFExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    // The deletion flag: a space marks the record as not deleted.
    QByteArray record(1, ' ');
    int replaced = 0;
    for (const TFieldDescriptor& d : descriptors_)
        record += ValueBytes(data.Fields(d.fieldIndex), d, &replaced);
    CountReplaced(replaced);
    out_->WriteBytes(record);
    // the header's record count stays true even when a stop ends the file here
    QByteArray countBytes(4, '\0');
    // count_ counts the records written to this file; BeginFile resets it to 0.
    PutU32(countBytes, 0, ++count_);
    out_->WriteAt(4, countBytes);
}

void TVDBFExport::WriteFooter() {
    out_->WriteBytes(QByteArray(1, '\x1A'));
}

void TVDBFExport::EndFile(bool) {
    CloseOutput(*out_);
    out_.reset();
}

void TVDBFExport::DiscardFile() {
    out_.reset();
}
