#pragma once
// The relations between the quantities of the body: a frustum of a regular
// pyramid with k.Ecken corners or, when k.Kegel is set, of a cone, whose a1
// and a2 are then the radii. Each relation is evaluated in one fixed order of
// operations, so every solver gets the same digits for the same body. The
// cotangent of the half centre angle is always cos / sin, never tan, and the
// angle is computed afresh for every relation.
// Roots and divisions are checked: a failure throws TGleitkommaFehler.
//
// Inline on purpose: a solver strings a dozen of these together, and only
// when it sees them all can the compiler share the sines and cosines.

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/koerper.h"
#include "calc/pruefung.h"

namespace fm {

inline constexpr double kPi = std::numbers::pi;

// Half the centre angle of the base polygon, 2 pi / n / 2.
inline double Winkel(double n) {
  return Teile(2 * kPi, n) / 2;
}

namespace detail {
inline double Ecken(const TKoerper& k) {
  return static_cast<double>(k.Ecken);
}
}  // namespace detail

// Base area from an edge (cone: from the radius).
inline double Grundflaeche(const TKoerper& k, double a) {
  if (k.Kegel) return a * a * kPi;
  const double n = detail::Ecken(k);
  const double w = Winkel(n);
  return Teile(std::cos(w) * (n * a * a), std::sin(w)) / 4;
}

// Edge from a base area, the inverse of Grundflaeche.
inline double KanteAusGrundflaeche(const TKoerper& k, double G) {
  if (k.Kegel) return Wurzel(G / kPi);
  const double n = detail::Ecken(k);
  const double w = Winkel(n);
  return Wurzel(Teile(std::sin(w) * Teile(G, n), std::cos(w)) * 4);
}

// The same inverse in the form the area solvers use: G divided by the area
// of the polygon with edge 1.
inline double KanteAusFlaechenfaktor(const TKoerper& k, double G) {
  if (k.Kegel) return Wurzel(G / kPi);
  const double n = detail::Ecken(k);
  const double w = Winkel(n);
  return Wurzel(Teile(G, Teile(std::cos(w) * n, std::sin(w)) / 4));
}

// Inradius of the base polygon (cone: the radius itself) and its inverse.
inline double Inkreisradius(const TKoerper& k, double a) {
  if (k.Kegel) return a;
  const double w = Winkel(detail::Ecken(k));
  return Teile(std::cos(w) * a, std::sin(w)) / 2;
}

inline double KanteAusInkreisradius(const TKoerper& k, double rho) {
  if (k.Kegel) return rho;
  const double w = Winkel(detail::Ecken(k));
  return Teile(rho, Teile(std::cos(w), std::sin(w)) / 2);
}

// The sum is checked on its own: with h = 0 an overflowed sum would
// otherwise turn into an invalid operation instead of an overflow.
inline double Volumen(double G1, double G2, double h) {
  return Pruefe(Wurzel(G1 * G2) + G1 + G2) * h / 3;
}

inline double HoeheAusVolumen(double V, double G1, double G2) {
  return Teile(3 * V, Wurzel(G1 * G2) + G1 + G2);
}

namespace detail {
inline double InkreisDifferenz(const TKoerper& k) {
  return Inkreisradius(k, k.a1) - Inkreisradius(k, k.a2);
}
}  // namespace detail

// Slant height and height differ by the inradii of k.a1 and k.a2.
inline double SeitenhoeheAusHoehe(const TKoerper& k, double h) {
  return Wurzel(Quadrat(detail::InkreisDifferenz(k)) + Quadrat(h));
}

inline double HoeheAusSeitenhoehe(const TKoerper& k, double hs) {
  return Wurzel(Quadrat(hs) - Quadrat(detail::InkreisDifferenz(k)));
}

// Lateral edge and slant height differ by half the edge difference; in a cone
// they are the same line.
inline double SeitenkanteAusSeitenhoehe(const TKoerper& k, double hs) {
  if (k.Kegel) return hs;
  return Wurzel(Quadrat(hs) + Quadrat(k.a2 - k.a1) / 4);
}

inline double SeitenhoeheAusSeitenkante(const TKoerper& k, double s) {
  if (k.Kegel) return s;
  return Wurzel(Quadrat(s) - Quadrat(k.a2 - k.a1) / 4);
}

// Lateral surface from k.a1, k.a2 and k.hs (cone: k.s), and the slant height
// (cone: the lateral edge) back from it.
inline double Mantel(const TKoerper& k) {
  if (k.Kegel) return kPi * k.s * (k.a1 + k.a2);
  return (k.a1 + k.a2) * detail::Ecken(k) * k.hs / 2;
}

inline double SeitenhoeheAusMantel(const TKoerper& k, double M) {
  if (k.Kegel) return Teile(M / kPi, k.a1 + k.a2);
  return Teile(M * 2 / detail::Ecken(k), k.a1 + k.a2);
}

inline double Oberflaeche(double M, double G1, double G2) {
  return M + G1 + G2;
}

inline double MantelAusOberflaeche(double O, double G1, double G2) {
  return O - G1 - G2;
}

// Circumradius of the base polygon (cone: the radius itself).
inline double Umkreisradius(const TKoerper& k, double a) {
  if (k.Kegel) return a;
  return Teile(a, std::sin(Winkel(detail::Ecken(k)))) / 2;
}

inline constexpr double kGrad = 180 / kPi;

// The incline of a line that rises h over the run x, in degrees, measured
// inside the body: above 90° where it leans outwards (top larger than base).
inline double Neigung(double h, double x) {
  return Pruefe(std::atan2(h, x) * kGrad);
}

// α, the lateral face's incline, over the inradii; β, the lateral edge's,
// over the circumradii. In a cone both are the slant line's.
inline double Flaechenwinkel(const TKoerper& k) {
  return Neigung(k.h, detail::InkreisDifferenz(k));
}
inline double Kantenwinkel(const TKoerper& k) {
  return Neigung(k.h, Umkreisradius(k, k.a1) - Umkreisradius(k, k.a2));
}

// The height of the whole pyramid, the frustum and its cut-off top; equal
// bases have none (a division by 0).
inline double GanzeHoehe(const TKoerper& k) {
  return Teile(k.h * (k.a1 > k.a2 ? k.a1 : k.a2), std::abs(k.a1 - k.a2));
}

// The same as a value to show: NaN ("–") where there is none, and where
// nearly equal bases put it beyond a double.
inline double GanzeHoeheOderKeine(const TKoerper& k) {
  const double H = k.h * (k.a1 > k.a2 ? k.a1 : k.a2) / std::abs(k.a1 - k.a2);
  return k.a1 != k.a2 && std::isfinite(H) ? H : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace fm
