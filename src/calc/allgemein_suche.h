#pragma once
// The general solver's root search (inside allgemein*.cpp): every root of a
// reduced equation in one unknown, in fixed work whatever the values.

#include <algorithm>
#include <array>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "calc/allgemein_intern.h"

namespace fm::allgemein {

inline constexpr int kGleich = 48;
inline constexpr int kRand = 24;
using TStuetzen = std::array<double, kGleich + 2 + 2 * kRand>;

// The sample grid on [lo, hi], sorted, each point once; returns how many.
int Stuetzstellen(double lo, double hi, TStuetzen& t);

// The root of f between a and c, where fa and fc differ in sign, refined by
// TOMS 748 and added to aus.
template <class F>
void Eingeschlossen(F& f, double a, double c, double fa, double fc, std::vector<double>& aus) {
  auto fertig = [](double x, double z) {
    return std::abs(z - x) <=
           4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(x), std::abs(z));
  };
  std::uintmax_t iter = 100;
  try {
    const auto r = boost::math::tools::toms748_solve(f, a, c, fa, fc, fertig, iter);
    aus.push_back((r.first + r.second) / 2);
  } catch (const std::exception&) {
    // A bracket that holes in the domain spoil: no root taken from it.
  }
}

// A local minimum of |f| between the samples a and c that keeps the sign
// vz of f there (Brent): a pair of close roots either side of it, or one
// that touches 0.
template <class F>
void AmMinimum(F& f, double a, double c, double fa, double fc, double vz,
               std::vector<double>& aus) {
  std::uintmax_t iter = 60;
  const auto m = boost::math::tools::brent_find_minima(
      [&](double x) {
        const double v = f(x);
        return std::isfinite(v) ? vz * v : std::numeric_limits<double>::max();
      },
      a, c, 52, iter);
  if (m.second < 0) {
    Eingeschlossen(f, a, m.first, fa, vz * m.second, aus);
    Eingeschlossen(f, m.first, c, vz * m.second, fc, aus);
  } else if (m.second <= kBeruehrung) {
    aus.push_back(m.first);
  }
}

// Every root of f on [lo, hi]: sign changes on a sample grid, dense near
// both ends, refined by TOMS 748; local minima of |f| between samples are
// searched (Brent) for a pair of close roots or a touching one. f may be
// NaN where it is not defined. A function that vanishes on every sample
// marks the problem as not determined. Fixed work whatever the values.
template <class F>
void Nullstellen(F f, double lo, double hi, std::vector<double>& aus, bool& unbestimmt) {
  if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) return;
  TStuetzen t;
  const int n = Stuetzstellen(lo, hi, t);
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
  for (int j = 0; j < n; ++j) {
    if (!std::isfinite(y[j])) continue;
    const bool rand = j == 0 || j == n - 1;
    if (y[j] == 0 || (rand && std::abs(y[j]) <= kBeruehrung)) aus.push_back(t[j]);
    if (j + 1 < n && std::isfinite(y[j + 1]) &&
        ((y[j] < 0 && y[j + 1] > 0) || (y[j] > 0 && y[j + 1] < 0)))
      Eingeschlossen(f, t[j], t[j + 1], y[j], y[j + 1], aus);
    // A local minimum of |f| that keeps its sign on the samples.
    if (j > 0 && j + 1 < n && std::isfinite(y[j - 1]) && std::isfinite(y[j + 1]) && y[j] != 0 &&
        std::abs(y[j]) < std::abs(y[j - 1]) && std::abs(y[j]) <= std::abs(y[j + 1]) &&
        std::signbit(y[j]) == std::signbit(y[j - 1]) &&
        std::signbit(y[j]) == std::signbit(y[j + 1]))
      AmMinimum(f, t[j - 1], t[j + 1], y[j - 1], y[j + 1], y[j] > 0 ? 1 : -1, aus);
  }
}

// Every root of given y's equation along a one-parameter family of bodies;
// with `gespiegelt` each body's mirror image too (no base given).
template <class B>
void Suche(TProblem& p, int y, TUnbekannte x, double lo, double hi, B koerper,
           bool gespiegelt = false) {
  std::vector<double> nullst;
  p.Suche(y, x, lo, hi);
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

}  // namespace fm::allgemein
