/*
 * Puts units to values: a unit and a kind of quantity give a sign, which is joined to the number's
 * text. Volumes can instead go to the litre family, where InLiterfamilie converts and picks ml, l
 * or m³, InLitern makes text of it and Literanzeige puts "V = " in front. Failure travels up that
 * chain as false, then as an empty string.
 */
#include "calc/einheit.h"

#include <cmath>
#include <limits>

#include "calc/wertformat.h"
#include "calc/zahltext.h"

namespace fm {

const char* Einheitname(TEinheit e) {
  switch (e) {
    case TEinheit::mm: return "mm";
    case TEinheit::cm: return "cm";
    case TEinheit::dm: return "dm";
    case TEinheit::m: return "m";
    case TEinheit::km: return "km";
    case TEinheit::Zoll: return "Zoll";
    case TEinheit::LE: return "LE";
  }
  return "";
}

std::string Einheitzeichen(TEinheit e, TArt art) {
  switch (art) {
    case TArt::Anzahl: return "";
    case TArt::Winkel: return "°";
    case TArt::Laenge: return std::string(Einheitname(e));
    case TArt::Flaeche: return e == TEinheit::LE ? "FE" : std::string(Einheitname(e)) + "²";
    case TArt::Volumen: return e == TEinheit::LE ? "VE" : std::string(Einheitname(e)) + "³";
    // Not in the body's unit: masses in grams, densities in g/cm³.
    case TArt::Masse: return "g";
    case TArt::Dichte: return "g/cm³";
  }
  return "";
}

double Millimeter(TEinheit e) {
  switch (e) {
    case TEinheit::mm: return 1;
    case TEinheit::cm: return 10;
    case TEinheit::dm: return 100;
    case TEinheit::m: return 1000;
    case TEinheit::km: return 1e6;
    case TEinheit::Zoll: return 25.4;
    case TEinheit::LE: break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

int Zehnerpotenz(TEinheit e) {
  switch (e) {
    case TEinheit::mm: return -3;
    case TEinheit::cm: return -2;
    case TEinheit::dm: return -1;
    case TEinheit::km: return 3;
    // m is the base, 0. Zoll and LE land here too, so a caller must sort them out first, as
    // InLiterfamilie does.
    default: return 0;
  }
}

std::string MitEinheit(double v, TArt art, const TZahlformat& f) {
  std::string t = Zahltext(v, f.sep);
  const std::string z = Einheitzeichen(f.einheit, art);
  if (z.empty()) return t;
  return art == TArt::Winkel ? t + z : t + " " + z;
}

bool InLiterfamilie(double v, const TZahlformat& f, double& wert, std::string_view& einheit) {
  if (f.einheit == TEinheit::LE || !std::isfinite(v)) return false;
  // Powers of ten as whole numbers, so that 1000 cm³ is 1 l exactly.
  double liter = 0;
  if (f.einheit == TEinheit::Zoll) {
    // One Zoll is 0.254 dm, and a cubic dm is a litre.
    liter = v * (0.254 * 0.254 * 0.254);
  } else {
    // The + 1 goes from metres to dm, the 3 from length to volume: cm gives 3 * (-2 + 1) = -3, so
    // v is divided by 1000.
    const int p = 3 * (Zehnerpotenz(f.einheit) + 1);
    liter = p >= 0 ? v * std::pow(10.0, p) : v / std::pow(10.0, -p);
  }
  // A finite v can still overflow above: km multiplies by 10^12.
  if (!std::isfinite(liter)) return false;
  const double betrag = std::fabs(liter);
  // The size without its sign picks the unit, so -0.5 l becomes -500 ml; 0 is given in ml too.
  if (betrag < 1) {
    wert = liter * 1000;
    einheit = "ml";
  } else if (betrag <= 10000) {
    wert = liter;
    einheit = "l";
  } else {
    wert = liter / 1000;
    einheit = "m³";
  }
  return true;
}

std::string InLitern(double v, const TZahlformat& f) {
  double wert = 0;
  std::string_view einheit;
  if (!InLiterfamilie(v, f, wert, einheit)) return "";
  return Wertformat(wert, f.sep) + " " + std::string(einheit);
}

std::string Literanzeige(double v, const TZahlformat& f) {
  const std::string l = InLitern(v, f);
  return l.empty() ? l : "V = " + l;
}

}  // namespace fm
