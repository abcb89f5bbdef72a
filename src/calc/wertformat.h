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

// The exact decimal value of a double: |v| = 0.ziffern x 10^stellen, without
// leading or trailing zeros; zero has no digits. Rounding works on this so
// that 0.015 (stored as 0.01499...) goes down and a half goes up exactly.
struct TDezimal {
  bool negativ = false;
  std::string ziffern;
  int stellen = 0;

  // Keeps the digits down to the place 10^-nachkomma, halves away from zero.
  void runde(int nachkomma);
  // The digit at the place 10^p.
  char ziffer(int p) const;
  // Integer digits, at least one.
  void ganzzahlAnhaengen(std::string& s) const;
};
// v as such; a NaN or infinity throws TGleitkommaFehler (Ungueltig).
TDezimal Exakt(double v);

}  // namespace fm
