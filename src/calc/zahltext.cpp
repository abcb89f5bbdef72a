/*
 * Writes numbers as a reader sees them, and closes digit groups up again in typed text. The double
 * and the edit text both end up as a TDezimal, a digit string with the place of its point, and
 * Gross then sends it to Voll or to Potenz. Editzahl takes its digits straight from the text
 * without going through a double, so the shown digits and decimals are kept until Potenz rounds.
 * OhneZiffernabstand works the other way and knows nothing of the style; it looks just at the
 * characters around a blank.
 */
#include "calc/zahltext.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "calc/wertformat.h"

namespace fm {

namespace {

// Beyond this many digits before the point a number gets a power of ten.
constexpr int kGanzeStellenMax = 16;  // 10^15 has sixteen
// An edit's number with more decimals than this as well (1,5E-35).
constexpr int kNachkommaMax = 15;

std::string Hochgestellt(int n) {
  static constexpr std::string_view kZiffern[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string t = n < 0 ? "⁻" : "";
  const std::string z = std::to_string(n < 0 ? -n : n);
  for (const char c : z) t += kZiffern[c - '0'];
  return t;
}

// Zero has no digits, so a value like -0.001 rounded to two decimals loses its sign here and shows
// as 0,00.
std::string Vorzeichen(const TDezimal& d, const TZahlstil& s) {
  if (!d.negativ || d.ziffern.empty()) return "";
  return s.gesetzt ? "−" : "-";
}

// d, rounded to `nachkomma` decimals already, in full.
std::string Voll(const TDezimal& d, int nachkomma, const TZahlstil& s) {
  std::string t = Vorzeichen(d, s);
  // Below 1 stellen is 0 or negative (0.05 is 0.5 x 10^-1); the minimum of 1 gives the leading
  // zero.
  const int ganz = std::max(d.stellen, 1);
  // Groups are cut after the places 10^3, 10^6 and so on, counted from the point: 1173600 becomes
  // 1 173 600.
  const bool gruppen = s.gesetzt && ganz >= 5;
  for (int p = ganz - 1; p >= 0; --p) {
    t += d.ziffer(p);
    if (gruppen && p > 0 && p % 3 == 0) t += kZiffernabstand;
  }
  if (nachkomma > 0) t += s.sep;
  for (int p = -1; p >= -nachkomma; --p) t += d.ziffer(p);
  return t;
}

// d with three significant digits and a power of ten: "1,17 · 10¹⁸".
std::string Potenz(TDezimal d, const TZahlstil& s) {
  // The first digit stands at 10^(stellen - 1) and the third at 10^(stellen - 3), hence 3 -
  // stellen decimals; for 1.17 x 10^18 that is 3 - 19 = -16.
  d.runde(3 - d.stellen);  // three significant digits
  // Read after rounding, because a carry moves the first digit up: 9.996 x 10^17 becomes 1,00 with
  // exponent 18.
  const int exponent = d.stellen - 1;
  std::string t = Vorzeichen(d, s);
  t += d.ziffer(exponent);
  t += s.sep;
  t += d.ziffer(exponent - 1);
  t += d.ziffer(exponent - 2);
  return t + " · 10" + Hochgestellt(exponent);
}

// 10^15 is 0.1 x 10^16, so it has stellen 16 and the single digit 1; with sixteen places any other
// digit string is larger.
bool Gross(const TDezimal& d) {
  return d.stellen > kGanzeStellenMax || (d.stellen == kGanzeStellenMax && d.ziffern != "1");
}

}  // namespace

std::string Zahltext(double v, const TZahlstil& s) {
  const int nachkomma = std::max(0, s.nachkomma);
  TDezimal d = Exakt(v);
  // Tested before rounding, so 999999999999999.999 stays in full even though it rounds up to
  // 10^15.
  if (Gross(d)) return Potenz(d, s);
  d.runde(nachkomma);
  return Voll(d, nachkomma, s);
}

std::string Zahltext(double v, char sep) {
  return Zahltext(v, TZahlstil{sep, 2, true});
}

std::string Editzahl(std::string_view text, const TZahlstil& s) {
  // [-]digits[sep digits][E[-]digits], the form Wertformat and the unit
  // conversion write.
  std::size_t i = 0;
  const auto ziffern = [&] {
    const std::size_t von = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return text.substr(von, i - von);
  };
  TDezimal d;
  d.negativ = i < text.size() && text[i] == '-';
  if (d.negativ) ++i;
  const std::string_view ganz = ziffern();
  std::string_view bruch;
  if (i < text.size() && text[i] == s.sep) {
    ++i;
    bruch = ziffern();
  }
  int exponent = 0;
  if (i < text.size() && text[i] == 'E') {
    ++i;
    const bool minus = i < text.size() && text[i] == '-';
    if (minus) ++i;
    const std::string_view e = ziffern();
    // Four digits keep stoi and the sums with exponent well inside int; a longer exponent returns
    // the text unchanged.
    if (e.empty() || e.size() > 4) return std::string(text);
    exponent = std::stoi(std::string(e)) * (minus ? -1 : 1);
  }
  if (ganz.empty() || i != text.size()) return std::string(text);
  d.ziffern = std::string(ganz) + std::string(bruch);
  // For 1,23457E6 the digits are 123457 and stellen is 1 + 6 = 7, which is 1234570.
  d.stellen = static_cast<int>(ganz.size()) + exponent;
  // A text of zeros finds nothing, and min turns npos into the full length, so the digits end up
  // empty as zero requires. In 0,05 two zeros go and stellen falls from 1 to -1.
  const std::size_t null = std::min(d.ziffern.find_first_not_of('0'), d.ziffern.size());
  d.ziffern.erase(0, null);
  d.stellen -= static_cast<int>(null);
  while (!d.ziffern.empty() && d.ziffern.back() == '0') d.ziffern.pop_back();
  // The exponent uses up decimals or adds them: 1,23457E6 keeps none, 1,5E-35 would need 36 and so
  // goes to Potenz.
  const int nachkomma = std::max(0, static_cast<int>(bruch.size()) - exponent);
  if (Gross(d) || (nachkomma > kNachkommaMax && !d.ziffern.empty())) return Potenz(d, s);
  return Voll(d, nachkomma, s);
}

std::string OhneZiffernabstand(std::string_view text) {
  static constexpr std::string_view kAbstaende[] = {" ", "\u202F", "\u2009", "\u00A0"};
  const auto ziffer = [&](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  std::string t;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 0;
    for (const std::string_view a : kAbstaende)
      if (text.substr(i, a.size()) == a) n = a.size();
    const std::size_t j = i + n;
    // Exactly three digits must follow, so "1 2345" keeps its blank. The digit before is looked up
    // in the input, not in t, which lets "1 234 567" close up at both gaps.
    if (n > 0 && i > 0 && ziffer(i - 1) && ziffer(j) && ziffer(j + 1) && ziffer(j + 2) &&
        !ziffer(j + 3)) {
      i = j;
      continue;
    }
    t += text[i++];
  }
  return t;
}

}  // namespace fm
