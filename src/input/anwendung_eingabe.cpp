#include "input/anwendung_eingabe.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/fehler.h"
#include "input/einheiten.h"
#include "input/umwandlung.h"

namespace fm {

namespace {

std::string Zitat(std::string_view text) {
  std::string s = "'";
  s.append(text);
  s += '\'';
  return s;
}

// The units of the window's other inputs; a density or price divides one of
// them by a volume or area unit of kEinheitTokens.
enum class TWas { Masse, Geld, Prozent };
struct TAnwendungsEinheit {
  std::string_view text;
  TWas was;
  double faktor;  // in g, €, %
};
const TAnwendungsEinheit kAnwendungsEinheiten[] = {
    {"g", TWas::Masse, 1},   {"kg", TWas::Masse, 1000}, {"t", TWas::Masse, 1e6},
    {"€", TWas::Geld, 1},    {"EUR", TWas::Geld, 1},    {"Euro", TWas::Geld, 1},
    {"%", TWas::Prozent, 1},
};

std::string_view Getrimmt(std::string_view t) {
  const auto leer = [](char c) { return c == ' ' || c == '\t'; };
  while (!t.empty() && leer(t.front())) t.remove_prefix(1);
  while (!t.empty() && leer(t.back())) t.remove_suffix(1);
  return t;
}

// A quantity read: what its unit (without a divisor, or with one of kind
// `je`) measures, what it is called in an error, whether a divisor is needed.
struct TSorte {
  TWas was;
  std::optional<TArt> je;
  bool jeNoetig;
  const char* keinText;
};

// One unit of a volume token in cm³, of an area token in m².
double Nennergroesse(const TEinheitToken& t) {
  const bool volumen = t.art == TArt::Volumen;
  const double l = Millimeter(t.laenge) / (volumen ? 10 : 1000);
  return (volumen ? l * l * l : l * l) * std::pow(10.0, t.zehner);
}

// The factor of a typed unit into the base unit of the sort; none where it
// is not one of its units.
std::optional<double> Faktor(std::string_view einheit, const TSorte& sorte) {
  const std::size_t strich = einheit.find('/');
  const std::string_view zaehler = Getrimmt(einheit.substr(0, strich));
  double faktor = 0;
  for (const TAnwendungsEinheit& e : kAnwendungsEinheiten)
    if (e.text == zaehler && e.was == sorte.was) faktor = e.faktor;
  if (faktor == 0) return std::nullopt;
  if (strich == std::string_view::npos) {
    if (sorte.jeNoetig) return std::nullopt;
    return faktor;
  }
  const TEinheitToken* nenner = EinheitToken(Getrimmt(einheit.substr(strich + 1)));
  if (!sorte.je || !nenner || nenner->art != *sorte.je) return std::nullopt;
  return faktor / Nennergroesse(*nenner);
}

// The number of text in the sort's base unit; a bare number counts
// `ohneEinheit` of it.
double Lesen(std::string_view text, char sep, const TSorte& sorte, double ohneEinheit = 1) {
  TZiffern z;
  const std::size_t ende = ZahlLesen(text, sep, z);
  const double zahl = ZiffernZuZahl(z);
  const std::string_view einheit = Getrimmt(text.substr(ende));
  if (einheit.empty()) return zahl * ohneEinheit;
  const std::optional<double> f = Faktor(einheit, sorte);
  if (!f) throw TEinheitFehler(Zitat(text) + " ist " + sorte.keinText + ".");
  const double w = zahl * *f;
  if (!std::isfinite(w)) throw TGleitkommaFehler(TGleitkommaFehler::Art::Ueberlauf);
  return w;
}

}  // namespace

double WertLesen(std::string_view text, char sep, TArt art, TEinheit koerper) {
  const TEingabe e = EingabeLesen(text, sep);
  if (e.einheit) {
    if (e.einheit->art != art)
      throw TEinheitFehler(Zitat(text) + " ist " +
                           (art == TArt::Volumen ? "kein Volumen." : "keine Länge."));
    if (koerper == TEinheit::LE) throw TEinheitFehler(Zitat(text) + ": erst eine Einheit wählen.");
  }
  const double w = ZiffernZuZahl(e.einheit ? Umrechnen(e.zahl, *e.einheit, koerper) : e.zahl);
  if (w < 0) throw TFehler(Zitat(text) + " ist negativ.");
  return w;
}

double DichteLesen(std::string_view text, char sep) {
  const double w = Lesen(text, sep, {TWas::Masse, TArt::Volumen, true, "keine Dichte"});
  if (!(w > 0)) throw TFehler("Die Dichte muss größer als 0 sein.");
  return w;
}

double MasseLesen(std::string_view text, char sep) {
  return MasseLesen(text, sep, 1);
}

double MasseLesen(std::string_view text, char sep, double grammOhneEinheit) {
  const double w =
      Lesen(text, sep, {TWas::Masse, std::nullopt, false, "keine Masse"}, grammOhneEinheit);
  if (!(w > 0)) throw TFehler("Die Masse muss größer als 0 sein.");
  return w;
}

double ProzentLesen(std::string_view text, char sep) {
  const double w = Lesen(text, sep, {TWas::Prozent, std::nullopt, false, "kein Prozentsatz"});
  if (!(w >= 0 && w <= 1000)) throw TFehler("Der Prozentsatz muss zwischen 0 und 1000 liegen.");
  return w;
}

double PreisJeQuadratmeterLesen(std::string_view text, char sep) {
  const double w = Lesen(text, sep, {TWas::Geld, TArt::Flaeche, false, "kein Preis je Fläche"});
  if (!(w >= 0)) throw TFehler("Der Preis darf nicht negativ sein.");
  return w;
}

}  // namespace fm
