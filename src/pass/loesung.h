#pragma once
// An exercise's solution as every writer shows it (the practice window,
// the worksheet's solution sheets, JSON and Moodle): the answers, rounded
// once by one rule, and per asked quantity the Rechenweg's lines that lead
// to it. The writers only format this record.

#include <string>

#include "calc/aufgabe.h"

namespace fm {

// An answer as a solution states it: two decimals (Zahltext's rule) and
// the asked unit, "2,50 l", "29 729,62 cm³", "65,00°".
std::string Antwortangabe(double wert, const TMass& m);

}  // namespace fm
