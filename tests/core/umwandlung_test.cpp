/*
 * Tests the reading of typed numbers by TextZuZahl, the cut to a 32-bit corner count by
 * EckenAusWert and the round trip through Wertformat. Valid texts sit in one table written with
 * commas; Mit swaps in the separator under test, so both separators run over the same rows.
 * Failing calls go through Meldung, which turns the expected exception into its text. Unreadable
 * text has to raise TUmwandlungsFehler, while a number too large for a double or for 32 bits has
 * to raise TGleitkommaFehler.
 */
#include "input/umwandlung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/fehler.h"
#include "calc/wertformat.h"
#include "deutsches_gebietsschema.h"

namespace fm {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

// The text with sep in place of every comma.
std::string Mit(std::string s, char sep) {
  std::replace(s.begin(), s.end(), ',', sep);
  return s;
}

std::string Nullen(std::size_t n) {
  return std::string(n, '0');
}

// The message of the error of type E that f throws.
template <class E, class F>
std::string Meldung(F f) {
  // Only E is caught: an exception of another type escapes and fails the test, so a comparison of
  // messages checks the type too. If f returns normally, the placeholder below matches no expected
  // message.
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(no error)";
}

// The exact half between 1 and the next double.
const std::string kHalbeEinheit = "1,00000000000000011102230246251565404236316680908203125";

struct ZahlFall {
  std::string name;
  std::string text;  // with a decimal comma
  // Compared exactly, without tolerance, so the reader must round correctly to the last bit.
  double wert;
};

// Filled at start-up from kHalbeEinheit, which must therefore stay defined above it. The long rows
// catch readers that cut digits or clamp the exponent early: in "0," + 1000 zeros + "1e1005" the 1
// stands at place 1001 after the comma, so the value is 10^(1005-1001) = 10000. The exact half
// goes to the even neighbour 1, but a single 1 a thousand zeros later lifts it above the half and
// must round up.
const std::vector<ZahlFall> kGueltig = {
    {"ganze Zahl", "8", 8},
    {"Dezimalbruch", "8,5", 8.5},
    {"Leerraum, Vorzeichen und Exponent", " \t-8,5e1\t ", -85},
    {"Plus", "+8", 8},
    {"nur Nachkommastellen", ",5", 0.5},
    {"Trennzeichen am Ende", "5,", 5},
    {"großes E mit Plus", "1,5E+3", 1500},
    {"kleines e mit Minus", "15e-1", 1.5},
    {"wissenschaftliche Anzeige", "1,23457E6", 1234570},
    {"führende Nullen", "007,50", 7.5},
    {"negative Null", "-0", -0.0},
    {"größter Wert", "1,7976931348623157e308", kMax},
    {"kleinster subnormaler Wert", "4,9406564584124654e-324",
     std::numeric_limits<double>::denorm_min()},
    {"Unterlauf wird null", "1e-400", 0},
    {"negativer Unterlauf wird negative Null", "-1e-400", -0.0},
    {"riesiger negativer Exponent", "1e-99999999999999999999", 0},
    {"Null mit riesigem Exponenten", "0e99999999999999999999", 0},
    {"Exponent gleicht führende Nachkommanullen aus", "0," + Nullen(1000) + "1e1005", 10000},
    {"exakte Hälfte rundet zur geraden Zahl", kHalbeEinheit, 1},
    {"eine Eins weit hinter der Hälfte rundet auf", kHalbeEinheit + Nullen(1000) + "1",
     std::nextafter(1.0, 2.0)},
    {"Megabyte an Ziffern", "1" + Nullen(1'000'000) + "e-1000000", 1},
    {"Megabyte an Nachkommanullen", "," + Nullen(1'000'000) + "25e1000001", 2.5},
};

TEST(TextZuZahl, GueltigeTexteMitKommaUndPunkt) {
  for (char sep : {',', '.'}) {
    for (const auto& f : kGueltig) {
      SCOPED_TRACE(f.name + " mit '" + sep + "'");
      const double x = TextZuZahl(Mit(f.text, sep), sep);
      EXPECT_EQ(x, f.wert);
      // 0.0 and -0.0 compare equal, so the sign needs its own check for "-0" and "-1e-400".
      EXPECT_EQ(std::signbit(x), std::signbit(f.wert));
    }
  }
}

TEST(TextZuZahl, UngueltigeTexteNennenDenTextWieEingegeben) {
  const struct {
    const char* name;
    // A std::string and not a char pointer, because two rows contain a NUL and need an explicit
    // length; from a plain literal "1\0" would arrive as the valid text "1".
    std::string text;  // with a decimal comma
  } faelle[] = {
      {"leer", ""},
      {"nur Leerraum", " \t"},
      {"Buchstaben", "abc"},
      {"nur Trennzeichen", ","},
      {"nur Vorzeichen", "-"},
      {"Vorzeichen und Trennzeichen", "+,"},
      {"zwei Trennzeichen", "1,2,3"},
      {"Tausendertrennung mit Leerzeichen", "1 000"},
      {"Leerzeichen nach dem Vorzeichen", "- 1"},
      {"zwei Vorzeichen", "+-1"},
      {"Vorzeichen am Ende", "1-"},
      {"unendlich", "inf"},
      {"minus unendlich", "-inf"},
      {"keine Zahl", "nan"},
      {"hexadezimal", "0x1p3"},
      {"Exponent ohne Ziffern", "1e"},
      {"Exponent nur mit Vorzeichen", "1e+"},
      {"Exponent ohne Mantisse", "e5"},
      {"Exponent nach bloßem Trennzeichen", ",e5"},
      {"Leerzeichen im Exponenten", "1e 5"},
      {"Bruch im Exponenten", "1e5,5"},
      {"zwei Exponenten", "1E5E5"},
      {"Unterstrich", "1_000"},
      {"Apostroph", "1'000"},
      {"Typendung", "1d"},
      {"Zeilenumbruch ist kein Leerraum", "\n1"},
      {"Wagenrücklauf am Ende", "1\r"},
      {"geschütztes Leerzeichen", "1\xC2\xA0"},
      {"arabisch-indische Ziffer", "\xD9\xA1"},
      {"breite Ziffer", "\xEF\xBC\x98"},
      {"Nullzeichen am Ende", std::string("1\0", 2)},
      {"Nullzeichen am Anfang", std::string(1, '\0') + "1"},
      {"Leerraum bleibt in der Meldung", " x "},
  };
  for (char sep : {',', '.'}) {
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::string(f.name) + " mit '" + sep + "'");
      const std::string text = Mit(f.text, sep);
      // A C string: a NUL in the text ends the message there.
      const std::string meldung = "'" + text + "' ist kein gültiger Gleitkommawert";
      // Both sides end at the first NUL: for "1" followed by NUL the expected message is just '1
      // with its opening quote.
      EXPECT_EQ(Meldung<TUmwandlungsFehler>([&] { TextZuZahl(text, sep); }), meldung.c_str());
    }
  }
}

