/*
 * Writes the export as an RTF document holding one table. TRTF is the output stream: it opens the
 * outer group when created, writes the font and colour tables, and later grows them in place when
 * a cell needs a font or colour not yet listed, keeping the positions of both closing braces
 * current. WriteHeader writes the font table, then the colour table, then the cell borders and
 * right edges from text widths, the caption row and the default font. WriteRecord codes per cell
 * only what differs from that default, and WriteEnd closes the table after a normal end or a stop.
 */
#include "exchange/VRTFExport.h"

#include "exchange/VExportStream.h"
#include "platform/Ansi.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <vector>

// The output stream: "{" when created, "}" when released, and the font and
// colour tables with insertion of new entries into the written file.
class TVRTFExport::TRTF : public TVExportStream {
public:
    explicit TRTF(const QString& fileName) : TVExportStream(fileName) { WriteText(QStringLiteral("{")); }

    // Writes the font table line; positions are tracked from here on.
    void WriteFontTable(const QString& font0, const QString& font1) {
        // Font 0 is the caption font and font 1 the data font; the position is taken before the
        // closing brace, so later entries land inside the table.
        fonts_ = {{0, font0}, {1, font1}};
        const QString line = QStringLiteral("{\\fonttbl") + FontEntry(0, font0) + FontEntry(1, font1);
        WriteText(line);
        fontTableEnd_ = Size();
        WriteLine(QStringLiteral("}"));
    }
    void WriteColorTable() {
        // Colour 0 is black; the table's end is recorded just as the font table's is.
        colors_ = {TExportColor::Black};
        WriteText(QStringLiteral("{\\colortbl") + ColorEntry(TExportColor::Black));
        colorTableEnd_ = Size();
        WriteLine(QStringLiteral("}"));
    }
    // The number of a font by name (any case); a new font is added.
    int Font(const QString& name) {
        // Existing fonts are looked up first; a new font takes the number above the highest, e.g.
        // 2 after the two initial fonts.
        int highest = -1;
        for (const auto& [number, fontName] : fonts_) {
            if (fontName.compare(name, Qt::CaseInsensitive) == 0)
                return number;
            highest = qMax(highest, number);
        }
        const int number = highest + 1;
        const QByteArray entry = TAnsi::FromUnicode(FontEntry(number, name));
        // The entry goes in as Windows-1252 bytes at the font table's brace; the colour table lies
        // after it, so both recorded positions move by the entry's length, e.g. 19 bytes for
        // {\f2\fnil Courier;}.
        InsertAt(fontTableEnd_, entry);
        fontTableEnd_ += entry.size();
        colorTableEnd_ += entry.size();
        fonts_.push_back({number, name});
        return number;
    }
    // The index of a colour by value; a new colour is added.
    int Color(TColor color) {
        // Colours are compared as RGB values; the index returned is the entry's position in the
        // table, which \cf and \cbpat refer to.
        const TColor rgb = TExportColor::ToRgb(color);
        for (size_t i = 0; i < colors_.size(); ++i)
            if (colors_[i] == rgb)
                return int(i);
        const QByteArray entry = TAnsi::FromUnicode(ColorEntry(rgb));
        // Only the colour table's end moves, since the font table lies before it.
        InsertAt(colorTableEnd_, entry);
        colorTableEnd_ += entry.size();
        colors_.push_back(rgb);
        return int(colors_.size() - 1);
    }

protected:
    // Closes the group that the constructor opened.
    void WriteTrailer() override { WriteText(QStringLiteral("}")); }

private:
    static QString FontEntry(int number, const QString& name) {
        // The arguments fill %1, %2 and %3 in turn: 2, "nil" and "Courier" give {\f2\fnil
        // Courier;}.
        return QStringLiteral("{\\f%1\\f%2 %3;}").arg(number).arg(QLatin1String("nil"), name);
    }
    static QString ColorEntry(TColor color) {
        return QStringLiteral("\\red%1\\green%2\\blue%3;")
            .arg(TExportColor::RedOf(color))
            .arg(TExportColor::GreenOf(color))
            .arg(TExportColor::BlueOf(color));
    }

    std::vector<std::pair<int, QString>> fonts_;
    std::vector<TColor> colors_;
    qint64 fontTableEnd_ = 0;  // position of the font table's closing brace
    qint64 colorTableEnd_ = 0; // position of the colour table's closing brace
};

