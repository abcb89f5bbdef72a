/*
 * Tests the typeset form of numbers: Zahltext from a double, Editzahl from the text of an edit,
 * and OhneZiffernabstand, which closes the digit gaps again. TZahlstil carries the separator, the
 * number of decimals and whether the number is typeset with gaps and a true minus sign. Expected
 * texts write '_' for the narrow space, which Gruppen puts in. The last test ties Editzahl to
 * Wertformat by comparing the numbers their texts stand for.
 */
#include "calc/zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/fehler.h"
#include "calc/wertformat.h"

namespace fm {
namespace {

// "1_173_600,00" written with the narrow spaces the text has.
std::string Gruppen(std::string s) {
  std::string t;
  for (const char c : s) {
    // The narrow space is hard to tell from a normal one in source text, so the tables show it as
    // '_'.
    if (c == '_')
      t += kZiffernabstand;
    else
      t += c;
  }
  return t;
}

// The same text with a decimal point.
std::string MitPunkt(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

struct ZahlFall {
  const char* name;
  double wert;
  const char* text;  // with two decimals and a comma; '_' for a digit group's space
};

// Gaps start at five digits before the comma and are set after rounding: 99999.999 first carries
// to 100000.00 and then gets its gap. Up to and including 10^15 the number is written out; above
// that it becomes a power of ten, whose mantissa may carry as well: 9.996 rounds to 10.00, so the
// text is 1,00 · 10²¹.
const std::vector<ZahlFall> kZahlFaelle = {
    {"ganze Zahl", 8, "8,00"},
    {"vier Stellen ohne Lücke", 1256.6370614359173, "1256,64"},
    {"fünf Stellen mit Lücke", 29729.62, "29_729,62"},
    {"Volumen in mm³", 1173600, "1_173_600,00"},
    {"was die Eingabe auf sechs Stellen kürzt, bleibt ganz", 7576620.4, "7_576_620,40"},
    {"negativ mit echtem Minuszeichen", -12, "−12,00"},
    {"negativ mit Lücken", -1234567.891, "−1_234_567,89"},
    {"negativ, das null wird, verliert das Minus", -0.004, "0,00"},
    {"negative Null", -0.0, "0,00"},
    {"exakte Hälfte rundet vom Nullpunkt weg", 0.125, "0,13"},
    {"negative exakte Hälfte", -0.125, "−0,13"},
    {"2.675 ist gespeichert unter der Hälfte", 2.675, "2,67"},
    {"Übertrag über alle Stellen", 99999.999, "100_000,00"},
    {"10^15 noch ganz", 1e15, "1_000_000_000_000_000,00"},
    {"knapp über 10^15 als Potenz", 1.0000000000000002e15, "1,00 · 10¹⁵"},
    {"Potenz mit hochgestellten Ziffern", 1.1736e18, "1,17 · 10¹⁸"},
    {"Potenz rundet über", 9.996e20, "1,00 · 10²¹"},
    {"negative Potenz", -2.5e300, "−2,50 · 10³⁰⁰"},
    {"größter Wert", std::numeric_limits<double>::max(), "1,80 · 10³⁰⁸"},
    {"subnormal", std::numeric_limits<double>::denorm_min(), "0,00"},
};

TEST(Zahltext, BeispielwerteMitKommaUndPunkt) {
  for (const ZahlFall& f : kZahlFaelle) {
    const std::string komma = Gruppen(f.text);
    EXPECT_EQ(Zahltext(f.wert, ','), komma) << f.name;
    EXPECT_EQ(Zahltext(f.wert, '.'), MitPunkt(komma)) << f.name;
  }
}

// 1.0625 is an exact half at three decimals and goes up to 1,063, where rounding to even would
// give 1,062. 2.45 is stored slightly above the half and gives 2,5.
TEST(Zahltext, AndereNachkommastellen) {
  const struct {
    const char* name;
    double wert;
    int nachkomma;
    const char* text;
  } faelle[] = {
      {"ganzzahlig ohne Komma", 12345.5, 0, "12_346"},
      {"eine Stelle", 2.45, 1, "2,5"},
      {"drei Stellen", 1.0625, 3, "1,063"},
      {"negative Stellenzahl wie null", 7.6, -1, "8"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Zahltext(f.wert, TZahlstil{',', f.nachkomma, true}), Gruppen(f.text)) << f.name;
}

// Copied into a spreadsheet: a number it reads, without E.
TEST(Zahltext, UngesetztFuerTabellen) {
  // With the last field false the gaps go and the minus becomes the plain ASCII hyphen.
  const TZahlstil tabelle{',', 2, false};
  EXPECT_EQ(Zahltext(1173600, tabelle), "1173600,00");
  EXPECT_EQ(Zahltext(-1234.5, tabelle), "-1234,50");
}

TEST(Zahltext, NichtEndlicheWerteWerdenAbgelehnt) {
  for (const double v : {std::nan(""), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()})
    EXPECT_THROW(Zahltext(v, ','), TGleitkommaFehler) << v;
}

// Editzahl moves the comma within the digits of the text: 1,23457E6 has five decimals, so one zero
// is added and none remain, giving 1234570, while 1,2345678E3 keeps four decimals despite the
// style's two. Very large and very small numbers take the power form even in the table style. Text
// that is no number with this separator comes back unchanged.
TEST(Zahltext, EditzahlOhneE) {
  const TZahlstil text{',', 2, true}, tabelle{',', 2, false};
  const struct {
    const char* name;
    const char* edit;
    const char* gesetzt;
    const char* ungesetzt;
  } faelle[] = {
      {"Millionen aus der Eingabe", "1,23457E6", "1_234_570", "1234570"},
      {"glatte Million", "1E6", "1_000_000", "1000000"},
      {"negativ", "-8,50", "−8,50", "-8,50"},
      {"fünfstellig mit Nachkommastellen", "12345,70", "12_345,70", "12345,70"},
      {"Nachkommastellen bleiben hinter dem Exponenten", "1,2345678E3", "1234,5678", "1234,5678"},
      {"jenseits von 10^15", "7,5E15", "7,50 · 10¹⁵", "7,50 · 10¹⁵"},
      {"winzig", "1,5E-35", "1,50 · 10⁻³⁵", "1,50 · 10⁻³⁵"},
      {"null", "0,00", "0,00", "0,00"},
      {"keine Zahl", "–", "–", "–"},
      {"leer", "", "", ""},
      {"Ausdruck", "2*3", "2*3", "2*3"},
      {"anderes Trennzeichen ist keine Zahl", "1.5", "1.5", "1.5"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Editzahl(f.edit, text), Gruppen(f.gesetzt)) << f.name;
    // Gruppen changes nothing here, as no text in this column has a '_'.
    EXPECT_EQ(Editzahl(f.edit, tabelle), Gruppen(f.ungesetzt)) << f.name;
  }
}

// A gap closes only between a digit and a group of exactly three digits; two or four digits after
// it, or no digit before it, leave the space alone.
TEST(Zahltext, ZiffernabstandWirdGeschlossen) {
  const struct {
    const char* name;
    const char* text;
    const char* ohne;
  } faelle[] = {
      {"schmale Leerzeichen", "1\u202F173\u202F600,00 mm³", "1173600,00 mm³"},
      {"Leerzeichen", "29 729,62", "29729,62"},
      {"dünnes und geschütztes Leerzeichen", "12\u2009345\u00A0678", "12345678"},
      {"Einheit bleibt getrennt", "12 cm", "12 cm"},
      {"keine Dreiergruppe", "12 34", "12 34"},
      {"vier Ziffern danach", "1 2345", "1 2345"},
      {"am Anfang", " 123", " 123"},
  };
  for (const auto& f : faelle) EXPECT_EQ(OhneZiffernabstand(f.text), f.ohne) << f.name;
  // What Zahltext writes reads back closed up.
  EXPECT_EQ(OhneZiffernabstand(Zahltext(1234567.891, ',')), "1234567,89");
}

// Whatever the edit shows reads back as the same number without E.
TEST(Zahltext, EditzahlStimmtMitDemWertUeberein) {
  for (const double v : {1234567.0, -9876543.21, 999999.5, 1e14 + 0.5, 3.25, -0.004}) {
    const std::string edit = Wertformat(v, ',');
    // Unset style, because std::stod would stop at a narrow space and reject the true minus sign.
    const std::string voll = Editzahl(edit, TZahlstil{',', 2, false});
    EXPECT_EQ(voll.find('E'), std::string::npos) << edit;
    // The comparison is with the edit and not with v, since the edit is already rounded: 1234567
    // shows as 1,23457E6, which stands for 1234570.
    EXPECT_DOUBLE_EQ(std::stod(MitPunkt(voll)), std::stod(MitPunkt(edit))) << edit << " / " << voll;
  }
}

}  // namespace
}  // namespace fm
