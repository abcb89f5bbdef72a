// Where each solver stops: the error it raises, the status it leaves and
// exactly the quantities it assigned before the failing step; then the
// givens that admit no body.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/loeser_hilfen.h"

namespace fm::test {
namespace {

constexpr double pi = std::numbers::pi;
constexpr auto Ungueltig = TGleitkommaFehler::Art::Ungueltig;
constexpr auto DurchNull = TGleitkommaFehler::Art::DivisionDurchNull;
constexpr auto Ueberlauf = TGleitkommaFehler::Art::Ueberlauf;

// Unassigned quantities hold 1000.125 + their number, so G1 holds 1006.125.
constexpr double kG1vorher = 1006.125;
constexpr double kG2vorher = 1007.125;

// clang-format off
const Schritt kFehler[] = {
    // name, solver, corners, givens, status afterwards, error,
    // assigned quantities (value or kBeliebig), no body
    // Both base edges given.
    {"a1a2h: G1 beyond a double", "a1a2h", 4, {.a1 = 1e200, .a2 = 1, .h = 1},
     "a1,a2 und h gegeben", Ueberlauf, {}},
    {"a1a2h, h = 0: G1 * G2 beyond a double inside the volume", "a1a2h", 4,
     {.a1 = 1e80, .a2 = 1e80, .h = 0},
     "a1,a2 und h gegeben", Ueberlauf, {.G1 = 1e160, .G2 = 1e160}},
    {"a1a2hs: hs shorter than the inradius difference", "a1a2hs", 4,
     {.a1 = 8, .a2 = 0, .hs = 3},
     "Kanten und Seitenhöhe gegeben", Ungueltig, {.G1 = 64, .G2 = 0}},
    {"a1a2hs, cone: hs shorter than r1 - r2", "a1a2hs", 0, {.a1 = 8, .a2 = 3, .hs = 4},
     "Kegel", Ungueltig, {.G1 = 64 * pi, .G2 = 9 * pi}},
    {"a1a2s: s shorter than half the edge difference", "a1a2s", 4, {.a1 = 8, .a2 = 0, .s = 3},
     "Kanten und Seitenkante gegeben", Ungueltig, {.G1 = 64, .G2 = 0}},
    {"a1a2s: the derived hs shorter than the inradius difference", "a1a2s", 4,
     {.a1 = 8, .a2 = 0, .s = 5},
     "Kanten und Seitenkante gegeben", Ungueltig, {.hs = 3, .G1 = 64, .G2 = 0}},
    {"a1a2s, cone: s shorter than r1 - r2", "a1a2s", 0, {.a1 = 8, .a2 = 3, .s = 4},
     "Kegel", Ungueltig, {.hs = 4, .G1 = 64 * pi, .G2 = 9 * pi}},
    {"a1a2V: both edges 0", "a1a2V", 4, {.a1 = 0, .a2 = 0, .V = 10},
     "a1,a2 und V", DurchNull, {.G1 = 0, .G2 = 0}},
    {"a1a2V: both edges 0 and V = 0", "a1a2V", 4, {.a1 = 0, .a2 = 0, .V = 0},
     "a1,a2 und V", Ungueltig, {.G1 = 0, .G2 = 0}},
    {"a1a2V: base areas underflow silently, h beyond a double", "a1a2V", 4,
     {.a1 = 1e-160, .a2 = 1e-160, .V = 1e300},
     "a1,a2 und V", Ueberlauf, {.G1 = kBeliebig, .G2 = kBeliebig}},
    {"a1a2O: a1 + a2 = 0", "a1a2O", 4, {.a1 = 3, .a2 = -3, .O = 20},
     "a1,a2 und O", DurchNull, {.G1 = 9, .G2 = 9, .M = 2}},
    {"a1a2O, cone: r1 + r2 = 0 and M = 0", "a1a2O", 0, {.a1 = 3, .a2 = -3, .O = 18 * pi},
     "Kegel", Ungueltig, {.G1 = 9 * pi, .G2 = 9 * pi, .M = 0}},
    {"a1a2O: lateral surface too small for the bases", "a1a2O", 4, {.a1 = 8, .a2 = 0, .O = 84},
     "a1,a2 und O", Ungueltig, {.hs = 1.25, .G1 = 64, .G2 = 0, .M = 20}},
    {"a1a2O, cone: lateral edge shorter than r1 - r2", "a1a2O", 0,
     {.a1 = 8, .a2 = 3, .O = 73 * pi + 10},
     "Kegel", Ungueltig,
     {.hs = 10 / (11 * pi), .s = 10 / (11 * pi), .G1 = 64 * pi, .G2 = 9 * pi, .M = 10}},
    {"a1a2M: a1 + a2 = 0", "a1a2M", 4, {.a1 = 3, .a2 = -3, .M = 2},
     "a1,a2 und M", DurchNull, {.G1 = 9, .G2 = 9, .O = 20}},
    {"a1a2M: lateral surface too small for the bases", "a1a2M", 4, {.a1 = 8, .a2 = 0, .M = 20},
     "a1,a2 und M", Ungueltig, {.hs = 1.25, .G1 = 64, .G2 = 0, .O = 84}},
    {"a1a2M, cone: lateral edge shorter than r1 - r2", "a1a2M", 0, {.a1 = 8, .a2 = 3, .M = 10},
     "Kegel", Ungueltig,
     {.hs = 10 / (11 * pi), .s = 10 / (11 * pi), .G1 = 64 * pi, .G2 = 9 * pi,
      .O = 73 * pi + 10}},

    // One base edge missing.
    {"a1hV: h = 0", "a1hV", 4, {.a1 = 8, .h = 0, .V = 10},
     "a2 aus a1,h und V", DurchNull, {.G1 = 64}},
    {"a1hV: h = 0 and V = 0", "a1hV", 4, {.a1 = 8, .h = 0, .V = 0},
     "a2 aus a1,h und V", Ungueltig, {.G1 = 64}},
    {"a2hoV: h = 0", "a2hoV", 4, {.a2 = 3, .h = 0, .V = 10},
     "a1 berechnen", DurchNull, {.G2 = 9}},
    {"a2hoV: radicand 0, flagged and filled in with a1 = a2 / 2", "a2hoV", 4,
     {.a2 = 3, .h = 4, .V = 9},
     "a1 berechnen", {},
     {.a1 = 1.5, .hs = kBeliebig, .s = kBeliebig, .G1 = 2.25, .G2 = 9, .O = kBeliebig,
      .M = kBeliebig}, true},
    {"a1hsho: h > hs", "a1hsho", 4, {.a1 = 8, .h = 5, .hs = 4},
     "...a2 aus h und hs", {}, {}, true},
    {"a1hsho, cone: h > hs", "a1hsho", 0, {.a1 = 8, .h = 5, .hs = 4},
     "...a2 aus h und hs", {}, {}, true},
    {"a1hsho: a negative h beyond hs passes the test", "a1hsho", 4, {.a1 = 8, .h = -6, .hs = 5},
     "...a2 aus h und hs", Ungueltig, {.G1 = 64}},
    {"a2hsho: h > hs", "a2hsho", 4, {.a2 = 3, .h = 5, .hs = 4},
     "...a1 aus a2,h und hs", {}, {}, true},
    {"a2hsho: a negative h beyond hs passes the test", "a2hsho", 0, {.a2 = 3, .h = -6, .hs = 5},
     "...a1 aus a2,h und hs", Ungueltig, {.G2 = 9 * pi}},

    // Areas given.
    {"Gr2OM: both base areas 0", "Gr2OM", 4, {.G2 = 0, .O = 10, .M = 10},
     "Zuerst G1, dann Rest", DurchNull, {.a1 = 0, .a2 = 0, .G1 = 0}},
    {"Gr2OM: all areas 0", "Gr2OM", 4, {.G2 = 0, .O = 0, .M = 0},
     "Zuerst G1, dann Rest", Ungueltig, {.a1 = 0, .a2 = 0, .G1 = 0}},
    {"Gr2OM: lateral surface too small for the bases", "Gr2OM", 4,
     {.G2 = 36, .O = 146, .M = 10},
     "Zuerst G1, dann Rest", Ungueltig,
     {.a1 = 10, .a2 = 6, .hs = 0.3125, .s = std::sqrt(0.3125 * 0.3125 + 4), .G1 = 100}},
    {"Gr2OM, cone: lateral edge shorter than r1 - r2", "Gr2OM", 0,
     {.G2 = pi, .O = 10 * pi + 1, .M = 1},
     "Zuerst G1, dann Rest", Ungueltig,
     {.a1 = 3, .a2 = 1, .hs = 1 / (4 * pi), .s = 1 / (4 * pi), .G1 = 9 * pi}},
    {"Gr2OM: a negative G2 given, a2 comes first", "Gr2OM", 4, {.G2 = -4, .O = 20, .M = 10},
     "Zuerst G1, dann Rest", Ungueltig, {.G1 = 14}},
    {"OGr1Gr2: a negative G2 given, a2 comes first", "OGr1Gr2", 4,
     {.G1 = 16, .G2 = -4, .O = 20},
     "Zuerst M, dann Rest", Ungueltig, {.M = 8}},
    {"OGr1Gr2: G1 + G2 > O", "OGr1Gr2", 0, {.G1 = 100, .G2 = 36, .O = 100},
     "nicht möglich", {}, {.O = 272}},
    {"OGr1Gr2: both base areas 0", "OGr1Gr2", 4, {.G1 = 0, .G2 = 0, .O = 10},
     "Zuerst M, dann Rest", DurchNull, {.a1 = 0, .a2 = 0, .M = 10}},
    {"OGr1Gr2: lateral surface too small for the bases", "OGr1Gr2", 4,
     {.G1 = 100, .G2 = 36, .O = 146},
     "Zuerst M, dann Rest", Ungueltig,
     {.a1 = 10, .a2 = 6, .hs = 0.3125, .s = kBeliebig, .M = 10}},
    {"OGr1Gr2, cone: lateral edge shorter than r1 - r2", "OGr1Gr2", 0,
     {.G1 = 9 * pi, .G2 = pi, .O = 10 * pi + 1},
     "Zuerst M, dann Rest", Ungueltig,
     {.a1 = 3, .a2 = 1, .hs = 1 / (4 * pi), .s = 1 / (4 * pi), .M = 1}},
    // G2 = 126 exceeds M: refused before the mend, now the slant height
    // turns out too short for the two bases.
    {"Gr1OM: G2 = 126 > M, the slant height is too short", "Gr1OM", 4,
     {.G1 = 10, .O = 251.377641, .M = 115.377641},
     "Zuerst G2, dann Rest", Ungueltig,
     {.a1 = std::sqrt(10.0), .a2 = std::sqrt(126.0), .hs = kBeliebig, .s = kBeliebig,
      .G2 = 126}},
    {"Gr1OM: a negative G1 given, a1 comes first", "Gr1OM", 4, {.G1 = -4, .O = 20, .M = 10},
     "Zuerst G2, dann Rest", Ungueltig, {.G2 = 14}},
    {"Gr1OM: both base areas 0", "Gr1OM", 4, {.G1 = 0, .O = 10, .M = 10},
     "Zuerst G2, dann Rest", DurchNull, {.a1 = 0, .a2 = 0, .G2 = 0}},
    {"Gr1OM, cone: lateral edge shorter than r1 - r2", "Gr1OM", 0,
     {.G1 = 9 * pi, .O = 10 * pi + 1, .M = 1},
     "Zuerst G2, dann Rest", Ungueltig,
     {.a1 = 3, .a2 = 1, .hs = 1 / (4 * pi), .s = 1 / (4 * pi), .G2 = pi}},
};
// clang-format on

TEST(LoeserFehler, StopAtTheFailingStepKeepingWhatWasAssignedBefore) {
  for (const auto& fall : kFehler) PruefeSchritt(fall);
}

// Givens that admit no body, and real bodies that used to be refused. Each
// row names what happened before.
const Groessen kFlach = Referenzkoerper(4, 10, 9, 0.1L);            // G2 = 81 > M = 38.75
const Groessen kFlachUmgekehrt = Referenzkoerper(4, 9, 10, 0.1L);   // G2 = 100 > M
const Groessen kFlacherKegel = Referenzkoerper(0, 3, 2.9L, 0.05L);  // G2 = 26.4 > M = 2.07
const Groessen kFlacherKegelUmgekehrt = Referenzkoerper(0, 2.9L, 3, 0.05L);

Groessen Ohne(Groessen g, std::initializer_list<int> gegeben) {
  for (int i : gegeben) g[i].reset();
  return g;
}
Groessen Nur(const Groessen& g, std::initializer_list<int> gegeben) {
  Groessen nur;
  for (int i : gegeben) nur[i] = g[i];
  return nur;
}

// clang-format off
const Schritt kNachbesserungen[] = {
    // Was: no flag, t = -0.464 taken as the root, a2 = 0.536.
    {"a1hV: V between G1 h / 4 and G1 h / 3 is flagged", "a1hV", 4, {.a1 = 8, .h = 4, .V = 80},
     "a2 aus a1,h und V", {},
     {.a2 = 4, .hs = 4.472, .s = 4.899, .G1 = 64, .G2 = 16, .O = 187.331, .M = 107.331},
     true, 3},
    {"a1hV: V = 85.333, just below the full pyramid, is flagged", "a1hV", 4,
     {.a1 = 8, .h = 4, .V = 85.333},
     "a2 aus a1,h und V", {},
     {.a2 = 4, .hs = kBeliebig, .s = kBeliebig, .G1 = 64, .G2 = 16, .O = kBeliebig,
      .M = kBeliebig}, true},
    {"a2hoV, cone: V below the full cone on the upper base is flagged", "a2hoV", 0,
     {.a2 = 2, .h = 3, .V = 4 * pi - 0.1},
     "a1 berechnen", {},
     {.a1 = 1, .hs = std::sqrt(10.0), .s = std::sqrt(10.0), .G1 = pi, .G2 = 4 * pi,
      .O = 5 * pi + 3 * pi * std::sqrt(10.0), .M = 3 * pi * std::sqrt(10.0)}, true},

    // Was: M = -16, hs = -1, h = 1, V = 16, s = 1 shown as a body.
    {"a1a2O: O < G1 + G2 is flagged", "a1a2O", 4, {.a1 = 4, .a2 = 4, .O = 16},
     "a1,a2 und O", {}, {.G1 = 16, .G2 = 16, .M = -16}, true},
    {"a1a2O, cone: O < G1 + G2 is flagged", "a1a2O", 0, {.a1 = 1, .a2 = 1, .O = 1},
     "Kegel", {}, {.G1 = pi, .G2 = pi, .M = 1 - 2 * pi}, true},
    {"a1a2M: a negative M is flagged", "a1a2M", 4, {.a1 = 4, .a2 = 4, .M = -16},
     "a1,a2 und M", {}, {.G1 = 16, .G2 = 16, .O = 16}, true},
    {"a1a2M, cone: a negative M is flagged", "a1a2M", 0, {.a1 = 1, .a2 = 1, .M = -1},
     "Kegel", {}, {.G1 = pi, .G2 = pi, .O = 2 * pi - 1}, true},

    // Was: "nicht möglich", since G2 > M.
    {"Gr2OM: an upper base larger than the lateral surface is a body", "Gr2OM", 4,
     Nur(kFlach, {nr::G2, nr::O, nr::M}),
     "Zuerst G1, dann Rest", {}, Ohne(kFlach, {nr::G2, nr::O, nr::M})},
    {"Gr2OM, cone: an upper base larger than the lateral surface is a body", "Gr2OM", 0,
     Nur(kFlacherKegel, {nr::G2, nr::O, nr::M}),
     "Zuerst G1, dann Rest", {}, Ohne(kFlacherKegel, {nr::G2, nr::O, nr::M})},
    {"Gr1OM: an upper base larger than the lateral surface is a body", "Gr1OM", 4,
     Nur(kFlachUmgekehrt, {nr::G1, nr::O, nr::M}),
     "Zuerst G2, dann Rest", {}, Ohne(kFlachUmgekehrt, {nr::G1, nr::O, nr::M})},
    // Was: no test in cone mode at all.
    {"Gr1OM, cone: an upper base larger than the lateral surface is a body", "Gr1OM", 0,
     Nur(kFlacherKegelUmgekehrt, {nr::G1, nr::O, nr::M}),
     "Zuerst G2, dann Rest", {}, Ohne(kFlacherKegelUmgekehrt, {nr::G1, nr::O, nr::M})},

    // Was: the test passed, G1 = -16 stored, a2 set, then an error at a1.
    {"Gr2OM: O < M + G2 is nicht möglich", "Gr2OM", 4, {.G2 = 36, .O = 100, .M = 80},
     "nicht möglich", {}, {.O = (kG1vorher + 36) * 2}},
    // Was: the test passed, G2 = -50 stored, a1 set, then an error at a2.
    // Then: G2 = -50 stored and O = 100 suggested from it, which the next
    // pass compounded into negative areas. Now G2 keeps its value, as G1
    // does in Gr2OM.
    {"Gr1OM: O < M + G1 is nicht möglich", "Gr1OM", 4, {.G1 = 100, .O = 150, .M = 100},
     "nicht möglich", {}, {.O = (100 + kG2vorher) * 2}},
    {"Gr1OM, cone: O < M + G1 is nicht möglich", "Gr1OM", 0, {.G1 = 100, .O = 150, .M = 100},
     "nicht möglich", {}, {.O = (100 + kG2vorher) * 2}},
};
// clang-format on

TEST(LoeserNachbesserungen, NoBodyIsRefusedAndNoneIsMadeUp) {
  for (const auto& fall : kNachbesserungen) PruefeSchritt(fall);
}

// The full pyramid is the edge of what a1hV admits: its own volume is a body
// however the root rounds, a volume a trillionth below it is not.
TEST(LoeserNachbesserungen, A1hVAtTheFullPyramid) {
  for (int ecken : {0, 3, 4, 5, 6, 7, 8, 12}) {
    for (double a1 : {0.3, 1.0, 8.0, 77.7}) {
      SCOPED_TRACE(testing::Message() << "n=" << ecken << " a1=" << a1);
      const Groessen pyramide = Referenzkoerper(ecken, a1, 0, 4);
      FakeForm f;
      TKoerper k = Ausgangszustand(ecken, {.a1 = a1, .h = 4, .V = pyramide.V}, 1000.125);
      a1hV(k, f);
      EXPECT_TRUE(k.Berechnet);
      EXPECT_NEAR(k.a2, 0, 1e-7 * a1);

      k = Ausgangszustand(ecken, {.a1 = a1, .h = 4, .V = *pyramide.V * (1 - 1e-12)}, 1000.125);
      a1hV(k, f);
      EXPECT_FALSE(k.Berechnet);
    }
  }
}

// The area solvers at the full pyramid: the missing base area is 0 up to
// the rounding of O - M - G and must come out as exactly 0, not as a tiny
// edge or a "nicht möglich"; an O a millionth below is no body.
TEST(LoeserNachbesserungen, AreaSolversAtTheFullPyramid) {
  struct Fall {
    const char* name;
    const char* loeser;
    int ecken;
    double a1, a2;
  };
  const Fall faelle[] = {
      {"square pyramid from Gr1", "Gr1OM", 4, 8, 0},  {"cone from Gr1", "Gr1OM", 0, 3, 0},
      {"inverted square from Gr2", "Gr2OM", 4, 0, 8}, {"inverted cone from Gr2", "Gr2OM", 0, 0, 3},
      {"hexagon from Gr1", "Gr1OM", 6, 2.5, 0},       {"triangle from Gr2", "Gr2OM", 3, 0, 7.3},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const Groessen koerper = Referenzkoerper(fall.ecken, fall.a1, fall.a2, 4);
    const LoeserMitGegebenen& l = LoeserNamens(fall.loeser);
    Groessen gegeben;
    for (int i : l.gegeben) gegeben[i] = koerper[i];
    FakeForm f;
    TKoerper k = Ausgangszustand(fall.ecken, gegeben, 1000.125);
    l.loeser(k, f);
    EXPECT_EQ(f.caption(Beschriftung::Feld), fall.loeser == std::string("Gr1OM")
                                                 ? "Zuerst G2, dann Rest"
                                                 : "Zuerst G1, dann Rest");
    EXPECT_TRUE(k.Berechnet);
    EXPECT_EQ(fall.a2 == 0 ? k.G2 : k.G1, 0.0) << k;
    EXPECT_EQ(fall.a2 == 0 ? k.a2 : k.a1, 0.0) << k;
    EXPECT_NEAR(k.h, 4, 1e-9) << k;
    EXPECT_NEAR(k.V, *koerper.V, 1e-9 * *koerper.V) << k;

    Groessen knapp = gegeben;
    *knapp.O -= *koerper.O * 1e-6;
    k = Ausgangszustand(fall.ecken, knapp, 1000.125);
    l.loeser(k, f);
    EXPECT_EQ(f.caption(Beschriftung::Feld), "nicht möglich") << k;
  }
}

}  // namespace
}  // namespace fm::test
