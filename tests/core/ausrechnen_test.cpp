/*
 * Runs the calculation pass on a test window and checks what the user would see. A test ticks the
 * givens and then either puts numbers into w.k and calls Ausrechnen, or puts texts into w.f.edits
 * and calls Wert_holen, which reads the texts first and then calculates. The result is judged by
 * the status caption, the written texts, the drawing and the red failure display. Since a pass
 * writes rounded texts that the next one reads, several tests run a chain of passes and check that
 * it settles.
 */
#include "pass/ausrechnen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/fehler.h"
#include "core/fenster.h"
#include "pass/wert_holen.h"

namespace fm::test {
namespace {

// The square frustum 10 / 6 / 3: every quantity given, every solver finds it.
void quadratischerStumpf(Fenster& w, double n = 4) {
  // The offset per side is (10 - 6) / 2 = 2, so hs² = 3² + 2² = 13 and s² = 13 + 2² = 17. The
  // lateral area is 4 · (10 + 6) / 2 · hs = 32 · hs. The order is a1, a2, h, hs, s, Gr1, Gr2, V,
  // O, M. The values agree with each other for n = 4; with another n they are merely input.
  const double hs = std::sqrt(13.0);
  w.werte(n, {10, 6, 3, hs, std::sqrt(17.0), 100, 36, 196, 136 + 32 * hs, 32 * hs});
}

// Expected row name and status text; kStatus has to stay in the order of Verteilungstabelle.
struct Zeile {
  const char* name;
  const char* status;
};

// Polygon mode, one row at a time, in table order.
const Zeile kStatus[] = {
    {"a1a2h", "a1,a2 und h gegeben"},
    {"a1a2hs", "Kanten und Seitenhöhe gegeben"},
    {"a1a2s", "Kanten und Seitenkante gegeben"},
    {"a1hV", "a2 aus a1,h und V"},
    {"a2hoV", "a1 berechnen"},
    {"OGr1Gr2", "Zuerst M, dann Rest"},
    {"Gr2OM", "Zuerst G1, dann Rest"},
    {"a1hsho", "...a2 aus h und hs"},
    {"a2hsho", "...a1 aus a2,h und hs"},
    {"Gr1OM", "Zuerst G2, dann Rest"},
    {"VOM", "V, O und M gegeben, 2 Körper"},
    {"a1a2V", "a1,a2 und V"},
    {"a1a2O", "a1,a2 und O"},
    {"a1a2M", "a1,a2 und M"},
};

TEST(Ausrechnen, EveryRowOfTheTableRunsItsSolver) {
  // Fatal, because the loop uses one index for both tables. A new row in Verteilungstabelle needs
  // its entry in kStatus.
  ASSERT_EQ(std::size(kStatus), Verteilungstabelle.size());
  for (std::size_t r = 0; r < Verteilungstabelle.size(); ++r) {
    const TVerteilung& zeile = Verteilungstabelle[r];
    SCOPED_TRACE(zeile.Name);
    EXPECT_STREQ(zeile.Name, kStatus[r].name);
    Fenster w;
    quadratischerStumpf(w);
    w.f.boxes.assign(17, false);
    // The boxes run against the flags: a1 with flag 10 is box 6, M with flag 1 is box 15.
    for (int flag : zeile.Flags) w.f.boxes[16 - flag] = true;
    Ausrechnen(w.k, w.f);
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), kStatus[r].status) << w.k;
    EXPECT_EQ(w.f.drawings, 1);
    EXPECT_TRUE(w.k.Berechnet);
    if (zeile.Name != std::string("a1hsho")) {  // that one takes the upper base as the larger
      EXPECT_EQ(w.f.edits[1], "10,00");
      EXPECT_EQ(w.f.edits[2], "6,00");
      EXPECT_EQ(w.f.edits[8], "196,00");
    }
  }
}

