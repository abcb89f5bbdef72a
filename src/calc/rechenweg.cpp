/*
 * Snapshots the inputs and ticked quantities before the solvers add steps.
 */
#include "calc/rechenweg.h"

#include "calc/namen.h"

namespace fm {

void TRechenweg::Beginne(const TKoerper& k) {
  // Leere clears these too; units typed for this pass must survive it, older ones must not.
  const auto getippt = getippt_;
  const bool neu = getipptNeu_;
  Leere();
  if (neu) getippt_ = getippt;
  begonnen_ = true;
  for (int i = 0; i <= 10; ++i) werte_[i] = k.Werte[i];
  for (int i = 11; i <= kGroessen; ++i) werte_[i] = k.Groesse(i);
  ecken_ = k.Ecken;
  kegel_ = k.Kegel;
  gegebenAnzahl_ = 0;
  for (int i = 1; i <= kGroessen; ++i)
    if (Angekreuzt(k, i)) gegeben_[gegebenAnzahl_++] = i;
}

}  // namespace fm
