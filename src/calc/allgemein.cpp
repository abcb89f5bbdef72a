// The general solver's course: the givens checked and scaled, the case that
// fits them, the roots it found made into bodies, and the body shown.
// The cases are in allgemein_kanten.cpp and allgemein_winkel.cpp, the root
// search in allgemein_suche.*, the combinations and status texts in
// allgemein_kombination.cpp.

#include "calc/allgemein.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

#include "calc/allgemein_intern.h"
#include "calc/namen.h"
#include "calc/pruefung.h"
#include "calc/relationen.h"
#include "calc/wertformat.h"

namespace fm {

namespace {

using namespace allgemein;

// The answer where the givens need no search: a combination that cannot
// determine a body, an angle out of its range, a negative given.
std::optional<TLoesung> Vorab(std::array<int, 3> gegeben, const TGroessen& werte, bool kegel) {
  TLoesung l;
  const TKombinationsart art = Kombinationsart(gegeben, kegel);
  if (art.art == TKombination::Abhaengig) {
    l.art = TLoesungsart::Abhaengig;
    l.paar = art.paar;
    return l;
  }
  for (int i : gegeben) {
    if ((i == ALPHA || i == BETA) && !(werte[i] > 0 && werte[i] < 180)) {
      l.grund = std::string(GroessenName(i, kegel)) + " zwischen 0° und 180°";
      return l;
    }
  }
  if (art.art == TKombination::Bedingt) {
    // Dependent where the given base is the larger one: below 90° the lower.
    const double winkel = werte[art.paar[1]];
    const bool unten = art.paar[0] == A1 || art.paar[0] == G1;
    if (winkel != 90 && unten == (winkel < 90)) {
      l.art = TLoesungsart::Abhaengig;
      l.paar = art.paar;
      return l;
    }
  }
  for (int i : gegeben) {
    if (!(werte[i] >= 0) || !std::isfinite(werte[i])) {
      l.grund = std::string(GroessenName(i, kegel)) + " negativ";
      return l;
    }
  }
  return std::nullopt;
}

// The length the givens are scaled by, so that the largest is of order one;
// the ratios stay.
double Laenge(const std::array<int, 3>& gegeben, const TGroessen& werte) {
  double L = 0;
  for (int i : gegeben) {
    const double x = werte[i];
    if (kDimension[i] == 0) continue;
    const double l1 = kDimension[i] == 1 ? x : kDimension[i] == 2 ? std::sqrt(x) : std::cbrt(x);
    L = std::max(L, l1);
  }
  if (!(L > 0) || !std::isfinite(L)) L = 1;
  return L;
}

// Runs the case that fits the givens: every candidate body lands in p.roh.
void Loesen(TProblem& p) {
  const TForm& f = p.form;
  auto inkreis = [&](int kante, int flaeche) -> std::optional<double> {
    if (p.Hat(kante)) return p.Gegeben(kante) * f.c;
    if (p.Hat(flaeche)) return std::sqrt(p.Gegeben(flaeche) / f.K);
    return std::nullopt;
  };
  const auto u = inkreis(A1, G1), w = inkreis(A2, G2);
  if (p.Hat(ALPHA) || p.Hat(BETA))
    MitWinkel(p, p.Hat(ALPHA) ? ALPHA : BETA, u, w);
  else if (p.Hat(HG))
    MitSpitze(p, u, w);
  else if (u && w)
    BeideKanten(p, *u, *w);
  else if (u)
    EineKante(p, *u);
  else
    KeineKante(p);
}

// Each body once; in a fixed order. Roots close together whose midpoint
// fits the givens as well are one body that the givens fix only that
// well (a double root, met from both sides and at an end, say): they
// become their centre where that fits, else the best fitting of them.
std::vector<TRoh> Verschiedene(TProblem& p) {
  std::stable_sort(p.roh.begin(), p.roh.end(),
                   [&](const TRoh& a, const TRoh& b) { return p.Fehler(a) < p.Fehler(b); });
  std::vector<std::vector<TRoh>> gruppen;
  for (const TRoh& r : p.roh) {
    const double gross = std::max({r.u, r.w, r.h, 1e-300});
    std::vector<TRoh>* gruppe = nullptr;
    for (auto& g : gruppen) {
      const TRoh& a = g.front();
      const double abstand =
          std::max({std::abs(a.u - r.u), std::abs(a.w - r.w), std::abs(a.h - r.h)});
      const TRoh mitte{(a.u + r.u) / 2, (a.w + r.w) / 2, (a.h + r.h) / 2};
      if (abstand <= 1e-7 * gross || (abstand <= 1e-3 * gross && p.Fehler(mitte) <= kDieselben)) {
        gruppe = &g;
        break;
      }
    }
    if (gruppe)
      gruppe->push_back(r);
    else
      gruppen.push_back({r});
  }
  std::vector<TRoh> roh;
  for (const auto& g : gruppen) {
    // An apex or equal bases found in closed form is exact.
    auto genau = std::find_if(g.begin(), g.end(),
                              [](const TRoh& r) { return r.u == 0 || r.w == 0 || r.u == r.w; });
    if (genau != g.end()) {
      roh.push_back(*genau);
      continue;
    }
    TRoh mitte{0, 0, 0, g.front().weg, g.front().suche};
    for (const TRoh& r : g) {
      mitte.u += r.u / g.size();
      mitte.w += r.w / g.size();
      mitte.h += r.h / g.size();
    }
    roh.push_back(g.size() > 1 && p.Fehler(mitte) <= kAnnahme ? mitte : g.front());
  }
  return roh;
}

// The thirteen quantities of body r, scaled back by L. Each quantity the
// givens leave open is a recorded step; a given one is computed too (the
// relations after it read it) but shown as given.
TGroessen Groessen(const TRoh& r, int ecken, const std::array<int, 3>& gegeben,
                   const TGroessen& werte, const TForm& f, double L, TRechenweg* rw) {
  auto hat = [&](int i) { return Enthaelt(gegeben, i); };
  const bool kegel = ecken == 0;
  TKoerper k;
  k.Ecken = ecken;
  k.Kegel = kegel;
  auto zurueck = [&](double x, int dim) {
    for (int d = 0; d < dim; ++d) x *= L;
    return Pruefe(x);
  };
  // A given computed back is recorded as the check of the body.
  auto setze = [&](int i, TFormel formel, std::array<double, 3> ein, auto&& rechnung) {
    TSchritt* s = Eintrag(rw, formel, i, ein[0], ein[1], ein[2]);
    if (s) s->probe = hat(i);
    k.Groesse(i) = rechnung();
    Fertig(s, k.Groesse(i));
  };
  auto loesung = [&](int i, auto&& rechnung) {
    TSchritt* s = Eintrag(rw, TFormel::Loesung, i);
    if (s) {
      s->weg = r.weg;
      s->suche = r.suche;
    }
    k.Groesse(i) = rechnung();
    Fertig(s, k.Groesse(i));
  };
  auto kante = [&](int i, int flaeche, double roh) {
    if (hat(i))
      k.Groesse(i) = werte[i];
    else if (hat(flaeche))
      setze(i, TFormel::KanteAusGrundflaeche, {werte[flaeche], 0, 0},
            [&] { return Pruefe(KanteAusGrundflaeche(k, werte[flaeche])); });
    else
      loesung(i, [&] { return zurueck(roh / f.c, 1); });
  };
  kante(A1, G1, r.u);
  kante(A2, G2, r.w);
  if (hat(H))
    k.h = werte[H];
  else
    loesung(H, [&] { return zurueck(r.h, 1); });
  setze(G1, TFormel::Grundflaeche, {k.a1, 0, 0}, [&] { return Pruefe(Grundflaeche(k, k.a1)); });
  setze(G2, TFormel::Grundflaeche, {k.a2, 0, 0}, [&] { return Pruefe(Grundflaeche(k, k.a2)); });
  setze(V, TFormel::Volumen, {k.G1, k.G2, k.h}, [&] { return Pruefe(Volumen(k.G1, k.G2, k.h)); });
  setze(HS, TFormel::SeitenhoeheAusHoehe, {k.a1, k.a2, k.h},
        [&] { return Pruefe(SeitenhoeheAusHoehe(k, k.h)); });
  setze(S, TFormel::SeitenkanteAusSeitenhoehe, {k.a1, k.a2, k.hs},
        [&] { return Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs)); });
  setze(M, TFormel::Mantel, {k.a1, k.a2, kegel ? k.s : k.hs}, [&] { return Pruefe(Mantel(k)); });
  setze(O, TFormel::Oberflaeche, {k.M, k.G1, k.G2},
        [&] { return Pruefe(Oberflaeche(k.M, k.G1, k.G2)); });
  // α, β and H as the pass computes them for every solver (a given one as
  // the check).
  auto winkel = [&](int i, TFormel formel, auto&& rechnung) {
    if (hat(i))
      setze(i, formel, {k.a1, k.a2, k.h}, rechnung);
    else
      k.Groesse(i) = rechnung();
  };
  winkel(ALPHA, TFormel::Flaechenwinkel, [&] { return Pruefe(Flaechenwinkel(k)); });
  winkel(BETA, TFormel::Kantenwinkel, [&] { return Pruefe(Kantenwinkel(k)); });
  winkel(HG, TFormel::GanzeHoehe, [&] { return GanzeHoeheOderKeine(k); });
  TGroessen g{};
  for (int i = 1; i <= kGroessen; ++i) g[i] = hat(i) ? werte[i] : k.Groesse(i);
  return g;
}

