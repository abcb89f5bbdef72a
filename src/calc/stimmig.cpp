#include "calc/stimmig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "calc/relationen.h"

namespace fm {

bool Stimmig(const TKoerper& k) {
  const std::array<double, 10> ist = {k.a1, k.a2, k.h, k.hs, k.s, k.G1, k.G2, k.V, k.O, k.M};
  for (double x : ist)
    if (!std::isfinite(x) || x < 0) return false;
  std::array<double, 10> soll{};
  try {
    TKoerper b = k;
    b.G1 = Grundflaeche(b, b.a1);
    b.G2 = Grundflaeche(b, b.a2);
    b.V = Volumen(b.G1, b.G2, b.h);
    b.hs = SeitenhoeheAusHoehe(b, b.h);
    b.s = SeitenkanteAusSeitenhoehe(b, b.hs);
    b.M = Mantel(b);
    b.O = Oberflaeche(b.M, b.G1, b.G2);
    soll = {b.a1, b.a2, b.h, b.hs, b.s, b.G1, b.G2, b.V, b.O, b.M};
  } catch (const std::exception&) {
    return false;
  }
  // Each compared in its own dimension: a quantity of 0 (a2 of a whole
  // pyramid, G2 with it) against the size of the body.
  constexpr int kDimension[10] = {1, 1, 1, 1, 1, 2, 2, 3, 2, 2};
  const double L = std::max({k.a1, k.a2, k.h, k.hs, k.s});
  for (int i = 0; i < 10; ++i) {
    const double groesse = std::max({std::abs(soll[i]), ist[i], std::pow(L, kDimension[i])});
    if (!(std::abs(ist[i] - soll[i]) <= 1e-6 * groesse)) return false;
  }
  return true;
}

}  // namespace fm
