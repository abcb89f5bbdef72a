#pragma once
// Computed bodies for the net's tests, from corner count (0: cone), base,
// top and height, with s and hs from the textbook relations.

#include <cmath>
#include <numbers>

#include "calc/koerper.h"

namespace fm::test {

inline TKoerper NetzKoerper(int n, double a1, double a2, double h) {
  TKoerper k;
  k.Ecken = n;
  k.Kegel = n == 0;
  k.Berechnet = true;
  k.a1 = a1;
  k.a2 = a2;
  k.h = h;
  if (n == 0) {
    k.s = k.hs = std::hypot(h, a1 - a2);
  } else {
    const double t = 2 * std::tan(std::numbers::pi / n);
    k.hs = std::hypot(h, a1 / t - a2 / t);
    k.s = std::hypot(k.hs, (a1 - a2) / 2);
  }
  return k;
}

}  // namespace fm::test
