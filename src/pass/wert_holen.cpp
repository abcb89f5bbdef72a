#include "pass/wert_holen.h"

#include "calc/namen.h"
#include "calc/rechenweg.h"
#include "input/umwandlung.h"
#include "input/wahl.h"
#include "pass/ausrechnen.h"
#include "pass/einheiten_holen.h"

namespace fm {

void Wert_holen(TKoerper& k, FormPort& f) {
  // A text that is no number ends the pass before anything is computed.
  if (TRechenweg* r = f.rechenweg()) r->Leere();
  k.KoerperGefunden = false;
  Wahl(k, f);
  const char sep = f.decimalSeparator();
  k.Werte[0] = TextZuZahl(f.editText(0), sep);
  k.Ecken = EckenAusWert(k.Werte[0]);
  EinheitenUebernehmen(k, f);
  const bool durchmesser = k.Ecken == 0 && f.durchmesser();
  for (int i = 1; i <= 10; ++i) {
    const double w = EditWert(f, i, durchmesser);
    k.Werte[i] = w;
    k.Groesse(i) = w;
  }
  // α, β and H only where ticked: they show "–" where there is no value.
  for (int i = 11; i <= kGroessen; ++i)
    if (Angekreuzt(k, i)) k.Groesse(i) = EditWert(f, i, false);
  Ausrechnen(k, f);
}

}  // namespace fm
