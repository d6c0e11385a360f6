// Covers in a real catalogue, in one run:
//   - opening a record whose cover is a 2000 × 3000 JPEG and showing it: the
//     move to the record, the picture step of the record change on the film
//     page's picture panel (copy into "image.jpg", decode at the thumb
//     scale, fit) and the control's paint on screen; the same in a viewer
//     sized control that decodes the full picture;
//   - decoding the same file alone (full size, and at the panel's scale);
//   - a page of the list grid scrolled with and without the cover column.
// At the end the figures are printed: milliseconds per open (target: under
// 100) and the ratios against the decode alone, from wall time in the same
// run.

#include "BenchFolders.h"

#include "catalogue/CatalogueSession.h"
#include "catalogue/GridModel.h"
#include "pictures/CoverCache.h"
#include "pictures/JpegCodec.h"
#include "pictures/PictureStore.h"
#include "pictures/ui/CoverHeader.h"
#include "pictures/ui/PictureCommands.h"
#include "pictures/ui/ZebImage.h"
#include "platform/ConsoleUserInterface.h"
#include "platform/ZebINI.h"
#include "store/AdsTable.h"

#include <QApplication>
#include <QFrame>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kCoverRecords = 12;
constexpr int kGridRecords = 20000;

// A photograph-like picture (smooth colour fields with fine detail).
QImage Photo(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            line[3 * x] = uchar(127 + 120 * std::sin(6 * u + 3 * v + seed));
            line[3 * x + 1] = uchar(127 + 120 * std::sin(9 * v - 2 * u + (x % 7) * 0.05));
            line[3 * x + 2] = uchar(127 + 120 * std::cos(5 * u * v + (y % 5) * 0.07 + seed));
        }
    }
    return image;
}

const QByteArray& Cover() {
    static const QByteArray jpeg = TJpegCodec::Encode(Photo(2000, 3000, 0), 90);
    return jpeg;
}

// One catalogue for the run: kCoverRecords films with the big cover.
struct TCatalogue {
    TCatalogue(const QString& folder, int records, const std::function<QByteArray(int)>& picture)
        : settings(QStringLiteral("ZebINI_Prog"), folder), ui(TConsoleUserInterface::TAnswer::Yes) {
        settings.SetINIFileName(folder + QStringLiteral("Talmer-DVD.ini"));
        session = std::make_unique<TCatalogueSession>(folder, settings, ui);
        session->Open();
        session->SelectKind(TDvdKind::Film);
        TAdsTable& table = session->TableDVD();
        for (int i = 1; i <= records; ++i) {
            table.Insert();
            table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Film %1").arg(i));
            const QByteArray bytes = picture(i);
            if (!bytes.isEmpty())
                table.FieldByName(QStringLiteral("Picture")).SetAsBytes(bytes);
            table.Post();
        }
        table.First();
    }
    TZebINI settings;
    TConsoleUserInterface ui;
    std::unique_ptr<TCatalogueSession> session;
};

TCatalogue& CoverCatalogue() {
    static TCatalogue catalogue(Folder(QStringLiteral("covers")), kCoverRecords,
                                [](int) { return Cover(); });
    return catalogue;
}

// The film page's "2. Teil" as the main window has it: the picture panel
// on screen with "BildDirektLaden" on.
struct TPanelWindow {
    TPanelWindow() {
        TAdsTable& table = CoverCatalogue().session->TableDVD();
        TPictureCommands::TSettings settings;
        settings.bmp = [] { return false; };
        settings.loadDirectly = [] { return true; };
        settings.picturePath = [] { return QString(); };
        settings.setPicturePath = [](const QString&) {};
        window.resize(900, 500);
        commands = new TPictureCommands(&window, table, CoverCatalogue().ui, Folder(QStringLiteral("covers")),
                                        settings);
        auto* layout = new QHBoxLayout(&window);
        layout->addStretch(1);
        layout->addWidget(commands->CreatePanel(0, &window));
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    TPictureCommands* commands = nullptr;
};

void NextRecord(TAdsTable& table) {
    table.Next();
    if (table.Eof())
        table.First();
}

void BM_OpenRecordShowCoverInPanel(benchmark::State& state) {
    TPanelWindow panel;
    TAdsTable& table = CoverCatalogue().session->TableDVD();
    TZebImage& image = panel.commands->Image(0);
    for (auto _ : state) {
        NextRecord(table);
        panel.commands->RecordChanged(0, true);
        image.repaint();
    }
    state.counters["decoded_w"] = image.PicW();
    state.counters["scale_denom"] = image.Picture().JpegScale();
}

void BM_OpenRecordShowCoverFullSize(benchmark::State& state) {
    // What the viewer does: the full picture, fitted into a screen-sized
    // control.
    TAdsTable& table = CoverCatalogue().session->TableDVD();
    TPictureStore store(table, Folder(QStringLiteral("covers")));
    TZebImage image;
    image.resize(1280, 1000);
    image.show();
    QApplication::processEvents();
    for (auto _ : state) {
        NextRecord(table);
        image.LoadStored(store);
        image.SetStretch(true);
        image.repaint();
    }
    state.counters["decoded_w"] = image.PicW();
}

void BM_DecodeFileAloneFull(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TJpegCodec::Decode(Cover(), 1, TJpegDct::Quality).constBits());
}

