// The user's choice of unit: the body converted as computed, there and back
// exact, and a unit that cannot show the body refused.

#include "pass/einheit_wahl.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/einheit.h"
#include "calc/fehler.h"
#include "calc/wertformat.h"
#include "core/fenster.h"
#include "pass/wert_holen.h"

namespace fm::test {
namespace {

using enum TEinheit;

// One body as it is typed into the window. The edits take texts, so the corner count is a text
// too; "0" stands for a round body.
struct Koerper {
  const char* name;
  TEinheit einheit;
  const char* ecken;
  std::array<const char*, 3> a1a2h;
  // When set, the first two texts of a1a2h are diameters: the bucket's 24 and 30 stand for radii
  // of 12 and 15.
  bool durchmesser = false;
};

// From a grain of 0,5 mm to a hill of 10 km.
const Koerper kKoerper[] = {
    {"grain of 0,5 mm", mm, "4", {"0,5", "0,2", "0,3"}},
    {"start body", cm, "4", {"8", "0", "4"}},
    {"cone of r1 6, r2 100, h 1", cm, "0", {"6", "100", "1"}},
    {"bucket by its diameters", cm, "0", {"24", "30", "17"}, true},
    {"box in Zoll", Zoll, "6", {"3", "1,5", "2"}},
    {"roof in m", m, "4", {"12,5", "3", "4,25"}},
    {"hill of 10 km", km, "3", {"10", "2", "1,5"}},
    {"numbers in LE", LE, "5", {"8", "3", "4"}},
};

// A window that has already run one whole pass on a Koerper; the tests start their choices of unit
// from there.
struct Wahl {
  Fenster w;
  TEinheitAusgang a;

