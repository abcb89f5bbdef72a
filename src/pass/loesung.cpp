#include "pass/loesung.h"

#include "calc/zahltext.h"

namespace fm {

std::string Antwortangabe(double wert, const TMass& m) {
  const std::string z = Zahltext(wert, ',');
  const std::string e = Einheitangabe(m);
  if (e.empty()) return z;
  return ArtDerGroesse(m.groesse) == TArt::Winkel ? z + e : z + " " + e;
}

}  // namespace fm
