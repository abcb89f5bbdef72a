#pragma once
// The body in use: a vessel filled to a height, its fill marks, the mass of
// the body and of its filling, and the sheet it is made of. Every length is
// in the body's unit, every area and volume in its square and cube.

#include <string>
#include <vector>

#include "calc/einheit.h"
#include "calc/koerper.h"

namespace fm {

// The body standing on one of its bases: by default on the lower one
// (a1 / r1 at the bottom), turned over on the top face.
struct TGefaess {
  double unten = 0, oben = 0;  // edge (radius for a cone) at the bottom and at the top
  double h = 0, hs = 0, s = 0;
  // A base of edge e has the area c * e * e.
  double c = 0;
  double V = 0;
  bool kegel = false;
  int ecken = 0;
};

// The computed body k as a vessel. Throws TFehler where k has no height
// (nothing can be filled in).
TGefaess Gefaess(const TKoerper& k, bool aufDeckflaeche);

// The edge (radius) at height x above the bottom.
double KanteInHoehe(const TGefaess& g, double x);
// The volume up to height x: the frustum with the same bottom, height x and
// the edge at x. 0 <= x <= g.h.
double Fuellmenge(const TGefaess& g, double x);
// Its inverse: the height up to which volume v stands, 0 <= v <= g.V. Closed
// form through the cube root of the edge at that height.
double Fuellhoehe(const TGefaess& g, double v);

// A fill mark: its volume, its height above the bottom and its distances
// from the bottom edge along the slant line and along a lateral edge.
struct TEichstrich {
  double menge = 0, hoehe = 0, hs = 0, s = 0;
};
// Marks every `schritt` up to the full vessel (the last one within a
// millionth of it counts as full). Throws TFehler for a step that is not
// positive or that gives more than kEichstricheMax marks.
inline constexpr int kEichstricheMax = 1000;
std::vector<TEichstrich> Eichstriche(const TGefaess& g, double schritt);

// One cubic unit of the body in cm³ (NaN in LE).
double KubikzentimeterJeEinheit(TEinheit e);
// One square unit of the body in m² (NaN in LE).
double QuadratmeterJeEinheit(TEinheit e);

// A material and its density in g/cm³.
struct TMaterial {
  const char* name;
  double dichte;
};
extern const TMaterial kMaterialien[];
extern const std::size_t kMaterialAnzahl;

// A mass in grams written as it reads best: g below 1 kg, kg below 1 t,
// else t: "994,33 g", "2,50 kg".
std::string MasseText(double gramm, char sep);
// A density: "7,85 g/cm³".
std::string DichteText(double gPROcm3, char sep);
// Money: "12,34 €".
std::string EuroText(double euro, char sep);

// The sheet a body needs: its mantle and the bases that are not open. The
// open top is the vessel's top (the lower base when it stands on its top
// face).
struct TBlech {
  bool offenOben = false, offenUnten = false;
};
double Blechbedarf(const TKoerper& k, bool aufDeckflaeche, TBlech offen);

}  // namespace fm
