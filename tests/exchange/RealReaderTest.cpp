// Export files read back with the programs people open them with: dates keep
// their century, markup characters and text beyond Windows-1252 survive,
// long LaTeX tables keep every row, dBASE and spreadsheet readers decode
// text without being told the code page.

#include "ExportTestSupport.h"
#include "OfficeReader.h"

#include "exchange/VASCIIExport.h"
#include "exchange/VDBFExport.h"
#include "exchange/VExcelExport.h"
#include "exchange/VHTMLExport.h"
#include "exchange/VLaTeXExport.h"
#include "exchange/VRTFExport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

// The field list handed to TExportTable, in entries split by semicolons, each a name, a type and
// two numbers; the tests fill Title, Seen, Price, Notes and Nr by these names.
const char* kDefinition = "Title,Char,60,0;Seen,Date,4,0;Price,CurDouble,10,2;Notes,Memo,9,0;Nr,Integer,4,0";

// The markup characters and a script beyond Windows-1252 in one value.
const QString kMixed = QStringLiteral("<x>| \u041f\u0440\u0438\u0432\u0435\u0442 \u20ac M\u00fcller");

// The default exitCode of -1 is what a reader that did not finish leaves behind, so a callers'
// comparison with 0 also fails on a hang.
struct TRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Unlike RunProgram elsewhere, this records no test failure itself; the caller judges the exit
// code, which lets PythonWith use a non-zero exit as a plain "module missing".
TRun RunReader(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // Standard input is closed right away so a reader that would wait for input sees end of file
    // instead of hanging.
    process.closeWriteChannel();
    TRun run;
    // The limit is 120000 ms, two minutes; on timeout the output is not read and the default TRun
    // with exit code -1 is returned.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A Python that has the module (the first python3 on the path may be one
// without the system's packages); empty when none has it.
QString PythonWith(const QString& module) {
    // The module text goes straight after "import", so a comma list such as "dbfread, xlrd" probes
    // every module in one run; the first candidate whose import exits with 0 wins.
    for (const QString& candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        const QString program = QStandardPaths::findExecutable(candidate);
        if (!program.isEmpty() && RunReader(program, {QStringLiteral("-c"), QStringLiteral("import ") + module}).exitCode == 0)
            return program;
    }
    // An empty result is what makes the tests below skip rather than fail.
    return QString();
}

// Each test gets a fresh table built from kDefinition, and the GUI application is ensured before
// any writer exists.
class RealReaders : public ::testing::Test {
protected:
    RealReaders() : table(QString::fromLatin1(kDefinition)) { EnsureGuiApplication(); }
    // Settings default to GermanSettings; the file lands in the table's own folder, and the empty
    // shell handler makes the writer's hand-off to the shell do nothing.
    void Prepare(TVExport& writer, const QString& file, const TFormatSettings& settings = GermanSettings()) {
        writer.SetDataset(table.Data());
        writer.SetFileName(table.File(file));
        writer.SetShellHandler([](const QString&, const QString&) {});
        writer.Formats().SetSettings(settings);
        writer.Formats().LoadDefaults(); // the locale's own short date, not a test format
    }
    // pdflatex, then the text of the PDF.
    QString Typeset(const QString& texFile) {
        // nonstopmode with halt-on-error makes a LaTeX error end the run with a non-zero exit code
        // instead of waiting for input; the last 3000 bytes of pdflatex's output go into the
        // failure message.
        const TRun latex = RunReader(QStringLiteral("pdflatex"), {QStringLiteral("-interaction=nonstopmode"),
                                                            QStringLiteral("-halt-on-error"), QStringLiteral("-output-directory"),
                                                            table.Folder().Path(), texFile});
        EXPECT_EQ(latex.exitCode, 0) << latex.out.right(3000).constData();
        QString pdf = texFile;
        // The PDF is looked for next to the .tex file, which holds because the output directory is
        // the table's folder, where table.File put the source, e.g. long.tex gives long.pdf.
        pdf.replace(QRegularExpression(QStringLiteral("\\.tex$")), QStringLiteral(".pdf"));
        // The final "-" sends the text to standard output; the checks are EXPECTs, so a failed run
        // still returns, and the caller then finds an empty or partial text.
        const TRun text = RunReader(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        EXPECT_EQ(text.exitCode, 0) << text.err.constData();
        return QString::fromUtf8(text.out);
    }

    TExportTable table;
};

// The years 1850 and 1927 would come back a century off if the short format kept two digits, and
// strptime's %Y takes only a four-digit year, so a two-digit year fails the read outright.
TEST_F(RealReaders, DatesKeepTheirCenturyInTheLocaleShortFormat) {
    const QString python = PythonWith(QStringLiteral("csv"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    for (const QDate date : {QDate(1927, 1, 1), QDate(1850, 12, 31), QDate(2003, 12, 24)})
        table.Add({{"Title", "T"}, {"Seen", date}});
    const struct {
        const char* name;
        TFormatSettings settings;
        const char* pattern; // how a reader of that locale reads the date
    } locales[] = {
        {"German", GermanSettings(), "%d.%m.%Y"},
        {"US", TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)), "%m/%d/%Y"},
    };
    // Both locales write the same dates.csv in turn; SCOPED_TRACE names the locale in any failure.
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale.name);
        TVASCIIExport writer;
        Prepare(writer, QStringLiteral("dates.csv"), locale.settings);
        writer.SetExportType(TVASCIIExport::TASCIIExportType::etCSV);
        // Only Seen is exported, so each row's first cell is the date, and rows[1:] in the script
        // skips the column-header line.
        writer.ExportedFields() << "Seen";
        ASSERT_TRUE(writer.Execute());
        const TRun read = RunReader(python, {QStringLiteral("-c"),
                                       QStringLiteral("import csv,sys,datetime\n"
                                                      "rows=list(csv.reader(open(sys.argv[1],encoding='cp1252',newline=''),delimiter=';'))\n"
                                                      "print(' '.join(datetime.datetime.strptime(r[0],sys.argv[2]).date().isoformat() for r in rows[1:]))"),
                                       writer.FileName(), QString::fromLatin1(locale.pattern)});
        EXPECT_EQ(read.exitCode, 0) << read.err.constData();
        // The three dates must come back in the order they were added, as ISO dates joined by
        // spaces.
        EXPECT_EQ(read.out.trimmed(), QByteArray("1927-01-01 1850-12-31 2003-12-24"));
    }
}

