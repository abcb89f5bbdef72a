#pragma once
// The quantities' names as their labels show them, for status texts.

#include <string_view>

#include "calc/groessen.h"
#include "calc/koerper.h"

namespace fm {

// Quantity i (1 = a1 ... 10 = M, 11 α, 12 β, 13 H); in a cone the edges
// are the radii.
inline std::string_view GroessenName(int i, bool kegel) {
  return kegel ? Groesse(i).nameKegel : Groesse(i).name;
}

// The same quantity of the other base: a2 for a1, Gr1 for Gr2; others are
// their own.
constexpr int AndereGrundflaeche(int i) {
  switch (i) {
    case 1: return 2;
    case 2: return 1;
    case 6: return 7;
    case 7: return 6;
  }
  return i;
}

// What quantity i is, in words, as screen readers and the Rechenweg say it.
inline std::string_view GroessenBeschreibung(int i, bool kegel) {
  return kegel ? Groesse(i).wasKegel : Groesse(i).was;
}

// Selection flag of quantity i: a1 is flag 10, M flag 1.
constexpr int FlagDerGroesse(int i) {
  return 11 - i;
}

// Whether quantity i (1..13) is ticked as a given.
inline bool Angekreuzt(const TKoerper& k, int i) {
  return i <= 10 ? k.Auswahl[FlagDerGroesse(i)] : k.Zusatzauswahl[i - 11];
}

}  // namespace fm