// The other seven values are deliberately wrong and must be replaced. For a pyramid with edge 8
// and height 4, hs = √(16 + 16) = 5.66, s = √(32 + 16) = 6.93, V = 64 · 4 / 3 = 85.33 and M = 4 ·
// 8 · 5.66 / 2 = 90.51.
TEST(Ausrechnen, StartUpBodyWritesAllTenValues) {
  Fenster w;
  w.werte(4, {8, 0, 4, 4, 4, 100, 100, 64, 300, 400});
  w.tick({kA1, kA2, kH});
  Ausrechnen(w.k, w.f);
  const std::array<std::string, 11> expected = {"4",     "8,00", "0,00",  "4,00",   "5,66", "6,93",
                                                "64,00", "0,00", "85,33", "154,51", "90,51"};
  EXPECT_EQ(w.f.edits, expected) << w.k;
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "a1,a2 und h gegeben");
  EXPECT_DOUBLE_EQ(w.k.Werte[8], 256.0 / 3);
}

// With corners, more than three givens stop the pass before anything is written or drawn. The text
// "typed" would be overwritten by a write-back, so its survival proves there was none. A cone
// accepts the fourth given, as the next test shows.
TEST(Ausrechnen, FourGivensAreRefusedAndTheEditsStay) {
  Fenster w;
  quadratischerStumpf(w, 6);
  w.f.edits[1] = "typed";
  w.tick({kA1, kA2, kH, kV});
  Wahl(w.k, w.f);  // the reading evaluates once before the pass
  Ausrechnen(w.k, w.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "Auswahl auf drei feste Größen beschränken");
  EXPECT_EQ(w.f.edits[1], "typed");
  EXPECT_EQ(w.f.editChanges, 0);
  EXPECT_EQ(w.f.drawings, 0);
}

TEST(Ausrechnen, ConeRunsEveryMatchingRowInOrder) {
  Fenster w;
  // The four givens fit together: V = π · 4 / 3 · (64 + 24 + 9) = 406.313. Rows that solve from
  // different givens therefore arrive at the same cone.
  w.werte(0, {8, 3, 4, 0, 0, 0, 0, 406.313, 0, 0});
  w.tick({kA1, kA2, kH, kV});
  Wahl(w.k, w.f);
  Ausrechnen(w.k, w.f);
  // Rows 1, 4, 5 and 12 match; 4 and 5 announce themselves, and the
  // write-back's change events put "Kegel" back.
  std::vector<std::string> solverTexts;
  // The caption at the end does not tell which solvers ran, so the test reads the history and
  // drops the entries that came from the change events.
  for (const auto& s : w.f.statusHistory)
    if (s != "Kegel") solverTexts.push_back(s);
  EXPECT_EQ(solverTexts, (std::vector<std::string>{"a2 aus a1,h und V", "a1 berechnen"}));
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "Kegel");
  EXPECT_EQ(w.f.edits[1], "8,00") << w.k;
  EXPECT_EQ(w.f.edits[2], "3,00");
  EXPECT_EQ(w.f.edits[9], "450,61");
}

TEST(Ausrechnen, UnsupportedCombinationsAndCornerCountOne) {
  struct Fall {
    const char* name;
    double n;
    std::initializer_list<int> flags;
    const char* status;
  };
  // The first row has no line in the table and is solved by the general solver. The other two are
  // solved by nothing, yet their values are still formatted, written back and drawn.
  const Fall faelle[] = {{"a1, hs, V", 4, {kA1, kHs, kV}, "a1, hs und V gegeben, 2 Körper"},
                         {"two givens", 4, {kA1, kA2}, "geht (noch) nicht"},
                         {"one corner", 1, {kA1, kA2, kH}, "geht (noch) nicht"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    quadratischerStumpf(w, fall.n);
    w.tick(fall.flags);
    Ausrechnen(w.k, w.f);
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), fall.status);
    EXPECT_EQ(w.f.edits[1], "10,00");
    EXPECT_EQ(w.f.drawings, 1) << "the values as read are drawn";
  }
}

TEST(Ausrechnen, CornerCountIsShownAsItsRoundedIntegerPart) {
  Fenster w;
  quadratischerStumpf(w, 6.9996);
  w.tick({kA1, kA2, kH});
  Ausrechnen(w.k, w.f);
  // The calculation cuts the corner count to 6, while the edit rounds 6.9996 to 7.
  EXPECT_EQ(w.k.Ecken, 6);
  EXPECT_EQ(w.f.edits[0], "7");
}

