#pragma once
// Computed bodies for the net's tests, from corner count (0: cone), base,
// top and height, with s and hs from the textbook relations.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calc/koerper.h"
#include "view/netz.h"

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

// The hexagonal frustum a1 6, a2 10, h 8 (a body turned over) standing on
// a2, a mark every 100 ml from the bottom: each mark given as on the net
// (from the a1 edge along hs), with its height above the a1 face. Filled
// to y above a2 it holds sqrt(3) (1000 - (10 - y/2)^3) cm³.
struct TSechseckMarken {
  TKoerper k = NetzKoerper(6, 6, 10, 8);
  std::vector<TNetzMarke> marken;
  std::vector<double> hoehen;

  TSechseckMarken() {
    for (int ml = 100; ml < std::sqrt(3.0) * 784; ml += 100) {
      const double y = 2 * (10 - std::cbrt(1000 - ml / std::sqrt(3.0)));
      hoehen.push_back(k.h - y);
      marken.push_back({(k.h - y) / k.h * k.hs, std::to_string(ml) + " ml"});
    }
  }
};

}  // namespace fm::test
