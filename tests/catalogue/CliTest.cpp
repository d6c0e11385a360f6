// movarix-cli as a script uses it: init and info on an empty folder and on
// an existing catalogue, settings through get/set, exit codes.

#include "support/TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The exit code and both output streams of one run, decoded with the local 8-bit encoding.
struct TRun {
    int exitCode;
    QString out;
    QString err;
};

// Each run points `--data-dir` and `--config-dir` into the temporary folder. Runs within one test
// therefore share a catalogue and settings, and every test starts from nothing. `MOVARIX_CLI` is a
// macro naming the program to start.
TRun RunCli(const TTempFolder& folder, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(MOVARIX_CLI),
                  QStringList{QStringLiteral("--data-dir"), folder.File(QStringLiteral("data")),
                              QStringLiteral("--config-dir"), folder.File(QStringLiteral("cfg"))} + args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CliTest, InitAndInfoOnAnEmptyFolderAndAnExistingCatalogue) {
    TTempFolder folder;
    TRun info = RunCli(folder, {QStringLiteral("info")});
    // Before any init there is no catalogue, so info exits with 1.
    EXPECT_EQ(info.exitCode, 1);

    // What the core says goes to standard error; standard output holds results only.
    const TRun init = RunCli(folder, {QStringLiteral("init")});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    EXPECT_TRUE(init.err.contains(QStringLiteral("Neue Datenbank erzeugt !\n")));
    EXPECT_TRUE(init.out.isEmpty()) << init.out.toStdString();

    info = RunCli(folder, {QStringLiteral("info")});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QStringList lines = info.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 58 field lines (name, type, length, decimals), then 13 tag lines (name, expression,
    // condition), then one count line. So index 58 is the first tag, 70 the last tag and 71 the
    // record count.
    ASSERT_EQ(lines.size(), 58 + 13 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Title\tChar\t50\t0"));
    EXPECT_EQ(lines[21], QStringLiteral("Price\tCurDouble\t10\t2"));
    EXPECT_EQ(lines[29], QStringLiteral("Picture\tImage\t9\t0"));
    EXPECT_EQ(lines[56], QStringLiteral("FTSNo\tAutoInc\t1\t0"));
    EXPECT_EQ(lines[57], QStringLiteral("THX\tLogical\t1\t0"));
    EXPECT_EQ(lines[58], QStringLiteral("tag\tDVDNoFilm\tval(DVDNo)\tFilmDVD"));
    EXPECT_EQ(lines[70], QStringLiteral("tag\tFTSNo\tFTSNo\t"));
    EXPECT_EQ(lines[71], QStringLiteral("records\t0"));

    // A second init on an existing catalogue still succeeds and prints nothing.
    const TRun again = RunCli(folder, {QStringLiteral("init")});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.isEmpty()) << again.out.toStdString();
}

TEST(CliTest, SettingsAndUsageErrors) {
    TTempFolder folder;
    EXPECT_EQ(RunCli(folder, {QStringLiteral("set"), QStringLiteral("Main"), QStringLiteral("LastDVDNo"),
                              QStringLiteral("12")}).exitCode, 0);
    // The value is read back with section and key in other letter cases, so settings names match
    // without regard to case.
    const TRun get = RunCli(folder, {QStringLiteral("get"), QStringLiteral("main"), QStringLiteral("LASTDVDNO")});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.out, QStringLiteral("12\n"));

    // Usage errors exit with 2, unlike the 1 for a missing catalogue: no command, an unknown
    // command, a missing argument and an unknown option.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("nope")},
                                    QStringList{QStringLiteral("get"), QStringLiteral("Main")},
                                    QStringList{QStringLiteral("--bogus"), QStringLiteral("info")}})
        EXPECT_EQ(RunCli(folder, args).exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
}

