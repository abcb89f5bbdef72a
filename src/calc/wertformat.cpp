/*
 * Writes numbers as text by rounding their decimal digits rather than the double. Exakt expands a
 * double into its full digit string and the position of the point, runde shortens that string, and
 * the format functions pick digits from it by place. Because the expansion is exact, a value is
 * rounded once only. Massstabtext works on an integer and needs none of this.
 */
#include "calc/wertformat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/fehler.h"

namespace fm {

void TDezimal::runde(int nachkomma) {
  const int behalten = stellen + nachkomma;
  if (behalten < 0) {
    ziffern.clear();
    return;
  }
  if (static_cast<std::size_t>(behalten) >= ziffern.size()) return;
  // The first dropped digit decides, so halves go away from zero.
  const bool auf = ziffern[behalten] >= '5';
  ziffern.resize(behalten);
  if (auf) {
    std::size_t i = ziffern.size();
    while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
    // All kept digits were nines, or none was kept: 9.996 to two places becomes 10, and 0.006
    // becomes 0.01.
    if (i == 0) {
      ziffern.insert(ziffern.begin(), '1');
      ++stellen;
    } else {
      ++ziffern[i - 1];
    }
  }
  while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
}

char TDezimal::ziffer(int p) const {
  const int i = stellen - 1 - p;
  // Place 0 is the units, -1 the tenths; places outside the stored digits read as 0.
  return i >= 0 && static_cast<std::size_t>(i) < ziffern.size() ? ziffern[i] : '0';
}

void TDezimal::ganzzahlAnhaengen(std::string& s) const {
  if (stellen <= 0) s += '0';
  for (int p = stellen - 1; p >= 0; --p) s += ziffer(p);
}

TDezimal Exakt(double v) {
  if (!std::isfinite(v)) throw TGleitkommaFehler(TGleitkommaFehler::Art::Ungueltig);
  TDezimal d;
  d.negativ = std::signbit(v);
  if (v == 0) return d;
  // 767 significant digits suffice for the exact value of any double.
  std::array<char, 800> buf;
  const auto [ende, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v),
                                        std::chars_format::scientific, 770);
  (void)ec;  // the buffer is large enough for any finite double
  // Form: d.ddd...e+XX
  char* e = buf.data();
  while (e != ende && *e != 'e') ++e;
  // The exact digits end long before the 770 asked for: only those up to
  // the last nonzero one are kept, found eight zeros at a time.
  const char* const anfang = buf.data() + 2;
  const char* letzte = e;
  while (letzte - anfang >= 8 && std::memcmp(letzte - 8, "00000000", 8) == 0) letzte -= 8;
  while (letzte != anfang && letzte[-1] == '0') --letzte;
  d.ziffern.assign(1, buf[0]);
  d.ziffern.append(anfang, static_cast<std::size_t>(letzte - anfang));
  int exponent = 0;
  const char* p = e + 1;
  // from_chars does not accept a leading plus.
  if (*p == '+') ++p;
  std::from_chars(p, ende, exponent);
  d.stellen = exponent + 1;
  return d;
}

std::string Wertformat(double v, char sep) {
  TDezimal d = Exakt(v);
  // Two decimals below 1000, six significant digits from there on: 12345.67 keeps one decimal.
  d.runde(d.stellen >= 4 ? 6 - d.stellen : 2);
  std::string s;
  // A negative value rounded away to nothing, such as -0.001, loses its sign.
  if (d.negativ && !d.ziffern.empty()) s += '-';
  // Tested after rounding, which can add a place: 999999.5 becomes 1E6.
  if (d.stellen <= 6) {
    d.ganzzahlAnhaengen(s);
    s += sep;
    s += d.ziffer(-1);
    s += d.ziffer(-2);
    return s;
  }
  s += d.ziffern[0];
  if (d.ziffern.size() > 1) {
    s += sep;
    s.append(d.ziffern, 1);
  }
  s += 'E';
  std::array<char, 8> exp;
  const auto ende = std::to_chars(exp.data(), exp.data() + exp.size(), d.stellen - 1).ptr;
  s.append(exp.data(), ende);
  return s;
}

std::string Eckenformat(double w) {
  TDezimal d = Exakt(w);
  // Absorbs small errors before the decimals are cut off: 5.9996 gives 6, but 5.9994 gives 5.
  d.runde(3);
  std::string s;
  if (d.negativ) s += '-';
  d.ganzzahlAnhaengen(s);
  return s;
}

std::string Massstabtext(int pos, char sep) {
  // Widened so that the magnitude of INT_MIN fits.
  const std::int64_t p = pos;
  const std::int64_t betrag = p < 0 ? -p : p;
  std::string s = "1:";
  // Written separately, since -5 / 10 is 0 and would lose the sign of -0.5.
  if (p < 0) s += '-';
  std::array<char, 24> buf;
  const auto ende = std::to_chars(buf.data(), buf.data() + buf.size(), betrag / 10).ptr;
  s.append(buf.data(), ende);
  s += sep;
  s += static_cast<char>('0' + betrag % 10);
  return s;
}

}  // namespace fm
