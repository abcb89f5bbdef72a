// The general solver: which combinations determine a body, and for every
// one of them generated bodies found again from three of their quantities,
// checked against an independent search.

#include "calc/allgemein.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "calc/namen.h"
#include "core/loeser_hilfen.h"
#include "pass/ausrechnen.h"

namespace fm::test {
namespace {

using Kombination = std::array<int, 3>;

// Determined combinations of the thirteen (docs/kombinationen.md).
constexpr int kBestimmtPyramide = 238, kBestimmtKegel = 230;

std::vector<Kombination> AlleKombinationen() {
  std::vector<Kombination> k;
  for (int a = 1; a <= kGroessen; ++a)
    for (int b = a + 1; b <= kGroessen; ++b)
      for (int c = b + 1; c <= kGroessen; ++c) k.push_back({a, b, c});
  return k;
}

bool Hat(const Kombination& k, int i) {
  return k[0] == i || k[1] == i || k[2] == i;
}

// How quantity i scales with the body: the angles not at all.
int Dimension(int i) {
  constexpr int kDim[14] = {0, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 0, 0, 1};
  return kDim[i];
}

std::string Name(const Kombination& k) {
  return std::string(kName[k[0]]) + "," + kName[k[1]] + "," + kName[k[2]];
}

using L = long double;

// The three quantities of the body a1, a2, h in long double, through the
// relations of the reference body (tan, circumradii).
std::array<L, 3> Drei(int n, const Kombination& k, L a1, L a2, L h) {
  const L pi = std::numbers::pi_v<L>;
  const L cot = n == 0 ? 0 : 1 / std::tan(pi / n);
  const L G1 = n == 0 ? pi * a1 * a1 : n * a1 * a1 * cot / 4;
  const L G2 = n == 0 ? pi * a2 * a2 : n * a2 * a2 * cot / 4;
  const L hs = n == 0 ? std::hypot(a1 - a2, h) : std::hypot((a1 - a2) * cot / 2, h);
  const L s = n == 0 ? hs : std::hypot((a1 - a2) / (2 * std::sin(pi / n)), h);
  const L M = n == 0 ? pi * (a1 + a2) * s : n * (a1 + a2) * hs / 2;
  const L V = h * (G1 + G2 + std::sqrt(G1 * G2)) / 3;
  // The angles over the inradii and circumradii, H over the edges.
  const L rho = n == 0 ? 1 : cot / 2, R = n == 0 ? 1 : 1 / (2 * std::sin(pi / n));
  const L grad = 180 / pi;
  const L alpha = std::atan2(h, (a1 - a2) * rho) * grad;
  const L beta = std::atan2(h, (a1 - a2) * R) * grad;
  const L H = h * std::max(a1, a2) / std::abs(a1 - a2);
  const L alle[14] = {0, a1, a2, h, hs, s, G1, G2, V, M + G1 + G2, M, alpha, beta, H};
  return {alle[k[0]], alle[k[1]], alle[k[2]]};
}

// Determinant of the relative sensitivities of the three quantities to a1,
// a2 and h: zero exactly where they cannot fix a body.
L RelativeDeterminante(int n, const Kombination& k, L a1, L a2, L h) {
  const std::array<L, 3> x = {a1, a2, h};
  const std::array<L, 3> q = Drei(n, k, a1, a2, h);
  L j[3][3];
  for (int c = 0; c < 3; ++c) {
    std::array<L, 3> plus = x, minus = x;
    const L schritt = 1e-6L * x[c];
    plus[c] += schritt;
    minus[c] -= schritt;
    const auto qp = Drei(n, k, plus[0], plus[1], plus[2]);
    const auto qm = Drei(n, k, minus[0], minus[1], minus[2]);
    for (int r = 0; r < 3; ++r) j[r][c] = (qp[r] - qm[r]) / (2 * schritt) * x[c] / q[r];
  }
  return j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
         j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
         j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
}

// The table of combinations, proved by the rank of the quantities with
// respect to a1, a2 and h at sample bodies (the lower base the larger one
// and the upper).
TEST(Kombinationen, DeterminedExactlyWhereTheQuantitiesHaveFullRank) {
  const L koerper[][3] = {{8, 3, 4}, {2.5L, 7, 0.9L}, {1, 0.2L, 13}};
  for (int n : {0, 3, 4, 6, 100}) {
    int bestimmt = 0, bedingt = 0, bestimmtAusZehn = 0;
    for (const Kombination& k : AlleKombinationen()) {
      SCOPED_TRACE(Name(k) + " n=" + std::to_string(n));
      const TKombinationsart art = Kombinationsart(k, n == 0);
      for (const auto& b : koerper) {
        const L d = std::abs(RelativeDeterminante(n, k, b[0], b[1], b[2]));
        // Bedingt: dependent where the given base is the larger one.
        const bool unten =
            art.art == TKombination::Bedingt && (art.paar[0] == 1 || art.paar[0] == 6);
        const bool abhaengig = art.art == TKombination::Abhaengig ||
                               (art.art == TKombination::Bedingt && unten == (b[0] > b[1]));
        if (abhaengig)
          EXPECT_LT(d, 1e-11L) << static_cast<double>(b[0]) << " " << static_cast<double>(b[1]);
        else
          EXPECT_GT(d, 1e-8L) << static_cast<double>(b[0]) << " " << static_cast<double>(b[1]);
      }
      if (art.art != TKombination::Bestimmt) {
        EXPECT_GE(art.paar.size(), 2u);
      }
      if (art.art == TKombination::Bedingt) {
        EXPECT_EQ(art.paar.size(), 3u);
      }
      bestimmt += art.art == TKombination::Bestimmt;
      bedingt += art.art == TKombination::Bedingt;
      bestimmtAusZehn += art.art == TKombination::Bestimmt && k[2] <= 10;
    }
    // The ten alone as before; the table in docs/kombinationen.md.
    EXPECT_EQ(bestimmtAusZehn, n == 0 ? 96 : 103);
    EXPECT_EQ(bestimmt, n == 0 ? kBestimmtKegel : kBestimmtPyramide);
    EXPECT_EQ(bedingt, 8);
  }
}

// One column of the table: what the combination is for n >= 3 or the cone.
std::string Spalte(const Kombination& k, bool kegel) {
  const TKombinationsart art = Kombinationsart(k, kegel);
  if (art.art == TKombination::Bestimmt) return "determined";
  std::string paar;
  for (int i : art.paar) paar += (paar.empty() ? "" : ", ") + std::string(GroessenName(i, kegel));
  if (art.art == TKombination::Abhaengig) return "dependent: " + paar;
  const bool unten = art.paar[0] == 1 || art.paar[0] == 6;
  const std::string winkel(GroessenName(art.paar[1], kegel));
  return std::string("dependent where ") + (unten ? "a1 > a2 (" : "a1 < a2 (") + winkel +
         (unten ? " < 90°)" : " > 90°)") + ": " + paar + "; else determined";
}

std::string Tabelle() {
  std::ostringstream t;
  int bestimmt[2] = {0, 0}, nummer = 0;
  std::ostringstream zeilen;
  for (const Kombination& k : AlleKombinationen()) {
    std::string geloest = "general solver";
    for (std::size_t z = 0; z < Verteilungstabelle.size(); ++z) {
      const auto& f = Verteilungstabelle[z].Flags;
      std::array<int, 3> g = {FlagDerGroesse(f[0]), FlagDerGroesse(f[1]), FlagDerGroesse(f[2])};
      std::sort(g.begin(), g.end());
      if (g == k)
        geloest = std::string(Verteilungstabelle[z].Name) == "VOM"
                      ? "table row " + std::to_string(z + 1) + " → general solver"
                      : "table row";
    }
    std::string namen;
    for (int i : k) namen += (namen.empty() ? "" : ", ") + std::string(GroessenName(i, false));
    for (bool kegel : {false, true})
      bestimmt[kegel] += Kombinationsart(k, kegel).art == TKombination::Bestimmt;
    zeilen << "| " << ++nummer << " | " << namen << " | " << Spalte(k, false) << " | "
           << Spalte(k, true) << " | " << geloest << " |\n";
  }
  t << "# Which three givens determine a body\n\n"
    << "Every choice of three of the thirteen quantities (the ten, the inclines α of the lateral\n"
    << "face and β of the lateral edge, and the height H of the whole pyramid), for a regular "
       "n-gon\n"
    << "frustum (n ≥ 3) and for the cone frustum (n = 0). \"determined\" means finitely many "
       "bodies\n"
    << "for generic values (the general solver finds all of them); \"dependent\" names the\n"
    << "quantities that follow from each other, so the three cannot fix a body. An angle and H "
       "fix\n"
    << "the larger base: with a given base they are dependent where that base is the larger one.\n"
    << "`tests/core/allgemein_test.cpp` proves the columns numerically: the Jacobian of the three\n"
    << "quantities with respect to a1, a2 and h has full rank at sample bodies exactly for the\n"
    << "determined ones. The code's answer is `fm::Kombinationsart`; this file is written by that\n"
    << "test (`FUNDAMIRA_FIXTURE_SCHREIBEN=1 ./build/allgemein_test`).\n\n"
    << bestimmt[0] << " of " << nummer << " are determined for n ≥ 3, " << bestimmt[1]
    << " for the cone, and 8 more\n"
    << "where the given base is the smaller one. The 14 rows of the dispatch table keep their own\n"
    << "solvers; V, O, M (row 11) and every other determined combination go to the general "
       "solver.\n\n"
    << "| # | givens | n >= 3 | cone (n = 0) | solved by |\n|---|---|---|---|---|\n"
    << zeilen.str();
  return t.str();
}

TEST(Kombinationen, TheDocsShowTheSolversTable) {
  const std::string pfad = std::string(FUNDAMIRA_DOCS) + "/kombinationen.md";
  if (std::getenv("FUNDAMIRA_FIXTURE_SCHREIBEN")) std::ofstream(pfad) << Tabelle();
  std::ifstream datei(pfad);
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  EXPECT_EQ(inhalt.str(), Tabelle());
}

struct Koerper {
  int n;
  double a1, a2, h;
};

std::string Beschreibung(const Koerper& b) {
  std::ostringstream os;
  os.precision(17);
  os << "n=" << b.n << " a1=" << b.a1 << " a2=" << b.a2 << " h=" << b.h;
  return os.str();
}

// Bodies over 1e-3 .. 1e3: a2 < a1, a2 > a1, a2 = 0, a1 = a2.
std::vector<Koerper> Erzeuge(int n, int anzahl, std::mt19937_64& zufall) {
  std::uniform_real_distribution<double> e(-3, 3);
  std::uniform_real_distribution<double> anteil(0.05, 0.95);
  auto zehnHoch = [&](double x) { return std::pow(10.0, x); };
  std::vector<Koerper> v;
  for (int i = 0; i < anzahl; ++i) {
    Koerper b{n, zehnHoch(e(zufall)), 0, 0};
    switch (i % 4) {
      case 0: b.a2 = b.a1 * anteil(zufall); break;
      case 1: b.a2 = b.a1 / anteil(zufall); break;
      case 2: b.a2 = 0; break;
      case 3: b.a2 = b.a1; break;
    }
    b.h = std::min(1e3, b.a1 * zehnHoch(e(zufall) / 2));
    v.push_back(b);
  }
  return v;
}

// The given quantities of a found body come back to 1e-9.
double Abweichung(int n, const Kombination& k, const TGroessen& g, const Groessen& soll) {
  const Groessen nach = Referenzkoerper(n, g[1], g[2], g[3]);
  double f = 0;
  for (int i : k) {
    const double s = *soll[i];
    f = std::max(f, static_cast<double>(std::abs(*nach[i] - s) / (s != 0 ? std::abs(s) : 1)));
  }
  return f;
}

// An independent search: damped Newton on a1, a2, h from many starts with
// the test's own relations; every root it converges to must be among the
// bodies found.
std::vector<std::array<L, 3>> NewtonWurzeln(int n, const Kombination& k,
                                            const std::array<L, 3>& ziel, L groesse,
                                            std::mt19937_64& zufall) {
  std::uniform_real_distribution<double> start(0, 3);
  std::vector<std::array<L, 3>> wurzeln;
  // A given of 0 is measured against the body's size in its dimension.
  auto rest = [&](const std::array<L, 3>& x) {
    const auto q = Drei(n, k, x[0], x[1], x[2]);
    std::array<L, 3> r;
    for (int i = 0; i < 3; ++i) {
      const int dim = Dimension(k[i]);
      // An area of 0 by the edge it implies: its square root is linear there.
      r[i] = ziel[i] != 0 ? (q[i] - ziel[i]) / ziel[i]
             : dim == 2   ? std::sqrt(std::abs(q[i])) / groesse
                          : q[i] / std::pow(groesse, dim);
    }
    return r;
  };
  for (int versuch = 0; versuch < 16; ++versuch) {
    std::array<L, 3> x = {start(zufall) * groesse, start(zufall) * groesse,
                          start(zufall) * groesse};
    for (int it = 0; it < 40; ++it) {
      const auto r = rest(x);
      if (std::max({std::abs(r[0]), std::abs(r[1]), std::abs(r[2])}) < 1e-16L) break;
      L j[3][3];
      for (int c = 0; c < 3; ++c) {
        std::array<L, 3> y = x;
        const L schritt = 1e-7L * std::max(x[c], groesse * 1e-3L);
        y[c] += schritt;
        const auto ry = rest(y);
        for (int i = 0; i < 3; ++i) j[i][c] = (ry[i] - r[i]) / schritt;
      }
      const L det = j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
                    j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
                    j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
      if (!std::isfinite(det) || det == 0) break;
      std::array<L, 3> dx;
      for (int c = 0; c < 3; ++c) {
        L m[3][3];
        for (int i = 0; i < 3; ++i)
          for (int cc = 0; cc < 3; ++cc) m[i][cc] = cc == c ? -r[i] : j[i][cc];
        dx[c] = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0])) /
                det;
      }
      // Halve the step until it keeps the body and does not get worse.
      L t = 1;
      const L vorher = std::max({std::abs(r[0]), std::abs(r[1]), std::abs(r[2])});
      bool weiter = false;
      for (int h = 0; h < 20 && !weiter; ++h, t /= 2) {
        std::array<L, 3> y;
        for (int c = 0; c < 3; ++c) y[c] = std::max<L>(0, x[c] + t * dx[c]);
        const auto ry = rest(y);
        if (std::max({std::abs(ry[0]), std::abs(ry[1]), std::abs(ry[2])}) < vorher) {
          x = y;
          weiter = true;
        }
      }
      if (!weiter) break;  // stuck in a local minimum of the residual
    }
    const auto r = rest(x);
    // Not where a quantity has no value (H of equal bases).
    if (std::isfinite(r[0] + r[1] + r[2]) &&
        std::max({std::abs(r[0]), std::abs(r[1]), std::abs(r[2])}) < 1e-13L)
      wurzeln.push_back(x);
  }
  return wurzeln;
}

