// The body in use on bodies the solvers computed: fill heights and their
// inverse, fill marks, mass and sheet, and the window's texts read.

#include "calc/anwendung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fehler.h"
#include "core/fake_form.h"
#include "core/loeser_hilfen.h"
#include "input/anwendung_eingabe.h"

namespace fm::test {
namespace {

// The body the solver finds from its three givens.
TKoerper Berechnet(std::string_view loeser, int ecken, const Groessen& gegeben) {
  // The solver, looked up by the name of its givens, works on k in place; FakeForm only fills its
  // form parameter. The check is EXPECT because ASSERT needs a function returning void, so after a
  // failure the caller goes on with an unsolved body.
  TKoerper k = Ausgangszustand(ecken, gegeben, 1000.125);
  FakeForm f;
  LoeserNamens(loeser).loeser(k, f);
  EXPECT_TRUE(k.Berechnet) << k;
  return k;
}

// The bucket: a cone frustum in cm, r1 12 at the bottom, r2 15, 10 l.
TKoerper Eimer() {
  // Zero corners stand for the cone. The volume is in cm³, the body's unit cubed, and the height
  // is left for the solver to find.
  return Berechnet("a1a2V", 0, {.a1 = 12, .a2 = 15, .V = 10000});
}

// Two decimals, as the window shows them.
constexpr double kAnzeige = 0.005;

TEST(Anwendung, EimerFuellhoeheUndEichstriche) {
  const TGefaess g = Gefaess(Eimer(), false);
  // From V = π·h/3·(12² + 12·15 + 15²) follows h = 30000/(549π) = 17.39.
  EXPECT_NEAR(g.h, 17.39, kAnzeige);
  EXPECT_EQ(g.unten, 12);
  EXPECT_EQ(g.oben, 15);
  // Half the volume reaches above half the height, 8.70, because the bucket is narrower at the
  // bottom.
  EXPECT_NEAR(Fuellhoehe(g, 5000), 9.65, kAnzeige);

  // The step is in cm³, so there is one mark per litre and the tenth falls on the brim.
  const std::vector<TEichstrich> striche = Eichstriche(g, 1000);
  // This must be ASSERT: the checks below index up to 9 and would read past the end of a shorter
  // vector.
  ASSERT_EQ(striche.size(), 10u);
  struct Strich {
    std::size_t i;
    double hoehe, hs;
  };
  // hoehe is measured upright and hs along the wall. At the brim hs = √(17.39² + 3²) = 17.65,
  // where 3 is the difference of the radii, and the lower marks keep the same ratio.
  for (const Strich& s : {Strich{0, 2.14, 2.18}, Strich{1, 4.17, 4.23}, Strich{2, 6.08, 6.17},
                          Strich{9, 17.39, 17.65}}) {
    SCOPED_TRACE(s.i);
    EXPECT_EQ(striche[s.i].menge, 1000.0 * (s.i + 1));
    EXPECT_NEAR(striche[s.i].hoehe, s.hoehe, kAnzeige);
    EXPECT_NEAR(striche[s.i].hs, s.hs, kAnzeige);
    EXPECT_EQ(striche[s.i].s, striche[s.i].hs);  // a cone's slant line is its edge
  }
  // Compared exactly: the last mark is the vessel's height itself, not a value computed close to
  // it.
  EXPECT_EQ(striche.back().hoehe, g.h);
  for (std::size_t i = 1; i < striche.size(); ++i)
    EXPECT_GT(striche[i].hoehe, striche[i - 1].hoehe);
}

TEST(Anwendung, MehrAlsDerEimerFasst) {
  // The window reports "passt nicht hinein" for a volume beyond g.V.
  const TGefaess g = Gefaess(Eimer(), false);
  // WertLesen converts to the body's unit cubed, so 12 l arrives as 12000 and can be compared
  // directly with g.V, which is about 10000.
  const double v = WertLesen("12 l", ',', TArt::Volumen, TEinheit::cm);
  EXPECT_EQ(v, 12000);
  EXPECT_GT(v, g.V);
}

TEST(Anwendung, StahlpyramidenstumpfMasse) {
  // The volume is 5/3·(36 + 24 + 16) = 126.67 cm³, which times 7.85 gives 994.33 g.
  const TKoerper k = Berechnet("a1a2h", 4, {.a1 = 6, .a2 = 4, .h = 5});
  EXPECT_NEAR(k.V, 126.67, kAnzeige);
  // The index relies on the order of the material table. The name check on the next line shows at
  // once if the order has changed.
  const TMaterial& stahl = kMaterialien[7];
  EXPECT_STREQ(stahl.name, "Eisen/Stahl");
  const double gramm = k.V * KubikzentimeterJeEinheit(TEinheit::cm) * stahl.dichte;
  EXPECT_EQ(MasseText(gramm, ','), "994,33 g");
  // The same body in mm weighs the same.
  EXPECT_EQ(MasseText(k.V * 1000 * KubikzentimeterJeEinheit(TEinheit::mm) * stahl.dichte, ','),
            "994,33 g");
}

TEST(Anwendung, Blechbedarf) {
  const TKoerper eimer = Eimer();
  // The open top takes away the larger circle, leaving the mantle, about 1497.2, and the bottom
  // π·12² = 452.4.
  EXPECT_NEAR(Blechbedarf(eimer, false, {.offenOben = true}), 1949.58, kAnzeige);

  const TKoerper k = Berechnet("a1a2h", 4, {.a1 = 6, .a2 = 4, .h = 5});
  // offen refers to the body as it stands, while G1 and G2 belong to the body itself;
  // aufDeckflaeche links the two.
  struct Fall {
    const char* name;
    bool aufDeckflaeche;
    TBlech offen;
    double soll;
  };
  // Standing normally, an open top removes G2 and leaves M + G1. Turned over, G1 is on top, so the
  // same opening leaves M + G2. With both ends open, the way it stands no longer matters.
  const Fall faelle[] = {
      {"closed", false, {}, k.O},
      {"closed, turned over", true, {}, k.O},
      {"open top", false, {.offenOben = true}, k.M + k.G1},
      {"open top, turned over", true, {.offenOben = true}, k.M + k.G2},
      {"open bottom", false, {.offenUnten = true}, k.M + k.G2},
      {"open bottom, turned over", true, {.offenUnten = true}, k.M + k.G1},
      {"a tube", true, {.offenOben = true, .offenUnten = true}, k.M},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Blechbedarf(k, f.aufDeckflaeche, f.offen), f.soll, 1e-12 * k.O) << f.name;
}

// The inverse over every kind of body, flat to tall, widening and narrowing
// upward, standing either way up.
TEST(Anwendung, FuellhoeheUmkehrtFuellmenge) {
  // The three givens for the solver "a1a2h"; the number of corners comes from the outer loop.
  struct Form {
    const char* name;
    double a1, a2, h;
  };
  // The extreme shapes probe the arithmetic. In a prism the cross-section doesn't change, and in
  // the near prism a1 and a2 differ by only 1e-12 of their size, so a formula dividing by their
  // difference would lose nearly all its digits. With a2 = 0 the body ends in a point, on which it
  // stands when turned over.
  const Form formen[] = {
      {"flat, wider at the bottom", 10, 6, 0.01},
      {"flat, wider at the top", 6, 10, 0.01},
      {"tall, wider at the bottom", 1, 0.5, 1000},
      {"tall, wider at the top", 0.5, 1, 1000},
      {"prism", 4, 4, 3},
      {"nearly a prism", 4, 4 * (1 + 1e-12), 3},
      {"whole pyramid", 8, 0, 4},
      {"nearly a whole pyramid", 8, 1e-9, 4},
      {"large", 1e6, 3e5, 2e5},
  };
  // 0 is the cone, the others pyramids with that many corners. With nine forms and two ways to
  // stand this makes 90 vessels.
  for (int n : {0, 3, 4, 6, 100}) {
    for (const Form& form : formen) {
      const TKoerper k = Berechnet("a1a2h", n, {.a1 = form.a1, .a2 = form.a2, .h = form.h});
      for (bool gedreht : {false, true}) {
        SCOPED_TRACE(std::string(form.name) + ", n " + std::to_string(n) +
                     (gedreht ? ", turned over" : ""));
        const TGefaess g = Gefaess(k, gedreht);
        // The forward volume agrees with the solver's and adds up with the
        // rest above, which is what stands when turned the other way.
        const TGefaess andersrum = Gefaess(k, !gedreht);
        // Filled to its full height, the vessel must hold the solver's volume. The margin is
        // relative, since the volumes range from below 1 to far above 1e15.
        EXPECT_NEAR(Fuellmenge(g, g.h), k.V, 1e-12 * k.V);
        // For x = 0.1 the lowest tenth of this vessel and the lowest nine tenths of the turned one
        // are the two parts of one body, so they add up to V.
        for (double x : {0.1, 0.5, 0.9})
          EXPECT_NEAR(Fuellmenge(g, x * g.h) + Fuellmenge(andersrum, (1 - x) * g.h), k.V,
                      1e-12 * k.V);

        EXPECT_EQ(Fuellhoehe(g, 0), 0);
        std::vector<double> mengen;
        // Twenty even steps, the last being the full volume.
        for (int i = 1; i <= 20; ++i) mengen.push_back(k.V * i / 20);
        // Volumes close to empty and close to full are the hardest for the inverse. In a whole
        // pyramid standing on its tip the height grows with the cube root, so 1e-12 of the volume
        // already reaches 1e-4 of the height.
        for (double rest : {1e-3, 1e-6, 1e-9, 1e-12}) {
          mengen.push_back(k.V * rest);
          mengen.push_back(k.V * (1 - rest));
        }
        for (double v : mengen) {
          const double x = Fuellhoehe(g, v);
          // Rounding must not push the height below the bottom or above the brim, not even for
          // volumes a hair short of V.
          ASSERT_GE(x, 0);
          ASSERT_LE(x, g.h);
          // The found height goes back through Fuellmenge. The margin is a fraction of v, not of
          // V, so tiny volumes are held to the same relative precision as large ones.
          EXPECT_NEAR(Fuellmenge(g, x), v, 1e-9 * v) << "v/V " << v / k.V;
        }
      }
    }
  }
}

TEST(Anwendung, OhneHoeheKeinGefaess) {
  TKoerper k = Berechnet("a1a2h", 4, {.a1 = 6, .a2 = 4, .h = 5});
  // Zero, negative, NaN and infinite: each must be refused.
  for (double h : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    // Only the height is overwritten in the solved body, so the exception can come from nothing
    // else.
    k.h = h;
    EXPECT_THROW(Gefaess(k, false), TFehler) << h;
  }
}

TEST(Anwendung, EichstricheGrenzen) {
  const TGefaess g = Gefaess(Eimer(), false);
  // A step has to be positive and finite; NaN is listed separately because it fails ordinary
  // comparisons with 0.
  for (double schritt : {0.0, -1000.0, std::nan(""), HUGE_VAL}) {
    EXPECT_THROW(Eichstriche(g, schritt), TFehler) << schritt;
  }
  // Caught by hand rather than with EXPECT_THROW, because the message is checked too.
  try {
    Eichstriche(g, g.V / 1001);
    // Reached only if no exception was thrown.
    ADD_FAILURE() << "1001 marks";
  } catch (const TFehler& e) {
    EXPECT_STREQ(e.what(), "Zu viele Eichstriche: höchstens 1000.");
  }
  // Exactly 1000 marks are still allowed. The last one must equal the vessel's height and slant
  // exactly, although g.V / 1000 is rounded.
  const auto tausend = Eichstriche(g, g.V / 1000);
  ASSERT_EQ(tausend.size(), 1000u);
  EXPECT_EQ(tausend.back().hoehe, g.h);
  EXPECT_EQ(tausend.back().hs, g.hs);

  // A step a hair beyond the volume still marks the brim; a larger one none.
  const auto randvoll = Eichstriche(g, g.V * (1 + 1e-7));
  // An excess of 1e-7 of the volume is taken as rounding and gives the brim, while 1e-5 is a real
  // excess and gives no mark.
  ASSERT_EQ(randvoll.size(), 1u);
  EXPECT_EQ(randvoll[0].hoehe, g.h);
  EXPECT_TRUE(Eichstriche(g, g.V * (1 + 1e-5)).empty());
  // Just below the brim it is a mark of its own below it.
  const auto knapp = Eichstriche(g, g.V * (1 - 1e-4));
  // A second mark would need nearly twice the volume, so there is just one. At 1e-4 below full it
  // must not be pulled up to the brim.
  ASSERT_EQ(knapp.size(), 1u);
  EXPECT_LT(knapp[0].hoehe, g.h);
}

TEST(Anwendung, Einheiten) {
  EXPECT_EQ(KubikzentimeterJeEinheit(TEinheit::cm), 1);
  EXPECT_EQ(KubikzentimeterJeEinheit(TEinheit::m), 1e6);
  // A Zoll is 2.54 cm, so its cube holds about 16.39 cm³.
  EXPECT_DOUBLE_EQ(KubikzentimeterJeEinheit(TEinheit::Zoll), 2.54 * 2.54 * 2.54);
  EXPECT_EQ(QuadratmeterJeEinheit(TEinheit::m), 1);
  EXPECT_DOUBLE_EQ(QuadratmeterJeEinheit(TEinheit::cm), 1e-4);
  // LE has no fixed size, so there is no factor. NaN carries on through any product, so a mass
  // computed from it can't pass for a real one.
  EXPECT_TRUE(std::isnan(KubikzentimeterJeEinheit(TEinheit::LE)));
  EXPECT_TRUE(std::isnan(QuadratmeterJeEinheit(TEinheit::LE)));
}

TEST(Anwendung, Materialien) {
  // The order is part of the expectation, since the mass test picks its steel by index.
  const TMaterial soll[] = {
      {"Wasser", 1.0},  {"Eis", 0.92},   {"Holz (Fichte)", 0.47}, {"Kork", 0.24},
      {"Beton", 2.4},   {"Glas", 2.5},   {"Aluminium", 2.7},      {"Eisen/Stahl", 7.85},
      {"Kupfer", 8.96}, {"Blei", 11.34}, {"Gold", 19.3},
  };
  // The count must be checked first, because the loop uses it to index soll as well.
  ASSERT_EQ(kMaterialAnzahl, std::size(soll));
  for (std::size_t i = 0; i < kMaterialAnzahl; ++i) {
    EXPECT_STREQ(kMaterialien[i].name, soll[i].name);
    EXPECT_EQ(kMaterialien[i].dichte, soll[i].dichte) << soll[i].name;
  }
}

TEST(Anwendung, Texte) {
  struct Fall {
    std::string ist, soll;
  };
  const Fall faelle[] = {
      {MasseText(994.33, ','), "994,33 g"},
      {MasseText(2500, ','), "2,50 kg"},
      {MasseText(1.2e6, ','), "1,20 t"},
      {MasseText(999.996, ','), "1,00 kg"},  // not "1000,00 g"
      {MasseText(999994, '.'), "999.99 kg"},
      {MasseText(0, ','), "0,00 g"},
      {DichteText(7.85, ','), "7,85 g/cm³"},
      {DichteText(0.92, '.'), "0.92 g/cm³"},
      {EuroText(12.34, ','), "12,34 €"},
      {EuroText(3, ','), "3,00 €"},
      // Large values in full, in groups, with two decimals.
      {MasseText(1.5e13, ','), "15\u202F000\u202F000,00 t"},
      {DichteText(12345.678, ','), "12\u202F345,68 g/cm³"},
      {EuroText(1234567.891, ','), "1\u202F234\u202F567,89 €"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.ist, f.soll);
}

// The readers as one table: each with its good texts and its errors.
using Leser = double (*)(std::string_view, char);
// WertLesen takes four arguments. These small functions fix kind and unit, so that it fits the
// Leser pointer type like the other readers.
double LaengeInCm(std::string_view t, char sep) {
  return WertLesen(t, sep, TArt::Laenge, TEinheit::cm);
}
double VolumenInCm(std::string_view t, char sep) {
  return WertLesen(t, sep, TArt::Volumen, TEinheit::cm);
}
// A litre is a cubic decimetre, so in a body measured in dm the text "5 l" must give 5 and not
// 5000.
double VolumenInDm(std::string_view t, char sep) {
  return WertLesen(t, sep, TArt::Volumen, TEinheit::dm);
}
double LaengeInLE(std::string_view t, char sep) {
  return WertLesen(t, sep, TArt::Laenge, TEinheit::LE);
}

// soll is in the reader's own target unit: g/cm³ for densities, g for masses, € per m² for prices.
struct Gut {
  const char* name;
  Leser lesen;
  const char* text;
  double soll;
};
// Prices per smaller area scale up: 0,2 €/dm² times 100 is 20 €/m², and 0,01 €/cm² times 10000 is
// 100. Zero is a good length and a good price, unlike for density and mass.
const Gut kGut[] = {
    {"length", LaengeInCm, "12 cm", 12},
    {"length in m", LaengeInCm, "1,2 m", 120},
    {"length in Zoll", LaengeInCm, "2 Zoll", 5.08},
    {"length bare", LaengeInCm, "9,65", 9.65},
    {"length without unit in LE", LaengeInLE, "7", 7},
    {"length zero", LaengeInCm, "0", 0},
    {"volume in l", VolumenInCm, "5 l", 5000},
    {"volume in ml", VolumenInCm, "100 ml", 100},
    {"volume in dm³", VolumenInCm, "0,5 dm³", 500},
    {"volume bare", VolumenInCm, "250", 250},
    {"volume in l, body in dm", VolumenInDm, "5 l", 5},
    {"density bare", DichteLesen, "7,85", 7.85},
    {"density g/cm³", DichteLesen, "7,85 g/cm³", 7.85},
    {"density g/cm3", DichteLesen, "7,85g/cm3", 7.85},
    {"density g/ccm", DichteLesen, "7,85 g/ccm", 7.85},
    {"density kg/dm³", DichteLesen, "7,85 kg/dm³", 7.85},
    {"density kg/l", DichteLesen, "0,92 kg/l", 0.92},
    {"density kg/m³", DichteLesen, "7850 kg/m³", 7.85},
    {"density t/m³", DichteLesen, "2,4 t/m³", 2.4},
    {"mass bare", MasseLesen, "500", 500},
    {"mass g", MasseLesen, "500 g", 500},
    {"mass kg", MasseLesen, "2,5 kg", 2500},
    {"mass t", MasseLesen, "1,2 t", 1.2e6},
    {"percent bare", ProzentLesen, "20", 20},
    {"percent", ProzentLesen, "12,5 %", 12.5},
    {"percent joined", ProzentLesen, "12,5%", 12.5},
    {"percent limits", ProzentLesen, "1000", 1000},
    {"price bare", PreisJeQuadratmeterLesen, "12,50", 12.5},
    {"price €", PreisJeQuadratmeterLesen, "12,50 €", 12.5},
    {"price €/m²", PreisJeQuadratmeterLesen, "12,50 €/m²", 12.5},
    {"price €/m2", PreisJeQuadratmeterLesen, "12,50 €/m2", 12.5},
    {"price EUR/m²", PreisJeQuadratmeterLesen, "12,50 EUR/m²", 12.5},
    {"price spaced", PreisJeQuadratmeterLesen, "12,50 € / m²", 12.5},
    {"price €/dm²", PreisJeQuadratmeterLesen, "0,2 €/dm²", 20},
    {"price €/cm²", PreisJeQuadratmeterLesen, "0,01 €/cm²", 100},
    {"price free", PreisJeQuadratmeterLesen, "0 €", 0},
    {"point as separator", DichteLesen, "7.85 g/cm³", 7.85},
};

TEST(AnwendungEingabe, GuteTexte) {
  for (const Gut& g : kGut) {
    // The row's name selects the decimal point, so renaming that row would have it read with the
    // comma.
    const char sep = std::string_view(g.name) == "point as separator" ? '.' : ',';
    // An unexpected exception is reported with the row's name, and the loop goes on to the next
    // text.
    try {
      EXPECT_DOUBLE_EQ(g.lesen(g.text, sep), g.soll) << g.name;
    } catch (const TFehler& e) {
      ADD_FAILURE() << g.name << ": " << e.what();
    }
  }
}

// meldung is compared in full, down to the punctuation.
struct Falsch {
  const char* name;
  Leser lesen;
  const char* text;
  const char* meldung;
};
// A wrong unit is answered by quoting the text, a value out of range by naming the limit. The
// percent limit is tight: 1000 is still read in the good table, 1000,1 is refused here.
const Falsch kFalsch[] = {
    {"area for a length", LaengeInCm, "5 cm²", "'5 cm²' ist keine Länge."},
    {"length for a volume", VolumenInCm, "5 cm", "'5 cm' ist kein Volumen."},
    {"unit in LE", LaengeInLE, "3 m", "'3 m': erst eine Einheit wählen."},
    {"negative length", LaengeInCm, "-3 cm", "'-3 cm' ist negativ."},
    {"no number", VolumenInCm, "viel", "'viel' ist kein gültiger Gleitkommawert"},
    {"empty", LaengeInCm, "", "'' ist kein gültiger Gleitkommawert"},
    {"density as a mass", DichteLesen, "7 g", "'7 g' ist keine Dichte."},
    {"density per area", DichteLesen, "7 g/cm²", "'7 g/cm²' ist keine Dichte."},
    {"density zero", DichteLesen, "0", "Die Dichte muss größer als 0 sein."},
    {"density negative", DichteLesen, "-1 kg/l", "Die Dichte muss größer als 0 sein."},
    {"mass in l", MasseLesen, "5 l", "'5 l' ist keine Masse."},
    {"mass per volume", MasseLesen, "5 g/cm³", "'5 g/cm³' ist keine Masse."},
    {"mass zero", MasseLesen, "0 kg", "Die Masse muss größer als 0 sein."},
    {"percent in €", ProzentLesen, "5 €", "'5 €' ist kein Prozentsatz."},
    {"percent beyond", ProzentLesen, "1000,1 %",
     "Der Prozentsatz muss zwischen 0 und 1000 liegen."},
    {"percent negative", ProzentLesen, "-1", "Der Prozentsatz muss zwischen 0 und 1000 liegen."},
    {"price per volume", PreisJeQuadratmeterLesen, "5 €/m³", "'5 €/m³' ist kein Preis je Fläche."},
    {"price per length", PreisJeQuadratmeterLesen, "5 €/m", "'5 €/m' ist kein Preis je Fläche."},
    {"price in kg", PreisJeQuadratmeterLesen, "5 kg", "'5 kg' ist kein Preis je Fläche."},
    {"price negative", PreisJeQuadratmeterLesen, "-5 €", "Der Preis darf nicht negativ sein."},
};

TEST(AnwendungEingabe, Fehler) {
  for (const Falsch& f : kFalsch) {
    try {
      const double w = f.lesen(f.text, ',');
      // Getting past this line means the text was accepted; the value is printed to show how it
      // was read.
      ADD_FAILURE() << f.name << ": read as " << w;
    } catch (const TFehler& e) {
      EXPECT_STREQ(e.what(), f.meldung) << f.name;
    }
  }
  // Beyond a double after the conversion: no infinity gets through.
  EXPECT_THROW(MasseLesen("1E305 t", ','), TGleitkommaFehler);
  // 1E300 fits a double, but a cubic metre is 1e9 mm³ and 1e309 exceeds the largest double, about
  // 1.8e308. The range must therefore be checked after the conversion as well.
  EXPECT_THROW(WertLesen("1E300 m³", ',', TArt::Volumen, TEinheit::mm), TGleitkommaFehler);
}

}  // namespace
}  // namespace fm::test
