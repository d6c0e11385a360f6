// Printing a long list with covers, in one run: a catalogue of 1,000 film
// records, each with a real JPEG cover (1000 × 1500, as a scanned DVD cover
// comes in) and a title, producer and short description, printed through the
// shipped film template:
//   - "Liste drucken" up to the first page painted in the preview (the
//     template loaded, the records laid out, the dialog opened and the
//     pages in view drawn);
//   - the whole list written into a PDF file, as the command line prints it;
//   - the same PDF printed from the preview's printer.
// The figures to meet: the first preview page within 1 s, the whole PDF
// within 5 s. The counters give the pages and the PDF's size.

#include "catalogue/CatalogueSession.h"
#include "pictures/JpegCodec.h"
#include "platform/ConsoleUserInterface.h"
#include "platform/ZebINI.h"
#include "printing/ReportRenderer.h"
#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "printing/TableReportData.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/ReportCommands.h"
#include "printing/ui/ReportPreview.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchFolders.h"

namespace {

constexpr int kRecords = 1000;
constexpr int kDistinctCovers = 40; // the records share these, each its own copy of the bytes

// A photograph-like cover: smooth colour fields with fine detail, different
// for each seed, encoded as the program stores covers (quality 90).
QByteArray MakeCover(int seed) {
    QImage image(1000, 1500, QImage::Format_RGB888);
    const double a = 3 + seed % 7, b = 5 + seed % 5, c = 0.3 * seed;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double u = x / 1000.0, v = y / 1500.0;
            line[3 * x] = uchar(127 + 120 * std::sin(a * u + 3 * v + c));
            line[3 * x + 1] = uchar(127 + 120 * std::sin(b * v - 2 * u + (x % 7) * 0.05));
            line[3 * x + 2] = uchar(127 + 120 * std::cos(5 * u * v + c + (y % 5) * 0.07));
        }
    }
    return TJpegCodec::Encode(image, 90);
}

// The catalogue with its records, made once for the run.
class TListCatalogue {
public:
    TListCatalogue()
        : folder_(Folder(QStringLiteral("catalogue"))), ui_(TConsoleUserInterface::TAnswer::No, nullptr),
          settings_(QStringLiteral("ZebINI_Prog"), folder_),
          session_((settings_.SetINIFileName(folder_ + QStringLiteral("Talmer-DVD.ini")), folder_), settings_, ui_) {
        if (!session_.Open())
            qFatal("the benchmark catalogue does not open");
        session_.SelectKind(TDvdKind::Film);
        std::vector<QByteArray> covers;
        for (int i = 0; i < kDistinctCovers; ++i)
            covers.push_back(MakeCover(i));
        TAdsTable& table = session_.TableDVD();
        table.BeginTransaction();
        for (int i = 0; i < kRecords; ++i) {
            table.Insert();
            table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Film Nummer %1").arg(i + 1));
            table.FieldByName(QStringLiteral("Producer")).SetAsString(QStringLiteral("Studio %1").arg(i % 37));
            table.FieldByName(QStringLiteral("ShortDescription"))
                .SetAsString(QStringLiteral("Ein Film über **Nummer %1** und seine Freunde.").arg(i + 1));
            table.FieldByName(QStringLiteral("Picture")).SetAsBytes(covers[size_t(i % kDistinctCovers)]);
            table.Post();
        }
        table.Commit();
    }
    const QString& ProgramFolder() const { return folder_; }
    TAdsTable& Table() { return session_.TableDVD(); }
    TUserInterface& Ui() { return ui_; }

private:
    QString folder_;
    TConsoleUserInterface ui_;
    TZebINI settings_;
    TCatalogueSession session_;
};

TListCatalogue& Catalogue() {
    static TListCatalogue catalogue;
    return catalogue;
}

TReportLayout FilmLayout() {
    return TReportTemplate::Load(
        TReportTemplates::Prepare(Catalogue().ProgramFolder(), QStringLiteral("German"), TDvdKind::Film));
}

// "Liste drucken" until the preview has drawn its first page. The window's
// picture is saved once, to look at.
void BM_PreviewFirstPage(benchmark::State& state) {
    TListCatalogue& catalogue = Catalogue();
    int pages = 0, painted = 0;
    QImage shown;
    for (auto _ : state) {
        TReportCommands commands(catalogue.Ui(), nullptr);
        commands.SetRunDialog([&](QDialog& dialog) {
            auto* preview = dynamic_cast<TReportPreview*>(&dialog);
            if (!preview) {
                state.SkipWithError("no preview");
                return;
            }
            preview->resize(900, 1000);
            preview->show();
            shown = preview->grab().toImage(); // draws the visible page
            pages = preview->PageCount();
            painted = preview->Pages().PaintedPages();
            preview->close();
        });
        commands.PrintList(catalogue.ProgramFolder(), QStringLiteral("German"), TDvdKind::Film, catalogue.Table());
    }
    shown.save(Folder(QStringLiteral("out")) + QStringLiteral("preview.png"));
    state.counters["pages"] = pages;
    state.counters["painted"] = painted;
}

// The whole list into a PDF file, as `movarix-cli print` writes it.
void BM_WholePdf(benchmark::State& state) {
    TListCatalogue& catalogue = Catalogue();
    const TReportLayout layout = FilmLayout();
    const QString path = Folder(QStringLiteral("out")) + QStringLiteral("list.pdf");
    int pages = 0;
    for (auto _ : state) {
        TTableReportData data(catalogue.Table());
        pages = TReportRenderer::WritePdf(layout, data, path);
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = double(QFileInfo(path).size()) / (1 << 20);
}

// The whole list printed into a PDF file from the preview's printer.
void BM_PreviewPrintToPdf(benchmark::State& state) {
    TListCatalogue& catalogue = Catalogue();
    const TReportLayout layout = FilmLayout();
    const QString path = Folder(QStringLiteral("out")) + QStringLiteral("preview.pdf");
    int pages = 0;
    for (auto _ : state) {
        TTableReportData data(catalogue.Table());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setFullPage(true);
        TReportRenderer renderer(layout, data);
        pages = renderer.Print(printer);
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = double(QFileInfo(path).size()) / (1 << 20);
}

// Where the PDF's time goes, per cover: the decode at the scale it prints
// at (1000 × 1500 at 1/4 for a box of 213 × 318 pixels at 200 dpi) and the
// JPEG the PDF writer makes of that again.
QImage PrintedCover() {
    return TJpegCodec::Decode(MakeCover(1), 4);
}

void BM_CoverDecodeForPrint(benchmark::State& state) {
    const QByteArray jpeg = MakeCover(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(TJpegCodec::Decode(jpeg, 4));
}

void BM_CoverReencodedInPdf(benchmark::State& state) {
    const QImage image = PrintedCover();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        writer.write(image);
        benchmark::DoNotOptimize(bytes);
    }
}

// Printing decodes the next page's covers on a second thread: the time is
// the wall clock's, the CPU time that of the whole process.
BENCHMARK(BM_CoverDecodeForPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverReencodedInPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WholePdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_PreviewPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Catalogue(); // the records are made before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Where the PDF files and the preview's picture are, when they are kept.
    if (qEnvironmentVariableIsSet("MOVARIX_BENCH_KEEP")) {
        WorkDir().setAutoRemove(false);
        std::printf("output: %s\n", qPrintable(Folder(QStringLiteral("out"))));
    }
    return 0;
}
