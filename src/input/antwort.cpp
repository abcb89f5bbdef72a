#include "input/antwort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "calc/fehler.h"
#include "calc/zahltext.h"
#include "input/anwendung_eingabe.h"
#include "input/einheiten.h"
#include "input/umwandlung.h"

namespace fm {

namespace {

// The unit the answer is compared in: l is dm³.
TEinheit GefragteEinheit(const TGefragt& f) {
  return f.liter && f.art == TArt::Volumen ? TEinheit::dm : f.einheit;
}

// Within the tolerance of w; a hair of slack so that an answer exactly at
// the boundary ("1,99" for 2) is not lost to the binary representation.
bool Passt(double a, double w, double toleranz) {
  return std::isfinite(w) && std::fabs(a - w) <= toleranz * (1 + 1e-9);
}
bool Passt(double a, double w) {
  return Passt(a, w, Toleranz(w));
}

const char* MitArtikel(TArt art) {
  switch (art) {
    case TArt::Laenge: return "eine Länge";
    case TArt::Flaeche: return "eine Fläche";
    case TArt::Volumen: return "ein Volumen";
    case TArt::Winkel: return "ein Winkel";
    case TArt::Anzahl: return "eine Anzahl";
    case TArt::Masse: return "eine Masse";
    case TArt::Dichte: return "eine Dichte";
  }
  return "";
}

std::string FalscheArtText(TArt ist, TArt gefragt) {
  std::string s = "Das ist ";
  s += MitArtikel(ist);
  s += ", gefragt ist ";
  s += MitArtikel(gefragt);
  s += '.';
  return s;
}

// Diameter for radius changes the radii by 2: lengths by 2, areas by 4, a
// volume by 4 where the height was given and by 8 where it was scaled too.
std::vector<double> RadiusFaktoren(TArt art) {
  switch (art) {
    case TArt::Laenge: return {2};
    case TArt::Flaeche: return {4};
    // A mass grows with the volume, a density shrinks with it.
    case TArt::Volumen:
    case TArt::Masse:
    case TArt::Dichte: return {4, 8};
    default: return {};
  }
}

TPruefung Ergebnis(TAntwortHinweis h, double gelesen) {
  const char* text = "";
  switch (h) {
    case TAntwortHinweis::Richtig: text = "richtig"; break;
    case TAntwortHinweis::RadiusDurchmesser: text = "Radius und Durchmesser verwechselt?"; break;
    case TAntwortHinweis::KubikzentimeterLiter: text = "cm³ und l verwechselt?"; break;
    case TAntwortHinweis::GrammKilogramm: text = "g und kg verwechselt?"; break;
    case TAntwortHinweis::GrundflaechenVertauscht: text = "Gr1 und Gr2 vertauscht?"; break;
    case TAntwortHinweis::HsStattS: text = "hs statt s genommen?"; break;
    case TAntwortHinweis::ZuFruehGerundet: text = "richtig gerechnet, zu früh gerundet"; break;
    case TAntwortHinweis::Falsch: text = "leider falsch"; break;
    // Their texts depend on the answer; built by the caller.
    case TAntwortHinweis::FalscheArt:
    case TAntwortHinweis::KeineZahl: break;
  }
  return {h, text, gelesen};
}

}  // namespace

double Toleranz(double w) {
  // Half a unit of the third significant digit is at most 0,5 % of w, so
  // three significant digits never decide: two decimals or the 0,5 %.
  return std::max(0.005, 0.005 * std::fabs(w));
}

namespace {

// The answer in the asked unit, or the verdict where reading decides it: no
// number, or a unit of the wrong kind.
std::variant<double, TPruefung> Lesen(std::string_view antwort, char sep, const TGefragt& f) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Masses and densities have units of their own: "2,5 kg", "7850 kg/m³".
  if (f.art == TArt::Masse || f.art == TArt::Dichte) {
    try {
      if (f.art == TArt::Dichte) return DichteLesen(antwort, sep);
      const double kg = f.kilogramm ? 1000 : 1;
      return MasseLesen(antwort, sep, kg) / kg;
    } catch (const TGleitkommaFehler&) {
      // Beyond a double: a number all the same, and far off.
      return inf;
    } catch (const TFehler& x) {
      return TPruefung{TAntwortHinweis::KeineZahl, FehlerboxText(x.what()), nan};
    }
  }