// Only init (and the demo) create a catalogue: a mistyped folder leaves nothing behind.
TEST(CliTest, NoCommandButInitCreatesACatalogue) {
    TTempFolder folder;
    const QString data = folder.File(QStringLiteral("data"));
    for (const QStringList& args :
         {QStringList{"info"}, QStringList{"add", "--kind", "film", "Title=Alien"}, QStringList{"list", "--kind", "film"},
          QStringList{"search", "alien"}, QStringList{"export", "--format", "csv", "--out", folder.File("x.csv")},
          QStringList{"reindex"}, QStringList{"word-rows", "alien"}}) {
        const TRun run = RunCli(folder, args);
        // Each command fails with 1 and names the data folder. No table file appears, and export
        // writes no output file either.
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("no catalogue in %1/ (movarix-cli init creates one)\n").arg(data)))
            << args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(data + QStringLiteral("/DVD.ADT")));
    }
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("x.csv"))));
}

// The tool describes itself: an overview, each command with its options and an example.
TEST(CliTest, HelpDescribesEveryCommand) {
    TTempFolder folder;
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
        const TRun run = RunCli(folder, args);
        EXPECT_EQ(run.exitCode, 0);
        // Each command must appear on its own line indented by two spaces, after a line break.
        for (const char* command : {"init", "info", "add", "edit", "delete", "list", "import", "search", "export"})
            EXPECT_TRUE(run.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(command))))
                << command << " missing from " << args.join(' ').toStdString();
    }
    for (const QStringList& args : {QStringList{"list", "--help"}, QStringList{"help", "list"}}) {
        const TRun run = RunCli(folder, args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("usage: movarix-cli list --kind K"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--filter EXPR")));
        EXPECT_TRUE(run.out.contains(QStringLiteral("Example:\n  movarix-cli list")));
    }
    // Export without arguments prints its formats and options and exits with 0, and it creates no
    // catalogue.
    const TRun formats = RunCli(folder, {"export"});
    EXPECT_EQ(formats.exitCode, 0);
    EXPECT_TRUE(formats.out.contains(QStringLiteral("  html       HTML")));
    EXPECT_TRUE(formats.out.contains(QStringLiteral("--max-records N")));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("data/DVD.ADT"))));

    // Help for an unknown command is a usage error and prints nothing to standard output.
    const TRun wrong = RunCli(folder, {"help", "nope"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty());
}

