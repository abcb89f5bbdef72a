#pragma once
// The thirteen solvers, each named after its three givens. A solver reads the
// givens from the body state and writes the quantities it derives there, one
// step after the other; it never touches Werte.
//
// An arithmetic failure throws TGleitkommaFehler at the failing step: the
// status text and every quantity assigned before stay, nothing later is
// assigned. Givens that admit no body clear Berechnet and turn the edits red;
// the area solvers answer "nicht möglich" instead.

#include "calc/form_port.h"
#include "calc/koerper.h"

namespace fm {

// Both base edges and one more quantity. The status text is set in the
// pyramid branch only; in cone mode the label keeps "Kegel".
void a1a2h(TKoerper& k, FormPort& f);
void a1a2hs(TKoerper& k, FormPort& f);
void a1a2s(TKoerper& k, FormPort& f);
void a1a2V(TKoerper& k, FormPort& f);
void a1a2O(TKoerper& k, FormPort& f);
void a1a2M(TKoerper& k, FormPort& f);

// One base edge missing.
void a1hV(TKoerper& k, FormPort& f);
void a2hoV(TKoerper& k, FormPort& f);
// Also runs on a click on the status label. Takes the upper base as the
// larger one; a2hsho takes the lower.
void a1hsho(TKoerper& k, FormPort& f);
void a2hsho(TKoerper& k, FormPort& f);

// O and two of G1, G2, M.
void Gr2OM(TKoerper& k, FormPort& f);
void OGr1Gr2(TKoerper& k, FormPort& f);
void Gr1OM(TKoerper& k, FormPort& f);

}  // namespace fm
