// Every net folded back into its body: each layout, open base, tab and fill
// mark over a table of bodies; the worked examples; and nets that cannot
// fold, which the check must refuse.
#include "view/netz_falten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/netz_koerper.h"
#include "core/netz_mass.h"
#include "view/netz.h"

namespace fm {
namespace {

std::string Koerpertext(const TKoerper& k) {
  return ::testing::PrintToString(k.Kegel ? 0 : k.Ecken) + " corners, a1 " +
         ::testing::PrintToString(k.a1) + ", a2 " + ::testing::PrintToString(k.a2) + ", h " +
         ::testing::PrintToString(k.h);
}

const char* Name(TAnordnung a) {
  return a == TAnordnung::Faecher ? "fan" : a == TAnordnung::Reihe ? "row" : "star";
}

struct Form {
  const char* name;
  double a2;  // times a1
  double h;   // times a1
};

const Form kFormen[] = {
    {"flat", 0.5, 0.05}, {"tall", 0.5, 6},    {"turned over", 1.6, 1},
    {"prism", 1, 1.5},   {"pyramid", 0, 0.7},
};

struct Offen {
  const char* name;
  bool oben, unten;
};

// Open at the top of the vessel as it stands: on its larger face.
const Offen kOffen[] = {
    {"closed", false, false}, {"open top", true, false}, {"open bottom", false, true}};

TEST(NetzFalten, EveryLayoutFoldsBackIntoItsBody) {
  for (int n : {0, 3, 4, 5, 6, 12, 100})
    for (const Form& f : kFormen)
      for (const Offen& o : kOffen)
        for (TAnordnung a : {TAnordnung::Faecher, TAnordnung::Reihe, TAnordnung::Stern})
          for (bool laschen : {false, true}) {
            const TKoerper k = test::NetzKoerper(n, 10, 10 * f.a2, 10 * f.h);
            const bool um = k.a2 > k.a1;
            TNetzWahl wahl;
            wahl.anordnungGewaehlt = true;
            wahl.anordnung = a;
            wahl.laschen = laschen;
            // The vessel stands on its larger face.
            wahl.ohneDeckflaeche = um ? o.unten : o.oben;
            wahl.ohneGrundflaeche = um ? o.oben : o.unten;
            const double laenge = n == 0 ? k.s : k.hs;
            for (double t : {0.25, 0.5, 0.9}) wahl.marken.push_back({t * laenge, "m"});
            const std::string fall = Koerpertext(k) + ", " + f.name + ", " + o.name + ", " +
                                     Name(a) + (laschen ? ", tabs" : "");
            const std::string warum = AnordnungNichtMoeglich(k, a, wahl);
            TNetz netz = Netz(k, wahl);
            ASSERT_TRUE(netz.da()) << fall << ": " << netz.grund;
            const std::string auchNicht = AnordnungNichtMoeglich(k, netz.anordnung, wahl);
            // Told by the net built, as the window asks, the same.
            for (TAnordnung b : {TAnordnung::Faecher, TAnordnung::Reihe, TAnordnung::Stern})
              EXPECT_EQ(AnordnungNichtMoeglich(k, b, wahl, &netz),
                        AnordnungNichtMoeglich(k, b, wahl))
                  << fall << ", asked for " << Name(b);
            EXPECT_EQ(netz.ohneLasche > 0, !auchNicht.empty()) << fall;
            if (!warum.empty() && auchNicht.empty()) {
              EXPECT_NE(netz.anordnung, a) << fall << ": " << warum;
            } else if (!auchNicht.empty()) {
              // A fan nearly closed to a ring, and no star as its larger
              // face is open: no layout has room for every tab. Without
              // them it folds.
              EXPECT_TRUE(laschen && netz.anordnung == TAnordnung::Faecher)
                  << fall << ": " << warum;
              std::erase_if(netz.teile,
                            [](const TNetzteil& t) { return t.art == TTeilArt::Lasche; });
              wahl.laschen = false;
            } else {
              EXPECT_EQ(netz.anordnung, a) << fall;
            }
            const TFaltung faltung = Falten(netz, k, wahl);
            ASSERT_TRUE(faltung.gut()) << fall << ": " << faltung.fehler;
            ASSERT_EQ(faltung.hoehen.size(), wahl.marken.size()) << fall;
            for (std::size_t i = 0; i < faltung.hoehen.size(); ++i)
              EXPECT_NEAR(faltung.hoehen[i], wahl.marken[i].abstand * k.h / laenge, 1e-9 * k.h)
                  << fall << ", mark " << i;
            const bool mitLaschen =
                std::any_of(netz.teile.begin(), netz.teile.end(),
                            [](const TNetzteil& t) { return t.art == TTeilArt::Lasche; });
            EXPECT_EQ(mitLaschen, wahl.laschen) << fall;
          }
}

TEST(NetzFalten, WhichLayoutsABodyHas) {
  struct Fall {
    const char* name;
    TKoerper k;
    bool faecher, reihe, stern;
  };
  const Fall faelle[] = {
      {"square frustum", test::NetzKoerper(4, 8, 4, 6), true, false, true},
      {"pyramid", test::NetzKoerper(5, 8, 0, 6), true, false, true},
      {"turned over", test::NetzKoerper(6, 6, 10, 8), true, false, true},
      {"cube", test::NetzKoerper(4, 5, 5, 5), false, true, true},
      {"prism of 100 corners", test::NetzKoerper(100, 1, 1, 5), false, true, true},
      {"cone", test::NetzKoerper(0, 5, 2, 4), true, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(AnordnungNichtMoeglich(f.k, TAnordnung::Faecher).empty(), f.faecher);
    EXPECT_EQ(AnordnungNichtMoeglich(f.k, TAnordnung::Reihe).empty(), f.reihe);
    EXPECT_EQ(AnordnungNichtMoeglich(f.k, TAnordnung::Stern).empty(), f.stern);
  }
  EXPECT_EQ(AnordnungNichtMoeglich(test::NetzKoerper(4, 8, 4, 6), TAnordnung::Reihe),
            "Nur für ein Prisma (a1 = a2): in einer Reihe lassen sich Trapeze oder Dreiecke "
            "nicht zum Körper falten");
  // The star hangs on the larger face: without it there is none.
  TNetzWahl offen;
  offen.ohneGrundflaeche = true;
  EXPECT_NE(AnordnungNichtMoeglich(test::NetzKoerper(4, 8, 4, 6), TAnordnung::Stern, offen), "");
  EXPECT_EQ(AnordnungNichtMoeglich(test::NetzKoerper(4, 4, 8, 6), TAnordnung::Stern, offen), "");
}

// Ecken 4, a1 8, a2 4, h 6: fan and star fold back to the body.
TEST(NetzFalten, SquareFrustumInFanAndStar) {
  const TKoerper k = test::NetzKoerper(4, 8, 4, 6);
  for (TAnordnung a : {TAnordnung::Faecher, TAnordnung::Stern})
    for (bool laschen : {false, true}) {
      TNetzWahl wahl;
      wahl.anordnungGewaehlt = true;
      wahl.anordnung = a;
      wahl.laschen = laschen;
      const TNetz netz = Netz(k, wahl);
      EXPECT_EQ(netz.anordnung, a);
      const TFaltung f = Falten(netz, k, wahl);
      EXPECT_TRUE(f.gut()) << Name(a) << ": " << f.fehler;
    }
}

// Cone r1 5, r2 2, h 4: s 5, the sector's radii 8,33 and 3,33, its angle
// 216°; rolled up, its arcs are the two circles.
TEST(NetzFalten, ConeFrustumRollsUp) {
  const TKoerper k = test::NetzKoerper(0, 5, 2, 4);
  ASSERT_NEAR(k.s, 5, 1e-12);
  TNetzWahl wahl;
  wahl.laschen = true;
  const TNetz netz = Netz(k, wahl);
  EXPECT_NEAR(test::NetzMass(netz, "R"), 25.0 / 3, 1e-9);
  EXPECT_NEAR(test::NetzMass(netz, "R − s"), 10.0 / 3, 1e-9);
  EXPECT_NEAR(test::NetzMass(netz, "Winkel"), 216, 1e-9);
  const TFaltung f = Falten(netz, k, wahl);
  EXPECT_TRUE(f.gut()) << f.fehler;
}

// Ecken 6, a1 6, a2 10, h 8, standing on a2 with the top open, marks every
// 100 ml from the bottom: each closes into a hexagon at its height.
TEST(NetzFalten, MarksOfAVesselTurnedOverCloseIntoHexagons) {
  const test::TSechseckMarken sechseck;
  const TKoerper& k = sechseck.k;
  const std::vector<double>& hoehen = sechseck.hoehen;
  TNetzWahl wahl;
  wahl.anordnungGewaehlt = true;
  wahl.ohneGrundflaeche = true;
  wahl.marken = sechseck.marken;
  ASSERT_EQ(hoehen.size(), 13u);
  const TNetz netz = Netz(k, wahl);
  EXPECT_EQ(netz.anordnung, TAnordnung::Faecher);
  const TFaltung f = Falten(netz, k, wahl);
  ASSERT_TRUE(f.gut()) << f.fehler;
  ASSERT_EQ(f.hoehen.size(), hoehen.size());
  for (std::size_t i = 0; i < hoehen.size(); ++i) {
    EXPECT_NEAR(f.hoehen[i], hoehen[i], 1e-9) << netz.striche[i].text;
    EXPECT_EQ(netz.striche[i].linien.size(), 6u) << netz.striche[i].text;
  }
}

// The row of alternately turned trapezoids this program once drew for a
// frustum: each face shares its legs with its neighbours, the base and top
// hang on the middle one.
TNetz AlteReihe(const TKoerper& k) {
  const int n = k.Ecken;
  const double d = (k.a1 - k.a2) / 2;
  std::vector<double> b{0}, t{d};
  for (int i = 0; i < n; ++i) {
    b.push_back(b.back() + (i % 2 == 0 ? k.a1 : k.a2));
    t.push_back(t.back() + (i % 2 == 0 ? k.a2 : k.a1));
  }
  TNetz netz;
  auto teil = [&](TTeilArt art, std::vector<TPunktD> e) {
    TNetzteil x{art, {}};
    for (std::size_t i = 0; i < e.size(); ++i)
      x.seiten.push_back({{e[i], e[(i + 1) % e.size()]}, TStrich::Schnitt, 0, 0});
    netz.teile.push_back(x);
  };
  for (int i = 0; i < n; ++i)
    teil(TTeilArt::Mantel, {{b[i], 0}, {b[i + 1], 0}, {t[i + 1], k.hs}, {t[i], k.hs}});
  // The middle face (even) with its a1 edge below: the square a1 below it,
  // a2 above.
  const int m = n / 2 % 2 == 0 ? n / 2 : n / 2 - 1;
  teil(TTeilArt::Grundflaeche, {{b[m + 1], 0}, {b[m], 0}, {b[m], -k.a1}, {b[m + 1], -k.a1}});
  teil(TTeilArt::Deckflaeche,
       {{t[m], k.hs}, {t[m + 1], k.hs}, {t[m + 1], k.hs + k.a2}, {t[m], k.hs + k.a2}});
  return netz;
}

// The a1 face's piece called the a2 face's and the other way round.
void BasenVertauschen(TNetz& n) {
  for (TNetzteil& t : n.teile)
    if (t.art == TTeilArt::Grundflaeche || t.art == TTeilArt::Deckflaeche)
      t.art = t.art == TTeilArt::Grundflaeche ? TTeilArt::Deckflaeche : TTeilArt::Grundflaeche;
}

TEST(NetzFalten, NetsThatCannotFoldAreRefused) {
  const TKoerper quadrat = test::NetzKoerper(4, 8, 4, 6);
  TNetzWahl ohne;
  EXPECT_FALSE(Falten(AlteReihe(quadrat), quadrat, ohne).gut());
  TNetz prisma = AlteReihe(test::NetzKoerper(4, 5, 5, 5));
  EXPECT_TRUE(Falten(prisma, test::NetzKoerper(4, 5, 5, 5), ohne).gut())
      << Falten(prisma, test::NetzKoerper(4, 5, 5, 5), ohne).fehler;

  struct Fall {
    const char* name;
    TKoerper k;
    TNetzWahl wahl;
    void (*verderben)(TNetz&);
  };
  TNetzWahl laschen;
  laschen.laschen = true;
  laschen.anordnungGewaehlt = true;
  TNetzWahl stern = laschen;
  stern.anordnung = TAnordnung::Stern;
  TNetzWahl marken;
  marken.marken = {{2, "m"}};
  const Fall faelle[] = {
      {"the a2 face named Grundfläche", test::NetzKoerper(5, 4, 9, 3), {}, BasenVertauschen},
      {"the circles swapped", test::NetzKoerper(0, 9, 6, 4), {}, BasenVertauschen},
      {"a tab left out", quadrat, laschen, [](TNetz& n) { n.teile.pop_back(); }},
      {"a tab left out of the star", quadrat, stern, [](TNetz& n) { n.teile.pop_back(); }},
      {"a mark's line moved", quadrat, marken,
       [](TNetz& n) {
         for (TPunktD& p : n.striche[0].linien[1]) p.y += 0.01;
       }},
      {"a face moved off its neighbour",
       quadrat,
       {},
       [](TNetz& n) {
         for (TSeite& s : n.teile[0].seiten)
           for (TPunktD& p : s.punkte) p.x -= 0.01;
       }},
  };
  for (const Fall& f : faelle) {
    TNetz netz = Netz(f.k, f.wahl);
    ASSERT_TRUE(Falten(netz, f.k, f.wahl).gut()) << f.name << ", before";
    f.verderben(netz);
    EXPECT_FALSE(Falten(netz, f.k, f.wahl).gut()) << f.name;
  }
}

}  // namespace
}  // namespace fm
