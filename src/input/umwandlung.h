#pragma once
// The edits' texts as numbers. Independent of the C locale: the decimal
// separator is passed in, and nothing here uses the C library's parsing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fm {

// Accepts blanks (space, tab), a sign, digits with at most one sep, an
// exponent (E or e, sign, digits) and blanks; nothing else. A refused text
// throws TUmwandlungsFehler with the text as typed; a number beyond a double
// throws TGleitkommaFehler (Ueberlauf); a number too small for a double
// becomes 0 or a subnormal with its sign. Correctly rounded for texts of
// any length.
double TextZuZahl(std::string_view text, char sep);

// A number as typed: |value| = 0.ziffern x 10^stellen, without leading
// zeros (zero has no digits); restNichtNull marks nonzero digits beyond
// the ones kept, which only matter for rounding.
struct TZiffern {
  bool negativ = false;
  std::string ziffern;
  bool restNichtNull = false;
  long long stellen = 0;
};

// Reads the number at the start of text with the grammar of TextZuZahl, up
// to its last digit; returns where it ends. Throws TUmwandlungsFehler with
// the whole text where no number starts.
std::size_t ZahlLesen(std::string_view text, char sep, TZiffern& z);
// The nearest double; beyond a double TGleitkommaFehler (Ueberlauf).
double ZiffernZuZahl(const TZiffern& z);

// The corner count: the integer part of w, toward zero. A part outside the
// 32-bit range throws TGleitkommaFehler (Ungueltig).
std::int32_t EckenAusWert(double w);

}  // namespace fm
