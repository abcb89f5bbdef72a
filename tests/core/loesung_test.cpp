// The solution record every writer formats: answers rounded by one rule in
// the asked unit, and each asked quantity's steps.

#include "pass/loesung.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "calc/namen.h"
#include "calc/zahltext.h"
#include "input/antwort.h"

namespace fm::test {
namespace {

std::string Alles(const TAufgabenLoesung& l) {
  std::string t;
  for (const TGefragtLoesung& g : l.gefragt) {
    for (const std::string& a : g.antworten) t += g.symbol + " = " + a + "\n";
    for (const std::string& z : g.rechenweg) t += "   " + z + "\n";
  }
  return t;
}

// A square frustum given by a1, a2 and h in cm, with what is asked.
Aufgabe Quadratstumpf(double a1, double a2, double h, std::vector<TMass> gefragt,
                      std::vector<double> antworten) {
  Aufgabe a;
  a.ecken = 4;
  a.gegeben = {{{nr::A1}, a1}, {{nr::A2}, a2}, {{nr::H}, h}};
  a.gefragt = std::move(gefragt);
  a.antworten = {std::move(antworten)};
  return a;
}

// Each answer with two decimals in its unit, rounded half away from zero on
// the exact value, and never with an exponent.
TEST(Loesung, AntwortenMitZweiNachkommastellen) {
  const struct {
    const char* name;
    TMass mass;
    double wert;
    const char* zeile;
  } faelle[] = {
      {"Volumen in Litern, Null am Ende bleibt",
       {nr::V, false, TEinheit::cm, true},
       2.5,
       "V = 2,50 l"},
      {"nicht auf sechs Stellen gekürzt", {nr::V}, 29729.615234375, "V = 29 729,62 cm³"},
      {"Mantel auf zwei Stellen", {nr::M}, 720.994, "M = 720,99 cm²"},
      {"Millionen ganz", {nr::V, false, TEinheit::mm}, 1173600, "V = 1 173 600,00 mm³"},
      {"Winkel ohne Leerzeichen", {nr::ALPHA}, 65, "α = 65,00°"},
      {"Durchmesser", {nr::A1, true}, 12.345, "d1 = 12,35 cm"},
      {"Masse in kg", {nr::MASSE, false, TEinheit::cm, false, true}, 4.2556, "Masse = 4,26 kg"},
  };
  for (const auto& f : faelle) {
    Aufgabe a = Quadratstumpf(6, 4, 3, {f.mass}, {f.wert});
    a.ecken = f.mass.durchmesser ? 0 : 4;
    const TAufgabenLoesung l = AufgabeLoesen(a);
    ASSERT_EQ(l.gefragt.size(), 1u) << f.name;
    ASSERT_EQ(l.koerper, 1u) << f.name;
    std::string soll = f.zeile;
    // The digit groups' narrow spaces.
    for (std::size_t i = 0; (i = soll.find(' ', i)) != std::string::npos;) {
      const bool zwischenZiffern = i > 0 && std::isdigit(static_cast<unsigned char>(soll[i - 1])) &&
                                   i + 1 < soll.size() &&
                                   std::isdigit(static_cast<unsigned char>(soll[i + 1]));
      if (zwischenZiffern) {
        soll.replace(i, 1, kZiffernabstand);
        i += kZiffernabstand.size();
      } else {
        ++i;
      }
    }
    EXPECT_EQ(Antwortzeile(l.gefragt[0], 0), soll) << f.name;
    EXPECT_EQ(l.gefragt[0].werte, std::vector<double>{f.wert}) << f.name;
  }
}

// Asked V and M: each quantity has the steps that end in it, V's not M's.
TEST(Loesung, SchritteJeGefragterGroesse) {
  const Aufgabe a = Quadratstumpf(6, 4, 3, {{nr::V}, {nr::M}}, {76, 0});
  const TAufgabenLoesung l = AufgabeLoesen(a);
  ASSERT_EQ(l.gefragt.size(), 2u);
  EXPECT_TRUE(l.fehler.empty()) << l.fehler;
  for (const TGefragtLoesung& g : l.gefragt) {
    ASSERT_FALSE(g.rechenweg.empty()) << g.symbol << "\n" << Alles(l);
    bool endet = false;
    for (const std::string& z : g.rechenweg) endet = z.rfind(g.symbol + " = ", 0) == 0;
    EXPECT_TRUE(endet) << g.symbol << "\n" << Alles(l);
  }
  for (const std::string& z : l.gefragt[0].rechenweg)
    EXPECT_NE(z.rfind("M = ", 0), 0u) << "M in V's steps\n" << Alles(l);
  EXPECT_EQ(Antwortzeile(l.gefragt[0], 0), "V = 76,00 cm³");
}

// Every exercise of some sheets of each level: one answer per body and
// asked quantity, "name = value unit" with two decimals, and steps for
// each asked quantity.
TEST(Loesung, BlaetterAllerStufen) {
  // Bytes, not characters: the narrow space and "−" as groups of their own.
  const std::regex zeile("^\\S+ = (−)?[0-9]{1,4}(" + std::string(kZiffernabstand) +
                         "[0-9]{3})*,[0-9]{2}(°| \\S+)?$");
  for (int stufe = 1; stufe <= kStufen; ++stufe)
    for (std::uint64_t b = 1; b <= 4; ++b)
      for (const Aufgabe& a : Blatt(b, stufe, 6)) {
        const TAufgabenLoesung l = AufgabeLoesen(a);
        SCOPED_TRACE(a.text + "\n" + Alles(l));
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
        ASSERT_EQ(l.koerper, a.antworten.size());
        ASSERT_EQ(l.gefragt.size(), a.gefragt.size());
        for (std::size_t j = 0; j < l.gefragt.size(); ++j) {
          const TGefragtLoesung& g = l.gefragt[j];
          EXPECT_EQ(g.symbol, Symbol(a.gefragt[j], a.ecken == 0));
          ASSERT_EQ(g.antworten.size(), l.koerper);
          // Each answer as shown, typed back into the practice window, is right.
          TGefragt pruefung;
          pruefung.art = ArtDerGroesse(g.mass.groesse);
          pruefung.einheit = g.mass.einheit;
          pruefung.liter = g.mass.liter;
          pruefung.kilogramm = g.mass.kilogramm;
          pruefung.kegel = a.ecken == 0;
          pruefung.loesung = g.werte.at(0);
          pruefung.loesungen.assign(g.werte.begin() + 1, g.werte.end());
          for (std::size_t k = 0; k < l.koerper; ++k) {
            const std::string t = Antwortzeile(g, k);
            EXPECT_TRUE(std::regex_match(t, zeile)) << t;
            EXPECT_EQ(t.find('E'), std::string::npos) << t;
            EXPECT_NE(t.find(Einheitangabe(g.mass)), std::string::npos) << t;
            EXPECT_EQ(AntwortPruefen(g.antworten[k], ',', pruefung).hinweis,
                      TAntwortHinweis::Richtig)
                << g.antworten[k];
          }
          EXPECT_FALSE(g.rechenweg.empty()) << g.symbol;
        }
      }
}

// The Rechenweg works in the unit most givens are in; an answer asked in
// another ends its steps with its conversion, in a line of its own.
TEST(Loesung, DieAntwortInDerGefragtenEinheit) {
  const std::string gruppe(kZiffernabstand);
  const struct {
    const char* name;
    TEinheit gegeben;
    std::vector<std::string> schluss;  // the last line of V's steps, or none
  } faelle[] = {
      {"mm gegeben, cm³ gefragt", TEinheit::mm, {"V = 76" + gruppe + "000,00 mm³ = 76,00 cm³"}},
      {"cm gegeben, cm³ gefragt", TEinheit::cm, {}},
  };
  for (const auto& f : faelle) {
    const double k = f.gegeben == TEinheit::mm ? 10 : 1;
    Aufgabe a = Quadratstumpf(6 * k, 4 * k, 3 * k, {{nr::V}}, {76});
    for (TAngabe& g : a.gegeben) g.mass.einheit = f.gegeben;
    const TAufgabenLoesung l = AufgabeLoesen(a);
    ASSERT_EQ(l.gefragt.size(), 1u) << f.name;
    const std::vector<std::string>& weg = l.gefragt[0].rechenweg;
    ASSERT_FALSE(weg.empty()) << f.name << "\n" << Alles(l);
    // V's own formula ends the steps, or stands just before the conversion.
    const std::size_t formel = weg.size() - 1 - f.schluss.size();
    EXPECT_NE(weg[formel].find("V = h / 3 · "), std::string::npos) << f.name << "\n" << Alles(l);
    if (!f.schluss.empty()) {
      EXPECT_EQ(weg.back(), f.schluss[0]) << f.name << "\n" << Alles(l);
    }
  }
}

}  // namespace
}  // namespace fm::test
