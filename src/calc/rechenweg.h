#pragma once
// The record of one calculation pass: which relation computed which
// quantity from which numbers, in the order the solvers ran them. Recording
// is a few stores into a fixed array, so it runs in every pass; the text is
// built from it only when somebody reads it (rechenweg_text.h).
//
// A step is entered before its relation is evaluated and completed after
// it: a step left open is the one whose checked arithmetic failed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/einheit.h"
#include "calc/koerper.h"

namespace fm {

enum class TFormel : std::uint8_t {
  // Relations; ein[] holds what they are evaluated on.
  Grundflaeche,               // G from its edge: {a}
  KanteAusGrundflaeche,       // edge from its base area: {G}
  Volumen,                    // {G1, G2, h}
  HoeheAusVolumen,            // {V, G1, G2}
  SeitenhoeheAusHoehe,        // {a1, a2, h}
  HoeheAusSeitenhoehe,        // {a1, a2, hs}
  SeitenkanteAusSeitenhoehe,  // {a1, a2, hs}
  SeitenhoeheAusSeitenkante,  // {a1, a2, s}
  Mantel,                     // {a1, a2, hs} (cone: s)
  SeitenhoeheAusMantel,       // {M, a1, a2}
  Oberflaeche,                // {M, G1, G2}
  MantelAusOberflaeche,       // {O, G1, G2}
  FehlendeFlaeche,            // the other base area from O, M and one base: {O, M, G}
  FehlendeGrundflaeche,       // the other base area from one base, h and V: {G, h, V}
  GroessereKante,             // the other edge from one edge, h and hs: {a, h, hs}
  Gleich,                     // cone: hs and s are one line: {x}
  OAusGrundflaechen,          // "nicht möglich": the O the area solvers offer: {G1, G2}
  Flaechenwinkel,             // α: {a1, a2, h}
  Kantenwinkel,               // β: {a1, a2, h}
  GanzeHoehe,                 // H: {a1, a2, h}
  Spitzenhoehe,               // the cut-off top's height H − h: {H, h}
  Spitzenvolumen,             // the cut-off top's volume: {its base area, its height}
  // Only the text writes these, for the general solver's closed forms.
  HoeheAusWinkel,        // h from both edges and the given angle: {a1, a2, angle}
  KanteAusSpitze,        // the larger edge from H and the given angle: {H, angle}
  HoeheAusSpitze,        // h from both edges and H: {a1, a2, H}
  KanteAusWinkel,        // one edge from the other, h and the given angle: {edge, h, angle}
  HoeheAusLinie,         // h from hs (s) and the angle of that line: {hs or s, angle}
  KanteAusLinie,         // one edge from the other, h and hs or s: {edge, h, hs or s}
  KanteAusSpitzenhoehe,  // one edge from the other, h and H: {edge, h, H}
  // The general solver.
  Gleichungen,  // the general solver: groesse the given whose equation was
                // searched, ein {searches, TUnbekannte, open edge}, ergebnis
                // its TLoesungsart
  Loesung,      // a1, a2 or h of body `koerper`, found as `weg` says: {}
  Suchlauf,     // a root search of the general solver: groesse the given
                // whose equation it searched, ein {TUnbekannte, from, to} in
                // the unknown's unit, ergebnis its number from 1
  // Markers.
  Zeile,          // a row of the dispatch table runs on groesse, ein[0], ein[1]
  KeinKoerper,    // flagged: the givens admit no body: ein {grund}
  NichtMoeglich,  // the area solvers' answer
  Auswahl,        // groesse 0: the general solver shows body ein[0] of ein[1]
                  // that look different; groesse 1: body ein[0] is another one
  Hinweis,        // the pass ends without a solver: groesse a THinweis, ein {quantity}
};

enum class THinweis : std::uint8_t {
  ZuViele,    // more than three ticks
  GehtNicht,  // no solver for this selection or corner count
  Negativ,    // a negative given: ein[0] names it
};

// Why a solver flagged its givens as no body.
enum class TGrund : std::uint8_t {
  MantelNegativ,          // O smaller than G1 + G2: ein {M}
  VolumenZuKlein,         // V below G·h/3 for the given base G: ein {G, h}
  HoeheUeberSeitenhoehe,  // h > hs: ein {h, hs}
  Allgemein,              // the general solver found none
};

// How the general solver found a body's a1, a2 and h.
enum class TWeg : std::uint8_t {
  Geschlossen,   // its equations solved in closed form
  Suche,         // a root search (TSchritt::suche names which)
  Spitze,        // a full pyramid's apex, in closed form
  BeideKanten,   // both bases known: h from the third given by formulas
  Winkel,        // both edges and an angle: h = run · tan
  WinkelSpitze,  // an angle and H: the larger edge, then h
  WinkelKante,   // an angle, one edge, and h or the line the angle is of
  KanteLinie,    // one edge, h and hs or s: the other edge
  Strahlensatz,  // one edge, h and H: the other edge
  SpitzeKanten,  // both edges and H
  FlaechenOM,    // one edge, O and M: the other base area, then h
  Quadratisch,   // one edge, h and V: a quadratic in the other edge
};

// The unit a given was typed in: the length unit it belongs to and its power
// of ten over that unit's square or cube (l: dm and 0, cl: cm and 1), as
// typed ("l"); without a unit typed, the body's unit then and no text.
struct TGetippt {
  bool gesetzt = false;
  TEinheit laenge = TEinheit::LE;
  std::int8_t zehner = 0;
  std::string_view text;
};

struct TSchritt {
  TFormel formel;
  std::int8_t groesse = 0;  // 1 = a1 ... 13 = H, 0 none
  std::int8_t koerper = 0;  // the general solver's body, from 1; 0 elsewhere
  bool fertig = false;      // false: the relation failed
  // The general solver: how a Loesung was found (and by which search), and
  // a given computed back from its body, for the check.
  TWeg weg = TWeg::Geschlossen;
  std::int8_t suche = 0;
  bool probe = false;
  double ergebnis = 0;
  std::array<double, 3> ein{};
};

class TRechenweg {
 public:
  static constexpr int kPlaetze = 192;

