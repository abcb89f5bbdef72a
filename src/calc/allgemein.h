#pragma once
// The general solver: every body that fits three given quantities, for any
// combination the dispatch table has no row for. Bodies are searched in the
// inradii u, w of the two bases and the height h, where pyramid and cone
// share one set of relations:
//   G = K·ρ², hs² = (u − w)² + h², s² = σ²·(u − w)² + h²,
//   V = K·h·(u² + u·w + w²) / 3, M = K·(u + w)·hs, O = M + K·(u² + w²)
// with K = n·tan(π/n), σ = 1 / cos(π/n) (cone: K = π, σ = 1).

#include <array>
#include <string>
#include <vector>

#include "calc/form_port.h"
#include "calc/koerper.h"
#include "calc/rechenweg.h"

namespace fm {

// The thirteen quantities of one body; index 1 = a1 ... 13 = H, as
// TKoerper::Groesse.
using TGroessen = std::array<double, 14>;

enum class TKombination {
  Bestimmt,   // finitely many bodies for generic values
  Abhaengig,  // two (or three) of the givens follow from each other
  Bedingt     // an angle, H and one base: dependent where that base is the
              // larger one (paar: the base, the angle, H)
};

// Whether three quantities (numbers 1..13) can determine a body; for a
// dependent combination `paar` names the quantities that hang together.
struct TKombinationsart {
  TKombination art;
  std::vector<int> paar;
};
TKombinationsart Kombinationsart(std::array<int, 3> gegeben, bool kegel);

enum class TLoesungsart {
  Koerper,      // one or more bodies
  KeinKoerper,  // the values admit no body
  Unbestimmt,   // infinitely many bodies (flat or empty ones, from zero givens)
  Abhaengig     // the combination cannot determine a body
};

// What a root search ran over: the edge the givens leave open (its
// inradius), the incline of the lateral face (hs given) or edge (s given),
// the squared difference or the sum of the two inradii; the height, the
// share h / H of the whole pyramid's height, or the smaller inradius per
// height where an angle fixes the rest of the shape.
enum class TUnbekannte { Kante, Neigung, Differenz, Summe, Hoehe, Anteil, Form };

struct TLoesung {
  TLoesungsart art = TLoesungsart::KeinKoerper;
  std::vector<TGroessen> koerper;  // every body with a1, a2, h >= 0, each once
  std::string grund;               // why there is no body, where a simple reason exists
  std::vector<int> paar;           // the dependent quantities
  // How the bodies were found: root searches run (0: closed form), over
  // which unknown (the open edge as a quantity number), for which given.
  int suchen = 0;
  TUnbekannte unbekannte = TUnbekannte::Kante;
  int offeneKante = 0;
  int gleichung = 0;
};

// All bodies with `ecken` corners (0: cone) whose quantities gegeben[0..2]
// have the values werte[gegeben[i]]. The givens are kept as given in every
// body; the other seven are computed through the checked relations, so a
// result beyond a double throws TGleitkommaFehler. Bounded: every search
// has a fixed number of steps, whatever the values. The seven quantities of
// each body are recorded on r (if any) as body 1, 2, ...
TLoesung AlleKoerper(int ecken, std::array<int, 3> gegeben, const TGroessen& werte,
                     TRechenweg* r = nullptr);

// The status text for a solution: the givens named as their labels show
// them, and the number of bodies (as the edits tell them apart) where it is
// not one.
std::string Statustext(const TLoesung& l, std::array<int, 3> gegeben, bool kegel, int anzahl);

// Every status text the general solver can write, for both modes (so that
// the window can be checked to show each one whole).
std::vector<std::string> AlleStatustexte();

// Runs the general solver in a pass: finds every body, shows the one
// nearest to what the edits show, writes the status. No body: the failure
// display (red edits, Berechnet false). Dependent or not determined: the
// values stay as read. True where a body is shown.
bool AllgemeinerLoeser(TKoerper& k, FormPort& f, std::array<int, 3> gegeben);

}  // namespace fm