// How much the body moves, relative to its size, per relative change of
// the givens: double givens fix a body only to about this times ε.
double Kondition(int n, const Kombination& k, const Koerper& b) {
  const L groesse = std::max({b.a1, b.a2, b.h});
  const std::array<L, 3> x = {b.a1, b.a2, b.h};
  const auto q = Drei(n, k, x[0], x[1], x[2]);
  L j[3][3];
  for (int c = 0; c < 3; ++c) {
    std::array<L, 3> plus = x, minus = x;
    const L schritt = 1e-7L * groesse;
    plus[c] += schritt;
    minus[c] -= schritt;
    const auto qp = Drei(n, k, plus[0], plus[1], plus[2]);
    const auto qm = Drei(n, k, minus[0], minus[1], minus[2]);
    for (int r = 0; r < 3; ++r) {
      const int dim = Dimension(k[r]);
      const L bezug = q[r] != 0 ? std::abs(q[r]) : std::pow(groesse, dim);
      j[r][c] = (qp[r] - qm[r]) / (2 * schritt) * groesse / bezug;
    }
  }
  // The inverse by cofactors; its largest row sum.
  const L det = j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
                j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
                j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
  L norm = 0;
  for (int r = 0; r < 3; ++r) {
    L zeile = 0;
    for (int c = 0; c < 3; ++c) {
      const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      zeile += std::abs(j[r1][c1] * j[r2][c2] - j[r1][c2] * j[r2][c1]);
    }
    norm = std::max(norm, zeile);
  }
  return static_cast<double>(norm / std::abs(det));
}

