// Several programs on one catalogue at once, as a user runs them: command-line
// loops adding records with automatic numbers, first starts on an empty
// folder, a window-like session closing while another program adds, and an
// import killed at random moments with the words table present.

#include "platform/ZebINI.h"
#include "catalogue/CatalogueSession.h"
#include "fulltext/FullTextIndexer.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <random>
#include <set>

#include <signal.h>
#include <unistd.h>

namespace {

// Result of one command-line run: the exit code plus standard output and standard error decoded
// with the local 8-bit codec.
struct TRun {
    int exitCode;
    QString out;
    QString err;
};

// Puts --data-dir and --config-dir first, pointing at the "data" and "cfg" subfolders of the
// temporary folder, so every run in a test works on the same catalogue and settings; the caller's
// arguments follow.
QStringList CliArgs(const TTempFolder& folder, const QStringList& args) {
    return QStringList{QStringLiteral("--data-dir"), folder.File(QStringLiteral("data")), QStringLiteral("--config-dir"),
                       folder.File(QStringLiteral("cfg"))} +
           args;
}

// Blocks until the program ends or 120 seconds pass, then reads both output channels in full, so
// the output is only read after the run.
TRun RunCli(const TTempFolder& folder, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(MOVARIX_CLI), CliArgs(folder, args));
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// A shell loop of `count` adds; it stops at the first failing add.
std::unique_ptr<QProcess> StartAddLoop(const TTempFolder& folder, int count, const QString& word) {
    // Each argument is put in single quotes so folder paths containing spaces reach the program as
    // one word when the shell runs the script.
    QStringList quoted;
    for (const QString& arg : CliArgs(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film")}))
        quoted << QLatin1Char('\'') + arg + QLatin1Char('\'');
    // The shell counter runs from 1 to count, and each add gets a title made from the word and the
    // counter, e.g. word "kilroy" with count 15 gives "kilroy n1" to "kilroy n15"; standard output
    // is discarded.
    const QString script = QStringLiteral("i=0; while [ $i -lt %1 ]; do i=$((i+1)); '%2' %3 \"Title=%4 n$i\" "
                                          ">/dev/null || exit 1; done")
                               .arg(count)
                               .arg(QStringLiteral(MOVARIX_CLI), quoted.join(QLatin1Char(' ')), word);
    auto process = std::make_unique<QProcess>();
    // Errors from the adds go straight to the test's own error stream, so a failing add leaves its
    // message in the test log.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Returns as soon as the shell starts; the caller must wait for it to finish.
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    return process;
}

// The film records' values of the listed fields, one row per record.
QList<QStringList> FilmRows(const TTempFolder& folder, const QString& fields) {
    // The list command prints one line per record, with the requested fields tab-separated in the
    // order given; empty lines are skipped.
    const TRun list = RunCli(folder, {QStringLiteral("list"), QStringLiteral("--kind"), QStringLiteral("film"),
                                      QStringLiteral("--fields"), fields});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    QList<QStringList> rows;
    for (const QString& line : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

// The number of records the full-text search finds for the word.
int Hits(const TTempFolder& folder, const QString& word) {
    const TRun search = RunCli(folder, {QStringLiteral("search"), word});
    EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
    const QStringList lines = search.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The count is the first space-separated token of the last output line; with no output at all
    // it returns -1, so an empty result never matches an expected count of zero or more.
    return lines.isEmpty() ? -1 : lines.last().section(QLatin1Char(' '), 0, 0).toInt();
}

// Three loops of 15 adds run at once, once with LueckenNutzen off and once with it on; all 45
// records must get distinct disc numbers and references and all must be found by search.
TEST(MultiProcessTest, ParallelAddsHandOutUniqueDiscAndReferenceNumbers) {
    constexpr int kLoops = 3;
    constexpr int kAdds = 15;
    // Each setting gets a fresh folder, so the second pass does not see the first pass's records.
    for (const bool gapReuse : {false, true}) {
        TTempFolder folder;
        ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}).exitCode, 0);
        // These settings are written before any loop starts, so every add in the pass reads the
        // same values.
        RunCli(folder, {QStringLiteral("set"), QStringLiteral("Main"), QStringLiteral("DVDNrInc"), QStringLiteral("1")});
        RunCli(folder, {QStringLiteral("set"), QStringLiteral("Main"), QStringLiteral("LueckenNutzen"),
                        gapReuse ? QStringLiteral("1") : QStringLiteral("0")});
        std::vector<std::unique_ptr<QProcess>> loops;
        // All three loops start before any is waited on, so their adds overlap.
        for (int i = 0; i < kLoops; ++i)
            loops.push_back(StartAddLoop(folder, kAdds, QStringLiteral("kilroy")));
        for (auto& loop : loops) {
            ASSERT_TRUE(loop->waitForFinished(600000));
            EXPECT_EQ(loop->exitCode(), 0) << "gap reuse " << gapReuse; // every add said it was saved
        }
        const QList<QStringList> rows = FilmRows(folder, QStringLiteral("DVDNo,RefNr_DVD"));
        // Exactly 45 rows shows that no add was lost and none was stored twice.
        ASSERT_EQ(rows.size(), kLoops * kAdds) << "gap reuse " << gapReuse;
        QSet<int> numbers;
        QSet<QString> references;
        for (const QStringList& row : rows) {
            numbers << row.value(0).toInt();
            references << row.value(1);
        }
        // The set only reaches 45 if every reference is different.
        EXPECT_EQ(references.size(), kLoops * kAdds) << "gap reuse " << gapReuse;
        QSet<int> expected;
        // Without gap reuse the expected numbers are 2 to 46 (n from 0 to 44, plus 2); with gap
        // reuse they are 0 to 44.
        for (int n = 0; n < kLoops * kAdds; ++n)
            expected << (gapReuse ? n : n + 2); // gap reuse starts at 0, counting after "LastDVDNo" 1
        EXPECT_EQ(numbers, expected) << "gap reuse " << gapReuse;
        if (!gapReuse) {
            // 46 is the highest number handed out, kLoops times kAdds plus 1, so the stored
            // counter must have reached it despite the concurrent writers.
            EXPECT_EQ(RunCli(folder, {QStringLiteral("get"), QStringLiteral("Main"), QStringLiteral("LastDVDNo")})
                          .out.trimmed(),
                      QString::number(kLoops * kAdds + 1));
        }
        // Every record's words reached the index.
        EXPECT_EQ(Hits(folder, QStringLiteral("kilroy")), kLoops * kAdds) << "gap reuse " << gapReuse;
    }
}

// Four processes run init at the same time on an empty folder, then four add at the same time;
// only one init may report creating the catalogue, and all four records must be listed and found.
TEST(MultiProcessTest, ParallelFirstStartsOnAnEmptyFolderMakeOneCatalogue) {
    TTempFolder folder;
    // Four programs run what the start does at once, then each adds a record.
    auto runTogether = [&](const std::function<QStringList(int)>& args) {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int i = 0; i < 4; ++i) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(MOVARIX_CLI), CliArgs(folder, args(i)));
            processes.push_back(std::move(process));
        }
        int created = 0;
        for (auto& process : processes) {
            EXPECT_TRUE(process->waitForFinished(120000));
            const QString err = QString::fromLocal8Bit(process->readAllStandardError());
            EXPECT_EQ(process->exitCode(), 0) << err.toStdString();
            created += err.contains(QStringLiteral("Neue Datenbank erzeugt !")) ? 1 : 0;
        }
        return created;
    };
    // Exactly one of the four simultaneous inits reports that it created the catalogue; the other
    // three must still succeed.
    EXPECT_EQ(runTogether([](int) { return QStringList{QStringLiteral("init")}; }), 1);
    runTogether([](int i) {
        return QStringList{QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                           QStringLiteral("Title=kilroy first %1").arg(i)};
    });
    // Four records and four search hits show that each concurrent add was stored and indexed in
    // the one catalogue.
    EXPECT_EQ(FilmRows(folder, QStringLiteral("Title")).size(), 4);
    EXPECT_EQ(Hits(folder, QStringLiteral("kilroy")), 4);
    // After all processes have finished, no file in the data folder may still have "creating" in
    // its name.
    for (const QString& name : QDir(folder.File(QStringLiteral("data"))).entryList(QDir::Files))
        EXPECT_FALSE(name.contains(QStringLiteral("creating"))) << name.toStdString();
}

