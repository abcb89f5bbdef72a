// Units typed into the edits: read, checked against the quantity, converted
// without loss into the body's unit, which becomes smaller where a typed
// value would otherwise be rounded away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/einheit.h"
#include "calc/fehler.h"
#include "core/fenster.h"
#include "input/einheiten.h"
#include "pass/einheiten_holen.h"
#include "pass/wert_holen.h"

namespace fm::test {
namespace {

using enum TEinheit;

struct Umrechnung {
  const char* text;
  // Both the quantity the unit is checked against and the number of the edit; above 10, Edit leads
  // to the additional edits for α, β and H.
  int groesse;
  TEinheit koerper;
  const char* wert;     // the edit's text afterwards
  TEinheit danach;      // the body's unit afterwards
};

// One table for the tokens, the exact shifts and the unit the body ends in.
const Umrechnung kUmrechnungen[] = {
    {"1,2 m", nr::A1, cm, "120", cm},
    {"0,07 m", nr::A1, cm, "7", cm},
    {"80cm", nr::A1, cm, "80", cm},
    {"3 mm", nr::A1, m, "3", mm},
    {"45 cm", nr::H, m, "45", cm},
    {"1,5 km", nr::S, m, "1500", m},
    {"2 km", nr::H, mm, "2000000", mm},
    {"1 Zoll", nr::A1, cm, "25,4", mm},
    {"2 in", nr::A1, mm, "50,8", mm},
    {"3 cm", nr::A1, Zoll, "3", cm},
    {"1 Zoll", nr::A1, Zoll, "1", Zoll},
    {"5 cm²", nr::G1, cm, "5", cm},
    {"5 cm2", nr::G1, m, "5", cm},
    {"5 cm^2", nr::G1, cm, "5", cm},
    {"5 qcm", nr::G1, cm, "5", cm},
    {"2 qm", nr::O, cm, "20000", cm},
    {"1 a", nr::M, m, "100", m},
    {"1 ha", nr::M, cm, "100000000", cm},
    {"3 mm²", nr::G2, cm, "3", mm},
    {"1 km²", nr::O, m, "1000000", m},
    {"10 l", nr::V, cm, "10000", cm},
    {"10 L", nr::V, m, "10", dm},
    {"1 hl", nr::V, dm, "100", dm},
    {"250 ml", nr::V, cm, "250", cm},
    {"5 cl", nr::V, cm, "50", cm},
    {"2 dl", nr::V, m, "200", cm},
    {"7 ccm", nr::V, cm, "7", cm},
    {"2 dm³", nr::V, cm, "2000", cm},
    {"2 dm3", nr::V, cm, "2000", cm},
    {"1 m^3", nr::V, cm, "1000000", cm},
    {"9 mm³", nr::V, cm, "9", mm},
    {"1 Zoll", nr::HG, cm, "25,4", mm},
    {"60°", nr::ALPHA, cm, "60", cm},
    {"45 °", nr::BETA, LE, "45", LE},
    {"-0,5 m", nr::A1, cm, "-50", cm},
    {"1E40 m", nr::A1, cm, "1E42", cm},
};

// A typed unit larger than the body's is converted into it: 1,5 km in a body in m is 1500. A
// smaller one pulls the body down: 45 cm in a body in m leaves it in cm. Litres go by their cube,
// so 10 L turn m into dm, while 2 dl are 200 cm³ and need cm.
TEST(Einheiten, ConversionTable) {
  for (const Umrechnung& u : kUmrechnungen) {
    SCOPED_TRACE(u.text);
    Fenster w;
    w.f.einheitWert = u.koerper;
    w.tick({kA1, kA2, kH});
    // All three additional boxes are ticked and the other edits hold a plain "1", so the typed
    // text is the only one with a unit, whichever edit it lands in.
    w.f.zusatz = {true, true, true};
    w.f.edits.fill("1");
    w.f.zusatzEdits.fill("1");
    w.f.Edit(u.groesse) = u.text;
    // The edits were written past setEditText, so no change event has evaluated the selection. It
    // is done by hand before the units are taken over.
    Wahl(w.k, w.f);
    EinheitenUebernehmen(w.k, w.f);
    EXPECT_EQ(w.f.Edit(u.groesse), u.wert);
    EXPECT_EQ(w.f.einheitWert, u.danach);
  }
}

TEST(Einheiten, EveryTokenOfTheTableIsReadAfterANumber) {
  for (std::size_t i = 0; i < kEinheitTokenAnzahl; ++i) {
    const TEinheitToken& t = kEinheitTokens[i];
    SCOPED_TRACE(std::string(t.text));
    // Taken by value, because the token is appended to it; each token is tried with and without
    // the space.
    for (std::string text : {"2 ", "2"}) {
      text.append(t.text);
      const TEingabe e = EingabeLesen(text, ',');
      // Compares addresses, so the text must lead to this very entry: "mm" read as "m", or a
      // second entry with the same text, fails.
      ASSERT_EQ(e.einheit, &t);
      EXPECT_EQ(e.zahl.ziffern, "2");
    }
  }
}

TEST(Einheiten, ChangingTheBodysUnitKeepsItsSize) {
  // 8 cm are 80 mm, 8 cm² 800 mm², 8 cm³ 8000 mm³; angles stay.
  Fenster w;
  // The values are texts as a pass would leave them. EinheitWechseln works on the texts alone
  // here, as no pass has run in this window.
  w.f.edits = {"4", "8,00", "3,00", "4,00", "1", "1", "1", "1", "266,67", "1", "1"};
  w.f.zusatzEdits = {"60,00", "", "–"};
  EinheitWechseln(w.k, w.f, mm);
  EXPECT_EQ(w.f.einheitWert, mm);
  EXPECT_EQ(w.f.Edit(1), "80");
  // A volume takes the factor 10 three times: 266,67 cm³ are 266670 mm³. The angle below and the
  // dash, which is no number, stay as they are.
  EXPECT_EQ(w.f.Edit(8), "266670");
  EXPECT_EQ(w.f.Edit(11), "60,00");
  EXPECT_EQ(w.f.Edit(13), "–");
  EinheitWechseln(w.k, w.f, cm);
  // The number returns but not its writing: "8,00" has become "8".
  EXPECT_EQ(w.f.Edit(1), "8");
  EXPECT_EQ(w.f.Edit(8), "266,67");
  // Between LE and a unit the numbers stay.
  EinheitWechseln(w.k, w.f, LE);
  EXPECT_EQ(w.f.Edit(1), "8");
  EinheitWechseln(w.k, w.f, m);
  EXPECT_EQ(w.f.Edit(1), "8");
  EXPECT_EQ(w.f.einheitWert, m);
}

struct Fehlerfall {
  const char* text;
  int groesse;
  TEinheit koerper;
  const char* meldung;  // null: the conversion's own message
};

// Two kinds of failure. In the first seven the unit is known but does not fit the quantity, or the
// body is in LE, which has no size to convert to. In the last three the text cannot be read as
// number and unit at all, and the message is the one for a bad number.
const Fehlerfall kFehler[] = {
    {"5 cm²", nr::A1, cm, "'5 cm²' ist keine Länge."},
    {"5 m", nr::G1, cm, "'5 m' ist keine Fläche."},
    {"5 m²", nr::V, cm, "'5 m²' ist kein Volumen."},
    {"5 l", nr::O, cm, "'5 l' ist keine Fläche."},
    {"5 cm", nr::ALPHA, cm, "'5 cm' ist kein Winkel."},
    {"5°", nr::H, cm, "'5°' ist keine Länge."},
    {"3 m", nr::A1, LE, "'3 m': erst eine Einheit wählen."},
    {"5 furlong", nr::A1, cm, nullptr},
    {"5 c m", nr::A1, cm, nullptr},
    {"m", nr::A1, cm, nullptr},
};

TEST(Einheiten, BadUnitsChangeNothing) {
  for (const Fehlerfall& f : kFehler) {
    SCOPED_TRACE(f.text);
    Fenster w;
    w.f.einheitWert = f.koerper;
    // "30 mm" is valid and would by itself turn a body in cm into one in mm. The unchanged edits
    // below therefore show that nothing is converted while another edit is still wrong.
    w.f.edits = {"4", "8", "30 mm", "4", "1", "1", "1", "1", "1", "1", "1"};
    w.tick({kA1, kA2, kH});
    w.f.zusatz = {true, true, true};
    w.f.zusatzEdits = {"60", "60", "12"};
    w.f.Edit(f.groesse) = f.text;
    const auto vorher = w.f.edits;
    const auto zusatzVorher = w.f.zusatzEdits;
    try {
      Wert_holen(w.k, w.f);
      // Not fatal, so the comparisons after the catch blocks still run.
      ADD_FAILURE() << "no error";
    } catch (const TEinheitFehler& e) {
      ASSERT_NE(f.meldung, nullptr) << e.what();
      EXPECT_STREQ(e.what(), f.meldung);
    } catch (const TUmwandlungsFehler& e) {
      EXPECT_EQ(f.meldung, nullptr) << e.what();
      EXPECT_EQ(e.what(), "'" + std::string(f.text) + "' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(w.f.edits, vorher);
    EXPECT_EQ(w.f.zusatzEdits, zusatzVorher);
    EXPECT_EQ(w.f.einheitWert, f.koerper);
  }
}

// "4 cm" would be a good length, but edit 0 is read as a bare number, so the error is the one for
// a bad number, not the one for a wrong unit.
TEST(Einheiten, TheCornerCountTakesNoUnit) {
  Fenster w;
  w.f.edits = {"4 cm", "8", "3", "4", "1", "1", "1", "1", "1", "1", "1"};
  w.tick({kA1, kA2, kH});
  EXPECT_THROW(Wert_holen(w.k, w.f), TUmwandlungsFehler);
}

// The worked examples, each through a whole pass.
TEST(Einheiten, MixedUnitsEndInTheSmallest) {
  Fenster w;
  w.f.edits = {"4", "1,2 m", "80 cm", "45 cm", "1", "1", "1", "1", "1", "1", "1"};
  w.tick({kA1, kA2, kH});
  Wert_holen(w.k, w.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "a1,a2 und h gegeben") << w.k;
  EXPECT_EQ(w.f.einheitWert, cm);
  EXPECT_EQ(w.f.Edit(1), "120,00");
  EXPECT_EQ(w.f.Edit(2), "80,00");
  EXPECT_EQ(w.f.Edit(3), "45,00");
  // V = 45/3 × (120² + 120 × 80 + 80²) = 15 × 30400 = 456000 cm³, which are the 456 l below.
  EXPECT_EQ(w.f.Edit(8), "456000,00");
  // The edits keep their six significant digits; the body has the rest.
  EXPECT_EQ(w.f.Edit(9), "40497,70");
  // O is both bases and the sides: 14400 + 6400 + 19697,72. Read from the body, as the edit has
  // already lost the last digit.
  EXPECT_NEAR(w.k.O, 40497.72, 0.005);
  EXPECT_NEAR(w.k.M, 19697.72, 0.005);
  EXPECT_EQ(Literanzeige(w.k.V, w.f.zahlformat()), "V = 456,00 l");
}

TEST(Einheiten, ASmallerUnitTypedSwitchesTheBody) {
  Fenster w;
  w.f.einheitWert = m;
  // "1,2" and "0,8" carry no unit and count in m, the body's unit at that moment. When 45 cm makes
  // it smaller, they have to follow as 120 and 80.
  w.f.edits = {"4", "1,2", "0,8", "45 cm", "1", "1", "1", "1", "1", "1", "1"};
  w.tick({kA1, kA2, kH});
  Wert_holen(w.k, w.f);
  EXPECT_EQ(w.f.einheitWert, cm);
  EXPECT_EQ(w.f.Edit(1), "120,00");
  EXPECT_EQ(w.f.Edit(3), "45,00");
  // 3 mm into a body in m is 3,00 mm, not 0,00 m and a pyramid.
  Fenster p;
  p.f.einheitWert = m;
  p.f.edits = {"4", "1", "3 mm", "1", "1", "1", "1", "1", "1", "1", "1"};
  p.tick({kA1, kA2, kH});
  Wert_holen(p.k, p.f);
  EXPECT_EQ(p.f.einheitWert, mm);
  EXPECT_EQ(p.f.Edit(1), "1000,00");
  EXPECT_EQ(p.f.Edit(2), "3,00");
}

TEST(Einheiten, ABucketGivenByDiameters) {
  Fenster w;
  w.f.durchmesserWert = true;
  w.f.edits = {"0", "24", "30", "1", "1", "1", "1", "1", "10 l", "1", "1"};
  w.tick({kA1, kA2, kV});
  Wert_holen(w.k, w.f);
  EXPECT_TRUE(w.k.Berechnet) << w.k;
  // The body holds radii, half of the typed 24 and 30, while the edits below go on showing
  // diameters.
  EXPECT_EQ(w.k.a1, 12);
  EXPECT_EQ(w.k.a2, 15);
  // h follows from V: 3 × 10000 / (π × (12² + 12 × 15 + 15²)) = 30000 / (π × 549) = 17,39.
  EXPECT_EQ(w.f.Edit(3), "17,39");
  EXPECT_EQ(w.f.Edit(1), "24,00");
  EXPECT_EQ(w.f.Edit(2), "30,00");
  EXPECT_EQ(w.f.Edit(8), "10000,00");
  EXPECT_EQ(w.f.caption(Beschriftung::Gs1), "d1");
  EXPECT_EQ(w.f.caption(Beschriftung::Gs2), "d2");
  // The status is that of radii and V.
  Fenster r;
  // The same bucket typed as radii and plain cm³. Status and h must agree with it exactly, so the
  // detour over diameters and litres costs no precision.
  r.f.edits = {"0", "12", "15", "1", "1", "1", "1", "1", "10000", "1", "1"};
  r.tick({kA1, kA2, kV});
  Wert_holen(r.k, r.f);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), r.f.caption(Beschriftung::Feld));
  EXPECT_EQ(w.k.h, r.k.h);
}

TEST(Einheiten, BackAndForthBetweenCmAndMm) {
  Fenster w;
  w.f.edits = {"4", "8", "3", "4", "1", "1", "1", "1", "1", "1", "1"};
  w.tick({kA1, kA2, kH});
  Wert_holen(w.k, w.f);
  const auto cmEdits = w.f.edits;
  const double v = w.k.V;
  EinheitWechseln(w.k, w.f, mm);
  Wert_holen(w.k, w.f);
  EXPECT_EQ(w.f.Edit(1), "80,00");
  // Each pass here reads the shown texts and computes V anew, from 80, 30 and 40 in place of 8, 3
  // and 4. The last bits may differ, hence the comparison within a few units in the last place.
  EXPECT_DOUBLE_EQ(w.k.V, v * 1000);
  EinheitWechseln(w.k, w.f, cm);
  Wert_holen(w.k, w.f);
  EXPECT_EQ(w.f.edits, cmEdits);
}

// Below 1 l the text is in ml, from 1 l on in litres, and 10000 l are still litres while 20000 l
// become 20 m³. The limits hold for the size, not the number: 2 m³ read as 2000 l. One Zoll³ is
// 16,387 cm³, thus 16,39 ml. LE has no litres and gives an empty text.
TEST(Einheiten, LitresInTheirFamily) {
  const TZahlformat cmF{',', cm, false};
  EXPECT_EQ(Literanzeige(4843.29, cmF), "V = 4,84 l");
  EXPECT_EQ(Literanzeige(500, cmF), "V = 500,00 ml");
  EXPECT_EQ(Literanzeige(1000, cmF), "V = 1,00 l");
  EXPECT_EQ(Literanzeige(1e7, cmF), "V = 10000,00 l");
  EXPECT_EQ(Literanzeige(2e7, cmF), "V = 20,00 m³");
  EXPECT_EQ(Literanzeige(2, TZahlformat{'.', m, false}), "V = 2000.00 l");
  EXPECT_EQ(Literanzeige(20, TZahlformat{'.', m, false}), "V = 20.00 m³");
  EXPECT_EQ(Literanzeige(1, TZahlformat{',', Zoll, false}), "V = 16,39 ml");
  EXPECT_EQ(Literanzeige(5, TZahlformat{',', LE, false}), "");
}

}  // namespace
}  // namespace fm::test
