/*
 * Writes the export as a LaTeX document through the TVExport steps: BeginFile collects the
 * exported field indexes and opens the stream, WriteHeader writes the preamble, the header lines,
 * the column spec and the caption row, WriteRecord adds one framed row per record, and WriteFooter
 * closes the table and the document. fields_ and out_ are shared by these steps and live from
 * BeginFile until EndFile or DiscardFile. Environment() picks the table environment from the LaTeX
 * version, so the \begin and \end lines match. A stop closes the open table through the same
 * WriteEnd.
 */
#include "exchange/VLaTeXExport.h"

#include "exchange/VExportStream.h"

TVLaTeXExport::TVLaTeXExport() {
    // Marks in escapeSet_ the thirteen characters that EscapeText gives a special form; CR and LF,
    // which it also rewrites, are not marked.
    for (const char c : {'#', '$', '%', '&', '\\', '^', '_', '{', '}', '~', '<', '>', '|'})
        escapeSet_.set(static_cast<unsigned char>(c));
}

TVLaTeXExport::~TVLaTeXExport() = default;

QString TVLaTeXExport::Environment() const {
    // a longtable breaks across pages; LaTeX 2.09 has only the tabular, which
    // cannot
    return options_.LaTeXVersion == TLaTeXOptions::TLaTeXVersion::LaTeX2e ? QStringLiteral("longtable")
                                                                         : QStringLiteral("tabular");
}

bool TVLaTeXExport::IsMemo(const TExportField& field) {
    return field.DataType() == TExportFieldType::ftMemo || field.DataType() == TExportFieldType::ftFmtMemo;
}

void TVLaTeXExport::EscapeText(const QString& source, QString& result) {
    // The result is built from scratch, one source character at a time; a CR LF pair counts as one
    // break, so "a\r\nb" becomes "a b" and not "a  b".
    result.clear();
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        switch (c.unicode()) {
        case '\\':
            result += QLatin1String("\\textbackslash{}");
            break;
        case '~':
            result += QLatin1String("\\textasciitilde{}");
            break;
        case '^':
            result += QLatin1String("\\textasciicircum{}");
            break;
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            result += QLatin1Char('\\');
            result += c;
            break;
        case '<':
        case '>':
        case '|':
            // the OT1 fonts of LaTeX 2.09 have no such glyphs (they print
            // as other characters); math mode has them there, the T1 text
            // commands in LaTeX2e
            if (options_.LaTeXVersion == TLaTeXOptions::TLaTeXVersion::LaTeX2e)
                result += c == QLatin1Char('<')   ? QLatin1String("\\textless{}")
                          : c == QLatin1Char('>') ? QLatin1String("\\textgreater{}")
                                                  : QLatin1String("\\textbar{}");
            else
                result += QLatin1Char('$') + c + QLatin1Char('$');
            break;
        case '\r':
            if (i + 1 < source.size() && source[i + 1] == QLatin1Char('\n'))
                ++i;
            result += QLatin1Char(' ');
            break;
        case '\n':
            result += QLatin1Char(' ');
            break;
        default:
            result += c;
        }
    }
}

void TVLaTeXExport::WriteEnd() {
    // Closes the environment that WriteHeader opened; both call Environment(), so the names match.
    // Footer lines follow a blank line, and \end{document} comes last.
    out_->WriteLine(QStringLiteral("\\end{") + Environment() + QLatin1Char('}'));
    out_->NewLine();
    for (const QString& line : Footer())
        out_->WriteLine(line);
    out_->WriteLine(QStringLiteral("\\end{document}"));
}

void TVLaTeXExport::DoStopExport() {
    // Only when a file is open: adds a rule, then closes the table and the document before the
    // base class handles the stop.
    if (out_) {
        out_->WriteLine(QStringLiteral("\\hline"));
        WriteEnd();
    }
    TVExport::DoStopExport();
}

void TVLaTeXExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    out_ = std::make_unique<TVExportStream>(FileName());
}

