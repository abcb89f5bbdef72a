// The general solver alone: every combination of three of the thirteen
// givens it serves (the determined ones without a row of the dispatch table,
// V, O, M, and those that an angle and H fix with the smaller base), each on
// the hexagonal frustum 8 / 3 / 4 and on the cone frustum 8 / 3 / 4, and
// the latter also on the frustum turned upside down, 3 / 8 / 4.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "calc/allgemein.h"
#include "calc/namen.h"

namespace {

using fm::TGroessen;

// The thirteen quantities of the body, with the relations of the solvers.
TGroessen Koerper(int n, double a1, double a2, double h) {
  const double pi = std::numbers::pi;
  const double cot = n == 0 ? 0 : 1 / std::tan(pi / n);
  const double G1 = n == 0 ? pi * a1 * a1 : n * a1 * a1 * cot / 4;
  const double G2 = n == 0 ? pi * a2 * a2 : n * a2 * a2 * cot / 4;
  const double hs = n == 0 ? std::hypot(a1 - a2, h) : std::hypot((a1 - a2) * cot / 2, h);
  const double s = n == 0 ? hs : std::hypot((a1 - a2) / (2 * std::sin(pi / n)), h);
  const double M = n == 0 ? pi * (a1 + a2) * s : n * (a1 + a2) * hs / 2;
  const double V = h * (G1 + G2 + std::sqrt(G1 * G2)) / 3;
  const double rho = n == 0 ? 1 : cot / 2, R = n == 0 ? 1 : 1 / (2 * std::sin(pi / n));
  const double alpha = std::atan2(h, (a1 - a2) * rho) * 180 / pi;
  const double beta = std::atan2(h, (a1 - a2) * R) * 180 / pi;
  const double H = h * std::max(a1, a2) / std::abs(a1 - a2);
  return {0, a1, a2, h, hs, s, G1, G2, V, M + G1 + G2, M, alpha, beta, H};
}

bool TabellenZeile(std::array<int, 3> g) {
  static const std::array<int, 3> kZeilen[] = {
      {1, 2, 3}, {1, 2, 4}, {1, 2, 5},  {1, 3, 8}, {2, 3, 8}, {6, 7, 9}, {7, 9, 10},
      {1, 3, 4}, {2, 3, 4}, {6, 9, 10}, {1, 2, 8}, {1, 2, 9}, {1, 2, 10}};
  for (const auto& z : kZeilen)
    if (z == g) return true;
  return false;
}

void Loese(benchmark::State& state, int n, std::array<int, 3> g, bool umgekehrt) {
  const TGroessen werte = umgekehrt ? Koerper(n, 3, 8, 4) : Koerper(n, 8, 3, 4);
  for (auto _ : state) {
    const fm::TLoesung l = fm::AlleKoerper(n, g, werte);
    benchmark::DoNotOptimize(l.koerper.data());
  }
  state.counters["bodies"] = static_cast<double>(fm::AlleKoerper(n, g, werte).koerper.size());
}

const int kRegistriert = [] {
  for (int n : {6, 0})
    for (int a = 1; a <= fm::kGroessen; ++a)
      for (int b = a + 1; b <= fm::kGroessen; ++b)
        for (int c = b + 1; c <= fm::kGroessen; ++c) {
          const std::array<int, 3> g{a, b, c};
          const fm::TKombination art = fm::Kombinationsart(g, n == 0).art;
          if (TabellenZeile(g) || art == fm::TKombination::Abhaengig) continue;
          // An angle, H and a base: determined where that base is the smaller.
          const bool umgekehrt = art == fm::TKombination::Bedingt && (a == 1 || a == 6);
          std::string name = "Allgemein/n" + std::to_string(n) + "/";
          for (int i : g) name += std::string(fm::GroessenName(i, false)) + (i == c ? "" : ",");
          if (umgekehrt) name += "/umgekehrt";
          benchmark::RegisterBenchmark(name.c_str(), Loese, n, g, umgekehrt);
        }
  return 0;
}();

}  // namespace
