#pragma once
// The wire frame of the body and its coloured segments, drawn on a canvas
// that keeps its pixels: each drawing first paints the previous one over in
// the background colour, using the vertex list it left behind.

#include <cstdint>
#include <limits>

#include "calc/koerper.h"
#include "view/canvas.h"

namespace fm {

// A larger corner count is drawn with this many corners. The time of a
// drawing grows with corners times line length in pixels (about 4 ms for 250
// corners filling a 480-pixel box), and beyond a few hundred corners a base
// looks round anyway; the cone itself is drawn with 100.
inline constexpr std::int32_t kEckenZeichnenMax = 250;

// The controls the drawing reads: the scale bar, the check boxes and the
// fill ring.
struct TZeichenschalter {
  int massstab = 10;          // Drehknopf3
  bool a1 = false;            // a1check
  bool a2 = false;            // a2check
  bool h = false;             // hcheck
  bool hs = false;            // hscheck
  bool s = false;             // scheck
  bool blinken = false;       // Blink
  bool teilpyramide = false;  // CheckBox11
  // The fill height above the vessel's bottom in the body's units; a ring is
  // drawn for a height in [0, h] only. A vessel on its top face stands on
  // a2's base, so the ring lies at h - fuellhoehe above a1's.
  double fuellhoehe = std::numeric_limits<double>::quiet_NaN();
  bool aufDeckflaeche = false;
};

// Erases the previous picture, rebuilds Punkte, draws the frame, the
// highlights and the fill ring. Sets Zoom, Punkte and EckenGezeichnet. Draws
// nothing new for a corner count below 1 outside cone mode.
void Zeichnen(TKoerper& k, Canvas& c, const TZeichenschalter& z);

// The partial pyramid and the coloured segments on the list of the last
// drawing, in the colours of the current blink phase, and that drawing's fill
// ring over them.
void Blinkstrecken(const TKoerper& k, Canvas& c, const TZeichenschalter& z);

}  // namespace fm
