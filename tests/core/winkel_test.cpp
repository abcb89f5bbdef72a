// α, β and H in a pass: read only where ticked, written back after every
// body, given to the general solver, and kept apart from the ten.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/fehler.h"
#include "core/fenster.h"
#include "pass/wert_holen.h"

namespace fm::test {
namespace {

enum Zusatz { kAlpha = 0, kBeta = 1, kHganz = 2 };

// The edits as typed, the ten ticks as flags and the ticks of α, β, H.
struct Eingabe {
  std::array<std::string, 11> edits;
  std::initializer_list<int> flags;
  std::array<bool, 3> zusatz;
  std::array<std::string, 3> zusatzEdits;
};

void Rechne(Fenster& w, const Eingabe& e) {
  w.f.edits = e.edits;
  w.tick(e.flags);
  w.f.zusatz = e.zusatz;
  w.f.zusatzEdits = e.zusatzEdits;
  Wert_holen(w.k, w.f);
}

const std::array<std::string, 11> kQuadrat = {"4", "18", "6", "1", "1", "1",
                                              "1", "1",  "1", "1", "1"};

struct Beispiel {
  const char* name;
  Eingabe eingabe;
  const char* status;
  std::vector<std::pair<int, const char*>> edits;  // edit number, text
};

// Worked examples with values from outside the program.
const Beispiel kBeispiele[] = {
    {"square frustum 18 / 6 inclined at 60°",
     {kQuadrat, {kA1, kA2}, {true, false, false}, {"60", "", ""}},
     "a1, a2 und α gegeben",
     {{3, "10,39"}, {4, "12,00"}, {8, "1621,20"}, {9, "936,00"}, {13, "15,59"}, {11, "60,00"}}},
    {"hexagonal frustum 6 / 4 / 5 through the table row",
     {{"6", "6", "4", "5", "1", "1", "1", "1", "1", "1", "1"}, {kA1, kA2, kH}, {}, {"x", "", ""}},
     nullptr,
     {{11, "70,89"}, {12, "68,20"}, {13, "15,00"}, {8, "329,09"}}},
    {"cone r = 9, H = 12 cut 4 above its base",
     {{"0", "9", "1", "4", "1", "1", "1", "1", "1", "1", "1"},
      {kA1, kH},
      {false, false, true},
      {"", "", "12"}},
     "r1, h und H gegeben, 2 Körper",
     {{2, "6,00"}, {11, "53,13"}, {12, "53,13"}}},
    {"prism: no whole pyramid",
     {{"4", "5", "5", "3", "1", "1", "1", "1", "1", "1", "1"}, {kA1, kA2, kH}, {}, {}},
     nullptr,
     {{11, "90,00"}, {12, "90,00"}, {13, "–"}}},
    {"top larger than the base",
     {{"4", "6", "18", "1", "1", "1", "1", "1", "1", "1", "1"},
      {kA1, kA2},
      {true, false, false},
      {"120", "", ""}},
     "a1, a2 und α gegeben",
     {{3, "10,39"}, {13, "15,59"}}},
};

TEST(Zusatzgroessen, WorkedExamples) {
  for (const Beispiel& b : kBeispiele) {
    SCOPED_TRACE(b.name);
    Fenster w;
    Rechne(w, b.eingabe);
    EXPECT_TRUE(w.k.Berechnet) << w.k;
    // (A cone's label says "Kegel" again once the edits are written.)
    if (b.status) {
      EXPECT_NE(std::find(w.f.statusHistory.begin(), w.f.statusHistory.end(), b.status),
                w.f.statusHistory.end());
    }
    for (auto [i, text] : b.edits) EXPECT_EQ(w.f.Edit(i), text) << i;
    EXPECT_FALSE(w.f.red);
  }
}

struct Ohne {
  const char* name;
  Eingabe eingabe;
  const char* status;
  bool rot;
};

// Passes that compute no body leave α, β and H as they are.
const Ohne kOhne[] = {
    {"α and β together",
     {kQuadrat, {kA1}, {true, true, false}, {"60", "50", "7"}},
     "α und β hängen zusammen",
     false},
    {"an angle with two of h, hs and s",
     {kQuadrat, {kH, kHs}, {true, false, false}, {"60", "", ""}},
     "h, hs und α hängen zusammen",
     false},
    {"the angle and H with the larger base",
     {kQuadrat, {kA1}, {true, false, true}, {"60", "", "20"}},
     "a1, α und H hängen zusammen",
     false},
    {"an angle outside 0° to 180°",
     {kQuadrat, {kA1, kA2}, {true, false, false}, {"200", "", ""}},
     "kein Körper: α zwischen 0° und 180°",
     true},
    {"H shorter than h",
     {kQuadrat, {kA1, kH}, {false, false, true}, {"", "", "0,5"}},
     "kein Körper: H kürzer als h",
     true},
    {"negative H",
     {kQuadrat, {kA1, kH}, {false, false, true}, {"", "", "-3"}},
     "H negativ: kein Körper",
     true},
    {"four ticks out of thirteen",
     {kQuadrat, {kA1, kA2, kH}, {false, true, false}, {"", "45", ""}},
     "Auswahl auf drei feste Größen beschränken",
     false},
};

TEST(Zusatzgroessen, PassesWithoutABodyLeaveThemAsTheyAre) {
  for (const Ohne& o : kOhne) {
    SCOPED_TRACE(o.name);
    Fenster w;
    Rechne(w, o.eingabe);
    EXPECT_EQ(w.f.caption(Beschriftung::Feld), o.status);
    EXPECT_EQ(w.f.zusatzEdits, o.eingabe.zusatzEdits);
    EXPECT_EQ(w.f.red, o.rot);
    EXPECT_EQ(w.k.Berechnet, !o.rot);
  }
}

TEST(Zusatzgroessen, ReadOnlyWhereTicked) {
  Fenster w;
  // Unticked, a text that is no number is not read and is overwritten.
  Rechne(w, {kQuadrat, {kA1, kA2, kH}, {}, {"abc", "–", "x"}});
  EXPECT_EQ(w.f.Edit(11), "9,46");
  EXPECT_EQ(w.f.Edit(13), "1,50");
  // Ticked, it is the usual conversion error.
  for (const char* text : {"abc", "–"}) {
    SCOPED_TRACE(text);
    w.f.zusatzEdits = {"", "", text};
    w.tick({kA1, kA2});
    w.f.zusatz = {false, false, true};
    EXPECT_THROW(Wert_holen(w.k, w.f), TUmwandlungsFehler);
  }
}

TEST(Zusatzgroessen, TheFlagsAndTheTenStayApart) {
  Fenster w;
  Rechne(w, {kQuadrat, {kA1, kA2}, {true, false, false}, {"60", "", ""}});
  // No selection flag for α: the three ticks are a1, a2 and nothing else.
  int flags = 0;
  for (bool b : w.k.Auswahl) flags += b;
  EXPECT_EQ(flags, 2);
  EXPECT_EQ(w.k.Werte[3], w.k.h);
  EXPECT_EQ(w.k.Werttexte[3], "10,39");
}

}  // namespace
}  // namespace fm::test
