#pragma once
// An exercise's solution as every writer shows it (the practice window,
// the worksheet's solution sheets, JSON and Moodle): the answers, rounded
// once by one rule, and per asked quantity the Rechenweg's lines that lead
// to it, taken from the pass's step record by quantity. The writers only
// format this record.

#include <cstddef>
#include <string>
#include <vector>

#include "calc/aufgabe.h"

namespace fm {

// One asked quantity.
struct TGefragtLoesung {
  TMass mass;
  std::string symbol;  // "V", "d1", "Masse"
  // Per body the givens admit, in the asked unit: as computed, and as the
  // solution states it ("2,50 l").
  std::vector<double> werte;
  std::vector<std::string> antworten;
  // The lines that compute it, formula, numbers and result, in order; those
  // of the body in use for each body ("Körper 2: …" where there are more).
  std::vector<std::string> rechenweg;
};

struct TAufgabenLoesung {
  std::vector<TGefragtLoesung> gefragt;  // in the order asked
  std::size_t koerper = 0;               // bodies the givens admit
  std::string fehler;                    // the pass threw: its message
};

// The solution of exercise a: one pass over its givens. Never throws.
TAufgabenLoesung AufgabeLoesen(const Aufgabe& a);

// An answer as a solution states it: two decimals (Zahltext's rule) and
// the asked unit, "2,50 l", "29 729,62 cm³", "65,00°".
std::string Antwortangabe(double wert, const TMass& m);

// "V = 2,50 l": the answer for body k.
std::string Antwortzeile(const TGefragtLoesung& g, std::size_t k);

}  // namespace fm
