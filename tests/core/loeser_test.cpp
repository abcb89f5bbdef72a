// The solvers on bodies with known values, and on a few hundred generated
// bodies against an independent computation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/fake_form.h"
#include "core/loeser_hilfen.h"

namespace fm::test {
namespace {

constexpr double pi = std::numbers::pi;
const double wurzel3 = std::sqrt(3.0);
const double wurzel7 = std::sqrt(7.0);
const double wurzel13 = std::sqrt(13.0);

// Runs one solver on three quantities of a body, everything else nonsense.
TKoerper Loese(const LoeserMitGegebenen& l, int ecken, const Groessen& koerper, double rest,
               FakeForm& f) {
  Groessen gegeben;
  for (int i : l.gegeben) gegeben[i] = koerper[i];
  TKoerper k = Ausgangszustand(ecken, gegeben, rest);
  l.loeser(k, f);
  return k;
}

// A body, its known values and the solvers that find it from three of them.
struct Koerperfall {
  const char* name;
  int ecken;
  long double a1, a2, h;
  Groessen bekannt;
  int stellen;
  std::vector<std::string_view> loeser;
};

const std::vector<std::string_view> kBeideKanten = {"a1a2h", "a1a2hs", "a1a2s",
                                                    "a1a2V", "a1a2O",  "a1a2M"};
// a1hsho takes the upper base as the larger one and finds another body for
// these (a2 < a1); LoeserEinzelfaelle has what it finds.
const std::vector<std::string_view> kAusserA1hsho = {"a1a2h",  "a1a2hs", "a1a2s",   "a1a2V",
                                                     "a1a2O",  "a1a2M",  "a1hV",    "a2hoV",
                                                     "a2hsho", "Gr2OM",  "OGr1Gr2", "Gr1OM"};
std::vector<std::string_view> Alle() {
  std::vector<std::string_view> alle;
  for (const auto& l : kLoeser) alle.push_back(l.name);
  return alle;
}

// clang-format off
const Koerperfall kKoerper[] = {
    {"square pyramid 8/0/4", 4, 8, 0, 4,
     {.a1 = 8, .a2 = 0, .h = 4, .hs = 5.657, .s = 6.928, .G1 = 64, .G2 = 0, .V = 85.333,
      .O = 154.510, .M = 90.510}, 3, kBeideKanten},
    {"square frustum 8/3/4", 4, 8, 3, 4,
     {.a1 = 8, .a2 = 3, .h = 4, .hs = 4.717, .s = 5.339, .G1 = 64, .G2 = 9, .V = 129.333,
      .O = 176.774, .M = 103.774}, 3, kAusserA1hsho},
    {"hexagonal frustum 8/3/4", 6, 8, 3, 4,
     {.a1 = 8, .a2 = 3, .h = 4, .hs = 5.895, .s = 6.403, .G1 = 166.277, .G2 = 23.383,
      .V = 336.018, .O = 384.192, .M = 194.532}, 3, kAusserA1hsho},
    {"triangular frustum 8/3/4", 3, 8, 3, 4,
     {.a1 = 8, .a2 = 3, .h = 4, .hs = 4.252, .s = 4.933, .V = 56.003, .O = 101.775,
      .M = 70.165}, 3, kAusserA1hsho},
    {"cone frustum 8/3/4", 0, 8, 3, 4,
     {.a1 = 8, .a2 = 3, .h = 4, .hs = 6.403, .s = 6.403, .G1 = 201.062, .G2 = 28.274,
      .V = 406.313, .O = 450.612, .M = 221.276}, 3, kAusserA1hsho},
    {"square frustum 10/6/3", 4, 10, 6, 3,
     {.a1 = 10, .a2 = 6, .h = 3, .hs = wurzel13, .s = std::sqrt(17.0), .G1 = 100, .G2 = 36,
      .V = 196, .O = 136 + 32 * wurzel13, .M = 32 * wurzel13}, 6, kAusserA1hsho},
    {"hexagonal frustum 2/1/1", 6, 2, 1, 1,
     {.a1 = 2, .a2 = 1, .h = 1, .hs = wurzel7 / 2, .s = std::sqrt(2.0), .G1 = 6 * wurzel3,
      .G2 = 1.5 * wurzel3, .V = 3.5 * wurzel3, .O = 24.896262, .M = 4.5 * wurzel7},
     6, kAusserA1hsho},
    {"cone frustum 3/1/sqrt(5)", 0, 3, 1, std::sqrt(5.0L),
     {.a1 = 3, .a2 = 1, .h = std::sqrt(5.0), .hs = 3, .s = 3, .G1 = 9 * pi, .G2 = pi,
      .V = 13 * pi * std::sqrt(5.0) / 3, .O = 22 * pi, .M = 12 * pi}, 6, kAusserA1hsho},
    // A prism: hs = s = h, V = G1 * h, M = n * a1 * h (cone: 2 pi r1 h).
    {"square prism 3/3/2", 4, 3, 3, 2,
     {.a1 = 3, .a2 = 3, .h = 2, .hs = 2, .s = 2, .G1 = 9, .G2 = 9, .V = 18, .O = 42, .M = 24},
     9, Alle()},
    {"cylinder 3/3/2", 0, 3, 3, 2,
     {.a1 = 3, .a2 = 3, .h = 2, .hs = 2, .s = 2, .G1 = 9 * pi, .G2 = 9 * pi, .V = 18 * pi,
      .O = 30 * pi, .M = 12 * pi}, 9, Alle()},
};
// clang-format on

// Each solver gets the three givens of the body at full precision, the other
// quantities hold nonsense, and all ten must come out as known.
TEST(LoeserKoerper, EveryListedSolverFindsTheBodyFromItsThreeGivens) {
  for (const auto& fall : kKoerper) {
    const Groessen koerper = Referenzkoerper(fall.ecken, fall.a1, fall.a2, fall.h);
    const double toleranz = 0.5 * std::pow(10.0, -fall.stellen);
    for (std::string_view name : fall.loeser) {
      SCOPED_TRACE(std::string(fall.name) + ", " + std::string(name));
      FakeForm f;
      const TKoerper k = Loese(LoeserNamens(name), fall.ecken, koerper, 1000.125, f);
      for (int i = 1; i <= 10; ++i) {
        if (!fall.bekannt[i]) continue;
        const double soll = *fall.bekannt[i];
        EXPECT_NEAR(k.Groesse(i), soll, toleranz + 1e-12 * std::abs(soll)) << kName[i];
      }
      EXPECT_TRUE(k.Berechnet);
      EXPECT_FALSE(f.red);
    }
  }
}

// The status texts, the quantities each solver writes and the values of the
// cases the single solvers are known by.
// clang-format off
const Schritt kEinzelfaelle[] = {
    // name, solver, corners, givens, status afterwards, error,
    // assigned quantities (value or kBeliebig), no body, decimals
    {"a1a2h, flat body h = 0", "a1a2h", 4, {.a1 = 8, .a2 = 0, .h = 0},
     "a1,a2 und h gegeben", {},
     {.hs = 4, .s = 5.657, .G1 = 64, .G2 = 0, .V = 0, .O = 128, .M = 64}, false, 3},
    {"a1a2h in cone mode keeps the status", "a1a2h", 0, {.a1 = 8, .a2 = 3, .h = 4},
     "Kegel", {},
     {.hs = 6.403, .s = 6.403, .G1 = 201.062, .G2 = 28.274, .V = 406.313, .O = 450.612,
      .M = 221.276}, false, 3},
    {"a1a2hs", "a1a2hs", 4, {.a1 = 8, .a2 = 3, .hs = 4.717},
     "Kanten und Seitenhöhe gegeben", {},
     {.h = 4, .s = 5.339, .G1 = 64, .G2 = 9, .V = 129.333, .O = 176.774, .M = 103.774},
     false, 2},
    {"a1a2hs with hs = 0 keeps s", "a1a2hs", 4, {.a1 = 5, .a2 = 5, .hs = 0},
     "Kanten und Seitenhöhe gegeben", {},
     {.h = 0, .G1 = 25, .G2 = 25, .V = 0, .O = 50, .M = 0}},
    {"a1a2hs with both edges 0 keeps s", "a1a2hs", 4, {.a1 = 0, .a2 = 0, .hs = 5},
     "Kanten und Seitenhöhe gegeben", {},
     {.h = 5, .G1 = 0, .G2 = 0, .V = 0, .O = 0, .M = 0}},
    {"a1a2hs in cone mode: s = hs", "a1a2hs", 0, {.a1 = 0, .a2 = 0, .hs = 5},
     "Kegel", {},
     {.h = 5, .s = 5, .G1 = 0, .G2 = 0, .V = 0, .O = 0, .M = 0}},
    {"a1a2s derives s back", "a1a2s", 4, {.a1 = 8, .a2 = 3, .s = 5.5},
     "Kanten und Seitenkante gegeben", {},
     {.h = kBeliebig, .hs = kBeliebig, .s = 5.5, .G1 = 64, .G2 = 9, .V = kBeliebig,
      .O = kBeliebig, .M = kBeliebig}},
    {"a1a2s in cone mode: hs = s, s itself stays", "a1a2s", 0, {.a1 = 8, .a2 = 3, .s = 13},
     "Kegel", {},
     {.h = 12, .hs = 13, .G1 = 64 * pi, .G2 = 9 * pi, .V = kBeliebig, .O = kBeliebig,
      .M = 143 * pi}},
    {"a1a2V", "a1a2V", 4, {.a1 = 8, .a2 = 0, .V = 256.0 / 3},
     "a1,a2 und V", {},
     {.h = 4, .hs = 5.657, .s = 6.928, .G1 = 64, .G2 = 0, .O = 154.510, .M = 90.510},
     false, 3},
    {"a1a2O, full pyramid: divides by a1 alone", "a1a2O", 4, {.a1 = 8, .a2 = 0, .O = 154.51},
     "a1,a2 und O", {},
     {.h = 4, .hs = 5.657, .s = 6.928, .G1 = 64, .G2 = 0, .V = 85.333, .M = 90.51},
     false, 2},
    {"a1a2M, full cone", "a1a2M", 0, {.a1 = 3, .a2 = 0, .M = 15 * pi},
     "Kegel", {},
     {.h = 4, .hs = 5, .s = 5, .G1 = 9 * pi, .G2 = 0, .V = 12 * pi, .O = 24 * pi}},

    {"a1hV, volume of the full pyramid", "a1hV", 4, {.a1 = 8, .h = 4, .V = 256.0 / 3},
     "a2 aus a1,h und V", {},
     {.a2 = 0, .hs = 5.657, .s = 6.928, .G1 = 64, .G2 = 0, .O = 154.510, .M = 90.510},
     false, 3},
    {"a1hV, volume of the prism", "a1hV", 4, {.a1 = 8, .h = 4, .V = 256},
     "a2 aus a1,h und V", {},
     {.a2 = 8, .hs = 4, .s = 4, .G1 = 64, .G2 = 64, .O = 256, .M = 128}},
    {"a1hV, radicand 0: flagged, filled in with a2 = a1 / 2", "a1hV", 4,
     {.a1 = 8, .h = 4, .V = 64},
     "a2 aus a1,h und V", {},
     {.a2 = 4, .hs = 4.472, .s = 4.899, .G1 = 64, .G2 = 16, .O = 187.331, .M = 107.331},
     true, 3},
    {"a1hV in cone mode", "a1hV", 0, {.a1 = 2, .h = 3, .V = 7 * pi},
     "a2 aus a1,h und V", {},
     {.a2 = 1, .hs = std::sqrt(10.0), .s = std::sqrt(10.0), .G1 = 4 * pi, .G2 = pi,
      .O = 5 * pi + 3 * pi * std::sqrt(10.0), .M = 3 * pi * std::sqrt(10.0)}},
    {"a2hoV", "a2hoV", 4, {.a2 = 3, .h = 4, .V = 388.0 / 3},
     "a1 berechnen", {},
     {.a1 = 8, .hs = 4.717, .s = 5.339, .G1 = 64, .G2 = 9, .O = 176.774, .M = 103.774},
     false, 3},
    {"a2hoV, radicand 0: flagged, filled in with a1 = a2 / 2", "a2hoV", 0,
     {.a2 = 2, .h = 3, .V = 3 * pi},
     "a1 berechnen", {},
     {.a1 = 1, .hs = std::sqrt(10.0), .s = std::sqrt(10.0), .G1 = pi, .G2 = 4 * pi,
      .O = 5 * pi + 3 * pi * std::sqrt(10.0), .M = 3 * pi * std::sqrt(10.0)}, true},

    {"a1hsho takes the upper base as the larger", "a1hsho", 4, {.a1 = 8, .h = 4, .hs = 5},
     "...a2 aus h und hs", {},
     {.a2 = 14, .s = 5.831, .G1 = 64, .G2 = 196, .V = 496, .O = 480, .M = 220}, false, 3},
    {"a2hsho takes the lower base as the larger", "a2hsho", 4, {.a2 = 3, .h = 4, .hs = 5},
     "...a1 aus a2,h und hs", {},
     {.a1 = 9, .s = 5.831, .G1 = 81, .G2 = 9, .V = 156, .O = 210, .M = 120}, false, 3},
    {"a1hsho in cone mode", "a1hsho", 0, {.a1 = 8, .h = 4, .hs = 5},
     "...a2 aus h und hs", {},
     {.a2 = 11, .s = 5, .G1 = 64 * pi, .G2 = 121 * pi, .V = 364 * pi, .O = 280 * pi,
      .M = 95 * pi}},
    {"a2hsho in cone mode", "a2hsho", 0, {.a2 = 3, .h = 4, .hs = 5},
     "...a1 aus a2,h und hs", {},
     {.a1 = 6, .s = 5, .G1 = 36 * pi, .G2 = 9 * pi, .V = 84 * pi, .O = 90 * pi, .M = 45 * pi}},
    {"a1hsho with h = hs: prism", "a1hsho", 4, {.a1 = 8, .h = 4, .hs = 4},
     "...a2 aus h und hs", {},
     {.a2 = 8, .s = 4, .G1 = 64, .G2 = 64, .V = 256, .O = 256, .M = 128}},
    {"a2hsho with h = hs: prism", "a2hsho", 6, {.a2 = 3, .h = 4, .hs = 4},
     "...a1 aus a2,h und hs", {},
     {.a1 = 3, .s = 4, .G1 = 13.5 * wurzel3, .G2 = 13.5 * wurzel3, .V = 54 * wurzel3,
      .O = 72 + 27 * wurzel3, .M = 72}},
    {"a1hsho, hexagonal 8/3/4: the other body, a2 = 13", "a1hsho", 6,
     {.a1 = 8, .h = 4, .hs = Referenzkoerper(6, 8, 3, 4).hs},
     "...a2 aus h und hs", {},
     {.a2 = 13, .s = kBeliebig, .G1 = 166.277, .G2 = kBeliebig, .V = kBeliebig,
      .O = kBeliebig, .M = kBeliebig}, false, 3},

    {"Gr2OM with G2 = M computes", "Gr2OM", 4, {.G2 = 36, .O = 136, .M = 36},
     "Zuerst G1, dann Rest", {},
     {.a1 = 8, .a2 = 6, .h = kBeliebig, .hs = 9.0 / 7, .s = kBeliebig, .G1 = 64,
      .V = kBeliebig}},
    {"OGr1Gr2 with G1 + G2 = O: nicht möglich", "OGr1Gr2", 4, {.G1 = 100, .G2 = 36, .O = 136},
     "nicht möglich", {},
     {.O = 272}},
};
// clang-format on

TEST(LoeserEinzelfaelle, StatusAndWrittenQuantities) {
  for (const auto& fall : kEinzelfaelle) PruefeSchritt(fall);
}

// ---------------------------------------------------------------------------
// Generated bodies.

struct Erzeugt {
  int ecken;
  double a1, a2, h;
};

std::string Beschreibung(const Erzeugt& e) {
  std::ostringstream os;
  os.precision(17);
  os << "n=" << e.ecken << " a1=" << e.a1 << " a2=" << e.a2 << " h=" << e.h;
  return os.str();
}

// Bodies of every corner count from 3 to 12 and the cone, at scales from
// 1e-4 to 1e4, with the edges and the height up to two orders of magnitude
// apart; a fifth each with a2 > a1, a2 = 0 and a1 = a2.
std::vector<Erzeugt> ErzeugteKoerper(int anzahl) {
  std::mt19937_64 zufall(0x46756e64);
  std::uniform_int_distribution<int> ecken(2, 12);
  std::uniform_real_distribution<double> exponent(-1, 1);
  auto zehnHoch = [&](double e) { return std::pow(10.0, e); };
  std::vector<Erzeugt> koerper;
  for (int i = 0; i < anzahl; ++i) {
    Erzeugt e;
    e.ecken = ecken(zufall);
    if (e.ecken == 2) e.ecken = 0;
    const double massstab = zehnHoch(4 * exponent(zufall));
    e.a1 = massstab * zehnHoch(exponent(zufall));
    switch (i % 5) {
      case 0: e.a2 = massstab * zehnHoch(exponent(zufall)); break;
      case 1: e.a2 = e.a1 * (1 + zehnHoch(exponent(zufall))); break;
      case 2: e.a2 = 0; break;
      case 3: e.a2 = e.a1; break;
      default: e.a2 = e.a1 * zehnHoch(1.5 * exponent(zufall) - 1.5); break;
    }
    e.h = massstab * zehnHoch(1.5 * exponent(zufall));
    koerper.push_back(e);
  }
  return koerper;
}

// Lengths to 1e-9 of the body's size, areas to 1e-9 of its square, the
// volume to 1e-9 of its cube, or to 1e-9 relative where that is larger.
double Toleranz(int i, double soll, double groesse) {
  const int dimension = i <= 5 ? 1 : i == 8 ? 3 : 2;
  return 1e-9 * std::max(std::abs(soll), std::pow(groesse, dimension));
}

// Every solver gets three quantities of a generated body, the others NaN, so
// that reading anything but its givens shows. Where two bodies share the
// givens, a1hsho takes the one whose upper base is the larger (the lower one
// mirrored at the given edge's inradius: a2 = 2 a1 - a2), a2hsho the one
// whose lower base is the larger. Left out: Gr1OM on bodies with a2 = 0,
// where G2 = O - M - G1 cancels down to a rounding error and its sign
// decides between "nicht möglich" and a2 of about 1e-8 times a1.
TEST(LoeserEigenschaft, EverySolverFindsGeneratedBodiesFromThreeOfTheirQuantities) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Erzeugt& e : ErzeugteKoerper(400)) {
    const Groessen koerper = Referenzkoerper(e.ecken, e.a1, e.a2, e.h);
    for (const auto& l : kLoeser) {
      const std::string_view name = l.name;
      if (e.a2 == 0 && name == "Gr1OM") continue;
      SCOPED_TRACE(Beschreibung(e) + ", " + l.name);
      Erzeugt soll = e;
      if (name == "a1hsho" && e.a2 < e.a1) soll.a2 = 2 * e.a1 - e.a2;
      if (name == "a2hsho" && e.a1 < e.a2) soll.a1 = 2 * e.a2 - e.a1;
      const Groessen erwartet = Referenzkoerper(soll.ecken, soll.a1, soll.a2, soll.h);
      const double groesse = std::max({soll.a1, soll.a2, soll.h});

      FakeForm f;
      TKoerper k;
      try {
        k = Loese(l, e.ecken, koerper, nan, f);
      } catch (const TGleitkommaFehler& fehler) {
        ADD_FAILURE() << fehler.what();
        continue;
      }
      EXPECT_TRUE(k.Berechnet);
      EXPECT_NE(f.caption(Beschriftung::Feld), "nicht möglich");
      for (int i = 1; i <= 10; ++i)
        EXPECT_NEAR(k.Groesse(i), *erwartet[i], Toleranz(i, *erwartet[i], groesse)) << kName[i];
    }
  }
}

}  // namespace
}  // namespace fm::test
