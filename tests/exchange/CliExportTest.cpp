// movarix-cli export over a catalogue in a temporary program folder.

#include "ExportTestSupport.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

// Each test starts from a fresh catalogue of three records built through the CLI itself, so every
// export below sees the same data: two records owned by Anna and one by Bert.
class CliExport : public ::testing::Test {
protected:
    // The test is skipped rather than failed when the CLI binary path compiled in as MOVARIX_CLI
    // does not exist. Otherwise any failing init or add aborts the test and shows the tool's
    // stderr.
    void SetUp() override {
        if (!QFileInfo::exists(QStringLiteral(MOVARIX_CLI)))
            GTEST_SKIP() << "movarix-cli is not built (" MOVARIX_CLI ")";
        ASSERT_EQ(Run({"init"}), 0) << error.constData();
        ASSERT_EQ(Run({"add", "--kind", "film", "Title=Alien", "Price=12.5", "Owner=Anna"}), 0) << error.constData();
        // The title holds an apostrophe, a semicolon and double quotes, so later exports must
        // escape or quote it. The SQL test checks this through the doubled apostrophe.
        ASSERT_EQ(Run({"add", "--kind", "music", "Title=O'Hara; \"Live\"", "Owner=Bert"}), 0) << error.constData();
        ASSERT_EQ(Run({"add", "--kind", "data", "Title=Backup", "Owner=Anna"}), 0) << error.constData();
    }
    // Runs the CLI once and returns its exit code, or -1 if it has not finished within 60 seconds;
    // output and error are only overwritten when it finishes. Every call is pinned to the
    // temporary data and config folders and passes --yes, so no prompt can block the run.
    int Run(std::initializer_list<const char*> words) {
        QStringList args{QStringLiteral("--data-dir"), folder.File("data"), QStringLiteral("--config-dir"), folder.File("cfg"),
                         QStringLiteral("--yes")};
        for (const char* word : words)
            args << QString::fromUtf8(word);
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The locale is set to C.UTF-8 so the success message, which contains a non-ASCII letter,
        // comes out as the exact UTF-8 bytes the tests compare.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(MOVARIX_CLI), args);
        if (!cli.waitForFinished(60000))
            return -1;
        output = cli.readAllStandardOutput();
        error = cli.readAllStandardError();
        return cli.exitCode();
    }
    TTempFolder folder;
    QByteArray output;
    QByteArray error;
};

TEST_F(CliExport, EveryFormatWritesItsFile) {
    // Each of the twelve formats must exit 0, report all three records and leave a non-empty file.
    for (const char* format : {"xls", "doc", "rtf", "html", "txt", "csv", "dif", "slk", "tex", "sql", "xml", "dbf"}) {
        const QString file = folder.File(QStringLiteral("out.") + QLatin1String(format));
        ASSERT_EQ(Run({"export", "--format", format, "--out", file.toUtf8().constData()}), 0)
            << format << ": " << error.constData();
        EXPECT_EQ(output, QByteArray("3 S\xc3\xa4tze wurden exportiert!\n")) << format;
        EXPECT_GT(QFileInfo(file).size(), 0) << format;
    }
}

TEST_F(CliExport, CsvWithFieldsFilterAndUserFormat) {
    const QByteArray file = folder.File("out.csv").toUtf8();
    // Filtering on Owner=Anna keeps two of the three records, and only Title and Price are
    // written.
    ASSERT_EQ(Run({"export", "--format", "csv", "--out", file.constData(), "--fields", "Title,Price", "--filter",
                   "Owner=Anna", "--user-format", "Price=0.000"}),
              0)
        << error.constData();
    EXPECT_EQ(output, QByteArray("2 S\xc3\xa4tze wurden exportiert!\n"));
    // The header line plus two records gives three CRLF lines. Text is quoted, numbers are not,
    // and fields are separated by ';'.
    const QList<QByteArray> lines = CrLfLines(ReadFile(QString::fromUtf8(file)));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("Title;Price"));
    // Only the integer part and the last three decimals are checked, which leaves the decimal
    // separator open. The Backup record has no price, so its line ends with an empty field.
    EXPECT_TRUE(lines[1].startsWith("\"Alien\";12")) << lines[1].constData();
    EXPECT_TRUE(lines[1].endsWith("500")) << lines[1].constData();
    EXPECT_EQ(lines[2], QByteArray("\"Backup\";"));
}

