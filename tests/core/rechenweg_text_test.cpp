/*
 * Checks the written calculation that a pass leaves behind by reading its text back. A Fenster
 * receives numbers or typed texts plus ticks; Ausrechnen, or Wert_holen where texts must be read
 * first, computes and records into w.f.weg, and Text renders that record. From there the tests go
 * two ways: Schritte splits the text into steps whose results are compared with the edits, or
 * passages are looked up in a fixed order. When a pass throws, the test itself hands the message
 * to weg.Abbruch before rendering.
 */
#include "calc/rechenweg_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/allgemein.h"
#include "calc/einheit.h"
#include "calc/fehler.h"
#include "calc/groessen.h"
#include "calc/namen.h"
#include "core/fenster.h"
#include "pass/ausrechnen.h"
#include "pass/wert_holen.h"

namespace fm::test {
namespace {

using namespace nr;

// One step as the text shows it: "3. hs (Seitenhöhe)", the line that
// states its result ("   hs = … = 5,66 cm", the last to begin so) and all
// its lines.
struct Schritt {
  std::string name;
  std::string formel;
  std::vector<std::string> zeilen;
};

// Reads the text line by line. A numbered heading opens a step, lines indented by three spaces
// belong to it, and any other line closes it, so that indented lines outside a step are not
// credited to the one before.
std::vector<Schritt> Schritte(const std::string& text) {
  static const std::regex kKopf(R"(^\d+\. (\S+) \(.*\)$)");
  std::vector<Schritt> s;
  std::istringstream in(text);
  std::string zeile;
  bool drin = false;
  while (std::getline(in, zeile)) {
    std::smatch m;
    if (std::regex_match(zeile, m, kKopf)) {
      s.push_back({m[1], "", {}});
      drin = true;
    } else if (drin && zeile.rfind("   ", 0) == 0) {
      s.back().zeilen.push_back(zeile);
      // A later match overwrites an earlier one. In a quadratic, "a2 = −p / 2 ± …" is stored first
      // and then replaced by "a2 = x₁ = 4,00 cm". The line "a2² + …" never matches, because " = "
      // must follow the name directly.
      if (zeile.rfind("   " + s.back().name + " = ", 0) == 0) s.back().formel = zeile;
    } else {
      drin = false;
    }
  }
  return s;
}

// What comes after the last " = ": the result as shown; a volume's before
// its litres.
std::string Ergebnis(const std::string& formel, bool liter = false) {
  // For "V = … = 85,33 cm³ = 85,33 ml" the last " = " stands before the litres. With liter set,
  // the search goes one " = " further back and returns the piece between the two, "85,33 cm³". A
  // formula without the needed " = " gives an empty string, which then fails the comparison with
  // the edit.
  auto p = formel.rfind(" = ");
  if (liter && p != std::string::npos) {
    const auto q = formel.rfind(" = ", p - 1);
    return q == std::string::npos ? "" : formel.substr(q + 3, p - q - 3);
  }
  return p == std::string::npos ? "" : formel.substr(p + 3);
}

// An edit's text as the Rechenweg writes it, in cm.
std::string InZentimetern(const std::string& edit, int i) {
  switch (ArtDerGroesse(i)) {
    case TArt::Laenge: return edit + " cm";
    case TArt::Flaeche: return edit + " cm²";
    case TArt::Volumen: return edit + " cm³";
    case TArt::Winkel: return edit + "°";
    case TArt::Anzahl:
    case TArt::Masse:
    // These kinds get no unit here and fall through to the bare text.
    case TArt::Dichte: break;
  }
  return edit;
}

std::string Text(Fenster& w) {
  return RechenwegText(w.f.weg, w.f.caption(Beschriftung::Feld), w.f.zahlformat());
}

// The frustum 10 / 6 / 3 with every quantity exact for n corners (0: cone).
TGroessen Stumpf(int n) {
  Fenster w;
  w.werte(n, {10, 6, 3, 0, 0, 0, 0, 0, 0, 0});
  w.tick({kA1, kA2, kH});
  // Wahl comes before Ausrechnen here as in Rechne: the ticks are evaluated first, then the
  // calculation runs.
  Wahl(w.k, w.f);
  Ausrechnen(w.k, w.f);
  TGroessen g{};
  // Copies the unrounded values, including the quantities above 10 that have no place in the ten
  // values set at the top. Rechne can therefore use any three of them as givens of the same solid.
  for (int i = 1; i <= kGroessen; ++i) g[i] = w.k.Groesse(i);
  return g;
}

// Runs a pass on three givens taken from g without going through typed texts, so the givens keep
// their full precision and the solver should find the solid g came from.
void Rechne(Fenster& w, int n, const TGroessen& g, std::array<int, 3> gegeben) {
  w.k.Werte[0] = n;
  // All ten values are loaded, not just the givens; the ticks alone decide which of them count as
  // given.
  for (int i = 1; i <= 10; ++i) w.k.Werte[i] = g[i];
  w.f.boxes.assign(17, false);
  w.f.zusatz = {};
  for (int i : gegeben) {
    if (i > 10) {
      // Quantities above 10 have their own ticks in zusatz, starting at 11, and are stored only
      // when given. The others use the boxes, which run opposite to the flags.
      w.f.zusatz[i - 11] = true;
      w.k.Groesse(i) = g[i];
    } else {
      w.f.boxes[16 - FlagDerGroesse(i)] = true;
    }
  }
  w.f.setEditText(0, std::to_string(n));
  Wahl(w.k, w.f);
  Ausrechnen(w.k, w.f);
}

// Every quantity the givens leave open appears as a step whose result is
// what its edit shows, with its unit (the last step of a quantity counts);
// every step has its formula and the numbers put in, the volume its litres.
void PrueftWerteUndFormeln(Fenster& w, const std::vector<Schritt>& s, std::array<int, 3> gegeben) {
  const bool kegel = w.k.Kegel;
  for (int i = 1; i <= kGroessen; ++i) {
    if (i == gegeben[0] || i == gegeben[1] || i == gegeben[2]) continue;
    const std::string name(GroessenName(i, kegel));
    // A name can occur more than once when several rows of the solver table run, so the search
    // keeps the last step, the one whose value stands in the edit at the end.
    const Schritt* letzter = nullptr;
    for (const Schritt& x : s)
      if (x.name == name) letzter = &x;
    // Stops before letzter is dereferenced. As an ASSERT in a helper it leaves only this function;
    // the calling test goes on.
    ASSERT_NE(letzter, nullptr) << name << " missing\n" << Text(w) << w.k;
    EXPECT_EQ(Ergebnis(letzter->formel, i == V), InZentimetern(w.f.Edit(i), i)) << name << "\n"
                                                                                << Text(w);
  }
  for (const Schritt& x : s) {
    EXPECT_EQ(x.formel.rfind("   " + x.name + " = ", 0), 0u) << x.name << "\n" << Text(w);
    // A step solved from equations or by a chain of formulas has more lines.
    if (x.zeilen.size() != 1) continue;
    // Formula, numbers, result; "s = hs" has no numbers to put in.
    const bool gleich = x.formel.find(" = hs = ") != std::string::npos ||
                        x.formel.find(" = s = ") != std::string::npos;
    std::size_t gleichheiten = 0;
    // Moving p on by one after each hit keeps the loop from finding the same " = " forever.
    for (std::size_t p = 0; (p = x.formel.find(" = ", p)) != std::string::npos; ++p) ++gleichheiten;
    if (gleichheiten == 1) continue;  // solved with the unknown before it
    // A normal line such as "hs = √(h² + …) = √(4,00² + …) = 5,66 cm" has three equals signs:
    // formula, numbers, result. "s = hs = …" has two, and V has one more for its litres.
    EXPECT_EQ(gleichheiten, (gleich ? 2u : 3u) + (x.name == "V")) << x.formel;
  }
}

std::vector<std::string> Namen(const std::vector<Schritt>& s) {
  std::vector<std::string> n;
  for (const Schritt& x : s) n.push_back(x.name);
  return n;
}

struct Tabellenfall {
  const char* name;
  std::array<int, 3> gegeben;
  // Names in the order of their steps, repeated steps included, so an extra or missing step fails
  // as well as a swapped one.
  std::vector<std::string> reihenfolge;  // of the pyramid
};

// Thirteen quantities less three givens leave ten steps per row. The row a1a2s has eleven: s gets
// a step after V although it is given. The order within a row is the order in which that solver
// computes, and α, β and H close each row.
const Tabellenfall kTabelle[] = {
    {"a1a2h", {A1, A2, H}, {"Gr1", "Gr2", "V", "hs", "s", "M", "O", "α", "β", "H"}},
    {"a1a2hs", {A1, A2, HS}, {"Gr1", "Gr2", "h", "V", "s", "M", "O", "α", "β", "H"}},
    {"a1a2s", {A1, A2, S}, {"Gr1", "Gr2", "hs", "h", "V", "s", "M", "O", "α", "β", "H"}},
    {"a1hV", {A1, H, V}, {"Gr1", "a2", "Gr2", "hs", "s", "M", "O", "α", "β", "H"}},
    {"a2hoV", {A2, H, V}, {"Gr2", "a1", "Gr1", "hs", "s", "M", "O", "α", "β", "H"}},
    {"OGr1Gr2", {G1, G2, O}, {"M", "a2", "a1", "hs", "s", "h", "V", "α", "β", "H"}},
    {"Gr2OM", {G2, O, M}, {"Gr1", "a2", "a1", "hs", "s", "h", "V", "α", "β", "H"}},
    {"a1hsho", {A1, H, HS}, {"Gr1", "a2", "Gr2", "s", "M", "O", "V", "α", "β", "H"}},
    {"a2hsho", {A2, H, HS}, {"Gr2", "a1", "Gr1", "s", "M", "O", "V", "α", "β", "H"}},
    {"Gr1OM", {G1, O, M}, {"Gr2", "a1", "a2", "hs", "s", "h", "V", "α", "β", "H"}},
    {"a1a2V", {A1, A2, V}, {"Gr1", "Gr2", "h", "hs", "s", "M", "O", "α", "β", "H"}},
    {"a1a2O", {A1, A2, O}, {"Gr1", "Gr2", "M", "hs", "h", "V", "s", "α", "β", "H"}},
    {"a1a2M", {A1, A2, M}, {"Gr1", "Gr2", "O", "hs", "h", "V", "s", "α", "β", "H"}},
};

TEST(Rechenweg, EveryTableSolverShowsItsStepsInOrderWithTheEditsValues) {
  for (int n : {4, 6}) {
    // One reference solid per corner count serves all rows, so every solver has to arrive at the
    // same frustum.
    const TGroessen g = Stumpf(n);
    for (const Tabellenfall& fall : kTabelle) {
      SCOPED_TRACE(std::string(fall.name) + " n=" + std::to_string(n));
      Fenster w;
      Rechne(w, n, g, fall.gegeben);
      ASSERT_TRUE(w.k.Berechnet) << w.k;
      const std::string text = Text(w);
      const auto s = Schritte(text);
      EXPECT_EQ(Namen(s), fall.reihenfolge) << text;
      PrueftWerteUndFormeln(w, s, fall.gegeben);
      EXPECT_NE(text.find("Status: " + w.f.caption(Beschriftung::Feld)), std::string::npos);
      EXPECT_NE(text.find("gerechnet wird mit den ungerundeten Werten"), std::string::npos);
      // A square's base area is simply a1²; with six corners the formulas carry tan(180°/n), which
      // must appear with n filled in.
      if (n == 6) {
        EXPECT_NE(text.find("tan(180°/6)"), std::string::npos) << text;
      }
    }
  }
}

TEST(Rechenweg, ConeNamesTheRadiiAndShowsEveryRowThatRan) {
  const TGroessen g = Stumpf(0);
  for (const Tabellenfall& fall : kTabelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    Rechne(w, 0, g, fall.gegeben);
    ASSERT_TRUE(w.k.Kegel);
    const std::string text = Text(w);
    const auto s = Schritte(text);
    // Only values and formulas are checked for the cone; the order in reihenfolge is not compared,
    // being the pyramid's.
    PrueftWerteUndFormeln(w, s, fall.gegeben);
    // A cone has radii instead of edges, so the edge name must not slip in anywhere, not even in
    // the givens.
    EXPECT_EQ(text.find("a1"), std::string::npos) << text;
    EXPECT_NE(text.find("Kegelstumpf"), std::string::npos);
    // A cone's s is its slant line, never an edge.
    EXPECT_EQ(text.find("Seitenkante"), std::string::npos) << text;
    // Where s itself is given, no slant line heading is demanded.
    if (fall.gegeben[2] != S) {
      EXPECT_NE(text.find(". s (Mantellinie)\n"), std::string::npos) << text;
    }
    for (const Schritt& x : s) {
      // M and Gr1 can also come from a difference such as M = O − Gr1 − Gr2, or Gr1 from a formula
      // that opens with a bracket. These are left out, and only the steps computed from the radii
      // must show the circle formulas.
      const bool mantel = x.name == "M" && x.formel.find("M = O") == std::string::npos;
      const bool flaeche = x.name == "Gr1" && x.formel.find("Gr1 = (") == std::string::npos &&
                           x.formel.find("Gr1 = O") == std::string::npos;
      if (mantel) {
        EXPECT_NE(x.formel.find("M = π · s · (r1 + r2)"), std::string::npos) << x.formel;
      }
      if (flaeche) {
        EXPECT_NE(x.formel.find("Gr1 = π · r1²"), std::string::npos) << x.formel;
      }
    }
  }
  // r1, r2, h and hs ticked: four rows run, each under its own heading, in
  // table order, and the steps are numbered on through them.
  Fenster w;
  w.f.setEditText(0, "0");
  w.werte(0, {8, 3, 4, 0, 0, 0, 0, 0, 0, 0});
  // Four ticks are accepted here because the values fit together: r1 = 8, r2 = 3 and h = 4 give hs
  // = √(16 + 25) = 6,40, which the first row supplies to the later ones.
  w.tick({kA1, kA2, kH, kHs});
  Wahl(w.k, w.f);
  Ausrechnen(w.k, w.f);
  const std::string text = Text(w);
  const char* zeilen[] = {"Rechnung aus r1, r2 und h:", "Rechnung aus r1, r2 und hs:",
                          "Rechnung aus r1, h und hs:", "Rechnung aus r2, h und hs:"};
  std::size_t p = 0;
  for (const char* z : zeilen) {
    // Each search starts at the previous heading, so headings in the wrong order are not found.
    p = text.find(z, p);
    ASSERT_NE(p, std::string::npos) << z << "\n" << text;
  }
  // Each row's steps, then α, β and H once for the body shown.
  EXPECT_EQ(Schritte(text).size(), 31u) << text;
}

TEST(Rechenweg, SquarePyramidFromTheStartUpValues) {
  Fenster w;
  // Only a1, a2 and h are ticked; the other numbers are old contents that the pass must replace.
  // hs goes from 4 to √(4² + 4²) = 5,66 and V from 64 to 4 / 3 · 64 = 85,33.
  w.werte(4, {8, 0, 4, 4, 4, 100, 100, 64, 300, 400});
  w.tick({kA1, kA2, kH});
  Ausrechnen(w.k, w.f);
  const std::string text = Text(w);
  EXPECT_NE(text.find("Gegeben: a1 = 8,00 cm, a2 = 0,00 cm, h = 4,00 cm\n"), std::string::npos)
      << text;
  EXPECT_NE(
      text.find("   hs = √(h² + ((a1 − a2) / 2)²) = √(4,00² + ((8,00 − 0,00) / 2)²) = 5,66 cm\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("   V = h / 3 · (Gr1 + √(Gr1 · Gr2) + Gr2) = 4,00 / 3 · (64,00 + √(64,00 · "
                      "0,00) + 0,00) = 85,33 cm³ = 85,33 ml\n"),
            std::string::npos)
      << text;
  // The HTML has the same steps with real superscripts and roots.
  const std::string html =
      RechenwegHtml(w.f.weg, w.f.caption(Beschriftung::Feld), w.f.zahlformat());
  EXPECT_NE(html.find("hs = √<span style=\"text-decoration: overline\">h<sup>2</sup> + ((a1 − a2) "
                      "/ 2)<sup>2</sup></span>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("= 85,33 cm<sup>3</sup> = 85,33 ml"), std::string::npos) << html;
  // A leftover Unicode superscript or a root with a bracket would mean that a formula reached the
  // HTML in its plain text form.
  EXPECT_EQ(html.find("²"), std::string::npos);
  EXPECT_EQ(html.find("³"), std::string::npos);
  EXPECT_EQ(html.find("√("), std::string::npos);
}

// The start-up body in each unit: lengths in it, areas in its square, the
// volume in its cube and in litres, angles in degrees, the corner count
// bare; in LE as schools write it, without litres.
TEST(Rechenweg, EveryValueCarriesTheBodysUnit) {
  struct Fall {
    const char* name;
    TZahlformat format;
    // Each entry ends in a line break where the line's end matters, so that nothing can follow the
    // unit unnoticed. The entry for m³, for example, rules out litres after it.
    std::vector<std::string> zeilen;  // ends of lines, in this order
  };
  // The solid is the same in every row, so only units and litres change. 85,33 mm³ is 0,085 ml,
  // shown as 0.09 ml; 85,33 dm³ is the same number of litres; 85,33 cubic inches are about 1398
  // cm³, shown as 1,40 l. Angles do not depend on the unit: tan α = 4 / 4 gives 45°.
  const Fall faelle[] = {
      {"cm",
       {',', TEinheit::cm, false},
       {"Pyramidenstumpf mit 4 Ecken\n", "Gegeben: a1 = 8,00 cm, a2 = 0,00 cm, h = 4,00 cm\n",
        "   Gr1 = a1² = 8,00² = 64,00 cm²\n", "= 85,33 cm³ = 85,33 ml\n", "= 5,66 cm\n",
        "= 4 · (8,00 + 0,00) / 2 · 5,66 = 90,51 cm²\n", "= 154,51 cm²\n", "= 45,00°\n",
        "= 35,26°\n", "   H = h · a1 / (a1 − a2) = 4,00 · 8,00 / (8,00 − 0,00) = 4,00 cm\n"}},
      {"mm with a point",
       {'.', TEinheit::mm, false},
       {"Gegeben: a1 = 8.00 mm, a2 = 0.00 mm, h = 4.00 mm\n", "= 64.00 mm²\n",
        "= 85.33 mm³ = 0.09 ml\n", "= 45.00°\n"}},
      {"dm", {',', TEinheit::dm, false}, {"= 64,00 dm²\n", "= 85,33 dm³ = 85,33 l\n"}},
      {"m: a large volume is in m³ already",
       {',', TEinheit::m, false},
       {"Gegeben: a1 = 8,00 m", "= 64,00 m²\n", "= 85,33 m³\n", "= 5,66 m\n"}},
      {"Zoll",
       {',', TEinheit::Zoll, false},
       {"Gegeben: a1 = 8,00 Zoll", "= 64,00 Zoll²\n", "= 85,33 Zoll³ = 1,40 l\n", "= 45,00°\n"}},
      {"LE",
       {',', TEinheit::LE, false},
       {"Gegeben: a1 = 8,00 LE, a2 = 0,00 LE, h = 4,00 LE\n", "= 64,00 FE\n", "= 85,33 VE\n",
        "= 5,66 LE\n", "= 45,00°\n"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.f.separator = fall.format.sep;
    w.f.einheitWert = fall.format.einheit;
    w.werte(4, {8, 0, 4, 4, 4, 100, 100, 64, 300, 400});
    w.tick({kA1, kA2, kH});
    Ausrechnen(w.k, w.f);
    const std::string text = Text(w);
    std::size_t p = 0;
    for (const std::string& z : fall.zeilen) {
      const std::size_t q = text.find(z, p);
      ASSERT_NE(q, std::string::npos) << z << "\n" << text;
      // Continuing behind the match means that two entries can never be satisfied by the same
      // piece of text.
      p = q + z.size();
    }
  }
}

// Lines (parts of them) that must stand in the text in this order, and
// texts nowhere in it.
void ZeilenInOrdnung(const std::string& text, const std::vector<std::string>& erwartet,
                     const std::vector<std::string>& nirgends) {
  // The search position moves behind each match, so the entries must follow one another without
  // overlap. An entry spanning several lines also pins that nothing stands between them. The
  // forbidden texts are looked up from the beginning, wherever they might be.
  std::size_t p = 0;
  for (const std::string& z : erwartet) {
    const std::size_t q = text.find(z, p);
    ASSERT_NE(q, std::string::npos) << z << "\n" << text;
    p = q + z.size();
  }
  for (const std::string& z : nirgends) {
    EXPECT_EQ(text.find(z), std::string::npos) << z << "\n" << text;
  }
}

// A cone given by diameters: the givens as typed, then each radius halved
// from its diameter before the solvers' steps, and a radius computed
// doubled at the end. Nothing of it elsewhere.
TEST(Rechenweg, DiametersGivenAreHalvedFirst) {
  struct Fall {
    const char* name;
    bool durchmesser;
    std::initializer_list<int> flags;
    // Entry 0 is the corner count, entries 1 to 10 the quantities. Those not ticked hold a
    // placeholder 1 that must not enter the result.
    std::array<std::string, 11> edits;
    std::vector<std::string> erwartet;  // in this order
    std::vector<std::string> nirgends;
  };
  const Fall faelle[] = {
      {"a bucket by its diameters and litres",
       true,
       {kA1, kA2, kV},
       {"0", "24", "30", "1", "1", "1", "1", "1", "10 l", "1", "1"},
       {"Kegelstumpf\nGegeben: d1 = 24,00 cm, d2 = 30,00 cm, V = 10,00 l\n",
        "\n\n1. V (Volumen)\n   V = 10,00 l = 10\u202F000,00 cm³\n"
        "2. r1 (unterer Radius)\n   r1 = d1 / 2 = 24,00 / 2 = 12,00 cm\n"
        "3. r2 (oberer Radius)\n   r2 = d2 / 2 = 30,00 / 2 = 15,00 cm\n4. ",
        "= 17,39 cm\n"},
       {}},
      {"one diameter given, the other computed",
       true,
       {kA1, kH, kV},
       {"0", "24", "1", "10", "1", "1", "1", "1", "2638,94", "1", "1"},
       {"Gegeben: d1 = 24,00 cm, h = 10,00 cm, V = 2638,94 cm³ = 2,64 l\n",
        "\n\n1. r1 (unterer Radius)\n   r1 = d1 / 2 = 24,00 / 2 = 12,00 cm\n2. ",
        ". d2 (oberer Durchmesser)\n   d2 = 2 · r2 = 2 · 6,00 = 12,00 cm\n\n"},
       {"d1 = 2 · r1"}},
      {"ticked in a pyramid",
       true,
       {kA1, kA2, kH},
       {"4", "8", "3", "4", "1", "1", "1", "1", "1", "1", "1"},
       {"Gegeben: a1 = 8,00 cm, a2 = 3,00 cm, h = 4,00 cm\n", "\n\n1. Gr1 "},
       {"d1", "d2"}},
      {"a cone by its radii",
       false,
       {kA1, kA2, kH},
       {"0", "12", "15", "10", "1", "1", "1", "1", "1", "1", "1"},
       {"Gegeben: r1 = 12,00 cm, r2 = 15,00 cm, h = 10,00 cm\n", "\n\n1. Gr1 "},
       {"d1", "d2"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.f.durchmesserWert = fall.durchmesser;
    w.f.edits = fall.edits;
    w.tick(fall.flags);
    // The texts have to be read by the full pass here: units such as "10 l" and the halving of
    // diameters would be skipped if the numbers were set directly.
    Wert_holen(w.k, w.f);
    ASSERT_TRUE(w.k.Berechnet) << w.k;
    ZeilenInOrdnung(Text(w), fall.erwartet, fall.nirgends);
  }
}

// The Rechenweg of a pass on edits typed as a pupil types them: the corner
// count, then quantities by name with their texts.
std::string Rechenweg(const std::string& ecken,
                      std::initializer_list<std::pair<int, std::string>> eingaben,
                      bool durchmesser = false) {
  Fenster w;
  w.f.durchmesserWert = durchmesser;
  // Fields that are not typed hold "0", so each of them can still be read as a number.
  w.f.edits = {ecken, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  w.f.boxes.assign(17, false);
  for (const auto& [i, t] : eingaben) {
    w.f.Edit(i) = t;
    // Same split as in Rechne: quantities above 10 are ticked in zusatz, the rest in the boxes.
    if (i > 10)
      w.f.zusatz[i - 11] = true;
    else
      w.f.boxes[16 - FlagDerGroesse(i)] = true;
  }
  Wert_holen(w.k, w.f);
  return Text(w);
}

struct Wegfall {
  const char* name;
  std::string ecken;
  std::initializer_list<std::pair<int, std::string>> eingaben;
  std::vector<std::string> erwartet;
  std::vector<std::string> nirgends;
};

TEST(Rechenweg, EachUnknownShowsTheEquationItSolvedAndHow) {
  // Results come from unrounded values, so recomputing from the shown ones can differ in the last
  // digit: (25,10 − 11,00) / 2 · tan 59° gives 11,73, while the text has 11,74. The row with h and
  // s finds two solids because (a1 − a2)² = 2 · (16 − 9) = 14 allows a2 = 6,26 and a2 = 13,74. The
  // forbidden texts make sure that a closed formula is not presented as a search.
  const Wegfall faelle[] = {
      {"a quadratic: normal form, p and q, both roots, the one kept",
       "4",
       {{A1, "6"}, {H, "3"}, {V, "76"}},
       {"2. a2 (obere Grundkante)\n", "   a2² + a1 · a2 + a1² − 3 · V / h = 0\n",
        "   a2² + 6,00 · a2 + 36,00 − 76,00 = 0\n",
        "   p = 6,00, q = a1² − 3 · V / h = 36,00 − 76,00 = −40,00\n",
        "   a2 = −p / 2 ± √((p / 2)² − q) = −3,00 ± √(9,00 + 40,00) = −3,00 ± 7,00\n",
        "   x₁ = 4,00; x₂ = −10,00 < 0 entfällt\n", "   a2 = x₁ = 4,00 cm\n",
        "3. Gr2 (obere Grundfläche)\n   Gr2 = a2² = 4,00² = 16,00 cm²\n"},
       {"a2 = √(Gr2)", "Lösung der Gleichung"}},
      {"the same quadratic where the general solver meets it, a base area given",
       "4",
       {{G1, "100"}, {H, "3"}, {V, "200"}},
       {"   a2² + 10,00 · a2 + 100,00 − 200,00 = 0\n", "   x₁ = 6,18; x₂ = −16,18 < 0 entfällt\n",
        "   a2 = x₁ = 6,18 cm\n"},
       {"Lösung der Gleichung", "näherungsweise"}},
      {"an angle and H in mm: H in cm first, then the larger edge and h, one formula each",
       "4",
       {{A2, "11 cm"}, {ALPHA, "59"}, {HG, "208,9 mm"}},
       {"Gegeben: a2 = 11,00 cm, α = 59,00°, H = 208,90 mm\n",
        "1. H (Höhe der ganzen Pyramide)\n   H = 208,90 mm = 20,89 cm\n",
        "2. a1 (untere Grundkante)\n   a1 = 2 · H / tan α = 2 · 20,89 / tan 59,00° = 25,10 cm\n",
        "3. h (Höhe)\n   h = (a1 − a2) / 2 · tan α = (25,10 − 11,00) / 2 · tan 59,00° = 11,74 "
        "cm\n"},
       {"Lösung der Gleichung", "näherungsweise"}},
      {"an edge, hs and α: h by the sine, then the other edge",
       "4",
       {{A1, "10"}, {HS, "4"}, {ALPHA, "60"}},
       {"1. a2 (obere Grundkante)\n   h = hs · sin α = 4,00 · sin 60,00° = 3,46 cm\n",
        "   a2 = a1 − 2 · h / tan α = 10,00 − 2 · 3,46 / tan 60,00° = 6,00 cm\n"},
       {"Lösung der Gleichung", "Umgeformt"}},
      {"an edge, h and s: the other edge by one formula",
       "4",
       {{A1, "10"}, {H, "3"}, {S, "4"}},
       {"Gefunden: 2 Körper; gezeigt wird dieser:\n1. a2 (obere Grundkante)\n",
        "   a2 = a1 − √2 · √(s² − h²) = 10,00 − √2 · √(4,00² − 3,00²) = 6,26 cm\n"},
       {"Lösung der Gleichung", "Umgeformt"}},
      {"an edge, h and H: the other edge by the intercept theorem",
       "4",
       {{A1, "10"}, {H, "3"}, {HG, "8"}},
       {"   a2 = a1 · (H − h) / H = 10,00 · (8,00 − 3,00) / 8,00 = 6,25 cm\n"},
       {"Lösung der Gleichung", "Umgeformt"}},
      {"a cone's angle and both radii",
       "0",
       {{A1, "8"}, {A2, "3"}, {BETA, "50"}},
       {"   h = (r1 − r2) · tan β = (8,00 − 3,00) · tan 50,00° = 5,96 cm\n"},
       {"Lösung der Gleichung"}},
      {"both base areas and M: the slant height, then h",
       "4",
       {{G1, "100"}, {G2, "36"}, {M, "70"}},
       {"3. h (Höhe)\n   hs = 2 · M / (n · (a1 + a2)) = 2 · 70,00 / (4 · (10,00 + 6,00)) = 2,19 "
        "cm\n",
        "   h = √(hs² − ((a1 − a2) / 2)²) = √(2,19² − ((10,00 − 6,00) / 2)²) = 0,89 cm\n"},
       {"Lösung der Gleichung"}},
      {"an equation not solved by hand: the search, its interval, the check",
       "4",
       {{A1, "10"}, {HS, "3,2"}, {V, "180"}},
       {"1. a2 (obere Grundkante)\n   hs = √(h² + ((10,00 − a2) / 2)²) = 3,20 cm\n",
        "   V = h / 3 · (10,00² + 10,00 · a2 + a2²) = 180,00 cm³ = 180,00 ml\n",
        "näherungsweise gelöst: gesucht nach dem Neigungswinkel der Seitenflächen zwischen 0,00° "
        "und ",
        "   a2 = 6,38 cm\n2. h (Höhe)\n   h = 2,64 cm\n",
        "   Probe: V = 2,64 / 3 · (10,00² + 10,00 · 6,38 + 6,38²) = 180,00 cm³ = 180,00 ml ✓\n",
        "   Probe: hs = √(2,64² + ((10,00 − 6,38) / 2)²) = 3,20 cm ✓\n"},
       {"Lösung der Gleichung"}},
  };
  for (const Wegfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ZeilenInOrdnung(Rechenweg(fall.ecken, fall.eingaben), fall.erwartet, fall.nirgends);
  }
}

// One unit for the whole working, the one most givens were typed in; a
// given in another unit is converted first, then every value stands in it.
TEST(Rechenweg, WorksInTheUnitMostGivensAreTypedIn) {
  // An untyped number counts in the solid's own unit, here cm. With two givens in mm and one
  // untyped, mm wins and 5 becomes 50,00 mm. The text " cm²" or " mm³" must then be absent, since
  // a single value left in the other unit would show there. Litres are converted into the working
  // unit but do not take part in choosing it.
  const Wegfall faelle[] = {
      {"one given in mm among cm",
       "4",
       {{A1, "8 cm"}, {A2, "5 cm"}, {H, "63 mm"}},
       {"Gegeben: a1 = 8,00 cm, a2 = 5,00 cm, h = 63,00 mm\n",
        "\n1. h (Höhe)\n   h = 63,00 mm = 6,30 cm\n2. Gr1 (untere Grundfläche)\n",
        "   V = h / 3 · (Gr1 + √(Gr1 · Gr2) + Gr2) = 6,30 / 3 · (64,00 + √(64,00 · 25,00) + 25,00) "
        "= "
        "270,90 cm³ = 270,90 ml\n",
        "= 257,38 cm²\n"},
       {" mm²", " mm³", "= 80,00"}},
      {"two in mm, one untyped in the body's cm",
       "4",
       {{A1, "80 mm"}, {A2, "5"}, {H, "63 mm"}},
       {"Gegeben: a1 = 80,00 mm, a2 = 5,00 cm, h = 63,00 mm\n",
        "\n1. a2 (obere Grundkante)\n   a2 = 5,00 cm = 50,00 mm\n2. Gr1 ",
        "= 270\u202F900,00 mm³ = 270,90 ml\n"},
       {" cm²", " cm³"}},
      {"a volume in litres is converted, its litres name no unit to work in",
       "4",
       {{A1, "12"}, {H, "10"}, {V, "2,5 l"}},
       {"Gegeben: a1 = 12,00 cm, h = 10,00 cm, V = 2,50 l\n",
        "\n1. V (Volumen)\n   V = 2,50 l = 2500,00 cm³\n"},
       {}},
      {"a given converted before the general solver's bodies",
       "4",
       {{A1, "10 cm"}, {HS, "32 mm"}, {V, "180"}},
       {"\n1. hs (Seitenhöhe)\n   hs = 32,00 mm = 3,20 cm\n\nDie drei gegebenen Größen",
        "Gefunden: 2 Körper; gezeigt wird dieser:\n2. a2 (obere Grundkante)\n"},
       {" mm²", " mm³"}},
      {"all in one unit: no conversion",
       "4",
       {{A1, "8 dm"}, {A2, "5 dm"}, {H, "6 dm"}},
       {"Gegeben: a1 = 8,00 dm, a2 = 5,00 dm, h = 6,00 dm\n", "\n\n1. Gr1 (untere Grundfläche)\n"},
       {" cm", " mm"}},
  };
  for (const Wegfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ZeilenInOrdnung(Rechenweg(fall.ecken, fall.eingaben), fall.erwartet, fall.nirgends);
  }
}

struct Allgemeinfall {
  const char* name;
  std::array<int, 3> gegeben;
  // Tells whether the text must say that one equation remains to be searched; closed cases must
  // not say so.
  bool suche;  // solved by a root search, not in closed form
};

// One combination of each way the general solver reduces its equations.
const Allgemeinfall kAllgemein[] = {
    {"both bases", {G1, G2, H}, false},
    {"edge, h, M", {A1, H, M}, true},
    {"edge, hs, V", {A1, HS, V}, true},
    {"edge, V, O", {A1, V, O}, true},
    {"edge, O, M", {A1, O, M}, false},
    {"h, hs, V", {H, HS, V}, false},
    {"h, V, M", {H, V, M}, false},
    {"h, V, O", {H, V, O}, true},
    {"hs, V, M", {HS, V, M}, true},
    {"s, O, V", {S, V, O}, true},
    {"V, O, M", {V, O, M}, true},
    {"area, hs, s", {G2, HS, S}, false},
    {"angle, both edges", {A1, A2, ALPHA}, false},
    {"angle, edge, V", {A1, V, BETA}, true},
    {"angle, hs, O", {HS, O, ALPHA}, false},
    {"angle, V, O", {V, O, ALPHA}, true},
    {"angle, H, M", {M, ALPHA, HG}, true},
    {"H, both edges", {A1, A2, HG}, false},
    {"H, edge, h", {A2, H, HG}, false},
    {"H, edge, s", {A1, S, HG}, true},
    {"H, h, V", {H, V, HG}, false},
    {"H, hs, O", {HS, O, HG}, true},
};

TEST(Rechenweg, GeneralSolverShowsItsEquationAndEveryBody) {
  for (int n : {4, 6, 0}) {
    const TGroessen g = Stumpf(n);
    for (const Allgemeinfall& fall : kAllgemein) {
      // In a cone hs and s are the same slant line, so the three givens amount to two conditions
      // and fix no solid.
      if (n == 0 && fall.gegeben == std::array<int, 3>{G2, HS, S}) continue;  // dependent
      SCOPED_TRACE(std::string(fall.name) + " n=" + std::to_string(n));
      Fenster w;
      Rechne(w, n, g, fall.gegeben);
      ASSERT_TRUE(w.k.Berechnet) << w.k;
      const std::string text = Text(w);
      const auto s = Schritte(text);
      PrueftWerteUndFormeln(w, s, fall.gegeben);
      // The shown body's steps in the solver's order: the unknowns of the
      // search, then the relations.
      std::vector<std::string> erwartet;
      // The fixed order of this list is the order expected of the steps, whichever three are
      // given: the edges and h first, since the remaining quantities follow from them. The givens
      // are taken out, which leaves ten names.
      for (int i : {A1, A2, H, G1, G2, V, HS, S, M, O, ALPHA, BETA, HG})
        if (i != fall.gegeben[0] && i != fall.gegeben[1] && i != fall.gegeben[2])
          erwartet.emplace_back(GroessenName(i, n == 0));
      EXPECT_EQ(Namen(s), erwartet) << text;
      EXPECT_NE(text.find("drei Gleichungen"), std::string::npos) << text;
      // The sentence must appear exactly in the rows marked suche, so a case that changes between
      // closed form and search is noticed in either direction.
      const bool gesucht = text.find("es bleibt die Gleichung") != std::string::npos;
      EXPECT_EQ(gesucht, fall.suche) << text;
      // Each unknown with the equation it solved: a found root comes with
      // its search and a check of every given that must come out.
      EXPECT_EQ(text.find("Lösung der Gleichung"), std::string::npos) << text;
      // Not every searched case ends in an approximate solution, so the interval and the check are
      // demanded only where the text claims one.
      if (text.find("näherungsweise gelöst") != std::string::npos) {
        EXPECT_TRUE(fall.suche) << text;
        EXPECT_NE(text.find("   Probe: "), std::string::npos) << text;
        EXPECT_NE(text.find(" zwischen "), std::string::npos) << text;
      }
      // The cross marks a check that did not come out; a found solid must reproduce its givens.
      EXPECT_EQ(text.find(" ✗"), std::string::npos) << text;
      // Two bodies or more: the others are listed with their values.
      // (The cone's status label says "Kegel" once the edits are written.)
      std::string status;
      // Keeps the last status that is not the plain "Kegel" label, since that label would hide how
      // many solids were reported.
      for (const std::string& t : w.f.statusHistory)
        if (t != "Kegel") status = t;
      const bool mehrere = status.find(" Körper") != std::string::npos;
      // Both headings must appear exactly when the status names a number of solids, so a single
      // solid brings neither of them.
      EXPECT_EQ(text.find("Weitere Körper zu diesen Werten:") != std::string::npos, mehrere)
          << status << "\n"
          << text;
      EXPECT_EQ(text.find("Gefunden: ") != std::string::npos, mehrere) << text;
    }
  }
}

struct Fehlerfall {
  const char* name;
  // Held as a double because it goes into Werte[0] directly; the edit shows it as a whole number.
  double n;
  std::initializer_list<int> flags;
  std::array<double, 10> werte;
  std::vector<std::string> erwartet;  // lines (parts of them) in this order
  bool rot;                           // the failure display
};

TEST(Rechenweg, FailuresShowTheStepAndTheReason) {
  // The numbers are chosen just so that each condition breaks. In the first row s² − 4² = 1 − 16
  // is negative. With a1 = 8 and h = 3 the smallest volume is the pointed solid's, 64 · 3 / 3 =
  // 64, so V = 10 is too small; with 1e150 and 1e10 that minimum is about 3e309 and is shown as ∞.
  // O = 50 leaves M = 50 − 64 − 9 = −23. M = 90,5 lies just below the 90,51 of the pointed solid
  // with h = 4.
  const Fehlerfall faelle[] = {
      {"s shorter than half the edge difference",
       4,
       {kA1, kA2, kS},
       {10, 2, 0, 0, 1, 0, 0, 0, 0, 0},
       {"3. hs (Seitenhöhe)", "   hs = √(s² − ((a1 − a2) / 2)²) = √(1,00² − ((10,00 − 2,00) / 2)²)",
        "Hier bricht die Rechnung ab: Wurzel aus einer negativen Zahl: s ist kürzer als (a1 − a2) "
        "/ 2.",
        "Fehlermeldung: Ungültige Gleitkommaoperation.",
        "Die Werte in den Feldern sind kein Körper."},
       false},
      {"cone: slant shorter than the radius difference",
       0,
       {kA1, kA2, kHs},
       {8, 3, 0, 4, 0, 0, 0, 0, 0, 0},
       {"   h = √(hs² − (r1 − r2)²) = √(4,00² − (8,00 − 3,00)²)",
        "Hier bricht die Rechnung ab: Wurzel aus einer negativen Zahl: hs ist kürzer als r1 − r2."},
       false},
      {"h above hs",
       4,
       {kA1, kH, kHs},
       {8, 0, 5, 4, 0, 0, 0, 0, 0, 0},
       {"kein Körper: h = 5,00 cm ist größer als hs = 4,00 cm",
        "Die Werte in den Feldern sind kein Körper."},
       true},
      {"volume too small for the base",
       4,
       {kA1, kH, kV},
       {8, 0, 3, 0, 0, 0, 0, 10, 0, 0},
       {"kein Körper: V ist zu klein; zu 64,00 cm² und h = 3,00 cm gehört mindestens V = 64,00 "
        "cm³ = 64,00 ml.",
        "Die Werte in den Feldern sind kein Körper."},
       true},
      {"volume too small, its least value beyond a double",
       4,
       {kA1, kH, kV},
       {1e150, 0, 1e10, 0, 0, 0, 0, 1, 0, 0},
       {"gehört mindestens V = ∞."},
       true},
      {"O below both bases",
       4,
       {kA1, kA2, kO},
       {8, 3, 0, 0, 0, 0, 0, 0, 50, 0},
       {"   M = O − Gr1 − Gr2 = 50,00 − 64,00 − 9,00 = (−23,00) cm²",
        "kein Körper: M = (−23,00) cm² ist negativ"},
       true},
      {"not possible",
       4,
       {kG1, kG2, kO},
       {0, 0, 0, 0, 0, 64, 9, 0, 50, 0},
       {"nicht möglich: O muss größer sein als Gr1 + Gr2",
        "   O = 2 · (Gr1 + Gr2) = 2 · (64,00 + 9,00) = 146,00 cm²"},
       false},
      {"dependent givens",
       4,
       {kA1, kG1, kH},
       {8, 0, 4, 0, 0, 64, 0, 0, 0, 0},
       {"Status: a1 und Gr1 hängen zusammen",
        "Eine von ihnen abwählen und eine andere Größe ankreuzen."},
       false},
      {"more than three",
       4,
       {kA1, kA2, kH, kV},
       {8, 0, 4, 0, 0, 0, 0, 0, 0, 0},
       {"Mehr als drei Größen sind angekreuzt: nur drei ankreuzen"},
       false},
      {"one corner",
       1,
       {kA1, kA2, kH},
       {8, 0, 4, 0, 0, 0, 0, 0, 0, 0},
       {"Eine Grundfläche braucht mindestens 3 Ecken"},
       false},
      {"two ticks",
       4,
       {kA1, kA2},
       {8, 0, 4, 0, 0, 0, 0, 0, 0, 0},
       {"Weniger als drei Größen sind angekreuzt"},
       false},
      {"negative given",
       4,
       {kA1, kA2, kH},
       {8, 0, -4, 0, 0, 0, 0, 0, 0, 0},
       {"h = (−4,00) cm ist negativ", "Die Werte in den Feldern sind kein Körper."},
       true},
      {"general solver, no body",
       4,
       {kA1, kH, kM},
       {8, 0, 4, 0, 0, 0, 0, 0, 0, 90.5},
       {"es bleibt die Gleichung", "kein Körper zu diesen Werten: keine Lösung",
        "Die Werte in den Feldern sind kein Körper."},
       true},
  };
  for (const Fehlerfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.f.setEditText(0, std::to_string(static_cast<int>(fall.n)));
    w.k.Werte[0] = fall.n;
    // werte counts from 0 with a1, while Werte[0] is the corner count, hence the shift by one.
    for (int i = 1; i <= 10; ++i) w.k.Werte[i] = fall.werte[i - 1];
    w.tick(fall.flags);
    Wahl(w.k, w.f);
    // The window does this when an error ends the pass.
    try {
      Ausrechnen(w.k, w.f);
    } catch (const TFehler& e) {
      // Without this the text would not contain the reason, as the record is only told of the
      // error here.
      w.f.weg.Abbruch(e.what());
    }
    const std::string text = Text(w);
    std::size_t p = 0;
    for (const std::string& z : fall.erwartet) {
      const std::size_t q = text.find(z, p);
      ASSERT_NE(q, std::string::npos) << z << "\n" << text;
      p = q + z.size();
    }
    EXPECT_EQ(w.f.red, fall.rot) << text;
    // The closing sentence is tied to both kinds of failure: a solid refused with the red display,
    // or a pass ended by an error. Cases such as too few ticks or dependent givens have neither,
    // and then the sentence must be absent, because nothing was found wrong with the values
    // themselves.
    EXPECT_EQ(text.find("Die Werte in den Feldern sind kein Körper.") != std::string::npos,
              fall.rot || !w.f.weg.Abbruch().empty())
        << text;
  }
}

TEST(Rechenweg, APassThatCannotReadItsValuesLeavesNothingOfTheLastOne) {
  Fenster w;
  w.f.edits = {"4", "8", "0", "4", "0", "0", "0", "0", "0", "0", "0"};
  w.tick({kA1, kA2, kH});
  Wert_holen(w.k, w.f);
  // Makes sure that the first pass really left a result; otherwise the comparison at the end would
  // prove nothing about old contents.
  ASSERT_NE(Text(w).find("85,33"), std::string::npos);
  // Edit 3 is h, one of the ticked givens, so the pass has to read it and fails on the word.
  w.f.edits[3] = "vier";
  try {
    Wert_holen(w.k, w.f);
    ADD_FAILURE() << "no conversion error";
  } catch (const TFehler& e) {
    w.f.weg.Abbruch(e.what());
  }
  // The whole text is compared, not a part of it, so any step or given kept from the first pass
  // would show.
  EXPECT_EQ(Text(w),
            "Rechenweg\nDie Rechnung hat nicht begonnen: 'vier' ist kein gültiger Gleitkommawert. "
            "In jedes Feld eine Zahl eingeben.\n");
}

TEST(Rechenweg, RecordingChangesNoResult) {
  // The same passes with and without a recorder: the same edits and status.
  for (const Tabellenfall& fall : kTabelle) {
    SCOPED_TRACE(fall.name);
    const TGroessen g = Stumpf(5);
    Fenster mit, ohne;
    // Switched off before the pass, so that nothing is recorded from the start.
    ohne.f.aufzeichnen(false);
    Rechne(mit, 5, g, fall.gegeben);
    Rechne(ohne, 5, g, fall.gegeben);
    EXPECT_EQ(mit.f.edits, ohne.f.edits);
    // The history covers every status shown during the pass, so a difference along the way counts
    // even if the last one is the same.
    EXPECT_EQ(mit.f.statusHistory, ohne.f.statusHistory);
    // Confirms that recording was really off; otherwise two recorded passes would have been
    // compared with each other.
    EXPECT_EQ(ohne.f.weg.Anzahl(), 0);
  }
}

}  // namespace
}  // namespace fm::test
