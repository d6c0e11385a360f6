/*
 * Reads and writes report templates as XML. TReader walks the file with a pull parser, filling the
 * page, the bands and their elements, checking each value and throwing EReportError with the file
 * and line at the first problem. Unknown elements are kept with the count of known siblings before
 * them; ToXml writes each back after the same number of known siblings, so such content survives a
 * load and save. Load and Save add file checks around this, Save replacing the file atomically.
 */
#include "printing/ReportTemplate.h"

#include "printing/ReportError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString Number(double value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Reads one file; every error names the file and the line.
class TReader {
public:
    TReader(const QByteArray& xml, const QString& source) : reader_(xml), source_(source) {}

    // Whatever precedes the first start element is passed over by NextStart; that element must be
    // <report>.
    TReportLayout Read() {
        TReportLayout layout;
        if (!NextStart())
            Fail(QStringLiteral("no report element"));
        if (reader_.name() != QLatin1String("report"))
            Fail(QStringLiteral("the file is no report template (root element <%1>)").arg(reader_.name()));
        // The version must be a positive integer; one above kVersion is taken as it stands.
        const QString version = reader_.attributes().value(QLatin1String("version")).toString();
        bool ok = false;
        layout.version = version.toInt(&ok);
        if (!ok || layout.version < 1)
            Fail(QStringLiteral("the report has no valid version"));
        if (reader_.attributes().hasAttribute(QLatin1String("name")))
            layout.name = reader_.attributes().value(QLatin1String("name")).toString();
        // Counts page and band children read so far; it is the position stored with each kept
        // node.
        int known = 0;
        while (NextChild()) {
            const auto name = reader_.name();
            TBandKind bandKind;
            if (name == QLatin1String("page")) {
                ReadPage(layout);
                ++known;
            } else if (name == QLatin1String("band") &&
                       TReportLayout::BandFromName(Attribute("kind"), &bandKind)) {
                // A second band of one kind fails; a band whose kind is not header, detail or
                // footer falls through and is kept as it stands.
                if (layout.Band(bandKind))
                    Fail(QStringLiteral("a second %1 band").arg(Attribute("kind")));
                layout.bands.push_back(ReadBand(bandKind));
                ++known;
            } else {
                // Unknown children are stored with their position among known siblings.
                layout.kept.push_back({known, TXmlNode::Read(reader_)});
            }
        }
        // Anything after the root element is an error too.
        while (!reader_.atEnd() && !reader_.hasError())
            reader_.readNext();
        // Reading on to the end lets the parser report content after the root before the layout is
        // returned.
        CheckError();
        return layout;
    }

private:
    // The line is where the parser stands when the problem is found.
    [[noreturn]] void Fail(const QString& message) {
        throw EReportError(QStringLiteral("Report template %1 is damaged: line %2: %3")
                               .arg(QDir::toNativeSeparators(source_))
                               .arg(reader_.lineNumber())
                               .arg(message));
    }
    void CheckError() {
        if (reader_.hasError())
            Fail(reader_.errorString());
    }
    // Moves to the next start element anywhere; false at the end.
    bool NextStart() {
        while (!reader_.atEnd()) {
            reader_.readNext();
            if (reader_.isStartElement())
                return true;
        }
        CheckError();
        return false;
    }
    // Moves to the next child of the current element; false at its end.
    bool NextChild() {
        // Stops at the current element's end tag; non-whitespace text between elements fails
        // rather than being dropped.
        while (!reader_.atEnd()) {
            reader_.readNext();
            if (reader_.isStartElement())
                return true;
            if (reader_.isEndElement())
                return false;
            if (reader_.isCharacters() && !reader_.isWhitespace())
                Fail(QStringLiteral("unexpected text \"%1\"").arg(reader_.text().toString().left(40)));
        }
        CheckError();
        // Input that runs out inside an element fails even when the parser reports no error.
        Fail(QStringLiteral("unexpected end of file"));
    }
    QString Attribute(const char* name) { return reader_.attributes().value(QLatin1String(name)).toString(); }
    bool Has(const char* name) { return reader_.attributes().hasAttribute(QLatin1String(name)); }
    double Length(const char* name, double fallback, bool allowNegative = false) {
        if (!Has(name))
            return fallback;
        bool ok = false;
        const double value = Attribute(name).toDouble(&ok);
        // A length must be finite and at most 10000 in magnitude; only positions may be negative.
        if (!ok || !std::isfinite(value) || (!allowNegative && value < 0) || std::abs(value) > 10000)
            Fail(QStringLiteral("%1=\"%2\" is no valid length").arg(QLatin1String(name), Attribute(name)));
        return value;
    }
    // An absent flag is false; any value but exactly "true" or "false" fails.
    bool Flag(const char* name) {
        if (!Has(name))
            return false;
        const QString value = Attribute(name);
        if (value == QLatin1String("true"))
            return true;
        if (value == QLatin1String("false"))
            return false;
        Fail(QStringLiteral("%1=\"%2\" must be true or false").arg(QLatin1String(name), value));
    }
    void ReadPage(TReportLayout& layout) {
        // Page attributes that are absent keep the layout's defaults.
        layout.paper = Has("paper") ? Attribute("paper") : layout.paper;
        layout.paperWidth = Length("width", layout.paperWidth);
        layout.paperHeight = Length("height", layout.paperHeight);
        const QString orientation = Has("orientation") ? Attribute("orientation") : QStringLiteral("portrait");
        if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
            Fail(QStringLiteral("orientation must be portrait or landscape"));
        layout.landscape = orientation == QLatin1String("landscape");
        layout.marginLeft = Length("left", layout.marginLeft);
        layout.marginTop = Length("top", layout.marginTop);
        layout.marginRight = Length("right", layout.marginRight);
        layout.marginBottom = Length("bottom", layout.marginBottom);
        // A paper of zero width or height fails.
        if (layout.paperWidth <= 0 || layout.paperHeight <= 0)
            Fail(QStringLiteral("the paper has no size"));
        // Children of <page> are read past and not stored.
        SkipChildren();
    }
    void SkipChildren() {
        while (NextChild())
            reader_.skipCurrentElement();
    }
    TReportBand ReadBand(TBandKind kind) {
        TReportBand band;
        band.kind = kind;
        band.height = Length("height", band.height);
        // Here known counts elements, the index ToXml writes kept band children against.
        int known = 0;
        while (NextChild()) {
            TElementKind elementKind;
            if (TReportElement::KindFromName(reader_.name().toString(), &elementKind)) {
                band.elements.push_back(ReadElement(elementKind));
                ++known;
            } else {
                band.kept.push_back({known, TXmlNode::Read(reader_)});
            }
        }
        return band;
    }
    TReportElement ReadElement(TElementKind kind) {
        TReportElement e;
        e.kind = kind;
        e.name = Attribute("name");
        // Only left and top may be negative, placing an element partly outside its band.
        e.left = Length("left", e.left, true);
        e.top = Length("top", e.top, true);
        e.width = Length("width", e.width);
        e.height = Length("height", e.height);
        e.text = Attribute("text");
        e.field = Attribute("field");
        e.variable = Attribute("variable");
        e.format = Attribute("format");
        if (Has("font"))
            e.fontFamily = Attribute("font");
        e.fontSize = Length("size", e.fontSize);
        // Length already refuses negative sizes; this refuses 0 too.
        if (e.fontSize <= 0)
            Fail(QStringLiteral("size must be above 0"));
        e.bold = Flag("bold");
        e.italic = Flag("italic");
        const QString align = Has("align") ? Attribute("align") : QStringLiteral("left");
        if (align == QLatin1String("left"))
            e.align = TElementAlign::Left;
        else if (align == QLatin1String("center"))
            e.align = TElementAlign::Center;
        else if (align == QLatin1String("right"))
            e.align = TElementAlign::Right;
        else
            Fail(QStringLiteral("align must be left, center or right"));
        e.wordWrap = Flag("wrap");
        e.stretch = Flag("stretch");
        if (Has("shape"))
            e.shape = Attribute("shape");
        e.penWidth = Length("pen", e.penWidth);
        // A data field needs a field name; a system variable must be one of VariableNames, matched
        // case-sensitively.
        if (e.IsDataField() && e.field.isEmpty())
            Fail(QStringLiteral("a data field without field"));
        if (kind == TElementKind::SystemVariable && !TReportElement::VariableNames().contains(e.variable))
            Fail(QStringLiteral("unknown system variable \"%1\"").arg(e.variable));
        // Every child of an element is unknown and kept at position 0, written back after its
        // attributes.
        while (NextChild())
            e.kept.push_back({0, TXmlNode::Read(reader_)});
        return e;
    }