// The test above builds its expectation from the input; here the whole message is spelled out.
TEST(TextZuZahl, MeldungstexteWoertlich) {
  EXPECT_EQ(Meldung<TUmwandlungsFehler>([] { TextZuZahl("abc", ','); }),
            "'abc' ist kein gültiger Gleitkommawert");
  EXPECT_EQ(Meldung<TUmwandlungsFehler>([] { TextZuZahl("", ','); }),
            "'' ist kein gültiger Gleitkommawert");
}

TEST(TextZuZahl, DasAndereTrennzeichenWirdAbgelehnt) {
  const struct {
    char sep;
    const char* fremd;
    const char* eigen;
  } faelle[] = {
      {',', "8.5", "8,5"},
      {'.', "8,5", "8.5"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.sep);
    EXPECT_THROW(TextZuZahl(f.fremd, f.sep), TUmwandlungsFehler);
    EXPECT_EQ(TextZuZahl(f.eigen, f.sep), 8.5);
  }
  // With both separators in one text, the foreign one is not skipped as digit grouping either.
  EXPECT_THROW(TextZuZahl("1.000,5", ','), TUmwandlungsFehler);
  EXPECT_THROW(TextZuZahl("1,000.5", '.'), TUmwandlungsFehler);
}

// The digits and the exponent count together: "0," + 500 zeros + "1e900" is 10^(900-501) = 1e399,
// still beyond the largest double of about 1.8e308. 1,7976931348623159e308 lies more than half a
// step above that largest double, so it cannot round back down to it.
TEST(TextZuZahl, UeberlaufJenseitsDesDoubleBereichs) {
  const struct {
    const char* name;
    std::string text;
  } faelle[] = {
      {"großer Exponent", "1e400"},
      {"negativ", "-1e999"},
      {"400-stellige Ganzzahl", "1" + Nullen(399)},
      {"riesiger Exponent", "1e99999999999999999999"},
      {"knapp über dem größten Wert", "1,7976931348623159e308"},
      {"Nachkommanullen gleichen den Exponenten nicht aus", "0," + Nullen(500) + "1e900"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Meldung<TGleitkommaFehler>([&] { TextZuZahl(f.text, ','); }), "Gleitkommaüberlauf");
  }
}

