#include "calc/allgemein.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "calc/namen.h"
#include "calc/pruefung.h"
#include "calc/relationen.h"
#include "calc/wertformat.h"

namespace fm {

namespace {

enum Nr { A1 = 1, A2, H, HS, S, G1, G2, V, O, M, ALPHA, BETA, HG };

bool Enthaelt(const std::array<int, 3>& g, int i) {
  return g[0] == i || g[1] == i || g[2] == i;
}

// How a quantity scales with the body's size.
constexpr int kDimension[14] = {0, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 0, 0, 1};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A root of a reduced equation is polished when the givens come back to
// the first (relative), and a body when they then come back to the second.
constexpr double kVorpruefung = 1e-6;
constexpr double kAnnahme = 1e-10;
// Two roots are one body when their midpoint fits the givens to this.
constexpr double kDieselben = 1e-13;
// A residual this small at an end or a minimum counts as a root.
constexpr double kBeruehrung = 1e-10;

// The base shape in inradius coordinates.
struct TForm {
  double K;      // base area per inradius squared
  double c;      // inradius per edge
  double sigma;  // circumradius per inradius
};

TForm FormVon(int ecken) {
  if (ecken == 0) return {kPi, 1, 1};
  const double n = ecken;
  const double w = Winkel(n);
  const double cot = std::cos(w) / std::sin(w);
  return {n / cot, cot / 2, 1 / std::cos(w)};
}

// A body in scaled inradius coordinates.
struct TRoh {
  double u, w, h;
};

double Wert(const TForm& f, int i, double u, double w, double h) {
  const double d = u - w;
  switch (i) {
    case A1: return u / f.c;
    case A2: return w / f.c;
    case H: return h;
    case HS: return std::sqrt(d * d + h * h);
    case S: return std::sqrt(f.sigma * f.sigma * d * d + h * h);
    case G1: return f.K * u * u;
    case G2: return f.K * w * w;
    case V: return f.K * h * (u * u + u * w + w * w) / 3;
    case M: return f.K * (u + w) * std::sqrt(d * d + h * h);
    case O: return Wert(f, M, u, w, h) + f.K * (u * u + w * w);
    case ALPHA: return std::atan2(h, d) * kGrad;
    case BETA: return std::atan2(h, f.sigma * d) * kGrad;
    case HG: return d == 0 ? kNaN : h * std::max(u, w) / std::abs(d);
  }
  return kNaN;
}

// Square root of a difference of terms of size `massstab`: within their
// rounding it is 0 (a base area of 0 from O − M − G1, say), below it NaN.
double Wurzel0(double x, double massstab) {
  if (std::abs(x) <= 64 * std::numeric_limits<double>::epsilon() * massstab) return 0;
  if (x > 0) return std::sqrt(x);
  return kNaN;
}

// The height under a slanting line of length l whose run is x (hs over the
// inradius difference, s over the circumradius difference).
double HoeheUeber(double l, double x) {
  return Wurzel0(l * l - x * x, l * l);
}

// The derivatives of quantity i by u, w and h.
std::array<double, 3> Ableitung(const TForm& f, int i, double u, double w, double h) {
  const double d = u - w, K = f.K, s2 = f.sigma * f.sigma;
  const double hs = std::sqrt(d * d + h * h);
  switch (i) {
    case A1: return {1 / f.c, 0, 0};
    case A2: return {0, 1 / f.c, 0};
    case H: return {0, 0, 1};
    case HS: return {d / hs, -d / hs, h / hs};
    case S: {
      const double s = std::sqrt(s2 * d * d + h * h);
      return {s2 * d / s, -s2 * d / s, h / s};
    }
    case G1: return {2 * K * u, 0, 0};
    case G2: return {0, 2 * K * w, 0};
    case V:
      return {K * h * (2 * u + w) / 3, K * h * (u + 2 * w) / 3, K * (u * u + u * w + w * w) / 3};
    case M:
    case O: {
      const double e = i == O ? 2 * K : 0;
      return {K * hs + K * (u + w) * d / hs + e * u, K * hs - K * (u + w) * d / hs + e * w,
              K * (u + w) * h / hs};
    }
    case ALPHA:
    case BETA: {
      const double x = i == BETA ? f.sigma : 1, n = (x * x * d * d + h * h) / kGrad;
      return {-x * h / n, x * h / n, x * d / n};
    }
    case HG: {
      // h·g / |d| with g the larger inradius; by the larger and the smaller one.
      const double g = std::max(u, w), k = std::min(u, w), dd = (g - k) * (g - k);
      const double nachG = -h * k / dd, nachK = h * g / dd;
      return u >= w ? std::array<double, 3>{nachG, nachK, g / (g - k)}
                    : std::array<double, 3>{nachK, nachG, g / (g - k)};
    }
  }
  return {kNaN, kNaN, kNaN};
}

// Searches start this far beyond a pyramid's apex (one base negative), so
// that a body with a base of 0 is a sign change inside, not an end.
constexpr double kJenseits = 0.97;

// The problem after scaling: givens of order one, one unknown left.
struct TProblem {
  TForm form;
  std::array<int, 3> nr;
  std::array<double, 3> c;  // scaled givens
  bool unbestimmt = false;
  std::vector<TRoh> roh;
  // The equation last searched, in which unknown, and how many searches ran.
  int gleichung = 0;
  TUnbekannte unbekannte = TUnbekannte::Kante;
  int suchen = 0;

  void Suche(int i, TUnbekannte x) {
    gleichung = i;
    unbekannte = x;
    ++suchen;
  }

  double Gegeben(int i) const {
    for (int j = 0; j < 3; ++j)
      if (nr[j] == i) return c[j];
    return kNaN;
  }
  bool Hat(int i) const { return Enthaelt(nr, i); }