TEST(Ausrechnen, NoBodyHidesTheDrawingAndTurnsTheEditsRedUntilCorrected) {
  Fenster w;
  w.werte(4, {8, 0, 5, 4, 0, 0, 0, 0, 0, 0});  // h > hs: no body
  w.tick({kA1, kH, kHs});
  Ausrechnen(w.k, w.f);
  EXPECT_FALSE(w.k.Berechnet);
  EXPECT_FALSE(w.f.drawingVisible);
  EXPECT_TRUE(w.f.red);
  EXPECT_EQ(w.f.drawings, 0);

  // hs² is h² plus the square of the offset, so hs can be no shorter than h. With hs = h = 5 the
  // offset is 0 and the body is a prism.
  w.k.Werte[4] = 5;  // corrected
  Ausrechnen(w.k, w.f);
  EXPECT_TRUE(w.f.drawingVisible);
  EXPECT_EQ(w.f.drawings, 1);
  EXPECT_TRUE(w.f.red) << "the edits turn black only with the pass after";
  // The colour is one pass behind: the pass that succeeds shows the drawing again, and the one
  // after it resets the edits.
  Ausrechnen(w.k, w.f);
  EXPECT_FALSE(w.f.red);
}

TEST(Ausrechnen, ArithmeticErrorEndsThePassBeforeTheWriteBack) {
  Fenster w;
  // Both edges are 0 but the volume is 5, which no height can give. The error comes after the
  // status was set and before the write-back, hence the caption without any changed edit.
  w.werte(4, {0, 0, 4, 4, 4, 1, 1, 5, 1, 1});
  w.tick({kA1, kA2, kV});
  EXPECT_THROW(Ausrechnen(w.k, w.f), TGleitkommaFehler);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "a1,a2 und V");
  EXPECT_EQ(w.f.editChanges, 0);
  EXPECT_EQ(w.f.drawings, 0);
}

TEST(Ausrechnen, ConeStatusGivesWayToKegelWhenAnEditChanges) {
  Fenster w;
  const double pi = std::acos(-1.0);
  // O - M - G2 = 22π - 12π - π = 9π, so the radii are 3 and 1. The first pass replaces the filler
  // values of 1, and these changes bring "Kegel" back.
  w.werte(0, {1, 1, 1, 1, 1, 9 * pi, pi, 1, 22 * pi, 12 * pi});
  w.tick({kG2, kO, kM});
  Wahl(w.k, w.f);
  Ausrechnen(w.k, w.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "Kegel");
  // Nothing changes in the next pass: the solver's text stays.
  Ausrechnen(w.k, w.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "Zuerst G1, dann Rest");
}

// A negative length, area or volume given is no body: the failure display,
// a status that names it, and the typed texts stay.
TEST(Ausrechnen, NegativeGivensAreNoBody) {
  // Indexed by flag, from M at 1 to a1 at 10. The values run the other way, which is why the loop
  // writes to Werte[11 - flag].
  const char* kNamen[] = {"", "M", "O", "V", "Gr2", "Gr1", "s", "hs", "h", "a2", "a1"};
  for (double n : {4.0, 0.0}) {
    for (const TVerteilung& zeile : Verteilungstabelle) {
      for (int flag : zeile.Flags) {
        SCOPED_TRACE(testing::Message() << zeile.Name << " n=" << n << " flag " << flag);
        Fenster w;
        quadratischerStumpf(w, n);
        w.k.Werte[11 - flag] = -2;
        // A distinct text in each edit makes a write-back visible wherever it happens.
        for (int i = 0; i <= 10; ++i) w.f.edits[i] = "typed " + std::to_string(i);
        w.tick({zeile.Flags[0], zeile.Flags[1], zeile.Flags[2]});
        Wahl(w.k, w.f);
        ASSERT_NO_THROW(Ausrechnen(w.k, w.f));
        std::string name = kNamen[flag];
        // a1 and a2 have the two highest flags, so the comparison picks out the edges, which are
        // called radii in a cone.
        if (n == 0 && flag >= kA2) name = flag == kA1 ? "r1" : "r2";
        EXPECT_EQ(w.f.caption(Beschriftung::Feld), name + " negativ: kein Körper");
        EXPECT_EQ(w.f.editChanges, 0);
        EXPECT_FALSE(w.k.Berechnet);
        EXPECT_TRUE(w.f.red);
        EXPECT_FALSE(w.f.drawingVisible);
        EXPECT_EQ(w.f.drawings, 0);
      }
    }
  }
  // The first negative one in the order a1 ... M is named; -0 is zero.
  Fenster w;
  w.werte(4, {8, -0.0, -4, 0, 0, 0, 0, 0, 0, -1});
  w.tick({kA1, kA2, kH});
  Ausrechnen(w.k, w.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "h negativ: kein Körper");
  // h is no longer ticked, so its negative value does not matter and M is named. The check looks
  // at the givens, not at the whole list of values.
  w.tick({kA1, kA2, kM});
  Ausrechnen(w.k, w.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "M negativ: kein Körper");
}

