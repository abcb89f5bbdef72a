#pragma once
// The user's choice of the body's unit: a change of view. The body as
// computed is converted, the edits show it in their usual format, and no
// pass reads those rounded texts back.

#include <array>
#include <string>

#include "calc/einheit.h"
#include "calc/form_port.h"
#include "calc/groessen.h"
#include "calc/koerper.h"

namespace fm {

// What choices in a row convert from: the body and the edits as they were
// in the unit the user last worked in, so that going back gives every digit
// back, Zoll included. A state other than the one the last choice left
// (after typing, or a pass of the user's) starts afresh.
struct TEinheitAusgang {
  bool gueltig = false;
  TEinheit einheit = TEinheit::cm;
  // The last pass had computed a body: its values are converted and
  // computed again; else only the edits' texts are converted.
  bool koerper = false;
  // Werte[0..10], then α, β and H; the edits 0 to 13; what a pass wrote
  // into each of them (a text unlike it is the user's).
  std::array<double, kGroessen + 1> werte{};
  std::array<std::string, kGroessen + 1> texte;
  std::array<std::string, kGroessen + 1> ergebnisse;
  std::array<std::string, 11> werttexte;
  // What the last choice left.
  TEinheit danachEinheit = TEinheit::cm;
  std::array<double, kGroessen + 1> danachWerte{};
  std::array<std::string, kGroessen + 1> danachTexte;
};

// Why unit `neu` cannot show the body, as the box says it ("In km würde
// a1 = 0,00008 km als 0,00 angezeigt. Passend sind hier mm, cm, dm und
// Zoll."); empty where it can. A value that shows is refused where it would
// show as 0,00. Changes nothing but where a choice starts from.
std::string EinheitUngeeignet(const TKoerper& k, const FormPort& f, TEinheitAusgang& a,
                              TEinheit neu);

// The choice of `neu`: the body converted (digit for digit where the units
// differ by a power of ten), the unit set, the edits written as a pass
// writes them and the body drawn; the user's texts are converted and stay
// the user's. Where a pass on the converted values gives the same body
// under the same status, that pass runs (so the Rechenweg follows); else
// the ticks changed since are left to the next pass. Reads no edit as a
// value, and throws before changing anything.
void EinheitWaehlen(TKoerper& k, FormPort& f, TEinheitAusgang& a, TEinheit neu);

// "Durchmesser" ticked or unticked (f.durchmesser() says which) in cone
// mode: a change of view as well. The first two edits show the body as
// computed, a diameter twice the radius before it is rounded; the user's
// texts there are converted by their digits and stay the user's. Runs no
// pass, and a row of unit choices goes on through it. Throws before
// changing anything.
void DurchmesserGewechselt(TKoerper& k, FormPort& f, TEinheitAusgang& a);

// The window shows what the last choice of unit or of diameters left, with
// nothing typed since: a pass for a redraw computes from the values rather
// than the rounded edits.
bool NurEinheitGewaehlt(const TKoerper& k, const FormPort& f, const TEinheitAusgang& a);

// A value of kind art in unit `von` expressed in `nach`: its shortest
// digits moved by the power of ten, times 254 from Zoll, through a double
// into Zoll. Between LE and a unit, and for angles, it stays.
double WertUmrechnen(double w, TArt art, TEinheit von, TEinheit nach);

}  // namespace fm
