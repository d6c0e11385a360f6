/*
 * Writes dataset records as HTML tables, optionally split into numbered pages with an index page
 * that links them. BeginFile fixes the exported fields, the column alignments and the style lines.
 * WriteRecord opens a page when none is open and writes one row, RecordDone closes a page once it
 * holds maxRecords_ rows, and WriteFooter closes the last page and writes the index. Each page is
 * its own TVExportStream. The style is either embedded in every page or written once per run to an
 * external CSS file. Colours come from a built-in template table or from a template file written
 * by SaveTemplate and read by LoadTemplate.
 */
#include "exchange/VHTMLExport.h"

#include "exchange/VExportStream.h"
#include "platform/Ansi.h"
#include "platform/MovarixError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {

// One row of template colours as "#rrggbb" strings. SetHTMLTemplate copies them into the HTML and
// table options.
struct TTemplateColors {
    const char* background;
    const char* link;
    const char* visited;
    const char* active;
    const char* text;
    const char* headerRow;
    const char* headerText;
    const char* table;
    const char* tableText;
    const char* oddRows;
};

// In the order of THTMLTemplate from htBW on.
constexpr TTemplateColors kTemplates[] = {
    {"#ffffff", "#ff0000", "#800080", "#0000ff", "#000000", "#000000", "#ffffff", "#ffffff", "#000000", "#f3f3f3"},
    {"#333399", "#69ef7d", "#ff00ff", "#00ff00", "#ffffff", "#ff0000", "#ffffff", "#007aec", "#ffffff", "#006bce"},
    {"#339966", "#0066cc", "#923fc1", "#0000ff", "#ffffff", "#cc0033", "#ffffff", "#ffffff", "#000000", "#faf100"},
    {"#ffffff", "#ff0000", "#800080", "#0000ff", "#000000", "#808080", "#ffffff", "#ffffff", "#000000", "#eeeeee"},
    {"#ffffff", "#ff0000", "#800080", "#0000ff", "#000000", "#cec6b5", "#000000", "#dee7de", "#000000", "#fffbf0"},
    {"#317676", "#ffe760", "#cccc39", "#ffff00", "#ffffff", "#3a9393", "#ffffff", "#276262", "#ffe760", "#367800"},
    {"#ffffff", "#ff0000", "#800080", "#0000ff", "#5f605f", "#cfc890", "#000000", "#ffffff", "#5f605f", "#ffffcf"},
    {"#ffffff", "#ff0000", "#800080", "#0000ff", "#000000", "#068fe6", "#ffffff", "#ffffff", "#000000", "#fffcd9"},
    {"#ffffff", "#ff0000", "#800080", "#0000ff", "#004080", "#336699", "#ffffff", "#ffffff", "#000000", "#ffffcf"},
};

// Pages are written in Windows-1252; a reader that assumed UTF-8 would
// garble every umlaut.
const QString kCharsetLine = QStringLiteral(" <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");

// Section names of the template file. LoadTemplate compares them in lower case.
const QString kHtmlSection = QStringLiteral("HTML options");
const QString kTableSection = QStringLiteral("Table options");

// Prints "0x" and at least six hex digits. ParseColor reads the same form back, so SaveTemplate
// and LoadTemplate round-trip.
QString ColorValue(TColor color) {
    return QStringLiteral("0x%1").arg(quint32(color), 6, 16, QLatin1Char('0'));
}

// An integer with an optional "0x" prefix, or a decimal one.
bool ParseColor(const QString& text, TColor* color) {
    // On any failure *color is left unchanged, so a bad entry keeps the current colour.
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const quint32 value = t.mid(2).toUInt(&ok, 16);
        if (ok)
            *color = TColor(value);
        return ok;
    }
    const qint64 value = t.toLongLong(&ok);
    // Decimal values from the qint32 minimum to the quint32 maximum are accepted. A negative one
    // wraps through quint32, so "-1" becomes 0xFFFFFFFF.
    if (ok && value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<quint32>::max()) {
        *color = TColor(quint32(value));
        return true;
    }
    return false;
}

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Pages start and end with a blank line in Header and Footer. The Classic colours are applied at
// construction.
TVHTMLExport::TVHTMLExport() {
    Header() << QStringLiteral("<br>");
    Footer() << QStringLiteral("<br>");
    for (const char c : {'"', '&', '<', '>'})
        escapeSet_.set(static_cast<unsigned char>(c));
    SetHTMLTemplate(THTMLTemplate::htClassic);
}