// A session opened in-process remembers the disc number it read at start, three command-line adds
// move the stored number on, and storing the session's older number on close must not lower the
// number in the file.
TEST(MultiProcessTest, AClosingSessionNeverWritesBackAnOlderDiscNumber) {
    TTempFolder folder;
    ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}).exitCode, 0);
    RunCli(folder, {QStringLiteral("set"), QStringLiteral("Main"), QStringLiteral("DVDNrInc"), QStringLiteral("1")});

    // The window: its session read "LastDVDNo" when it started.
    TRecordingUserInterface ui;
    // The in-process settings read the same file under "cfg" that the command-line runs use
    // through --config-dir.
    TZebINI settings(QStringLiteral("ZebINI_Prog"), folder.Path());
    settings.SetINIFileName(folder.File(QStringLiteral("cfg/Talmer-DVD.ini")));
    auto session = std::make_unique<TCatalogueSession>(folder.File(QStringLiteral("data/")), settings, ui);
    ASSERT_TRUE(session->Open());
    ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    // The session takes the stored number now, before the other program adds, which makes its copy
    // older than the file's; 1 is used if the key is missing.
    session->SetLastDiscNumber(settings.INIReadInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), 1));

    // Starting from a stored number of 1, these three adds take 2, 3 and 4.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                                  QStringLiteral("Title=cli")})
                      .exitCode,
                  0);
    // The window adds one of its own: it numbers after the other program's.
    TAdsTable& table = session->TableDVD();
    table.Insert();
    table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("window"));
    table.Post();
    // The window's own add gets 5, after the three command-line numbers, not 2 from its stale
    // copy.
    EXPECT_EQ(table.FieldByName(QStringLiteral("DVDNo")).AsString(), QStringLiteral("5"));
    ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                              QStringLiteral("Title=cli")})
                  .exitCode,
              0);
    // The window closes with its older number: the file keeps the newer one.
    session->SetLastDiscNumber(5);
    // The session now stores 5 while the file already holds 6 from the add just before.
    session->StoreLastDiscNumber();
    // The session is destroyed before the file is read, so anything it writes on closing is
    // included in the check.
    session.reset();
    EXPECT_EQ(settings.INIReadInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), 0), 6);
    const TRun next = RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                                      QStringLiteral("Title=cli")});
    // The add prints a tab-separated line whose second field is the new disc number; 7 follows the
    // 6 that the file kept.
    EXPECT_EQ(next.out.section(QLatin1Char('\t'), 1, 1), QStringLiteral("7"));
    QSet<QString> numbers;
    for (const QStringList& row : FilmRows(folder, QStringLiteral("DVDNo")))
        numbers << row.value(0);
    // Six records (three, one, one and one added) with six different disc numbers: none was handed
    // out twice.
    EXPECT_EQ(numbers.size(), 6);
}

