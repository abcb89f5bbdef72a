#pragma once
// The net on a canvas: fitted into it, y upwards, cut lines solid, folds
// dashed, the outlines of glue tabs in grey, fill marks in blue.

#include "view/canvas.h"
#include "view/netz.h"

namespace fm {

// From the net's lengths to the canvas's pixels.
struct TNetzAbbildung {
  double pixelJeEinheit = 1;
  TPunktD ursprung;  // the pixel of the net's point (0, 0)
  TPunktD Pixel(TPunktD p) const {
    return {ursprung.x + p.x * pixelJeEinheit, ursprung.y - p.y * pixelJeEinheit};
  }
};

// The largest picture of the box min..max (y up) that leaves `rand` pixels
// free around it, centred.
TNetzAbbildung Einpassen(TPunktD min, TPunktD max, int breite, int hoehe, int rand);
inline TNetzAbbildung NetzEinpassen(const TNetz& netz, int breite, int hoehe, int rand) {
  return Einpassen(netz.min, netz.max, breite, hoehe, rand);
}

// An arc side's circle: its own radius, the centre on that side of the
// chord between its ends that its middle point shows.
struct TKreis {
  TPunktD mitte;
  double r = 0;
};
TKreis KreisDerSeite(const TSeite& s);

// Arcs are drawn and written with at least this many points per full turn.
inline constexpr int kPunkteJeUmlauf = 720;

// The angle an arc side sweeps about its centre, in radians, signed
// (positive counter-clockwise, y up).
double Bogenwinkel(const TSeite& s, TPunktD mitte);

// A side's points as drawn: a straight side as it is, an arc on its exact
// circle at kPunkteJeUmlauf points per turn, its ends the side's own.
std::vector<TPunktD> Gezeichnet(const TSeite& s);

// A piece's outline as drawn: the sides one after the other, each corner once.
std::vector<TPunktD> GezeichneterUmriss(const TNetzteil& t);

// The fill marks' lines and labels, on screen and on paper.
inline constexpr TFarbe kEichstrichFarbe = kBlau;

// Draws the lines only, the fill marks last in their colour; the measures
// and the marks' labels are text, which a canvas has not.
void NetzZeichnen(const TNetz& netz, Canvas& c, const TNetzAbbildung& a);

}  // namespace fm
