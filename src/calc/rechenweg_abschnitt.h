#pragma once
// The Rechenweg of one quantity: the steps that compute it, for solutions
// that show how an asked quantity is found.

#include <string>
#include <vector>

#include "calc/einheit.h"
#include "calc/rechenweg.h"

namespace fm {

// The Rechenweg's lines that compute quantity `groesse` (1 = a1 … 13 = H) for the body the
// pass shows, taken from the step record by quantity, without headings, in order; what it
// needs from other quantities first is included once.
std::vector<std::string> RechenwegZeilen(const TRechenweg& r, int groesse, const TZahlformat& f);

}  // namespace fm