// The searches run, their intervals in the unit of what they searched:
// lengths scaled back, angles in degrees, a share as it is.
void Suchlaeufe(const TProblem& p, double L, TRechenweg& rw) {
  const int n = std::min(p.suchen, static_cast<int>(p.laeufe.size()));
  for (int j = 0; j < n; ++j) {
    const TSuchlauf& s = p.laeufe[j];
    auto umrechnen = [&](double x) {
      switch (s.unbekannte) {
        case TUnbekannte::Kante: return x / p.form.c * L;
        case TUnbekannte::Neigung: return x * kGrad;
        case TUnbekannte::Differenz: return std::sqrt(x) * L;
        case TUnbekannte::Summe:
        case TUnbekannte::Hoehe: return x * L;
        case TUnbekannte::Anteil: return x;
        case TUnbekannte::Form: return std::tan(x);
      }
      return x;
    };
    TSchritt* m = rw.Schritt(TFormel::Suchlauf, s.gleichung, static_cast<double>(s.unbekannte),
                             umrechnen(s.von), umrechnen(s.bis));
    if (m) Fertig(m, j + 1);
  }
}

}  // namespace

TLoesung AlleKoerper(int ecken, std::array<int, 3> gegeben, const TGroessen& werte,
                     TRechenweg* rw) {
  const bool kegel = ecken == 0;
  if (std::optional<TLoesung> vorab = Vorab(gegeben, werte, kegel)) return *vorab;
  TLoesung l;
  std::sort(gegeben.begin(), gegeben.end());
  // One edge given on the a2 side: solve it as the a1 side, mirror back.
  auto hat = [&](int i) { return Enthaelt(gegeben, i); };
  const bool neu = hat(ALPHA) || hat(BETA) || hat(HG);
  const bool spiegeln = !neu && (hat(A2) || hat(G2)) && !hat(A1) && !hat(G1);

  TProblem p{FormVon(ecken), {}, {}, false, {}};
  const double L = Laenge(gegeben, werte);
  for (int j = 0; j < 3; ++j) {
    const int i = gegeben[j];
    double x = werte[i];
    for (int d = 0; d < kDimension[i]; ++d) x /= L;
    p.nr[j] = spiegeln ? AndereGrundflaeche(i) : i;
    p.c[j] = x;
  }
  Loesen(p);

  l.suchen = p.suchen;
  l.unbekannte = p.unbekannte;
  l.offeneKante = spiegeln ? A1 : A2;
  l.gleichung = p.gleichung;
  if (p.unbestimmt) {
    l.art = TLoesungsart::Unbestimmt;
    return l;
  }
  if (rw) Suchlaeufe(p, L, *rw);
  std::vector<TRoh> roh = Verschiedene(p);
  if (spiegeln)
    for (TRoh& r : roh) std::swap(r.u, r.w);
  std::sort(roh.begin(), roh.end(), [](const TRoh& a, const TRoh& b) {
    return std::tie(a.u, a.w, a.h) < std::tie(b.u, b.w, b.h);
  });
  int nummer = 0;
  for (const TRoh& r : roh) {
    if (rw) rw->Koerper(++nummer);
    l.koerper.push_back(Groessen(r, ecken, gegeben, werte, p.form, L, rw));
  }
  if (rw) rw->Koerper(0);
  if (l.koerper.empty()) {
    l.grund = Grund(gegeben, werte, kegel);
    return l;
  }
  l.art = TLoesungsart::Koerper;
  return l;
}