TVHTMLExport::~TVHTMLExport() = default;

// Ten names with Custom first, one more than the rows of kTemplates.
QStringList TVHTMLExport::TemplateNames() {
    return {QStringLiteral("Custom"), QStringLiteral("Black&White"), QStringLiteral("Classic"),
            QStringLiteral("ColorFul"), QStringLiteral("Gray"),       QStringLiteral("MS_Money"),
            QStringLiteral("Murky"),   QStringLiteral("Olive"),       QStringLiteral("Plain"),
            QStringLiteral("Simple")};
}

void TVHTMLExport::SetHTMLTemplate(THTMLTemplate value) {
    // Choosing the current template again changes nothing, so edited colours survive.
    if (value == template_)
        return;
    template_ = value;
    // Custom has no table row and keeps whatever options are set.
    if (value == THTMLTemplate::htCustom)
        return;
    // The table starts at the template after Custom, hence the minus one. Presets also force the
    // Arial font.
    const TTemplateColors& c = kTemplates[int(value) - 1];
    auto color = [](const char* html) { return TExportColor::FromHtml(QString::fromLatin1(html)); };
    htmlOptions_.BackgroundColor = color(c.background);
    htmlOptions_.LinkColor = color(c.link);
    htmlOptions_.VLinkColor = color(c.visited);
    htmlOptions_.ALinkColor = color(c.active);
    htmlOptions_.TextFont.color = color(c.text);
    htmlOptions_.TextFont.name = QStringLiteral("Arial");
    tableOptions_.HeadersRowBgColor = color(c.headerRow);
    tableOptions_.HeadersRowFontColor = color(c.headerText);
    tableOptions_.TableBgColor = color(c.table);
    tableOptions_.TableFontColor = color(c.tableText);
    tableOptions_.OddRowBgColor = color(c.oddRows);
}

// Each key is written with the same option that LoadTemplate reads it into. Note that
// "Table-color" is the table font colour and "Even_row-bgcolor" is the table background.
void TVHTMLExport::SaveTemplate(const QString& fileName) const {
    TTextFile::WriteLines(fileName,
                          {QLatin1Char('[') + kHtmlSection + QLatin1Char(']'),
                           QStringLiteral("Background-color=") + ColorValue(htmlOptions_.BackgroundColor),
                           QStringLiteral("Font-color=") + ColorValue(htmlOptions_.TextFont.color),
                           QStringLiteral("Font-family=") + htmlOptions_.TextFont.name,
                           QStringLiteral("LinkColor=") + ColorValue(htmlOptions_.LinkColor),
                           QStringLiteral("VLinkColor=") + ColorValue(htmlOptions_.VLinkColor),
                           QStringLiteral("ALinkColor=") + ColorValue(htmlOptions_.ALinkColor), QString(),
                           QLatin1Char('[') + kTableSection + QLatin1Char(']'),
                           QStringLiteral("Header-bgcolor=") + ColorValue(tableOptions_.HeadersRowBgColor),
                           QStringLiteral("Header-color=") + ColorValue(tableOptions_.HeadersRowFontColor),
                           QStringLiteral("Table-color=") + ColorValue(tableOptions_.TableFontColor),
                           QStringLiteral("Even_row-bgcolor=") + ColorValue(tableOptions_.TableBgColor),
                           QStringLiteral("Odd_row-bgcolor=") + ColorValue(tableOptions_.OddRowBgColor),
                           QStringLiteral("Border-color=") + ColorValue(tableOptions_.BorderColor)});
}

