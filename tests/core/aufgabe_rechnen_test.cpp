// Exercises through the window's own pass: every one of many sheets, typed
// as its text gives the values, computes the body of its solution.
#include "pass/aufgabe_rechnen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/rechenweg_text.h"

namespace fm {
namespace {

TEST(AufgabeRechnen, ThePassGivesTheSolution) {
  for (int stufe = 1; stufe <= kStufen; ++stufe) {
    int einKoerper = 0;
    for (std::uint64_t blatt = 1; blatt <= 60; ++blatt) {
      for (const Aufgabe& a : Blatt(blatt, stufe, 6)) {
        SCOPED_TRACE(a.text);
        const TAufgabenRechnung r = AufgabeRechnen(a);
        ASSERT_EQ(r.fehler, "");
        ASSERT_TRUE(r.koerper.KoerperGefunden) << r.status << "\n" << r.koerper;
        if (a.loesung.size() != 1) {
          EXPECT_NE(r.status.find("2 Körper"), std::string::npos) << r.status;
          continue;
        }
        ++einKoerper;
        TGroessen werte{};
        for (int i = 1; i <= kGroessen; ++i) werte[i] = r.koerper.Groesse(i);
        // A filling, mass or density from the pass's body, in the pass's unit.
        Aufgabe ausDemLauf = a;
        ausDemLauf.grundeinheit = r.format.einheit;
        ausDemLauf.loesung = {werte};
        for (std::size_t j = 0; j < a.gefragt.size(); ++j) {
          const double soll = a.antworten[0][j];
          const double ist = Wert(ausDemLauf, 0, a.gefragt[j]);
          EXPECT_NEAR(ist, soll, 1e-9 * std::max(1.0, std::abs(soll))) << j << "\n" << r.koerper;
        }
      }
    }
    EXPECT_GT(einKoerper, 300) << stufe;
  }
}

// The steps a pupil follows, with the units of the exercise.
TEST(AufgabeRechnen, TheRecordSaysHowWithUnits) {
  const Aufgabe a = AufgabeZiehen(1, 1, 0);
  const TAufgabenRechnung r = AufgabeRechnen(a);
  const std::string text = RechenwegText(r.rechenweg, r.status, r.format);
  EXPECT_NE(text.find("cm"), std::string::npos) << text;
  EXPECT_NE(text.find("V ="), std::string::npos) << text;
}

}  // namespace
}  // namespace fm