TEST(MultiProcessTest, AnImportKilledAtAnyMomentLeavesEveryRecordFindable) {
    TTempFolder folder;
    ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}).exitCode, 0);
    // One record is added first, and the next line checks that the words table exists before any
    // import runs.
    ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                              QStringLiteral("Title=kilroy start")})
                  .exitCode,
              0);
    ASSERT_TRUE(QFile::exists(folder.File(QStringLiteral("data/FTS.ADT"))));
    const QString importFile = folder.File(QStringLiteral("import.txt"));
    {
        QFile file(importFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 300 lines, each holding "kilroy", so every record that any import stores should be a
        // search hit.
        for (int i = 0; i < 300; ++i)
            file.write(QStringLiteral("kilroy line%1;Owner%1\r\n").arg(i).toUtf8());
    }
    // A fixed seed makes the kill delays the same on every run.
    std::mt19937 random(20261212);
    for (int round = 0; round < 5; ++round) {
        QProcess import;
        import.start(QStringLiteral(MOVARIX_CLI),
                     CliArgs(folder, {QStringLiteral("import"), QStringLiteral("--kind"), QStringLiteral("film"),
                                      QStringLiteral("--fields"), QStringLiteral("Title,Owner"), importFile}));
        ASSERT_TRUE(import.waitForStarted());
        // Waits 200 to 1699 ms, then kills the import outright, so it stops wherever it was,
        // without any cleanup.
        QThread::msleep(200 + random() % 1500);
        import.kill();
        import.waitForFinished();
    }
    // Counts whatever records the five killed imports left, plus the starting record.
    const int records = int(FilmRows(folder, QStringLiteral("FTSNo")).size());
    // More than one record means at least one imported line was stored before a kill.
    ASSERT_GT(records, 1);
    // Every stored record, imported or not, must be found by the word all of them contain.
    EXPECT_EQ(Hits(folder, QStringLiteral("kilroy")), records);
}