void TVHTMLExport::LoadTemplate(const QString& fileName) {
    // A missing template file is silently ignored and leaves all options as they are.
    if (!QFileInfo::exists(fileName))
        return;
    // section (lower case) → key (lower case) → value; the first occurrence counts
    QMap<QString, QMap<QString, QString>> ini;
    QString section;
    for (const QString& raw : TTextFile::ReadLines(fileName)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Section names are trimmed and lower-cased. Keys that appear before any section go
            // under the empty section.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const int at = line.indexOf(QLatin1Char('='));
        // Lines without '=', lines starting with '=', and comment lines starting with ';' are
        // skipped.
        if (at <= 0 || line.startsWith(QLatin1Char(';')))
            continue;
        const QString key = line.left(at).trimmed().toLower();
        if (!ini[section].contains(key))
            ini[section].insert(key, line.mid(at + 1).trimmed());
    }
    // A key or section missing from the file leaves its option unchanged, as does a value that is
    // not a colour.
    auto read = [&](const QString& sec, const char* key, TColor* target) {
        const auto s = ini.constFind(sec.toLower());
        if (s == ini.constEnd())
            return;
        const auto v = s->constFind(QString::fromLatin1(key).toLower());
        if (v != s->constEnd())
            ParseColor(*v, target);
    };
    read(kHtmlSection, "Background-color", &htmlOptions_.BackgroundColor);
    read(kHtmlSection, "Font-color", &htmlOptions_.TextFont.color);
    read(kHtmlSection, "LinkColor", &htmlOptions_.LinkColor);
    read(kHtmlSection, "VLinkColor", &htmlOptions_.VLinkColor);
    read(kHtmlSection, "ALinkColor", &htmlOptions_.ALinkColor);
    // An empty Font-family value keeps the current font name.
    const QString family = ini.value(kHtmlSection.toLower()).value(QStringLiteral("font-family"));
    if (!family.isEmpty())
        htmlOptions_.TextFont.name = family;
    read(kTableSection, "Header-bgcolor", &tableOptions_.HeadersRowBgColor);
    read(kTableSection, "Header-color", &tableOptions_.HeadersRowFontColor);
    read(kTableSection, "Table-color", &tableOptions_.TableFontColor);
    read(kTableSection, "Even_row-bgcolor", &tableOptions_.TableBgColor);
    read(kTableSection, "Odd_row-bgcolor", &tableOptions_.OddRowBgColor);
    read(kTableSection, "Border-color", &tableOptions_.BorderColor);
}

// Produces text that can go into a page written as Windows-1252. Characters the page cannot hold
// become decimal character references, so Encode never has to replace them with "?".
void TVHTMLExport::EscapeText(const QString& source, QString& result) {
    result.clear();
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        switch (c.unicode()) {
        case '"':
            result += QLatin1String("&quot;");
            break;
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '\r':
        case '\n':
            // CR LF, a lone CR and a lone LF each end one line
            result += QLatin1String("<br>");
            // The LF of a CR LF is skipped, so the pair gives one "<br>", not two.
            if (c == QLatin1Char('\r') && i + 1 < source.size() && source[i + 1] == QLatin1Char('\n'))
                ++i;
            break;
        default:
            // A surrogate pair becomes one reference to its code point. U+1F600 becomes
            // "&#128512;".
            if (c.isHighSurrogate() && i + 1 < source.size() && source[i + 1].isLowSurrogate()) {
                // beyond the file's code page: a numeric reference keeps it
                result += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, source[i + 1]));
                ++i;
            } else if (c.unicode() >= 0x80 && TAnsi::ByteOf(c.unicode()) == '?') {
                result += QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                result += c;
            }
        }
    }
}

// Gives the path of toFile as seen from fromFile's folder. For page /out/a/p.html and style
// /out/a/p.css it gives "p.css", so links survive moving the folder.
QString TVHTMLExport::RelativeLink(const QString& fromFile, const QString& toFile) {
    const QDir folder = QFileInfo(fromFile).absoluteDir();
    return folder.relativeFilePath(QFileInfo(toFile).absoluteFilePath());
}