  // Largest relative miss of the three givens.
  double Fehler(const TRoh& r) const {
    double f = 0;
    for (int i : nr) {
      const double e = std::abs(Rest(i, r.u, r.w, r.h));
      if (!(e <= f)) f = e;  // NaN wins
    }
    return f;
  }
  void Kandidat(double u, double w, double h) {
    // A full pyramid's apex lands either side of 0, by a few ulps or, where
    // the givens fix the body badly, by more; set to 0, it must still fit.
    auto gueltig = [](TRoh& r) {
      const double gross = std::max({std::abs(r.u), std::abs(r.w), std::abs(r.h)});
      for (double* x : {&r.u, &r.w, &r.h})
        if (*x < 0 && *x >= -1e-6 * gross) *x = 0;
      return r.u >= 0 && r.w >= 0 && r.h >= 0 && std::isfinite(r.u + r.w + r.h);
    };
    TRoh r{u, w, h};
    if (!gueltig(r) || !(Fehler(r) <= kVorpruefung)) return;
    // Only a near root is polished (Newton pulls any guess towards some
    // root); an apex or equal bases stay exact as found.
    TRoh besser = Nachbessern(r);
    if (gueltig(besser) && Fehler(besser) <= Fehler(r)) r = besser;
    if (Fehler(r) <= kAnnahme) roh.push_back(r);
  }
  // A root of a reduced equation can carry the cancellation of its
  // reduction (h from hs² − q, say): a few Newton steps on the givens
  // themselves take it to what the givens allow. A given edge or base area
  // fixes its inradius exactly, so only the others move. Where the
  // derivatives are dependent, at a double root, it stays as found.
  TRoh Nachbessern(TRoh r) const {
    const bool uFest = Hat(A1) || Hat(G1), wFest = Hat(A2) || Hat(G2);
    // An apex or equal bases found in closed form stay exact.
    if ((r.u == 0 && !uFest) || (r.w == 0 && !wFest) || (r.u == r.w && !uFest && !wFest)) return r;
    std::array<int, 3> frei{}, gl{};
    int n = 0, m = 0;
    if (!uFest) frei[n++] = 0;
    if (!wFest) frei[n++] = 1;
    frei[n++] = 2;
    for (int z = 0; z < 3; ++z)
      if (nr[z] != A1 && nr[z] != G1 && nr[z] != A2 && nr[z] != G2) gl[m++] = z;
    if (n != m) return r;
    double fehler = Fehler(r);
    for (int schritt = 0; schritt < 4 && fehler > 0 && std::isfinite(fehler); ++schritt) {
      // Gaussian elimination with pivoting on the n x n system.
      double a[3][4];
      for (int z = 0; z < n; ++z) {
        const int k = gl[z];
        const auto ab = Ableitung(form, nr[k], r.u, r.w, r.h);
        const double g = c[k] != 0 ? std::abs(c[k]) : 1;
        for (int sp = 0; sp < n; ++sp) a[z][sp] = ab[frei[sp]] / g;
        a[z][n] = -(Wert(form, nr[k], r.u, r.w, r.h) - c[k]) / g;
      }
      bool singulaer = false;
      for (int sp = 0; sp < n && !singulaer; ++sp) {
        int piv = sp;
        for (int z = sp + 1; z < n; ++z)
          if (std::abs(a[z][sp]) > std::abs(a[piv][sp])) piv = z;
        singulaer = !(std::abs(a[piv][sp]) > 0) || !std::isfinite(a[piv][sp]);
        if (singulaer) break;
        std::swap(a[sp], a[piv]);
        for (int z = 0; z < n; ++z) {
          if (z == sp) continue;
          const double fak = a[z][sp] / a[sp][sp];
          for (int k = sp; k <= n; ++k) a[z][k] -= fak * a[sp][k];
        }
      }
      if (singulaer) break;
      std::array<double, 3> x = {r.u, r.w, r.h};
      for (int sp = 0; sp < n; ++sp) x[frei[sp]] += a[sp][n] / a[sp][sp];
      const TRoh neu{x[0], x[1], x[2]};
      const double f = Fehler(neu);
      if (!(f < fehler)) break;
      r = neu;
      fehler = f;
    }
    return r;
  }
  // A body found through u + w, (u − w)² and h: it and its mirror image.
  void KandidatPQ(double p, double q, double h) {
    // (u − w)² comes from differences of squares: near 0 equal bases fit
    // as well or better than the difference as computed.
    if (q != 0 && std::abs(q) <= 1e-10 * std::max(p * p, h * h)) {
      const double d = std::sqrt(std::abs(q));
      if (q < 0 || Fehler({p / 2, p / 2, h}) <= Fehler({(p + d) / 2, (p - d) / 2, h})) q = 0;
    }
    const double d = Wurzel0(q, p * p);
    if (std::isnan(d)) return;
    Kandidat((p + d) / 2, (p - d) / 2, h);
    if (d > 0) Kandidat((p - d) / 2, (p + d) / 2, h);
  }
  // The residual of given i, relative.
  double Rest(int i, double u, double w, double h) const {
    const double g = Gegeben(i);
    return (Wert(form, i, u, w, h) - g) / (g != 0 ? std::abs(g) : 1);
  }
};

// Every root of f on [lo, hi]: sign changes on a sample grid, dense near
// both ends, refined by TOMS 748; local minima of |f| between samples are
// searched (Brent) for a pair of close roots or a touching one. f may be
// NaN where it is not defined. A function that vanishes on every sample
// marks the problem as not determined. Fixed work whatever the values.
template <class F>
void Nullstellen(F f, double lo, double hi, std::vector<double>& aus, bool& unbestimmt) {
  if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) return;
  constexpr int kGleich = 48;
  constexpr int kRand = 24;
  std::array<double, kGleich + 2 + 2 * kRand> t;
  int n = 0;
  const double b = hi - lo;
  // Off the middle on purpose: a symmetric search meets a1 = a2 exactly at
  // its centre, and a root on a sample hides a neighbour's sign change.
  t[n++] = lo;
  for (int j = 0; j < kGleich; ++j) t[n++] = lo + b * (j + 0.381966) / kGleich;
  t[n++] = hi;
  double e = 1.0 / kGleich;
  for (int j = 0; j < kRand; ++j) {
    e /= 4;
    t[n++] = lo + b * e;
    t[n++] = hi - b * e;
  }
  std::sort(t.begin(), t.begin() + n);
  n = static_cast<int>(std::unique(t.begin(), t.begin() + n) - t.begin());
  std::array<double, t.size()> y;
  int gueltig = 0, null = 0;
  for (int j = 0; j < n; ++j) {
    y[j] = f(t[j]);
    if (std::isfinite(y[j])) {
      ++gueltig;
      if (std::abs(y[j]) <= 1e-13) ++null;
    }
  }
  if (gueltig >= 8 && null == gueltig) {
    unbestimmt = true;
    return;
  }
  auto fertig = [](double a, double c) {
    return std::abs(c - a) <=
           4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(c));
  };
  auto loese = [&](double a, double c, double fa, double fc) {
    std::uintmax_t iter = 100;
    try {
      const auto r = boost::math::tools::toms748_solve(
          f, a, c, fa, fc, [&](double x, double z) { return fertig(x, z); }, iter);
      aus.push_back((r.first + r.second) / 2);
    } catch (const std::exception&) {
      // A bracket that holes in the domain spoil: no root taken from it.
    }
  };
  for (int j = 0; j < n; ++j) {
    if (!std::isfinite(y[j])) continue;
    const bool rand = j == 0 || j == n - 1;
    if (y[j] == 0 || (rand && std::abs(y[j]) <= kBeruehrung)) aus.push_back(t[j]);
    if (j + 1 < n && std::isfinite(y[j + 1]) &&
        ((y[j] < 0 && y[j + 1] > 0) || (y[j] > 0 && y[j + 1] < 0)))
      loese(t[j], t[j + 1], y[j], y[j + 1]);
    // A local minimum of |f| that keeps its sign on the samples.
    if (j > 0 && j + 1 < n && std::isfinite(y[j - 1]) && std::isfinite(y[j + 1]) && y[j] != 0 &&
        std::abs(y[j]) < std::abs(y[j - 1]) && std::abs(y[j]) <= std::abs(y[j + 1]) &&
        std::signbit(y[j]) == std::signbit(y[j - 1]) &&
        std::signbit(y[j]) == std::signbit(y[j + 1])) {
      const double vz = y[j] > 0 ? 1 : -1;
      std::uintmax_t iter = 60;
      const auto m = boost::math::tools::brent_find_minima(
          [&](double x) {
            const double v = f(x);
            return std::isfinite(v) ? vz * v : std::numeric_limits<double>::max();
          },
          t[j - 1], t[j + 1], 52, iter);
      if (m.second < 0) {
        loese(t[j - 1], m.first, y[j - 1], vz * m.second);
        loese(m.first, t[j + 1], vz * m.second, y[j + 1]);
      } else if (m.second <= kBeruehrung) {
        aus.push_back(m.first);
      }
    }
  }
}