    QXmlStreamReader reader_;
    QString source_;
};

// Writes the kept nodes whose position equals before, just ahead of the known sibling with that
// index.
void WriteKept(QXmlStreamWriter& writer, const TKeptNodes& kept, int before) {
    for (const TKeptNode& node : kept)
        if (node.before == before)
            node.node.Write(writer);
}

// Kept nodes whose place lies beyond the known siblings (some were deleted)
// go at the end.
void WriteKeptFrom(QXmlStreamWriter& writer, const TKeptNodes& kept, int from) {
    for (const TKeptNode& node : kept)
        if (node.before >= from)
            node.node.Write(writer);
}

void WriteElement(QXmlStreamWriter& w, const TReportElement& e) {
    // The defaults supply the pen width that is left unwritten.
    static const TReportElement defaults;
    w.writeStartElement(TReportElement::KindName(e.kind));
    if (!e.name.isEmpty())
        w.writeAttribute(QStringLiteral("name"), e.name);
    // Position and size are always written; other attributes only for the kinds that use them, so
    // a label's field is not saved.
    w.writeAttribute(QStringLiteral("left"), Number(e.left));
    w.writeAttribute(QStringLiteral("top"), Number(e.top));
    w.writeAttribute(QStringLiteral("width"), Number(e.width));
    w.writeAttribute(QStringLiteral("height"), Number(e.height));
    if (e.kind == TElementKind::Label)
        w.writeAttribute(QStringLiteral("text"), e.text);
    if (e.IsDataField())
        w.writeAttribute(QStringLiteral("field"), e.field);
    if (e.kind == TElementKind::SystemVariable)
        w.writeAttribute(QStringLiteral("variable"), e.variable);
    if (!e.format.isEmpty())
        w.writeAttribute(QStringLiteral("format"), e.format);
    // Font attributes go with text and system variables; left alignment is the default and is not
    // written.
    if (e.IsText() || e.kind == TElementKind::SystemVariable) {
        w.writeAttribute(QStringLiteral("font"), e.fontFamily);
        w.writeAttribute(QStringLiteral("size"), Number(e.fontSize));
        if (e.bold)
            w.writeAttribute(QStringLiteral("bold"), QStringLiteral("true"));
        if (e.italic)
            w.writeAttribute(QStringLiteral("italic"), QStringLiteral("true"));
        if (e.align == TElementAlign::Center)
            w.writeAttribute(QStringLiteral("align"), QStringLiteral("center"));
        else if (e.align == TElementAlign::Right)
            w.writeAttribute(QStringLiteral("align"), QStringLiteral("right"));
        if (e.wordWrap)
            w.writeAttribute(QStringLiteral("wrap"), QStringLiteral("true"));
        if (e.stretch)
            w.writeAttribute(QStringLiteral("stretch"), QStringLiteral("true"));
    }
    if (e.kind == TElementKind::Shape)
        w.writeAttribute(QStringLiteral("shape"), e.shape);
    if ((e.kind == TElementKind::Line || e.kind == TElementKind::DoubleLine || e.kind == TElementKind::Shape) &&
        Number(e.penWidth) != Number(defaults.penWidth))
        w.writeAttribute(QStringLiteral("pen"), Number(e.penWidth));
    // Element kept nodes were all read at position 0, so writing from 0 emits every one.
    WriteKeptFrom(w, e.kept, 0);
    w.writeEndElement();
}

} // namespace

