// The Rechenweg's equations: how the general solver found a body's a1, a2
// and h (formulas after rearranging, a quadratic, or a search with its
// interval and the check), and the quadratic of the missing base area.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/namen.h"
#include "calc/rechenweg_schreiber.h"
#include "calc/relationen.h"

namespace fm::rechenweg {

using namespace nr;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Offen(int i) {
  return i == A1 || i == A2 || i == H;
}

}  // namespace

// The edges' difference per run of the face (α) or edge (β), as a factor
// in front: "2 · ", "√2 · ", nothing for a cone.
std::string TSchreiber::Kantenfaktor(int winkel) const {
  const bool kante = winkel == BETA;
  if (kegel_) return "";
  if (Quadrat()) return kante ? "√2 · " : "2 · ";
  return kante ? "2 · sin(180°/{n}) · " : "2 · tan(180°/{n}) · ";
}

// The general solver's formulas after rearranging.
TVorlage TSchreiber::VorlageAllgemein(const TSchritt& s) const {
  const int z = s.groesse;
  switch (s.formel) {
    case TFormel::HoeheAusWinkel: {
      // The run of the lateral face (edge for β) over its height.
      const int winkel = IstGegeben(BETA) ? BETA : ALPHA;
      std::string lauf = "({0} − {1})";
      if (!kegel_ && Quadrat())
        lauf = winkel == BETA ? "({0} − {1}) / √2" : "({0} − {1}) / 2";
      else if (!kegel_)
        lauf = winkel == BETA ? "({0} − {1}) / (2 · sin(180°/{n}))"
                              : "({0} − {1}) / (2 · tan(180°/{n}))";
      return {lauf + " · tan {2}", {A1, A2, winkel}};
    }
    case TFormel::KanteAusSpitze: {
      // The larger base's run is H / tan of the angle, above 90° of 180° − it.
      const int winkel = IstGegeben(BETA) ? BETA : ALPHA;
      const std::string tangens = s.ein[1] > 90 ? "tan(180° − {1})" : "tan {1}";
      return {Kantenfaktor(winkel) + "{0} / " + tangens, {HG, winkel}};
    }
    case TFormel::KanteAusWinkel: {
      const int winkel = IstGegeben(BETA) ? BETA : ALPHA;
      const std::string zeichen = z == A2 ? " − " : " + ";
      return {"{0}" + zeichen + Kantenfaktor(winkel) + "{1} / tan {2}",
              {AndereGrundflaeche(z), H, winkel}};
    }
    case TFormel::KanteAusLinie: {
      // The smaller or the larger edge, as the body shown has it.
      const int linie = IstGegeben(HS) ? HS : S;
      const std::string zeichen = s.ergebnis < s.ein[0] ? " − " : " + ";
      return {"{0}" + zeichen + Kantenfaktor(linie == HS ? ALPHA : BETA) + "√({2}² − {1}²)",
              {AndereGrundflaeche(z), H, linie}};
    }
    case TFormel::KanteAusSpitzenhoehe:
      // The edges are as the heights to the apex: the given the larger one or
      // the smaller, as the body shown has it.
      if (s.ergebnis < s.ein[0]) return {"{0} · ({2} − {1}) / {2}", {AndereGrundflaeche(z), H, HG}};
      return {"{0} · {2} / ({2} − {1})", {AndereGrundflaeche(z), H, HG}};
    case TFormel::HoeheAusLinie: {
      const int winkel = IstGegeben(BETA) ? BETA : ALPHA;
      return {"{0} · sin {1}", {IstGegeben(HS) ? HS : S, winkel}};
    }
    case TFormel::HoeheAusSpitze:
      if (s.ein[1] > s.ein[0]) return {"{2} · ({1} − {0}) / {1}", {A1, A2, HG}};
      return {"{2} · ({0} − {1}) / {0}", {A1, A2, HG}};
    default: return {"", {}};
  }
}

double TSchreiber::Koerperwert(int i, int koerper) const {
  if (IstGegeben(i)) return r_.Werte()[i];
  double x = kNaN;
  for (int j = 0; j < r_.Anzahl(); ++j) {
    const TSchritt& s = r_[j];
    if (s.groesse != i || !s.fertig || s.probe) continue;
    if (s.formel >= TFormel::Gleichungen && s.formel != TFormel::Loesung) continue;
    if (s.formel == TFormel::Spitzenhoehe || s.formel == TFormel::Spitzenvolumen) continue;
    if (s.koerper != 0 && s.koerper != koerper) continue;
    x = s.ergebnis;
  }
  return x;
}

