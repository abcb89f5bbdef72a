#pragma once
// The texts of the body-in-use window read: fill heights and volumes in the
// body's units, densities, masses, percentages and prices per area, each
// with the units a school book writes them in. Every error is a TFehler with
// a German message for the error box.

#include <string_view>

#include "calc/einheit.h"
#include "calc/groessen.h"

namespace fm {

// A length (art Laenge) or volume (art Volumen) as typed: "12 cm", "5 l",
// "100 ml", "0,5 dm³", a bare number in the body's unit (cubed). Returned
// in the body's unit (cubed); not negative.
double WertLesen(std::string_view text, char sep, TArt art, TEinheit koerper);

// A density in g/cm³: "7,85", "7,85 g/cm³", "7850 kg/m³", "1 kg/l", ...;
// greater than 0.
double DichteLesen(std::string_view text, char sep);
// A mass in grams: "500", "500 g", "2,5 kg", "1 t"; greater than 0.
double MasseLesen(std::string_view text, char sep);
// The same where a bare number is grammOhneEinheit grams (1000 for kg).
double MasseLesen(std::string_view text, char sep, double grammOhneEinheit);
// A percentage: "20" or "20 %", 0 to 1000.
double ProzentLesen(std::string_view text, char sep);
// A price in € per m²: "12,50", "12,50 €", "12,50 €/m²", "0,20 EUR/dm²";
// not negative.
double PreisJeQuadratmeterLesen(std::string_view text, char sep);

}  // namespace fm
