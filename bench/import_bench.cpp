// The semicolon import as the program runs it (catalogue session, record
// rules, words table kept current, the last disc number written to the
// settings per record) against its floor in plain SQLite: the same rows, one
// INSERT and one commit each, in WAL mode with synchronous=FULL (what a
// catalogue post asks of the disk).
//   - BM_Import_Ours/N          import of N lines (title, director, 40-word
//                               notes) into an empty catalogue with its
//                               words table;
//   - BM_Import_SqliteCommits/N N single-row commits of the same text.
// Wall time is what counts here (the disk flushes); the ratio is printed at
// the end.

#include "app/ApplicationCore.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/Datenbank.h"
#include "exchange/SemicolonImport.h"
#include "fulltext/FullTextIndexer.h"
#include "platform/ConsoleUserInterface.h"
#include "platform/TextFile.h"
#include "platform/ZebINI.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "BenchFolders.h"

namespace {

// Built once on the first call and reused by every run of BM_Import_Ours.
TUserInterface& QuietUi() {
    static TConsoleUserInterface ui(TConsoleUserInterface::TAnswer::Yes, nullptr, nullptr);
    return ui;
}

// The words include umlauts and ß, so the generated text holds characters that take more than one
// byte in UTF-8.
const char* const kWords[] = {"Film", "Musik", "Konzert", "Live", "Edition", "Teil", "Staffel", "Folge",
                              "Größe", "Straße", "über", "Müller", "König", "Nacht", "Liebe", "Krieg",
                              "Frieden", "Geschichte", "Abenteuer", "Reise", "Welt", "Stadt", "Fluss",
                              "Berg", "Meer", "Wald", "Haus", "Familie", "Drache", "Ritter", "Schloss",
                              "Zauberer", "Detektiv", "Geheimnis", "Rückkehr", "Zukunft", "Traum", "Oper"};

struct TLine {
    QString title, director, notes;
};

// A fixed seed makes both benchmarks get identical text for the same count. Each word is a table
// entry followed by a number below 500, such as "Reise217".
std::vector<TLine> Lines(int count) {
    std::mt19937 random(20241213);
    // words(n) joins n such words with single spaces: the title gets 3, the director 2 and the
    // notes 40.
    auto words = [&](int n) {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QString::fromUtf8(kWords[random() % std::size(kWords)]) + QString::number(random() % 500);
        return out.join(QLatin1Char(' '));
    };
    std::vector<TLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({words(3), words(2), words(40)});
    return lines;
}

// Holds the wall time of the last timed run of each benchmark, under "ours" and "sqlite", for main
// to turn into the ratio.
std::map<std::string, double>& Seconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

void BM_Import_Ours(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::vector<TLine> lines = Lines(count);
    QStringList text;
    for (const TLine& line : lines)
        text << line.title + QLatin1Char(';') + line.director + QLatin1Char(';') + line.notes;
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        // Writing the file, the settings, opening the catalogue and building the words table all
        // stay outside the measured time.
        state.PauseTiming();
        // run++ gives each iteration its own folder, so every import starts on an empty catalogue
        // and not on one holding earlier rows.
        const QString folder = Folder(QStringLiteral("import%1_%2").arg(count).arg(run++));
        const QString file = folder + QStringLiteral("import.txt");
        TTextFile::WriteLines(file, text);
        TZebINI settings(QStringLiteral("Movarix"), folder);
        settings.SetINIFileName(folder + QStringLiteral("Talmer-DVD.ini"));
        // Automatic disc numbers: every post writes the last one.
        settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("DVDNrInc"), true);
        TApplicationCore core(folder, settings, QuietUi());
        if (!core.Start() || !core.Session().SelectKind(TDvdKind::Film)) {
            state.SkipWithError("the catalogue could not be opened");
            return;
        }
        // The words table exists before the import, as in a catalogue in use.
        core.Indexer()->BuildIndex(TFullTextIndexer::ProgramSegmentSize);
        state.ResumeTiming();
        // The steady clock measures only the Run call. The value is overwritten each iteration, so
        // it holds the last run, the only one with Iterations(1).
        const auto start = std::chrono::steady_clock::now();
        const int added = TSemicolonImport(core.Session(), {QStringLiteral("Title"), QStringLiteral("Director"),
                                                            QStringLiteral("NotesFilm")})
                              .Run(file);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // A count that differs from the number of lines marks the run as failed, but the catalogue
        // is still closed afterwards.
        if (added != count)
            state.SkipWithError("not every line was imported");
        core.Close();
        state.ResumeTiming();
    }
    // The store takes place after the loop, so a run that returned early on an open failure leaves
    // no entry and no ratio is printed.
    Seconds()["ours"] = seconds;
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_Import_SqliteCommits(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::vector<TLine> lines = Lines(count);
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh folder per iteration means the table is always created new, with the same empty
        // start as the import.
        const QString path = Folder(QStringLiteral("plain%1_%2").arg(count).arg(run++)) + QStringLiteral("plain.db");
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // The table has only the three text columns and an integer key, with no index and no words
        // table, which makes it the floor the import is measured against.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                         "CREATE TABLE records(recno INTEGER PRIMARY KEY, title TEXT, director TEXT, notes TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO records(title, director, notes) VALUES(?,?,?)", -1, &insert, nullptr);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (const TLine& line : lines) {
            const QByteArray title = line.title.toUtf8(), director = line.director.toUtf8(),
                             notes = line.notes.toUtf8();
            // The explicit BEGIN and COMMIT around each row force one commit, and so one flush
            // under synchronous=FULL, per line: 1000 lines make 1000 commits.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because the QByteArrays are destroyed
            // at the end of each loop pass.
            sqlite3_bind_text(insert, 1, title.constData(), int(title.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, director.constData(), int(director.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, notes.constData(), int(notes.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("the insert failed");
            // The reset lets the same prepared insert be stepped for the next row, whose binds
            // replace these.
            sqlite3_reset(insert);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        sqlite3_finalize(insert);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    Seconds()["sqlite"] = seconds;
    state.SetItemsProcessed(state.iterations() * count);
}

// Real time is used because the cost lies in disk flushes, which CPU time would miss. One
// iteration at 1000 lines keeps the run short.
BENCHMARK(BM_Import_Ours)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Import_SqliteCommits)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& s = Seconds();
    // The ratio needs both entries and a positive SQLite time, so a filter that runs only one
    // benchmark prints nothing. For example, 2.4 s against 1.2 s prints 2.00.
    if (s.count("ours") && s.count("sqlite") && s.at("sqlite") > 0)
        std::printf("\nimport (wall) / single-row SQLite commits (wall): %.2f\n", s.at("ours") / s.at("sqlite"));
    return 0;
}