// Adds a two-digit page number before the extension: page 3 of "/out/list.html" gives
// "/out/list03.html", and page 12 gives "list12.html".
QString TVHTMLExport::PageFileName(const QString& fileName, int page) {
    const QString number = page < 10 ? QStringLiteral("0%1").arg(page) : QString::number(page);
    const int slash = int(fileName.lastIndexOf(QLatin1Char('/')));
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    // A dot that is missing or belongs to a folder name ("/out.d/list") is not an extension, so
    // the number is appended: "/out.d/list03".
    if (dot <= slash + 0 || dot < 0)
        return fileName + number;
    return fileName.left(dot) + number + fileName.mid(dot);
}

// A font property is written only when its DefaultOptions flag is clear. With the flag set, the
// reader's default applies.
QStringList TVHTMLExport::FontLines(int indent) const {
    QStringList lines;
    const QString spaces(indent, QLatin1Char(' '));
    if (!(htmlOptions_.DefaultOptions & THTMLOptions::doFontName))
        lines << spaces + QStringLiteral("font-family: ") + htmlOptions_.TextFont.name + QLatin1Char(';');
    if (!(htmlOptions_.DefaultOptions & THTMLOptions::doFontSize))
        lines << spaces + QStringLiteral("font-size: %1pt;").arg(htmlOptions_.TextFont.size);
    return lines;
}

// Built once per file in BeginFile. Every page and the external CSS file then share the same
// lines.
QStringList TVHTMLExport::StyleLines() const {
    using C = TExportColor;
    const THTMLOptions& h = htmlOptions_;
    const TTableOptions& t = tableOptions_;
    QStringList lines;
    lines << QStringLiteral("  BODY { background: ") + C::Html(h.BackgroundColor) + QLatin1Char(';') +
                 QStringLiteral(" color: ") + C::Html(h.TextFont.color) + QLatin1Char(';');
    lines << FontLines(9);
    if (!h.BackgroundFileName.isEmpty())
        lines << QStringLiteral("background-image: url(%1)").arg(h.BackgroundFileName);
    lines << QStringLiteral("  }");
    lines << QStringLiteral("  A:link { color: ") + C::Html(h.LinkColor) + QStringLiteral(" }");
    lines << QStringLiteral("  A:visited { color: ") + C::Html(h.VLinkColor) + QStringLiteral(" }");
    lines << QStringLiteral("  A:active { color: ") + C::Html(h.ALinkColor) + QStringLiteral(" }");
    // The header row class is emitted only when OpenPage writes a caption row.
    if (ColHeaders()) {
        lines << QStringLiteral("  .ThRows { background-color: ") + C::Html(t.HeadersRowBgColor) + QStringLiteral("; ") +
                     QStringLiteral(" color: ") + C::Html(t.HeadersRowFontColor) + QLatin1Char(';');
        lines << QStringLiteral("            font-weight: bold; text-align: center;");
        lines << FontLines(12);
        lines << QStringLiteral("  }");
    }
    lines << QStringLiteral("  .TrRows { background-color: ") + C::Html(t.TableBgColor) + QStringLiteral("; ") +
                 QStringLiteral(" color: ") + C::Html(t.TableFontColor) + QLatin1Char(';');
    lines << FontLines(12);
    lines << QStringLiteral("  }");
    lines << QStringLiteral("  .TrOdd  { background-color: ") + C::Html(t.OddRowBgColor) + QStringLiteral("; ") +
                 QStringLiteral(" color: ") + C::Html(t.TableFontColor) + QLatin1Char(';');
    lines << FontLines(12);
    lines << QStringLiteral("  }");
    // A white border colour means no border. OpenPage and ClosePage make the same test to wrap the
    // table in a TrBC frame.
    if (C::ToRgb(t.BorderColor) != C::White)
        lines << QStringLiteral("  .TrBC { background-color: ") + C::Html(t.BorderColor) + QStringLiteral(" }");
    return lines;
}

