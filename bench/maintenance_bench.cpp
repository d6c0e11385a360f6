// The backup of a large catalogue: 10,000 records, each with a cover picture
// (a photograph-like JPEG as the program stores it, about 600 × 850 at
// quality 90) and notes, packed and verified as the "Backup" command and
// the automatic backup do it: consistent copies of the table files, the zip
// archive with its manifest, and the check that reads the archive back,
// opens the catalogue inside and counts its records and pictures against
// the live catalogue. The counters give the time of each step in seconds,
// as wall-clock time and as the CPU time of the thread that runs it (on a
// machine shared with other work the two part: the CPU time is the cost).

#include "catalogue/CatalogueSchema.h"
#include "catalogue/IndexDefinition.h"
#include "maintenance/BackupArchive.h"
#include "maintenance/ZipFile.h"
#include "pictures/JpegCodec.h"
#include "store/AdsTable.h"
#include "store/FieldDef.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <random>
#include <vector>

#include "BenchFolders.h"

namespace {

// The CPU time this thread has used, in seconds.
double ThreadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

constexpr int kRecords = 10000;
constexpr int kCovers = 24; // distinct pictures, handed out in turn

// A photograph-like cover: smooth colour fields with fine grain, so that the
// JPEG has the size of a scanned cover.
QByteArray MakeCover(int variant) {
    std::mt19937 random(unsigned(variant) + 7);
    QImage image(600, 850, QImage::Format_RGB888);
    const double a = 3 + variant % 5, b = 2 + variant % 7;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double u = x / 600.0, v = y / 850.0;
            const int grain = int(random() % 25) - 12;
            line[3 * x] = uchar(std::clamp(int(127 + 100 * std::sin(a * u + b * v)) + grain, 0, 255));
            line[3 * x + 1] = uchar(std::clamp(int(127 + 100 * std::sin(b * v - a * u * v)) + grain, 0, 255));
            line[3 * x + 2] = uchar(std::clamp(int(127 + 100 * std::cos(a * b * u * v)) + grain, 0, 255));
        }
    }
    return TJpegCodec::Encode(image, 90);
}

struct TCatalogue {
    QString folder;
    qint64 coverBytes = 0;
    qint64 fileBytes = 0;
};

const TCatalogue& Catalogue() {
    static const TCatalogue catalogue = [] {
        TCatalogue made;
        made.folder = Folder(QStringLiteral("catalogue"));
        const QString path = made.folder + QStringLiteral("DVD.ADT");
        TAdsTable::CreateTable(path, TCatalogueSchema::CreationList());
        TAdsTable table;
        table.SetDatabaseName(made.folder);
        table.SetTableName(QStringLiteral("DVD.ADT"));
        table.Open();
        for (const QString& line : TCatalogueSchema::IndexDefinitions())
            table.CreateIndex(TIndexDefinition::Parse(line).ToIndexDef());
        std::vector<QByteArray> covers;
        for (int i = 0; i < kCovers; ++i)
            covers.push_back(MakeCover(i));
        TField& title = table.FieldByName(QStringLiteral("Title"));
        TField& dvdNo = table.FieldByName(QStringLiteral("DVDNo"));
        TField& notes = table.FieldByName(QStringLiteral("NotesFilm"));
        TField& film = table.FieldByName(QStringLiteral("FilmDVD"));
        TField& picture = table.FieldByName(QStringLiteral("Picture"));
        for (int i = 0; i < kRecords; ++i) {
            if (i % 500 == 0)
                table.BeginTransaction();
            table.Insert();
            title.SetAsString(QStringLiteral("Film %1").arg(i));
            dvdNo.SetAsString(QString::number(i + 1));
            notes.SetAsString(QStringLiteral("Eine Notiz zum Film %1. ").arg(i).repeated(8));
            film.SetAsBoolean(true);
            picture.SetAsBytes(covers[size_t(i % kCovers)]);
            made.coverBytes += covers[size_t(i % kCovers)].size();
            table.Post();
            if (i % 500 == 499)
                table.Commit();
        }
        table.Checkpoint();
        table.Close();
        made.fileBytes = QFileInfo(path).size();
        return made;
    }();
    return catalogue;
}

void BM_Backup10000RecordsWithCoversAndVerify(benchmark::State& state) {
    const TCatalogue& catalogue = Catalogue();
    const QString target = Folder(QStringLiteral("backups")) + QStringLiteral("Backup.zip");
    double stage = 0, pack = 0, verify = 0;
    double stageCpu = 0, packCpu = 0, verifyCpu = 0;
    qint64 archiveBytes = 0;
    for (auto _ : state) {
        QFile::remove(target);
        QElapsedTimer clock;
        clock.start();
        double cpu = ThreadCpu();
        TBackupArchive archive(catalogue.folder + QStringLiteral("DVD.A*"), target);
        archive.Stage();
        stage += clock.nsecsElapsed() / 1e9;
        stageCpu += ThreadCpu() - cpu;
        clock.restart();
        cpu = ThreadCpu();
        TBackupManifest manifest;
        manifest.moment = QDateTime::currentDateTime();
        if (!archive.Pack(TZipFile::ZipAdd, manifest)) {
            state.SkipWithError(archive.LastError().toStdString().c_str());
            break;
        }
        pack += clock.nsecsElapsed() / 1e9;
        packCpu += ThreadCpu() - cpu;
        clock.restart();
        cpu = ThreadCpu();
        archive.Verify();
        verify += clock.nsecsElapsed() / 1e9;
        verifyCpu += ThreadCpu() - cpu;
        archiveBytes = QFileInfo(target).size();
        if (archive.Manifest().records != kRecords || archive.Manifest().pictures != kRecords)
            state.SkipWithError("the archive does not hold every record and picture");
    }
    const double runs = double(state.iterations());
    state.counters["stage_s"] = stage / runs;
    state.counters["pack_s"] = pack / runs;
    state.counters["verify_s"] = verify / runs;
    state.counters["stage_cpu_s"] = stageCpu / runs;
    state.counters["pack_cpu_s"] = packCpu / runs;
    state.counters["verify_cpu_s"] = verifyCpu / runs;
    state.counters["catalogue_MB"] = double(catalogue.fileBytes) / 1e6;
    state.counters["covers_MB"] = double(catalogue.coverBytes) / 1e6;
    state.counters["archive_MB"] = double(archiveBytes) / 1e6;
    QFile::remove(target);
}
BENCHMARK(BM_Backup10000RecordsWithCoversAndVerify)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)
    ->Repetitions(2);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
