// One full drawing on the drawing area's real image (erase, rebuild, frame,
// highlights), at the size the window has on a 1024 x 768 screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>

#include "ui/controls.h"
#include "view/zeichnen.h"

namespace {

void Bild(benchmark::State& state, std::int32_t ecken) {
  fm::ui::PaintBox box(nullptr);
  box.resize(577, 596);
  box.setColor(QColor(0xEF, 0xEF, 0xEF));
  fm::TKoerper k;
  k.Ecken = ecken;
  k.Kegel = ecken == 0;
  k.a1 = 8;
  k.a2 = ecken == 0 ? 3 : 0;
  k.h = 4;
  k.Drehwinkel = 70;
  k.Kippwinkel = 70;
  k.Hintergrund = 0xEFEFEF;
  k.FarbeGrau = fm::kGrau;
  fm::TZeichenschalter z;
  z.a1 = z.a2 = z.h = z.hs = z.s = z.teilpyramide = true;
  fm::Zeichnen(k, box, z);
  for (auto _ : state) fm::Zeichnen(k, box, z);
  benchmark::DoNotOptimize(box.image().constBits());
}

BENCHMARK_CAPTURE(Bild, Startkoerper, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bild, Kegel, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bild, Ecken100000, 100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
