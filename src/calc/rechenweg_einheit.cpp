// The Rechenweg's working unit: the unit most givens were typed in. The
// record holds the body's numbers in the body's unit; the text writes a
// copy in the working unit, and each given typed in another unit is
// converted in a step of its own first.

#include <cmath>
#include <string>
#include <string_view>

#include "calc/namen.h"
#include "calc/rechenweg_schreiber.h"
#include "calc/rechenweg_text.h"

namespace fm::rechenweg {

using namespace nr;

namespace {

constexpr int Dimension(TArt art) {
  switch (art) {
    case TArt::Laenge: return 1;
    case TArt::Flaeche: return 2;
    case TArt::Volumen: return 3;
    default: return 0;
  }
}

bool Kubik(std::string_view text) {
  return text.size() >= 2 && text.substr(text.size() - 2) == "³";
}

// A volume typed in the litre family names no length unit to work in.
bool Stimmt(int i, const TGetippt& g) {
  return ArtDerGroesse(i) != TArt::Volumen || g.text.empty() || Kubik(g.text);
}

// The unit most givens were typed in; on a tie the first given's; the
// body's where nothing was recorded or a unit has no length.
TEinheit Arbeitseinheit(const TRechenweg& r, TEinheit koerper) {
  if (koerper == TEinheit::LE) return koerper;
  std::array<int, std::size(kEinheiten)> zahl{};
  int erste = -1;
  for (int j = 0; j < r.GegebenAnzahl(); ++j) {
    const int i = r.Gegeben()[j];
    const TGetippt& g = r.Getippt()[static_cast<std::size_t>(i)];
    if (!g.gesetzt) continue;
    if (g.laenge == TEinheit::LE) return koerper;
    if (!Stimmt(i, g)) continue;
    const int e = EinheitIndex(g.laenge);
    ++zahl[static_cast<std::size_t>(e)];
    if (erste < 0) erste = e;
  }
  if (erste < 0) return koerper;
  int beste = erste;
  for (std::size_t e = 0; e < zahl.size(); ++e)
    if (zahl[e] > zahl[static_cast<std::size_t>(beste)]) beste = static_cast<int>(e);
  return kEinheiten[beste];
}

}  // namespace

}  // namespace fm::rechenweg

namespace fm {

TEinheit RechenwegEinheit(const TRechenweg& r, TEinheit koerper) {
  return rechenweg::Arbeitseinheit(r, koerper);
}

}  // namespace fm

namespace fm::rechenweg {

TSchreiber::TSchreiber(const TRechenweg& r, const TZahlformat& f)
    : r_(r), f_(f), kegel_(r.Kegel()), durchmesser_(f.durchmesser && r.Kegel()) {
  f_.einheit = Arbeitseinheit(r, f.einheit);
  if (f_.einheit != f.einheit) Umrechnen(Millimeter(f.einheit) / Millimeter(f_.einheit));
}

void TSchreiber::Umrechnen(double c) {
  auto mal = [&](double& x, int dim) {
    for (int d = 0; d < dim; ++d) x *= c;
  };
  auto art = [](int i) { return i > 0 && i <= kGroessen ? Dimension(ArtDerGroesse(i)) : 0; };
  for (int i = 1; i <= kGroessen; ++i) mal(r_.WerteAendern()[static_cast<std::size_t>(i)], art(i));
  for (int j = 0; j < r_.Anzahl(); ++j) {
    TSchritt& s = r_.Aendern(j);
    switch (s.formel) {
      case TFormel::Gleichungen:
      case TFormel::Zeile:
      case TFormel::Auswahl:
      case TFormel::Hinweis:
      case TFormel::NichtMoeglich: break;
      case TFormel::Suchlauf:
        switch (static_cast<TUnbekannte>(static_cast<int>(s.ein[0]))) {
          case TUnbekannte::Neigung:
          case TUnbekannte::Anteil:
          case TUnbekannte::Form: break;
          default: mal(s.ein[1], 1); mal(s.ein[2], 1);
        }
        break;
      case TFormel::KeinKoerper:
        switch (static_cast<TGrund>(s.groesse)) {
          case TGrund::MantelNegativ: mal(s.ein[0], 2); break;
          case TGrund::VolumenZuKlein:
            mal(s.ein[0], 2);
            mal(s.ein[1], 1);
            break;
          case TGrund::HoeheUeberSeitenhoehe:
            mal(s.ein[0], 1);
            mal(s.ein[1], 1);
            break;
          case TGrund::Allgemein: break;
        }
        break;
      case TFormel::Loesung: mal(s.ergebnis, 1); break;
      default: {
        const TVorlage v = Vorlage(s);
        for (std::size_t e = 0; e < 3; ++e) mal(s.ein[e], art(v.namen[e]));
        const int dim = s.formel == TFormel::Spitzenhoehe     ? 1
                        : s.formel == TFormel::Spitzenvolumen ? 3
                                                              : art(s.groesse);
        mal(s.ergebnis, dim);
      }
    }
  }
}

std::string TSchreiber::Getippt(int i) const {
  const TGetippt& g = r_.Getippt()[static_cast<std::size_t>(i)];
  const TArt art = ArtDerGroesse(i);
  const int dim = Dimension(art);
  if (!g.gesetzt || dim == 0 || g.laenge == TEinheit::LE || f_.einheit == TEinheit::LE) return "";
  if (g.laenge == f_.einheit && g.zehner == 0 && Stimmt(i, g)) return "";
  double w = r_.Werte()[static_cast<std::size_t>(i)];
  if (durchmesser_ && (i == A1 || i == A2)) w *= 2;
  const double c = Millimeter(f_.einheit) / Millimeter(g.laenge);
  for (int d = 0; d < dim; ++d) w *= c;
  w /= std::pow(10.0, g.zehner);
  const std::string einheit = g.text.empty() ? Einheitzeichen(g.laenge, art) : std::string(g.text);
  return Zahl(w) + " " + einheit;
}

// "h = 63,00 mm = 6,30 cm": a given typed in another unit, first of all.
void TSchreiber::Umwandlung(int i, int& nummer) {
  const std::string getippt = Getippt(i);
  if (getippt.empty()) return;
  const bool d = durchmesser_ && (i == A1 || i == A2);
  const std::string name = d ? (i == A1 ? "d1" : "d2") : Name(i);
  const double w = r_.Werte()[static_cast<std::size_t>(i)] * (d ? 2 : 1);
  Kopf(i, name, d ? (i == A1 ? "unterer Durchmesser" : "oberer Durchmesser") : Beschreibung(i),
       nummer);
  z_.push_back("   " + name + " = " + getippt + " = " + Wert(w, ArtDerGroesse(i)));
}

}  // namespace fm::rechenweg
