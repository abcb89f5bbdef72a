#pragma once
// An exercise computed as the window computes it: its givens typed with
// their units into a window without a screen, ticked, and one pass. What
// the pass leaves is the solution a pupil can follow: the body, every step
// and the status text.

#include <string>

#include "calc/aufgabe.h"
#include "calc/koerper.h"
#include "calc/rechenweg.h"

namespace fm {

struct TAufgabenRechnung {
  TKoerper koerper;
  TRechenweg rechenweg;
  std::string status;
  // The unit the pass ended in (a given in mm makes the body's unit mm).
  TZahlformat format;
  // The pass threw: its message (the record says so too).
  std::string fehler;
};

// The pass over the exercise's givens, with the decimal comma. Never throws.
TAufgabenRechnung AufgabeRechnen(const Aufgabe& a);

}  // namespace fm
