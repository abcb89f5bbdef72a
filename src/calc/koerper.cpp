/*
 * Writes a body's state as labelled text over several lines; PrintTo hands over to the stream
 * operator. Punkte shows as a count alone, and the texts, the colours and KoerperGefunden are left
 * out, so two bodies that differ can print alike.
 */
#include "calc/koerper.h"

#include <ostream>

namespace fm {

std::ostream& operator<<(std::ostream& os, const TKoerper& k) {
  os << "TKoerper{Ecken=" << k.Ecken << " Kegel=" << k.Kegel << " Berechnet=" << k.Berechnet
     << "\n  a1=" << k.a1 << " a2=" << k.a2 << " h=" << k.h << " hs=" << k.hs << " s=" << k.s
     << "\n  G1=" << k.G1 << " G2=" << k.G2 << " V=" << k.V << " O=" << k.O << " M=" << k.M
     << "\n  alpha=" << k.alpha << " beta=" << k.beta << " H=" << k.Hganz
     << " Zusatzauswahl=" << k.Zusatzauswahl[0] << k.Zusatzauswahl[1] << k.Zusatzauswahl[2]
     << "\n  Werte=[";
  for (double w : k.Werte) os << w << ' ';
  os << "]\n  Auswahl=";
  // In array order, so the first digit belongs to the check box created last.
  for (bool b : k.Auswahl) os << (b ? '1' : '0');
  os << " Anzahl=" << k.AuswahlAnzahl << "\n  Zoom=" << k.Zoom << " Dreh=" << k.Drehwinkel
     << " Kipp=" << k.Kippwinkel << " EckenGezeichnet=" << k.EckenGezeichnet
     << " Punkte=" << k.Punkte.size() << " BlinkPhase=" << k.BlinkPhase << "}";
  return os;
}

void PrintTo(const TKoerper& k, std::ostream* os) {
  *os << k;
}

}  // namespace fm
