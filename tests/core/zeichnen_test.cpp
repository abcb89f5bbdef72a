/*
 * Tests Zeichnen, which erases a body's previous picture and draws its frame, highlights and fill
 * ring, and Blinkstrecken, which repaints the highlights for a blink tick. The tests build a
 * TKoerper, draw it on a canvas and compare what the canvas kept: AufnahmeCanvas holds lines and
 * pen colours in call order, RasterCanvas holds pixels. Zeichnen has to run first, because it
 * fills k.Punkte and k.EckenGezeichnet, and the lines Blinkstrecken paints run between those
 * points. Tests of erasing keep one body and one canvas across several drawings; leeren() clears
 * the recording between them but leaves the body's state alone.
 */
#include "view/zeichnen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "test_canvas.h"

namespace fm {
namespace {

using test::AufnahmeCanvas;
using test::RasterCanvas;
using test::TLinie;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Serves both as the body's Hintergrund and as the fill of the raster canvases. The two must be
// equal, or erased lines would differ from untouched pixels and the comparisons with an empty
// canvas would fail.
constexpr TFarbe kKnopfFlaeche = 0xF0F0F0;
// NaN as fill height stands for no ring.
constexpr double kKeinRing = std::numeric_limits<double>::quiet_NaN();

// Keeps Kegel in step with the corner count: 0 corners turns cone mode on, any other count turns
// it off. A negative count therefore gives a body outside cone mode, of which nothing is drawn.
void EckenSetzen(TKoerper& k, std::int32_t ecken) {
  k.Ecken = ecken;
  k.Kegel = ecken == 0;
}

// The expected values below depend on these sizes. With h = 5, a fill height of 2.5 is half the
// height and 5.001 is just outside. a1 and a2 differ, so mixing up the two bases changes the
// picture.
TKoerper Koerper(std::int32_t ecken) {
  TKoerper k;
  EckenSetzen(k, ecken);
  k.a1 = 6;
  k.a2 = 3;
  k.h = 5;
  k.Drehwinkel = 10;
  k.Kippwinkel = 60;
  k.Hintergrund = kKnopfFlaeche;
  k.FarbeGrau = kGrau;
  k.Stiftfarbe = kSchwarz;
  return k;
}

// Ticks the five highlights and the grey partial pyramid. Blinking, scale and ring keep their
// defaults, so tests that need them set them afterwards.
TZeichenschalter Alles() {
  TZeichenschalter z;
  z.a1 = z.a2 = z.h = z.hs = z.s = z.teilpyramide = true;
  return z;
}

// Keeps the drawing order, so the result can be compared with a tail of the full recording.
std::vector<TLinie> InFarbe(const std::vector<TLinie>& linien, TFarbe f) {
  std::vector<TLinie> r;
  std::copy_if(linien.begin(), linien.end(), std::back_inserter(r),
               [f](const TLinie& l) { return l.farbe == f; });
  return r;
}

// Reads the points of the last drawing, so call it after Zeichnen. at() throws on an index past
// the end, which fails the test instead of comparing garbage.
TLinie Linie(const TKoerper& k, TFarbe f, std::size_t von, std::size_t bis) {
  return {f, k.Punkte.at(von), k.Punkte.at(bis)};
}

TEST(Zeichnen, FrameIsTheTwoBasesAndTheLateralEdges) {
  TKoerper k = Koerper(4);
  AufnahmeCanvas c;
  Zeichnen(k, c, {});
  // Point layout for n corners: 0 to n is the lower base, n + 1 to 2n + 1 the upper one, and the
  // last point of each repeats its first. For n = 4 the lower edges run 0-1 to 3-4 and the upper
  // ones 5-6 to 8-9. The lateral edges join i to i + 5 for i from 1 to 4, where 4 and 9 are vertex
  // 0 again.
  std::vector<TLinie> rahmen;
  for (std::size_t i = 0; i < 4; ++i) rahmen.push_back(Linie(k, kSchwarz, i, i + 1));
  for (std::size_t i = 5; i < 9; ++i) rahmen.push_back(Linie(k, kSchwarz, i, i + 1));
  for (std::size_t i = 1; i <= 4; ++i) rahmen.push_back(Linie(k, kSchwarz, i, i + 5));
  EXPECT_THAT(c.linien, ElementsAreArray(rahmen));
  EXPECT_EQ(k.EckenGezeichnet, 4);
  EXPECT_EQ(k.Zoom, 1.0);
}

TEST(Zeichnen, ConeIsAHundredGonWhileTheCornerCountStaysZero) {
  TKoerper k = Koerper(0);
  AufnahmeCanvas c;
  std::vector<std::int32_t> eckenBeimZeichnen;
  // Samples k.Ecken while Zeichnen is still running. The count is 100 during the drawing and must
  // be back at 0 when the call returns, which a check afterwards alone would not tell apart from a
  // count left untouched.
  c.beiFarbe = [&] { eckenBeimZeichnen.push_back(k.Ecken); };
  Zeichnen(k, c, Alles());

  // 2n + 6 points for n = 100: two closed bases of 101 points each, two centres and two edge
  // midpoints.
  EXPECT_EQ(k.Punkte.size(), 206u);
  EXPECT_EQ(k.EckenGezeichnet, 100);
  EXPECT_EQ(k.Ecken, 0);
  EXPECT_THAT(eckenBeimZeichnen, Each(100));
  EXPECT_EQ(InFarbe(c.linien, kSchwarz).size(), 300u);  // two 100-gons, 100 lateral lines
}

TEST(Zeichnen, FirstDrawingErasesNothingTheNextErasesFirst) {
  TKoerper k = Koerper(4);
  AufnahmeCanvas c;
  Zeichnen(k, c, {});
  EXPECT_THAT(c.farben, Not(Contains(kKnopfFlaeche)));
  c.leeren();
  Zeichnen(k, c, {});
  ASSERT_FALSE(c.farben.empty());
  EXPECT_EQ(c.farben.front(), kKnopfFlaeche);
}

// The erase step: the lines drawn in the background colour before the frame.
std::vector<TLinie> Geloescht(const std::vector<TLinie>& linien) {
  // Takes the leading run of background lines. The run has to stop at the first other colour,
  // because highlights in the off phase are painted in the background colour too, after the frame.
  // If nothing follows the erase step, the whole recording is returned.
  auto ende = std::find_if(linien.begin(), linien.end(),
                           [](const TLinie& l) { return l.farbe != kKnopfFlaeche; });
  return {linien.begin(), ende};
}

// Every line of one drawing and of the blink ticks after it, in either
// phase, is drawn again in the background colour by the next drawing, from
// the same end to the same end, so it hits the same pixels.
TEST(Zeichnen, EraseRetracesEveryLineOfThePreviousDrawing) {
  // ringVorher defaults to no ring, so the rows without a sixth value test erasing of frame and
  // highlights alone. A corner count of -1 draws nothing, which leaves the erase lines as the
  // entire second recording.
  struct Fall {
    std::string name;
    std::int32_t vorher, nachher;
    int breiteNachher;
    double ringVorher = kKeinRing;
  };
  const Fall faelle[] = {{"point", 1, 4, 481},
                         {"line", 2, 4, 481},
                         {"triangle", 3, 3, 481},
                         {"square", 4, 5, 481},
                         {"hexagon", 6, 2, 481},
                         {"cone to square", 0, 4, 481},
                         {"square to cone", 4, 0, 481},
                         {"cone", 0, 0, 481},
                         {"wider box", 5, 5, 700},
                         {"narrower box", 7, 7, 200},
                         {"to nothing", 4, -1, 481},
                         {"beyond the bound", 100000, 3, 481},
                         {"square with ring", 4, 4, 481, 2},
                         {"cone with ring to triangle", 0, 3, 481, 4},
                         {"ring of a 40-gon to nothing", 40, -1, 481, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKoerper k = Koerper(f.vorher);
    AufnahmeCanvas c;
    TZeichenschalter z = Alles();
    z.fuellhoehe = f.ringVorher;
    Zeichnen(k, c, z);
    // The ticks add lines that the first drawing did not make: the same highlights in both phases
    // and, once Kegel is flipped, the forms of the other mode on the same points. The next drawing
    // must retrace these as well.
    z.blinken = true;
    Blinkstrecken(k, c, z);
    k.BlinkPhase = true;
    Blinkstrecken(k, c, z);
    // Cone mode may change before the next drawing; a tick then uses the other forms.
    k.Kegel = !k.Kegel;
    Blinkstrecken(k, c, z);
    const std::vector<TLinie> vorher = c.linien;

    c.leeren();
    // Corner count, width and ring change before the second drawing, so an erase step that worked
    // from the new values would miss the old lines.
    EckenSetzen(k, f.nachher);
    c.w = f.breiteNachher;
    z.fuellhoehe = kKeinRing;
    Zeichnen(k, c, z);
    const std::vector<TLinie> geloescht = Geloescht(c.linien);
    // The old lines are looked up with their colour replaced by the background but with both ends
    // in place. A line retraced from bis to von would not match. Contains ignores order and
    // repeats.
    for (const TLinie& l : vorher)
      EXPECT_THAT(geloescht, Contains(TLinie{kKnopfFlaeche, l.von, l.bis})) << l;
  }
}

// Whatever was drawn before, the canvas ends up as if only the last drawing
// had been made on an empty one: no pixel of an earlier picture is left.
TEST(Zeichnen, NoStalePixelAfterAnySequenceOfDrawings) {
  // The defaults describe a plain square body, so a row in the table names just what differs from
  // it.
  struct Zustand {
    std::int32_t ecken = 4;
    double a1 = 6, a2 = 3, h = 5, dreh = 0;
    std::int32_t kipp = 60;
    int w = 481, hoehe = 497;
    TZeichenschalter z = {};
    bool phase = false;
  };
  TZeichenschalter alles = Alles(), blinkAus = Alles(), ring = Alles(), ringBlinkAus = Alles();
  blinkAus.blinken = true;
  ring.fuellhoehe = 2;
  ringBlinkAus.fuellhoehe = 3;
  ringBlinkAus.aufDeckflaeche = ringBlinkAus.blinken = true;
  struct Folge {
    std::string name;
    std::vector<Zustand> zustaende;
  };
  std::vector<Folge> folgen = {
      {"same state twice", {{}, {}}},
      {"all highlights then none", {{.z = alles}, {}}},
      {"off phase then on phase", {{.z = blinkAus, .phase = true}, {.z = blinkAus}}},
      {"turn, tilt and scale",
       {{.dreh = 0}, {.dreh = 70, .kipp = 70}, {.kipp = 0}, {.z = {.massstab = 25}}}},
      {"cone and back", {{.z = alles}, {.ecken = 0, .z = alles}, {.ecken = 3, .z = alles}}},
      {"corner counts down to a point",
       {{.ecken = 7}, {.ecken = 2, .z = alles}, {.ecken = 1, .z = alles}}},
      {"box shrinks and grows", {{.z = alles}, {.w = 300, .hoehe = 250, .z = alles}, {.z = alles}}},
      {"larger body then smaller", {{.a1 = 14, .a2 = 12, .h = 9}, {.a1 = 2, .a2 = 1, .h = 1}}},
      {"to nothing and back", {{.z = alles}, {.ecken = -1}, {.ecken = 5}}},
      {"ring then none", {{.z = ring}, {.z = alles}}},
      {"ring in the off phase, turned over, then none",
       {{.z = ringBlinkAus, .phase = true}, {.ecken = 0, .z = ringBlinkAus}, {}}},
      {"ring of a cone then of a lower body",
       {{.ecken = 0, .z = ring}, {.a1 = 2, .a2 = 1, .h = 1, .z = ring}, {.h = 1}}},
  };
  // The fixed seed repeats the same walk from run to run with a given standard library. How
  // uniform_int_distribution maps the generator's output is left to the library, so another one
  // may walk differently.
  std::mt19937 zufall(20240611);
  Folge zufaellig{"random walk", {}};
  for (int i = 0; i < 60; ++i) {
    // bis is included: wahl(3) yields 0 to 3. About a quarter of the states are thus cones and the
    // rest have 1 to 12 corners.
    auto wahl = [&](int bis) { return std::uniform_int_distribution<int>(0, bis)(zufall); };
    Zustand s;
    s.ecken = wahl(3) == 0 ? 0 : 1 + wahl(11);
    s.a1 = wahl(120) / 10.0;
    s.a2 = wahl(120) / 10.0;
    s.h = wahl(100) / 10.0;
    s.dreh = wahl(360);
    s.kipp = wahl(100);
    // The largest values are 150 + 331 = 481 and 150 + 347 = 497, the size of the raster canvases,
    // so the box does not outgrow the pixels being compared. Keep the limits in step with that
    // size.
    s.w = 150 + wahl(331);
    s.hoehe = 150 + wahl(347);
    // Positional initialisation: a number first, then seven switches, in the order
    // TZeichenschalter declares them. The draws in a braced list run from left to right, so the
    // walk does not depend on the evaluation order a compiler picks.
    s.z = {wahl(30),     wahl(1) == 1, wahl(1) == 1, wahl(1) == 1,
           wahl(1) == 1, wahl(1) == 1, wahl(1) == 1, wahl(1) == 1};
    // About half with a ring, some of them outside the body.
    if (wahl(1) == 1) s.z.fuellhoehe = (wahl(120) - 10) / 10.0;
    s.z.aufDeckflaeche = wahl(1) == 1;
    s.phase = wahl(1) == 1;
    zufaellig.zustaende.push_back(s);
  }
  folgen.push_back(zufaellig);

  // Overwrites each value a Zustand holds but leaves the points and the drawn corner count of the
  // previous call in k. What remains between two calls is therefore just what the erase step
  // needs.
  const auto anwenden = [](TKoerper& k, RasterCanvas& c, const Zustand& s) {
    EckenSetzen(k, s.ecken);
    k.a1 = s.a1;
    k.a2 = s.a2;
    k.h = s.h;
    k.Drehwinkel = s.dreh;
    k.Kippwinkel = s.kipp;
    k.BlinkPhase = s.phase;
    c.w = s.w;
    c.h = s.hoehe;
    Zeichnen(k, c, s.z);
  };
  for (const Folge& f : folgen) {
    TKoerper k = Koerper(4);
    RasterCanvas c(481, 497, kKnopfFlaeche);
    for (std::size_t i = 0; i < f.zustaende.size(); ++i) {
      anwenden(k, c, f.zustaende[i]);
      // The reference is a new body on an empty canvas, so it has nothing to erase. Comparing
      // after each drawing, not just at the end, catches a leftover pixel before a later drawing
      // can cover it.
      TKoerper frisch = Koerper(4);
      RasterCanvas leer(481, 497, kKnopfFlaeche);
      anwenden(frisch, leer, f.zustaende[i]);
      ASSERT_TRUE(c.pixel == leer.pixel) << f.name << ", drawing " << i;
    }
  }
}

TEST(Blinkstrecken, EachHighlightTakesItsColourOnItsEntries) {
  struct Fall {
    std::string name;
    std::int32_t ecken;
    // A pointer to member lets a row name the switch it ticks; z.*f.kaestchen below sets it.
    bool TZeichenschalter::*kaestchen;
    TFarbe farbe;
    std::size_t von, bis;
  };
  using Z = TZeichenschalter;
  // Indices follow the layout of n + 1 lower and n + 1 upper points, then lower centre 2n + 2,
  // upper centre 2n + 3 and the midpoints 2n + 4 and 2n + 5. For the square the upper vertex 1 is
  // 5 + 1 = 6 and the height runs 10-11. For the cone n is 100, so 202 and 203 are the centres,
  // and 100 is lower vertex 0 as the closing point.
  const Fall faelle[] = {
      {"a1 square: lower vertex 3 to 0", 4, &Z::a1, kLimone, 3, 4},
      {"a2 square: upper vertex 1 to 2", 4, &Z::a2, kAqua, 6, 7},
      {"s square: lateral edge at vertex 0", 4, &Z::s, kBlau, 4, 5},
      {"h square: centre to centre", 4, &Z::h, kRot, 10, 11},
      {"hs square: edge midpoints", 4, &Z::hs, kFuchsia, 12, 13},
      {"a1 hexagon: lower vertex 3 to 4", 6, &Z::a1, kLimone, 3, 4},
      {"a2 hexagon: upper vertex 3 to 4", 6, &Z::a2, kAqua, 10, 11},
      {"a1 triangle: last lower edge", 3, &Z::a1, kLimone, 2, 3},
      {"a2 triangle: upper vertex 0 to 1", 3, &Z::a2, kAqua, 4, 5},
      {"a1 line", 2, &Z::a1, kLimone, 1, 2},
      {"a2 line", 2, &Z::a2, kAqua, 3, 4},
      {"a1 point", 1, &Z::a1, kLimone, 0, 1},
      {"a2 point", 1, &Z::a2, kAqua, 2, 3},
      {"r1 cone: lower centre to vertex 0", 0, &Z::a1, kLimone, 202, 100},
      {"r2 cone: upper centre to vertex 99", 0, &Z::a2, kAqua, 203, 200},
      {"s cone", 0, &Z::s, kBlau, 100, 101},
      {"h cone", 0, &Z::h, kRot, 202, 203},
      {"hs cone", 0, &Z::hs, kFuchsia, 204, 205},
  };
  for (const Fall& f : faelle) {
    TKoerper k = Koerper(f.ecken);
    AufnahmeCanvas c;
    Zeichnen(k, c, {});
    c.leeren();
    TZeichenschalter z;
    z.*f.kaestchen = true;
    Blinkstrecken(k, c, z);
    EXPECT_THAT(c.linien, ElementsAre(Linie(k, f.farbe, f.von, f.bis))) << f.name;
  }
}

// The base edges marked for a1 and a2 must be edges of the lower and the
// upper base for every corner count.
TEST(Blinkstrecken, BaseEdgeHighlightsLieOnTheirBases) {
  for (std::int32_t n = 1; n <= 12; ++n) {
    TKoerper k = Koerper(n);
    AufnahmeCanvas c;
    Zeichnen(k, c, {});
    // Lists the n edges of one base from its first index. Colour 0 is a neutral value put on both
    // sides of the comparison, so that only the ends count.
    const auto kante = [&](std::size_t erste) {
      std::vector<TLinie> r;
      for (std::size_t i = erste; i < erste + n; ++i)
        r.push_back({0, k.Punkte[i], k.Punkte[i + 1]});
      return r;
    };
    const auto unten = kante(0), oben = kante(n + 1);
    c.leeren();
    TZeichenschalter z;
    z.a1 = z.a2 = true;
    Blinkstrecken(k, c, z);
    ASSERT_EQ(c.linien.size(), 2u);
    // a2 is painted before a1, so the first line belongs to the upper base and the second to the
    // lower one.
    EXPECT_THAT(oben, Contains(TLinie{0, c.linien[0].von, c.linien[0].bis})) << "a2, n = " << n;
    EXPECT_THAT(unten, Contains(TLinie{0, c.linien[1].von, c.linien[1].bis})) << "a1, n = " << n;
  }
}

TEST(Blinkstrecken, PenColourIsSetForEveryStepTickedOrNot) {
  constexpr TFarbe s = kSchwarz, b = kKnopfFlaeche;
  struct Fall {
    std::string name;
    bool blinken, phase, teilpyramide;
    std::vector<TFarbe> farben;
  };
  // The order of the steps is a2, a1, s, h, hs. In the off phase the first three turn black,
  // because here they lie on frame lines that must stay visible, while h and hs are no part of the
  // frame and vanish into the background.
  const Fall faelle[] = {
      {"on colours", false, false, false, {kAqua, kLimone, kBlau, kRot, kFuchsia}},
      {"phase ignored without blinking",
       false,
       true,
       false,
       {kAqua, kLimone, kBlau, kRot, kFuchsia}},
      {"blinking, on phase", true, false, false, {kAqua, kLimone, kBlau, kRot, kFuchsia}},
      {"blinking, off phase", true, true, false, {s, s, s, b, b}},
      {"grey comes first", false, false, true, {kGrau, kAqua, kLimone, kBlau, kRot, kFuchsia}},
  };
  for (const Fall& f : faelle) {
    TKoerper k = Koerper(5);
    k.BlinkPhase = f.phase;
    AufnahmeCanvas c;
    Zeichnen(k, c, {});
    c.leeren();
    TZeichenschalter z;
    z.blinken = f.blinken;
    z.teilpyramide = f.teilpyramide;
    Blinkstrecken(k, c, z);
    EXPECT_THAT(c.farben, ElementsAreArray(f.farben)) << f.name;
    // No highlight is ticked, so the colours are set without a line being drawn. The partial
    // pyramid adds its eight grey lines.
    EXPECT_EQ(c.linien.size(), f.teilpyramide ? 8u : 0u) << f.name;
  }
}

TEST(Blinkstrecken, PartialPyramidIsGreyAndTheHeightShowsItsOwnColourOverIt) {
  for (bool phase : {false, true}) {
    for (std::int32_t ecken : {4, 0}) {
      TKoerper k = Koerper(ecken);
      k.BlinkPhase = phase;
      AufnahmeCanvas c;
      Zeichnen(k, c, {});
      c.leeren();
      TZeichenschalter z;
      z.teilpyramide = z.h = z.blinken = true;
      Blinkstrecken(k, c, z);
      const std::size_t n = k.EckenGezeichnet;
      // One continuous stroke that returns to a centre after visiting a vertex. For n = 4 it is
      // 10, 4, 10, 3, 10, 11, 5, 11, 8: lower centre to vertices 0 and 3, up the height, then
      // upper centre to vertices 0 and 3. Nine points give eight lines.
      const std::size_t zug[] = {2 * n + 2, n,     2 * n + 2, n - 1, 2 * n + 2,
                                 2 * n + 3, n + 1, 2 * n + 3, 2 * n};
      std::vector<TLinie> erwartet;
      for (std::size_t i = 0; i + 1 < std::size(zug); ++i)
        erwartet.push_back(Linie(k, kGrau, zug[i], zug[i + 1]));
      // The stroke already contains the height in grey, so h has to be painted after it. In the
      // off phase this line is the background colour and hides the grey there, while the rest of
      // the partial pyramid stays.
      erwartet.push_back(Linie(k, phase ? kKnopfFlaeche : kRot, 2 * n + 2, 2 * n + 3));
      EXPECT_THAT(c.linien, ElementsAreArray(erwartet)) << "phase " << phase << ", Ecken " << ecken;
    }
  }
}

TEST(Zeichnen, HugeCornerCountIsDrawnWithTheBoundedCount) {
  TKoerper k = Koerper(std::numeric_limits<std::int32_t>::max());
  AufnahmeCanvas c;
  Zeichnen(k, c, Alles());
  EXPECT_EQ(k.Ecken, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(k.EckenGezeichnet, kEckenZeichnenMax);
  EXPECT_EQ(k.Punkte.size(), 2 * static_cast<std::size_t>(kEckenZeichnenMax) + 6);
  // Also bounds the reserved memory: storage sized from k.Ecken instead of the bounded count would
  // exceed this by far.
  EXPECT_LE(k.Punkte.capacity(), 2 * static_cast<std::size_t>(kEckenZeichnenMax) + 10);
  EXPECT_EQ(InFarbe(c.linien, kSchwarz).size(), 3 * static_cast<std::size_t>(kEckenZeichnenMax));
}

TEST(Zeichnen, NoCornersOutsideConeModeErasesAndDrawsNothingElse) {
  for (std::int32_t ecken : {0, -3}) {
    TKoerper k = Koerper(4);
    AufnahmeCanvas c;
    Zeichnen(k, c, Alles());
    c.leeren();
    // Set directly because EckenSetzen would turn 0 into a cone.
    k.Ecken = ecken;
    k.Kegel = false;
    Zeichnen(k, c, Alles());
    EXPECT_THAT(c.farben, ElementsAre(kKnopfFlaeche)) << ecken;
    EXPECT_THAT(k.Punkte, IsEmpty());
    EXPECT_EQ(k.EckenGezeichnet, 0);
    EXPECT_EQ(k.Ecken, ecken);

    c.leeren();
    // The recording is not cleared between this tick and the next drawing. The expected list
    // starts with black, so the tick on an empty body must set no colour and the drawing must find
    // nothing to erase.
    Blinkstrecken(k, c, Alles());
    EckenSetzen(k, 4);
    Zeichnen(k, c, {});
    EXPECT_THAT(c.farben, ElementsAre(kSchwarz, kAqua, kLimone, kBlau, kRot, kFuchsia)) << ecken;
  }
}

TZeichenschalter Ring(double fuellhoehe, bool aufDeckflaeche = false) {
  TZeichenschalter z;
  z.fuellhoehe = fuellhoehe;
  z.aufDeckflaeche = aufDeckflaeche;
  return z;
}

// The ring's vertex i lies on lateral edge i at the fraction of the height
// where it sits: at the bottom and the top exactly on the base's vertex,
// between them within the truncation of three projected points.
TEST(Fuellring, LiesOnTheLateralEdgesAtItsHeightAndIsDrawnLast) {
  struct Fall {
    std::string name;
    std::int32_t ecken;
    double fuellhoehe;
    bool aufDeckflaeche;
    // Turned over, the fill is measured from the upper base: 1 of 5 is 1 - 0.2 = 0.8 of the
    // height. The flat bodies have fill and height 0, where dividing one by the other would give
    // NaN instead of a place for the ring.
    double anteil;  // of the height above the lower base
    double h = 5;
  };
  const Fall faelle[] = {
      {"square, empty", 4, 0, false, 0},
      {"square, full", 4, 5, false, 1},
      {"square, half", 4, 2.5, false, 0.5},
      {"square, a fifth", 4, 1, false, 0.2},
      {"square turned over, empty", 4, 0, true, 1},
      {"square turned over, full", 4, 5, true, 0},
      {"square turned over, a fifth", 4, 1, true, 0.8},
      {"triangle, half", 3, 2.5, false, 0.5},
      {"cone, empty", 0, 0, false, 0},
      {"cone, full", 0, 5, false, 1},
      {"cone, a fifth", 0, 1, false, 0.2},
      {"cone turned over, empty", 0, 0, true, 1},
      {"cone turned over, a fifth", 0, 1, true, 0.8},
      {"flat square", 4, 0, false, 0, 0},
      {"flat cone turned over", 0, 0, true, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKoerper k = Koerper(f.ecken);
    k.h = f.h;
    AufnahmeCanvas c;
    Zeichnen(k, c, Ring(f.fuellhoehe, f.aufDeckflaeche));
    const std::size_t n = k.EckenGezeichnet;
    // The ring appends n + 1 points to the usual 2n + 6, its first vertex being repeated to close
    // it.
    ASSERT_EQ(k.Punkte.size(), 3 * n + 7);
    const std::vector<TLinie> ring = InFarbe(c.linien, kHimmelblau);
    ASSERT_EQ(ring.size(), n);
    // The last n lines are exactly the ring-coloured ones, so nothing is painted over the ring.
    EXPECT_THAT(std::vector<TLinie>(c.linien.end() - n, c.linien.end()), ElementsAreArray(ring));
    for (std::size_t i = 0; i < n; ++i) {
      const TPunkt u = k.Punkte[i], o = k.Punkte[i + n + 1], r = ring[i].von;
      EXPECT_EQ(ring[i].bis, i + 1 < n ? ring[i + 1].von : ring[0].von);
      if (f.anteil == 0) {
        EXPECT_EQ(r, u) << i;
      } else if (f.anteil == 1) {
        EXPECT_EQ(r, o) << i;
      } else {
        // The ring point is off by less than 1 from its own truncation, and the value interpolated
        // between u and o by less than 1 as well, hence 2.
        EXPECT_NEAR(r.x, u.x + f.anteil * (o.x - u.x), 2) << i;
        EXPECT_NEAR(r.y, u.y + f.anteil * (o.y - u.y), 2) << i;
      }
    }
  }
}

TEST(Fuellring, NoneOutsideTheBody) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (std::int32_t ecken : {4, 0}) {
    for (bool aufDeckflaeche : {false, true}) {
      // NaN compares false with any number, so a test for "below 0 or above h" would let it
      // through. The other values lie just outside 0 to 5 or are infinite.
      for (double fuellhoehe : {nan, -0.001, 5.001, inf, -inf}) {
        TKoerper k = Koerper(ecken);
        AufnahmeCanvas c;
        Zeichnen(k, c, Ring(fuellhoehe, aufDeckflaeche));
        TKoerper ohne = Koerper(ecken);
        AufnahmeCanvas o;
        Zeichnen(ohne, o, {});
        EXPECT_EQ(c.linien, o.linien) << ecken << ' ' << aufDeckflaeche << ' ' << fuellhoehe;
        // The points must match too: a rejected ring leaves no entries behind in k.Punkte.
        EXPECT_EQ(k.Punkte, ohne.Punkte);
      }
    }
  }
}

// Pixel for pixel: the ring adds its own pixels and changes no other.
TEST(Fuellring, LeavesTheFrameAndTheHighlightsAsTheyAre) {
  for (std::int32_t ecken : {4, 0, 7}) {
    for (double fuellhoehe : {0.0, 2.5, 5.0}) {
      TKoerper k = Koerper(ecken), ohne = Koerper(ecken);
      RasterCanvas c(481, 497, kKnopfFlaeche), o(481, 497, kKnopfFlaeche);
      TZeichenschalter z = Alles();
      Zeichnen(ohne, o, z);
      z.fuellhoehe = fuellhoehe;
      Zeichnen(k, c, z);
      // A ring pixel may cover the frame or a highlight and is counted as ring. Any other pixel
      // must equal the picture without a ring. The lower limit on ringPixel keeps a missing ring
      // from passing.
      std::size_t ringPixel = 0, andere = 0;
      for (std::size_t i = 0; i < c.pixel.size(); ++i) {
        if (c.pixel[i] == kHimmelblau)
          ++ringPixel;
        else if (c.pixel[i] != o.pixel[i])
          ++andere;
      }
      EXPECT_GT(ringPixel, 20u) << ecken << ' ' << fuellhoehe;
      EXPECT_EQ(andere, 0u) << ecken << ' ' << fuellhoehe;
    }
  }
}

// The height and the edge midpoints cross the ring; in the off phase they are
// painted over in the background colour, which must not cut the ring.
TEST(Fuellring, BlinkTicksLeaveItWhole) {
  for (std::int32_t ecken : {4, 0}) {
    TKoerper k = Koerper(ecken);
    RasterCanvas c(481, 497, kKnopfFlaeche);
    TZeichenschalter z = Alles();
    z.blinken = true;
    z.fuellhoehe = 2.5;
    Zeichnen(k, c, z);
    const std::vector<TFarbe> gezeichnet = c.pixel;

    k.BlinkPhase = true;
    Blinkstrecken(k, c, z);
    // Makes sure the off phase changed the picture at all; otherwise the comparison of ring pixels
    // below would prove nothing.
    ASSERT_NE(c.pixel, gezeichnet);
    for (std::size_t i = 0; i < c.pixel.size(); ++i)
      ASSERT_EQ(c.pixel[i] == kHimmelblau, gezeichnet[i] == kHimmelblau)
          << ecken << ", pixel " << i;

    // Back in the on phase the picture must be the first one again, pixel for pixel, so a pair of
    // ticks leaves no trace.
    k.BlinkPhase = false;
    Blinkstrecken(k, c, z);
    EXPECT_TRUE(c.pixel == gezeichnet) << ecken;
  }
}

}  // namespace
}  // namespace fm
