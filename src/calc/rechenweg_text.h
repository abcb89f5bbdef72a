#pragma once
// The Rechenweg of the last pass as text: the givens, the status, every
// step with its formula in school notation, the numbers put in and the
// result, as plain text and as HTML (with real superscripts and roots).

#include <string>
#include <string_view>

#include "calc/einheit.h"
#include "calc/rechenweg.h"

namespace fm {

// status: what the status label shows; f: the decimal separator, the unit
// every value is written in, and whether a cone's edges were diameters.
// The unit the text works in: the one most givens were typed in, else
// the body's.
TEinheit RechenwegEinheit(const TRechenweg& r, TEinheit koerper);

std::string RechenwegText(const TRechenweg& r, std::string_view status, const TZahlformat& f);
std::string RechenwegHtml(const TRechenweg& r, std::string_view status, const TZahlformat& f);

}  // namespace fm