TEST_F(RealReaders, HtmlKeepsMarkupCharactersAndCyrillic) {
    if (!HaveProgram("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    // One record whose Title holds kMixed; no other field is filled.
    table.Add({{"Title", kMixed}});
    TVHTMLExport writer;
    Prepare(writer, QStringLiteral("mixed.htm"));
    writer.ExportedFields() << "Title";
    ASSERT_TRUE(writer.Execute());
    EXPECT_EQ(writer.ReplacedCharacters(), 0); // references, not "?"
    // xmllint honours the page's charset and prints the text as UTF-8
    const TRun read = RunReader(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                                      QStringLiteral("string((//td[@class='TrOdd'])[1])"), writer.FileName()});
    EXPECT_EQ(read.exitCode, 0) << read.err.constData();
    EXPECT_EQ(QString::fromUtf8(read.out).trimmed(), kMixed);
}

TEST_F(RealReaders, RtfKeepsMarkupCharactersAndCyrillic) {
    if (!HaveOffice())
        GTEST_SKIP() << "no office suite is installed";
    table.Add({{"Title", kMixed}});
    TVRTFExport writer;
    Prepare(writer, QStringLiteral("mixed.rtf"));
    writer.ExportedFields() << "Title";
    ASSERT_TRUE(writer.Execute());
    EXPECT_EQ(writer.ReplacedCharacters(), 0);
    // The converted text goes into a separate temporary folder so it cannot collide with the
    // table's files.
    TTempFolder out;
    const QString text = ConvertWithOffice(writer.FileName(), QStringLiteral("txt:Text (encoded):UTF8"), out);
    const QString content = QString::fromUtf8(ReadFile(text));
    // contains rather than equality, since the text conversion may carry more than the single
    // value.
    EXPECT_TRUE(content.contains(kMixed)) << content.toStdString();
}

TEST_F(RealReaders, LatexPrintsMarkupCharactersAndCountsWhatItCannotHold) {
    if (!HaveProgram("pdflatex") || !HaveProgram("pdftotext"))
        GTEST_SKIP() << "pdflatex or pdftotext is not installed";
    table.Add({{"Title", kMixed}});
    TVLaTeXExport writer;
    Prepare(writer, QStringLiteral("mixed.tex"));
    writer.ExportedFields() << "Title";
    ASSERT_TRUE(writer.Execute());
    // the LaTeX file is Windows-1252: the six Cyrillic letters cannot go in
    EXPECT_EQ(writer.ReplacedCharacters(), 6);
    const QString text = Typeset(writer.FileName());
    // The markup characters have to come out of the PDF as themselves, followed by one "?" per
    // lost letter.
    EXPECT_TRUE(text.contains(QStringLiteral("<x>| ??????"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("M\u00fcller"))) << text.toStdString();
}

TEST_F(RealReaders, LatexKeepsEveryRowOfALongTableAndWrapsMemos) {
    if (!HaveProgram("pdflatex") || !HaveProgram("pdftotext"))
        GTEST_SKIP() << "pdflatex or pdftotext is not installed";
    QString memo;
    // The 18-character phrase is appended 112 times, 2016 characters, the first size not below
    // 2000; with SCHLUSSWORT the memo is 2027 characters long.
    while (memo.size() < 2000)
        memo += QStringLiteral("lorem ipsum dolor ");
    memo += QStringLiteral("SCHLUSSWORT");
    for (int i = 1; i <= 200; ++i)
        table.Add({{"Title", QStringLiteral("Film%1").arg(i)}, {"Nr", i}, {"Notes", i == 100 ? memo : QString()}});
    TVLaTeXExport writer;
    Prepare(writer, QStringLiteral("long.tex"));
    writer.ExportedFields() << "Title" << "Nr" << "Notes";
    ASSERT_TRUE(writer.Execute());
    const QString text = Typeset(writer.FileName());
    // A set, so a title that turns up more than once in the text is counted once; the greedy \d+
    // reads Film100 as 100, not as 1 or 10.
    QSet<int> found;
    const QRegularExpression film(QStringLiteral("Film(\\d+)"));
    for (auto it = film.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).toInt();
    EXPECT_EQ(found.size(), 200);
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(found.contains(i)) << "row " << i << " is missing";
    // a memo column that wrapped keeps its last word on the page
    EXPECT_TRUE(text.contains(QStringLiteral("SCHLUSSWORT")));
}

TEST_F(RealReaders, DbaseAndSpreadsheetReadersDecodeTextWithoutBeingTold) {
    // Both modules must be importable from the same Python.
    const QString python = PythonWith(QStringLiteral("dbfread, xlrd"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with dbfread and xlrd is not installed";
    table.Add({{"Title", QStringLiteral("M\u00fcller \u20ac \u00e9t\u00e9")}, {"Price", 12.5}, {"Nr", 1}});
    TVDBFExport dbf;
    Prepare(dbf, QStringLiteral("out.dbf"));
    // No field list is given for the DBF, unlike the spreadsheet, which exports only Title and
    // Price.
    ASSERT_TRUE(dbf.Execute());
    TVExcelExport xls;
    Prepare(xls, QStringLiteral("out.xls"));
    xls.ExportedFields() << "Title" << "Price";
    ASSERT_TRUE(xls.Execute());
    // Neither dbfread.DBF nor open_workbook is given an encoding, so the cp1252 printed is what
    // each library found in the file; formatting_info=True is needed for format_map to be filled,
    // and cell (1,0) skips the header row.
    const TRun read = RunReader(python, {QStringLiteral("-c"),
                                   QStringLiteral("import sys,dbfread,xlrd\n"
                                                  "t=dbfread.DBF(sys.argv[1])\n"
                                                  "print(t.encoding)\n"
                                                  "print(list(t)[0]['TITLE'])\n"
                                                  "b=xlrd.open_workbook(sys.argv[2],formatting_info=True)\n"
                                                  "print(b.encoding)\n"
                                                  "print(b.sheet_by_index(0).cell_value(1,0))\n"
                                                  "print(any('\\u20ac' in f.format_str for f in b.format_map.values()))"),
                                   dbf.FileName(), xls.FileName()});
    ASSERT_EQ(read.exitCode, 0) << read.err.constData();
    // mid(0, 5) keeps the five printed lines and drops the empty piece after the final newline.
    EXPECT_EQ(QString::fromUtf8(read.out).split(QLatin1Char('\n')).mid(0, 5),
              (QStringList{QStringLiteral("cp1252"), QStringLiteral("M\u00fcller \u20ac \u00e9t\u00e9"),
                           QStringLiteral("cp1252"), QStringLiteral("M\u00fcller \u20ac \u00e9t\u00e9"),
                           QStringLiteral("True")}));
}

TEST_F(RealReaders, NarrowNoBreakSpaceBecomesNoBreakSpaceAndOtherLossesAreCounted) {
    // Six letters beyond Windows-1252 plus one character outside the basic plane, which QString
    // holds as two UTF-16 units yet which yields a single "?".
    table.Add({{"Title", QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \U0001F600")}, {"Price", 1234.5}});
    TFormatSettings french = TFormatSettings::FromLocale(QLocale(QLocale::French, QLocale::France));
    // U+202F has no byte in Windows-1252; the expected file shows byte A0 in its place, and it is
    // not among the counted losses.
    french.thousandSeparator = QStringLiteral("\u202F"); // French digit grouping
    TVASCIIExport writer;
    Prepare(writer, QStringLiteral("fr.csv"), french);
    writer.SetExportType(TVASCIIExport::TASCIIExportType::etCSV);
    writer.SetColHeaders(false);
    writer.ExportedFields() << "Title" << "Price";
    // No currency symbol in the format, so 1234.5 becomes 1, the separator, then 234,50.
    writer.Formats().SetCurrencyFormat(QStringLiteral("#,##0.00"));
    ASSERT_TRUE(writer.Execute());
    // six letters and one character outside the basic plane: seven "?"
    EXPECT_EQ(ReadFile(writer.FileName()), QByteArray("\"?????? ?\";1\xA0" "234,50\r\n"));
    EXPECT_EQ(writer.ReplacedCharacters(), 7);
    // the count belongs to the run
    table.Table().First();
    table.Table().Delete();
    ASSERT_TRUE(writer.Execute());
    EXPECT_EQ(writer.ReplacedCharacters(), 0);
}

} // namespace
