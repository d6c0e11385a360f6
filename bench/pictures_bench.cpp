// The picture codecs in one run:
//   - a 4000 × 3000 JPEG cover decoded and fitted into the film panel's
//     picture (254 × 360) with ShowThumb (the library decodes at 1/8) against
//     the full-size decode the control would do without it;
//   - our GIF decoder against Qt's own GIF reader on the same files.
// At the end the ratios are printed (full / thumb; ours / Qt), from CPU
// time, which a machine shared with other work disturbs less.

#include "pictures/GIFImage.h"
#include "pictures/GifDecoder.h"
#include "pictures/JpegCodec.h"
#include "pictures/Picture.h"
#include "pictures/PictureView.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

const QSize kPanel(254, 360); // PanelBildFilm (264) less its 5-pixel border

// A photograph-like 4000 × 3000 picture (smooth colour fields with detail),
// encoded as the program encodes: baseline, quality 90.
const QByteArray& Cover() {
    static const QByteArray jpeg = [] {
        QImage image(4000, 3000, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                const double u = x / 4000.0, v = y / 3000.0;
                line[3 * x] = uchar(127 + 120 * std::sin(6 * u + 3 * v));
                line[3 * x + 1] = uchar(127 + 120 * std::sin(9 * v - 2 * u + (x % 7) * 0.05));
                line[3 * x + 2] = uchar(127 + 120 * std::cos(5 * u * v + (y % 5) * 0.07));
            }
        }
        return TJpegCodec::Encode(image, 90);
    }();
    return jpeg;
}

// Load, decode at the chosen scale, fit and paint into the panel, as the
// record change does.
void DecodeAndFit(benchmark::State& state, bool showThumb) {
    const QByteArray& jpeg = Cover();
    QImage back(kPanel, QImage::Format_RGB32);
    QImage panel(kPanel, QImage::Format_RGB32);
    int scale = 0;
    for (auto _ : state) {
        TPicture picture;
        TPictureView view(picture);
        view.SetShowThumb(showThumb);
        picture.LoadJpeg(jpeg);
        view.PictureChanged(kPanel);
        view.SetStretch(true, kPanel);
        QPainter painter(&panel);
        view.Paint(painter, kPanel, back, 0);
        scale = picture.JpegScale();
    }
    state.counters["scale_denom"] = scale;
}

void BM_CoverFitFullDecode(benchmark::State& state) {
    DecodeAndFit(state, false);
}
void BM_CoverFitShowThumb(benchmark::State& state) {
    DecodeAndFit(state, true);
}
BENCHMARK(BM_CoverFitFullDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverFitShowThumb)->Unit(benchmark::kMillisecond);

const char* const kGifs[] = {"bench.gif", "large.gif", "animated.gif"};

QByteArray Gif(int index) {
    QFile file(QStringLiteral(MOVARIX_TEST_DATA "/pictures/") + QLatin1String(kGifs[index]));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void BM_GifOurs(benchmark::State& state) {
    const QByteArray bytes = Gif(int(state.range(0)));
    for (auto _ : state) {
        TGIFImage gif;
        gif.LoadFromData(bytes);
        gif.Decode();
        gif.StopAnimation();
        benchmark::DoNotOptimize(gif.Frames().data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.SetLabel(kGifs[state.range(0)]);
}

void BM_GifQt(benchmark::State& state) {
    QByteArray bytes = Gif(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "gif");
        int frames = 0;
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            ++frames;
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.SetLabel(kGifs[state.range(0)]);
}
BENCHMARK(BM_GifOurs)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GifQt)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Collects the times for the ratio table.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        auto time = [&](const std::string& name) {
            auto it = times_.find(name);
            return it == times_.end() ? 0.0 : it->second;
        };
        std::printf("\nCover 4000x3000 into %dx%d: full decode / ShowThumb = %.1fx\n", kPanel.width(),
                    kPanel.height(), time("BM_CoverFitFullDecode") / time("BM_CoverFitShowThumb"));
        for (int i = 0; i < 3; ++i) {
            const std::string suffix = "/" + std::to_string(i);
            std::printf("GIF %-13s ours / Qt = %.2f\n", kGifs[i],
                        time("BM_GifOurs" + suffix) / time("BM_GifQt" + suffix));
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // Qt's image plugins
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