TEST(Ausrechnen, ZeroGivensThatAreBodiesAreComputed) {
  struct Fall {
    const char* name;
    std::initializer_list<double> werte;
    std::initializer_list<int> flags;
    int index;
    const char* text;
  };
  // In the flat case M is what lies between the two squares: 64 - 9 = 55. In the last case O - M -
  // Gr2 = 154.51 - 90.51 - 64 leaves 0 for the other base.
  const Fall faelle[] = {
      {"a2 = -0: a pyramid", {8, -0.0, 4, 0, 0, 0, 0, 0, 0, 0}, {kA1, kA2, kH}, 8, "85,33"},
      {"h = 0: flat", {8, 3, 0, 0, 0, 0, 0, 0, 0, 0}, {kA1, kA2, kH}, 10, "55,00"},
      {"a1 = 0 from Gr1 = 0, O and M",
       {0, 0, 0, 0, 0, 0, 64, 0, 154.50966799187809, 90.50966799187809},
       {kG2, kO, kM},
       1,
       "0,00"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.werte(4, fall.werte);
    w.tick(fall.flags);
    Ausrechnen(w.k, w.f);
    EXPECT_TRUE(w.k.Berechnet) << w.k;
    EXPECT_EQ(w.f.edits[fall.index], fall.text) << w.k;
  }
}

// Runs the chain of passes a redraw request runs: each pass reads back the
// texts the one before wrote, until nothing changes.
std::array<std::string, 11> Kette(Fenster& w) {
  // The status is compared along with the texts because a cone can settle in two steps: one pass
  // changes edits and ends with "Kegel", the next changes none and leaves the solver's text. Three
  // passes are the limit, so a chain that swings back and forth ends too.
  for (int i = 0; i < 3; ++i) {
    const auto vorher = w.f.edits;
    const auto status = w.f.caption(Beschriftung::Feld);
    Wert_holen(w.k, w.f);
    if (w.f.edits == vorher && w.f.caption(Beschriftung::Feld) == status) break;
  }
  return w.f.edits;
}

// The missing base comes from O - M minus the given base, which should be 0 but may leave a tiny
// remainder. A remainder of 1e-14 would already give an edge of 1e-7 after the square root.
TEST(WertHolen, FullPyramidFromItsAreasSurvivesTheRoundedTexts) {
  struct Fall {
    const char* name;
    std::array<std::string, 11> edits;
    std::initializer_list<int> flags;
    int null;  // the edge that is 0
  };
  const Fall faelle[] = {
      {"square pyramid from Gr1",
       {"4", "1", "1", "1", "1", "1", "64", "1", "1", "154,50966799187809", "90,50966799187809"},
       {kG1, kO, kM},
       2},
      {"inverted square pyramid from Gr2",
       {"4", "1", "1", "1", "1", "1", "1", "64", "1", "154,51", "90,51"},
       {kG2, kO, kM},
       1},
      {"cone from Gr1",
       {"0", "1", "1", "1", "1", "1", "28,27", "1", "1", "75,39", "47,12"},
       {kG1, kO, kM},
       2},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.f.edits = fall.edits;
    w.tick(fall.flags);
    const auto ende = Kette(w);
    EXPECT_TRUE(w.k.Berechnet) << w.k;
    // Exactly 0, not merely small enough to be shown as "0,00".
    EXPECT_EQ(w.k.Groesse(fall.null), 0.0) << w.k;
    EXPECT_EQ(ende[fall.null], "0,00");
    EXPECT_NE(w.f.caption(Beschriftung::Feld), "nicht möglich");
  }
}

// "nicht möglich" suggests an O; the passes after it read that O back and
// must end where the first pass ended, with no negative area.
TEST(WertHolen, ImpossibleAreasSettleWithoutNegativeValues) {
  for (auto flags : {std::initializer_list<int>{kG1, kO, kM}, {kG2, kO, kM}}) {
    Fenster w;
    // O - M is 9.49 while the given base alone is 64, so the other base would have an area of
    // -54.51.
    w.f.edits = {"4",     "8,00", "0,00", "4,00",   "5,66", "6,93",
                 "64,00", "0,00", "100",  "100,00", "90,51"};
    // The second run gives the other base, so the 64 has to move to the Gr2 edit.
    if (*flags.begin() == kG2) std::swap(w.f.edits[6], w.f.edits[7]);
    w.tick(flags);
    Wert_holen(w.k, w.f);
    const auto erster = w.f.edits;
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), "nicht möglich");
    const auto ende = Kette(w);
    // Later passes read the suggested O as if it had been typed. The texts must stay as the first
    // pass left them, or each redraw would move the values further.
    EXPECT_EQ(ende, erster);
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), "nicht möglich");
    for (const auto& t : ende) EXPECT_EQ(t.find('-'), std::string::npos) << t;
  }
}

