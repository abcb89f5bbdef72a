#pragma once
// What the net's construction shares between its files: the body's sizes
// as the net sees them (the larger face first), pieces from corners, and
// the measures' places. Not for use outside the net.

#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "view/netz.h"

namespace fm::netz {

inline constexpr double kPi = std::numbers::pi;

struct TGroessen {
  double gross, klein, s, hs;
  const char *nameGross, *nameKlein;
  int n;
  bool kegel, laschen;
  // Turned over: the long edge is a2's.
  bool um;
  bool ohneGross, ohneKlein;
  const std::vector<TNetzMarke>* marken;

  // The larger face is the a1 face unless turned over.
  TTeilArt artGross() const { return um ? TTeilArt::Deckflaeche : TTeilArt::Grundflaeche; }
  TTeilArt artKlein() const { return um ? TTeilArt::Grundflaeche : TTeilArt::Deckflaeche; }
};

TSeite Gerade(TPunktD a, TPunktD b);
TNetzteil Vieleckteil(TTeilArt art, const std::vector<TPunktD>& ecken);
std::vector<TPunktD> RegelmaessigesVieleck(TPunktD u, TPunktD v, int n);
TPunktD Faecherpunkt(double r, double d, double psi);
TPunktD Mitte(const std::vector<TPunktD>& ecken);
void TextAnSeite(TNetz& netz, const TNetzteil& t, TPunktD p, TPunktD q, TNetzMass m);
TPunktD Quer(TPunktD d, TPunktD z);
double VomLangenRand(const TNetzMarke& m, const TGroessen& g, double laenge);
double Grad(double w);

// The lateral faces, base and top of an n-gon's net in layout a (one that
// can be built), with their measures, marks and, if asked, tabs. The pairs
// of sides to be glued left without a tab, where there is no room. With
// nurBein, of the tabs only the fan's legs' is set.
int Vieleckmantel(TNetz& netz, const TGroessen& g, TAnordnung a, bool nurBein = false);

}  // namespace fm::netz
