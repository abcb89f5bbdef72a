#pragma once
// The net as it is drawn, on screen as on paper: fitted or at true size,
// y down, its lines as polylines of a kind (see netz_stil.h) and its labels
// as boxes; a painter only strokes and writes them.

#include <functional>
#include <string>
#include <vector>

#include "calc/einheit.h"
#include "view/netz.h"
#include "view/netz_seiten.h"
#include "view/netz_stil.h"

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
TNetzAbbildung Einpassen(TPunktD min, TPunktD max, double breite, double hoehe, double rand);
inline TNetzAbbildung NetzEinpassen(const TNetz& netz, double breite, double hoehe, double rand) {
  return Einpassen(netz.min, netz.max, breite, hoehe, rand);
}

// The net on the sheet of a plan, in millimetres: plan.AufBlatt.
TNetzAbbildung BlattAbbildung(const TSeitenplan& plan);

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

// A polyline of one kind, in the picture's units.
struct TNetzZug {
  TLinienArt art = TLinienArt::Schnitt;
  std::vector<TPunktD> punkte;
};

// The lines in the order they are drawn: tab outlines, folds, cuts, and the
// fill marks last, so that no fold covers them. A fold shared by two pieces
// once.
std::vector<TNetzZug> NetzZuege(const TNetz& netz, const TNetzAbbildung& a);

// The lines of a dashed kind (see netz_stil.h) as their dashes, each a
// polyline of its own, the pattern running on across a line's corners and
// beginning with a whole dash; the picture's units are millimetres. Every
// device draws the same dashes, whatever its own idea of a dash pattern.
// A line longer than kStricheJeZug periods has that many, stretched.
inline constexpr double kStricheJeZug = 400;
std::vector<TNetzZug> Gestrichelt(const std::vector<TNetzZug>& zuege);

// A measure (art Mass) or a fill mark's label (art Eichstrich): its text and
// the box of b x h centred on `mitte`, in the picture's units.
struct TNetzLabel {
  std::string text;
  TLinienArt art = TLinienArt::Mass;
  TPunktD mitte;
  double b = 0, h = 0;
};

// The width and height of a text as the painter will write it, in the
// picture's units.
using TTextmass = std::function<TPunktD(const std::string&)>;

// Where labels may go besides clear of lines and of each other: on paper,
// whole within one page's field. Unset, anywhere.
struct TBeschriftungsraum {
  std::function<bool(const TRechteckD& kasten)> erlaubt;
  // Where a label goes that finds no free place: its wished place moved
  // into an allowed one.
  std::function<TPunktD(TPunktD mitte, double b, double h)> notfalls;
};

// The measures ("R = 8,33 cm") where the net puts them, or the nearest
// place around it, and each mark's label beside its line, where the net
// puts it or further along the line on either side: the first place whose
// box, with a little room, crosses none of the lines `zuege` and no label
// placed before it, and that `raum` allows; where there is none, the first
// that crosses at most fill marks' lines, else (faces narrower than the
// label) the first clear of the other labels. A measure heeds no fill
// mark's line, so that it stays in its piece.
std::vector<TNetzLabel> NetzBeschriftungen(const TNetz& netz, const TNetzAbbildung& a,
                                           const TTextmass& mass, char sep, TEinheit e,
                                           const std::vector<TNetzZug>& zuege,
                                           const TBeschriftungsraum& raum = {});

// Labels whole within the picture's frame: the window's picture, the SVG.
TBeschriftungsraum ImRahmen(const TRechteckD& rahmen);

// The box of a label.
inline TRechteckD Kasten(const TNetzLabel& l) {
  return {l.mitte.x - l.b / 2, l.mitte.y - l.h / 2, l.b, l.h};
}

// True when the segment p-q meets the box.
bool Trifft(TPunktD p, TPunktD q, const TRechteckD& k);

}  // namespace fm