// Combinations the table has no row for go to the general solver.
TEST(AllgemeinerLoeser, StatusValuesAndFailureDisplayInAPass) {
  struct Fall {
    const char* name;
    double n;
    std::array<std::string, 11> edits;
    std::initializer_list<int> flags;
    const char* status;
    int index;         // an edit to check
    const char* text;  // what it shows then
    bool koerper;      // Berechnet, drawing shown
  };
  // In the first row the edges are 8 and 3, so V = 4 / 3 · (64 + 24 + 9) = 129.33. The cone with
  // r1 = 8, h = 4 and s = 5 has r2 = 8 - 3 or 8 + 3, and 5 is nearer to the typed 1. The
  // unreachable volume has hs = 2, so h is at most 2 and a2 at most 12, which keeps V below 2 ·
  // 144 = 288.
  const Fall faelle[] = {
      {"school book: Gr1, Gr2, h",
       4,
       {"4", "1", "1", "4", "1", "1", "64", "9", "1", "1", "1"},
       {kG1, kG2, kH},
       "Gr1, Gr2 und h gegeben",
       8,
       "129,33",
       true},
      {"a1, h, s",
       4,
       {"4", "8", "1", "4", "1", "5", "1", "1", "1", "1", "1"},
       {kA1, kH, kS},
       "a1, h und s gegeben, 2 Körper",
       2,
       "",
       true},
      {"cone from Gr1, Gr2, h",
       0,
       {"0", "1", "1", "4", "1", "1", "64", "9", "1", "1", "1"},
       {kG1, kG2, kH},
       "Gr1, Gr2 und h gegeben",
       8,
       "129,33",
       true},
      {"cone from r1, h, s: two bodies",
       0,
       {"0", "8", "1", "4", "1", "5", "1", "1", "1", "1", "1"},
       {kA1, kH, kS},
       "r1, h und s gegeben, 2 Körper",
       2,
       "5,00",
       true},
      {"cone from r2, hs, s is dependent",
       0,
       {"0", "1", "3", "1", "5", "5", "1", "1", "1", "1", "1"},
       {kA2, kHs, kS},
       "hs und s hängen zusammen",
       2,
       "3,00",
       true},
      {"a1 and Gr1 depend",
       4,
       {"4", "8", "1", "4", "1", "1", "64", "1", "1", "1", "1"},
       {kA1, kG1, kV},
       "a1 und Gr1 hängen zusammen",
       8,
       "1,00",
       true},
      {"h, hs, s depend",
       4,
       {"4", "8", "1", "4", "5", "6", "1", "1", "1", "1", "1"},
       {kH, kHs, kS},
       "h, hs und s hängen zusammen",
       1,
       "8,00",
       true},
      {"s shorter than h",
       4,
       {"4", "8", "1", "4", "1", "3", "1", "1", "1", "1", "1"},
       {kA1, kH, kS},
       "kein Körper: s kürzer als h",
       5,
       "3,00",
       false},
      {"a volume out of reach",
       4,
       {"4", "8", "1", "1", "2", "1", "1", "1", "1000", "1", "1"},
       {kA1, kHs, kV},
       "kein Körper zu diesen Werten",
       8,
       "1000,00",
       false},
      {"flat: h = V = 0 with Gr1",
       4,
       {"4", "1", "1", "0", "1", "1", "64", "1", "0", "1", "1"},
       {kH, kG1, kV},
       "Körper nicht bestimmt: unendlich viele",
       6,
       "64,00",
       true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.f.edits = fall.edits;
    w.tick(fall.flags);
    ASSERT_NO_THROW(Wert_holen(w.k, w.f));
    // With corners the status stands after one pass. A cone may still show "Kegel" at this point
    // and is checked after the chain.
    if (fall.n != 0) {
      EXPECT_EQ(w.f.caption(Beschriftung::Feld), fall.status);
    }
    // Cone mode: the end of the chain of passes shows the solver's text.
    Kette(w);
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), fall.status) << w.k;
    // A row with an empty text leaves out the check of the edit.
    if (*fall.text) {
      EXPECT_EQ(w.f.edits[fall.index], fall.text) << w.k;
    }
    // Dependent or undetermined givens count as shown bodies with a message, whereas "kein Körper"
    // brings the failure display.
    EXPECT_EQ(w.k.Berechnet, fall.koerper);
    EXPECT_EQ(w.f.drawingVisible, fall.koerper);
    EXPECT_EQ(w.f.red, !fall.koerper);
  }
}