// Whether the givens k fix body b: not where b has no whole pyramid but H
// is given, nor where an angle and H go with the larger base, nor a prism
// from an angle and both bases, nor a pyramid from H, h and its apex.
bool Bestimmt(const TKombinationsart& art, const Kombination& k, const Koerper& b) {
  if (Hat(k, 13) && b.a1 == b.a2) return false;
  if (art.art == TKombination::Bedingt && (art.paar[0] == 1 || art.paar[0] == 6) == (b.a1 > b.a2))
    return false;
  const bool unten = Hat(k, 1) || Hat(k, 6), oben = Hat(k, 2) || Hat(k, 7);
  if ((Hat(k, 11) || Hat(k, 12)) && b.a1 == b.a2 && unten && oben) return false;
  return !(Hat(k, 13) && Hat(k, 3) && oben && b.a2 == 0);
}

// Where the generating body is a double root of the givens (a pyramid's apex
// with V and O or M, or V, O and M), double precision finds it only to
// about the square root of the rounding.
bool Doppelwurzel(const Koerper& b, const Kombination& k) {
  auto hat = [&](int i) { return k[0] == i || k[1] == i || k[2] == i; };
  const int laengen = hat(3) + hat(4) + hat(5);
  const bool pyramide = b.a2 == 0 || b.a1 == 0;
  // V along the bodies of one base and an angle or H: a triple root at the
  // apex, found to the cube root of the rounding by an outside search.
  const bool kante = hat(1) || hat(2) || hat(6) || hat(7);
  const bool winkel = hat(11) || hat(12);
  if (pyramide && hat(8) && ((kante && (winkel || hat(13))) || (winkel && hat(13)))) return true;
  return pyramide && hat(8) && (hat(9) || hat(10)) && laengen == 0;
}

