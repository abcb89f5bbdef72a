#pragma once
// The edits' texts as numbers. Independent of the C locale: the decimal
// separator is passed in, and nothing here uses the C library's parsing.

#include <cstdint>
#include <string_view>

namespace fm {

// Accepts blanks (space, tab), a sign, digits with at most one sep, an
// exponent (E or e, sign, digits) and blanks; nothing else. A refused text
// throws TUmwandlungsFehler with the text as typed; a number beyond a double
// throws TGleitkommaFehler (Ueberlauf); a number too small for a double
// becomes 0 or a subnormal with its sign. Correctly rounded for texts of
// any length.
double TextZuZahl(std::string_view text, char sep);

// The corner count: the integer part of w, toward zero. A part outside the
// 32-bit range throws TGleitkommaFehler (Ungueltig).
std::int32_t EckenAusWert(double w);

}  // namespace fm
