#pragma once
// Checked arithmetic for the solvers. A failing operation throws
// TGleitkommaFehler before its result can be stored, so a solver stops at the
// step that fails and keeps what it assigned before. Plain tests instead of a
// floating-point trap: nothing depends on the FPU state of the caller.
//
// The quantities a solver starts from are finite, so an infinite operand can
// only be an overflow earlier in the same formula and is reported as one.

#include <cmath>

#include "calc/fehler.h"

namespace fm {

[[noreturn]] void Gleitkommafehler(TGleitkommaFehler::Art art);

// For every quantity a solver stores, and for intermediates that a later
// operation could otherwise swallow (an infinity times 0, or minus infinity).
inline double Pruefe(double x) {
  if (std::isfinite(x)) [[likely]]
    return x;
  Gleitkommafehler(std::isnan(x) ? TGleitkommaFehler::Art::Ungueltig
                                 : TGleitkommaFehler::Art::Ueberlauf);
}

inline double Quadrat(double x) {
  return Pruefe(x * x);
}

inline double Wurzel(double x) {
  if (x >= 0 && std::isfinite(x)) [[likely]]
    return std::sqrt(x);
  Gleitkommafehler(std::isinf(x) ? TGleitkommaFehler::Art::Ueberlauf
                                 : TGleitkommaFehler::Art::Ungueltig);
}

[[noreturn]] void Divisionsfehler(double zaehler, double nenner);

inline double Teile(double zaehler, double nenner) {
  if (std::isfinite(zaehler) && std::isfinite(nenner) && nenner != 0) [[likely]]
    return Pruefe(zaehler / nenner);
  Divisionsfehler(zaehler, nenner);
}

}  // namespace fm