TEST(AllgemeinerLoeser, FindsEveryGeneratedBodyAndNothingElse) {
  std::mt19937_64 zufall(std::getenv("FUNDAMIRA_ALLGEMEIN_SEED")
                             ? std::atoll(std::getenv("FUNDAMIRA_ALLGEMEIN_SEED"))
                             : 0x4b6f6d62);
  std::map<int, int> anzahlen;
  double langsamste = 0;
  std::string langsamsteWo;
  double schlechtesteDoppelwurzel = 0;
  double groessteKondition = 0;
  std::string fuenf;
  std::mt19937_64 suche(7);
  int geprueft = 0;
  for (int n : {0, 3, 4, 5, 6, 8, 12, 100}) {
    const std::vector<Koerper> koerper =
        Erzeuge(n,
                std::getenv("FUNDAMIRA_ALLGEMEIN_KOERPER")
                    ? std::atoi(std::getenv("FUNDAMIRA_ALLGEMEIN_KOERPER"))
                    : 8,
                zufall);
    for (const Kombination& k : AlleKombinationen()) {
      const TKombinationsart art = Kombinationsart(k, n == 0);
      if (art.art == TKombination::Abhaengig) continue;
      for (const Koerper& b : koerper) {
        SCOPED_TRACE(Name(k) + " " + Beschreibung(b));
        if (!Bestimmt(art, k, b)) continue;
        const Groessen soll = Referenzkoerper(n, b.a1, b.a2, b.h);
        TGroessen werte;
        werte.fill(std::numeric_limits<double>::quiet_NaN());
        for (int i : k) werte[i] = *soll[i];
        TLoesung l;
        double zeit = 1e9;
        for (int wdh = 0; wdh < 3; ++wdh) {
          const auto t0 = std::chrono::steady_clock::now();
          l = AlleKoerper(n, k, werte);
          zeit = std::min(
              zeit, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        if (zeit > langsamste) {
          langsamste = zeit;
          langsamsteWo = Name(k) + " " + Beschreibung(b);
        }
        if (l.art != TLoesungsart::Koerper) {
          ADD_FAILURE() << "no body";
          continue;
        }
        ++anzahlen[static_cast<int>(l.koerper.size())];
        if (l.koerper.size() > 4) fuenf = Name(k) + " " + Beschreibung(b);
        const double groesse = std::max({b.a1, b.a2, b.h});
        // The generating body is among them.
        double naechste = 1e300;
        for (const TGroessen& g : l.koerper) {
          const double d =
              std::max({std::abs(g[1] - b.a1), std::abs(g[2] - b.a2), std::abs(g[3] - b.h)});
          naechste = std::min(naechste, d / groesse);
          EXPECT_LE(Abweichung(n, k, g, soll), 1e-9) << g[1] << " " << g[2] << " " << g[3];
        }
        if (Doppelwurzel(b, k)) {
          schlechtesteDoppelwurzel = std::max(schlechtesteDoppelwurzel, naechste);
          EXPECT_LE(naechste, 1e-6);
        } else {
          // 1e-9, or what the rounding of the givens allows for an
          // ill-conditioned body (a flat one from hs and s, say).
          const double kappa = Kondition(n, k, b);
          groessteKondition = std::max(groessteKondition, kappa);
          EXPECT_LE(naechste, std::max(1e-9, std::min(1e-5, 64 * kappa * 2.2e-16)))
              << "condition " << kappa;
        }
        // None twice.
        for (std::size_t i = 0; i < l.koerper.size(); ++i)
          for (std::size_t j = i + 1; j < l.koerper.size(); ++j) {
            const auto& x = l.koerper[i];
            const auto& y = l.koerper[j];
            EXPECT_GT(
                std::max({std::abs(x[1] - y[1]), std::abs(x[2] - y[2]), std::abs(x[3] - y[3])}),
                1e-9 * groesse);
          }
        // Nothing missed: every root the independent search converges to.
        if (geprueft++ % 3 == 0) {
          const auto ziel = Drei(n, k, b.a1, b.a2, b.h);
          for (const auto& w : NewtonWurzeln(n, k, ziel, groesse, suche)) {
            double d = 1e300;
            for (const TGroessen& g : l.koerper)
              d = std::min(
                  d, static_cast<double>(std::max(
                         {std::abs(g[1] - w[0]), std::abs(g[2] - w[1]), std::abs(g[3] - w[2])})));
            const double toleranz =
                Doppelwurzel(b, k)
                    ? 1e-4
                    : std::max(1e-6, std::min(1e-4, 64 * Kondition(n, k, b) * 2.2e-16));
            EXPECT_LE(d, toleranz * groesse)
                << "missed " << static_cast<double>(w[0]) << " " << static_cast<double>(w[1]) << " "
                << static_cast<double>(w[2]);
          }
        }
      }
    }
  }
  std::cout << "bodies per solve:";
  for (auto [anzahl, wie_oft] : anzahlen) std::cout << " " << anzahl << ": " << wie_oft << "x";
  if (anzahlen.rbegin()->first > 4) std::cout << " (" << fuenf << ")";
  std::cout << "\nslowest solve " << langsamste * 1e6 << " us (" << langsamsteWo << ")\n"
            << "double roots found to " << schlechtesteDoppelwurzel << " of the body's size\n"
            << "largest condition number " << groessteKondition << "\n";
  for (int m : {2, 3, 4}) EXPECT_GT(anzahlen[m], 0) << m << " bodies never seen";
#ifdef NDEBUG
  EXPECT_LT(langsamste, 1e-3);
#endif
}

}  // namespace
}  // namespace fm::test
