#pragma once
// Whether the ten quantities of a state are those of one body: what a solver
// leaves after computing one, and not what a refused pass leaves, whose
// values are partly typed and partly the last body's.

#include "calc/koerper.h"

namespace fm {

// a1, a2 and h fix the body; the other seven must follow from them to a
// millionth of the body's size (a solver's rounding passes, a value typed
// or shown with two decimals does not). Finite and not negative.
bool Stimmig(const TKoerper& k);

}  // namespace fm