TEST(CliTest, RecordCommandsRunTheRecordRules) {
    TTempFolder folder;
    auto run = [&](const QStringList& args) { return RunCli(folder, args); };
    ASSERT_EQ(run({"init"}).exitCode, 0);
    ASSERT_EQ(run({"set", "Main", "DVDNrInc", "1"}).exitCode, 0);

    // An add with no field values is refused with exit code 1, and nothing is written to standard
    // output.
    const TRun refused = run({"add", "--kind", "film"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Wichtige Felder sind noch leer")));
    EXPECT_TRUE(refused.out.isEmpty());

    // Output is three tab-separated values: the new record's FTSNo, its DVDNo and a 16-character
    // value. "wahr" is accepted for a logical field.
    const TRun added = run({"add", "--kind", "film", "Title=Alien", "Price=9.99", "IsAvailable=wahr"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    const QStringList fields = added.out.trimmed().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0], QStringLiteral("1"));
    EXPECT_EQ(fields[1], QStringLiteral("2"));
    EXPECT_EQ(fields[2].size(), 16);
    ASSERT_EQ(run({"add", "--kind", "music", "Title=Mozart", "DVDNo=10"}).exitCode, 0);
    EXPECT_EQ(run({"edit", "--ftsno", "2", "Title=Bach"}).exitCode, 0);

    // The copy gets the next FTSNo, 3, and keeps DVDNo 2 and the same third value. It then shows
    // up in the film list as a second Alien.
    const TRun duplicated = run({"duplicate", "--ftsno", "1", "--kind", "music"});
    ASSERT_EQ(duplicated.exitCode, 0) << duplicated.err.toStdString();
    EXPECT_TRUE(duplicated.err.contains(QStringLiteral("Satz eingefügt !\n")));
    EXPECT_TRUE(duplicated.out.startsWith(QStringLiteral("3\t2\t") + fields[2]));

    const QString file = folder.File(QStringLiteral("import.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Two CRLF lines with semicolons between values and a decimal comma in "12,50". The second
    // line has a title only. Import prints the count, 2.
    out.write("Zorro;12,50\r\nSolaris\r\n");
    out.close();
    const TRun imported = run({"import", "--kind", "data", "--fields", "Title,Price", file});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("2\n"));

    // Rows are sorted by title with the chosen fields. The price prints with a dot and the logical
    // field prints as True.
    EXPECT_EQ(run({"list", "--kind", "film", "--order", "title", "--fields", "Title,Price,IsAvailable"}).out,
              QStringLiteral("Alien\t9.99\tTrue\nAlien\t9.99\tTrue\n"));
    EXPECT_EQ(run({"list", "--kind", "music"}).out, QStringLiteral("2\t10\tBach\n"));
    // The paste above took number 11 for its new record before the copied
    // values replaced it; the close stores it as the window's does.
    EXPECT_EQ(run({"list", "--kind", "data", "--filter", "Title=Solaris", "--fields", "Title,DVDNo"}).out,
              QStringLiteral("Solaris\t13\n"));
    // Without a terminal or `--yes`, delete asks nobody and refuses, and `--no` refuses too. With
    // `--yes` record 3 goes. A missing FTSNo gives 1, and an unknown kind is a usage error with 2.
    EXPECT_EQ(run({"delete", "--ftsno", "3"}).exitCode, 1); // no terminal to ask, no --yes
    EXPECT_EQ(run({"--no", "delete", "--ftsno", "3"}).exitCode, 1);
    EXPECT_EQ(run({"list", "--kind", "film"}).out.count(QLatin1Char('\n')), 2); // still there
    EXPECT_EQ(run({"--yes", "delete", "--ftsno", "3"}).exitCode, 0);
    EXPECT_EQ(run({"list", "--kind", "film"}).out, QStringLiteral("1\t2\tAlien\n"));
    EXPECT_EQ(run({"--yes", "delete", "--ftsno", "99"}).exitCode, 1);
    EXPECT_EQ(run({"list", "--kind", "vinyl"}).exitCode, 2);
}

// An empty folder gets a catalogue filled with 25, 20 and 15 records of the three kinds. A second
// demo exits with 1 because the catalogue is no longer empty.
TEST(CliTest, DemoFillsOnlyAnEmptyCatalogue) {
    TTempFolder folder;
    const TRun demo = RunCli(folder, {QStringLiteral("demo")});
    ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    EXPECT_TRUE(demo.out.endsWith(QStringLiteral("25 Film-DVDs, 20 Musik-DVDs, 15 Daten-DVDs\n")));
    const struct {
        const char* kind;
        int records;
    } kinds[] = {{"film", 25}, {"music", 20}, {"data", 15}};
    for (const auto& k : kinds) {
        const TRun list = RunCli(folder, {QStringLiteral("list"), QStringLiteral("--kind"), QString::fromLatin1(k.kind)});
        EXPECT_EQ(list.out.count(QLatin1Char('\n')), k.records) << k.kind;
    }
    EXPECT_EQ(RunCli(folder, {QStringLiteral("demo")}).exitCode, 1);
}

TEST(CliTest, InfoOnADamagedCatalogueSaysWhy) {
    TTempFolder folder;
    ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}).exitCode, 0);
    QFile table(folder.File(QStringLiteral("data/DVD.ADT")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The table file is replaced by 8192 'x' bytes. Both commands must then fail with the open
    // error and its reason somewhere in the combined output.
    table.write(QByteArray(8192, 'x'));
    table.close();
    for (const char* command : {"info", "list"}) {
        QStringList args{QString::fromLatin1(command)};
        if (QLatin1String(command) == QLatin1String("list"))
            args << QStringLiteral("--kind") << QStringLiteral("film");
        const TRun run = RunCli(folder, args);
        EXPECT_EQ(run.exitCode, 1) << command;
        const QString all = run.out + run.err;
        EXPECT_TRUE(all.contains(QStringLiteral("Fehler beim Öffnen von ") + folder.File(QStringLiteral("data/DVD.ADT !"))))
            << command << ": " << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("not a table file"))) << command << ": " << all.toStdString();
    }
}

} // namespace