// Edits that take words out of a record and put them back, killed at random
// moments: whichever of the catalogue and the words table the kill left
// behind, a search finds exactly the records whose text holds the words.
// Each edit swaps two thousand words of the notes, so most of an edit's time
// is its index update and most kills land inside one.
TEST(MultiProcessTest, EditsKilledAtAnyMomentLeaveSearchesExact) {
    TTempFolder folder;
    ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}).exitCode, 0);
    // Six records are edited in turn by the shell loop below.
    constexpr int kRecords = 6;
    // The beta words as the edit script makes them: "betab" to "betabjjj".
    QStringList beta;
    // Each digit of n becomes the letter that many places after 'a', e.g. n = 12 gives "betabc";
    // this matches the seq, tr and sed pipeline in the edit script.
    for (int n = 1; n <= 2000; ++n) {
        QString letters = QString::number(n);
        for (QChar& c : letters)
            c = QChar(u'a' + c.digitValue());
        beta << QStringLiteral("beta") + letters;
    }
    // Every record starts with the title "other r<i>" and all the beta words in its notes, so
    // before any edit all six belong to the "other" set.
    for (int i = 1; i <= kRecords; ++i)
        ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                                  QStringLiteral("Title=other r%1").arg(i),
                                  QStringLiteral("NotesFilm=") + beta.join(QLatin1Char(' '))})
                      .exitCode,
                  0);
    ASSERT_TRUE(QFile::exists(folder.File(QStringLiteral("data/FTS.ADT"))));
    QStringList quoted;
    // Quoted for the shell in the same way as in StartAddLoop; the record number is appended by
    // the script.
    for (const QString& arg : CliArgs(folder, {QStringLiteral("edit"), QStringLiteral("--ftsno")}))
        quoted << QLatin1Char('\'') + arg + QLatin1Char('\'');
    // Record n changes between "kilroy" with the alpha words and "other"
    // with the beta words on every pass.
    const QString script =
        QStringLiteral("a=$(seq 2000 | tr '0-9' 'a-j' | sed 's/^/alpha/' | tr '\\n' ' '); "
                       "b=$(seq 2000 | tr '0-9' 'a-j' | sed 's/^/beta/' | tr '\\n' ' '); "
                       "i=0; while true; do i=$((i+1)); n=$((i % %1 + 1)); "
                       "if [ $(((i / %1 + n) % 2)) -eq 0 ]; then w=kilroy; t=$a; else w=other; t=$b; fi; "
                       "'%2' %3 $n \"Title=$w e$i\" \"NotesFilm=$t\" >/dev/null || exit 1; done")
            .arg(kRecords)
            .arg(QStringLiteral(MOVARIX_CLI), quoted.join(QLatin1Char(' ')));
    // The record numbers of "FTSNo<tab>Title" lines, of those whose title
    // holds the word if one is given.
    auto numbersOf = [](const QString& lines, const QString& word) {
        std::set<int> numbers;
        for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList row = line.split(QLatin1Char('\t'));
            if (row.size() == 2 && (word.isEmpty() || row[1].split(QLatin1Char(' ')).contains(word)))
                numbers.insert(row[0].toInt());
        }
        return numbers;
    };
    // Runs a search with the given arguments and returns all record numbers on its output lines,
    // which are parsed in the same number-and-title form as the listing.
    auto found = [&](const QStringList& args) {
        const TRun search = RunCli(folder, QStringList{QStringLiteral("search")} + args);
        EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
        return numbersOf(search.out, QString());
    };
    std::mt19937 random(20261213);
    int edited = 0;
    for (int round = 0; round < 6; ++round) {
        QProcess edits;
        // A group of its own, so the kill reaches the edit the shell runs.
        edits.setChildProcessModifier([] { ::setsid(); });
        edits.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        ASSERT_TRUE(edits.waitForStarted());
        // Waits 400 to 1899 ms before the kill.
        QThread::msleep(400 + random() % 1500);
        ::kill(-pid_t(edits.processId()), SIGKILL);
        edits.waitForFinished();

        const TRun list = RunCli(folder, {QStringLiteral("list"), QStringLiteral("--kind"), QStringLiteral("film"),
                                          QStringLiteral("--fields"), QStringLiteral("FTSNo,Title")});
        ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
        // A kill never adds or removes a record: there must always be exactly six.
        ASSERT_EQ(numbersOf(list.out, QString()).size(), size_t(kRecords));
        // Each edited title ends in " e<i>", so this sums the records touched by edits across
        // rounds; it is only used to show that edits actually ran.
        edited += int(list.out.count(QLatin1String(" e")));
        // The expected sets come from the catalogue's own titles after the kill, whatever state
        // each record was left in.
        const std::set<int> kilroy = numbersOf(list.out, QStringLiteral("kilroy"));
        const std::set<int> other = numbersOf(list.out, QStringLiteral("other"));
        SCOPED_TRACE("round " + std::to_string(round) + "\n" + list.out.toStdString());
        // Title word, notes word of the alpha set (n = 1999), notes word of the beta set (n = 7),
        // and a negation must each give exactly the set that the listing implies.
        EXPECT_EQ(found({QStringLiteral("kilroy")}), kilroy);
        EXPECT_EQ(found({QStringLiteral("alphabjjj")}), kilroy);
        EXPECT_EQ(found({QStringLiteral("betah")}), other);
        EXPECT_EQ(found({QStringLiteral("--logic"), QStringLiteral("not"), QStringLiteral("kilroy")}), other);
    }
    EXPECT_GT(edited, 0) << "the edits never ran";
}