// u given (the a2 side is mirrored onto it), w and h sought.
void EineKante(TProblem& p, double u) {
  const TForm& f = p.form;
  const double K = f.K, s2 = f.sigma * f.sigma;
  std::array<int, 2> rest{};
  int r = 0;
  for (int i : p.nr)
    if (i != A1 && i != G1) rest[r++] = i;
  // A pyramid's apex (w = 0) is a double or near-double root of the
  // searches below, found there only to √ε: tried in closed form first,
  // with h from one of the two givens; Kandidat checks the other.
  if (u > 0) {
    const double g = p.Gegeben(rest[0]);
    double h = kNaN;
    switch (rest[0]) {
      case H: h = g; break;
      case HS: h = HoeheUeber(g, u); break;
      case S: h = HoeheUeber(g, f.sigma * u); break;
      case V: h = 3 * g / (K * u * u); break;
      case M:
      case O: {
        h = HoeheUeber((rest[0] == M ? g : g - K * u * u) / (K * u), u);
        break;
      }
    }
    p.Kandidat(u, 0, h);
  }
  std::vector<double> nullst;
  if (p.Hat(H)) {
    const double h = p.Gegeben(H);
    const int y = rest[0] == H ? rest[1] : rest[0];
    const double c = p.Gegeben(y);
    switch (y) {
      case HS:
      case S: {
        const double d = Wurzel0((c * c - h * h) / (y == S ? s2 : 1), c * c);
        if (std::isnan(d)) return;
        p.Kandidat(u, u + d, h);
        p.Kandidat(u, u - d, h);
        return;
      }
      case V: {
        if (h == 0) {
          if (c == 0) p.unbestimmt = true;
          return;
        }
        const double wurzel = Wurzel0(12 * c / (K * h) - 3 * u * u, 12 * c / (K * h));
        p.Kandidat(u, (wurzel - u) / 2, h);
        return;
      }
      case M:
      case O: {
        const double hi = y == M ? std::sqrt(u * u + c / K) : std::sqrt(c / K);
        p.Suche(y, TUnbekannte::Kante);
        Nullstellen([&](double w) { return p.Rest(y, u, w, h); }, -(1 - kJenseits) * hi, hi, nullst,
                    p.unbestimmt);
        for (double w : nullst) p.Kandidat(u, w, h);
        return;
      }
    }
    return;
  }
  // O and M give the other base area at once.
  if ((rest[0] == O && rest[1] == M) || (rest[0] == M && rest[1] == O)) {
    const double w = Wurzel0((p.Gegeben(O) - p.Gegeben(M)) / K - u * u, p.Gegeben(O) / K);
    if (std::isnan(w) || u + w == 0) return;
    p.Kandidat(u, w, HoeheUeber(p.Gegeben(M) / (K * (u + w)), u - w));
    return;
  }
  // h sought too. hs and s together fix u − w and h at once.
  if ((rest[0] == HS && rest[1] == S) || (rest[0] == S && rest[1] == HS)) {
    const double hs = p.Gegeben(HS), s = p.Gegeben(S);
    const double d = Wurzel0((s * s - hs * hs) / (s2 - 1), s * s);
    const double h = HoeheUeber(hs, d);
    p.Kandidat(u, u + d, h);
    p.Kandidat(u, u - d, h);
    return;
  }
  // hs or s with V, O or M: on the circle (u − w)² + h² = hs² (an ellipse
  // for s) by its angle, which keeps h exact where it is small.
  if (p.Hat(HS) || p.Hat(S)) {
    const int el = p.Hat(HS) ? HS : S;
    const int y = rest[0] == el ? rest[1] : rest[0];
    const double c = p.Gegeben(el), r = el == S ? c / f.sigma : c;
    auto wVon = [&](double t) { return u + r * std::cos(t); };
    auto hVon = [&](double t) { return c * std::sin(t); };
    // Not beyond w = −u, where u + w = 0.
    double hi = kPi;
    if (r > 2 * u) hi = std::acos(std::max(-1.0, -2 * u / r));
    p.Suche(y, TUnbekannte::Neigung);
    Nullstellen([&](double t) { return p.Rest(y, u, wVon(t), hVon(t)); }, 0, hi, nullst,
                p.unbestimmt);
    for (double t : nullst) p.Kandidat(u, wVon(t), hVon(t));
    return;
  }
  // V with O or M: O or M gives h for each w, V is the equation.
  int el = -1;
  for (int cand : {O, M})
    if (el < 0 && (rest[0] == cand || rest[1] == cand)) el = cand;
  const int y = rest[0] == el ? rest[1] : rest[0];
  const double c = p.Gegeben(el);
  auto hoehe = [&](double w) {
    const double d = u - w;
    const double m = el == M ? c / K : c / K - u * u - w * w;
    if (!(m >= -1e-12 * (c / K)) || u + w <= 0) return kNaN;
    return HoeheUeber(std::max(m, 0.0) / (u + w), d);
  };
  // Where h is real; below w = 0 the search goes on beyond the apex.
  double lo = 0, hi = 0;
  if (el == M) {
    hi = std::sqrt(u * u + c / K);
    lo = u * u > c / K ? std::sqrt(u * u - c / K) : -(1 - kJenseits) * hi;
  } else {
    if (2 * K * u * u > c * (1 + 1e-12)) return;
    hi = std::sqrt(c / (2 * K));
    lo = -(1 - kJenseits) * hi;
  }
  lo = std::max(lo, -u);
  p.Suche(y, TUnbekannte::Kante);
  Nullstellen(
      [&](double w) {
        const double h = hoehe(w);
        return std::isnan(h) ? kNaN : p.Rest(y, u, w, h);
      },
      lo, hi, nullst, p.unbestimmt);
  for (double w : nullst) p.Kandidat(u, w, hoehe(w));
}

