// The fill height from a volume, the one computation of the body in use that
// runs per keystroke and per fill mark: per corner count, on the shapes
// where the closed form works hardest (a vessel narrowing to an apex, one
// standing on it, one with nearly straight walls), volumes from empty to
// brim. Before anything is measured, each answer must give its volume back.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/anwendung.h"
#include "calc/loeser.h"
#include "core/fake_form.h"

namespace {

struct Fall {
  fm::TGefaess g;
  double v;
};

std::vector<Fall> Faelle(int ecken) {
  struct Form {
    double a1, a2, h;
    bool gedreht;
  };
  const Form formen[] = {
      {8, 0, 4, false},
      {8, 0, 4, true},
      {4, 4 * (1 + 1e-12), 3, false},
      {1, 0.5, 1000, true},
  };
  std::vector<Fall> faelle;
  for (const Form& form : formen) {
    fm::TKoerper k;
    k.Ecken = ecken;
    k.Kegel = ecken == 0;
    k.a1 = form.a1;
    k.a2 = form.a2;
    k.h = form.h;
    fm::test::FakeForm f;
    fm::a1a2h(k, f);
    const fm::TGefaess g = fm::Gefaess(k, form.gedreht);
    for (int i = 0; i <= 16; ++i) {
      const double v = g.V * (i == 16 ? 1 - 1e-12 : i / 16.0);
      const double zurueck = fm::Fuellmenge(g, fm::Fuellhoehe(g, v));
      if (std::fabs(zurueck - v) > 1e-9 * v) {
        std::fprintf(stderr, "n %d: volume %.17g comes back as %.17g\n", ecken, v, zurueck);
        std::abort();
      }
      faelle.push_back({g, v});
    }
  }
  return faelle;
}

void Fuellhoehe(benchmark::State& state, int ecken) {
  const std::vector<Fall> faelle = Faelle(ecken);
  std::size_t i = 0;
  for (auto _ : state) {
    const Fall& f = faelle[i];
    benchmark::DoNotOptimize(fm::Fuellhoehe(f.g, f.v));
    if (++i == faelle.size()) i = 0;
  }
}

// The most marks the window draws, each through the fill height.
void Eichstriche(benchmark::State& state) {
  const fm::TGefaess g = Faelle(0).front().g;
  for (auto _ : state) benchmark::DoNotOptimize(fm::Eichstriche(g, g.V / fm::kEichstricheMax));
}

const bool kAngemeldet = [] {
  for (int ecken : {0, 3, 4, 6, 100})
    benchmark::RegisterBenchmark(("Fuellhoehe/n" + std::to_string(ecken)).c_str(), Fuellhoehe,
                                 ecken);
  benchmark::RegisterBenchmark("Eichstriche/1000", Eichstriche)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