// A relation evaluated on body `koerper`'s values, as a step to write.
TSchritt TSchreiber::Kette(TFormel formel, int groesse, int koerper) const {
  TSchritt t{};
  t.formel = formel;
  t.groesse = static_cast<std::int8_t>(groesse);
  t.koerper = static_cast<std::int8_t>(koerper);
  const TVorlage v = Vorlage(t);
  for (int j = 0; j < 3; ++j) t.ein[j] = v.namen[j] > 0 ? Koerperwert(v.namen[j], koerper) : 0;
  t.ergebnis = Koerperwert(groesse, koerper);
  t.fertig = std::isfinite(t.ergebnis);
  return t;
}

// The formulas that give the unknown of step s one after the other, where
// its way has them; empty where the equations are solved together.
std::vector<TSchritt> TSchreiber::Weg(const TSchritt& s) const {
  std::vector<std::pair<TFormel, int>> k;
  const int z = s.groesse;
  auto mantel = [&] {
    if (kegel_) {
      k.emplace_back(TFormel::SeitenhoeheAusMantel, S);
      k.emplace_back(TFormel::Gleich, HS);
    } else {
      k.emplace_back(TFormel::SeitenhoeheAusMantel, HS);
    }
    k.emplace_back(TFormel::HoeheAusSeitenhoehe, H);
  };
  switch (s.weg) {
    case TWeg::BeideKanten: {
      if (z != H) break;
      int y = 0;
      for (int j = 0; j < r_.GegebenAnzahl(); ++j) {
        const int i = r_.Gegeben()[j];
        if (i != A1 && i != A2 && i != G1 && i != G2) y = i;
      }
      switch (y) {
        case HS: k.emplace_back(TFormel::HoeheAusSeitenhoehe, H); break;
        case S:
          k.emplace_back(kegel_ ? TFormel::Gleich : TFormel::SeitenhoeheAusSeitenkante, HS);
          k.emplace_back(TFormel::HoeheAusSeitenhoehe, H);
          break;
        case V: k.emplace_back(TFormel::HoeheAusVolumen, H); break;
        case M: mantel(); break;
        case O:
          k.emplace_back(TFormel::MantelAusOberflaeche, M);
          mantel();
          break;
      }
      break;
    }
    case TWeg::Winkel:
      if (z == H) k.emplace_back(TFormel::HoeheAusWinkel, H);
      break;
    case TWeg::WinkelSpitze:
      k.emplace_back(z == H ? TFormel::HoeheAusWinkel : TFormel::KanteAusSpitze, z);
      break;
    case TWeg::WinkelKante: {
      // h from the given line first, where h is not given.
      if (!IstGegeben(H)) k.emplace_back(TFormel::HoeheAusLinie, H);
      if (z != H) k.emplace_back(TFormel::KanteAusWinkel, z);
      break;
    }
    case TWeg::KanteLinie:
      if (z != H) k.emplace_back(TFormel::KanteAusLinie, z);
      break;
    case TWeg::Strahlensatz:
      if (z != H) k.emplace_back(TFormel::KanteAusSpitzenhoehe, z);
      break;
    case TWeg::SpitzeKanten:
      if (z == H) k.emplace_back(TFormel::HoeheAusSpitze, H);
      break;
    case TWeg::FlaechenOM:
      if (z == H) {
        mantel();
      } else {
        k.emplace_back(TFormel::FehlendeFlaeche, z + 5);
        k.emplace_back(TFormel::KanteAusGrundflaeche, z);
      }
      break;
    default: break;
  }
  std::vector<TSchritt> kette;
  for (const auto& [formel, groesse] : k) kette.push_back(Kette(formel, groesse, s.koerper));
  return kette;
}

