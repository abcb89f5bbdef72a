#pragma once
// How each kind of line and label of a net looks, the one table for the
// screen, the PDF, the printer and the SVG: widths and dashes in
// millimetres on the device, colours as RGB.

#include <array>
#include <cstddef>

#include "calc/koerper.h"

namespace fm {

// Cut lines solid, folds dashed, tab outlines grey, fill marks blue; the
// measures' text; the check line, the pages' alignment crosses and the plan
// of the pages.
enum class TLinienArt { Schnitt, Falz, Lasche, Eichstrich, Mass, Pruefstrecke, Passmarke, Plan };

struct TLinienStil {
  double breite = 0.25;           // mm
  double strich = 0, luecke = 0;  // mm; no dash for a solid line
  TFarbe farbe = kSchwarz;
};

inline constexpr std::array<TLinienStil, 8> kNetzStil = {{
    {0.25, 0, 0, kSchwarz},    // Schnitt
    {0.25, 2, 1.5, kSchwarz},  // Falz
    {0.25, 0, 0, kGrau},       // Lasche
    {0.25, 0, 0, kBlau},       // Eichstrich
    {0.25, 0, 0, kSchwarz},    // Mass: the colour of the measures' text
    {0.3, 0, 0, kSchwarz},     // Pruefstrecke
    {0.2, 0, 0, kSchwarz},     // Passmarke
    {0.1, 0, 0, kGrau},        // Plan: the pieces in the plan of the pages
}};

constexpr const TLinienStil& Stil(TLinienArt a) {
  return kNetzStil[static_cast<std::size_t>(a)];
}

// The labels' font size in points, beside the net as on the pages.
inline constexpr double kBeschriftungPunkt = 8;

}  // namespace fm