// No edge or base area given: u + w = p, (u − w)² = q and h sought; every
// body comes with its mirror image.
void KeineKante(TProblem& p) {
  const TForm& f = p.form;
  const double K = f.K, s2 = f.sigma * f.sigma;
  std::vector<double> nullst;
  const bool hh = p.Hat(H), hhs = p.Hat(HS), hs_ = p.Hat(S);
  const int laengen = hh + hhs + hs_;
  // p from (q, h) and one of V, M, O.
  auto pAus = [&](int y, double q, double h) -> double {
    const double c = p.Gegeben(y);
    const double hs = std::sqrt(q + h * h);
    switch (y) {
      case V:
        if (h == 0) return kNaN;
        return Wurzel0((12 * c / (K * h) - q) / 3, 12 * c / (K * h));
      case M:
        if (hs == 0) return kNaN;
        return c / (K * hs);
      case O: return Wurzel0(hs * hs - q + 2 * c / K, 2 * c / K) - hs;
    }
    return kNaN;
  };
  if (laengen == 2) {
    double q = 0, h = 0;
    if (hh && hhs) {
      h = p.Gegeben(H);
      q = p.Gegeben(HS) * p.Gegeben(HS) - h * h;
    } else if (hh && hs_) {
      h = p.Gegeben(H);
      q = (p.Gegeben(S) * p.Gegeben(S) - h * h) / s2;
    } else {
      const double hs = p.Gegeben(HS), s = p.Gegeben(S);
      q = (s * s - hs * hs) / (s2 - 1);
      h = Wurzel0(hs * hs - q, hs * hs);
    }
    // A q a little below 0 is equal bases: KandidatPQ decides.
    if (std::isnan(h)) return;
    int y = 0;
    for (int i : p.nr)
      if (i == V || i == M || i == O) y = i;
    const double c = p.Gegeben(y);
    if ((y == V && h == 0) || (y == M && q + h * h == 0)) {
      if (c == 0) p.unbestimmt = true;
      return;
    }
    p.KandidatPQ(pAus(y, q, h), q, h);
    return;
  }
  if (laengen == 1 && hh) {
    const double h = p.Gegeben(H);
    if (p.Hat(V) && p.Hat(M)) {
      if (h == 0) {
        if (p.Gegeben(V) == 0) p.unbestimmt = true;
        return;
      }
      const double A = 12 * p.Gegeben(V) / (K * h), m = p.Gegeben(M) / K;
      // 3P² − (A + h²) P + m² = 0 with P = p², q = A − 3P.
      const double b = A + h * h;
      const double disk = Wurzel0(b * b - 12 * m * m, b * b);
      for (double P : {(b + disk) / 6, (b - disk) / 6}) p.KandidatPQ(std::sqrt(P), A - 3 * P, h);
      return;
    }
    if (p.Hat(M) && p.Hat(O)) {
      const double B = (p.Gegeben(O) - p.Gegeben(M)) / K, m = p.Gegeben(M) / K;
      // P² − (2B + h²) P + m² = 0 with q = 2B − P.
      const double b = 2 * B + h * h;
      const double disk = Wurzel0(b * b - 4 * m * m, b * b);
      if (b == 0 && m == 0) {
        p.unbestimmt = p.Gegeben(O) == 0 && h == 0;
        if (!p.unbestimmt) p.KandidatPQ(0, 0, h);
        return;
      }
      for (double P : {(b + disk) / 2, (b - disk) / 2}) p.KandidatPQ(std::sqrt(P), 2 * B - P, h);
      return;
    }
    // V and O: q = A − 3p², p² between A/4 and A/3.
    if (h == 0) {
      if (p.Gegeben(V) == 0) p.unbestimmt = true;
      return;
    }
    const double A = 12 * p.Gegeben(V) / (K * h);
    auto q = [&](double pp) { return A - 3 * pp * pp; };
    p.Suche(O, TUnbekannte::Summe);
    Nullstellen(
        [&](double pp) {
          const double d = Wurzel0(q(pp), A);
          return std::isnan(d) ? kNaN : p.Rest(O, (pp + d) / 2, (pp - d) / 2, h);
        },
        std::sqrt(A / 4) * kJenseits, std::sqrt(A / 3), nullst, p.unbestimmt);
    for (double pp : nullst) p.KandidatPQ(pp, q(pp), h);
    return;
  }
  if (laengen == 1) {
    // hs or s given: (u − w, h) on a quarter circle (ellipse for s), by its
    // angle t; t = π/2 is a1 = a2, t = 0 a flat body.
    const bool mitS = hs_;
    const double c = p.Gegeben(mitS ? S : HS), r = mitS ? c / f.sigma : c;
    int y = 0, z = 0;  // y gives p, z is the equation
    if (p.Hat(M)) {
      y = M;
      z = p.Hat(V) ? V : O;
    } else {
      y = O;
      z = V;
    }
    // Near a flat body by the angle, near a1 = a2 by q = d²: the quantities
    // are even in d, so there a root in d would be a double one, in q it is
    // a simple one.
    auto rest = [&](double d, double h) {
      const double pp = pAus(y, d * d, h);
      return p.Rest(z, (pp + d) / 2, (pp - d) / 2, h);
    };
    if (c == 0) {
      // No slant height: a flat disc (u = w, h = 0) whose size only O can fix.
      if (y == M && p.Gegeben(M) == 0 && z == V) {
        p.unbestimmt = p.Gegeben(V) == 0;
        return;
      }
      if (p.Hat(O)) p.KandidatPQ(std::sqrt(2 * p.Gegeben(O) / K), 0, 0);
      return;
    }
    auto winkel = [&](double t) { return std::make_pair(r * std::cos(t), c * std::sin(t)); };
    auto quadrat = [&](double q) {
      return std::make_pair(std::sqrt(q), c * std::sqrt(std::max(0.0, 1 - q / (r * r))));
    };
    p.Suche(z, TUnbekannte::Neigung);
    Nullstellen([&](double t) { return std::apply(rest, winkel(t)); }, 0, kPi / 4, nullst,
                p.unbestimmt);
    for (double t : nullst) {
      const auto [d, h] = winkel(t);
      p.KandidatPQ(pAus(y, d * d, h), d * d, h);
    }
    nullst.clear();
    p.Suche(z, TUnbekannte::Differenz);
    Nullstellen([&](double q) { return std::apply(rest, quadrat(q)); }, 0, r * r / 2, nullst,
                p.unbestimmt);
    for (double q : nullst) {
      const double h = quadrat(q).second;
      p.KandidatPQ(pAus(y, q, h), q, h);
    }
    return;
  }
  // V, O and M: p between √B and √(2B), with q = 2B − p² and hs = m / p.
  const double B = (p.Gegeben(O) - p.Gegeben(M)) / K, m = p.Gegeben(M) / K;
  if (B < 0) return;
  if (B == 0) {
    if (m == 0 && p.Gegeben(V) == 0) p.unbestimmt = true;
    return;
  }
  auto hVon = [&](double pp) {
    const double hs = m / pp;
    return Wurzel0(hs * hs - (2 * B - pp * pp), hs * hs);
  };
  // The apex (q = p², p² = B) is a double root of the search: closed form.
  p.KandidatPQ(std::sqrt(B), B, hVon(std::sqrt(B)));
  // h is real for p⁴ − 2B·p² + m² >= 0: all p when m >= B, else from the
  // larger root on, where h = 0 and a body may lie just inside.
  const double lo = m >= B ? std::sqrt(B) * kJenseits : std::sqrt(B + std::sqrt(B * B - m * m));
  p.Suche(V, TUnbekannte::Summe);
  Nullstellen(
      [&](double pp) {
        const double h = hVon(pp);
        const double d = Wurzel0(2 * B - pp * pp, 2 * B);
        if (std::isnan(h) || std::isnan(d)) return kNaN;
        return p.Rest(V, (pp + d) / 2, (pp - d) / 2, h);
      },
      lo, std::sqrt(2 * B), nullst, p.unbestimmt);
  for (double pp : nullst) p.KandidatPQ(pp, 2 * B - pp * pp, hVon(pp));
}

