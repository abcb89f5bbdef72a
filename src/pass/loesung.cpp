#include "pass/loesung.h"

#include <algorithm>

#include "calc/einheit.h"
#include "calc/groessen.h"
#include "calc/rechenweg_abschnitt.h"
#include "calc/rechenweg_text.h"
#include "calc/zahltext.h"
#include "pass/aufgabe_rechnen.h"

namespace fm {

namespace {

void Anhaengen(std::vector<std::string>& zeilen, const std::vector<std::string>& neu) {
  for (const std::string& z : neu)
    if (std::find(zeilen.begin(), zeilen.end(), z) == zeilen.end()) zeilen.push_back(z);
}

// What a quantity of the body in use is computed from: the volume, or the
// edges and the height the filling follows.
std::vector<int> Grundlagen(int groesse) {
  using namespace nr;
  if (groesse == MASSE || groesse == DICHTE) return {V};
  if (groesse == FUELLMENGE || groesse == FUELLHOEHE) return {A1, A2, H, G1};
  return {groesse};
}

// The working of asked quantity j of the body in use, for each body.
std::vector<std::string> Anwendungsweg(const Aufgabe& a, std::size_t j, char sep) {
  // The exercise asking this one only, so that its lines are its own.
  Aufgabe nur = a;
  nur.gefragt = {a.gefragt[j]};
  for (std::vector<double>& w : nur.antworten) w = {w.at(j)};
  std::vector<std::string> zeilen;
  for (std::size_t k = 0; k < a.loesung.size(); ++k)
    for (const std::string& z : AnwendungsRechenweg(nur, k, sep))
      zeilen.push_back(a.loesung.size() > 1 ? "Körper " + std::to_string(k + 1) + ": " + z : z);
  return zeilen;
}

// Where the Rechenweg works in another unit than the one asked, the answer
// in its own line at the end: "h = 207,00 mm = 20,70 cm". Litres are
// written where V stands already; angles have no unit to change.
std::string Umrechnungszeile(const TGefragtLoesung& g, TEinheit arbeit) {
  const TMass& m = g.mass;
  if (m.groesse < 1 || m.groesse > kGroessen || m.liter || g.werte.size() != 1) return "";
  if (arbeit == m.einheit || arbeit == TEinheit::LE || m.einheit == TEinheit::LE) return "";
  const TArt art = ArtDerGroesse(m.groesse);
  const int dim = art == TArt::Laenge ? 1 : art == TArt::Flaeche ? 2 : art == TArt::Volumen ? 3 : 0;
  if (dim == 0) return "";
  const double c = Millimeter(m.einheit) / Millimeter(arbeit);
  double wert = g.werte[0];
  for (int d = 0; d < dim; ++d) wert *= c;
  return g.symbol + " = " + Zahltext(wert, ',') + " " + Einheitzeichen(arbeit, art) + " = " +
         g.antworten[0];
}

}  // namespace

TAufgabenLoesung AufgabeLoesen(const Aufgabe& a) {
  const TAufgabenRechnung r = AufgabeRechnen(a);
  TAufgabenLoesung l;
  l.koerper = a.antworten.size();
  l.fehler = r.fehler;
  const bool kegel = a.ecken == 0;
  for (std::size_t j = 0; j < a.gefragt.size(); ++j) {
    TGefragtLoesung g;
    g.mass = a.gefragt[j];
    g.symbol = Symbol(g.mass, kegel);
    for (const std::vector<double>& k : a.antworten) {
      g.werte.push_back(k.at(j));
      g.antworten.push_back(Antwortangabe(k.at(j), g.mass));
    }
    for (const int q : Grundlagen(g.mass.groesse))
      Anhaengen(g.rechenweg, RechenwegZeilen(r.rechenweg, q, r.format));
    if (const std::string z = Umrechnungszeile(g, RechenwegEinheit(r.rechenweg, r.format.einheit));
        !z.empty())
      g.rechenweg.push_back(z);
    if (Anwendungsgroesse(g.mass.groesse))
      Anhaengen(g.rechenweg, Anwendungsweg(a, j, r.format.sep));
    l.gefragt.push_back(std::move(g));
  }
  return l;
}

std::string Antwortangabe(double wert, const TMass& m) {
  const std::string z = Zahltext(wert, ',');
  const std::string e = Einheitangabe(m);
  if (e.empty()) return z;
  return ArtDerGroesse(m.groesse) == TArt::Winkel ? z + e : z + " " + e;
}

std::string Antwortzeile(const TGefragtLoesung& g, std::size_t k) {
  return g.symbol + " = " + g.antworten.at(k);
}

}  // namespace fm
