// The window draws all eighteen pictures once at start-up; together they
// should take well under 10 ms.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "assets/pictures.h"
#include "fonts/font_configuration.h"

namespace {

using tamsel::assets::DrawPicture;
using tamsel::assets::kPictureCount;
using tamsel::assets::PictureId;

void DrawAll() {
  for (int i = 0; i < kPictureCount; ++i) {
    QImage picture = DrawPicture(static_cast<PictureId>(i));
    benchmark::DoNotOptimize(picture);
  }
}

// Registered first so that it runs first: the one draw the program really
// does, with the font database and glyph caches still cold.
void BM_FirstDrawOfAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    DrawAll();
  }
}
BENCHMARK(BM_FirstDrawOfAllPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DrawAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    DrawAll();
  }
}
BENCHMARK(BM_DrawAllPictures)->Unit(benchmark::kMillisecond);

void BM_DrawOnePicture(benchmark::State& state) {
  const auto id = static_cast<PictureId>(state.range(0));
  for (auto _ : state) {
    QImage picture = DrawPicture(id);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_DrawOnePicture)->DenseRange(0, kPictureCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the program starts: fontconfig with the program's own configuration,
  // never the system's files, so that the first draw costs what it costs
  // there.
  tamsel::fonts::UseOwnFontConfiguration();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
