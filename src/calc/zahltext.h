#pragma once
// Numbers as a person reads them: solutions, worksheets, copied values,
// status texts. Never in E-notation; the edits keep Wertformat.
//
// One rounding rule for every shown answer: half away from zero on the
// exact decimal value of the double (0.125 gives 0,13; 2.675, stored as
// 2.67499…, gives 2,67).

#include <string>
#include <string_view>

namespace fm {

// Between digit groups: U+202F, the narrow no-break space. As thin as
// U+2009, but no line breaks inside it, and the sheets wrap their lines.
inline constexpr std::string_view kZiffernabstand = "\u202F";

// How a number is written.
struct TZahlstil {
  char sep = ',';
  int nachkomma = 2;
  // Digit groups and "−" (U+2212) as a text sets them, the sign the
  // Rechenweg's formulas write for minus too; without, plain digits and
  // '-', as a spreadsheet reads a pasted number.
  bool gesetzt = true;
};

// v rounded to s.nachkomma decimals. Up to 10^15 in full, the integer part
// grouped by threes from five digits on ("1256,64", "1 173 600,00"; four
// digits stay together, as schools write them); beyond, three significant
// digits and a power of ten: "1,17 · 10¹⁸". No sign on a value that
// rounds to zero. A NaN or infinity throws TGleitkommaFehler (Ungueltig).
std::string Zahltext(double v, const TZahlstil& s);
// The same with two decimals and the given separator, as answers show it.
std::string Zahltext(double v, char sep);

// A number as an edit shows it (Wertformat: "1,23457E6", "-8,50") in
// style s, with the decimals it has ("1 234 570", "−8,50"); s.nachkomma is
// not used. Any other text (empty, "–", a typed expression) as it is.
std::string Editzahl(std::string_view text, const TZahlstil& s);

// A typed number with its digit groups closed up, so that what a solution
// shows reads back: a blank, a thin or a narrow (no-break) space between a
// digit and three more digits goes ("29 729,62 cm³" → "29729,62 cm³");
// any other blank stays ("12 cm", "1 2").
std::string OhneZiffernabstand(std::string_view text);

}  // namespace fm
