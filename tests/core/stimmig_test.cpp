// Whether a state's ten quantities are one body: what the solvers leave is,
// what a refused pass leaves (the last body with a typed value, or values
// as shown) is not.

#include "calc/stimmig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/allgemein.h"

namespace fm::test {
namespace {

TKoerper Koerper(int ecken, const TGroessen& g) {
  TKoerper k;
  k.Ecken = ecken;
  k.Kegel = ecken == 0;
  for (int i = 1; i <= 10; ++i) k.Groesse(i) = g[i];
  return k;
}

// The body of a1, a2 and h as the general solver computes it; with `aus`
// given it is found again from those three of its quantities.
TKoerper Berechnet(int ecken, double a1, double a2, double h, std::array<int, 3> aus = {1, 2, 3}) {
  TGroessen w{};
  w[1] = a1;
  w[2] = a2;
  w[3] = h;
  const TGroessen g = AlleKoerper(ecken, {1, 2, 3}, w).koerper.at(0);
  const TLoesung l = AlleKoerper(ecken, aus, g);
  EXPECT_EQ(l.art, TLoesungsart::Koerper);
  return Koerper(ecken, l.koerper.at(0));
}

TEST(Stimmig, SolvedBodiesAreAndRefusedStatesAreNot) {
  struct Fall {
    std::string name;
    TKoerper k;
    bool stimmig;
  };
  auto mit = [](TKoerper k, const std::function<void(TKoerper&)>& aendern) {
    aendern(k);
    return k;
  };
  const TKoerper quadrat = Berechnet(4, 8, 3, 4);
  const Fall faelle[] = {
      {"square frustum", quadrat, true},
      {"cone frustum", Berechnet(0, 6, 3, 4), true},
      {"whole pyramid", Berechnet(5, 8, 0, 4), true},
      {"prism", Berechnet(3, 5, 5, 2), true},
      {"hexagon found from V, O and M", Berechnet(6, 7, 2, 3, {8, 9, 10}), true},
      {"cone found from r2, s and M", Berechnet(0, 6, 3, 4, {2, 5, 10}), true},
      {"last body with s typed", mit(quadrat, [](TKoerper& k) { k.s = 100; }), false},
      {"last body with a1 typed", mit(quadrat, [](TKoerper& k) { k.a1 = 9; }), false},
      {"values as shown, two decimals",
       mit(quadrat,
           [](TKoerper& k) {
             for (int i = 1; i <= 10; ++i) k.Groesse(i) = std::round(k.Groesse(i) * 100) / 100;
           }),
       false},
      {"negative height", mit(quadrat, [](TKoerper& k) { k.h = -k.h; }), false},
      {"not a number",
       mit(quadrat, [](TKoerper& k) { k.V = std::numeric_limits<double>::quiet_NaN(); }), false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Stimmig(f.k), f.stimmig) << f.name;
}

}  // namespace
}  // namespace fm::test
