/*
 * Turns one measure of the body into another: edge into base area or inradius, height into volume
 * or slant height, slant height into lateral edge or surface, mostly with the way back. Nothing is
 * stored here; the caller puts each result into the body. The slant conversions and Mantel read
 * the body's own edges, and Mantel also hs or, for a cone, s, so these must be set first.
 */
#include "calc/relationen.h"

#include <cmath>

#include "calc/koerper.h"
#include "calc/pruefung.h"

namespace fm {

namespace {
double Ecken(const TKoerper& k) {
  return static_cast<double>(k.Ecken);
}
}  // namespace

double Winkel(double n) {
  return Teile(2 * kPi, n) / 2;
}

double Grundflaeche(const TKoerper& k, double a) {
  if (k.Kegel) return a * a * kPi;
  const double n = Ecken(k);
  const double w = Winkel(n);
  // With n = 4 and a = 2 the angle is 45°, sine and cosine cancel, and 4 * 4 / 4 gives 4.
  return Teile(std::cos(w) * (n * a * a), std::sin(w)) / 4;
}

double KanteAusGrundflaeche(const TKoerper& k, double G) {
  if (k.Kegel) return Wurzel(G / kPi);
  const double n = Ecken(k);
  const double w = Winkel(n);
  return Wurzel(Teile(std::sin(w) * Teile(G, n), std::cos(w)) * 4);
}

double KanteAusFlaechenfaktor(const TKoerper& k, double G) {
  if (k.Kegel) return Wurzel(G / kPi);
  const double n = Ecken(k);
  const double w = Winkel(n);
  // Rounded in another order than KanteAusGrundflaeche, so the last digits may differ.
  return Wurzel(Teile(G, Teile(std::cos(w) * n, std::sin(w)) / 4));
}

double Inkreisradius(const TKoerper& k, double a) {
  if (k.Kegel) return a;
  const double w = Winkel(Ecken(k));
  return Teile(std::cos(w) * a, std::sin(w)) / 2;
}

double KanteAusInkreisradius(const TKoerper& k, double rho) {
  if (k.Kegel) return rho;
  const double w = Winkel(Ecken(k));
  return Teile(rho, Teile(std::cos(w), std::sin(w)) / 2);
}

// The sum is checked on its own: with h = 0 an overflowed sum would
// otherwise turn into an invalid operation instead of an overflow.
double Volumen(double G1, double G2, double h) {
  return Pruefe(Wurzel(G1 * G2) + G1 + G2) * h / 3;
}

double HoeheAusVolumen(double V, double G1, double G2) {
  return Teile(3 * V, Wurzel(G1 * G2) + G1 + G2);
}

namespace {
double InkreisDifferenz(const TKoerper& k) {
  // Negative when the top is the larger; both callers square it.
  return Inkreisradius(k, k.a1) - Inkreisradius(k, k.a2);
}
}  // namespace

double SeitenhoeheAusHoehe(const TKoerper& k, double h) {
  return Wurzel(Quadrat(InkreisDifferenz(k)) + Quadrat(h));
}

double HoeheAusSeitenhoehe(const TKoerper& k, double hs) {
  // A slant height shorter than the inradius difference leaves a negative radicand, which Wurzel
  // refuses.
  return Wurzel(Quadrat(hs) - Quadrat(InkreisDifferenz(k)));
}

double SeitenkanteAusSeitenhoehe(const TKoerper& k, double hs) {
  if (k.Kegel) return hs;
  return Wurzel(Quadrat(hs) + Quadrat(k.a2 - k.a1) / 4);
}

double SeitenhoeheAusSeitenkante(const TKoerper& k, double s) {
  if (k.Kegel) return s;
  return Wurzel(Quadrat(s) - Quadrat(k.a2 - k.a1) / 4);
}

double Mantel(const TKoerper& k) {
  if (k.Kegel) return kPi * k.s * (k.a1 + k.a2);
  // Edges 8 and 2 with n = 4 and hs = 5 give 10 * 4 * 5 / 2 = 100.
  return (k.a1 + k.a2) * Ecken(k) * k.hs / 2;
}

double SeitenhoeheAusMantel(const TKoerper& k, double M) {
  if (k.Kegel) return Teile(M / kPi, k.a1 + k.a2);
  return Teile(M * 2 / Ecken(k), k.a1 + k.a2);
}

double Oberflaeche(double M, double G1, double G2) {
  return M + G1 + G2;
}

double MantelAusOberflaeche(double O, double G1, double G2) {
  return O - G1 - G2;
}

}  // namespace fm