void TVHTMLExport::WriteStyleReference(TVExportStream& out) {
    // An internal style sheet is copied into the head of every page, including the index page.
    if (usingCSS_ == TUsingCSS::usInternal) {
        out.WriteLine(QStringLiteral(" <Style type=\"text/css\">"));
        for (const QString& line : styleLines_)
            out.WriteLine(line);
        out.WriteLine(QStringLiteral(" </Style>"));
        return;
    }
    // If no CSS name is given, it is the export file name with its extension replaced:
    // "/out/list.html" gives "/out/list.css". The name is kept for later runs.
    if (cssFileName_.isEmpty()) {
        const QFileInfo info(FileName());
        const int slash = int(FileName().lastIndexOf(QLatin1Char('/')));
        const int dot = int(FileName().lastIndexOf(QLatin1Char('.')));
        cssFileName_ = (dot > slash ? FileName().left(dot) : FileName()) + QStringLiteral(".css");
    }
    // the link is relative to the page, so that it holds wherever the
    // folder is moved and however the file name was given
    out.WriteLine(QStringLiteral(" <link rel=\"stylesheet\" type=\"text/css\" href=") +
                  Quoted(RelativeLink(out.FileName(), cssFileName_)) + QLatin1Char('>'));
    // cssWritten_ is reset in BeginFile, so the CSS file is written once per run, however many
    // pages link to it.
    if (!cssWritten_) {
        TTextFile::WriteLines(cssFileName_, styleLines_);
        cssWritten_ = true;
    }
}

void TVHTMLExport::OpenPage() {
    // Pages are numbered from 1 in the order they are opened. Without a page limit, the single
    // page takes the target name itself.
    const int number = int(pageFiles_.size()) + 1;
    const QString file = maxRecords_ > 0 ? PageFileName(FileName(), number) : FileName();
    // Each page is its own stream. It replaces its target only when ClosePage hands it to
    // CloseOutput.
    page_ = std::make_unique<TVExportStream>(file);
    pageFiles_ << file;
    rowsOnPage_ = 0;
    TVExportStream& out = *page_;
    out.WriteLine(QStringLiteral("<HTML>"));
    out.WriteLine(QStringLiteral("<HEAD>"));
    out.WriteLine(kCharsetLine);
    out.WriteLine(QStringLiteral(" <Title>") + Escaped(Title()) + QStringLiteral("</Title>"));
    WriteStyleReference(out);
    out.WriteLine(QStringLiteral("</HEAD>"));
    out.WriteLine(QStringLiteral("<BODY>"));
    for (const QString& line : Header())
        out.WriteLine(line);
    if (TExportColor::ToRgb(tableOptions_.BorderColor) != TExportColor::White) {
        out.WriteLine(QStringLiteral("<Table cellspacing=0 cellpadding=0 class=\"TrBC\">"));
        out.WriteLine(QStringLiteral("<tr><td>"));
    }
    out.WriteLine(QStringLiteral("<Table Border=%1 Cellpadding=%2 Cellspacing=%3>")
                      .arg(Quoted(QString::number(tableOptions_.Border)), Quoted(QString::number(tableOptions_.CellPadding)),
                           Quoted(QString::number(tableOptions_.CellSpacing))));
    // The caption row lists exactly the exported fields, in the same order as the data cells.
    if (ColHeaders()) {
        out.WriteLine(QStringLiteral("  <tr>"));
        for (int i : fields_)
            out.WriteLine(QStringLiteral("    <td class=\"ThRows\">") + Escaped(Caption(i)) + QStringLiteral("</td>"));
        out.WriteLine(QStringLiteral("  </tr>"));
    }
}

// Does nothing when no page is open, so a page already closed by RecordDone is not closed twice.
void TVHTMLExport::ClosePage() {
    if (!page_)
        return;
    TVExportStream& out = *page_;
    // Closing tags mirror OpenPage in reverse: the table first, then the border frame.
    out.WriteLine(QStringLiteral("</Table>"));
    if (TExportColor::ToRgb(tableOptions_.BorderColor) != TExportColor::White) {
        out.WriteLine(QStringLiteral("</td></tr>"));
        out.WriteLine(QStringLiteral("</Table>"));
    }
    for (const QString& line : Footer())
        out.WriteLine(line);
    out.WriteLine(QStringLiteral("</BODY>"));
    out.WriteLine(QStringLiteral("</HTML>"));
    CloseOutput(out);
    // With page_ empty, the next WriteRecord opens a new page.
    page_.reset();
}