void BM_DecodeFileAlonePanelScale(benchmark::State& state) {
    const int scale = TJpegCodec::ThumbScale(2000, 3000, 254, 360);
    for (auto _ : state)
        benchmark::DoNotOptimize(TJpegCodec::Decode(Cover(), scale, TJpegDct::Speed).constBits());
    state.counters["scale_denom"] = scale;
}

BENCHMARK(BM_OpenRecordShowCoverInPanel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeFileAlonePanelScale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenRecordShowCoverFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeFileAloneFull)->Unit(benchmark::kMillisecond)->UseRealTime();

// 20,000 films, each with its own small cover (a 400 × 600 JPEG).
TCatalogue& GridCatalogue() {
    static const QImage base = Photo(400, 600, 1);
    static TCatalogue catalogue(Folder(QStringLiteral("grid")), kGridRecords, [](int i) {
        QImage picture = base;
        // Each cover its own bytes: a band of the record's number.
        picture.fill(QColor::fromHsv(i % 360, 200, 200).rgb());
        return TJpegCodec::Encode(picture.scaled(200, 300), 90);
    });
    return catalogue;
}

// One page down the grid and paint, as a held Page Down key does; the
// cover column's covers are asked for by that paint and painted when they
// arrive (counted in the next pages).
void ScrollGrid(benchmark::State& state, bool covers) {
    TAdsTable& table = GridCatalogue().session->TableDVD();
    TGridModel model(table);
    model.SetColumns({TColumnDef{QStringLiteral("Title"), 30, QStringLiteral("Titel"), QString()}});
    QTableView grid;
    grid.setModel(&model);
    grid.resize(800, 600);
    std::unique_ptr<TCoverCache> cache;
    if (covers) {
        cache = std::make_unique<TCoverCache>(table, QSize(36, 48));
        TCoverHeader::Show(&grid, cache.get(), [&model](int row) { return model.RecNoAt(row); });
    }
    grid.show();
    QApplication::processEvents();
    QScrollBar* bar = grid.verticalScrollBar();
    int rows = 0;
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        grid.viewport()->repaint();
        grid.verticalHeader()->viewport()->repaint();
        QApplication::processEvents(); // covers that have arrived
        rows += bar->pageStep();
    }
    state.counters["rows_per_page"] = bar->pageStep();
    state.counters["rows_per_s"] = benchmark::Counter(rows, benchmark::Counter::kIsRate);
}

void BM_GridPagePlain(benchmark::State& state) {
    ScrollGrid(state, false);
}
void BM_GridPageWithCovers(benchmark::State& state) {
    ScrollGrid(state, true);
}
BENCHMARK(BM_GridPagePlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridPageWithCovers)->Unit(benchmark::kMillisecond)->UseRealTime();

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
                cpu_[run.benchmark_name()] = run.GetAdjustedCPUTime();
                const auto rows = run.counters.find("rows_per_page");
                if (rows != run.counters.end())
                    rowsPerPage_[run.benchmark_name()] = rows->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        auto time = [&](const std::string& name) {
            auto it = times_.find(name);
            return it == times_.end() ? 0.0 : it->second;
        };
        auto cpu = [&](const std::string& name) {
            auto it = cpu_.find(name);
            return it == cpu_.end() ? 0.0 : it->second;
        };
        // Wall time is what the user waits; CPU time is what a machine
        // shared with other work disturbs less.
        auto line = [&](const char* what, const std::string& open, const std::string& decode) {
            std::printf("  %-20s wall %6.1f ms = %.2f x decode alone; cpu %6.1f ms = %.2f x decode alone\n", what,
                        time(open), time(open) / time(decode), cpu(open), cpu(open) / cpu(decode));
        };
        std::printf("\nOpen a record with a 2000x3000 JPEG cover and show it (target < 100 ms):\n");
        line("panel (thumb scale):", "BM_OpenRecordShowCoverInPanel/real_time", "BM_DecodeFileAlonePanelScale/real_time");
        line("full size (viewer):", "BM_OpenRecordShowCoverFullSize/real_time", "BM_DecodeFileAloneFull/real_time");
        // The cover column makes rows taller, so a page holds fewer: the
        // time per row scrolled past is the fair comparison.
        auto perRow = [&](const std::string& name) {
            const auto rows = rowsPerPage_.find(name);
            return rows == rowsPerPage_.end() || rows->second <= 0 ? 0.0 : time(name) / rows->second;
        };
        const double plain = perRow("BM_GridPagePlain/real_time");
        const double covers = perRow("BM_GridPageWithCovers/real_time");
        std::printf("Grid of %d records, Page Down and paint: plain %.3f ms per row, with covers %.3f ms per row "
                    "(%.2f x)\n",
                    kGridRecords, plain, covers, covers / plain);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> cpu_;
    std::map<std::string, double> rowsPerPage_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