namespace {

QString FontReference(const TExportFont& font, int number) {
    // RTF font sizes are in half points, so font 1 at 10 points gives \f1\fs20.
    return QStringLiteral("\\f%1\\fs%2").arg(number).arg(font.size * 2);
}

QString StyleCodes(const TExportFont& font) {
    // Only properties that are set are written and none is switched off, so the result can only
    // add bold, italic, underline or strikeout.
    QString codes;
    if (font.bold)
        codes += QLatin1String("\\b");
    if (font.italic)
        codes += QLatin1String("\\i");
    if (font.underline)
        codes += QLatin1String("\\ul");
    if (font.strikeOut)
        codes += QLatin1String("\\strike");
    return codes;
}

} // namespace

TVRTFExport::TVRTFExport() = default;
TVRTFExport::~TVRTFExport() = default;

// Without a screen the estimate works in integers until the factor: 5 characters at 10 points give
// 5*10*96 = 4800, / 72 = 66, then * 0.55 + 0.5 = 36.8, truncated to 36.
int TVRTFExport::TextWidth(const TExportFont& font, const QString& text) {
    // Real font metrics need a QGuiApplication; a console process falls back to the estimate
    // below.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont qfont(font.name);
        qfont.setPointSize(qMax(1, font.size));
        qfont.setBold(font.bold);
        qfont.setItalic(font.italic);
        return QFontMetrics(qfont).horizontalAdvance(text);
    }
    // no screen: an average letter is about 0.55 em; 96 pixels per inch
    return int(text.size() * font.size * 96 / 72 * 0.55 + 0.5);
}

void TVRTFExport::EscapeText(const QString& source, QString& result) {
    // A CR LF pair becomes a single \line, like a lone CR or LF; the space after it ends the
    // control word.
    result.clear();
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}':
            result += QLatin1Char('\\');
            result += c;
            break;
        case '\r':
            if (i + 1 < source.size() && source[i + 1] == QLatin1Char('\n'))
                ++i;
            result += QLatin1String("\\line ");
            break;
        case '\n':
            result += QLatin1String("\\line ");
            break;
        default:
            if (c.unicode() >= 0x80 && TAnsi::ByteOf(c.unicode()) == '?') {
                // beyond Windows-1252: the Unicode control word (a signed
                // 16-bit number per UTF-16 unit) with "?" for old readers
                result += QStringLiteral("\\u%1?").arg(int(qint16(c.unicode())));
            } else {
                result += c;
            }
        }
    }
}

void TVRTFExport::WriteEnd() {
    // \pard leaves the table paragraph state of the last \row; each footer line is then written
    // after its own \par.
    out_->WriteLine(QStringLiteral("\\pard"));
    out_->WriteLine(QStringLiteral("\\par"));
    for (const QString& line : Footer()) {
        out_->WriteLine(QStringLiteral("\\par"));
        out_->WriteLine(line);
    }
}

void TVRTFExport::DoStopExport() {
    // The closing paragraphs are added only while a stream is open; the document's closing brace
    // comes from the stream's trailer.
    if (out_)
        WriteEnd();
    TVExport::DoStopExport();
}

void TVRTFExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    out_ = std::make_unique<TRTF>(FileName());
}

