#include "pass/ausrechnen.h"

#include <cmath>
#include <string>

#include "calc/allgemein.h"
#include "calc/loeser.h"
#include "calc/namen.h"
#include "calc/rechenweg.h"
#include "calc/relationen.h"
#include "calc/wertformat.h"
#include "input/umwandlung.h"
#include "input/wahl.h"

namespace fm {

namespace {
// V, O and M have no closed form of their own; the general solver finds
// their bodies. A two-cornered base has no area to work with.
void VOM(TKoerper& k, FormPort& f) {
  if (k.Ecken == 2) {
    if (TRechenweg* r = f.rechenweg()) r->Marke(TFormel::Hinweis, int(THinweis::GehtNicht));
    f.setCaption(Beschriftung::Feld, "geht (noch) nicht");
  } else
    AllgemeinerLoeser(k, f, {8, 9, 10});
}

// α, β and H of the body shown, whichever solver found it; a given one
// stays as given. Equal bases have no whole pyramid: H is NaN, shown "–".
// Recorded with the cut-off top, where the frustum has one.
void Zusatzgroessen(TKoerper& k, TRechenweg* r, const std::array<bool, 3>& gegeben) {
  const std::array<double, 3> ein = {k.a1, k.a2, k.h};
  if (!gegeben[0])
    k.alpha = Schritt(r, TFormel::Flaechenwinkel, 11, ein, [&] { return Flaechenwinkel(k); });
  if (!gegeben[1])
    k.beta = Schritt(r, TFormel::Kantenwinkel, 12, ein, [&] { return Kantenwinkel(k); });
  if (!gegeben[2]) {
    k.Hganz = GanzeHoeheOderKeine(k);
    if (!std::isnan(k.Hganz))
      k.Hganz = Schritt(r, TFormel::GanzeHoehe, 13, ein, [&] { return GanzeHoehe(k); });
  }
  if (r && std::isfinite(k.Hganz) && k.a1 > 0 && k.a2 > 0) {
    const double hoehe =
        Schritt(r, TFormel::Spitzenhoehe, 0, {k.Hganz, k.h, 0}, [&] { return k.Hganz - k.h; });
    // Its base is the frustum's smaller one.
    const int g = k.a2 < k.a1 ? 7 : 6;
    const double G = k.Groesse(g);
    Schritt(r, TFormel::Spitzenvolumen, g, {G, k.Hganz, k.h}, [&] { return G * hoehe / 3; });
  }
}

bool Passt(const TKoerper& k, const TVerteilung& zeile) {
  return k.Auswahl[zeile.Flags[0]] && k.Auswahl[zeile.Flags[1]] && k.Auswahl[zeile.Flags[2]];
}

// A negative length, area or volume given is no body, whatever a solver
// would make of it: the failure display without writing anything back, so
// the typed texts stay. -0 is zero.
bool NegativeGegebene(TKoerper& k, FormPort& f) {
  for (int i = 1; i <= kGroessen; ++i) {
    // An angle has its own range, which the general solver names.
    if (i == 11 || i == 12) continue;
    if (Angekreuzt(k, i) && k.Groesse(i) < 0) {
      if (TRechenweg* r = f.rechenweg()) r->Marke(TFormel::Hinweis, int(THinweis::Negativ), i);
      f.setCaption(Beschriftung::Feld,
                   std::string(GroessenName(i, k.Kegel)) + " negativ: kein Körper");
      k.Berechnet = false;
      f.setDrawingVisible(false);
      f.setEditsRed(true);
      return true;
    }
  }
  return false;
}

}  // namespace

// Flag indices: 10 a1, 9 a2, 8 h, 7 hs, 6 s, 5 Gr1, 4 Gr2, 3 V, 2 O, 1 M.
const std::array<TVerteilung, 14> Verteilungstabelle = {{
    {{10, 9, 8}, a1a2h, "a1a2h"},
    {{10, 9, 7}, a1a2hs, "a1a2hs"},
    {{10, 9, 6}, a1a2s, "a1a2s"},
    {{10, 8, 3}, a1hV, "a1hV"},
    {{9, 8, 3}, a2hoV, "a2hoV"},
    {{5, 4, 2}, OGr1Gr2, "OGr1Gr2"},
    {{4, 2, 1}, Gr2OM, "Gr2OM"},
    {{10, 8, 7}, a1hsho, "a1hsho"},
    {{9, 8, 7}, a2hsho, "a2hsho"},
    {{5, 2, 1}, Gr1OM, "Gr1OM"},
    {{3, 2, 1}, VOM, "VOM"},
    {{10, 9, 3}, a1a2V, "a1a2V"},
    {{10, 9, 2}, a1a2O, "a1a2O"},
    {{10, 9, 1}, a1a2M, "a1a2M"},
}};

void Ausrechnen(TKoerper& k, FormPort& f) {
  k.KoerperGefunden = false;
  if (k.Berechnet) f.setEditsRed(false);
  k.Ecken = EckenAusWert(k.Werte[0]);
  for (int i = 1; i <= 10; ++i) k.Groesse(i) = k.Werte[i];
  k.Berechnet = true;
  Wahl(k, f);
  TRechenweg* const r = f.rechenweg();
  if (r) r->Beginne(k);

  if (k.AuswahlAnzahl > 3) {
    if (r) r->Marke(TFormel::Hinweis, int(THinweis::ZuViele));
    f.setCaption(Beschriftung::Feld, "Auswahl auf drei feste Größen beschränken");
    return;
  }

  bool behandelt = false;
  bool koerper = false;  // a solver computed a body
  std::array<bool, 3> zusatzGegeben{};
  if (k.Ecken != 1) {
    bool zeileGefunden = false;
    for (const TVerteilung& zeile : Verteilungstabelle) zeileGefunden |= Passt(k, zeile);
    // Any three givens the table has no row for: the general solver, for
    // polygons of three corners or more and the cone.
    std::array<int, 3> gegeben{};
    int anzahl = 0;
    for (int i = 1; i <= kGroessen; ++i)
      if (Angekreuzt(k, i) && anzahl++ < 3) gegeben[anzahl - 1] = i;
    const bool allgemein = !zeileGefunden && anzahl == 3 && (k.Ecken == 0 || k.Ecken >= 3);
    if ((zeileGefunden || allgemein) && NegativeGegebene(k, f)) return;
    for (const TVerteilung& zeile : Verteilungstabelle) {
      if (Passt(k, zeile)) {
        if (r)
          r->Marke(TFormel::Zeile, FlagDerGroesse(zeile.Flags[0]), FlagDerGroesse(zeile.Flags[1]),
                   FlagDerGroesse(zeile.Flags[2]));
        zeile.Aktion(k, f);
        behandelt = true;
        koerper = true;
      }
    }
    if (allgemein) {
      koerper = AllgemeinerLoeser(k, f, gegeben);
      behandelt = true;
      for (int i = 11; i <= kGroessen; ++i) zusatzGegeben[i - 11] = Angekreuzt(k, i);
    }
  }
  if (!behandelt) {
    if (r) r->Marke(TFormel::Hinweis, int(THinweis::GehtNicht));
    f.setCaption(Beschriftung::Feld, "geht (noch) nicht");
  }

  // α, β and H before anything is written back: a failure there ends the
  // pass with the edits as they were, as a solver's does.
  const bool mitZusatz = koerper && k.Berechnet;
  if (mitZusatz) Zusatzgroessen(k, r, zusatzGegeben);
  for (int i = 1; i <= 10; ++i) k.Werte[i] = k.Groesse(i);
  const char sep = f.decimalSeparator();
  // A cone's edits show diameters where the user asked for them.
  // A diameter beyond a double fails here, before any edit is written.
  const bool durchmesser = k.Kegel && f.durchmesser();
  std::array<std::string, 3> durchmesserText;
  for (int i : {nr::A1, nr::A2})
    if (durchmesser) durchmesserText[i] = Wertformat(2 * k.Werte[i], sep);
  for (int i = 1; i <= 10; ++i) {
    const bool d = durchmesser && (i == nr::A1 || i == nr::A2);
    k.Werttexte[i] = d ? durchmesserText[i] : Wertformat(k.Werte[i], sep);
    k.Ergebnistexte[i] = k.Werttexte[i].substr(0, 20);
    // May run the edit's change handler, which evaluates the selection again.
    f.setEditText(i, k.Ergebnistexte[i]);
  }
  if (mitZusatz) {
    for (int i = 11; i <= kGroessen; ++i) {
      const double w = k.Groesse(i);
      f.setEditText(i, std::isnan(w) ? "–" : Wertformat(w, sep));
    }
  }
  k.Werttexte[0] = Eckenformat(k.Werte[0]);
  k.Ergebnistexte[0] = k.Werttexte[0].substr(0, 20);
  f.setEditText(0, k.Ergebnistexte[0]);

  f.setDrawingVisible(true);
  k.KoerperGefunden = mitZusatz;
  if (k.Berechnet) {
    f.Zeichnen();
  } else {
    f.setDrawingVisible(false);
    f.setEditsRed(true);
  }
}

}  // namespace fm