TReportLayout TReportTemplate::Load(const QString& path) {
    QFile file(path);
    // A missing path and a folder both report that the template does not exist.
    if (!QFileInfo(path).isFile())
        throw EReportError(QStringLiteral("Report template %1 does not exist").arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Report template %1 cannot be read: %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The path is the source named in error messages.
    return FromXml(file.readAll(), path);
}

void TReportTemplate::Save(const TReportLayout& layout, const QString& path) {
    // The file is replaced by a rename, which the folder allows even when the
    // file itself is marked read-only: the mark is honoured here.
    const QFileInfo info(path);
    // A file that does not exist yet may be created; an existing one needs owner-write permission.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        throw EReportError(QStringLiteral("Report template %1 is read-only").arg(QDir::toNativeSeparators(path)));
    TTextFile::WriteAtomically(path, ToXml(layout));
}

TReportLayout TReportTemplate::FromXml(const QByteArray& xml, const QString& source) {
    // One reader per file; its errors name source.
    return TReader(xml, source).Read();
}

QByteArray TReportTemplate::ToXml(const TReportLayout& layout) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("report"));
    w.writeAttribute(QStringLiteral("version"), QString::number(layout.version));
    // The name is always written, so a template read without one gains the default name.
    w.writeAttribute(QStringLiteral("name"), layout.name);
    int known = 0;
    // Kept nodes from before <page> come first, at position 0.
    WriteKept(w, layout.kept, known);
    w.writeStartElement(QStringLiteral("page"));
    w.writeAttribute(QStringLiteral("paper"), layout.paper);
    w.writeAttribute(QStringLiteral("width"), Number(layout.paperWidth));
    w.writeAttribute(QStringLiteral("height"), Number(layout.paperHeight));
    w.writeAttribute(QStringLiteral("orientation"),
                     layout.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    w.writeAttribute(QStringLiteral("left"), Number(layout.marginLeft));
    w.writeAttribute(QStringLiteral("top"), Number(layout.marginTop));
    w.writeAttribute(QStringLiteral("right"), Number(layout.marginRight));
    w.writeAttribute(QStringLiteral("bottom"), Number(layout.marginBottom));
    w.writeEndElement();
    // The page counts as a known child, so the first band has position 1, as when reading.
    ++known;
    for (const TReportBand& band : layout.bands) {
        WriteKept(w, layout.kept, known);
        w.writeStartElement(QStringLiteral("band"));
        w.writeAttribute(QStringLiteral("kind"), TReportLayout::BandName(band.kind));
        w.writeAttribute(QStringLiteral("height"), Number(band.height));
        int elementIndex = 0;
        for (const TReportElement& element : band.elements) {
            // Kept band nodes at index i go before element i.
            WriteKept(w, band.kept, elementIndex++);
            WriteElement(w, element);
        }
        // Nodes past the last element, those of deleted elements among them, go at the end.
        WriteKeptFrom(w, band.kept, elementIndex);
        w.writeEndElement();
        ++known;
    }
    // Kept report nodes beyond the last band, those of deleted bands among them, go at the end.
    WriteKeptFrom(w, layout.kept, known);
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}
