// The exercise generator: the same number gives the same exercise, every
// exercise solves back and has nice givens, and its text shows them.

#include "calc/aufgabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <tuple>

#include "core/loeser_hilfen.h"

namespace fm::test {
namespace {

// Large enough to meet rare cases: 200 sheets of 6 give 1200 exercises per level. The seeds are
// fixed, so a failure comes back on the next run.
constexpr int kBlaetter = 200, kJeBlatt = 6;

// The sizes are compared first, because the loops below use one index for both exercises. Text and
// answers must match exactly, while givens and solution values go through Gleich. stufe, nr,
// vorlage and grundeinheit are not compared here; the group B test checks them itself.
bool GleicheAufgabe(const Aufgabe& a, const Aufgabe& b) {
  if (a.text != b.text || a.ecken != b.ecken || a.kontext != b.kontext ||
      a.gegeben.size() != b.gegeben.size() || a.gefragt != b.gefragt ||
      a.loesung.size() != b.loesung.size() || a.antworten != b.antworten)
    return false;
  for (std::size_t i = 0; i < a.gegeben.size(); ++i)
    if (!(a.gegeben[i].mass == b.gegeben[i].mass) || !Gleich(a.gegeben[i].wert, b.gegeben[i].wert))
      return false;
  for (std::size_t k = 0; k < a.loesung.size(); ++k)
    for (int i = 1; i <= kGroessen; ++i)
      if (!Gleich(a.loesung[k][i], b.loesung[k][i])) return false;
  return true;
}

// Drawing twice with the same three numbers must give the same exercise, also for sheet 0 and for
// the largest 64-bit sheet number.
TEST(Aufgabe, GleicheNummerGleicheAufgabe) {
  struct Fall {
    const char* name;
    std::uint64_t blatt;
    int stufe, nr;
  } const faelle[] = {
      {"Blatt 1, Stufe 1", 1, 1, 0},
      {"Blatt 0, Stufe 2", 0, 2, 3},
      {"großes Blatt, Stufe 3", 0xFFFFFFFFFFFFFFFFull, 3, 5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(GleicheAufgabe(AufgabeZiehen(f.blatt, f.stufe, f.nr),
                               AufgabeZiehen(f.blatt, f.stufe, f.nr)));
  }
  // A sheet is its exercises by number.
  const std::vector<Aufgabe> b = Blatt(7, 2, 4);
  // Fatal on purpose: the loop below indexes b[0] to b[3].
  ASSERT_EQ(b.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(GleicheAufgabe(b[i], AufgabeZiehen(7, 2, i)));
}

// Changes one of sheet, exercise number and level at a time. The row with 2^32 added shares its
// low 32 bits with sheet 1, so a generator that cut the sheet number to 32 bits would draw the
// same text twice.
TEST(Aufgabe, AndereNummerAndereAufgabe) {
  struct Fall {
    const char* name;
    std::uint64_t blatt1;
    int stufe1, nr1;
    std::uint64_t blatt2;
    int stufe2, nr2;
  } const faelle[] = {
      {"anderes Blatt", 1, 1, 0, 2, 1, 0},
      {"andere Aufgabe des Blatts", 1, 1, 0, 1, 1, 1},
      {"andere Stufe", 1, 1, 0, 1, 2, 0},
      {"Blatt um 2^32 weiter", 1, 1, 0, 1 + (1ull << 32), 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NE(AufgabeZiehen(f.blatt1, f.stufe1, f.nr1).text,
              AufgabeZiehen(f.blatt2, f.stufe2, f.nr2).text);
  }
  // No two exercises of a level's sheets alike.
  std::vector<std::string> texte;
  for (int b = 1; b <= 50; ++b)
    for (const Aufgabe& a : Blatt(b, 1, kJeBlatt)) texte.push_back(a.text);
  // Sorting brings equal texts next to each other, so one adjacent_find over the 300 texts
  // replaces comparing all pairs.
  std::sort(texte.begin(), texte.end());
  EXPECT_EQ(std::adjacent_find(texte.begin(), texte.end()), texte.end());
}

// The body's givens in the solution's unit, diameters as radii.
TGroessen GegebeneWerte(const Aufgabe& a) {
  // Quantities that are not given stay 0. That is harmless for the solver call, which is told
  // separately by KoerperGegeben which three indices count.
  TGroessen w{};
  for (const TAngabe& g : a.gegeben) {
    if (Anwendungsgroesse(g.mass.groesse)) continue;
    double x = InGrundeinheit(g.wert, g.mass, a.grundeinheit);
    // The solver works with radii: a given diameter of 24 cm enters as 12.
    if (g.mass.durchmesser) x /= 2;
    w[g.mass.groesse] = x;
  }
  return w;
}

// The body's three givens; the one of the body in use follows them.
std::array<int, 3> KoerperGegeben(const Aufgabe& a) {
  // EXPECT and not ASSERT, since a function that returns a value cannot use gtest's fatal macros.
  // The loop therefore guards its own write with j < 3 and stays inside the array even when the
  // size check has failed.
  EXPECT_GE(a.gegeben.size(), 3u);
  EXPECT_LE(a.gegeben.size(), 4u);
  std::array<int, 3> g{};
  for (std::size_t j = 0; j < a.gegeben.size(); ++j) {
    const int i = a.gegeben[j].mass.groesse;
    EXPECT_EQ(Anwendungsgroesse(i), j == 3) << "quantity " << i;
    if (j < 3) g[j] = i;
  }
  return g;
}

// Returns a pointer into a.gegeben, or nullptr if the quantity is not given. Referenzwert
// dereferences it directly, so an exercise that asks for the filling height has to give the
// filling amount, and likewise for mass and density in both directions.
const TAngabe* Gegeben(const Aufgabe& a, int i) {
  for (const TAngabe& g : a.gegeben)
    if (g.mass.groesse == i) return &g;
  return nullptr;
}

// Relative above 1 and absolute below: a target of 6152 allows about 6e-6, a target of 0.01 allows
// 1e-9. A NaN on either side compares false and so fails the check.
bool Nahe(double ist, double soll) {
  return std::abs(ist - soll) <= 1e-9 * std::max(1.0, std::abs(soll));
}

// A quantity of the body in use for body x, without the vessel code: the
// water up to height t is the frustum with the same bottom, height t and
// the edge at t; a mass is density times volume. Values in the asked unit.
double Referenzwert(const Aufgabe& a, const TGroessen& x, const TMass& m) {
  using namespace fm::nr;
  // Cubic centimetres in one cubic base unit. Litres, grams and g/cm³ all rest on cm³, so volumes
  // in m³ are multiplied by 1e6 before they are converted.
  const double kubik = a.grundeinheit == TEinheit::m ? 1e6 : 1;
  const auto bisHoehe = [&](double t) {
    // The edge changes linearly with height. With 12 below, 10 above and a height of 5, the edge
    // at t = 2.5 is 12 - 2 · 2.5 / 5 = 11. A height of 0 would divide by zero.
    const double e = x[A1] + (x[A2] - x[A1]) * t / x[H];
    return *Referenzkoerper(a.ecken, x[A1], e, t)[V];
  };
  const auto grund = [&](const TAngabe& g) {
    return InGrundeinheit(g.wert, g.mass, a.grundeinheit);
  };
  switch (m.groesse) {
    case FUELLMENGE: {
      const double v = bisHoehe(grund(*Gegeben(a, FUELLHOEHE)));
      return m.liter ? v * kubik / 1000 : v;
    }
    case FUELLHOEHE: {
      // Bisection on the volume up to t.
      const double ziel = grund(*Gegeben(a, FUELLMENGE));
      // The volume up to t grows with t, so the wanted height stays between lo and hi. With a
      // height of 5 the first midpoint is 2.5; if the water up to there is less than the target,
      // lo moves up to it, otherwise hi moves down. 200 halvings go well past the resolution of a
      // double.
      double lo = 0, hi = x[H];
      for (int i = 0; i < 200; ++i) (bisHoehe((lo + hi) / 2) < ziel ? lo : hi) = (lo + hi) / 2;
      return lo;
    }
    case MASSE: {
      // Density in g/cm³ times volume in cm³ gives grams: 2.7 · 1576.17 is about 4255.65 g, or
      // 4.26 when kilograms are asked.
      const double g = Gegeben(a, DICHTE)->wert * x[V] * kubik;
      return m.kilogramm ? g / 1000 : g;
    }
    case DICHTE: {
      const TAngabe& ms = *Gegeben(a, MASSE);
      // The inverse of the mass case. The kilogram flag is that of the given mass, not of the
      // asked quantity, because the mass is what has to be brought to grams.
      return (ms.mass.kilogramm ? 1000 : 1) * ms.wert / (x[V] * kubik);
    }
  }
  // Reached by a quantity that is not one of the four above. Nahe rejects NaN, so such a case
  // fails instead of passing unnoticed.
  return std::nan("");
}

// Each level's exercises of 200 sheets, checked whole.
class AufgabeJeStufe : public ::testing::TestWithParam<int> {};

// Checks each exercise in two ways: the general solver must come from the givens to the stored
// bodies, and Referenzkoerper must come from the stored edges and height back to the givens and
// the answers. An error shared by generator and solver would still show in the second.
TEST_P(AufgabeJeStufe, LoestSichZurueck) {
  const int stufe = GetParam();
  int zweiKoerper = 0;
  for (int b = 1; b <= kBlaetter; ++b) {
    for (const Aufgabe& a : Blatt(b, stufe, kJeBlatt)) {
      SCOPED_TRACE(a.text);
      ASSERT_FALSE(a.ersatz);
      ASSERT_FALSE(a.loesung.empty());
      // Two bodies are allowed at level 3 alone; the lower levels must have a unique answer. The
      // count of two-body exercises is checked after the loops, so that the case is known to
      // occur.
      ASSERT_LE(a.loesung.size(), stufe == 3 ? 2u : 1u);
      zweiKoerper += a.loesung.size() == 2;
      const TGroessen werte = GegebeneWerte(a);
      const std::array<int, 3> g = KoerperGegeben(a);

      // The general solver finds exactly the solution's bodies.
      const TLoesung l = AlleKoerper(a.ecken, g, werte);
      // Equal counts matter as much as the search below: without them the solver could find a
      // further body that the exercise does not mention.
      ASSERT_EQ(l.koerper.size(), a.loesung.size());
      for (const TGroessen& k : a.loesung) {
        const bool gefunden = std::any_of(l.koerper.begin(), l.koerper.end(), [&](const auto& x) {
          for (int i = 1; i <= kGroessen; ++i)
            if (!Gleich(x[i], k[i])) return false;
          return true;
        });
        EXPECT_TRUE(gefunden);
      }
      ASSERT_EQ(a.antworten.size(), a.loesung.size());
      for (std::size_t k = 0; k < a.loesung.size(); ++k) {
        if (k > 0) {
          const TGroessen &p = a.loesung[k - 1], &q = a.loesung[k];
          // Bodies are ordered by height and, for equal heights, by the upper edge. The order is
          // strict, so listing the same body twice fails too.
          EXPECT_LT(std::tie(p[fm::nr::H], p[fm::nr::A2]), std::tie(q[fm::nr::H], q[fm::nr::A2]));
        }
        // Independently of the solver: the body of its edges and height
        // has the givens and the answers.
        const TGroessen& x = a.loesung[k];
        const Groessen r = Referenzkoerper(a.ecken, x[fm::nr::A1], x[fm::nr::A2], x[fm::nr::H]);
        // Dereferencing requires the reference body to have a value for each given quantity. In
        // the asked quantities below, a missing value is replaced by 0.
        for (int i : g) EXPECT_TRUE(Nahe(*r[i], werte[i])) << kName[i];
        for (std::size_t j = 0; j < a.gefragt.size(); ++j) {
          TGroessen ref{};
          for (int i = 1; i <= kGroessen; ++i) ref[i] = r[i].value_or(0);
          const TMass& m = a.gefragt[j];
          const double soll =
              Anwendungsgroesse(m.groesse) ? Referenzwert(a, ref, m) : Wert(ref, m, a.grundeinheit);
          EXPECT_TRUE(Nahe(a.antworten[k][j], soll))
              << Symbol(m, false) << ": " << a.antworten[k][j] << " against " << soll;
        }
      }
    }
  }
  if (stufe == 3) {
    EXPECT_GT(zweiKoerper, 0) << "no exercise with two bodies";
    // Every kind of the body in use is asked somewhere.
    for (int i : {fm::nr::FUELLHOEHE, fm::nr::FUELLMENGE, fm::nr::MASSE, fm::nr::DICHTE}) {
      // Draws the sheets again instead of counting in the loop above. Equal numbers give equal
      // exercises, so these are the ones just checked.
      int zahl = 0;
      for (int b = 1; b <= kBlaetter; ++b)
        for (const Aufgabe& a : Blatt(b, stufe, kJeBlatt))
          zahl += std::count_if(a.gefragt.begin(), a.gefragt.end(),
                                [&](const TMass& m) { return m.groesse == i; });
      EXPECT_GT(zahl, 20) << Symbol({i}, false);
    }
  }
}

TEST_P(AufgabeJeStufe, SchoeneZahlenUndText) {
  const int stufe = GetParam();
  for (int b = 1; b <= kBlaetter; ++b) {
    for (const Aufgabe& a : Blatt(b, stufe, kJeBlatt)) {
      SCOPED_TRACE(a.text);
      const bool kegel = a.ecken == 0;
      for (const TAngabe& g : a.gegeben) {
        // A density as the tables give it: 7,85 g/cm³.
        const double z = g.wert * (g.mass.groesse == fm::nr::DICHTE ? 100 : 10);
        // Nice means at most one decimal, or two for a density: 22.3 becomes 223 and 7.85 becomes
        // 785. The tolerance is needed because such decimals have no exact binary form.
        EXPECT_NEAR(z, std::round(z), 1e-9) << "not nice: " << g.wert;
        EXPECT_GT(g.wert, 0);
        if (ArtDerGroesse(g.mass.groesse) == TArt::Winkel) {
          EXPECT_GE(g.wert, 20);
          EXPECT_LE(g.wert, 80);
        }
        if (stufe == 1) {
          // Level 1 must need no conversion of units: its givens are in the base unit, without
          // litres.
          EXPECT_EQ(g.mass.einheit, a.grundeinheit);
          EXPECT_FALSE(g.mass.liter);
        }
        EXPECT_NE(a.text.find(Wertangabe(g.wert, g.mass)), std::string::npos)
            << Wertangabe(g.wert, g.mass);
      }
      // Asked by symbol, or in words as "Wie hoch ist er?".
      const bool inWorten = a.text.find("Wie hoch ist") != std::string::npos ||
                            a.text.find("Wie viel Liter") != std::string::npos;
      // Quantities of the body in use are asked in fixed phrases, not by symbol. A changed wording
      // in the generator therefore has to be changed in the cases below as well.
      const auto steht = [&](const char* t) { return a.text.find(t) != std::string::npos; };
      for (const TMass& m : a.gefragt) {
        switch (m.groesse) {
          case fm::nr::FUELLHOEHE: EXPECT_TRUE(steht("Höhe über dem Boden")); break;
          case fm::nr::FUELLMENGE:
            EXPECT_TRUE(steht("Wasser sind darin") || steht("Wasser (in cm³)"));
            break;
          case fm::nr::MASSE: EXPECT_TRUE(steht("Wie schwer")); break;
          case fm::nr::DICHTE: EXPECT_TRUE(steht("Welche Dichte hat der Stoff (in g/cm³)?")); break;
          default:
            EXPECT_TRUE(inWorten || a.text.find(Symbol(m, kegel)) != std::string::npos)
                << Symbol(m, kegel);
        }
      }
      for (const TGroessen& x : a.loesung) {
        const double groesste =
            std::max({x[fm::nr::A1], x[fm::nr::A2], x[fm::nr::H], x[fm::nr::HS], x[fm::nr::S]});
        // Keeps the body drawable: if the longest of the five lengths is 20, neither edge nor the
        // height may be below 1. This also rules out a body with an edge of 0.
        for (int i : {fm::nr::A1, fm::nr::A2, fm::nr::H})
          EXPECT_GE(x[i], 0.05 * groesste) << kName[i];
        for (int i : {fm::nr::ALPHA, fm::nr::BETA}) {
          // Folds an obtuse angle to its acute partner, so 110 counts as 70. Together the limits
          // admit 20 to 80 and 100 to 160, and keep out nearly upright walls.
          const double n = x[i] <= 90 ? x[i] : 180 - x[i];
          EXPECT_GE(n, 20) << kName[i];
          EXPECT_LE(n, 80) << kName[i];
        }
      }
      // The context fits the body.
      switch (a.kontext) {
        case TKontext::Eimer:
        // Buckets and measuring cups must be round and then also meet the flowerpot's rule of
        // being wider at the top. A flowerpot may have corners.
        case TKontext::Messbecher: EXPECT_EQ(a.ecken, 0); [[fallthrough]];
        case TKontext::Blumentopf:
          for (const TGroessen& x : a.loesung)
            EXPECT_GT(x[fm::nr::A2], x[fm::nr::A1]) << "wider at the top";
          break;
        case TKontext::Turmdach:
        case TKontext::Lampenschirm:
          for (const TGroessen& x : a.loesung)
            EXPECT_GT(x[fm::nr::A1], x[fm::nr::A2]) << "wider below";
          break;
        default: break;
      }
    }
  }
}

// Group B of a sheet: the same kinds of exercise with other numbers, which
// are as nice and solve back as group A's.
TEST_P(AufgabeJeStufe, WieDasVorbildMitAnderenZahlen) {
  const int stufe = GetParam();
  for (int b = 1; b <= 60; ++b) {
    for (const Aufgabe& v : Blatt(b, stufe, kJeBlatt)) {
      // AufgabeWie takes the model exercise and a number; the optional third argument, used at the
      // end of this test, selects a further group.
      const Aufgabe a = AufgabeWie(v, b);
      SCOPED_TRACE(v.text + "\n" + a.text);
      EXPECT_TRUE(GleicheAufgabe(a, AufgabeWie(v, b)));
      EXPECT_EQ(a.stufe, v.stufe);
      EXPECT_EQ(a.nr, v.nr);
      EXPECT_EQ(a.ecken, v.ecken);
      EXPECT_EQ(a.kontext, v.kontext);
      EXPECT_EQ(a.vorlage, v.vorlage);
      EXPECT_EQ(a.grundeinheit, v.grundeinheit);
      EXPECT_EQ(a.gefragt, v.gefragt);
      EXPECT_FALSE(a.ersatz);
      ASSERT_EQ(a.gegeben.size(), v.gegeben.size());
      // One changed value among the givens is enough. The density is left out, since it belongs to
      // the material and may stay the same.
      bool anders = false;
      for (std::size_t j = 0; j < a.gegeben.size(); ++j) {
        EXPECT_EQ(a.gegeben[j].mass, v.gegeben[j].mass);
        const double w = a.gegeben[j].wert;
        const double z = w * (a.gegeben[j].mass.groesse == fm::nr::DICHTE ? 100 : 10);
        EXPECT_NEAR(z, std::round(z), 1e-9) << "not nice: " << w;
        EXPECT_GT(w, 0);
        EXPECT_NE(a.text.find(Wertangabe(w, a.gegeben[j].mass)), std::string::npos);
        // The same material: its density is no number to vary.
        if (a.gegeben[j].mass.groesse != fm::nr::DICHTE) anders = anders || w != v.gegeben[j].wert;
      }
      EXPECT_TRUE(anders) << "group B repeats group A";
      EXPECT_NE(a.text, v.text);
      // The same shape and a solution the general solver confirms.
      ASSERT_EQ(a.loesung.size(), v.loesung.size());
      // The widening direction must survive body by body, or a text about a bucket could end up
      // with numbers of a lampshade.
      for (std::size_t k = 0; k < a.loesung.size(); ++k)
        EXPECT_EQ(a.loesung[k][fm::nr::A2] > a.loesung[k][fm::nr::A1],
                  v.loesung[k][fm::nr::A2] > v.loesung[k][fm::nr::A1]);
      const TLoesung l = AlleKoerper(a.ecken, KoerperGegeben(a), GegebeneWerte(a));
      ASSERT_EQ(l.koerper.size(), a.loesung.size());
      ASSERT_EQ(a.antworten.size(), a.loesung.size());
      for (const TGroessen& x : a.loesung)
        for (int i : {fm::nr::ALPHA, fm::nr::BETA}) {
          const double n = x[i] <= 90 ? x[i] : 180 - x[i];
          EXPECT_GE(n, 20) << kName[i];
          EXPECT_LE(n, 80) << kName[i];
        }
      // Further groups and other sheets draw again.
      EXPECT_NE(AufgabeWie(v, b, 2).text, a.text);
      EXPECT_NE(AufgabeWie(v, b + 1).text, a.text);
    }
  }
}

// The levels are listed here by hand and are not taken from kStufen. The name generator gives
// Stufe1 to Stufe3, which can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Stufen, AufgabeJeStufe, ::testing::Values(1, 2, 3),
                         [](const auto& i) { return "Stufe" + std::to_string(i.param); });

// The rows show what decides the unit: the litre flag goes before the base unit, an angle ignores
// the unit, and the diameter flag does not halve the value, so 24 stays "24 cm".
TEST(Aufgabe, Wertangabe) {
  struct Fall {
    const char* name;
    double wert;
    TMass mass;
    const char* text;
  } const faelle[] = {
      {"ganze Länge", 24, {fm::nr::A1, true, TEinheit::cm, false}, "24 cm"},
      {"eine Stelle", 7.5, {fm::nr::H, false, TEinheit::mm, false}, "7,5 mm"},
      {"Liter", 2.5, {fm::nr::V, false, TEinheit::cm, true}, "2,5 l"},
      {"Fläche", 1201, {fm::nr::M, false, TEinheit::cm, false}, "1201 cm²"},
      {"Volumen in m³", 40, {fm::nr::V, false, TEinheit::m, false}, "40 m³"},
      {"Winkel", 65, {fm::nr::ALPHA, false, TEinheit::m, false}, "65°"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Wertangabe(f.wert, f.mass), f.text) << f.name;
}

// Pinned: a change of the generator shows here.
TEST(Aufgabe, BlattEinsStufeEins) {
  const Aufgabe a = AufgabeZiehen(1, 1, 0);
  EXPECT_EQ(a.text,
            "Gegeben ist ein regelmäßiger fünfseitiger Pyramidenstumpf mit a1 = 22,3 cm, "
            "a2 = 27 cm und s = 7,1 cm. Wie groß sind sein Volumen V und seine Mantelfläche M?");
  EXPECT_EQ(a.ecken, 5);
  EXPECT_EQ(a.kontext, TKontext::Keiner);
  ASSERT_EQ(a.gegeben.size(), 3u);
  const std::array<std::pair<int, double>, 3> gegeben = {
      {{fm::nr::A1, 22.3}, {fm::nr::A2, 27}, {fm::nr::S, 7.1}}};
  for (std::size_t i = 0; i < 3; ++i) {
    // Compares the whole TMass, so a change to another unit or to a diameter shows even if the
    // number stays.
    EXPECT_EQ(a.gegeben[i].mass, (TMass{gegeben[i].first, false, TEinheit::cm, false}));
    EXPECT_EQ(a.gegeben[i].wert, gegeben[i].second);
  }
  EXPECT_EQ(a.gefragt, (std::vector<TMass>{{fm::nr::V, false, TEinheit::cm, false},
                                           {fm::nr::M, false, TEinheit::cm, false}}));
  ASSERT_EQ(a.antworten.size(), 1u);
  ASSERT_EQ(a.antworten[0].size(), 2u);
  EXPECT_NEAR(a.antworten[0][0], 6152.2906753928646, 1e-8);
  EXPECT_NEAR(a.antworten[0][1], 825.75200527685649, 1e-9);
}

// Pinned too: a mass at level 3, with the density from the material table
// and the answer in kg (V = 5/3 · (G1 + √(G1·G2) + G2) of the hexagons).
TEST(Aufgabe, BlattEinsStufeDreiMitMasse) {
  // The density stands fourth, after the three givens of the body, which is the order
  // KoerperGegeben expects.
  const Aufgabe a = AufgabeZiehen(1, 3, 3);
  EXPECT_EQ(a.text,
            "Ein Werkstück aus Aluminium hat die Form eines regelmäßigen sechsseitigen "
            "Pyramidenstumpfs mit den Grundkanten 12 cm (unten) und 10 cm (oben). Es ist 5 cm "
            "hoch. Aluminium hat die Dichte 2,7 g/cm³. Berechne das Volumen V. Wie schwer ist es "
            "(in kg)?");
  ASSERT_EQ(a.gegeben.size(), 4u);
  EXPECT_EQ(a.gegeben[3].mass.groesse, fm::nr::DICHTE);
  EXPECT_EQ(a.gegeben[3].wert, 2.7);
  ASSERT_EQ(a.gefragt.size(), 2u);
  EXPECT_EQ(a.gefragt[1].groesse, fm::nr::MASSE);
  EXPECT_TRUE(a.gefragt[1].kilogramm);
  EXPECT_EQ(Einheitangabe(a.gefragt[1]), "kg");
  EXPECT_NEAR(a.antworten[0][0], 1576.1662348876787, 1e-9);
  EXPECT_NEAR(a.antworten[0][1], 2.7 * 1576.1662348876787 / 1000, 1e-12);
  const std::vector<std::string> weg = AnwendungsRechenweg(a, 0, ',');
  ASSERT_EQ(weg.size(), 1u);
  // Rounding happens in the display alone. The shown 1576,17 times 2,7 would give 4255,66; the
  // 4255,65 comes from the unrounded volume.
  EXPECT_EQ(weg[0], "Masse = Dichte · V = 2,7 g/cm³ · 1576,17 cm³ = 4255,65 g = 4,26 kg");
}

// One number over sheets 1..20 of every level, the same in every build and
// with either compiler: the texts and the answers' bits. A change of the
// generator changes it on purpose; anything else that does is a fault.
TEST(Aufgabe, Pruefsumme) {
  // The hash takes in one byte at a time, first by xor and then by a multiplication that wraps at
  // 64 bits, so the order of exercises and answers counts as well as their content.
  std::uint64_t h = 1469598103934665603ull;
  auto mische = [&](const void* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      h ^= static_cast<const unsigned char*>(p)[i];
      h *= 1099511628211ull;
    }
  };
  for (int stufe = 1; stufe <= kStufen; ++stufe)
    for (int b = 1; b <= 20; ++b)
      for (const Aufgabe& a : Blatt(b, stufe, kJeBlatt)) {
        mische(a.text.data(), a.text.size());
        // Hashes the raw bytes of the doubles: a difference in the last bit, which the tolerances
        // elsewhere let through, changes the sum.
        for (const auto& k : a.antworten) mische(k.data(), k.size() * sizeof(double));
      }
  // Printed and recorded before the check, so that the new value can be read off after an intended
  // change of the generator.
  std::printf("Prüfsumme Blatt 1..20, Stufen 1..3: %016llx\n", static_cast<unsigned long long>(h));
  RecordProperty("pruefsumme", std::to_string(h));
  EXPECT_EQ(h, 0x9ae690c8666f025cull);
}

}  // namespace
}  // namespace fm::test
