// How fast the window paints the chart wheel: the worked birth (15 July 1980, 10:30, New
// York, whole-sign houses) laid out and painted at 1,000 × 1,000 pixels into an image, as the
// wheel repaints while its window is resized (antialiased, as on screen). Also the painting
// alone, over a layout made once.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "common/worked_birth.h"
#include "reading/reading_sink.h"
#include "run/chart_details.h"
#include "run/chart_wheel.h"
#include "run/run.h"
#include "wheel/wheel_layout.h"
#include "wheel_painter.h"

namespace {

using namespace zodiara;

constexpr int kSizePx = 1000;

WheelChart WorkedChart() {
    ChartState state;
    RecordingSink sink;
    RunCalculation(testing::WorkedBirthForm(), state, sink);
    return WheelChartOf(*ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined));
}

void PaintInto(QImage& image, const WheelLayout& layout) {
    QPainter painter(&image);
    ui::PaintWheel(painter, layout);
}

void BM_WheelLayoutAndPaint(benchmark::State& state) {
    const WheelChart chart = WorkedChart();
    QImage image(kSizePx, kSizePx, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        PaintInto(image, LayOutWheel(chart, kSizePx));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WheelLayoutAndPaint)->Unit(benchmark::kMillisecond);

void BM_WheelPaint(benchmark::State& state) {
    const WheelLayout layout = LayOutWheel(WorkedChart(), kSizePx);
    QImage image(kSizePx, kSizePx, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        PaintInto(image, layout);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WheelPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
