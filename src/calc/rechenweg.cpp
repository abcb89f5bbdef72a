#include "calc/rechenweg.h"

#include "calc/namen.h"

namespace fm {

void TRechenweg::Beginne(const TKoerper& k) {
  Leere();
  begonnen_ = true;
  werte_ = k.Werte;
  ecken_ = k.Ecken;
  kegel_ = k.Kegel;
  gegebenAnzahl_ = 0;
  for (int i = 1; i <= 10; ++i)
    if (k.Auswahl[FlagDerGroesse(i)]) gegeben_[gegebenAnzahl_++] = i;
}

}  // namespace fm
