// The net: each piece measured against the body it comes from, for many
// corner counts and shapes, in both layouts, with and without glue tabs.
#include "view/netz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/netz_koerper.h"
#include "core/netz_mass.h"

namespace fm {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRel = 1e-9;

TKoerper Koerper(int n, double a1, double a2, double h) {
  return test::NetzKoerper(n, a1, a2, h);
}

double Abstand(TPunktD a, TPunktD b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

void Nahe(double ist, double soll, const char* was) {
  EXPECT_NEAR(ist, soll, kRel * std::max(1.0, std::abs(soll))) << was;
}

std::vector<const TNetzteil*> Teile(const TNetz& n, TTeilArt art) {
  std::vector<const TNetzteil*> t;
  for (const TNetzteil& x : n.teile)
    if (x.art == art) t.push_back(&x);
  return t;
}

// The corner count, side lengths and height of a face of the mantle.
void PruefeFlaeche(const TNetzteil& t, const TKoerper& k) {
  const double gross = std::max(k.a1, k.a2), klein = std::min(k.a1, k.a2);
  const std::vector<TPunktD> u = t.umriss();
  ASSERT_EQ(u.size(), klein > 0 ? 4u : 3u);
  std::vector<double> seiten;
  for (std::size_t i = 0; i < u.size(); ++i) seiten.push_back(Abstand(u[i], u[(i + 1) % u.size()]));
  std::vector<double> soll{gross, k.s, k.s};
  if (klein > 0) soll.push_back(klein);
  std::sort(seiten.begin(), seiten.end());
  std::sort(soll.begin(), soll.end());
  for (std::size_t i = 0; i < soll.size(); ++i) Nahe(seiten[i], soll[i], "side");
  // The height: the corners off the long side, from its line. The long side
  // is the one whose opposite corners are equally far from it (its legs may
  // be as long).
  bool gefunden = false;
  for (std::size_t l = 0; l < u.size() && !gefunden; ++l) {
    const TPunktD a = u[l], b = u[(l + 1) % u.size()];
    if (std::abs(Abstand(a, b) - gross) > 1e-6 * gross) continue;
    std::vector<double> hoehen;
    for (std::size_t i = 0; i < u.size(); ++i)
      if (i != l && i != (l + 1) % u.size())
        hoehen.push_back(std::abs((b.x - a.x) * (u[i].y - a.y) - (b.y - a.y) * (u[i].x - a.x)) /
                         Abstand(a, b));
    if (std::abs(hoehen.front() - hoehen.back()) > kRel * gross) continue;
    gefunden = true;
    for (double h : hoehen) Nahe(h, k.hs, "height");
  }
  EXPECT_TRUE(gefunden) << "no long side with the top parallel to it";
}

// All corners of a regular polygon or circle at one distance from its middle,
// each side as long as the edge.
void PruefeVieleck(const TNetzteil& t, int n, double kante) {
  const std::vector<TPunktD> u = t.umriss();
  TPunktD m;
  for (const TPunktD& p : u) m = {m.x + p.x / u.size(), m.y + p.y / u.size()};
  if (n == 0) {
    for (const TPunktD& p : u) Nahe(Abstand(p, m), kante, "radius");
    double umfang = 0;
    for (const TSeite& s : t.seiten) umfang += s.laenge;
    Nahe(umfang, 2 * kPi * kante, "circumference");
    return;
  }
  ASSERT_EQ(u.size(), static_cast<std::size_t>(n));
  const double r = kante / (2 * std::sin(kPi / n));
  for (std::size_t i = 0; i < u.size(); ++i) {
    Nahe(Abstand(u[i], u[(i + 1) % u.size()]), kante, "edge");
    Nahe(Abstand(u[i], m), r, "circumradius");
  }
}

// The angle from direction a to direction b, counter-clockwise, in (-pi, pi].
double Winkel(TPunktD a, TPunktD b) {
  return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
}

void PruefeFaecher(const std::vector<const TNetzteil*>& flaechen, const TKoerper& k) {
  // The legs of each face, from the base's line to the top's: in a fan each
  // face turns the next leg by the same angle, adding up across the fan.
  double summe = 0, eine = 0;
  TPunktD erstes;
  for (std::size_t i = 0; i < flaechen.size(); ++i) {
    const std::vector<TPunktD> u = flaechen[i]->umriss();
    const TPunktD p0 = u[0], p1 = u[1], q1 = u[2], q0 = u.size() == 4 ? u[3] : u[2];
    const TPunktD links{q0.x - p0.x, q0.y - p0.y}, rechts{q1.x - p1.x, q1.y - p1.y};
    const double w = Winkel(links, rechts);
    if (i == 0) {
      eine = w;
      erstes = links;
    }
    Nahe(w, eine, "each face the same angle");
    summe += w;
    if (i + 1 == flaechen.size()) {
      // The fan's two free legs enclose the sum (taken round the full turn).
      double ganz = Winkel(erstes, rechts);
      if (ganz < -1e-12) ganz += 2 * kPi;
      Nahe(ganz, summe, "the free legs enclose the sum");
    }
  }
  const double gross = std::max(k.a1, k.a2), klein = std::min(k.a1, k.a2);
  Nahe(summe, k.Ecken * 2 * std::asin((gross - klein) / (2 * k.s)), "n times one face");
}

void PruefeKegel(const TNetz& netz, const TKoerper& k) {
  const double r1 = std::max(k.a1, k.a2), r2 = std::min(k.a1, k.a2);
  const auto mantel = Teile(netz, TTeilArt::Mantel);
  ASSERT_EQ(mantel.size(), 1u);
  std::vector<double> boegen, geraden;
  for (const TSeite& s : mantel[0]->seiten) (s.radius > 0 ? boegen : geraden).push_back(s.laenge);
  if (r1 == r2) {
    // The cylinder's rectangle: 2 pi r by s.
    ASSERT_EQ(geraden.size(), 4u);
    std::sort(geraden.begin(), geraden.end());
    Nahe(geraden[0], k.s, "height");
    Nahe(geraden[3], 2 * kPi * r1, "length");
  } else {
    ASSERT_EQ(boegen.size(), r2 > 0 ? 2u : 1u);
    Nahe(boegen[0], 2 * kPi * r1, "outer arc");
    if (r2 > 0) Nahe(boegen[1], 2 * kPi * r2, "inner arc");
    for (double g : geraden) Nahe(g, k.s, "straight edge");
    // The outer arc's points on one circle of radius R, which the circle
    // through its ends and middle has.
    const TSeite& aussen = mantel[0]->seiten[0];
    const TPunktD a = aussen.punkte.front(), b = aussen.punkte[aussen.punkte.size() / 2],
                  c = aussen.punkte.back();
    const double seitenprodukt = Abstand(a, b) * Abstand(b, c) * Abstand(c, a);
    const double doppelflaeche = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    Nahe(seitenprodukt / (2 * doppelflaeche) / aussen.radius, 1, "outer arc on its circle");
    Nahe(aussen.radius, k.s * r1 / (r1 - r2), "R");
  }
  const auto grund = Teile(netz, TTeilArt::Grundflaeche), deck = Teile(netz, TTeilArt::Deckflaeche);
  // The a1 circle is the Grundkreis, turned over or not.
  ASSERT_EQ(grund.size(), k.a1 > 0 ? 1u : 0u);
  if (k.a1 > 0) PruefeVieleck(*grund[0], 0, k.a1);
  ASSERT_EQ(deck.size(), k.a2 > 0 ? 1u : 0u);
  if (k.a2 > 0) PruefeVieleck(*deck[0], 0, k.a2);
}

void PruefeUeberlappung(const TNetz& netz) {
  const double tol = kRel * std::max(netz.breite(), netz.hoehe());
  for (std::size_t i = 0; i < netz.teile.size(); ++i)
    for (std::size_t j = i + 1; j < netz.teile.size(); ++j)
      EXPECT_FALSE(Ueberlappen(netz.teile[i].umriss(), netz.teile[j].umriss(), tol))
          << "pieces " << i << " and " << j << " of " << netz.teile.size();
}

struct Form {
  const char* name;
  double a2;  // times a1
  double h;   // times a1
};

const Form kFormen[] = {
    {"flat", 0.5, 0.02},
    {"tall", 0.5, 20},
    {"narrow top", 0.05, 1},
    {"nearly prismatic", 1 - 1e-7, 1},
    {"prism", 1, 1.5},
    {"pyramid", 0, 0.7},
    {"low and small top", 0.1, 0.05},
    {"turned over", 1.6, 1},
    {"low pyramid", 0, 0.01},
};

TEST(Netz, EveryPieceHasTheBodysMeasuresAndNoneOverlaps) {
  for (int n : {0, 3, 4, 5, 6, 12, 60})
    for (const Form& f : kFormen)
      for (bool laschen : {false, true})
        for (int a = 0; a < (n == 0 ? 1 : 4); ++a) {
          const TKoerper k = Koerper(n, 10, 10 * f.a2, 10 * f.h);
          TNetzWahl wahl;
          wahl.laschen = laschen;
          wahl.anordnungGewaehlt = a > 0;
          wahl.anordnung = a == 2   ? TAnordnung::Reihe
                           : a == 3 ? TAnordnung::Stern
                                    : TAnordnung::Faecher;
          SCOPED_TRACE(::testing::Message() << "n " << n << ", " << f.name << ", layout " << a
                                            << (laschen ? ", tabs" : ""));
          const TNetz netz = Netz(k, wahl);
          ASSERT_TRUE(netz.da()) << netz.grund;
          PruefeUeberlappung(netz);
          if (n == 0) {
            PruefeKegel(netz, k);
            continue;
          }
          const auto flaechen = Teile(netz, TTeilArt::Mantel);
          ASSERT_EQ(flaechen.size(), static_cast<std::size_t>(n));
          for (const TNetzteil* t : flaechen) PruefeFlaeche(*t, k);
          if (netz.anordnung == TAnordnung::Faecher) PruefeFaecher(flaechen, k);
          const auto grund = Teile(netz, TTeilArt::Grundflaeche);
          const auto deck = Teile(netz, TTeilArt::Deckflaeche);
          // The a1 face is the Grundfläche, turned over or not.
          ASSERT_EQ(grund.size(), k.a1 > 0 ? 1u : 0u);
          if (!grund.empty()) PruefeVieleck(*grund[0], n, k.a1);
          ASSERT_EQ(deck.size(), k.a2 > 0 ? 1u : 0u);
          if (!deck.empty()) PruefeVieleck(*deck[0], n, k.a2);
          // Edge to edge: in a fan or row each face shares a fold with the
          // one before.
          for (std::size_t i = 1; i < flaechen.size() && netz.anordnung != TAnordnung::Stern; ++i) {
            bool geteilt = false;
            for (const TSeite& s : flaechen[i]->seiten)
              for (const TSeite& v : flaechen[i - 1]->seiten)
                geteilt |= s.punkte.front() == v.punkte.back() &&
                           s.punkte.back() == v.punkte.front() && s.strich == TStrich::Falz;
            EXPECT_TRUE(geteilt) << "face " << i;
          }
        }
}

TEST(Netz, TabsOnTheFreeSeams) {
  struct Fall {
    const char* name;
    TKoerper k;
    std::size_t mindestens;
  };
  const Fall faelle[] = {
      {"square frustum: a leg, 3 + 3 edges", Koerper(4, 10, 4, 5), 7},
      {"pyramid: a leg, 3 edges", Koerper(4, 10, 0, 5), 4},
      {"cone frustum: a leg and most of two circles", Koerper(0, 9, 6, 4), 30},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TNetzWahl wahl;
    wahl.laschen = true;
    const TNetz netz = Netz(f.k, wahl);
    EXPECT_GE(Teile(netz, TTeilArt::Lasche).size(), f.mindestens);
    EXPECT_TRUE(Teile(Netz(f.k), TTeilArt::Lasche).empty());
    for (const TNetzteil* t : Teile(netz, TTeilArt::Lasche)) {
      // Glued along a fold drawn with the piece, cut along the rest.
      EXPECT_EQ(t->seiten[0].strich, TStrich::Falz);
      EXPECT_FALSE(t->seiten[0].zeichnen);
      for (std::size_t i = 1; i < t->seiten.size(); ++i)
        EXPECT_EQ(t->seiten[i].strich, TStrich::Lasche);
    }
  }
}

// Worked examples from a textbook, not from this program.
TEST(Netz, WorkedExamples) {
  const TNetz kegel = Netz(Koerper(0, 9, 6, 4));
  Nahe(test::NetzMass(kegel, "R"), 15, "R");
  Nahe(test::NetzMass(kegel, "R − s"), 10, "R - s");
  Nahe(test::NetzMass(kegel, "Winkel"), 216, "sector angle");

  TKoerper quadrat = Koerper(4, 10, 4, std::sqrt(18.0));
  Nahe(quadrat.s, 6, "s of the square frustum");
  TNetzWahl faecher;
  faecher.anordnungGewaehlt = true;
  const TNetz netz = Netz(quadrat, faecher);
  Nahe(test::NetzMass(netz, "Fächerwinkel"), 240, "fan angle");
  Nahe(test::NetzMass(netz, "Radius außen"), 10, "fan radius");
}

TEST(Netz, BodiesWithoutANetSayWhy) {
  TKoerper ohne = Koerper(4, 8, 4, 3);
  ohne.Berechnet = false;
  struct Fall {
    const char* name;
    TKoerper k;
    const char* grund;
  };
  const Fall faelle[] = {
      {"no body", ohne, "kein Körper"},
      {"flat", Koerper(4, 8, 4, 0), "Höhe ist 0"},
      {"flat cone", Koerper(0, 8, 4, 0), "Höhe ist 0"},
      {"two corners", Koerper(2, 8, 4, 3), "weniger als drei Ecken"},
      {"too many corners", Koerper(5000, 8, 4, 3), "mehr als"},
      {"lengths too far apart", Koerper(0, 1e300, 1e-300, 1e300), "zu groß oder zu klein"},
  };
  for (const Fall& f : faelle) {
    const TNetz netz = Netz(f.k);
    EXPECT_FALSE(netz.da()) << f.name;
    EXPECT_NE(netz.grund.find(f.grund), std::string::npos) << f.name << ": " << netz.grund;
    EXPECT_TRUE(netz.teile.empty()) << f.name;
  }
}

// Lengths far apart merge corners of a face (its top shrinks to a point
// beside a huge base): every layout with tabs still gives a net or says
// why.
TEST(Netz, LengthsFarApartInEveryLayoutWithTabs) {
  const TKoerper koerper[] = {Koerper(4, 1e150, 1, 1), Koerper(6, 1e150, 1e-150, 1e-150),
                              Koerper(5, 1, 1e150, 1e150), Koerper(4, 5.8e150, 3e150, 1)};
  for (const TKoerper& k : koerper)
    for (TAnordnung a : {TAnordnung::Faecher, TAnordnung::Reihe, TAnordnung::Stern}) {
      TNetzWahl wahl;
      wahl.laschen = wahl.anordnungGewaehlt = true;
      wahl.anordnung = a;
      const TNetz netz = Netz(k, wahl);
      EXPECT_TRUE(netz.da() || !netz.grund.empty()) << k.a1 << ", " << k.a2 << ", " << k.h;
    }
}

// Turned over, the body has the same net.
TEST(Netz, TurnedOverIsTheSameNet) {
  for (int n : {0, 5}) {
    const TNetz a = Netz(Koerper(n, 4, 9, 3)), b = Netz(Koerper(n, 9, 4, 3));
    ASSERT_EQ(a.teile.size(), b.teile.size());
    for (std::size_t i = 0; i < a.teile.size(); ++i)
      EXPECT_EQ(a.teile[i].umriss(), b.teile[i].umriss());
    EXPECT_EQ(a.masse.front().first.rfind("umgedreht", 0), 0u);
  }
}

// Unchosen, a frustum's or pyramid's layout is the fan; a prism's the row
// or the star, whichever has the smaller bounding box. A layout chosen that
// cannot be built gives way to these.
TEST(Netz, DefaultLayout) {
  for (int n : {3, 6, 12, 60}) {
    SCOPED_TRACE(n);
    for (double a2 : {0.0, 6.0})
      for (TAnordnung gewaehlt : {TAnordnung::Faecher, TAnordnung::Reihe}) {
        TNetzWahl w;
        w.anordnungGewaehlt = gewaehlt == TAnordnung::Reihe;
        w.anordnung = gewaehlt;
        EXPECT_EQ(Netz(Koerper(n, 10, a2, 8), w).anordnung, TAnordnung::Faecher) << a2;
      }
    const TKoerper prisma = Koerper(n, 10, 10, 8);
    TNetzWahl r, s;
    r.anordnungGewaehlt = s.anordnungGewaehlt = true;
    r.anordnung = TAnordnung::Reihe;
    s.anordnung = TAnordnung::Stern;
    const TNetz nr = Netz(prisma, r), ns = Netz(prisma, s), na = Netz(prisma);
    const double ar = nr.breite() * nr.hoehe(), as = ns.breite() * ns.hoehe();
    EXPECT_EQ(na.anordnung, ar <= as ? TAnordnung::Reihe : TAnordnung::Stern);
    EXPECT_DOUBLE_EQ(na.breite() * na.hoehe(), std::min(ar, as));
    TNetzWahl f;
    f.anordnungGewaehlt = true;
    EXPECT_EQ(Netz(prisma, f).anordnung, na.anordnung);
  }
}

// A nearly cylindrical cone has its apex far away; the net stays where the
// pieces are, with no digits lost.
TEST(Netz, FarApexStaysNearThePieces) {
  const TKoerper k = Koerper(0, 1, 1 - 1e-9, 3);
  const TNetz netz = Netz(k);
  ASSERT_TRUE(netz.da());
  Nahe(netz.breite(), 2 * kPi, "width: the unrolled base circle");
  Nahe(netz.hoehe(), 2 + 3 + 2, "height: two circles and s");
  PruefeKegel(netz, k);
}

TEST(Netz, OverlapTest) {
  const std::vector<TPunktD> quadrat{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto verschoben = [&](double dx, double dy) {
    std::vector<TPunktD> v = quadrat;
    for (TPunktD& p : v) p = {p.x + dx, p.y + dy};
    return v;
  };
  struct Fall {
    const char* name;
    std::vector<TPunktD> b;
    bool ueberlappen;
  };
  const Fall faelle[] = {
      {"sharing a side", verschoben(1, 0), false},
      {"sharing a corner", verschoben(1, 1), false},
      {"apart", verschoben(3, 0), false},
      {"the same", quadrat, true},
      {"half over", verschoben(0.5, 0.5), true},
      {"inside", {{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}}, true},
      {"a cross through it", {{-1, 0.4}, {2, 0.4}, {2, 0.6}, {-1, 0.6}}, true},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Ueberlappen(quadrat, f.b, 1e-9), f.ueberlappen) << f.name;
    EXPECT_EQ(Ueberlappen(f.b, quadrat, 1e-9), f.ueberlappen) << f.name;
  }
}

}  // namespace
}  // namespace fm