// Both bases known: h in closed form.
void BeideKanten(TProblem& p, double u, double w) {
  const TForm& f = p.form;
  int y = 0;
  for (int i : p.nr)
    if (i != A1 && i != A2 && i != G1 && i != G2) y = i;
  const double c = p.Gegeben(y), d = u - w, K = f.K;
  switch (y) {
    case H: p.Kandidat(u, w, c); return;
    case HS: p.Kandidat(u, w, HoeheUeber(c, d)); return;
    case S: p.Kandidat(u, w, HoeheUeber(c, f.sigma * d)); return;
    case V: {
      const double g = u * u + u * w + w * w;
      if (g == 0) {
        if (c == 0) p.unbestimmt = true;
        return;
      }
      p.Kandidat(u, w, 3 * c / (K * g));
      return;
    }
    case M:
    case O: {
      const double m = y == M ? c / K : c / K - u * u - w * w;
      if (u + w == 0) {
        if (m == 0) p.unbestimmt = true;
        return;
      }
      p.Kandidat(u, w, HoeheUeber(m / (u + w), d));
      return;
    }
  }
}

// Every root of given y's equation along a one-parameter family of bodies;
// with `gespiegelt` each body's mirror image too (no base given).
template <class B>
void Suche(TProblem& p, int y, TUnbekannte x, double lo, double hi, B koerper,
           bool gespiegelt = false) {
  std::vector<double> nullst;
  p.Suche(y, x);
  Nullstellen(
      [&](double t) {
        const TRoh r = koerper(t);
        return std::isfinite(r.u + r.w + r.h) ? p.Rest(y, r.u, r.w, r.h) : kNaN;
      },
      lo, hi, nullst, p.unbestimmt);
  for (double t : nullst) {
    const TRoh r = koerper(t);
    p.Kandidat(r.u, r.w, r.h);
    if (gespiegelt) p.Kandidat(r.w, r.u, r.h);
  }
}

// The other given beside `a` (and `b`).
int Uebrige(const TProblem& p, int a, int b = 0) {
  for (int i : p.nr)
    if (i != a && i != b) return i;
  return 0;
}

// u − w per unit of h that a given angle fixes: its cotangent, over the
// circumradii for β. 90° is exactly 0, a prism.
double LaufJeHoehe(const TProblem& p, int winkel) {
  const double g = p.Gegeben(winkel);
  if (g == 90) return 0;
  const double k = std::cos(g / kGrad) / std::sin(g / kGrad);
  return winkel == BETA ? k / p.form.sigma : k;
}