namespace {

// The bodies that look different in the edits, and the number of the first
// of each look (from 1).
struct TAnsichten {
  std::vector<TGroessen> koerper;
  std::vector<int> nummern;
};

TAnsichten Ansichten(const TLoesung& l, char sep) {
  TAnsichten a;
  std::vector<std::array<std::string, 11>> texte;
  for (std::size_t j = 0; j < l.koerper.size(); ++j) {
    std::array<std::string, 11> t;
    for (int i = 1; i <= 10; ++i) t[i] = Wertformat(l.koerper[j][i], sep);
    if (std::find(texte.begin(), texte.end(), t) == texte.end()) {
      texte.push_back(t);
      a.koerper.push_back(l.koerper[j]);
      a.nummern.push_back(static_cast<int>(j) + 1);
    }
  }
  return a;
}

// Nearest to what the user sees: first the unticked edits the user has
// changed since the last pass, then all unticked ones.
std::size_t Naechster(const std::vector<TGroessen>& koerper, const TGroessen& werte,
                      const TKoerper& k, FormPort& f, const std::array<int, 3>& gegeben) {
  std::array<bool, 11> geaendert{};
  for (int i = 1; i <= 10; ++i)
    geaendert[i] = !Enthaelt(gegeben, i) && f.editText(i) != k.Ergebnistexte[i];
  auto abstand = [&](const TGroessen& g) {
    std::pair<double, double> summe{0, 0};  // changed edits, all unticked ones
    for (int i = 1; i <= 10; ++i) {
      if (Enthaelt(gegeben, i)) continue;
      const double gross = std::max(std::abs(g[i]), std::abs(werte[i]));
      const double d = gross > 0 ? std::abs(g[i] - werte[i]) / gross : 0;
      if (geaendert[i]) summe.first += d;
      summe.second += d;
    }
    return summe;
  };
  std::size_t beste = 0;
  auto besterAbstand = abstand(koerper[0]);
  for (std::size_t j = 1; j < koerper.size(); ++j) {
    const auto a = abstand(koerper[j]);
    if (a < besterAbstand) {
      beste = j;
      besterAbstand = a;
    }
  }
  return beste;
}

}  // namespace