bool TVRTFExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    const QList<int>& fields = fields_;
    TRTF& out = *out_;
    const TExportFont& defaultFont = options_.DefaultFont;
    const TExportFont& headerFont = options_.HeaderFont;
    // With 1, ansi, 0 and 720 the line reads \rtf1\ansi\deff0\deftab720.
    out.WriteLine(QStringLiteral("\\rtf%1\\%2\\deff%3\\deftab%4").arg(1).arg(QLatin1String("ansi")).arg(0).arg(720));
    out.WriteFontTable(headerFont.name, defaultFont.name);
    out.WriteColorTable();
    // Data cells use font 1 at the data font's size; it is selected before the header lines and
    // again after the caption row.
    const QString defaultReference = FontReference(defaultFont, 1);
    out.WriteLine(defaultReference);
    for (const QString& line : Header()) {
        out.WriteLine(line);
        out.WriteLine(QStringLiteral("\\par"));
    }
    out.WriteLine(QStringLiteral("\\par"));

    out.WriteLine(QStringLiteral("\\trowd\\trql\\trgaph0\\trleft36"));
    // Cell right edges add up from the row's left indent of 36: a column w pixels wide ends w*20 +
    // 10 further on, so a first column 36 wide ends at 36 + 730 = 766.
    int edge = 36;
    const int letterW = TextWidth(headerFont, QStringLiteral("W"));
    for (int i : fields) {
        int width = TextWidth(headerFont, Caption(i));
        // Entries match the field name, not the caption, in any case; "NAME=12" with a W 9 pixels
        // wide gives 12 * 9 = 108.
        for (const QString& entry : columnsWidth_) {
            const int at = entry.indexOf(QLatin1Char('='));
            if (at < 0 || entry.left(at).trimmed().compare(data.Fields(i).FieldName(), Qt::CaseInsensitive) != 0)
                continue;
            bool ok = false;
            const int number = entry.mid(at + 1).trimmed().toInt(&ok);
            if (ok && number != width)
                width = number * letterW;
        }
        edge += width * 20 + 10;
        out.WriteLine(QStringLiteral("\\clbrdrl\\brdrth \\clbrdrr\\brdrth \\clbrdrt\\brdrth \\clbrdrb\\brdrth"));
        out.WriteLine(QStringLiteral("\\cellx%1").arg(edge));
    }
    if (ColHeaders()) {
        // Captions use font 0; each caption's style codes sit inside its own cell group, so they
        // end with the cell.
        out.WriteLine(FontReference(headerFont, 0));
        QString line;
        for (int i : fields)
            line += QStringLiteral("\\pard\\intbl\\li30\\ri30{") + StyleCodes(headerFont) + QLatin1Char(' ') +
                    Escaped(Caption(i)) + QStringLiteral("}\\cell");
        out.WriteLine(line + QStringLiteral("\\row"));
    }
    out.WriteLine(defaultReference);
    return true;
}

void TVRTFExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    TRTF& out = *out_;
    const TExportFont& defaultFont = options_.DefaultFont;
    QString line;
    for (int i : fields_) {
        const TExportField& field = data.Fields(i);
        const QString text = Escaped(GetExportText(field, FormattedText(field)));
        TExportFont font = defaultFont;
        // Numbers default to right alignment and other fields to none; the callback works on these
        // per-cell copies, so its changes hold for this cell only.
        TCellAlign align = TExportFieldTypes::IsNumeric(field.DataType()) ? TCellAlign::Right : TCellAlign::None;
        TColor background = TExportColor::White;
        if (OnGetRTFCellParams)
            OnGetRTFCellParams(*this, field, align, font, background);
        QString codes;
        // Only differences from the default font are coded: another font name is added to the font
        // table if needed and selected with its size, and another colour adds a \cf index.
        if (font.name.compare(defaultFont.name, Qt::CaseInsensitive) != 0)
            codes += FontReference(font, out.Font(font.name));
        if (TExportColor::ToRgb(font.color) != TExportColor::ToRgb(defaultFont.color))
            codes += QStringLiteral("\\cf%1").arg(out.Color(font.color));
        TExportFont styles = font;
        // Styles are ORed with the default font's, so the callback can add bold but cannot clear a
        // bold default.
        styles.bold = font.bold || defaultFont.bold;
        styles.italic = font.italic || defaultFont.italic;
        styles.underline = font.underline || defaultFont.underline;
        styles.strikeOut = font.strikeOut || defaultFont.strikeOut;
        codes += StyleCodes(styles);
        QString cell = QStringLiteral("\\pard\\intbl\\li30\\ri30");
        // A white background writes no shading; any other colour becomes a \cbpat index into the
        // colour table.
        if (TExportColor::ToRgb(background) != TExportColor::White)
            cell += QStringLiteral("\\cbpat%1").arg(out.Color(background));
        switch (align) {
        case TCellAlign::Left:
            cell += QLatin1String("\\ql");
            break;
        case TCellAlign::Right:
            cell += QLatin1String("\\qr");
            break;
        case TCellAlign::Center:
            cell += QLatin1String("\\qc");
            break;
        case TCellAlign::None:
            break;
        }
        // A space ends the control words before the text; with no codes the group holds just the
        // text.
        cell += QLatin1Char('{') + (codes.isEmpty() ? QString() : codes + QLatin1Char(' ')) + text +
                QStringLiteral("}\\cell");
        line += cell;
    }
    out.WriteLine(line + QStringLiteral("\\row"));
}

void TVRTFExport::WriteFooter() {
    WriteEnd();
}

void TVRTFExport::EndFile(bool) {
    // CloseOutput finishes the stream before it is released; DiscardFile releases it without that
    // call.
    CloseOutput(*out_);
    out_.reset();
}

void TVRTFExport::DiscardFile() {
    out_.reset();
}