// Three loops each write 20 keys into the Main section of the same settings file at once, and all
// 60 keys must be in the file at the end.
TEST(MultiProcessTest, ProgramsWritingSettingsAtOnceKeepEachOthersKeys) {
    TTempFolder folder;
    QStringList quoted;
    for (const QString& arg : CliArgs(folder, {QStringLiteral("set"), QStringLiteral("Main")}))
        quoted << QLatin1Char('\'') + arg + QLatin1Char('\'');
    std::vector<std::unique_ptr<QProcess>> loops;
    for (const char* prefix : {"A", "B", "C"}) {
        // With prefix "A" and i = 3 the loop runs "set Main A3 3"; the first failing set ends the
        // loop with exit code 1.
        const QString script = QStringLiteral("i=0; while [ $i -lt 20 ]; do i=$((i+1)); '%1' %2 %3$i $i || exit 1; done")
                                   .arg(QStringLiteral(MOVARIX_CLI), quoted.join(QLatin1Char(' ')),
                                        QString::fromLatin1(prefix));
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        loops.push_back(std::move(process));
    }
    for (auto& loop : loops) {
        ASSERT_TRUE(loop->waitForFinished(300000));
        EXPECT_EQ(loop->exitCode(), 0);
    }
    // The file is read in-process only after every loop has finished.
    TZebINI settings(QStringLiteral("ZebINI_Prog"), folder.Path());
    settings.SetINIFileName(folder.File(QStringLiteral("cfg/Talmer-DVD.ini")));
    QStringList keys;
    settings.INIReadSection(QStringLiteral("Main"), keys);
    // 60 is 3 prefixes times 20 keys; a key dropped by any of the concurrent writes would make the
    // count lower.
    EXPECT_EQ(keys.size(), 60) << keys.join(QLatin1Char(',')).toStdString();
}

