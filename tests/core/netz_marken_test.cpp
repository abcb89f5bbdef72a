// Fill marks and open bases on the net: each mark measured against the
// faces it crosses, in every layout and turned over; an open base takes
// its piece and its tabs along and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "core/netz_koerper.h"
#include "view/netz.h"

namespace fm {
namespace {

constexpr double kPi = std::numbers::pi;

double Abstand(TPunktD a, TPunktD b) {
  return Laenge(b - a);
}

// From p to the segment a-b.
double ZurStrecke(TPunktD p, TPunktD a, TPunktD b) {
  const TPunktD d = b - a;
  const double l2 = d.x * d.x + d.y * d.y;
  // The foot of p on the line a-b as a fraction of its length, clamped so that beyond an end the
  // distance is to that end: p (5, 3), a (0, 0), b (4, 0) gives 20/16, cut to 1, and sqrt(10).
  // When a equals b, t is 0 and the distance is to a, with no division by zero.
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0, 1.0) : 0;
  return Abstand(p, a + t * d);
}

// From p to the line through a and b.
double ZurGeraden(TPunktD p, TPunktD a, TPunktD b) {
  // The parallelogram's area over its base is its height. The line is unbounded, unlike in
  // ZurStrecke, so it needs two distinct points.
  return std::abs(Kreuz(b - a, p - a)) / Abstand(a, b);
}

// The intersection of the lines a-b and c-d.
TPunktD Schnitt(TPunktD a, TPunktD b, TPunktD c, TPunktD d) {
  // Parallel lines make the divisor 0. A half-circle sector would do that, with its straight edges
  // on one line; the cones tested here stay clear of it, with angles of 216° and about 329°.
  const double t = Kreuz(c - a, d - c) / Kreuz(b - a, d - c);
  return a + t * (b - a);
}

// Straight sides only, told apart by length alone, so callers assert how many they expect. The
// pointers lead into t, which must outlive them.
std::vector<const TSeite*> SeitenDerLaenge(const TNetzteil& t, double l, double tol) {
  std::vector<const TSeite*> s;
  for (const TSeite& x : t.seiten)
    if (x.radius == 0 && std::abs(x.laenge - l) <= tol) s.push_back(&x);
  return s;
}

// Marks at these parts of the slant length, labelled by their number.
const double kTeile[] = {0.1, 0.5, 0.9, 1.0};

std::vector<TNetzMarke> Marken(double laenge) {
  std::vector<TNetzMarke> m;
  // The label counts the marks already there, so it is read before the push: 0.1 becomes "1 l" and
  // 1.0 becomes "4 l".
  for (double f : kTeile) m.push_back({f * laenge, std::to_string(m.size() + 1) + " l"});
  return m;
}

// Edge lengths for a body with corners, radii when it is built with n = 0.
struct Koerperfall {
  const char* name;
  double a1, a2;
};

// The order matters: the open base test picks entries 0 and 2, the two bodies with two bases of
// different, nonzero size.
const Koerperfall kKoerper[] = {
    {"frustum", 10, 4},
    {"pyramid", 10, 0},
    {"turned over", 4, 10},
    {"pyramid turned over", 0, 10},
};

// Each point of a mark at distance `abstand` from the a1 edge's line and
// hs - abstand from the a2 edge's, its ends on the face's two legs.
void PruefeFlaeche(const TNetzteil& t, const std::vector<TPunktD>& linie, const TKoerper& k,
                   double abstand, double tol) {
  // A failed ASSERT leaves this helper only; the caller's loop goes on to the next face.
  ASSERT_EQ(linie.size(), 2u);
  const auto beine = SeitenDerLaenge(t, k.s, tol);
  ASSERT_EQ(beine.size(), 2u);
  // The leg each end lies on, -1 for none.
  int auf[2] = {-1, -1};
  // Each end must lie on a leg, and on a different one, so that a line folded back onto one leg or
  // stopping short inside the face fails.
  for (int e = 0; e < 2; ++e)
    for (int b = 0; b < 2; ++b)
      if (ZurStrecke(linie[e], beine[b]->punkte.front(), beine[b]->punkte.back()) <= tol)
        auf[e] = b;
  EXPECT_TRUE(auf[0] >= 0 && auf[1] >= 0 && auf[0] != auf[1]) << auf[0] << ", " << auf[1];
  // Both distances are checked, which fixes the direction too. With n 4, a1 10, a2 4 and h 7, hs
  // is about 7.62: the mark at 0.1 lies 0.76 from the a1 edge and 6.85 from the a2 edge.
  const std::pair<double, double> raender[] = {{k.a1, abstand}, {k.a2, k.hs - abstand}};
  for (const auto& [kante, soll] : raender) {
    // A pyramid's face comes to a point here and has no side to measure from.
    if (kante == 0) continue;
    const auto r = SeitenDerLaenge(t, kante, tol);
    ASSERT_EQ(r.size(), 1u) << "edge " << kante;
    for (const TPunktD& p : linie)
      EXPECT_NEAR(ZurGeraden(p, r[0]->punkte.front(), r[0]->punkte.back()), soll, tol)
          << "from the edge " << kante;
  }
}

// Pieces lie elsewhere in each layout, so the marks are measured from their own face's sides and
// one check serves all. None of these bodies is a prism, so the row is asked for in vain, and a
// net has to come out all the same.
TEST(NetzMarken, AcrossEveryFaceAtTheirSlantDistanceInEveryLayout) {
  for (int n : {3, 4, 6, 100})
    for (const Koerperfall& f : kKoerper)
      for (TAnordnung a : {TAnordnung::Faecher, TAnordnung::Reihe, TAnordnung::Stern}) {
        SCOPED_TRACE(::testing::Message() << "n " << n << ", " << f.name << ", "
                                          << (a == TAnordnung::Reihe   ? "row"
                                              : a == TAnordnung::Stern ? "star"
                                                                       : "fan"));
        const TKoerper k = test::NetzKoerper(n, f.a1, f.a2, 7);
        TNetzWahl wahl;
        wahl.anordnungGewaehlt = true;
        wahl.anordnung = a;
        wahl.laschen = true;
        wahl.marken = Marken(k.hs);
        const TNetz netz = Netz(k, wahl);
        ASSERT_TRUE(netz.da()) << netz.grund;
        // Relative to the body's size: the frustum's leg is about 8.2 long for n 4 but about 95.8
        // for n 100.
        const double tol = 1e-9 * std::max(k.s, std::max(k.a1, k.a2));
        // The pyramid's top mark is its apex: no line.
        std::vector<double> abstaende;
        // Marks count from the a1 edge and none is at 0, so only a2 = 0 loses one: the pyramid
        // keeps three, the one turned over all four. The one lost is the last, so the indices
        // still match.
        for (double t : kTeile)
          if (!(f.a2 == 0 && t == 1.0)) abstaende.push_back(t * k.hs);
        ASSERT_EQ(netz.striche.size(), abstaende.size());
        for (std::size_t m = 0; m < abstaende.size(); ++m) {
          const TNetzStrich& s = netz.striche[m];
          SCOPED_TRACE(s.text);
          ASSERT_EQ(s.linien.size(), static_cast<std::size_t>(n));
          int beschriftet = 0;
          // Line i belongs to piece i: the n faces have to come first in teile, in the order of
          // the lines.
          for (std::size_t i = 0; i < s.linien.size(); ++i) {
            ASSERT_EQ(netz.teile[i].art, TTeilArt::Mantel);
            PruefeFlaeche(netz.teile[i], s.linien[i], k, abstaende[m], tol);
            // Labelled once, at the middle of a face's line: off the folds.
            const TPunktD mitte = 0.5 * (s.linien[i][0] + s.linien[i][1]);
            beschriftet += Abstand(s.ort, mitte) <= tol;
          }
          EXPECT_EQ(beschriftet, 1);
          EXPECT_NEAR(Laenge(s.seite), 1, 1e-12);
        }
      }
}

TEST(NetzMarken, ArcsAcrossTheWholeSectorAndLinesAcrossTheCylinder) {
  const Koerperfall faelle[] = {
      {"cone frustum", 9, 6},
      {"cone", 9, 0},
      {"turned over", 6, 9},
      {"cone turned over", 0, 9},
  };
  for (const Koerperfall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The frustum 9, 6 with h 4 has s 5 and outer radius 15; its mark at 0.1 is the arc of radius
    // 14.5.
    const TKoerper k = test::NetzKoerper(0, f.a1, f.a2, 4);
    TNetzWahl wahl;
    wahl.laschen = true;
    wahl.marken = Marken(k.s);
    const TNetz netz = Netz(k, wahl);
    ASSERT_TRUE(netz.da()) << netz.grund;
    const TNetzteil& sektor = netz.teile.front();
    std::vector<const TSeite*> geraden, boegen;
    for (const TSeite& x : sektor.seiten) (x.radius > 0 ? boegen : geraden).push_back(&x);
    ASSERT_EQ(geraden.size(), 2u);
    const TPunktD spitze = Schnitt(geraden[0]->punkte.front(), geraden[0]->punkte.back(),
                                   geraden[1]->punkte.front(), geraden[1]->punkte.back());
    // The radius of the a1 and a2 arcs: R for the larger one.
    const double r = boegen.front()->radius, s = k.s;
    // Turned over, a1 is the inner arc: for 6 and 9 it has radius 10, and the mark at 0.1 lies
    // outside it at 10.5. The absolute values below cover both directions.
    const double ra1 = f.a1 > f.a2 ? r : r - s, ra2 = f.a1 > f.a2 ? r - s : r;
    const double tol = 1e-9 * r;
    std::vector<double> abstaende;
    for (double t : kTeile)
      if (!(f.a2 == 0 && t == 1.0)) abstaende.push_back(t * s);
    ASSERT_EQ(netz.striche.size(), abstaende.size());
    for (std::size_t m = 0; m < abstaende.size(); ++m) {
      const TNetzStrich& strich = netz.striche[m];
      SCOPED_TRACE(strich.text);
      ASSERT_EQ(strich.linien.size(), 1u);
      const std::vector<TPunktD>& bogen = strich.linien.front();
      ASSERT_GE(bogen.size(), 9u);
      for (const TPunktD& p : bogen) {
        EXPECT_NEAR(std::abs(Abstand(p, spitze) - ra1), abstaende[m], tol);
        EXPECT_NEAR(std::abs(Abstand(p, spitze) - ra2), s - abstaende[m], tol);
      }
      // From one straight edge to the other.
      for (std::size_t e = 0; e < 2; ++e) {
        const TPunktD ende = e == 0 ? bogen.front() : bogen.back();
        // The arc runs from the second straight side to the first, so the ends are matched
        // crosswise.
        const TSeite& g = *geraden[e == 0 ? 1 : 0];
        EXPECT_LE(ZurStrecke(ende, g.punkte.front(), g.punkte.back()), tol) << "end " << e;
      }
      EXPECT_NEAR(std::abs(Abstand(strich.ort, spitze) - ra1), abstaende[m], tol);
      // Well inside the sector, off its straight edges.
      for (const TSeite* g : geraden) {
        // A full cone's straight side has one end at the apex itself; taking the farther end keeps
        // the line from having length 0.
        const TPunktD fern = Abstand(g->punkte.front(), spitze) > Abstand(g->punkte.back(), spitze)
                                 ? g->punkte.front()
                                 : g->punkte.back();
        // The ratio is the sine of the angle at the apex, so the label stays more than about 5.7°
        // off either edge.
        EXPECT_GT(ZurGeraden(strich.ort, spitze, fern), 0.1 * Abstand(strich.ort, spitze));
      }
    }
  }

  // The cylinder's rectangle: lines parallel to the side the base touches.
  const TKoerper zylinder = test::NetzKoerper(0, 3, 3, 10);
  TNetzWahl wahl;
  wahl.marken = Marken(zylinder.s);
  const TNetz netz = Netz(zylinder, wahl);
  ASSERT_EQ(netz.striche.size(), std::size(kTeile));
  const TNetzteil& rechteck = netz.teile.front();
  // The sides are 10 and about 18.85 long, so length alone tells the two pairs apart.
  const auto beine = SeitenDerLaenge(rechteck, zylinder.s, 1e-9);
  const auto raender = SeitenDerLaenge(rechteck, 2 * kPi * 3, 1e-9);
  ASSERT_EQ(beine.size(), 2u);
  ASSERT_EQ(raender.size(), 2u);
  // Piece 1 is the base, and its outline has to start at the point where it touches the rectangle;
  // that point picks the side the marks count from.
  const TPunktD beruehrt = netz.teile[1].umriss().front();
  const TSeite& unten =
      ZurStrecke(beruehrt, raender[0]->punkte.front(), raender[0]->punkte.back()) < 1e-9
          ? *raender[0]
          : *raender[1];
  for (std::size_t m = 0; m < netz.striche.size(); ++m) {
    const std::vector<TPunktD>& linie = netz.striche[m].linien.front();
    ASSERT_EQ(linie.size(), 2u);
    for (const TPunktD& p : linie)
      EXPECT_NEAR(ZurGeraden(p, unten.punkte.front(), unten.punkte.back()), kTeile[m] * zylinder.s,
                  1e-9);
    // Neither distance can be negative, so a sum of 0 puts both ends on their sides.
    EXPECT_NEAR(ZurStrecke(linie[0], beine[1]->punkte.front(), beine[1]->punkte.back()) +
                    ZurStrecke(linie[1], beine[0]->punkte.front(), beine[0]->punkte.back()),
                0, 1e-9);
  }
}

TEST(NetzMarken, MarksOffTheMantleAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN(),
               inf = std::numeric_limits<double>::infinity();
  for (int n : {0, 4}) {
    const TKoerper k = test::NetzKoerper(n, 10, 4, 8);
    SCOPED_TRACE(n);
    TNetzWahl wahl;
    // The accepted range is above 0 up to hs itself: a millionth beyond is out, while the full
    // mark added below stays.
    for (double a : {0.0, -1.0, k.hs * (1 + 1e-6), 2 * k.hs, nan, inf, -inf})
      wahl.marken.push_back({a, "weg"});
    EXPECT_TRUE(Netz(k, wahl).striche.empty());
    wahl.marken.push_back({k.hs, "voll"});
    const TNetz netz = Netz(k, wahl);
    ASSERT_EQ(netz.striche.size(), 1u);
    EXPECT_EQ(netz.striche[0].text, "voll");
    // Inside the pieces: the box is the one without marks.
    const TNetz ohne = Netz(k);
    EXPECT_EQ(netz.min, ohne.min);
    EXPECT_EQ(netz.max, ohne.max);
  }
}

// The base piece of edge (radius) e: its sides add up to its perimeter.
bool IstFlaeche(const TNetzteil& t, int n, double e) {
  if (t.art != TTeilArt::Grundflaeche && t.art != TTeilArt::Deckflaeche) return false;
  double umfang = 0;
  for (const TSeite& s : t.seiten) umfang += s.laenge;
  // The perimeter tells which base it is, whichever of the two kinds it bears: for n 4, edge 10
  // gives 40 and edge 4 gives 16.
  return std::abs(umfang - (n == 0 ? 2 * kPi * e : n * e)) < 1e-9 * umfang;
}

TEST(NetzMarken, AnOpenBaseTakesItsPieceAndItsTabs) {
  for (int n : {0, 4, 6})
    for (const Koerperfall& f : {kKoerper[0], kKoerper[2]})
      for (bool laschen : {false, true})
        for (int offen = 1; offen < 4; ++offen) {
          // Bit 0 opens a1, bit 1 opens a2, so 1 to 3 cover either one and both.
          const bool ohne1 = offen & 1, ohne2 = offen & 2;
          SCOPED_TRACE(::testing::Message()
                       << "n " << n << ", " << f.name << ", open" << (ohne1 ? " a1" : "")
                       << (ohne2 ? " a2" : "") << (laschen ? ", tabs" : ""));
          const TKoerper k = test::NetzKoerper(n, f.a1, f.a2, 7);
          TNetzWahl wahl;
          wahl.anordnungGewaehlt = true;
          wahl.laschen = laschen;
          // Built before the bases are opened, from otherwise equal choices, as the net to compare
          // with.
          const TNetz ganz = Netz(k, wahl);
          wahl.ohneGrundflaeche = ohne1;
          wahl.ohneDeckflaeche = ohne2;
          const TNetz netz = Netz(k, wahl);
          ASSERT_TRUE(netz.da()) << netz.grund;
          // The same pieces but the open ones, in their places.
          std::vector<const TNetzteil*> weg;
          // Walks the open net in step with the whole one, passing over the pieces left out; what
          // remains from j on may only be tabs.
          std::size_t j = 0;
          for (const TNetzteil& t : ganz.teile) {
            if (t.art == TTeilArt::Lasche) continue;
            if ((ohne1 && IstFlaeche(t, n, k.a1)) || (ohne2 && IstFlaeche(t, n, k.a2))) {
              weg.push_back(&t);
              continue;
            }
            ASSERT_LT(j, netz.teile.size());
            EXPECT_EQ(netz.teile[j].umriss(), t.umriss()) << "piece " << j;
            ++j;
          }
          EXPECT_EQ(weg.size(), std::size_t{ohne1} + std::size_t{ohne2});
          for (std::size_t i = j; i < netz.teile.size(); ++i)
            EXPECT_EQ(netz.teile[i].art, TTeilArt::Lasche) << "piece " << i;
          // No tab glued along an open base's side; each still where one
          // could fold.
          for (std::size_t i = j; i < netz.teile.size(); ++i) {
            // A tab's first side is the one it is glued by. It runs against the side it shares
            // with its neighbour, hence front compared with back, and the points have to match
            // exactly.
            const TSeite& fuss = netz.teile[i].seiten.front();
            for (const TNetzteil* w : weg)
              for (const TSeite& s : w->seiten)
                EXPECT_FALSE(s.punkte.front() == fuss.punkte.back() &&
                             s.punkte.back() == fuss.punkte.front())
                    << "tab " << i;
          }
          // Neighbours share whole sides, so the tolerance, scaled to the net's size, keeps mere
          // touching from counting as overlap.
          for (std::size_t a = 0; a < netz.teile.size(); ++a)
            for (std::size_t b = a + 1; b < netz.teile.size(); ++b)
              EXPECT_FALSE(Ueberlappen(netz.teile[a].umriss(), netz.teile[b].umriss(),
                                       1e-9 * std::max(netz.breite(), netz.hoehe())));
        }
}

}  // namespace
}  // namespace fm