// Quantity y from a1 ({0}), a2 ({1}) and h ({2}).
std::string TSchreiber::Grundform(int y) const {
  const std::string hs =
      kegel_ ? "√({2}² + ({0} − {1})²)" : "√({2}² + " + Inkreisdifferenz(Quadrat()) + ")";
  auto flaeche = [&](const char* a) {
    const std::string x = a;
    if (kegel_) return "π · " + x + "²";
    if (Quadrat()) return x + "²";
    return "{n} · " + x + "² / (4 · tan(180°/{n}))";
  };
  switch (y) {
    case HS: return hs;
    case S:
      if (kegel_) return hs;
      if (Quadrat()) return "√({2}² + (({0} − {1}) / √2)²)";
      return "√({2}² + (({0} − {1}) / (2 · sin(180°/{n})))²)";
    case V: {
      const std::string summe = "({0}² + {0} · {1} + {1}²)";
      if (kegel_) return "π · {2} / 3 · " + summe;
      if (Quadrat()) return "{2} / 3 · " + summe;
      return "{n} · {2} / (12 · tan(180°/{n})) · " + summe;
    }
    case M:
    case O: {
      const std::string m = (kegel_ ? "π · ({0} + {1}) · " : "{n} · ({0} + {1}) / 2 · ") + hs;
      if (y == M) return m;
      return m + " + " + flaeche("{0}") + " + " + flaeche("{1}");
    }
    default: return "";
  }
}

// A formula in a1, a2 and h with the known ones put in.
std::string TSchreiber::Teils(const std::string& formel, const std::array<double, 3>& werte,
                              const std::array<bool, 3>& bekannt) const {
  std::string t;
  for (std::size_t i = 0; i < formel.size(); ++i) {
    if (formel[i] == '{' && i + 2 < formel.size() && formel[i + 2] == '}') {
      const char c = formel[i + 1];
      if (c == 'n') {
        t += std::to_string(r_.Ecken());
      } else {
        const int j = c - '0';
        t += bekannt[j] ? Zahl(werte[j]) : Name(j == 0 ? A1 : j == 1 ? A2 : H);
      }
      i += 2;
    } else {
      t += formel[i];
    }
  }
  return t;
}

// Each given that is no edge, base or h as an equation in the unknowns,
// with what is known put in.
void TSchreiber::Gleichungssystem(const TSchritt& s) {
  std::array<bool, 3> bekannt{true, true, true};
  for (int j = 0; j < r_.Anzahl(); ++j) {
    const TSchritt& t = r_[j];
    if (t.formel == TFormel::Loesung && t.koerper == s.koerper && Offen(t.groesse))
      bekannt[t.groesse == A1 ? 0 : t.groesse == A2 ? 1 : 2] = false;
  }
  const std::array<double, 3> werte{Koerperwert(A1, s.koerper), Koerperwert(A2, s.koerper),
                                    Koerperwert(H, s.koerper)};
  for (int j = 0; j < r_.GegebenAnzahl(); ++j) {
    const int y = r_.Gegeben()[j];
    if (Offen(y) || y == G1 || y == G2) continue;
    std::string formel = Grundform(y);
    if (formel.empty()) {
      // α, β and H as their own steps write them.
      TSchritt t{};
      t.formel = y == ALPHA  ? TFormel::Flaechenwinkel
                 : y == BETA ? TFormel::Kantenwinkel
                             : TFormel::GanzeHoehe;
      t.ein = werte;
      formel = Vorlage(t).formel;
    }
    z_.push_back("   " + Name(y) + " = " + Teils(formel, werte, bekannt) + " = " +
                 MitLitern(r_.Werte()[y], y));
  }
}

// How the equations of step s's body were solved.
void TSchreiber::Verfahren(const TSchritt& s) {
  if (s.weg == TWeg::Suche) {
    int kante = A2;
    for (int j = 0; j < r_.Anzahl(); ++j)
      if (r_[j].formel == TFormel::Gleichungen) kante = static_cast<int>(r_[j].ein[2]);
    for (int j = 0; j < r_.Anzahl(); ++j) {
      const TSchritt& lauf = r_[j];
      if (lauf.formel != TFormel::Suchlauf || static_cast<int>(lauf.ergebnis) != s.suche) continue;
      const auto u = static_cast<TUnbekannte>(static_cast<int>(lauf.ein[0]));
      const std::string nach =
          u == TUnbekannte::Kante ? Name(kante) : Unbekannte(u, IstGegeben(HS), kegel_);
      auto wert = [&](double x) {
        switch (u) {
          case TUnbekannte::Neigung: return Wert(x, TArt::Winkel);
          case TUnbekannte::Anteil:
          case TUnbekannte::Form: return x > 1e9 ? std::string("∞") : Vorzeichenzahl(x);
          default: return Wert(x, TArt::Laenge);
        }
      };
      z_.push_back("   Von Hand nicht aufzulösen; näherungsweise gelöst: gesucht nach " + nach +
                   " zwischen " + wert(lauf.ein[1]) + " und " + wert(lauf.ein[2]) +
                   ", Vorzeichenwechsel auf 97 Stützstellen, eingeschachtelt (TOMS 748).");
      return;
    }
    z_.push_back("   Von Hand nicht aufzulösen; näherungsweise gelöst (TOMS 748).");
    return;
  }
  if (s.weg == TWeg::Spitze) {
    for (int i : {A2, A1}) {
      if (Koerperwert(i, s.koerper) != 0) continue;
      z_.push_back(std::string(kegel_ ? "   Der Kegel" : "   Die Pyramide") + " läuft " +
                   (i == A2 ? "oben" : "unten") + " in eine Spitze aus: " + Name(i) +
                   " = 0; damit aufgelöst:");
      return;
    }
  }
  z_.push_back("   Umgeformt und ohne Näherung aufgelöst:");
}

