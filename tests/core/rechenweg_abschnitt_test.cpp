/*
 * Checks which lines of a recorded calculation belong to a single quantity. Each test fills a
 * Fenster with typed texts and ticks, lets Wert_holen run the whole pass, which records its steps
 * in w.f.weg, and then asks RechenwegZeilen for one quantity. The table pins the lines themselves,
 * while the second test looks them up in the full RechenwegText. The pass has to come first,
 * because both functions read the record it leaves.
 */
#include "calc/rechenweg_abschnitt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/groessen.h"
#include "calc/rechenweg_text.h"
#include "core/fenster.h"
#include "pass/wert_holen.h"

namespace fm::test {
namespace {

using namespace nr;

struct Fall {
  const char* name;
  std::string ecken;
  std::vector<std::pair<int, std::string>> eingaben;
  int groesse;
  std::vector<std::string> zeilen;  // all of them, or where `anfaenge`, their beginnings
  bool anfaenge = false;
};

// The quadratic can be followed by hand: 3 · V / h = 3 · 76 / 3 = 76 gives a2² + 6 · a2 − 40 = 0
// with the roots 4 and −10. For the cone 3 · V / (π · h) is about 252, so r2² + 12 · r2 − 108 = 0
// gives r2 = 6 and d2 = 12.
const Fall kFaelle[] = {
    {"V reads both base areas, nothing else",
     "4",
     {{A1, "8"}, {A2, "0"}, {H, "4"}},
     V,
     {"Gr1 = a1² = 8,00² = 64,00 cm²", "Gr2 = a2² = 0,00² = 0,00 cm²",
      "V = h / 3 · (Gr1 + √(Gr1 · Gr2) + Gr2) = 4,00 / 3 · (64,00 + √(64,00 · 0,00) + 0,00) = "
      "85,33 cm³ = 85,33 ml"}},
    {"O through M and hs, without V or s",
     "4",
     {{A1, "8"}, {A2, "0"}, {H, "4"}},
     O,
     {"Gr1 = ", "Gr2 = ", "hs = ", "M = ", "O = M + Gr1 + Gr2 = "},
     true},
    {"a given typed in another unit: its conversion comes first",
     "4",
     {{A1, "8 cm"}, {A2, "5 cm"}, {H, "63 mm"}},
     V,
     {"h = 63,00 mm = 6,30 cm", "Gr1 = ", "Gr2 = ", "V = h / 3 · "},
     true},
    {"a given quantity has no lines", "4", {{A1, "8"}, {A2, "0"}, {H, "4"}}, H, {}},
    {"the quadratic's lines, its givens read as given",
     "4",
     {{A1, "6"}, {H, "3"}, {V, "76"}},
     A2,
     {"V = h / 3 · ", "a2² + a1 · a2 + a1² − 3 · V / h = 0", "a2² + 6,00 · a2 + 36,00 − 76,00 = 0",
      "p = 6,00, q = ", "a2 = −p / 2 ± ", "x₁ = 4,00; x₂ = −10,00 < 0 entfällt",
      "a2 = x₁ = 4,00 cm"},
     true},
    {"h of a search: the equations and the way with the first unknown, the check with h",
     "4",
     {{A1, "10"}, {HS, "3,2"}, {V, "180"}},
     H,
     {"hs = √(h² + ((10,00 − a2) / 2)²) = 3,20 cm", "V = h / 3 · ", "Von Hand nicht aufzulösen",
      "a2 = 6,38 cm", "h = 2,64 cm", "Probe: V = ", "Probe: hs = "},
     true},
    {"a cone by diameters: the radius read from its diameter, the radius computed, its diameter",
     "0",
     {{A1, "24"}, {H, "10"}, {V, "2638,94"}},
     A2,
     {"r1 = d1 / 2 = 24,00 / 2 = 12,00 cm", "V = h / 3 · ",
      "r2² + r1 · r2 + r1² − 3 · V / (π · h) = 0", "r2² + 12,00 · r2 + ", "p = ", "r2 = −p / 2 ± ",
      "x₁ = 6,00; ", "r2 = x₁ = 6,00 cm", "d2 = 2 · r2 = 2 · 6,00 = 12,00 cm"},
     true},
};

TEST(RechenwegZeilen, TheStepsOfOneQuantityAndWhatTheyRead) {
  for (const Fall& fall : kFaelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    // Zero corners means a cone, and its edits then hold diameters: the 24 typed for A1 is read as
    // r1 = 12.
    w.f.durchmesserWert = fall.ecken == "0";
    w.f.edits = {fall.ecken, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    w.f.boxes.assign(17, false);
    for (const auto& [i, t] : fall.eingaben) {
      w.f.Edit(i) = t;
      // The boxes run opposite to the flags, hence 16 minus the flag.
      w.f.boxes[16 - FlagDerGroesse(i)] = true;
    }
    Wert_holen(w.k, w.f);
    const std::vector<std::string> z = RechenwegZeilen(w.f.weg, fall.groesse, w.f.zahlformat());
    const std::string text = RechenwegText(w.f.weg, "", w.f.zahlformat());
    // This has to be an ASSERT, since the loop below indexes fall.zeilen up to z.size().
    ASSERT_EQ(z.size(), fall.zeilen.size()) << ::testing::PrintToString(z) << "\n" << text;
    for (std::size_t j = 0; j < z.size(); ++j) {
      if (fall.anfaenge) {
        EXPECT_EQ(z[j].rfind(fall.zeilen[j], 0), 0u) << z[j] << "\n" << text;
      } else {
        EXPECT_EQ(z[j], fall.zeilen[j]) << text;
      }
    }
  }
}

// Every line comes from the whole text, and each once.
TEST(RechenwegZeilen, EachLineIsOneOfTheTextsAndComesOnce) {
  Fenster w;
  w.f.edits = {"6", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  w.f.boxes.assign(17, false);
  for (const auto& [i, t] :
       std::vector<std::pair<int, std::string>>{{H, "3"}, {V, "200"}, {O, "250"}}) {
    w.f.Edit(i) = t;
    w.f.boxes[16 - FlagDerGroesse(i)] = true;
  }
  Wert_holen(w.k, w.f);
  const std::string text = RechenwegText(w.f.weg, "", w.f.zahlformat());
  for (int i = 1; i <= kGroessen; ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string> z = RechenwegZeilen(w.f.weg, i, w.f.zahlformat());
    for (std::size_t j = 0; j < z.size(); ++j) {
      // The indent and the line break make this match a line to its end, not just its beginning.
      EXPECT_NE(text.find("   " + z[j] + "\n"), std::string::npos) << z[j] << "\n" << text;
      for (std::size_t k = 0; k < j; ++k) {
        EXPECT_NE(z[k], z[j]) << text;
      }
    }
    // A quantity the pass computed has its own step.
    if (i != H && i != V && i != O) {
      // The three givens are exempt, as a given typed in the working unit has no lines.
      EXPECT_FALSE(z.empty()) << text;
    }
  }
}

}  // namespace
}  // namespace fm::test
