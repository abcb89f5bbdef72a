/*
 * Tests the texts made from numbers: Wertformat for quantities, Eckenformat for the corner count
 * and Massstabtext for the scale. Expected texts are written with a comma, and MitPunkt derives
 * the point version, so one table covers both separators. The value table is run a second time
 * under a German locale, where the results must not change.
 */
#include "calc/wertformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/fehler.h"
#include "deutsches_gebietsschema.h"

namespace fm {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

// The same text with the other decimal separator.
std::string MitPunkt(std::string s) {
  // Replacing every comma is enough, as the tables use it only as the decimal sign.
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

struct WertFall {
  const char* name;
  double wert;
  const char* text;  // with a decimal comma
};

// Two limits work together, two decimals and six significant digits: 12345.678 becomes 12345.7 and
// is then padded to 12345,70. From the seventh digit before the comma on, the E form takes over,
// decided after rounding, so 999999.5 is already 1E6. Halves are judged on the stored double:
// 0.125 is exact and goes to 0,13, while 0.015 is stored slightly lower and gives 0,01.
const std::vector<WertFall> kWertFaelle = {
    {"ganze Zahl", 8, "8,00"},
    {"kleiner Wert rundet auf ein Hundertstel", 0.006, "0,01"},
    {"kleiner Wert rundet auf null", 0.004, "0,00"},
    {"negativer Wert, der null wird, verliert das Minus", -0.004, "0,00"},
    {"negative Null", -0.0, "0,00"},
    {"Null", 0.0, "0,00"},
    {"sechs Stellen begrenzen die Nachkommastellen", 12345.678, "12345,70"},
    {"sechs Stellen runden vor dem Komma", 123456.78, "123457,00"},
    {"knapp unter einer Million", 999999.49, "999999,00"},
    {"Übertrag in die siebte Stelle", 999999.5, "1E6"},
    {"negativer Übertrag in die siebte Stelle", -999999.5, "-1E6"},
    {"Übertrag bleibt fest", 99999.995, "100000,00"},
    {"wissenschaftlich", 1234567, "1,23457E6"},
    {"wissenschaftlich negativ", -1234567, "-1,23457E6"},
    {"eine Million", 1000000, "1E6"},
    {"Hälfte in der sechsten Stelle rundet auf", 1000005, "1,00001E6"},
    {"keine Nullen am Ende", 7.5e15, "7,5E15"},
    {"gespeichert knapp unter 1e23", 1e23, "1E23"},
    {"größter Wert", kMax, "1,79769E308"},
    {"kleinster Wert", -kMax, "-1,79769E308"},
    {"subnormal", kSubnormal, "0,00"},
    {"negativ subnormal", -kSubnormal, "0,00"},
    {"exakte Hälfte rundet vom Nullpunkt weg", 0.125, "0,13"},
    {"negative exakte Hälfte", -0.125, "-0,13"},
    {"0.015 ist gespeichert unter der Hälfte", 0.015, "0,01"},
    {"2.675 ist gespeichert unter der Hälfte", 2.675, "2,67"},
    {"1234.565 ist gespeichert über der Hälfte", 1234.565, "1234,57"},
    {"-0.005 ist gespeichert über der Hälfte", -0.005, "-0,01"},
    {"knapp unter 0.005", 0.004999999999999999, "0,00"},
};

TEST(Wertformat, BeispielwerteMitKommaUndPunkt) {
  for (const auto& f : kWertFaelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Wertformat(f.wert, ','), f.text);
    EXPECT_EQ(Wertformat(f.wert, '.'), MitPunkt(f.text));
  }
}

TEST(Wertformat, NichtEndlicheWerteWerdenAbgelehnt) {
  for (double v :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(Wertformat(v, ','), TGleitkommaFehler) << v;
  }
}

// Rounding to three decimals comes first and the cut second: 6.9996 becomes 7.000 and then 7,
// whereas 6.7 becomes 6.700 and then 6. The sign survives the cut, so -0.4 gives -0, unlike in
// Wertformat.
TEST(Eckenformat, DreiNachkommastellenDannAbgeschnitten) {
  const struct {
    const char* name;
    double wert;
    const char* text;
  } faelle[] = {
      {"ganze Zahl", 4, "4"},
      {"Bruch wird abgeschnitten", 6.7, "6"},
      {"rundet auf drei Stellen zur nächsten Zahl", 6.9996, "7"},
      {"6.9995 ist gespeichert über der Hälfte", 6.9995, "7"},
      {"3.9995 ist gespeichert unter der Hälfte", 3.9995, "3"},
      {"negativ", -2, "-2"},
      {"negativer Bruch behält das Minus", -0.4, "-0"},
      {"Null", 0, "0"},
      {"2 hoch 63", 9223372036854775808.0, "9223372036854775808"},
      {"minus 2 hoch 63", -9223372036854775808.0, "-9223372036854775808"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Eckenformat(f.wert), f.text);
  }
}

// The position counts tenths. For -5 the whole part is 0 and carries no sign, so the minus must be
// written separately; the smallest int has no positive counterpart in int, so its digits cannot
// come from simply negating it.
TEST(Massstabtext, ZehntelMitEinerNachkommastelle) {
  const struct {
    int pos;
    const char* text;
  } faelle[] = {
      {10, "1:1,0"},
      {5, "1:0,5"},
      {0, "1:0,0"},
      {100, "1:10,0"},
      {37, "1:3,7"},
      {-5, "1:-0,5"},
      {std::numeric_limits<int>::min(), "1:-214748364,8"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pos);
    EXPECT_EQ(Massstabtext(f.pos, ','), f.text);
    EXPECT_EQ(Massstabtext(f.pos, '.'), MitPunkt(f.text));
  }
}

TEST(Wertformat, UnabhaengigVomDeutschenGebietsschema) {
  test::DeutschesGebietsschema de;
  if (!de.aktiv()) GTEST_SKIP() << "no German locale installed";
  for (const auto& f : kWertFaelle) {
    SCOPED_TRACE(f.name);
    // Only the point is checked here, because a comma could come from the locale unnoticed.
    EXPECT_EQ(Wertformat(f.wert, '.'), MitPunkt(f.text));
  }
  EXPECT_EQ(Eckenformat(6.7), "6");
  EXPECT_EQ(Massstabtext(5, '.'), "1:0.5");
}

}  // namespace
}  // namespace fm
