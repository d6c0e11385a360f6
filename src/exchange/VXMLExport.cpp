/*
 * Writes a dataset as an XML data packet. BeginFile takes the exported field indexes and opens a
 * TXMLFile stream. WriteHeader writes the declaration, the optional METADATA field list and the
 * opening ROWDATA tag. WriteRecord writes one ROW element per record. EndFile passes the stream to
 * CloseOutput, whose trailer closes ROWDATA and DATAPACKET. fields_ and out_ are filled by
 * BeginFile and used by every later step, so BeginFile has to run first. EscapeText, an override
 * of the base class, is what turns values into text that can stand inside an attribute.
 */
#include "exchange/VXMLExport.h"

#include "exchange/VExportStream.h"
#include "platform/Ansi.h"

namespace {

// The output stream: releasing it ends the document.
class TXMLFile : public TVExportStream {
public:
    using TVExportStream::TVExportStream;

protected:
    // The two closing tags come from the stream's trailer rather than from a writer step, so
    // EndFile only has to close the stream to finish the document.
    void WriteTrailer() override {
        WriteLine(QStringLiteral("</ROWDATA>"));
        WriteLine(QStringLiteral("</DATAPACKET>"));
    }
};

// The value is inserted as it is, between double quotes; callers pass text that has already gone
// through Escaped, so a quote in the value cannot end the attribute early.
QString Attribute(const QString& name, const QString& value) {
    return name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

} // namespace

TVXMLExport::TVXMLExport() {
    // Sets the bits for the four characters that EscapeText replaces with named entities.
    for (const char c : {'"', '&', '<', '>'})
        escapeSet_.set(static_cast<unsigned char>(c));
}

TVXMLExport::~TVXMLExport() = default;

void TVXMLExport::EscapeText(const QString& source, QString& result) {
    // The declared encoding is trimmed and lower-cased before the comparison, so " Windows-1252 "
    // also counts as a raw Windows-1252 file.
    const QString encoding = xmlOptions_.Encoding.trimmed().toLower();
    // With windows-1252 declared, every character the file can hold goes
    // out as its byte; otherwise everything beyond ASCII is a reference.
    const bool rawAnsi = encoding == QLatin1String("windows-1252") || encoding == QLatin1String("cp1252");
    result.clear();
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const char16_t u = c.unicode();
        // Quotes, ampersands and angle brackets become named entities. CR, LF and tab become
        // numeric references, because an XML reader would otherwise normalise them to spaces
        // inside an attribute value.
        switch (u) {
        case '"':
            result += QLatin1String("&quot;");
            continue;
        case '&':
            result += QLatin1String("&amp;");
            continue;
        case '<':
            result += QLatin1String("&lt;");
            continue;
        case '>':
            result += QLatin1String("&gt;");
            continue;
        case '\r':
            result += QLatin1String("&#13;");
            continue;
        case '\n':
            result += QLatin1String("&#10;");
            continue;
        case '\t':
            result += QLatin1String("&#9;");
            continue;
        default:
            break;
        }
        // Any other control character below 0x20 is dropped from the output.
        if (u < 0x20)
            continue; // not allowed in XML 1.0
        if (u < 0x80) {
            result += c;
            continue;
        }
        uint codePoint = u;
        // A high and low surrogate are joined into one code point and the loop skips the low half.
        // For example, D83D DE00 becomes 128512 and is written as "&#128512;".
        if (c.isHighSurrogate() && i + 1 < source.size() && source[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, source[i + 1]);
            ++i;
        } else if (c.isSurrogate()) {
            continue; // half a pair is no character
        }
        // A raw character is written only when windows-1252 or cp1252 is declared, the code point
        // is in the BMP, and TAnsi::ByteOf does not give '?'. Everything else becomes a decimal
        // reference, such as ä → "&#228;".
        if (rawAnsi && codePoint <= 0xFFFF && TAnsi::ByteOf(char16_t(codePoint)) != '?')
            result += c;
        else
            result += QStringLiteral("&#%1;").arg(codePoint);
    }
}

void TVXMLExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    out_ = std::make_unique<TXMLFile>(FileName());
}

bool TVXMLExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    const QList<int>& fields = fields_;
    TVExportStream& out = *out_;

    QString declaration = QStringLiteral("<?xml version=\"") + xmlOptions_.Version + QStringLiteral("\" ");
    if (!xmlOptions_.Encoding.isEmpty())
        declaration += QStringLiteral("encoding=\"") + xmlOptions_.Encoding + QStringLiteral("\" ");
    declaration += QStringLiteral("standalone=\"") + (xmlOptions_.StandAlone ? QStringLiteral("yes") : QStringLiteral("no")) +
                   QStringLiteral("\"?>");
    out.WriteLine(declaration);
    out.WriteLine(QStringLiteral("<DATAPACKET Version=\"2.0\">"));
    // The METADATA block is written only when ColHeaders is on. FieldName and the caption are
    // escaped; the type name and class name are written as they come.
    if (ColHeaders()) {
        out.WriteLine(QStringLiteral("<METADATA>"));
        out.WriteLine(QStringLiteral("<FIELDS>"));
        for (int i : fields) {
            const TExportField& field = data.Fields(i);
            out.WriteLine(QStringLiteral("<FIELD ") +
                          QStringList{Attribute(QStringLiteral("FieldName"), Escaped(field.FieldName())),
                                      Attribute(QStringLiteral("DisplayLabel"), Escaped(Caption(i))),
                                      Attribute(QStringLiteral("FieldType"), TExportFieldTypes::Name(field.DataType())),
                                      Attribute(QStringLiteral("FieldClass"), field.FieldClassName())}
                              .join(QLatin1Char(' ')) +
                          QStringLiteral("/>"));
        }
        out.WriteLine(QStringLiteral("</FIELDS>"));
        out.WriteLine(QStringLiteral("</METADATA>"));
    }
    // When GoToFirstRecord is set, the dataset is rewound here, before the ROWDATA tag and before
    // the first WriteRecord.
    if (GoToFirstRecord())
        data.First();
    out.WriteLine(QStringLiteral("<ROWDATA>"));
    return true;
}

void TVXMLExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    QStringList attributes;
    for (int i : fields_) {
        const TExportField& field = data.Fields(i);
        // XML keeps the stored text of picture and sound fields.
        const QString text = IsPictureOrSound(field) ? field.AsString() : FormattedText(field);
        // GetExportText receives both the field and the chosen text, and its result is escaped.
        // The attribute name is the field name, unescaped.
        attributes << Attribute(field.FieldName(), Escaped(GetExportText(field, text)));
    }
    out_->WriteLine(QStringLiteral("<ROW ") + attributes.join(QLatin1Char(' ')) + QStringLiteral("/>"));
}

void TVXMLExport::EndFile(bool) {
    CloseOutput(*out_); // the stream's trailer ends the document
    out_.reset();
}

void TVXMLExport::DiscardFile() {
    // Releases the stream without passing it to CloseOutput, which EndFile does.
    out_.reset();
}
