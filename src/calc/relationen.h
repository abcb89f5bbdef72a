#pragma once
// The relations between the quantities of the body: a frustum of a regular
// pyramid with k.Ecken corners or, when k.Kegel is set, of a cone, whose a1
// and a2 are then the radii. Each relation is evaluated in one fixed order of
// operations, so every solver gets the same digits for the same body. The
// cotangent of the half centre angle is always cos / sin, never tan.
// Roots and divisions are checked: a failure throws TGleitkommaFehler.

#include <numbers>

namespace fm {

struct TKoerper;

inline constexpr double kPi = std::numbers::pi;

// Half the centre angle of the base polygon, 2 pi / n / 2.
double Winkel(double n);

// Base area from an edge (cone: from the radius).
double Grundflaeche(const TKoerper& k, double a);
// Edge from a base area, the inverse of Grundflaeche.
double KanteAusGrundflaeche(const TKoerper& k, double G);
// The same inverse in the form the area solvers use: G divided by the area
// of the polygon with edge 1.
double KanteAusFlaechenfaktor(const TKoerper& k, double G);

// Inradius of the base polygon (cone: the radius itself) and its inverse.
double Inkreisradius(const TKoerper& k, double a);
double KanteAusInkreisradius(const TKoerper& k, double rho);

double Volumen(double G1, double G2, double h);
double HoeheAusVolumen(double V, double G1, double G2);

// Slant height and height differ by the inradii of k.a1 and k.a2.
double SeitenhoeheAusHoehe(const TKoerper& k, double h);
double HoeheAusSeitenhoehe(const TKoerper& k, double hs);

// Lateral edge and slant height differ by half the edge difference; in a cone
// they are the same line.
double SeitenkanteAusSeitenhoehe(const TKoerper& k, double hs);
double SeitenhoeheAusSeitenkante(const TKoerper& k, double s);

// Lateral surface from k.a1, k.a2 and k.hs (cone: k.s), and the slant height
// (cone: the lateral edge) back from it.
double Mantel(const TKoerper& k);
double SeitenhoeheAusMantel(const TKoerper& k, double M);

double Oberflaeche(double M, double G1, double G2);
double MantelAusOberflaeche(double O, double G1, double G2);

}  // namespace fm