  // A pass starts: everything recorded before is gone.
  void Leere() {
    anzahl_ = 0;
    voll_ = false;
    begonnen_ = false;
    koerper_ = 0;
    abbruch_.clear();
    getippt_.fill({});
    getipptNeu_ = false;
  }
  // The values are read and the selection evaluated: the solvers start.
  // The units typed are kept where they were entered for this pass.
  void Beginne(const TKoerper& k);
  // Given i was typed in unit g (entered after Leere, before Beginne).
  void Getippt(int i, TGetippt g) {
    getippt_[static_cast<std::size_t>(i)] = g;
    getipptNeu_ = true;
  }
  // An error ended the pass (the error box's text).
  void Abbruch(std::string meldung) { abbruch_ = std::move(meldung); }

  // Enters a step; null when the record is full (the text then says so).
  TSchritt* Schritt(TFormel formel, int groesse, double e0 = 0, double e1 = 0, double e2 = 0) {
    if (anzahl_ == kPlaetze) {
      voll_ = true;
      return nullptr;
    }
    TSchritt& s = schritte_[anzahl_++];
    s.formel = formel;
    s.groesse = static_cast<std::int8_t>(groesse);
    s.koerper = koerper_;
    s.fertig = false;
    s.weg = TWeg::Geschlossen;
    s.suche = 0;
    s.probe = false;
    s.ein = {e0, e1, e2};
    return &s;
  }
  // A marker, complete at once.
  void Marke(TFormel formel, int groesse = 0, double e0 = 0, double e1 = 0) {
    if (TSchritt* s = Schritt(formel, groesse, e0, e1)) s->fertig = true;
  }
  // Steps entered from now on belong to the general solver's body j (0: none).
  void Koerper(int j) { koerper_ = static_cast<std::int8_t>(j); }

  // What was recorded.
  int Anzahl() const { return anzahl_; }
  const TSchritt& operator[](int i) const { return schritte_[i]; }
  bool Voll() const { return voll_; }
  bool Begonnen() const { return begonnen_; }
  const std::string& Abbruch() const { return abbruch_; }
  // The values as read when the pass began (0 the corner count, 1..13 the
  // quantities), the corner count, cone mode and the given quantities
  // (1..13) in ascending order.
  const std::array<double, 14>& Werte() const { return werte_; }
  int Ecken() const { return ecken_; }
  bool Kegel() const { return kegel_; }
  const std::array<int, 13>& Gegeben() const { return gegeben_; }
  int GegebenAnzahl() const { return gegebenAnzahl_; }
  const std::array<TGetippt, 14>& Getippt() const { return getippt_; }

  // For a copy the text writes in another unit: the numbers recorded.
  TSchritt& Aendern(int i) { return schritte_[static_cast<std::size_t>(i)]; }
  std::array<double, 14>& WerteAendern() { return werte_; }

 private:
  std::array<TSchritt, kPlaetze> schritte_{};
  int anzahl_ = 0;
  bool voll_ = false;
  bool begonnen_ = false;
  std::int8_t koerper_ = 0;
  std::string abbruch_;
  std::array<double, 14> werte_{};
  int ecken_ = 0;
  bool kegel_ = false;
  std::array<int, 13> gegeben_{};
  int gegebenAnzahl_ = 0;
  std::array<TGetippt, 14> getippt_{};
  bool getipptNeu_ = false;
};

// Recording through r, which may be null, or compiled out: the table
// solvers are built for both, so that a pass without a recorder runs the
// bare formulas.
inline TSchritt* Eintrag(TRechenweg* r, TFormel formel, int groesse, double e0 = 0, double e1 = 0,
                         double e2 = 0) {
  return r ? r->Schritt(formel, groesse, e0, e1, e2) : nullptr;
}
inline std::nullptr_t Eintrag(std::nullptr_t, TFormel, int, double = 0, double = 0, double = 0) {
  return nullptr;
}
inline void Fertig(TSchritt* s, double ergebnis) {
  if (s) {
    s->ergebnis = ergebnis;
    s->fertig = true;
  }
}
inline void Fertig(std::nullptr_t, double) {}
inline void Marke(TRechenweg* r, TFormel formel, int groesse = 0, double e0 = 0, double e1 = 0) {
  if (r) r->Marke(formel, groesse, e0, e1);
}
inline void Marke(std::nullptr_t, TFormel, int = 0, double = 0, double = 0) {}

// Enters a step, evaluates it and completes it.
template <class R, class F>
inline double Schritt(R r, TFormel formel, int groesse, std::array<double, 3> ein, F&& rechnung) {
  auto s = Eintrag(r, formel, groesse, ein[0], ein[1], ein[2]);
  const double x = rechnung();
  Fertig(s, x);
  return x;
}

}  // namespace fm
