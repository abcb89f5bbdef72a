#include "calc/koerper.h"

#include <ostream>
#include <stdexcept>

namespace fm {

namespace {
template <class K>
auto& groesse(K& k, int i) {
  switch (i) {
    case 1: return k.a1;
    case 2: return k.a2;
    case 3: return k.h;
    case 4: return k.hs;
    case 5: return k.s;
    case 6: return k.G1;
    case 7: return k.G2;
    case 8: return k.V;
    case 9: return k.O;
    case 10: return k.M;
    default: throw std::out_of_range("named quantity index");
  }
}
}  // namespace

double& TKoerper::Groesse(int i) {
  return groesse(*this, i);
}
double TKoerper::Groesse(int i) const {
  return groesse(*this, i);
}

std::ostream& operator<<(std::ostream& os, const TKoerper& k) {
  os << "TKoerper{Ecken=" << k.Ecken << " Kegel=" << k.Kegel << " Berechnet=" << k.Berechnet
     << "\n  a1=" << k.a1 << " a2=" << k.a2 << " h=" << k.h << " hs=" << k.hs << " s=" << k.s
     << "\n  G1=" << k.G1 << " G2=" << k.G2 << " V=" << k.V << " O=" << k.O << " M=" << k.M
     << "\n  Werte=[";
  for (double w : k.Werte) os << w << ' ';
  os << "]\n  Auswahl=";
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