void TVHTMLExport::WriteRow() {
    TExportDataSet& data = *Dataset();
    // Counting starts at zero, so the first row of each page gets the TrOdd class and its
    // background, and the second gets TrRows.
    const bool odd = rowsOnPage_ % 2 == 0;
    const QString rowClass = odd ? QStringLiteral("TrOdd") : QStringLiteral("TrRows");
    const TColor rowBackground = odd ? tableOptions_.OddRowBgColor : tableOptions_.TableBgColor;
    page_->WriteLine(QStringLiteral("  <tr>"));
    for (int k = 0; k < fields_.size(); ++k) {
        const TExportField& field = data.Fields(fields_[k]);
        QString text = FormattedText(field);
        // Boolean values bypass GetExportText and escaping, so their text goes into the cell as
        // FormattedText gives it.
        if (field.DataType() != TExportFieldType::ftBoolean)
            text = Escaped(GetExportText(field, text));
        if (text.isEmpty())
            text = QStringLiteral("&nbsp");

        TCellAlign align = aligns_[size_t(fields_[k])];
        QString style;
        // The callback works on copies of the row background and text font. Only the properties it
        // changes become an inline style, so an untouched cell keeps just its class.
        if (OnGetHTMLCellParams) {
            const TExportFont base = htmlOptions_.TextFont;
            TExportFont font = base;
            TColor background = rowBackground;
            OnGetHTMLCellParams(*this, field, align, font, background);
            QStringList parts;
            if (background != rowBackground)
                parts << QStringLiteral("background-color: %1;").arg(TExportColor::Html(background));
            if (font.name.compare(base.name, Qt::CaseInsensitive) != 0)
                parts << QStringLiteral("font-family: %1;").arg(font.name);
            if (font.size != base.size)
                parts << QStringLiteral("font-size: %1pt;").arg(font.size);
            if (font.color != base.color)
                parts << QStringLiteral("color: %1;").arg(TExportColor::Html(font.color));
            if (font.bold != base.bold)
                parts << QStringLiteral("font-weight: %1;").arg(font.bold ? "bold" : "normal");
            if (font.italic != base.italic)
                parts << QStringLiteral("font-style: %1;").arg(font.italic ? "italic" : "normal");
            if (font.underline != base.underline)
                parts << QStringLiteral("text-decoration: %1;").arg(font.underline ? "underline" : "none");
            if (!parts.isEmpty()) {
                QString joined;
                for (const QString& part : parts)
                    joined += part + QLatin1Char(' ');
                // Removes the trailing space and the last semicolon of the joined parts.
                joined.chop(2);
                style = QStringLiteral(" style=") + Quoted(joined);
            }
        }
        QString line = QStringLiteral("    <td class=") + Quoted(rowClass);
        // None writes no align attribute, and the cell follows the browser default.
        switch (align) {
        case TCellAlign::Left:
            line += QStringLiteral(" align=Left");
            break;
        case TCellAlign::Right:
            line += QStringLiteral(" align=Right");
            break;
        case TCellAlign::Center:
            line += QStringLiteral(" align=Center");
            break;
        case TCellAlign::None:
            break;
        }
        page_->WriteLine(line + style + QLatin1Char('>') + text + QStringLiteral("</td>"));
    }
    page_->WriteLine(QStringLiteral("  </tr>"));
    ++rowsOnPage_;
}

