#pragma once
// The LaTeX writer: a document with one table, a caption row in bold and
// one row per record, every cell framed. In LaTeX2e the table is a
// longtable, which breaks across pages and repeats the caption row on each;
// memo fields get paragraph columns that share 60 % of the line width.
//
//   \documentclass[a4paper]{article}
//   \usepackage[cp1252]{inputenc}
//   \usepackage[T1]{fontenc}
//   \usepackage{longtable}
//   \usepackage[english]{babel}
//   \begin{document}
//
//   \par\bigskip
//   \begin{longtable}{|l|r|p{0.60\linewidth}|}
//   \hline
//   …
//   \end{longtable}
//
//   \end{document}
//
// LaTeX 2.09 (\documentstyle) keeps the tabular, the only table it has.
//
// Text is escaped for text mode: # $ % & _ { } get a backslash, the
// backslash, ~ and ^ become \textbackslash{}, \textasciitilde{} and
// \textasciicircum{}, < > | become \textless{}, \textgreater{}, \textbar{}
// (math mode in 2.09), line breaks inside a value become spaces.
//
// Execute returns true at a normal end and false after a stop.

#include "exchange/VExport.h"

#include <memory>

class TVExportStream;

struct TLaTeXOptions {
    enum class TLaTeXVersion { LaTeX209, LaTeX2e };
    enum class TDocumentStyle { dsArticle, dsBook };

    TLaTeXVersion LaTeXVersion = TLaTeXVersion::LaTeX2e;
    TDocumentStyle DocumentStyle = TDocumentStyle::dsArticle;
    QString DocumentParams = QStringLiteral("a4paper");
    int CodePage = 1252; // the code page of the text we write
    QString Languages = QStringLiteral("english");
};

class TVLaTeXExport : public TVExport {
public:
    TVLaTeXExport();
    ~TVLaTeXExport() override;

    TLaTeXOptions& LaTeXOptions() { return options_; }
    // A code page of 0 or less stands for the one we write, 1252.
    void SetCodePage(int codePage) { options_.CodePage = codePage > 0 ? codePage : 1252; }
    QStringList& Preambula() { return preambula_; }

    void EscapeText(const QString& source, QString& result) override;
    void DoStopExport() override;

protected:
    void BeginFile() override;
    bool WriteHeader() override;
    void WriteRecord() override;
    void WriteFooter() override;
    void EndFile(bool complete) override;
    void DiscardFile() override;

private:
    void WriteEnd();
    // The table environment: "longtable" in LaTeX2e, "tabular" in 2.09.
    QString Environment() const;
    static bool IsMemo(const TExportField& field);

    TLaTeXOptions options_;
    QStringList preambula_;
    std::unique_ptr<TVExportStream> out_;
    QList<int> fields_;
};