// An angle given: u − w = k·h.
void MitWinkel(TProblem& p, int winkel, std::optional<double> u, std::optional<double> w) {
  const TForm& f = p.form;
  const double K = f.K, s2 = f.sigma * f.sigma;
  const double k = LaufJeHoehe(p, winkel);
  int laenge = 0;
  for (int i : {H, HS, S})
    if (p.Hat(i)) laenge = i;
  if (laenge) {
    // h and u − w at once; the third given places them.
    const double c = p.Gegeben(laenge);
    const double h = laenge == H    ? c
                     : laenge == HS ? c / std::sqrt(k * k + 1)
                                    : c / std::sqrt(s2 * k * k + 1);
    const double d = k * h;
    if (u) return p.Kandidat(*u, *u - d, h);
    if (w) return p.Kandidat(*w + d, *w, h);
    const int y = Uebrige(p, winkel, laenge);
    const double g = p.Gegeben(y), hs = std::sqrt(d * d + h * h);
    double summe = kNaN;  // u + w
    switch (y) {
      case V:
        if (h == 0) {
          p.unbestimmt = g == 0;
          return;
        }
        summe = Wurzel0((12 * g / (K * h) - d * d) / 3, 12 * g / (K * h));
        break;
      case M:
        if (hs == 0) {
          p.unbestimmt = g == 0;
          return;
        }
        summe = g / (K * hs);
        break;
      case O: summe = Wurzel0(h * h + 2 * g / K, 2 * g / K) - hs; break;
      case HG: {
        if (d == 0 || h == 0) return;
        const double gross = g * std::abs(d) / h;
        if (d > 0) return p.Kandidat(gross, gross - d, h);
        return p.Kandidat(gross + d, gross, h);
      }
    }
    p.Kandidat((summe + d) / 2, (summe - d) / 2, h);
    return;
  }
  if (u && w) {
    const double d = *u - *w;
    if (k == 0) {
      p.unbestimmt = d == 0;
      return;
    }
    return p.Kandidat(*u, *w, d / k);
  }
  if (u || w) {
    // One base b; the other is b − e·h.
    const bool unten = u.has_value();
    const double b = unten ? *u : *w, e = unten ? k : -k;
    auto koerper = [&](double h) {
      const double andere = b - e * h;
      return unten ? TRoh{b, andere, h} : TRoh{andere, b, h};
    };
    int y = 0;
    for (int i : {V, O, M, HG})
      if (p.Hat(i)) y = i;
    if (y == HG) {
      // The angle and H fix the larger base; the given one is the smaller.
      if (e >= 0) return;
      const double gross = p.Gegeben(HG) * std::abs(k);
      const TRoh r = koerper((gross - b) / -e);
      return p.Kandidat(r.u, r.w, r.h);
    }
    if (e > 0) p.Kandidat(unten ? b : 0, unten ? 0 : b, b / e);  // the apex, exactly
    // h is bounded by the apex or by what V, O or M allow.
    const double c = p.Gegeben(y);
    double hi = std::numeric_limits<double>::infinity();
    if (e > 0) hi = b / e;
    if (b > 0) hi = std::min(hi, y == V ? 3 * c / (K * b * b) : c / (K * b));
    if (e < 0) hi = std::min(hi, y == V ? std::cbrt(3 * c / (K * e * e)) : std::sqrt(c / (K * -e)));
    if (!std::isfinite(hi)) return;
    Suche(p, y, TUnbekannte::Hoehe, 0, hi / kJenseits, koerper);
    return;
  }
  if (p.Hat(HG)) {
    // The angle and H fix the larger base; h is sought.
    if (k == 0) return;
    const double A = p.Gegeben(HG), gross = A * std::abs(k);
    auto koerper = [&](double h) {
      const double klein = gross - std::abs(k) * h;
      return k > 0 ? TRoh{gross, klein, h} : TRoh{klein, gross, h};
    };
    const TRoh spitze = koerper(A);
    p.Kandidat(k > 0 ? gross : 0, k > 0 ? 0 : gross, spitze.h);
    Suche(p, Uebrige(p, winkel, HG), TUnbekannte::Hoehe, 0, A / kJenseits, koerper);
    return;
  }
  // Two of V, O and M: the angle fixes the shape but for the smaller
  // inradius per height t; the first given scales it, the second is the
  // equation.
  const int skala = Uebrige(p, winkel), y = Uebrige(p, winkel, skala);
  auto form = [&](double t) { return k >= 0 ? TRoh{t + k, t, 1} : TRoh{t, t - k, 1}; };
  auto koerper = [&](double phi) {
    const TRoh r = form(std::tan(phi));
    const double L =
        std::pow(p.Gegeben(skala) / Wert(f, skala, r.u, r.w, r.h), 1.0 / kDimension[skala]);
    return TRoh{L * r.u, L * r.w, L * r.h};
  };
  const TRoh spitze = koerper(0);
  p.Kandidat(spitze.u, spitze.w, spitze.h);
  Suche(p, y, TUnbekannte::Form, 0, kPi / 2 * (1 - 1e-12), koerper);
}

// The larger inradius of the body cut at λ·A below an apex at height A, from
// given y (hs, s, V or M; O for a pyramid, λ = 1).
double GrossAus(const TProblem& p, int y, double lam, double A) {
  const double c = p.Gegeben(y), mu = 1 - lam, K = p.form.K;
  switch (y) {
    case HS:
    case S: {
      const double l2 = c * c / (lam * lam);
      return Wurzel0(l2 - A * A, l2) / (y == S ? p.form.sigma : 1);
    }
    case V: return std::sqrt(3 * c / (K * lam * A * (1 + mu + mu * mu)));
    case M: {
      // P²·(P² + A²) = m², its root without cancellation.
      const double m = c / (K * lam * (1 + mu));
      return std::sqrt(2 * m * m / (A * A + std::sqrt(A * A * A * A + 4 * m * m)));
    }
    case O: return std::sqrt(c * c / (K * (2 * c + K * A * A)));
  }
  return kNaN;
}

// H given without an angle: the body is a pyramid of height A cut at λ·A,
// its larger inradius P, the smaller P·(1 − λ).
void MitSpitze(TProblem& p, std::optional<double> u, std::optional<double> w) {
  const double A = p.Gegeben(HG), K = p.form.K;
  if (u && w) {
    const double d = *u - *w;
    if (d != 0) p.Kandidat(*u, *w, A * std::abs(d) / std::max(*u, *w));
    return;
  }
  if (u || w) {
    const bool unten = u.has_value();
    const double b = unten ? *u : *w;
    auto koerper = [&](double andere, double h) {
      return unten ? TRoh{b, andere, h} : TRoh{andere, b, h};
    };
    int y = 0;
    for (int i : p.nr)
      if (i != A1 && i != A2 && i != G1 && i != G2 && i != HG) y = i;
    if (y == H) {
      // The given base the larger or the smaller one: both in closed form.
      const double h = p.Gegeben(H), mu = 1 - h / A;
      if (b == 0) {
        p.unbestimmt = h == A;
        return;
      }
      const TRoh a = koerper(b * mu, h), c = koerper(b / mu, h);
      p.Kandidat(a.u, a.w, a.h);
      if (mu > 0) p.Kandidat(c.u, c.w, c.h);
      return;
    }
    if (b == 0) {
      // A pyramid with its apex over the given base.
      const TRoh r = koerper(GrossAus(p, y, 1, A), A);
      return p.Kandidat(r.u, r.w, r.h);
    }
    // The given base the larger one; its pyramid (λ = 1) in closed form, as
    // V has a triple root there.
    const TRoh spitze = koerper(0, A);
    p.Kandidat(spitze.u, spitze.w, spitze.h);
    Suche(p, y, TUnbekannte::Anteil, 0, 1 / kJenseits,
          [&](double lam) { return koerper(b * (1 - lam), lam * A); });
    Suche(p, y, TUnbekannte::Anteil, 0, 1, [&](double r) { return koerper(b / r, (1 - r) * A); });
    return;
  }
  // No base: each body comes with its mirror image.
  if (p.Hat(H)) {
    const double h = p.Gegeben(H), lam = h / A, mu = 1 - lam;
    if (lam > 1 || h == 0) return;
    const int y = Uebrige(p, H, HG);
    if (y == O) {
      const double hi = std::sqrt(p.Gegeben(O) / (K * (1 + mu * mu)));
      Suche(
          p, O, TUnbekannte::Kante, 0, hi / kJenseits,
          [&](double g) {
            return TRoh{g, g * mu, h};
          },
          true);
      return;
    }
    const double g = GrossAus(p, y, lam, A);
    p.Kandidat(g, g * mu, h);
    p.Kandidat(g * mu, g, h);
    return;
  }
  // Two of hs, s, V, O and M: λ sought, the larger base from the first of
  // hs, s, V and M, the other given is the equation.
  int y1 = 0;
  for (int i : {M, V, S, HS})
    if (p.Hat(i)) y1 = i;
  const double g = GrossAus(p, y1, 1, A);
  p.Kandidat(g, 0, A);
  p.Kandidat(0, g, A);
  const int y = Uebrige(p, HG, y1);
  if (y1 == HS || y1 == S) {
    // By the incline θ of the face (edge): hs = λ·A / sin θ, which keeps
    // bodies of nearly equal bases, close to λ = hs / A, inside the search.
    const double c = p.Gegeben(y1), sigma = y1 == S ? p.form.sigma : 1;
    // λ ≤ 1: θ up to asin(A / hs), a little beyond for the apex.
    const double hi = std::min(kPi / 2, std::asin(std::min(1.0, A / c)) / kJenseits);
    Suche(
        p, y, TUnbekannte::Neigung, 0, hi,
        [&](double t) {
          const double lam = c * std::sin(t) / A, gross = A * std::cos(t) / std::sin(t) / sigma;
          if (lam > 1 / kJenseits) return TRoh{kNaN, kNaN, kNaN};
          return TRoh{gross, gross * (1 - lam), lam * A};
        },
        true);
    return;
  }
  Suche(
      p, y, TUnbekannte::Anteil, 0, 1 / kJenseits,
      [&](double lam) {
        const double g = GrossAus(p, y1, lam, A);
        return TRoh{g, g * (1 - lam), lam * A};
      },
      true);
}

