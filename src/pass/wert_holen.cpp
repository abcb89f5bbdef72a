#include "pass/wert_holen.h"

#include "calc/fehler.h"
#include "calc/namen.h"
#include "calc/rechenweg.h"
#include "input/einheiten.h"
#include "input/umwandlung.h"
#include "input/wahl.h"
#include "pass/ausrechnen.h"
#include "pass/einheiten_holen.h"

namespace fm {

namespace {

// The units the givens are typed in, for the Rechenweg's working unit; one
// typed without a unit is in the body's unit.
void EinheitenMerken(const TKoerper& k, const FormPort& f, TRechenweg& r) {
  for (int i = 1; i <= kGroessen; ++i) {
    const TArt art = ArtDerGroesse(i);
    if (!Angekreuzt(k, i) || art == TArt::Winkel) continue;
    TGetippt g{true, f.einheit(), 0, {}};
    try {
      const TEingabe e = EingabeLesen(f.editText(i), f.decimalSeparator());
      if (e.einheit && e.einheit->art == art)
        g = {true, e.einheit->laenge, static_cast<std::int8_t>(e.einheit->zehner), e.einheit->text};
    } catch (const TFehler&) {
      continue;  // the reading reports it
    }
    r.Getippt(i, g);
  }
}

}  // namespace

void Wert_holen(TKoerper& k, FormPort& f) {
  // A text that is no number ends the pass before anything is computed.
  if (TRechenweg* r = f.rechenweg()) r->Leere();
  k.KoerperGefunden = false;
  Wahl(k, f);
  const char sep = f.decimalSeparator();
  k.Werte[0] = TextZuZahl(f.editText(0), sep);
  k.Ecken = EckenAusWert(k.Werte[0]);
  if (TRechenweg* r = f.rechenweg()) EinheitenMerken(k, f, *r);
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
