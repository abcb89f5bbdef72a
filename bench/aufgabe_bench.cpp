// Drawing one exercise, per level: the draws, the two solver runs, the
// text. Budget: 1 ms median each.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "calc/aufgabe.h"

namespace {

void Ziehen(benchmark::State& state) {
  const int stufe = static_cast<int>(state.range(0));
  std::uint64_t blatt = 1;
  for (auto _ : state) {
    // A new sheet each time: the rejected draws vary with it.
    const fm::Aufgabe a = fm::AufgabeZiehen(blatt++, stufe, 0);
    benchmark::DoNotOptimize(a.text.data());
  }
}
BENCHMARK(Ziehen)->Name("Aufgabe/Ziehen")->ArgName("stufe")->DenseRange(1, fm::kStufen);

void Blatt(benchmark::State& state) {
  std::uint64_t blatt = 1;
  for (auto _ : state) {
    const std::vector<fm::Aufgabe> b = fm::Blatt(blatt++, 3, 6);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(Blatt)->Name("Aufgabe/Blatt_Stufe3_6Aufgaben");

}  // namespace
