/*
 * Throws for failed checks, classifying a bad division by its operands.
 */
#include "calc/pruefung.h"

namespace fm {

void Gleitkommafehler(TGleitkommaFehler::Art art) {
  throw TGleitkommaFehler(art);
}

void Divisionsfehler(double zaehler, double nenner) {
  using Art = TGleitkommaFehler::Art;
  if (std::isnan(zaehler) || std::isnan(nenner)) Gleitkommafehler(Art::Ungueltig);
  if (std::isinf(zaehler) || std::isinf(nenner)) Gleitkommafehler(Art::Ueberlauf);
  // Both operands are finite here: 0/0 is invalid, 5/0 a division by zero.
  Gleitkommafehler(zaehler == 0 ? Art::Ungueltig : Art::DivisionDurchNull);
}

}  // namespace fm