TEST_F(CliExport, HtmlPagesSqlOptionsAndTitles) {
    const QByteArray html = folder.File("Liste.htm").toUtf8();
    // With --max-records 2, the three records are split over Liste01.htm and Liste02.htm.
    // --index-page writes the named file as an index linking to those pages, and --css-external
    // puts the template's styles into Liste.css.
    ASSERT_EQ(Run({"export", "--format", "html", "--out", html.constData(), "--max-records", "2", "--index-page",
                   "--css-external", "--template", "Gray", "--title", "Filme", "--fields", "Title"}),
              0)
        << error.constData();
    EXPECT_TRUE(QFileInfo::exists(folder.File("Liste01.htm")));
    EXPECT_TRUE(QFileInfo::exists(folder.File("Liste02.htm")));
    EXPECT_TRUE(ReadFile(folder.File("Liste.htm")).contains("Liste02.htm"));
    EXPECT_TRUE(ReadFile(folder.File("Liste.css")).contains("  .TrOdd  { background-color: #eeeeee;"));
    EXPECT_TRUE(ReadFile(folder.File("Liste01.htm")).contains(" <Title>Filme</Title>"));

    const QByteArray sql = folder.File("out.sql").toUtf8();
    // Three records with a commit every two rows, plus --commit-after, give exactly two COMMIT
    // WORK lines; the last one stands just before the footer line.
    ASSERT_EQ(Run({"export", "--format", "sql", "--out", sql.constData(), "--fields", "Title", "--table-name", "Filme",
                   "--create-table", "--commit-every", "2", "--commit-after", "--header-line", "-- a",
                   "--footer-line", "-- z"}),
              0)
        << error.constData();
    const QByteArray script = ReadFile(QString::fromUtf8(sql));
    EXPECT_TRUE(script.startsWith("-- a\r\nCREATE TABLE Filme(\r\n  Title  CHAR(51));\r\n")) << script.constData();
    // The apostrophe is doubled inside the SQL string, while the semicolon and the quotes stay as
    // they are.
    EXPECT_TRUE(script.contains("('O''Hara; \"Live\"');"));
    EXPECT_EQ(script.count("COMMIT WORK;"), 2);
    EXPECT_TRUE(script.endsWith("COMMIT WORK;\r\n-- z\r\n"));
}

TEST_F(CliExport, BadUseAndUnwritableTargets) {
    // Usage errors exit with 2, and failures while writing exit with 1.
    EXPECT_EQ(Run({"export", "--format", "pdf", "--out", "x"}), 2);
    EXPECT_TRUE(error.contains("--format must be")) << error.constData();
    EXPECT_EQ(Run({"export", "--format", "csv"}), 2);
    EXPECT_EQ(Run({"export", "--format", "html", "--out", "x.htm", "--template", "Pink"}), 2);
    // An option the format does not use, or an unknown field, is refused before anything is written.
    EXPECT_EQ(Run({"export", "--format", "csv", "--out", "x.csv", "--max-records", "5"}), 2);
    EXPECT_TRUE(error.contains("--max-records is not used by the csv format")) << error.constData();
    EXPECT_EQ(Run({"export", "--format", "dbf", "--out", "x.dbf", "--title", "T"}), 2);
    EXPECT_EQ(Run({"export", "--format", "csv", "--out", "x.csv", "--fields", "Title,Titel"}), 2);
    EXPECT_TRUE(error.contains("Titel is not a field")) << error.constData();
    // A relative x.csv would land in the test's working directory, so its absence shows that
    // nothing was written by the refused calls.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x.csv")));
    const QByteArray target = folder.File("no-such-folder/out.csv").toUtf8();
    // A target in a folder that does not exist fails with exit code 1. The message names the path,
    // and no success line is printed.
    EXPECT_EQ(Run({"export", "--format", "csv", "--out", target.constData()}), 1);
    EXPECT_TRUE(error.contains("Cannot create") && error.contains("no-such-folder")) << error.constData();
    EXPECT_FALSE(output.contains("exportiert"));
}

} // namespace