// A session with an open full-text indexer keeps adding records while another program adds a
// record and rebuilds the words table; all five records must be findable and the interface must
// show no error.
TEST(MultiProcessTest, AWindowKeepsIndexingWhenAnotherProgramRebuildsTheWordsTable) {
    TTempFolder folder;
    ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}).exitCode, 0);
    ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                              QStringLiteral("Title=kilroy one")})
                  .exitCode,
              0);
    TRecordingUserInterface ui;
    TZebINI settings(QStringLiteral("ZebINI_Prog"), folder.Path());
    settings.SetINIFileName(folder.File(QStringLiteral("cfg/Talmer-DVD.ini")));
    const QString data = folder.File(QStringLiteral("data/"));
    auto session = std::make_unique<TCatalogueSession>(data, settings, ui);
    ASSERT_TRUE(session->Open());
    // The indexer works on the session's table and data folder and is attached before the kind is
    // selected, so every add through the session is indexed.
    auto indexer = std::make_unique<TFullTextIndexer>(session->TableDVD(), data, ui);
    session->SetIndexer(indexer.get());
    indexer->OpenAtStart();
    ASSERT_TRUE(indexer->IsOpen());
    ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    // Inserts and posts through the session's table, so the attached indexer sees each record.
    auto add = [&](const QString& title) {
        TAdsTable& table = session->TableDVD();
        table.Insert();
        table.FieldByName(QStringLiteral("Title")).SetAsString(title);
        table.Post();
    };
    add(QStringLiteral("kilroy two"));
    // Another program adds and rebuilds the words table under the window.
    ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                              QStringLiteral("Title=kilroy three")})
                  .exitCode,
              0);
    // The rebuild runs in a separate process while the window's indexer stays open.
    ASSERT_EQ(RunCli(folder, {QStringLiteral("reindex")}).exitCode, 0);
    // These two adds come after the rebuild, so they exercise the indexer against the rebuilt
    // table.
    add(QStringLiteral("kilroy four"));
    add(QStringLiteral("kilroy five"));
    EXPECT_FALSE(ui.calls.join(QLatin1Char('\n')).contains(QStringLiteral("error:"))) << ui.calls.join(QLatin1Char('\n')).toStdString();
    // Detaching first means the session never holds a pointer to an indexer that has been
    // destroyed; the session itself is freed last.
    session->SetIndexer(nullptr);
    indexer.reset();
    session.reset();
    // Five hits: "one" and "three" from the command line, and "two", "four" and "five" from the
    // window.
    EXPECT_EQ(Hits(folder, QStringLiteral("kilroy")), 5);
    EXPECT_EQ(Hits(folder, QStringLiteral("five")), 1);
}

} // namespace
