// The root search's grid, and the candidates it finds: checked against the
// givens and polished by Newton steps on them.

#include "calc/allgemein_suche.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fm::allgemein {

int Stuetzstellen(double lo, double hi, TStuetzen& t) {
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
  return static_cast<int>(std::unique(t.begin(), t.begin() + n) - t.begin());
}

TForm FormVon(int ecken) {
  if (ecken == 0) return {kPi, 1, 1};
  const double n = ecken;
  const double w = Winkel(n);
  const double cot = std::cos(w) / std::sin(w);
  return {n / cot, cot / 2, 1 / std::cos(w)};
}

namespace {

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

// Solves the n x n system a (right-hand side in column n) in place by
// Gaussian elimination with pivoting; false where it is singular.
bool Eliminiert(double (&a)[3][4], int n) {
  for (int sp = 0; sp < n; ++sp) {
    int piv = sp;
    for (int z = sp + 1; z < n; ++z)
      if (std::abs(a[z][sp]) > std::abs(a[piv][sp])) piv = z;
    if (!(std::abs(a[piv][sp]) > 0) || !std::isfinite(a[piv][sp])) return false;
    std::swap(a[sp], a[piv]);
    for (int z = 0; z < n; ++z) {
      if (z == sp) continue;
      const double fak = a[z][sp] / a[sp][sp];
      for (int k = sp; k <= n; ++k) a[z][k] -= fak * a[sp][k];
    }
  }
  return true;
}

}  // namespace

double TProblem::Fehler(const TRoh& r) const {
  double f = 0;
  for (int i : nr) {
    const double e = std::abs(Rest(i, r.u, r.w, r.h));
    if (!(e <= f)) f = e;  // NaN wins
  }
  return f;
}

void TProblem::Kandidat(double u, double w, double h) {
  // A full pyramid's apex lands either side of 0, by a few ulps or, where
  // the givens fix the body badly, by more; set to 0, it must still fit.
  auto gueltig = [](TRoh& r) {
    const double gross = std::max({std::abs(r.u), std::abs(r.w), std::abs(r.h)});
    for (double* x : {&r.u, &r.w, &r.h})
      if (*x < 0 && *x >= -1e-6 * gross) *x = 0;
    return r.u >= 0 && r.w >= 0 && r.h >= 0 && std::isfinite(r.u + r.w + r.h);
  };
  TRoh r{u, w, h, weg, static_cast<std::int8_t>(weg == TWeg::Suche ? suchen : 0)};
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
TRoh TProblem::Nachbessern(TRoh r) const {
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
    double a[3][4];
    for (int z = 0; z < n; ++z) {
      const int k = gl[z];
      const auto ab = Ableitung(form, nr[k], r.u, r.w, r.h);
      const double g = c[k] != 0 ? std::abs(c[k]) : 1;
      for (int sp = 0; sp < n; ++sp) a[z][sp] = ab[frei[sp]] / g;
      a[z][n] = -(Wert(form, nr[k], r.u, r.w, r.h) - c[k]) / g;
    }
    if (!Eliminiert(a, n)) break;
    std::array<double, 3> x = {r.u, r.w, r.h};
    for (int sp = 0; sp < n; ++sp) x[frei[sp]] += a[sp][n] / a[sp][sp];
    const TRoh neu{x[0], x[1], x[2], r.weg, r.suche};
    const double f = Fehler(neu);
    if (!(f < fehler)) break;
    r = neu;
    fehler = f;
  }
  return r;
}

void TProblem::KandidatPQ(double p, double q, double h) {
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

}  // namespace fm::allgemein