// A simple reason why the values admit no body, where one exists.
std::string Grund(std::array<int, 3> nr, const TGroessen& w, bool kegel) {
  auto hat = [&](int i) { return Enthaelt(nr, i); };
  auto name = [&](int i) { return std::string(GroessenName(i, kegel)); };
  const std::pair<int, int> laenger[] = {{HS, H}, {S, H}, {S, HS}};
  for (auto [lang, kurz] : laenger)
    if (hat(lang) && hat(kurz) && w[lang] < w[kurz])
      return name(lang) + " kürzer als " + name(kurz);
  for (int teil : {G1, G2, M})
    if (hat(O) && hat(teil) && w[teil] > w[O]) return name(teil) + " größer als O";
  if (hat(HG) && hat(H) && w[HG] < w[H]) return "H kürzer als h";
  return "";
}

}  // namespace

TKombinationsart Kombinationsart(std::array<int, 3> g, bool kegel) {
  auto hat = [&](int i) { return Enthaelt(g, i); };
  if (hat(A1) && hat(G1)) return {TKombination::Abhaengig, {A1, G1}};
  if (hat(A2) && hat(G2)) return {TKombination::Abhaengig, {A2, G2}};
  if (hat(H) && hat(HS) && hat(S)) return {TKombination::Abhaengig, {H, HS, S}};
  if (kegel && hat(HS) && hat(S)) return {TKombination::Abhaengig, {HS, S}};
  if (hat(ALPHA) && hat(BETA)) return {TKombination::Abhaengig, {ALPHA, BETA}};
  const int winkel = hat(ALPHA) ? ALPHA : hat(BETA) ? BETA : 0;
  if (winkel) {
    // The angle fixes h, hs and s from any one of them.
    std::vector<int> laengen;
    for (int i : {H, HS, S})
      if (hat(i)) laengen.push_back(i);
    if (laengen.size() == 2) return {TKombination::Abhaengig, {laengen[0], laengen[1], winkel}};
    // The angle and H fix the larger base.
    if (hat(HG))
      for (int i : {A1, G1, A2, G2})
        if (hat(i)) return {TKombination::Bedingt, {i, winkel, HG}};
  }
  return {TKombination::Bestimmt, {}};
}

TLoesung AlleKoerper(int ecken, std::array<int, 3> gegeben, const TGroessen& werte,
                     TRechenweg* rw) {
  const bool kegel = ecken == 0;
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
  std::sort(gegeben.begin(), gegeben.end());
  // One edge given on the a2 side: solve it as the a1 side, mirror back.
  auto hat = [&](int i) { return Enthaelt(gegeben, i); };
  const bool neu = hat(ALPHA) || hat(BETA) || hat(HG);
  const bool spiegeln = !neu && (hat(A2) || hat(G2)) && !hat(A1) && !hat(G1);

  TProblem p{FormVon(ecken), {}, {}, false, {}};
  // Scale so that the largest given is of order one; the ratios stay.
  double L = 0;
  for (int i : gegeben) {
    const double x = werte[i];
    if (kDimension[i] == 0) continue;
    const double l1 = kDimension[i] == 1 ? x : kDimension[i] == 2 ? std::sqrt(x) : std::cbrt(x);
    L = std::max(L, l1);
  }
  if (!(L > 0) || !std::isfinite(L)) L = 1;
  for (int j = 0; j < 3; ++j) {
    const int i = gegeben[j];
    double x = werte[i];
    for (int d = 0; d < kDimension[i]; ++d) x /= L;
    p.nr[j] = spiegeln ? AndereGrundflaeche(i) : i;
    p.c[j] = x;
  }
  const TForm& f = p.form;
  auto inkreis = [&](int kante, int flaeche) -> std::optional<double> {
    if (p.Hat(kante)) return p.Gegeben(kante) * f.c;
    if (p.Hat(flaeche)) return std::sqrt(p.Gegeben(flaeche) / f.K);
    return std::nullopt;
  };
  const auto u = inkreis(A1, G1), w = inkreis(A2, G2);
  if (hat(ALPHA) || hat(BETA))
    MitWinkel(p, hat(ALPHA) ? ALPHA : BETA, u, w);
  else if (hat(HG))
    MitSpitze(p, u, w);
  else if (u && w)
    BeideKanten(p, *u, *w);
  else if (u)
    EineKante(p, *u);
  else
    KeineKante(p);

  l.suchen = p.suchen;
  l.unbekannte = p.unbekannte;
  l.offeneKante = spiegeln ? A1 : A2;
  l.gleichung = p.gleichung;
  if (p.unbestimmt) {
    l.art = TLoesungsart::Unbestimmt;
    return l;
  }
  // Each body once; in a fixed order. Roots close together whose midpoint
  // fits the givens as well are one body that the givens fix only that
  // well (a double root, met from both sides and at an end, say): they
  // become their centre where that fits, else the best fitting of them.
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
    TRoh mitte{0, 0, 0};
    for (const TRoh& r : g) {
      mitte.u += r.u / g.size();
      mitte.w += r.w / g.size();
      mitte.h += r.h / g.size();
    }
    roh.push_back(g.size() > 1 && p.Fehler(mitte) <= kAnnahme ? mitte : g.front());
  }
  if (spiegeln)
    for (TRoh& r : roh) std::swap(r.u, r.w);
  std::sort(roh.begin(), roh.end(), [](const TRoh& a, const TRoh& b) {
    return std::tie(a.u, a.w, a.h) < std::tie(b.u, b.w, b.h);
  });
  int nummer = 0;
  for (const TRoh& r : roh) {
    if (rw) rw->Koerper(++nummer);
    TKoerper k;
    k.Ecken = ecken;
    k.Kegel = kegel;
    auto zurueck = [&](double x, int dim) {
      for (int d = 0; d < dim; ++d) x *= L;
      return Pruefe(x);
    };
    // Each quantity the givens leave open is a recorded step; a given one
    // is computed too (the relations after it read it) but shown as given.
    auto setze = [&](int i, TFormel formel, std::array<double, 3> ein, auto&& rechnung) {
      k.Groesse(i) = hat(i) ? rechnung() : Schritt(rw, formel, i, ein, rechnung);
    };
    auto kante = [&](int i, int flaeche, double roh) {
      if (hat(i))
        k.Groesse(i) = werte[i];
      else if (hat(flaeche))
        setze(i, TFormel::KanteAusGrundflaeche, {werte[flaeche], 0, 0},
              [&] { return Pruefe(KanteAusGrundflaeche(k, werte[flaeche])); });
      else
        setze(i, TFormel::Loesung, {}, [&] { return zurueck(roh / f.c, 1); });
    };
    kante(A1, G1, r.u);
    kante(A2, G2, r.w);
    if (hat(H))
      k.h = werte[H];
    else
      setze(H, TFormel::Loesung, {}, [&] { return zurueck(r.h, 1); });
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
    // α, β and H as the pass computes them for every solver.
    k.alpha = Pruefe(Flaechenwinkel(k));
    k.beta = Pruefe(Kantenwinkel(k));
    k.Hganz = GanzeHoeheOderKeine(k);
    TGroessen g{};
    for (int i = 1; i <= kGroessen; ++i) g[i] = hat(i) ? werte[i] : k.Groesse(i);
    l.koerper.push_back(g);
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

// Givens named bases first, as a school book states them.
std::string Gegebene(std::array<int, 3> g, bool kegel) {
  static constexpr int kReihe[] = {A1, A2, G1, G2, H, HS, S, V, O, M, ALPHA, BETA, HG};
  std::vector<std::string> namen;
  for (int i : kReihe)
    if (Enthaelt(g, i)) namen.emplace_back(GroessenName(i, kegel));
  std::string t;
  for (std::size_t j = 0; j < namen.size(); ++j) {
    if (j > 0) t += j + 1 == namen.size() ? " und " : ", ";
    t += namen[j];
  }
  return t;
}

}  // namespace