bool TVLaTeXExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    const QList<int>& fields = fields_;
    TVExportStream& out = *out_;

    const QString style =
        options_.DocumentStyle == TLaTeXOptions::TDocumentStyle::dsBook ? QStringLiteral("book") : QStringLiteral("article");
    // Options such as a4paper go in square brackets; empty options leave out the brackets, giving
    // \documentclass{article}.
    const QString params = options_.DocumentParams.isEmpty() ? QString() : QLatin1Char('[') + options_.DocumentParams + QLatin1Char(']');
    if (options_.LaTeXVersion == TLaTeXOptions::TLaTeXVersion::LaTeX2e) {
        out.WriteLine(QStringLiteral("\\documentclass") + params + QLatin1Char('{') + style + QLatin1Char('}'));
        out.WriteLine(QStringLiteral("\\usepackage[cp%1]{inputenc}").arg(options_.CodePage > 0 ? options_.CodePage : 1252));
        out.WriteLine(QStringLiteral("\\usepackage[T1]{fontenc}"));
        out.WriteLine(QStringLiteral("\\usepackage{longtable}"));
        out.WriteLine(QStringLiteral("\\usepackage[") + options_.Languages + QStringLiteral("]{babel}"));
        // Extra preamble lines are written only in the LaTeX2e branch; a blank line follows them
        // when there are any.
        for (const QString& line : preambula_)
            out.WriteLine(line);
        if (!preambula_.isEmpty())
            out.NewLine();
    } else {
        out.WriteLine(QStringLiteral("\\documentstyle") + params + QLatin1Char('{') + style + QLatin1Char('}'));
    }
    out.WriteLine(QStringLiteral("\\begin{document}"));
    // The language list is matched in any case, so "english,russian" also writes \Rus.
    if (options_.Languages.toUpper().contains(QLatin1String("RUSSIAN")))
        out.WriteLine(QStringLiteral("\\Rus"));
    out.NewLine();
    for (const QString& line : Header())
        out.WriteLine(line);
    out.WriteLine(QStringLiteral("\\par\\bigskip"));

    // Memo texts wrap in paragraph columns sharing 60 % of the line; a
    // single-line cell would make the table as wide as the longest memo.
    int memos = 0;
    for (int i : fields)
        if (IsMemo(data.Fields(i)))
            ++memos;
    // Example: two memo fields give 0.6 / 2 = 0.30, so each gets p{0.30\linewidth}; with none the
    // width text stays empty and is not used.
    const QString memoWidth = memos > 0 ? QString::number(0.6 / memos, 'f', 2) : QString();
    QString columns = QStringLiteral("|");
    // Each column is followed by a bar, so with the leading bar every column is framed on both
    // sides; numeric fields are right-aligned (r), others left-aligned (l).
    for (int i : fields) {
        const TExportField& field = data.Fields(i);
        if (IsMemo(field))
            columns += QStringLiteral("p{") + memoWidth + QStringLiteral("\\linewidth}");
        else
            columns += TExportFieldTypes::IsNumeric(field.DataType()) ? QStringLiteral("r") : QStringLiteral("l");
        columns += QStringLiteral("|");
    }
    out.WriteLine(QStringLiteral("\\begin{") + Environment() + QStringLiteral("}{") + columns + QLatin1Char('}'));
    out.WriteLine(QStringLiteral("\\hline"));
    if (ColHeaders()) {
        QStringList captions;
        for (int i : fields)
            captions << QStringLiteral("{\\bf ") + Escaped(Caption(i)) + QLatin1Char('}');
        out.WriteLine(captions.join(QStringLiteral(" & ")));
        out.WriteLine(QStringLiteral("\\\\"));
        out.WriteLine(QStringLiteral("\\hline"));
        if (Environment() == QLatin1String("longtable"))
            out.WriteLine(QStringLiteral("\\endhead")); // the captions again on every page
    }
    return true;
}

void TVLaTeXExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    QStringList values;
    for (int i : fields_) {
        const TExportField& field = data.Fields(i);
        values << GetExportText(field, Escaped(FormattedText(field)));
    }
    out_->WriteLine(values.join(QStringLiteral(" & ")));
    out_->WriteLine(QStringLiteral("\\\\"));
    out_->WriteLine(QStringLiteral("\\hline"));
}

void TVLaTeXExport::WriteFooter() {
    WriteEnd();
}

void TVLaTeXExport::EndFile(bool) {
    // CloseOutput finishes the stream before it is released; DiscardFile releases it without that
    // call.
    CloseOutput(*out_);
    out_.reset();
}

void TVLaTeXExport::DiscardFile() {
    out_.reset();
}
