#pragma once
// The net folded back into space: each piece turned about the side it
// hangs on by the angle between the body's faces there, the cone's sector
// rolled up, and the result compared with the body. What keeps every
// layout, tab and fill mark honest.

#include <string>
#include <vector>

#include "calc/koerper.h"
#include "view/netz.h"

namespace fm {

struct TFaltung {
  // The first fault found; empty when the net folds into the body.
  std::string fehler;
  // Each fill mark's height above the a1 face, folded, in the net's order.
  std::vector<double> hoehen;
  bool gut() const { return fehler.empty(); }
};

// Folds `netz` (made for body k with `wahl`) and checks, to 1e-9 of the
// body's largest length:
// - no two pieces overlap in the plane, tabs included;
// - every corner of every piece lands on a corner of the body, each
//   lateral face is covered once, the a1 face by the Grundfläche, the a2
//   face by the Deckfläche, and only the open faces are missing;
// - every side that is no fold meets exactly one other such side, but the
//   rims of open faces; with tabs, each such pair carries exactly one tab,
//   none is on a fold or a rim, and each folds flat onto the piece across;
// - each fill mark closes into one polygon (a circle) at one height.
// A cone's sector is rolled up: its arcs must become the two circles, and
// the circles must touch the arcs they are glued to.
TFaltung Falten(const TNetz& netz, const TKoerper& k, const TNetzWahl& wahl);

}  // namespace fm