// The givens computed back from the body found: each must come out.
void TSchreiber::Proben(int koerper) {
  const std::array<double, 3> werte{Koerperwert(A1, koerper), Koerperwert(A2, koerper),
                                    Koerperwert(H, koerper)};
  for (int j = 0; j < r_.Anzahl(); ++j) {
    const TSchritt& p = r_[j];
    if (!p.probe || p.koerper != koerper || !p.fertig || p.groesse == G1 || p.groesse == G2)
      continue;
    const int y = p.groesse;
    std::string formel = Grundform(y);
    if (formel.empty()) formel = Vorlage(p).formel;
    const double g = r_.Werte()[y];
    const bool stimmt = std::abs(p.ergebnis - g) <= 1e-6 * std::max(std::abs(g), 1e-300);
    z_.push_back("   Probe: " + Name(y) + " = " + Teils(formel, werte, {true, true, true}) + " = " +
                 MitLitern(p.ergebnis, y) + (stimmt ? " ✓" : " ✗"));
  }
}

void TSchreiber::Loesung(int j, int& nummer) {
  const TSchritt& s = r_[j];
  const int z = s.groesse;
  Kopf(z, Name(z), Beschreibung(z), nummer);
  auto fertig = [&] {
    if (s.fertig) return true;
    gescheitert_ = true;
    z_.push_back("   Hier bricht die Rechnung ab: " + Grund(s) + ".");
    return false;
  };
  const std::vector<TSchritt> kette = Weg(s);
  if (!kette.empty()) {
    for (const TSchritt& t : kette) {
      for (int i : Vorlage(t).namen)
        if (i > 0) abschnitte_.back().braucht.push_back(i);
      z_.push_back(Formelzeile(t, Name(t.groesse)));
    }
    fertig();
    return;
  }
  if (s.weg == TWeg::Quadratisch && z != H) {
    const int andere = AndereGrundflaeche(z);
    Quadratisch(andere, z, Koerperwert(andere, s.koerper), Koerperwert(H, s.koerper), r_.Werte()[V],
                s.ergebnis);
    abschnitte_.back().braucht = {andere, H, V};
    fertig();
    return;
  }
  // The unknowns solved together: the equations and the way at the first,
  // the check after the last.
  bool erste = true, letzte = true;
  for (int i = 0; i < r_.Anzahl(); ++i) {
    const TSchritt& t = r_[i];
    if (i == j || t.formel != TFormel::Loesung || t.koerper != s.koerper) continue;
    if (i < j) {
      erste = false;
      abschnitte_.back().braucht.push_back(t.groesse);
    } else {
      letzte = false;
    }
  }
  if (erste) {
    Gleichungssystem(s);
    Verfahren(s);
  }
  if (!fertig()) return;
  z_.push_back("   " + Name(z) + " = " + Wert(s.ergebnis, z));
  if (letzte) Proben(s.koerper);
}