std::string Statustext(const TLoesung& l, std::array<int, 3> gegeben, bool kegel, int anzahl) {
  switch (l.art) {
    case TLoesungsart::Koerper:
      return Gegebene(gegeben, kegel) + " gegeben" +
             (anzahl == 1 ? "" : ", " + std::to_string(anzahl) + " Körper");
    case TLoesungsart::KeinKoerper:
      return l.grund.empty() ? "kein Körper zu diesen Werten" : "kein Körper: " + l.grund;
    case TLoesungsart::Unbestimmt: return "Körper nicht bestimmt: unendlich viele";
    case TLoesungsart::Abhaengig: {
      std::array<int, 3> p{l.paar[0], l.paar[1], l.paar.size() > 2 ? l.paar[2] : l.paar[1]};
      return Gegebene(p, kegel) + " hängen zusammen";
    }
  }
  return "";
}

std::vector<std::string> AlleStatustexte() {
  std::vector<std::string> texte;
  for (bool kegel : {false, true}) {
    for (int a = 1; a <= kGroessen; ++a)
      for (int b = a + 1; b <= kGroessen; ++b)
        for (int c = b + 1; c <= kGroessen; ++c) {
          const std::array<int, 3> g{a, b, c};
          const TKombinationsart art = Kombinationsart(g, kegel);
          TLoesung l;
          if (art.art != TKombination::Bestimmt) {
            l.art = TLoesungsart::Abhaengig;
            l.paar = art.paar;
            texte.push_back(Statustext(l, g, kegel, 0));
            if (art.art == TKombination::Abhaengig) continue;
          }
          for (int i : g) {
            if (i != ALPHA && i != BETA) continue;
            l.art = TLoesungsart::KeinKoerper;
            l.grund = std::string(GroessenName(i, kegel)) + " zwischen 0° und 180°";
            texte.push_back(Statustext(l, g, kegel, 0));
          }
          l.art = TLoesungsart::Koerper;
          for (int anzahl = 1; anzahl <= 4; ++anzahl)
            texte.push_back(Statustext(l, g, kegel, anzahl));
          TGroessen w{};
          w.fill(1);
          l.art = TLoesungsart::KeinKoerper;
          for (int i : g) w[i] = 0;  // every shorter / larger reason that can occur
          for (int i : g) {
            w[i] = 2;
            l.grund = Grund(g, w, kegel);
            texte.push_back(Statustext(l, g, kegel, 0));
            w[i] = 0;
          }
          l.grund.clear();
          texte.push_back(Statustext(l, g, kegel, 0));
        }
    TLoesung l;
    l.art = TLoesungsart::Unbestimmt;
    texte.push_back(Statustext(l, {1, 2, 3}, kegel, 0));
  }
  std::sort(texte.begin(), texte.end());
  texte.erase(std::unique(texte.begin(), texte.end()), texte.end());
  return texte;
}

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
  const char sep = f.decimalSeparator();
  std::vector<TGroessen> koerper;
  std::vector<int> nummern;  // of the first of each look, from 1
  std::vector<std::array<std::string, 11>> texte;
  for (std::size_t j = 0; j < l.koerper.size(); ++j) {
    std::array<std::string, 11> t;
    for (int i = 1; i <= 10; ++i) t[i] = Wertformat(l.koerper[j][i], sep);
    if (std::find(texte.begin(), texte.end(), t) == texte.end()) {
      texte.push_back(t);
      koerper.push_back(l.koerper[j]);
      nummern.push_back(static_cast<int>(j) + 1);
    }
  }
  f.setCaption(Beschriftung::Feld,
               Statustext(l, gegeben, k.Kegel, static_cast<int>(koerper.size())));
  if (l.art == TLoesungsart::KeinKoerper) {
    if (r) r->Marke(TFormel::KeinKoerper, static_cast<int>(TGrund::Allgemein));
    f.setEditsRed(true);
    k.Berechnet = false;
    return false;
  }
  if (koerper.empty()) return false;

  // Nearest to what the user sees: first the unticked edits the user has
  // changed since the last pass, then all unticked ones.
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
  for (int i = 1; i <= kGroessen; ++i) k.Groesse(i) = koerper[beste][i];
  // The body shown, and the others that look different.
  if (r) {
    r->Marke(TFormel::Auswahl, 0, nummern[beste], static_cast<double>(nummern.size()));
    for (std::size_t j = 0; j < nummern.size(); ++j)
      if (j != beste) r->Marke(TFormel::Auswahl, 1, nummern[j]);
  }
  return true;
}

}  // namespace fm
