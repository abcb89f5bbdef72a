#pragma once
// The fill marks of the net as the window of the body in use sets them:
// every so much volume, labelled short ("0,5 l").

#include <string>
#include <vector>

#include "calc/einheit.h"
#include "calc/koerper.h"
#include "view/netz.h"

namespace fm {

// "1,00 l" as a mark's label: "1 l"; "0,50 l": "0,5 l".
std::string KurzeMenge(std::string s, char sep);

// A volume in the litre family where there is one, else in the unit cubed.
std::string Mengentext(double v, const TZahlformat& f);

// The marks every `schritt` (in the body's unit cubed) of the body standing
// on its Grundfläche, or turned over on its Deckfläche. Throws TFehler as
// Eichstriche does.
std::vector<TNetzMarke> NetzEichstriche(const TKoerper& k, bool aufDeckflaeche, double schritt,
                                        const TZahlformat& f);

}  // namespace fm