// x² + p·x + q = 0 for the edge `gesucht` from the other edge, h and V:
// V = h / 3 · (G1 + √(G1 · G2) + G2) with G = k · a².
void TSchreiber::Quadratisch(int bekannt, int gesucht, double kante, double h, double v,
                             double ergebnis) {
  const std::string a = Name(bekannt), x = Name(gesucht);
  double k = 1;
  std::string nenner = "h", mit = "Gr = " + Name(A1).substr(0, 1) + "²";
  if (kegel_) {
    k = kPi;
    nenner = "(π · h)";
    mit = "Gr = π · r²";
  } else if (!Quadrat()) {
    const double n = r_.Ecken();
    k = n / (4 * std::tan(kPi / n));
    nenner = "(k · h)";
    mit = "Gr = k · a², k = n / (4 · tan(180°/n)) = " + Zahl(k);
  }
  const double drei = 3 * v / (k * h);
  const double p = kante, q = kante * kante - drei;
  z_.push_back("   V = h / 3 · (Gr1 + √(Gr1 · Gr2) + Gr2) mit " + mit + ":");
  z_.push_back("   " + x + "² + " + a + " · " + x + " + " + a + "² − 3 · V / " + nenner + " = 0");
  z_.push_back("   " + x + "² + " + Zahl(p) + " · " + x + " + " + Zahl(p * p) + " − " + Zahl(drei) +
               " = 0");
  z_.push_back("   p = " + Zahl(p) + ", q = " + a + "² − 3 · V / " + nenner + " = " + Zahl(p * p) +
               " − " + Zahl(drei) + " = " + Vorzeichenzahl(q));
  const double halb = p / 2, d = halb * halb - q;
  const std::string unterWurzel = Zahl(halb * halb) + (q <= 0 ? " + " + Zahl(-q) : " − " + Zahl(q));
  if (!(d >= 0)) {
    z_.push_back("   " + x + " = −p / 2 ± √((p / 2)² − q) = " + Vorzeichenzahl(-halb) + " ± √(" +
                 unterWurzel + "): keine Lösung, (p / 2)² − q < 0");
    return;
  }
  const double w = std::sqrt(d), x1 = -halb + w, x2 = -halb - w;
  z_.push_back("   " + x + " = −p / 2 ± √((p / 2)² − q) = " + Vorzeichenzahl(-halb) + " ± √(" +
               unterWurzel + ") = " + Vorzeichenzahl(-halb) + " ± " + Zahl(w));
  // A full pyramid's root lands a few ulps either side of 0.
  const double rund = 64 * std::numeric_limits<double>::epsilon() * std::max(halb, w);
  if (x1 < -rund) {
    z_.push_back("   x₁ = " + Vorzeichenzahl(x1) + " < 0, x₂ = " + Vorzeichenzahl(x2) +
                 " < 0: keine Lösung");
    return;
  }
  std::string zweite = "x₂ = " + Vorzeichenzahl(x2);
  zweite += x2 < 0 ? " < 0 entfällt" : "";
  z_.push_back("   x₁ = " + Vorzeichenzahl(std::max(x1, 0.0)) + "; " + zweite);
  z_.push_back("   " + x +
               " = x₁ = " + Wert(std::isfinite(ergebnis) ? ergebnis : std::max(x1, 0.0), gesucht));
}

// The table's missing base area from the other, h and V: the quadratic in
// its edge, then the area from the edge.
void TSchreiber::FehlendeGrundflaeche(const TSchritt& s, int& nummer) {
  const int z = s.groesse, gesucht = z - 5, bekannt = AndereGrundflaeche(gesucht);
  double k = 1;
  if (kegel_) {
    k = kPi;
  } else if (!Quadrat()) {
    const double n = r_.Ecken();
    k = n / (4 * std::tan(kPi / n));
  }
  const double kante = std::sqrt(s.ein[0] / k);
  Kopf(gesucht, Name(gesucht), Beschreibung(gesucht), nummer);
  abschnitte_.back().braucht = {bekannt, H, V};
  Quadratisch(bekannt, gesucht, kante, s.ein[1], s.ein[2], kNaN);
  // No root kept: the record flags the givens as no body next.
  if (z_.back().find(" = x₁ = ") == std::string::npos || !s.fertig) {
    if (!s.fertig) {
      gescheitert_ = true;
      z_.push_back("   Hier bricht die Rechnung ab: " + Grund(s) + ".");
    }
    return;
  }
  ohneKante_ = gesucht;
  const double x = std::sqrt(s.ergebnis / k);
  TSchritt g{};
  g.formel = TFormel::Grundflaeche;
  g.groesse = static_cast<std::int8_t>(z);
  g.ein = {x, 0, 0};
  g.ergebnis = s.ergebnis;
  g.fertig = true;
  Kopf(z, Name(z), Beschreibung(z), nummer);
  abschnitte_.back().braucht = {gesucht};
  z_.push_back(Formelzeile(g, Name(z)));
}

}  // namespace fm::rechenweg
