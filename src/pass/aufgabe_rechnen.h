#pragma once
// An exercise computed as the window computes it: its givens typed with
// their units into a window without a screen, ticked, and one pass. What
// the pass leaves is the solution a pupil can follow: the body, every step
// and the status text.

#include <array>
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

// The window's edits as typed (0 the corner count, 1..13 the quantities by
// nr), the quantities ticked, the unit and the diameter tick.
struct TFeldeingabe {
  std::array<std::string, 14> texte;
  std::array<bool, 14> angekreuzt{};
  TEinheit einheit = TEinheit::cm;
  bool durchmesser = false;
};

struct TEingabeRechnung : TAufgabenRechnung {
  // The window would draw a body whose quantities fit together; else why not.
  bool koerperDa = false;
  std::string grund;
};

// The same pass over texts typed as into the window, with the decimal comma.
// Never throws.
TEingabeRechnung EingabeRechnen(const TFeldeingabe& e);

}  // namespace fm
