/*
 * Turns a computed body into a vessel standing on either base, and converts between filling height
 * and volume. Gefaess checks height, volume and base factor once; the filling functions divide by
 * these without testing again, so a vessel should come from there. Eichstriche steps through the
 * volumes and asks Fuellhoehe for each height. The unit factors, the mass, density and money texts
 * and the sheet area stand apart from the vessel.
 */
#include "calc/anwendung.h"

#include <algorithm>
#include <cmath>

#include "calc/fehler.h"
#include "calc/zahltext.h"

namespace fm {

TGefaess Gefaess(const TKoerper& k, bool aufDeckflaeche) {
  // The negated comparison also catches NaN, which a plain k.h <= 0 would let through.
  if (!(k.h > 0) || !std::isfinite(k.h))
    throw TFehler("Der Körper hat keine Höhe: es lässt sich nichts einfüllen.");
  TGefaess g;
  g.unten = aufDeckflaeche ? k.a2 : k.a1;
  g.oben = aufDeckflaeche ? k.a1 : k.a2;
  g.h = k.h;
  g.hs = k.hs;
  g.s = k.s;
  // Both bases have the same shape, so either gives c; an apex has edge 0 and can't be the
  // divisor. A cone gives π.
  g.c = k.a1 != 0 ? k.G1 / (k.a1 * k.a1) : k.G2 / (k.a2 * k.a2);
  g.V = k.V;
  g.kegel = k.Kegel;
  g.ecken = k.Ecken;
  if (!(g.c > 0) || !std::isfinite(g.c) || !(g.V > 0) || !std::isfinite(g.V))
    throw TFehler("Der Körper hat kein Volumen: es lässt sich nichts einfüllen.");
  return g;
}

double KanteInHoehe(const TGefaess& g, double x) {
  return g.unten + (g.oben - g.unten) * (x / g.h);
}

// With bottom 2, top 4, h = 6 and c = 1, the edge at x = 3 is 3 and the volume 3 / 3 · (4 + 6 + 9)
// = 19.
double Fuellmenge(const TGefaess& g, double x) {
  const double b = g.unten, e = KanteInHoehe(g, x);
  return g.c * x / 3 * (b * b + b * e + e * e);
}

// Undoes Fuellmenge: in the same vessel v = 19 gives k = 1/3, e = cbrt(8 + 19) = 3 and the height
// 19 / (19 / 3) = 3.
double Fuellhoehe(const TGefaess& g, double v) {
  if (!(v > 0)) return 0;
  const double b = g.unten;
  const double k = (g.oben - g.unten) / g.h;
  // The volume up to x is c/(3k)·(e³ - b³); the edge from that, the height
  // not from (e - b)/k, which cancels for a nearly straight wall, but from
  // the frustum formula, which only needs e roughly.
  double e = std::cbrt(b * b * b + 3 * k * v / g.c);
  e = std::clamp(e, std::min(g.unten, g.oben), std::max(g.unten, g.oben));
  const double querschnitt = g.c / 3 * (b * b + b * e + e * e);
  // Standing on an apex, a tiny v can leave both edges at 0; this avoids dividing by it.
  if (!(querschnitt > 0)) return 0;
  return std::clamp(v / querschnitt, 0.0, g.h);
}

std::vector<TEichstrich> Eichstriche(const TGefaess& g, double schritt) {
  if (!(schritt > 0) || !std::isfinite(schritt))
    throw TFehler("Der Abstand der Eichstriche muss größer als 0 sein.");
  constexpr double kVoll = 1e-6;
  // With V = 999.9999 and a step of 100 the tolerance still yields 10 marks, not 9.
  const double anzahl = std::floor(g.V * (1 + kVoll) / schritt);
  // Must come before the casts below, which need a count that fits an int.
  if (!(anzahl <= kEichstricheMax))
    throw TFehler("Zu viele Eichstriche: höchstens " + std::to_string(kEichstricheMax) + ".");
  std::vector<TEichstrich> striche;
  striche.reserve(static_cast<std::size_t>(anzahl));
  for (int i = 1; i <= static_cast<int>(anzahl); ++i) {
    TEichstrich t;
    t.menge = i * schritt;
    // The last one just short of the full vessel is its brim.
    t.hoehe = t.menge >= g.V * (1 - kVoll) ? g.h : Fuellhoehe(g, t.menge);
    // Distances along a straight wall grow in proportion to the height.
    t.hs = g.hs * t.hoehe / g.h;
    t.s = g.s * t.hoehe / g.h;
    striche.push_back(t);
  }
  return striche;
}

double KubikzentimeterJeEinheit(TEinheit e) {
  const double cm = Millimeter(e) / 10;
  return cm * cm * cm;
}

double QuadratmeterJeEinheit(TEinheit e) {
  const double m = Millimeter(e) / 1000;
  return m * m;
}

const TMaterial kMaterialien[] = {
    {"Wasser", 1.0},  {"Eis", 0.92},   {"Holz (Fichte)", 0.47}, {"Kork", 0.24},
    {"Beton", 2.4},   {"Glas", 2.5},   {"Aluminium", 2.7},      {"Eisen/Stahl", 7.85},
    {"Kupfer", 8.96}, {"Blei", 11.34}, {"Gold", 19.3},
};
// The header declares the array without a bound, so its size is known only here.
const std::size_t kMaterialAnzahl = std::size(kMaterialien);

std::string MasseText(double gramm, char sep) {
  // Chosen by the rounded value, so that 999,996 g reads "1,00 kg".
  const auto unter1000 = [](double w) { return std::round(std::fabs(w) * 100) < 100000; };
  if (unter1000(gramm)) return Zahltext(gramm, sep) + " g";
  // The same rounding test in kilograms: 999996 g becomes 1,00 t, not 1000,00 kg.
  if (unter1000(gramm / 1000)) return Zahltext(gramm / 1000, sep) + " kg";
  return Zahltext(gramm / 1e6, sep) + " t";
}

std::string DichteText(double gPROcm3, char sep) {
  return Zahltext(gPROcm3, sep) + " g/cm³";
}

std::string EuroText(double euro, char sep) {
  return Zahltext(euro, sep) + " €";
}

// With M = 50, G1 = 20 and G2 = 10, an open top leaves 70 upright but 60 turned over, where G1 is
// on top.
double Blechbedarf(const TKoerper& k, bool aufDeckflaeche, TBlech offen) {
  const double oben = aufDeckflaeche ? k.G1 : k.G2;
  const double unten = aufDeckflaeche ? k.G2 : k.G1;
  return k.M + (offen.offenOben ? 0 : oben) + (offen.offenUnten ? 0 : unten);
}

}  // namespace fm