// The fraction is dropped before the range matters, so 2147483647.9 still gives the largest 32-bit
// value and -2147483648.9 the smallest. Flooring would turn -0.4 into -1 and -2.5 into -3.
TEST(EckenAusWert, GanzzahlanteilZurNullHin) {
  const struct {
    double wert;
    std::int32_t ecken;
  } faelle[] = {
      {-0.4, 0},
      {6.9, 6},
      {-2.5, -2},
      {0, 0},
      {2147483647.9, 2147483647},
      {-2147483648.9, -2147483648},
  };
  for (const auto& f : faelle) EXPECT_EQ(EckenAusWert(f.wert), f.ecken) << f.wert;
}

// The limit is 32 bits, not 64: 9.0e18 would fit a 64-bit integer and must be refused all the
// same, not cut down to its low bits. 2147483648.0 and -2147483649.0 are the first whole numbers
// outside on either side.
TEST(EckenAusWert, AusserhalbVon32BitUngueltig) {
  const struct {
    const char* name;
    double wert;
  } faelle[] = {
      {"knapp über 32 Bit", 2147483648.0}, {"knapp unter 32 Bit", -2147483649.0},
      {"passt in 64 Bit", 9.0e18},         {"2 hoch 63", 9223372036854775808.0},
      {"weit jenseits", -1e300},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Meldung<TGleitkommaFehler>([&] { EckenAusWert(f.wert); }),
              "Ungültige Gleitkommaoperation");
  }
}

// A value typed with three decimals is shown with two and read back so.
TEST(Rundreise, EingabeMitDreiStellenWirdZweistellig) {
  for (char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    const std::string angezeigt = Wertformat(TextZuZahl(Mit("8,123", sep), sep), sep);
    EXPECT_EQ(angezeigt, Mit("8,12", sep));
    // The third decimal is gone for good: the value read back is the double nearest 8.12, not
    // 8.123.
    EXPECT_EQ(TextZuZahl(angezeigt, sep), 8.12);
    EXPECT_EQ(Wertformat(TextZuZahl(angezeigt, sep), sep), angezeigt);
  }
}

// Every shown text reads back to a value that shows the same text.
TEST(Rundreise, ZufaelligeWerteAllerGroessenordnungen) {
  // A fixed seed gives the same values in every run, so a failure can be repeated.
  std::mt19937_64 zufall(20240611);
  std::vector<double> werte;
  // Random bit patterns cover every exponent, subnormals included.
  for (int i = 0; i < 20000; ++i) {
    const double v = std::bit_cast<double>(zufall());
    // Patterns that are NaN or infinite are left out, since Wertformat throws for them.
    if (std::isfinite(v)) werte.push_back(v);
  }
  // Short decimals land on and next to the rounding halves.
  for (int i = 0; i < 20000; ++i) {
    // The remainder is 0 to 20,000,000, shifted to -10,000,000 to 10,000,000. The cast comes
    // before the subtraction because the unsigned remainder would wrap below zero.
    const auto mantisse = static_cast<double>(zufall() % 20'000'001) - 10'000'000;
    // Divides by 10^0 to 10^11; a mantissa of 1005 over 10^3, for example, gives 1.005, right
    // beside a half at two decimals.
    werte.push_back(mantisse / std::pow(10.0, static_cast<double>(zufall() % 12)));
  }
  for (char sep : {',', '.'}) {
    for (double v : werte) {
      const std::string text = Wertformat(v, sep);
      // ASSERT stops at the first bad value instead of reporting thousands of them.
      ASSERT_LE(text.size(), 20u) << v;
      const double gelesen = TextZuZahl(text, sep);
      // Texts are compared, not numbers, because display loses digits: 1234567 shows as 1,23457E6,
      // reads back as 1234570 and must show as 1,23457E6 again.
      ASSERT_EQ(Wertformat(gelesen, sep), text) << v;
    }
  }
}

TEST(TextZuZahl, UnabhaengigVomDeutschenGebietsschema) {
  test::DeutschesGebietsschema de;
  if (!de.aktiv()) GTEST_SKIP() << "no German locale installed";
  for (const auto& f : kGueltig) {
    SCOPED_TRACE(f.name);
    // Only the point is tried, since a German locale has the comma as its decimal sign: a
    // conversion that asked the locale would stop at the point.
    EXPECT_EQ(TextZuZahl(Mit(f.text, '.'), '.'), f.wert);
  }
  // The reverse case: the comma is the locale's own sign, yet it must be refused when sep is a
  // point.
  EXPECT_THROW(TextZuZahl("8,5", '.'), TUmwandlungsFehler);
  EXPECT_THROW(TextZuZahl("1e400", '.'), TGleitkommaFehler);
  EXPECT_EQ(EckenAusWert(6.9), 6);
}

}  // namespace
}  // namespace fm
