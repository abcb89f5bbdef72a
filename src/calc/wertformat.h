#pragma once
// Numbers as the edits and labels show them. Independent of the C locale:
// the decimal separator is passed in, and nothing here uses the C library's
// number formatting.

#include <string>

namespace fm {

// A value with six significant digits and two decimals at most (whichever
// keeps fewer), halves rounded away from zero: "8,00", "123457,00", and from
// 1000000 on "1,23457E6" or "1E6". At most 12 characters. v must be finite;
// a NaN or infinity throws TGleitkommaFehler (Ungueltig).
std::string Wertformat(double v, char sep);

// The corner count: w rounded to three decimals, then cut at the point,
// with the sign kept ("-0" for -0.4). Finite w only, as above.
std::string Eckenformat(double w);

// The scale label "1:" + pos / 10 with one decimal, e.g. "1:0,5" for 5.
std::string Massstabtext(int pos, char sep);

}  // namespace fm
