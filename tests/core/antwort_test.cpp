// A pupil's answer against the solution: read with units and the decimal
// comma, right within the exercise's rounding, and one hint at the slip
// that explains a wrong answer.

#include "input/antwort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fm::test {
namespace {

using enum TAntwortHinweis;

// Covers the hints whose wording is the same for each question. FalscheArt and KeineZahl end in
// the default branch and give an empty string, because their text depends on the answer. A table
// row expecting one of these two must therefore bring its own text.
std::string Standardtext(TAntwortHinweis h) {
  switch (h) {
    case Richtig: return "richtig";
    case RadiusDurchmesser: return "Radius und Durchmesser verwechselt?";
    case KubikzentimeterLiter: return "cm³ und l verwechselt?";
    case GrammKilogramm: return "g und kg verwechselt?";
    case GrundflaechenVertauscht: return "Gr1 und Gr2 vertauscht?";
    case HsStattS: return "hs statt s genommen?";
    case ZuFruehGerundet: return "richtig gerechnet, zu früh gerundet";
    case Falsch: return "leider falsch";
    default: return "";
  }
}

// Sets just these four fields and leaves the others of TGefragt at their defaults, so callers add
// liter, kilogramm or a second base themselves. The kegel flag decides whether a radius slip is
// looked for: four times the volume is RadiusDurchmesser on the cone but plain Falsch on the
// pyramid, where it stays false.
TGefragt Frage(TArt art, TEinheit einheit, double loesung, bool kegel = false) {
  TGefragt f;
  f.art = art;
  f.einheit = einheit;
  f.loesung = loesung;
  f.kegel = kegel;
  return f;
}

using enum TArt;
using enum TEinheit;

// A cone frustum's volume asked in l.
const TGefragt kKegelLiter = [] {
  // The solution is already in l while einheit stays cm. An answer of 4843 cm³ is thus divided by
  // 1000 before it is compared with 4.8432.
  TGefragt f = Frage(Volumen, cm, 4.8432, true);
  f.liter = true;
  return f;
}();
// The same asked in the body's unit cubed.
const TGefragt kKegelKubik = Frage(Volumen, cm, 4843.2, true);
// A pyramid's volume: no radius to mistake.
const TGefragt kPyramideKubik = Frage(Volumen, cm, 4843.2);
// A cone's radius in cm.
const TGefragt kRadius = Frage(Laenge, cm, 3, true);
// A cone's lower base, r1 = 3 cm, r2 = 2 cm.
const TGefragt kKegelGr1 = [] {
  // 28.27 is π·3² and 12.57 is π·2², both rounded to two decimals. Taking the diameter 6 for the
  // radius gives π·6² = 113.1, four times the solution.
  TGefragt f = Frage(Flaeche, cm, 28.27, true);
  f.andereGrundflaeche = 12.57;
  return f;
}();
// A base that is four times the other: the radius slip comes first.
const TGefragt kGr1Vierfach = [] {
  // 16 is both the other base and 4·4, the area got from the diameter, so two hints fit the same
  // answer. The table expects RadiusDurchmesser, which fixes the order of the checks.
  TGefragt f = Frage(Flaeche, cm, 4, true);
  f.andereGrundflaeche = 16;
  return f;
}();
// A pyramid's mantle, and what it gives with hs where s belonged.
const TGefragt kMantel = [] {
  // 90 lies 10 % below 100, well outside the 2 % for early rounding, so this answer can only be
  // explained by hs. The slip has its own rounding margin: 90,3 still counts, being 0.3 off where
  // half a percent of 90 allows 0.45.
  TGefragt f = Frage(Flaeche, cm, 100);
  f.mitHsStattS = 90;
  return f;
}();
// A height in a body without a unit.
const TGefragt kOhneEinheit = Frage(Laenge, LE, 5);
// A cone's mass asked in kg, and a density.
const TGefragt kMasseKg = [] {
  // With kilogramm set the solution counts in kg, and so does a bare number. "3800 g" is converted
  // and right, while "3800" alone is read as kg and is a thousand times too much, which gives
  // GrammKilogramm.
  TGefragt f = Frage(Masse, cm, 3.8, true);
  f.kilogramm = true;
  return f;
}();
// Without kilogramm the solution is in g, so here the slip runs the other way: a bare 0,85 is a
// thousandth of 850.
const TGefragt kMasseGramm = Frage(Masse, cm, 850);
// The answer 7,9 is 0.05 off. Half a percent of 7.85 is 0.039 and two percent is 0.157, so it
// counts as rounded too early.
const TGefragt kDichte = Frage(Dichte, cm, 7.85);

// One row of the hint table. f is a reference, so a row must name a question that lives as long as
// the table, as the constants above do.
struct Fall {
  const char* name;
  const TGefragt& f;
  const char* antwort;
  TAntwortHinweis hinweis;
  const char* text = nullptr;  // null: the hint's usual text
};

// The wrong answers are multiples of the solution 4.8432 l: 19,37 is four times it (radius
// doubled), 38,75 eight times (height doubled as well), 1,21 a quarter, and 4843 a thousand times.
// A number too large for a double still counts as a number and is Falsch, not KeineZahl.
const Fall kFaelle[] = {
    {"rounded to two decimals", kKegelLiter, "4,84 l", Richtig},
    {"in cm³", kKegelLiter, "4843 cm³", Richtig},
    {"unrounded", kKegelLiter, "4,8432 l", Richtig},
    {"bare number in the asked unit", kKegelLiter, "4,84", Richtig},
    {"in ml", kKegelLiter, "4843 ml", Richtig},
    {"in m³", kKegelLiter, "0,0048432 m³", Richtig},
    {"blanks around", kKegelLiter, "  4,84l ", Richtig},
    {"digit groups as the solution writes them", kKegelKubik, "4\u202F843,20 cm³", Richtig},
    {"digit groups typed with a blank", kKegelKubik, "4 843,2", Richtig},
    {"a blank that is no digit group", kKegelKubik, "48 43,2", KeineZahl,
     "'48 43,2' ist kein gültiger Gleitkommawert."},
    {"diameter as radius", kKegelLiter, "19,37 l", RadiusDurchmesser},
    {"diameter as radius, height scaled too", kKegelLiter, "38,75 l", RadiusDurchmesser},
    {"radius as diameter", kKegelLiter, "1,21 l", RadiusDurchmesser},
    {"cm³ written as l", kKegelLiter, "4843 l", KubikzentimeterLiter},
    {"cm³ as a bare number", kKegelLiter, "4843", KubikzentimeterLiter},
    {"l as a bare number in cm³", kKegelKubik, "4,84", KubikzentimeterLiter},
    {"l typed for cm³", kKegelKubik, "4,84 l", Richtig},
    {"no radius slip on a pyramid", kPyramideKubik, "19373", Falsch},
    {"within 2 %", kKegelLiter, "4,9 l", ZuFruehGerundet},
    {"far off", kKegelLiter, "6 l", Falsch},
    {"zero is no shrunk slip", kKegelLiter, "0 l", Falsch},
    {"negative", kKegelLiter, "-4,84 l", Falsch},
    {"beyond a double", kKegelLiter, "1E400 l", Falsch},
    {"an area for a volume", kKegelLiter, "4,84 cm²", FalscheArt,
     "Das ist eine Fläche, gefragt ist ein Volumen."},
    {"a length for a volume", kKegelLiter, "4,84 dm", FalscheArt,
     "Das ist eine Länge, gefragt ist ein Volumen."},
    {"an angle for a volume", kKegelLiter, "60°", FalscheArt,
     "Das ist ein Winkel, gefragt ist ein Volumen."},
    {"a volume for a length", kRadius, "3 cm³", FalscheArt,
     "Das ist ein Volumen, gefragt ist eine Länge."},
    {"letters", kKegelLiter, "abc", KeineZahl, "'abc' ist kein gültiger Gleitkommawert."},
    {"unknown unit", kKegelLiter, "4,84 kg", KeineZahl,
     "'4,84 kg' ist kein gültiger Gleitkommawert."},
    {"decimal point for comma", kKegelLiter, "4.84", KeineZahl,
     "'4.84' ist kein gültiger Gleitkommawert."},
    {"empty", kKegelLiter, "", KeineZahl, "'' ist kein gültiger Gleitkommawert."},
    {"length in mm", kRadius, "30 mm", Richtig},
    {"length in m", kRadius, "0,03 m", Richtig},
    {"diameter for a radius", kRadius, "6", RadiusDurchmesser},
    {"half the radius", kRadius, "1,5 cm", RadiusDurchmesser},
    {"base from the diameter", kKegelGr1, "113,1", RadiusDurchmesser},
    {"the other base", kKegelGr1, "12,57 cm²", GrundflaechenVertauscht},
    {"radius slip before the bases", kGr1Vierfach, "16", RadiusDurchmesser},
    {"hs for s", kMantel, "90", HsStattS},
    {"hs result rounded", kMantel, "90,3 cm²", HsStattS},
    {"a unit in LE is not converted", kOhneEinheit, "5 cm", Richtig},
    {"mass in kg", kMasseKg, "3,8 kg", Richtig},
    {"mass in g for kg", kMasseKg, "3800 g", Richtig},
    {"mass as a bare number in kg", kMasseKg, "3,8", Richtig},
    {"mass in t", kMasseKg, "0,0038 t", Richtig},
    {"g taken for kg", kMasseKg, "3800", GrammKilogramm},
    {"kg taken for g", kMasseGramm, "0,85", GrammKilogramm},
    {"mass from the diameter", kMasseKg, "15,2 kg", RadiusDurchmesser},
    {"mass rounded too early", kMasseGramm, "860 g", ZuFruehGerundet},
    {"a volume for a mass", kMasseKg, "3,8 l", KeineZahl, "'3,8 l' ist keine Masse."},
    {"density", kDichte, "7,85", Richtig},
    {"density in kg/m³", kDichte, "7850 kg/m³", Richtig},
    {"density with its unit", kDichte, "7,85 g/cm³", Richtig},
    {"density rounded to one decimal", kDichte, "7,9 g/cm³", ZuFruehGerundet},
    {"density far off", kDichte, "2,7 g/cm³", Falsch},
    {"a mass for a density", kDichte, "7,85 g", KeineZahl, "'7,85 g' ist keine Dichte."},
};

// Runs each row with the decimal comma. The checks are EXPECT, so one failing row doesn't hide the
// ones after it, and the trace names the row.
TEST(Antwort, HintTable) {
  for (const Fall& c : kFaelle) {
    SCOPED_TRACE(c.name);
    const TPruefung p = AntwortPruefen(c.antwort, ',', c.f);
    EXPECT_EQ(p.hinweis, c.hinweis);
    // The null test must come before the conversion, since building a std::string from a null
    // pointer is undefined.
    EXPECT_EQ(p.text, c.text ? std::string(c.text) : Standardtext(c.hinweis));
  }
}

// The value read is converted to the asked unit only if a unit was typed: 4,84 stays 4.84 in cm³,
// while 4,84 l becomes 4840.
TEST(Antwort, ValueReadInTheAskedUnit) {
  EXPECT_DOUBLE_EQ(AntwortPruefen("4843 cm³", ',', kKegelLiter).gelesen, 4.843);
  EXPECT_DOUBLE_EQ(AntwortPruefen("4,84", ',', kKegelKubik).gelesen, 4.84);
  EXPECT_DOUBLE_EQ(AntwortPruefen("4,84 l", ',', kKegelKubik).gelesen, 4840);
  EXPECT_DOUBLE_EQ(AntwortPruefen("4.84 l", '.', kKegelKubik).gelesen, 4840);
  // The number as typed where the unit is of another kind.
  EXPECT_DOUBLE_EQ(AntwortPruefen("4,84 cm²", ',', kKegelLiter).gelesen, 4.84);
  // NaN marks an answer that could not be read. It is unequal even to itself, so isnan is needed
  // here rather than a comparison.
  EXPECT_TRUE(std::isnan(AntwortPruefen("x", ',', kKegelLiter).gelesen));
}

// The expected values are the larger of 0.005 and half a percent of the amount. The two meet at 1,
// and above that the percent rules: 4.8432 · 0.005 = 0.024216.
TEST(Antwort, ToleranceIsTwoDecimalsOrHalfAPercent) {
  EXPECT_DOUBLE_EQ(Toleranz(0), 0.005);
  EXPECT_DOUBLE_EQ(Toleranz(1e-6), 0.005);
  EXPECT_DOUBLE_EQ(Toleranz(1), 0.005);
  EXPECT_DOUBLE_EQ(Toleranz(4.8432), 0.024216);
  // The amount counts, not the sign; otherwise a negative solution would drop back to 0.005.
  EXPECT_DOUBLE_EQ(Toleranz(-2), 0.01);
  // Three significant digits of 999 would allow 0,5: the percent is coarser.
  EXPECT_DOUBLE_EQ(Toleranz(999), 4.995);
  EXPECT_DOUBLE_EQ(Toleranz(2.5e6), 12500);
}

// Like Fall but without a text, and with the bare solution from which the test builds its own
// question.
struct Grenze {
  const char* name;
  double loesung;
  const char* antwort;
  TAntwortHinweis hinweis;
};

// Exactly at the boundary is right, a hair beyond it is not.
const Grenze kGrenzen[] = {
    {"percent, above", 2, "2,01", Richtig},
    {"percent, below", 2, "1,99", Richtig},
    {"percent, beyond", 2, "2,0101", ZuFruehGerundet},
    {"two decimals, above", 0.5, "0,505", Richtig},
    {"two decimals, beyond", 0.5, "0,5051", ZuFruehGerundet},
    {"large, at the boundary", 1000, "1005", Richtig},
    {"large, beyond", 1000, "1005,01", ZuFruehGerundet},
    {"very large", 2.5e6, "2,51E6", Richtig},
    {"very large, rounded early", 2.5e6, "2,52E6", ZuFruehGerundet},
    {"tiny, rounded to zero", 0.001, "0", Richtig},
    {"tiny, at the boundary", 0.001, "0,006", Richtig},
    {"tiny, beyond", 0.001, "0,0061", Falsch},
    {"negative of a tiny one", 0.001, "-0,004", Richtig},
    {"negative", 2, "-2", Falsch},
    {"beyond 2 %", 100, "102,01", Falsch},
    {"at 2 %", 100, "98", ZuFruehGerundet},
};

// For 2 the tolerance is 0.01, so 2,0101 misses it but stays within 2 % and is merely rounded too
// early. For 0.001 the tolerance is 0.005, wide enough to take 0 and even -0,004 as right; 2 % of
// it is far narrower, so 0,0061 goes straight to Falsch.
TEST(Antwort, ToleranceBoundaries) {
  for (const Grenze& g : kGrenzen) {
    SCOPED_TRACE(g.name);
    // The question is no cone, so a radius slip cannot replace the expected hint.
    const TGefragt f = Frage(Laenge, m, g.loesung);
    EXPECT_EQ(AntwortPruefen(g.antwort, ',', f).hinweis, g.hinweis);
  }
}

TEST(Antwort, SeveralBodiesEitherIsRight) {
  TGefragt f = Frage(Laenge, cm, 3, true);
  // Further solutions stand beside loesung; 3 and 7 are now both accepted.
  f.loesungen = {7};
  EXPECT_EQ(AntwortPruefen("3", ',', f).hinweis, Richtig);
  EXPECT_EQ(AntwortPruefen("7 cm", ',', f).hinweis, Richtig);
  // 5 is near neither solution, nor near the double or half of one (6, 1.5, 14, 3.5), so no slip
  // explains it.
  EXPECT_EQ(AntwortPruefen("5", ',', f).hinweis, Falsch);
  // Slips are looked for against every body.
  EXPECT_EQ(AntwortPruefen("14", ',', f).hinweis, RadiusDurchmesser);
  // 6,9 is 0.1 below 7: more than the tolerance of 0.035, less than the 0.14 that 2 % allow.
  EXPECT_EQ(AntwortPruefen("6,9", ',', f).hinweis, ZuFruehGerundet);
}

}  // namespace
}  // namespace fm::test