  // Edits and boxes are written directly, past setEditText, so no change event runs before
  // Wert_holen reads the form. Unit and diameter box must be set by then, as they decide what the
  // numbers mean. Edits 4 to 10 are filled with "1": only a1, a2 and h are ticked.
  explicit Wahl(const Koerper& k) {
    w.f.einheitWert = k.einheit;
    w.f.durchmesserWert = k.durchmesser;
    w.f.edits = {k.ecken, k.a1a2h[0], k.a1a2h[1], k.a1a2h[2], "1", "1", "1", "1", "1", "1", "1"};
    w.tick({kA1, kA2, kH});
    Wert_holen(w.k, w.f);
  }
  std::string liter() const { return Literanzeige(w.k.V, w.f.zahlformat()); }
  // A text that is no number: the pass ends without a body.
  void ohneKoerper() {
    // Edit 3 is the height, which the constructor ticked, so the pass has to read it and throws on
    // "x".
    w.f.setEditText(3, "x");
    EXPECT_THROW(Wert_holen(w.k, w.f), TFehler);
    EXPECT_FALSE(w.k.KoerperGefunden);
  }
  // As the window chooses: refused with nothing changed, or chosen with
  // every value that is not 0 showing.
  bool waehle(TEinheit e) {
    // Copied before asking, so that a refusal can be held against the state before it. An empty
    // answer accepts the unit; after any other, EinheitWaehlen is not called.
    const auto vorher = w.f.edits;
    const TEinheit alt = w.f.einheitWert;
    const std::string nein = EinheitUngeeignet(w.k, w.f, a, e);
    if (!nein.empty()) {
      EXPECT_EQ(w.f.edits, vorher) << nein;
      EXPECT_EQ(w.f.einheitWert, alt) << nein;
      return false;
    }
    EinheitWaehlen(w.k, w.f, a, e);
    EXPECT_EQ(w.f.einheitWert, e);
    EXPECT_TRUE(w.k.KoerperGefunden) << w.k;
    // Edit 0, the corner count, has no unit and is left out. A value that really is 0, such as a2
    // of the start body, may read "0,00"; one that only shrank to it may not.
    for (int i = 1; i <= 10; ++i)
      if (w.k.Werte[i] != 0) {
        EXPECT_NE(w.f.Edit(i), "0,00") << "edit " << i << "\n" << w.k;
      }
    return true;
  }
};

// Through any units and back. LE takes the numbers as they are, so a way
// through it goes there and back only.
TEST(EinheitWahl, ThereAndBackIsExact) {
  for (const Koerper& k : kKoerper) {
    for (TEinheit u : kEinheiten) {
      for (TEinheit v : kEinheiten) {
        // With LE in the way only v == u runs, because a third unit would change the size: 8 cm
        // become 8 LE, those become 8 mm, and back in cm that is 0,8.
        if ((k.einheit == LE || u == LE || v == LE) && v != u) continue;
        SCOPED_TRACE(std::string(k.name) + " to " + Einheitname(u) + ", " + Einheitname(v) +
                     " and back");
        Wahl c(k);
        ASSERT_TRUE(c.w.k.KoerperGefunden) << c.w.k;
        const auto edits = c.w.f.edits;
        const double V = c.w.k.V;
        const std::string liter = c.liter();
        // waehle(u) stands first so that the choice is tried for each pair. The litres are
        // compared only without LE, for which Literanzeige gives an empty text.
        if (c.waehle(u) && k.einheit != LE && u != LE) {
          EXPECT_EQ(c.liter(), liter) << c.w.k;
        }
        // Either answer will do: a refusal leaves the body in the unit it had, and the way back
        // must be exact from there too.
        c.waehle(v);
        EXPECT_TRUE(c.waehle(k.einheit)) << "the unit it was typed in shows it";
        EXPECT_EQ(c.w.f.edits, edits) << c.w.k;
        // Compared without tolerance: a V that picked up a rounding error in its last bit on the
        // way fails here.
        EXPECT_EQ(c.w.k.V, V);
        EXPECT_EQ(c.liter(), liter);
      }
    }
  }
}

struct Ablehnung {
  const char* koerper;
  TEinheit einheit;
  const char* box;  // empty: chosen
};

// The text names a value that would vanish and lists the units that fit. For the start body in m,
// a1 is 0,08 and still shows, but V, 85,3333 cm³, is 0,0000853333 m³. The bucket is refused for
// d1, not r1, because its diameters are ticked. Large numbers are no reason to refuse: the hill is
// accepted in mm.
const Ablehnung kAblehnungen[] = {
    {"start body", km,
     "In km würde a1 = 0,00008 km als 0,00 angezeigt. Passend sind hier mm, cm, dm und Zoll."},
    {"start body", m,
     "In m würde V = 0,0000853333 m³ als 0,00 angezeigt. Passend sind hier mm, cm, dm und Zoll."},
    {"start body", Zoll, ""},
    {"grain of 0,5 mm", cm,
     "In cm würde Gr1 = 0,0025 cm² als 0,00 angezeigt. Passend ist hier nur mm."},
    {"bucket by its diameters", km,
     "In km würde d1 = 0,00024 km als 0,00 angezeigt. Passend sind hier mm, cm, dm, m und "
     "Zoll."},
    {"hill of 10 km", mm, ""},
    {"numbers in LE", km, ""},
    {"start body", LE, ""},
};

TEST(EinheitWahl, AUnitThatWouldShowAValueAsZeroIsRefused) {
  for (const Ablehnung& fall : kAblehnungen) {
    SCOPED_TRACE(std::string(fall.koerper) + " in " + Einheitname(fall.einheit));
    const Koerper* k = nullptr;
    for (const Koerper& b : kKoerper)
      if (std::string(b.name) == fall.koerper) k = &b;
    // A name in kAblehnungen that has no body in kKoerper stops the test here, before k is
    // dereferenced.
    ASSERT_NE(k, nullptr);
    Wahl c(*k);
    EXPECT_EQ(EinheitUngeeignet(c.w.k, c.w.f, c.a, fall.einheit), fall.box) << c.w.k;
  }
}

TEST(EinheitWahl, OnlyARedrawAfterAChoiceKeepsTheValues) {
  Wahl c(kKoerper[1]);
  EXPECT_FALSE(NurEinheitGewaehlt(c.w.k, c.w.f, c.a)) << "no choice yet";
  ASSERT_TRUE(c.waehle(Zoll));
  EXPECT_TRUE(NurEinheitGewaehlt(c.w.k, c.w.f, c.a));
  c.w.f.setEditText(3, "5");
  EXPECT_FALSE(NurEinheitGewaehlt(c.w.k, c.w.f, c.a)) << "typed";
  // With the pass's own text back in edit 3 the answer is true again: typing something and undoing
  // it does not count as a change.
  c.w.f.setEditText(3, c.w.k.Ergebnistexte[3]);
  EXPECT_TRUE(NurEinheitGewaehlt(c.w.k, c.w.f, c.a));
  // 8 cm are 3,1496... Zoll but show as "3,15". A pass takes that text as new input, so the
  // unrounded value no longer stands behind it.
  Wert_holen(c.w.k, c.w.f);
  EXPECT_FALSE(NurEinheitGewaehlt(c.w.k, c.w.f, c.a)) << "the edits taken as shown";
}

TEST(EinheitWahl, WithoutABodyTheTextsAreConvertedByTheirDigits) {
  Wahl c(kKoerper[1]);
  c.ohneKoerper();
  const auto edits = c.w.f.edits;
  // No computed value can vanish here, and the texts keep their digits: 8 cm become "0,00008", not
  // "0,00".
  EXPECT_EQ(EinheitUngeeignet(c.w.k, c.w.f, c.a, km), "");
  EinheitWaehlen(c.w.k, c.w.f, c.a, km);
  EXPECT_EQ(c.w.f.Edit(1), "0,00008");
  EXPECT_EQ(c.w.f.Edit(3), "x");
  // 8 cm have no finite decimal form in Zoll, yet after this detour the texts must stand exactly
  // as before.
  EinheitWaehlen(c.w.k, c.w.f, c.a, Zoll);
  EinheitWaehlen(c.w.k, c.w.f, c.a, cm);
  EXPECT_EQ(c.w.f.edits, edits);
}

TEST(EinheitWahl, AValueBeyondADoubleInTheNewUnitChangesNothing) {
  // V is 3,3E299 m³, beyond a double in mm³.
  Wahl c({"giant", m, "4", {"1E100", "0", "1E100"}});
  ASSERT_TRUE(c.w.k.KoerperGefunden) << c.w.k;
  const auto edits = c.w.f.edits;
  // From m³ to mm³ the factor is 1E9, and 3,3E308 is above the largest double, about 1,8E308. The
  // checks below catch edits or a unit written before the throw.
  EXPECT_THROW(EinheitUngeeignet(c.w.k, c.w.f, c.a, mm), TGleitkommaFehler);
  EXPECT_THROW(EinheitWaehlen(c.w.k, c.w.f, c.a, mm), TGleitkommaFehler);
  EXPECT_EQ(c.w.f.edits, edits);
  EXPECT_EQ(c.w.f.einheitWert, m);
  // In cm³ V is 3,3E305 and fits, so the failed attempt must not have spoilt the body for another
  // unit.
  EXPECT_TRUE(c.waehle(cm));
  EXPECT_EQ(c.w.f.Edit(1), "1E102") << c.w.k;
}

TEST(EinheitWahl, TheRechenwegAndTheStatusFollowTheUnit) {
  struct Fall {
    const Koerper& koerper;
    double a1mm;
  };
  for (const Fall& f : {Fall{kKoerper[1], 80}, Fall{kKoerper[2], 60}}) {
    SCOPED_TRACE(f.koerper.name);
    Wahl c(f.koerper);
    const std::string status = c.w.f.caption(Beschriftung::Feld);
    ASSERT_TRUE(c.waehle(mm));
    // The recorded steps must hold a1 in mm: the start body's 8 cm as 80, the cone's 6 cm as 60.
    EXPECT_EQ(c.w.f.weg.Werte()[nr::A1], f.a1mm) << "the steps are the new unit's";
    EXPECT_EQ(c.w.f.caption(Beschriftung::Feld), status);
  }
}

// Ticks changed since the pass would compute another body, or none: the
// choice shows the body converted and computes nothing.
TEST(EinheitWahl, TicksChangedSinceThePassAreLeftToTheNextOne) {
  Wahl c(kKoerper[1]);
  const std::string status = c.w.f.caption(Beschriftung::Feld);
  const int drawings = c.w.f.drawings;
  const double V = c.w.k.V;
  // s is ticked on top of a1, a2 and h, but no pass follows: tick only writes the boxes.
  c.w.tick({kA1, kA2, kH, kS});
  ASSERT_TRUE(c.waehle(mm));
  EXPECT_EQ(c.w.f.caption(Beschriftung::Feld), status);
  // 85333,3333... mm³ is rounded to six significant digits, 85333,3, and then written with two
  // decimals.
  EXPECT_EQ(c.w.f.Edit(nr::V), "85333,30") << c.w.k;
  EXPECT_EQ(c.w.k.V, V * 1000);
  EXPECT_EQ(c.w.f.drawings, drawings + 1) << "drawn in the new unit";
  EXPECT_TRUE(c.waehle(cm));
  EXPECT_EQ(c.w.k.V, V);
}

// Ticking "Durchmesser" between two choices of unit: the row goes on, and
// the diameters are twice the radii as computed.
TEST(EinheitWahl, DiametersAreAChangeOfViewToo) {
  for (const Koerper& k : kKoerper) {
    if (std::string(k.ecken) != "0") continue;
    for (TEinheit u : kEinheiten) {
      SCOPED_TRACE(std::string(k.name) + " to " + Einheitname(u) + ", ticked, and back");
      Wahl c(k);
      ASSERT_TRUE(c.w.k.KoerperGefunden) << c.w.k;
      const auto edits = c.w.f.edits;
      const double V = c.w.k.V;
      c.waehle(u);
      // The box gets its new state first; DurchmesserGewechselt then brings edits and captions in
      // line with it.
      c.w.f.durchmesserWert = !k.durchmesser;
      DurchmesserGewechselt(c.w.k, c.w.f, c.a);
      // The body keeps radii whatever the box says, and only the text doubles: the cone's a2 of
      // 100 cm reads as 200 once ticked, while the bucket, which starts ticked, goes from 30 to
      // 15.
      const double d2 = c.w.f.durchmesserWert ? 2 * c.w.k.a2 : c.w.k.a2;
      EXPECT_EQ(c.w.f.Edit(nr::A2), Wertformat(d2, ',')) << c.w.k;
      EXPECT_EQ(c.w.f.caption(Beschriftung::Gs2), c.w.f.durchmesserWert ? "d2" : "r2");
      EXPECT_TRUE(NurEinheitGewaehlt(c.w.k, c.w.f, c.a)) << "a redraw keeps the values";
      // The way back is no mirror of the way there: again the unit comes first, then the box.
      // Edits and V must be exact all the same.
      EXPECT_TRUE(c.waehle(k.einheit));
      c.w.f.durchmesserWert = k.durchmesser;
      DurchmesserGewechselt(c.w.k, c.w.f, c.a);
      EXPECT_EQ(c.w.f.edits, edits) << c.w.k;
      EXPECT_EQ(c.w.k.V, V);
    }
  }
}

TEST(EinheitWahl, DiametersWithoutABodyAreTheTextsDoubledByTheirDigits) {
  Wahl c(kKoerper[2]);
  c.ohneKoerper();
  const auto edits = c.w.f.edits;
  const int drawings = c.w.f.drawings;
  c.w.f.durchmesserWert = true;
  DurchmesserGewechselt(c.w.k, c.w.f, c.a);
  EXPECT_EQ(c.w.f.Edit(1), "12");
  EXPECT_EQ(c.w.f.Edit(2), "200");
  EXPECT_EQ(c.w.f.Edit(3), "x");
  EXPECT_EQ(c.w.f.caption(Beschriftung::Gs1), "d1");
  EXPECT_EQ(c.w.f.drawings, drawings) << "nothing computed, nothing drawn";
  c.w.f.durchmesserWert = false;
  DurchmesserGewechselt(c.w.k, c.w.f, c.a);
  // The first pass had written the radii with two decimals, "6,00" and "100,00". Halving "12" and
  // "200" by their digits gives "6" and "100", so these two texts differ in writing but not in
  // value.
  auto zurueck = edits;
  zurueck[1] = "6";
  zurueck[2] = "100";
  EXPECT_EQ(c.w.f.edits, zurueck) << "the same numbers";
}

struct Wert {
  double w;
  TArt art;
  TEinheit von, nach;
  double erwartet;
};

// The factor is applied once for a length, squared for an area and cubed for a volume: 2 Zoll² are
// 2 × 2,54² = 12,9032 cm². Angles and anything from or to LE keep their number. The results are
// compared exactly, so a stray last bit fails.
TEST(EinheitWahl, ValuesMoveByTheirDigits) {
  const Wert faelle[] = {
      {85.33333333333333, TArt::Volumen, cm, mm, 85333.33333333333},
      {0.1, TArt::Laenge, m, mm, 100},
      {0.3, TArt::Flaeche, dm, m, 0.003},
      {1, TArt::Laenge, Zoll, mm, 25.4},
      {2, TArt::Flaeche, Zoll, cm, 12.9032},
      {60, TArt::Winkel, cm, km, 60},
      {8, TArt::Laenge, LE, km, 8},
  };
  for (const Wert& f : faelle)
    EXPECT_EQ(WertUmrechnen(f.w, f.art, f.von, f.nach), f.erwartet)
        << f.w << " " << Einheitname(f.von) << " in " << Einheitname(f.nach);
}

}  // namespace
}  // namespace fm::test
