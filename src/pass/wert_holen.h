#pragma once
#include "calc/form_port.h"
#include "calc/koerper.h"

namespace fm {

// Reads the eleven edits, and those of α, β and H that are ticked, into the
// body state and runs one calculation pass.
// A text that is no number stops the reading at that edit (the edits before
// it are taken over) and nothing is calculated.
void Wert_holen(TKoerper& k, FormPort& f);

}  // namespace fm
