// One full drawing (erase, rebuild, frame, highlights) on a canvas that
// draws nothing, so the figures are the cost of the drawing code itself.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "view/zeichnen.h"

namespace {

class LeereCanvas : public fm::Canvas {
 public:
  int width() const override { return 481; }
  int height() const override { return 497; }
  void setPenColor(fm::TFarbe c) override { benchmark::DoNotOptimize(c); }
  void moveTo(int x, int y) override { benchmark::DoNotOptimize(x + y); }
  void lineTo(int x, int y) override { benchmark::DoNotOptimize(x + y); }
};

void Zeichnung(benchmark::State& state, std::int32_t ecken) {
  fm::TKoerper k;
  k.Ecken = ecken;
  k.Kegel = ecken == 0;
  k.a1 = 8;
  k.a2 = 0;
  k.h = 4;
  k.Drehwinkel = 70;
  k.Kippwinkel = 70;
  k.Hintergrund = 0xF0F0F0;
  k.FarbeGrau = fm::kGrau;
  fm::TZeichenschalter z;
  z.a1 = z.a2 = z.h = z.hs = z.s = z.teilpyramide = true;
  LeereCanvas c;
  fm::Zeichnen(k, c, z);  // so that every measured drawing also erases
  for (auto _ : state) fm::Zeichnen(k, c, z);
  benchmark::DoNotOptimize(k.Punkte.data());
}

BENCHMARK_CAPTURE(Zeichnung, Startkoerper, 4);
BENCHMARK_CAPTURE(Zeichnung, Kegel, 0);
BENCHMARK_CAPTURE(Zeichnung, Ecken100000, 100000);
BENCHMARK_CAPTURE(Zeichnung, EckenMaximal, 2147483647);

}  // namespace