  TEingabe e;
  try {
    e = EingabeLesen(antwort, sep);
  } catch (const TFehler& x) {
    return TPruefung{TAntwortHinweis::KeineZahl, FehlerboxText(x.what()), nan};
  }
  const double unendlich = e.zahl.negativ ? -inf : inf;

  // A unit of the wrong kind says more than any number next to it.
  if (e.einheit && e.einheit->art != f.art) {
    double zahl = unendlich;
    try {
      zahl = ZiffernZuZahl(e.zahl);
    } catch (const TGleitkommaFehler&) {
    }
    return TPruefung{TAntwortHinweis::FalscheArt, FalscheArtText(e.einheit->art, f.art), zahl};
  }

  // Exact decimal shifts, so "4843 cm³" is 4,843 l to the last digit. In LE
  // a typed unit has nothing to convert from.
  const TEinheit ziel = GefragteEinheit(f);
  try {
    return ZiffernZuZahl(e.einheit && ziel != TEinheit::LE ? Umrechnen(e.zahl, *e.einheit, ziel)
                                                           : e.zahl);
  } catch (const TGleitkommaFehler&) {
    return unendlich;
  }
}

}  // namespace

TPruefung AntwortPruefen(std::string_view antwort, char sep, const TGefragt& f) {
  // Digit groups as the solution writes them read as the number.
  const std::variant<double, TPruefung> gelesen = Lesen(OhneZiffernabstand(antwort), sep, f);
  if (const TPruefung* p = std::get_if<TPruefung>(&gelesen)) return *p;
  const double a = std::get<double>(gelesen);
  // Beyond a double: far off.
  if (std::isinf(a)) return Ergebnis(TAntwortHinweis::Falsch, a);

  std::vector<double> loesungen{f.loesung};
  loesungen.insert(loesungen.end(), f.loesungen.begin(), f.loesungen.end());
  const auto eine = [&](auto&& passt) {
    return std::any_of(loesungen.begin(), loesungen.end(), passt);
  };
  // Either direction of a slip by factor k. Shrunk by the slip, the
  // tolerance shrinks with it: the pupil rounded before the slip, and the
  // two decimals' floor would otherwise take every small answer for one.
  const auto umFaktor = [&](double k) {
    return eine([&](double w) { return Passt(a, w * k) || Passt(a, w / k, Toleranz(w) / k); });
  };

  if (eine([&](double w) { return Passt(a, w); })) return Ergebnis(TAntwortHinweis::Richtig, a);
  if (f.kegel)
    for (double k : RadiusFaktoren(f.art))
      if (umFaktor(k)) return Ergebnis(TAntwortHinweis::RadiusDurchmesser, a);
  if (f.art == TArt::Volumen && umFaktor(1000))
    return Ergebnis(TAntwortHinweis::KubikzentimeterLiter, a);
  if (f.art == TArt::Masse && umFaktor(1000)) return Ergebnis(TAntwortHinweis::GrammKilogramm, a);
  if (f.andereGrundflaeche && Passt(a, *f.andereGrundflaeche))
    return Ergebnis(TAntwortHinweis::GrundflaechenVertauscht, a);
  if (f.mitHsStattS && Passt(a, *f.mitHsStattS)) return Ergebnis(TAntwortHinweis::HsStattS, a);
  if (eine([&](double w) { return std::fabs(a - w) <= 0.02 * std::fabs(w); }))
    return Ergebnis(TAntwortHinweis::ZuFruehGerundet, a);
  return Ergebnis(TAntwortHinweis::Falsch, a);
}

}  // namespace fm