TEST(AllgemeinerLoeser, ShowsTheBodyNearestToTheEditsAndKeepsIt) {
  // a1 8, h 4, s 5 at n = 4: |a1 − a2| / √2 = 3, so a2 = 12,24 or 3,76;
  // the edits decide which one is shown.
  Fenster w;
  w.f.edits = {"4", "8", "1", "4", "1", "5", "1", "1", "1", "1", "1"};
  w.tick({kA1, kH, kS});
  Kette(w);
  const std::string erste = w.f.edits[2];
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "a1, h und s gegeben, 2 Körper");
  // The other body, a2 = 12,24 or 3,76, chosen by typing its value roughly.
  const std::string andere = erste == "3,76" ? "12" : "4";
  w.f.edits[2] = andere;
  Wert_holen(w.k, w.f);
  EXPECT_NE(w.f.edits[2], erste) << w.k;
  const std::string zweite = w.f.edits[2];
  // Redraws read the rounded texts back and keep that body.
  for (int i = 0; i < 3; ++i) Wert_holen(w.k, w.f);
  EXPECT_EQ(w.f.edits[2], zweite);
  // A changed unticked edit other than a2 decides as well: V of the first.
  w.f.edits[8] = erste == "3,76" ? "100" : "400";
  // The volumes of the two bodies are about 144 and 416, so 100 points to a2 = 3,76 and 400 to
  // 12,24. This change alone must outweigh the a2 text, which still shows the second body.
  Wert_holen(w.k, w.f);
  EXPECT_EQ(w.f.edits[2], erste);
}

TEST(AllgemeinerLoeser, OnlyForThreeGivensAndThreeCornersOrMore) {
  struct Fall {
    const char* name;
    const char* n;
    std::initializer_list<int> flags;
    const char* status;
  };
  // V, O and M have a row in the table, yet two corners refuse them as well. The fourth given in
  // the cone shows that the general solver wants three there too, although table rows may match
  // with four.
  const Fall faelle[] = {
      {"two givens", "4", {kG1, kG2}, "geht (noch) nicht"},
      {"two corners", "2", {kG1, kG2, kH}, "geht (noch) nicht"},
      {"V, O, M at two corners", "2", {kV, kO, kM}, "geht (noch) nicht"},
      {"one corner", "1", {kG1, kG2, kH}, "geht (noch) nicht"},
      {"four in a cone, no row", "0", {kG1, kG2, kH, kS}, "geht (noch) nicht"},
      {"three corners", "3", {kG1, kG2, kH}, "Gr1, Gr2 und h gegeben"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster w;
    w.f.edits = {fall.n, "1", "1", "4", "1", "1", "64", "9", "1", "1", "1"};
    w.tick(fall.flags);
    Kette(w);
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), fall.status);
  }
}