// The index takes the target name itself, while the pages carry numbers. Its links are relative to
// the index file.
void TVHTMLExport::WriteIndexPage() {
    TVExportStream out(FileName());
    out.WriteLine(QStringLiteral("<HTML>"));
    out.WriteLine(QStringLiteral("<HEAD>"));
    out.WriteLine(kCharsetLine);
    WriteStyleReference(out);
    out.WriteLine(QStringLiteral("</HEAD>"));
    out.WriteLine(QStringLiteral("<BODY>"));
    out.WriteLine(QStringLiteral("<UL>"));
    for (const QString& file : pageFiles_) {
        out.WriteLine(QStringLiteral("<LI>"));
        out.WriteLine(QStringLiteral("<a href=\"%1\">%1</a>").arg(RelativeLink(FileName(), file)));
    }
    out.WriteLine(QStringLiteral("</UL>"));
    out.WriteLine(QStringLiteral("</BODY>"));
    out.WriteLine(QStringLiteral("</HTML>"));
    CloseOutput(out);
}

// Closes the open page before the base stop, so its closing tags are written.
void TVHTMLExport::DoStopExport() {
    ClosePage();
    TVExport::DoStopExport();
}

void TVHTMLExport::BeginFile() {
    TExportDataSet& data = *Dataset();
    // The exported fields are fixed here for the whole file. OpenPage and WriteRow both use this
    // list.
    fields_ = ExportedFieldIndexes();
    pageFiles_.clear();
    cssWritten_ = false;
    styleLines_ = StyleLines();

    // Default alignment: numeric fields go right, and booleans shown as check boxes go centre.
    // Every other field stays None.
    aligns_.assign(size_t(data.FieldCount()), TCellAlign::None);
    for (int i = 0; i < data.FieldCount(); ++i) {
        const TExportField& field = data.Fields(i);
        TCellAlign& align = aligns_[size_t(i)];
        if (TExportFieldTypes::IsNumeric(field.DataType()))
            align = TCellAlign::Right;
        else if (field.DataType() == TExportFieldType::ftBoolean && boolAsCheckBox_)
            align = TCellAlign::Center;
        // Entries have the form "Display name=keyword", matched against the field's display name
        // ignoring case. Later matching entries override earlier ones, and an unknown keyword
        // keeps the alignment. Example: "Price=c" centres the Price column.
        for (const QString& entry : columnsAllign_) {
            const int at = entry.indexOf(QLatin1Char('='));
            if (at < 0 || entry.left(at).trimmed().compare(field.DisplayName(), Qt::CaseInsensitive) != 0)
                continue;
            const QString keyword = entry.mid(at + 1).trimmed().toUpper();
            if (keyword == QLatin1String("L") || keyword == QLatin1String("LEFT") || keyword == QLatin1String("ALLEFT"))
                align = TCellAlign::Left;
            else if (keyword == QLatin1String("R") || keyword == QLatin1String("RIGHT") ||
                     keyword == QLatin1String("ALRIGHT"))
                align = TCellAlign::Right;
            else if (keyword == QLatin1String("C") || keyword == QLatin1String("CENTER") ||
                     keyword == QLatin1String("ALCENTER"))
                align = TCellAlign::Center;
        }
    }
}

// Pages are opened lazily, so a page exists only once a record needs it.
void TVHTMLExport::WriteRecord() {
    if (!page_)
        OpenPage();
    WriteRow();
}

// With maxRecords_ 50, record 50 closes page 1, and record 51 opens page 2 through WriteRecord.
void TVHTMLExport::RecordDone() {
    if (maxRecords_ > 0 && rowsOnPage_ >= maxRecords_)
        ClosePage();
}

void TVHTMLExport::WriteFooter() {
    if (pageFiles_.isEmpty())
        OpenPage(); // no records: one page with the captions and an empty table
    ClosePage();
    // The index page is written only when the output was paged.
    if (maxRecords_ > 0 && generateIndex_)
        WriteIndexPage();
}

void TVHTMLExport::EndFile(bool) {
    page_.reset(); // after a stop DoStopExport has closed the page
}

// Releasing the stream without CloseOutput drops its temporary file, so an unfinished page never
// replaces its target.
void TVHTMLExport::DiscardFile() {
    page_.reset();
}
