#pragma once
// The oblique view of the body: view factors from tilt, rotation, scale and
// paint box size, and the projected vertex list the drawing works on.

#include <cstdint>
#include <limits>
#include <vector>

#include "calc/koerper.h"

namespace fm {

// Pixel coordinates are cut to this before they become integers, so that a
// huge body at a large scale cannot overflow; the canvas clips the lines.
inline constexpr double kKoordinatenGrenze = 1e9;

struct Projektion {
  double Zoom = 0;   // scale bar position / 10
  double D = 0;      // rotation in degrees
  double A = 0;      // pixels per unit of length
  double B = 0;      // height factor
  double kappa = 0;  // tilt in radians
  double T = 0;      // vertical offset of the upper base in pixels
  std::int32_t cx = 0, cy = 0, K = 0;

  static Projektion Aus(const TKoerper& k, int massstabPosition, int W, int H);

  // Angle of vertex i of an n-gon, and of the midpoint of its first edge.
  double Phi(std::int64_t i, std::int32_t n) const;
  double Psi(std::int32_t n) const;

  // The point at radius r·f and angle w on the lower or upper base. f stays a
  // separate factor because the products are formed in the order A·r·f.
  TPunkt Unten(double r, double w, double f = 1) const;
  TPunkt Oben(double r, double w, double f = 1) const;
  TPunkt MitteUnten() const;
  TPunkt MitteOben() const;
  // The point at radius r and angle w at height z above the lower base; at
  // z = 0 and z = h it is the point Unten and Oben give.
  TPunkt InHoehe(double z, double r, double w) const;
};

// The 2n+6 entries for an n-gon, n >= 1: lower vertices 0..n (n repeats 0),
// upper vertices 0..n, the lower and upper centre, the midpoints of the first
// lower and upper edge. With a ring height z in [0, h], n+1 more: vertices
// 0..n of the cross-section at height z, its edge (or radius) linear between
// a1 and a2.
std::vector<TPunkt> PunkteBauen(const TKoerper& k, std::int32_t n, const Projektion& p,
                                double ringHoehe = std::numeric_limits<double>::quiet_NaN());

}  // namespace fm
