#pragma once
// Units typed into the edits, on their way into the body's unit.

#include <optional>
#include <string_view>

#include "calc/einheit.h"
#include "calc/form_port.h"
#include "calc/koerper.h"
#include "input/umwandlung.h"

namespace fm {

// Before a pass reads the edits (1 to 10, and 11 to 13 where ticked): where
// a typed unit is smaller than the body's, every edit is converted into it
// first, so that nothing typed is rounded away; then each edit with a unit
// shows its value as a bare number in the body's unit. Changes nothing
// unless every edit read is a number, with a unit of its own kind if any.
void EinheitenUebernehmen(TKoerper& k, FormPort& f);

// The digits of the text of edit i in unit `von` (or its typed unit)
// expressed in `nach`; nothing where the text is no number of its kind.
std::optional<TZiffern> Umgerechnet(std::string_view text, int i, char sep, TEinheit von,
                                    TEinheit nach);

// The value of edit i (1 to 13) in the body's unit, a cone's diameter
// halved. Throws TUmwandlungsFehler for no number or an unknown unit, and
// TEinheitFehler for a unit of another kind or one typed in LE.
double EditWert(const FormPort& f, int i, bool durchmesser);

// A typed unit needs a smaller body unit before the edits are read: every
// edit that holds a number, and the last results the pass compares them
// with, converted by their digits (between LE and a unit the numbers stay),
// then the unit set. Runs no pass. The user's own choice of unit converts
// the body as computed instead (pass/einheit_wahl.h).
void EinheitWechseln(TKoerper& k, FormPort& f, TEinheit neu);

// A body kept from an earlier pass, in another unit: its lengths, areas and
// volume scaled (through doubles; between LE and a unit they stay).
void KoerperUmrechnen(TKoerper& k, TEinheit von, TEinheit nach);

// "Durchmesser" ticked (an) or unticked in cone mode: the first two edits
// and their last results doubled or halved, so the body stays. Texts with a
// unit or no number stay as they are.
void DurchmesserWechseln(TKoerper& k, FormPort& f, bool an);

}  // namespace fm
