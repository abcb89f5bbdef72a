#pragma once
// Inside the general solver (allgemein*.cpp), not for its users: the
// quantity numbers, the base shape in inradius coordinates, and the scaled
// problem that the cases fill with candidate bodies.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/allgemein.h"
#include "calc/groessen.h"
#include "calc/relationen.h"

namespace fm::allgemein {

// The quantities by the numbers of the one table.
using namespace ::fm::nr;

inline bool Enthaelt(const std::array<int, 3>& g, int i) {
  return g[0] == i || g[1] == i || g[2] == i;
}

// How a quantity scales with the body's size.
inline constexpr int kDimension[14] = {0, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 0, 0, 1};

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A root of a reduced equation is polished when the givens come back to
// the first (relative), and a body when they then come back to the second.
inline constexpr double kVorpruefung = 1e-6;
inline constexpr double kAnnahme = 1e-10;
// Two roots are one body when their midpoint fits the givens to this.
inline constexpr double kDieselben = 1e-13;
// A residual this small at an end or a minimum counts as a root.
inline constexpr double kBeruehrung = 1e-10;
// Searches start this far beyond a pyramid's apex (one base negative), so
// that a body with a base of 0 is a sign change inside, not an end.
inline constexpr double kJenseits = 0.97;

// The base shape in inradius coordinates.
struct TForm {
  double K;      // base area per inradius squared
  double c;      // inradius per edge
  double sigma;  // circumradius per inradius
};

TForm FormVon(int ecken);

// A body in scaled inradius coordinates, and how it was found (the search
// from 1 where weg is Suche).
struct TRoh {
  double u, w, h;
  TWeg weg = TWeg::Geschlossen;
  std::int8_t suche = 0;
};

// One root search: the given whose equation it searched, over which unknown
// and interval (scaled).
struct TSuchlauf {
  int gleichung = 0;
  TUnbekannte unbekannte = TUnbekannte::Kante;
  double von = 0, bis = 0;
};

// Quantity i of the body with inradii u, w and height h.
inline double Wert(const TForm& f, int i, double u, double w, double h) {
  const double d = u - w;
  switch (i) {
    case A1: return u / f.c;
    case A2: return w / f.c;
    case H: return h;
    case HS: return std::sqrt(d * d + h * h);
    case S: return std::sqrt(f.sigma * f.sigma * d * d + h * h);
    case G1: return f.K * u * u;
    case G2: return f.K * w * w;
    case V: return f.K * h * (u * u + u * w + w * w) / 3;
    case M: return f.K * (u + w) * std::sqrt(d * d + h * h);
    case O: return Wert(f, M, u, w, h) + f.K * (u * u + w * w);
    case ALPHA: return std::atan2(h, d) * kGrad;
    case BETA: return std::atan2(h, f.sigma * d) * kGrad;
    case HG: return d == 0 ? kNaN : h * std::max(u, w) / std::abs(d);
  }
  return kNaN;
}

// Square root of a difference of terms of size `massstab`: within their
// rounding it is 0 (a base area of 0 from O − M − G1, say), below it NaN.
inline double Wurzel0(double x, double massstab) {
  if (std::abs(x) <= 64 * std::numeric_limits<double>::epsilon() * massstab) return 0;
  if (x > 0) return std::sqrt(x);
  return kNaN;
}

// The height under a slanting line of length l whose run is x (hs over the
// inradius difference, s over the circumradius difference).
inline double HoeheUeber(double l, double x) {
  return Wurzel0(l * l - x * x, l * l);
}

// The problem after scaling: givens of order one, one unknown left. The
// cases add every candidate body; those that fit the givens are kept.
struct TProblem {
  TForm form;
  std::array<int, 3> nr;
  std::array<double, 3> c;  // scaled givens
  bool unbestimmt = false;
  std::vector<TRoh> roh;
  // The equation last searched, in which unknown, and how many searches ran;
  // the first of them kept for the Rechenweg.
  int gleichung = 0;
  TUnbekannte unbekannte = TUnbekannte::Kante;
  int suchen = 0;
  std::array<TSuchlauf, 2> laeufe{};
  // How the candidates added from now on are found.
  TWeg weg = TWeg::Geschlossen;

  void Suche(int i, TUnbekannte x, double von, double bis) {
    gleichung = i;
    unbekannte = x;
    if (suchen < static_cast<int>(laeufe.size())) laeufe[suchen] = {i, x, von, bis};
    ++suchen;
    weg = TWeg::Suche;
  }

  double Gegeben(int i) const {
    for (int j = 0; j < 3; ++j)
      if (nr[j] == i) return c[j];
    return kNaN;
  }
  bool Hat(int i) const { return Enthaelt(nr, i); }

  // The residual of given i, relative.
  double Rest(int i, double u, double w, double h) const {
    const double g = Gegeben(i);
    return (Wert(form, i, u, w, h) - g) / (g != 0 ? std::abs(g) : 1);
  }
  // Largest relative miss of the three givens.
  double Fehler(const TRoh& r) const;
  void Kandidat(double u, double w, double h);
  // A body found through u + w, (u − w)² and h: it and its mirror image.
  void KandidatPQ(double p, double q, double h);

 private:
  TRoh Nachbessern(TRoh r) const;
};

// The cases, by what the givens fix. u and w are the inradii a given edge
// or base area fixes.
void BeideKanten(TProblem& p, double u, double w);
void EineKante(TProblem& p, double u);
void KeineKante(TProblem& p);
void MitWinkel(TProblem& p, int winkel, std::optional<double> u, std::optional<double> w);
void MitSpitze(TProblem& p, std::optional<double> u, std::optional<double> w);

// A simple reason why the values admit no body, where one exists.
std::string Grund(std::array<int, 3> nr, const TGroessen& w, bool kegel);

}  // namespace fm::allgemein