bool AllgemeinerLoeser(TKoerper& k, FormPort& f, std::array<int, 3> gegeben) {
  TGroessen werte{};
  for (int i = 1; i <= kGroessen; ++i) werte[i] = k.Groesse(i);
  TRechenweg* const r = f.rechenweg();
  // Entered first, completed once the reduction is known; the bodies'
  // steps follow it.
  TSchritt* gleichungen = r ? r->Schritt(TFormel::Gleichungen, 0) : nullptr;
  const TLoesung l = AlleKoerper(k.Kegel ? 0 : k.Ecken, gegeben, werte, r);
  if (gleichungen) {
    gleichungen->groesse = static_cast<std::int8_t>(l.gleichung);
    gleichungen->ein = {static_cast<double>(l.suchen), static_cast<double>(l.unbekannte),
                        static_cast<double>(l.offeneKante)};
    gleichungen->ergebnis = static_cast<double>(l.art);
    gleichungen->fertig = true;
  }

  // Bodies that look the same in the edits are one.
  const TAnsichten a = Ansichten(l, f.decimalSeparator());
  f.setCaption(Beschriftung::Feld,
               Statustext(l, gegeben, k.Kegel, static_cast<int>(a.koerper.size())));
  if (l.art == TLoesungsart::KeinKoerper) {
    if (r) r->Marke(TFormel::KeinKoerper, static_cast<int>(TGrund::Allgemein));
    f.setEditsRed(true);
    k.Berechnet = false;
    return false;
  }
  if (a.koerper.empty()) return false;

  const std::size_t beste = Naechster(a.koerper, werte, k, f, gegeben);
  for (int i = 1; i <= kGroessen; ++i) k.Groesse(i) = a.koerper[beste][i];
  // The body shown, and the others that look different.
  if (r) {
    r->Marke(TFormel::Auswahl, 0, a.nummern[beste], static_cast<double>(a.nummern.size()));
    for (std::size_t j = 0; j < a.nummern.size(); ++j)
      if (j != beste) r->Marke(TFormel::Auswahl, 1, a.nummern[j]);
  }
  return true;
}

}  // namespace fm
