#pragma once
// Shared by the solver tests: the solvers with their givens, a body computed
// independently of the solvers' relations, and a whole-state comparison.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/fehler.h"
#include "calc/koerper.h"
#include "calc/loeser.h"
#include "core/fake_form.h"

namespace fm {
inline void PrintTo(TGleitkommaFehler::Art art, std::ostream* os) {
  *os << TGleitkommaFehler::text(art);
}
}  // namespace fm

namespace fm::test {

using Loeser = void (*)(TKoerper&, FormPort&);

// Some or all of the thirteen quantities, in the order of TKoerper.
struct Groessen {
  std::optional<double> a1{}, a2{}, h{}, hs{}, s{}, G1{}, G2{}, V{}, O{}, M{}, alpha{}, beta{}, H{};

  // 1 = a1 ... 13 = H, as TKoerper::Groesse.
  std::optional<double>& operator[](int i) {
    static constexpr std::array<std::optional<double> Groessen::*, 14> kFeld = {
        nullptr,      &Groessen::a1,    &Groessen::a2,   &Groessen::h, &Groessen::hs,
        &Groessen::s, &Groessen::G1,    &Groessen::G2,   &Groessen::V, &Groessen::O,
        &Groessen::M, &Groessen::alpha, &Groessen::beta, &Groessen::H};
    return this->*kFeld.at(i);
  }
  const std::optional<double>& operator[](int i) const { return (*const_cast<Groessen*>(this))[i]; }
};

inline const std::array<const char*, 14> kName = {"",   "a1", "a2", "h", "hs", "s", "G1",
                                                  "G2", "V",  "O",  "M", "α",  "β", "H"};

struct LoeserMitGegebenen {
  const char* name;
  Loeser loeser;
  std::array<int, 3> gegeben;  // quantity numbers as in Groessen
};

namespace nr {
enum : int { a1 = 1, a2, h, hs, s, G1, G2, V, O, M };
}

inline const std::array<LoeserMitGegebenen, 13> kLoeser = {{
    {"a1a2h", a1a2h, {nr::a1, nr::a2, nr::h}},
    {"a1a2hs", a1a2hs, {nr::a1, nr::a2, nr::hs}},
    {"a1a2s", a1a2s, {nr::a1, nr::a2, nr::s}},
    {"a1a2V", a1a2V, {nr::a1, nr::a2, nr::V}},
    {"a1a2O", a1a2O, {nr::a1, nr::a2, nr::O}},
    {"a1a2M", a1a2M, {nr::a1, nr::a2, nr::M}},
    {"a1hV", a1hV, {nr::a1, nr::h, nr::V}},
    {"a2hoV", a2hoV, {nr::a2, nr::h, nr::V}},
    {"a1hsho", a1hsho, {nr::a1, nr::h, nr::hs}},
    {"a2hsho", a2hsho, {nr::a2, nr::h, nr::hs}},
    {"Gr2OM", Gr2OM, {nr::G2, nr::O, nr::M}},
    {"OGr1Gr2", OGr1Gr2, {nr::G1, nr::G2, nr::O}},
    {"Gr1OM", Gr1OM, {nr::G1, nr::O, nr::M}},
}};

inline const LoeserMitGegebenen& LoeserNamens(std::string_view name) {
  for (const auto& l : kLoeser)
    if (name == l.name) return l;
  throw std::invalid_argument(std::string(name));
}

// All thirteen quantities of the body with n corners (0: cone), edges
// (radii) a1, a2 and height h, in long double and through other relations
// than the solvers use: tan instead of cos / sin, and the lateral edge from
// the circumradii instead of from the slant height. H is NaN for a1 = a2.
inline Groessen Referenzkoerper(int n, long double a1, long double a2, long double h) {
  using L = long double;
  const L pi = std::numbers::pi_v<L>;
  L G1, G2, hs, s, M, inkreis = 1, umkreis = 1;
  if (n == 0) {
    G1 = pi * a1 * a1;
    G2 = pi * a2 * a2;
    hs = s = std::hypot(a1 - a2, h);
    M = pi * (a1 + a2) * s;
  } else {
    inkreis = 1 / (2 * std::tan(pi / n));
    umkreis = 1 / (2 * std::sin(pi / n));
    const L cot = 1 / std::tan(pi / n);
    G1 = n * a1 * a1 * cot / 4;
    G2 = n * a2 * a2 * cot / 4;
    hs = std::hypot((a1 - a2) * cot / 2, h);
    s = std::hypot((a1 - a2) * umkreis, h);
    M = n * (a1 + a2) * hs / 2;
  }
  const L V = h * (G1 + G2 + std::sqrt(G1 * G2)) / 3;
  const L grad = 180 / pi;
  const L alpha = std::atan2(h, (a1 - a2) * inkreis) * grad;
  const L beta = std::atan2(h, (a1 - a2) * umkreis) * grad;
  const L H =
      a1 == a2 ? std::numeric_limits<L>::quiet_NaN() : h * std::max(a1, a2) / std::abs(a1 - a2);
  auto d = [](L x) { return static_cast<double>(x); };
  return {d(a1), d(a2),          d(h), d(hs),    d(s),    d(G1), d(G2),
          d(V),  d(M + G1 + G2), d(M), d(alpha), d(beta), d(H)};
}

inline bool Gleich(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every member of the state, the ten quantities bit for bit.
inline bool GleicherZustand(const TKoerper& a, const TKoerper& b) {
  for (int i = 1; i <= 10; ++i)
    if (!Gleich(a.Groesse(i), b.Groesse(i))) return false;
  for (int i = 0; i <= 10; ++i)
    if (!Gleich(a.Werte[i], b.Werte[i])) return false;
  return a.Ecken == b.Ecken && a.Kegel == b.Kegel && a.Auswahl == b.Auswahl &&
         a.AuswahlAnzahl == b.AuswahlAnzahl && a.DebugText == b.DebugText &&
         a.Berechnet == b.Berechnet && a.Werttexte == b.Werttexte &&
         a.Ergebnistexte == b.Ergebnistexte && Gleich(a.Zoom, b.Zoom) &&
         Gleich(a.Drehwinkel, b.Drehwinkel) && a.Kippwinkel == b.Kippwinkel &&
         a.Punkte == b.Punkte && a.EckenGezeichnet == b.EckenGezeichnet &&
         a.Hintergrund == b.Hintergrund && a.Stiftfarbe == b.Stiftfarbe &&
         a.FarbeGrau == b.FarbeGrau && a.BlinkPhase == b.BlinkPhase;
}

// A state as the driver hands it to a solver: corner count and cone flag
// set, Berechnet true, and the quantities holding the values of the last
// pass (here: nonsense) except the givens.
inline TKoerper Ausgangszustand(int ecken, const Groessen& gegeben, double rest) {
  TKoerper k;
  k.Ecken = ecken;
  k.Kegel = ecken == 0;
  k.Berechnet = true;
  for (int i = 1; i <= 10; ++i) k.Groesse(i) = gegeben[i].value_or(rest + i);
  for (int i = 0; i <= 10; ++i) k.Werte[i] = 500 + i;
  return k;
}

// One call of a solver and everything it must leave behind.
struct Schritt {
  const char* name;
  std::string_view loeser;
  int ecken;
  Groessen gegeben;
  std::string_view status;  // caption of Feld afterwards
  std::optional<TGleitkommaFehler::Art> fehler;
  // Exactly these quantities are assigned; a value other than kBeliebig is
  // checked to `stellen` decimals.
  Groessen zugewiesen;
  bool keinKoerper = false;
  int stellen = 9;
};

inline constexpr double kBeliebig = std::numeric_limits<double>::quiet_NaN();

inline void PruefeSchritt(const Schritt& s) {
  SCOPED_TRACE(s.name);
  TKoerper k = Ausgangszustand(s.ecken, s.gegeben, 1000.125);
  FakeForm f;
  // In cone mode the driver's selection step has just written "Kegel".
  f.captions[Beschriftung::Feld] = s.ecken == 0 ? "Kegel" : "vorher";
  const TKoerper vorher = k;

  std::optional<TGleitkommaFehler::Art> fehler;
  try {
    LoeserNamens(s.loeser).loeser(k, f);
  } catch (const TGleitkommaFehler& e) {
    fehler = e.art();
  }
  EXPECT_EQ(fehler, s.fehler);
  EXPECT_EQ(f.caption(Beschriftung::Feld), s.status);
  EXPECT_EQ(f.red, s.keinKoerper);
  EXPECT_EQ(f.colourChanges, s.keinKoerper ? 1 : 0);

  TKoerper erwartet = vorher;
  erwartet.Berechnet = !s.keinKoerper;
  const double toleranz = 0.5 * std::pow(10.0, -s.stellen);
  for (int i = 1; i <= 10; ++i) {
    if (!s.zugewiesen[i]) continue;
    const double soll = *s.zugewiesen[i];
    // A given one may be written back with the same value (a1a2s and s).
    if (!s.gegeben[i]) {
      EXPECT_FALSE(Gleich(k.Groesse(i), vorher.Groesse(i))) << kName[i] << " not assigned";
    }
    if (!std::isnan(soll)) {
      EXPECT_NEAR(k.Groesse(i), soll, toleranz + 1e-12 * std::abs(soll)) << kName[i];
    }
    erwartet.Groesse(i) = k.Groesse(i);
  }
  EXPECT_TRUE(GleicherZustand(k, erwartet)) << "before: " << vorher << "\nafter: " << k;
}

}  // namespace fm::test
