#pragma once
#include <array>

#include "calc/form_port.h"
#include "calc/koerper.h"

namespace fm {

using TAktion = void (*)(TKoerper&, FormPort&);

// One row of the dispatch table: the three selection flags that must all be
// set, and what then runs.
struct TVerteilung {
  std::array<int, 3> Flags;
  TAktion Aktion;
  const char* Name;
};

extern const std::array<TVerteilung, 14> Verteilungstabelle;

// One calculation pass on the values as entered: selection, limit, dispatch,
// write-back into the edits, then draw or mark the edits red.
void Ausrechnen(TKoerper& k, FormPort& f);

}  // namespace fm
