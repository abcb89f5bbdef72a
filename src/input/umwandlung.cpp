#include "input/umwandlung.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/fehler.h"

namespace fm {
namespace {

bool IstLeer(char c) {
  return c == ' ' || c == '\t';
}
bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// More digits than any double needs to round correctly (767); the rest of a
// longer text only matters through whether it is all zeros.
constexpr std::size_t kMaxZiffern = 800;

// Exponents are capped far beyond the double range, so that neither a huge
// exponent nor a huge count of digits can overflow the arithmetic below.
constexpr long long kMaxExponent = 1'000'000'000'000LL;

}  // namespace

std::size_t ZahlLesen(std::string_view text, char sep, TZiffern& z) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  const auto ungueltig = [&] { return TUmwandlungsFehler(std::string(text)); };
  z = TZiffern{};

  while (i < n && IstLeer(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) z.negativ = text[i++] == '-';

  // |value| = 0.ziffern x 10^stellen, leading zeros dropped.
  bool ziffernDa = false;
  const auto ziffernLesen = [&](bool vorKomma) {
    while (i < n && IstZiffer(text[i])) {
      const char c = text[i++];
      ziffernDa = true;
      if (z.ziffern.empty() && c == '0') {
        if (!vorKomma) --z.stellen;
        continue;
      }
      if (vorKomma) ++z.stellen;
      if (z.ziffern.size() < kMaxZiffern) {
        z.ziffern += c;
      } else if (c != '0') {
        z.restNichtNull = true;
      }
    }
  };
  ziffernLesen(true);
  if (i < n && text[i] == sep) {
    ++i;
    ziffernLesen(false);
  }
  if (!ziffernDa) throw ungueltig();

  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegativ = text[i++] == '-';
    if (i == n || !IstZiffer(text[i])) throw ungueltig();
    long long exponent = 0;
    while (i < n && IstZiffer(text[i])) {
      if (exponent < kMaxExponent) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    z.stellen += expNegativ ? -exponent : exponent;
  }
  if (z.ziffern.empty()) z.stellen = 0;
  return i;
}

double ZiffernZuZahl(const TZiffern& z) {
  const double null = z.negativ ? -0.0 : 0.0;
  if (z.ziffern.empty()) return null;
  // 0.1 x 10^310 is beyond the largest double; 10^-330 below half the
  // smallest subnormal.
  if (z.stellen > 310) throw TGleitkommaFehler(TGleitkommaFehler::Art::Ueberlauf);
  if (z.stellen < -330) return null;

  // A nonzero digit after the kept ones moves a value off an exact half.
  std::string kanonisch = "0." + z.ziffern;
  if (z.restNichtNull) kanonisch += '1';
  kanonisch += 'e';
  char exp[24];
  kanonisch.append(exp, std::to_chars(exp, exp + sizeof exp, z.stellen).ptr);

  double wert = 0;
  const auto [ende, ec] =
      std::from_chars(kanonisch.data(), kanonisch.data() + kanonisch.size(), wert);
  (void)ende;
  if (ec == std::errc::result_out_of_range) {
    if (z.stellen > 0) throw TGleitkommaFehler(TGleitkommaFehler::Art::Ueberlauf);
    return null;
  }
  return z.negativ ? -wert : wert;
}

double TextZuZahl(std::string_view text, char sep) {
  TZiffern z;
  std::size_t i = ZahlLesen(text, sep, z);
  while (i < text.size() && IstLeer(text[i])) ++i;
  if (i != text.size()) throw TUmwandlungsFehler(std::string(text));
  return ZiffernZuZahl(z);
}

std::int32_t EckenAusWert(double w) {
  // Beyond 64 bits the integer part does not exist as an integer at all;
  // between 32 and 64 bits it would wrap into a wrong count. Both are refused.
  const double t = std::trunc(w);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) {
    throw TGleitkommaFehler(TGleitkommaFehler::Art::Ungueltig);
  }
  return static_cast<std::int32_t>(t);
}

}  // namespace fm
