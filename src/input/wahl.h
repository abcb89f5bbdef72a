#pragma once
#include "calc/form_port.h"
#include "calc/koerper.h"

namespace fm {

// Switches between polygon and cone mode, counts the given quantities as the
// flags and the ticks of α, β and H stand (from the evaluation before) and
// rebuilds the flag row.
void Veraenderung(TKoerper& k, FormPort& f);

// Evaluates the selection: Veraenderung first, then the flags afresh from
// the window's check boxes in creation order, and the ticks of α, β and H.
void Wahl(TKoerper& k, FormPort& f);

}  // namespace fm