TEST(AllgemeinerLoeser, ResultsBeyondADoubleAreAnOverflow) {
  Fenster w;
  w.f.edits = {"4", "1", "1", "1E300", "1", "1", "1E300", "1", "1", "1", "1"};
  w.tick({kG1, kH, kS});
  // s is longer than h, so the lengths do not contradict each other. The upper base, however,
  // would have an area in the order of 1E600, far above the largest double of about 1.8E308.
  w.f.edits[5] = "2E300";
  EXPECT_THROW(Wert_holen(w.k, w.f), TGleitkommaFehler);
  EXPECT_EQ(w.f.editChanges, 0);
}

TEST(WertHolen, ReadsTheEditsThenCalculates) {
  Fenster w;
  w.tick({kA1, kA2, kH});
  w.f.edits = {"4", "8,123", "0", "4", "1", "1", "1", "1", "1", "1", "1"};
  Wert_holen(w.k, w.f);
  // The write-back replaces the typed 8,123 by 8,12, and the second pass reads that text. The
  // third decimal is lost for good.
  EXPECT_EQ(w.f.edits[1], "8,12");
  Wert_holen(w.k, w.f);
  EXPECT_DOUBLE_EQ(w.k.a1, 8.12) << "later passes work with the shown value";
}

TEST(WertHolen, ConversionErrorKeepsTheEditsBeforeIt) {
  Fenster w;
  w.tick({kA1, kA2, kH});
  // -1 marks values that were not read. The edits are read in index order, so the error at index 3
  // leaves 0 to 2 replaced and the rest untouched.
  w.k.Werte.fill(-1);
  w.f.edits = {"6", "8", "3", "", "1", "1", "1", "1", "1", "1", "1"};
  try {
    Wert_holen(w.k, w.f);
    FAIL() << "no error";
  } catch (const TUmwandlungsFehler& e) {
    EXPECT_STREQ(e.what(), "'' ist kein gültiger Gleitkommawert");
  }
  EXPECT_EQ(w.k.Werte[0], 6);
  // The named fields Ecken and a2 follow their values at once, not after the whole reading has
  // succeeded.
  EXPECT_EQ(w.k.Ecken, 6);
  EXPECT_EQ(w.k.Werte[2], 3);
  EXPECT_EQ(w.k.a2, 3);
  EXPECT_EQ(w.k.Werte[3], -1);
  EXPECT_EQ(w.f.editChanges, 0);
  EXPECT_EQ(w.f.drawings, 0);
}

TEST(WertHolen, DecimalPointRefusedInACommaLocale) {
  Fenster w;
  w.f.edits = {"4", "8.5", "0", "4", "1", "1", "1", "1", "1", "1", "1"};
  EXPECT_THROW(Wert_holen(w.k, w.f), TUmwandlungsFehler);
  // The same text is accepted once the separator is a point, so the refusal depends on the
  // separator alone. The window stays usable after the error.
  w.f.separator = '.';
  EXPECT_NO_THROW(Wert_holen(w.k, w.f));
  EXPECT_EQ(w.k.a1, 8.5);
}

TEST(WertHolen, CornerCountBeyond32BitsIsRefused) {
  Fenster w;
  // 2147483648 is 2^31, one more than a signed 32-bit integer holds. The text is a valid number,
  // so the failure is an invalid floating-point operation and not a conversion error.
  w.f.edits = {"2147483648", "8", "0", "4", "1", "1", "1", "1", "1", "1", "1"};
  try {
    Wert_holen(w.k, w.f);
    FAIL() << "no error";
  } catch (const TGleitkommaFehler& e) {
    EXPECT_EQ(e.art(), TGleitkommaFehler::Art::Ungueltig);
  }
}

}  // namespace
}  // namespace fm::test
