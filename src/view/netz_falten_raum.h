#pragma once
// What folding the net needs of space: points, rigid motions and turns
// about a line; and what the fold check's parts share. Not for use outside
// the fold check.

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/koerper.h"
#include "view/netz.h"

namespace fm::falten {

inline constexpr double kPi = std::numbers::pi;

struct P3 {
  double x = 0, y = 0, z = 0;
};
inline P3 operator+(P3 a, P3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline P3 operator-(P3 a, P3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline P3 operator*(double f, P3 a) {
  return {f * a.x, f * a.y, f * a.z};
}
inline double Dot(P3 a, P3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline P3 Kreuz3(P3 a, P3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(P3 a) {
  return std::sqrt(Dot(a, a));
}
inline std::ostream& operator<<(std::ostream& o, P3 p) {
  return o << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

// A rigid motion: p to the sum of p's coordinates times the images of the
// axes, plus t.
struct TLage {
  std::array<P3, 3> spalten{P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}};
  P3 t;

  P3 richtung(P3 d) const { return d.x * spalten[0] + d.y * spalten[1] + d.z * spalten[2]; }
  P3 operator()(P3 p) const { return richtung(p) + t; }
  P3 operator()(TPunktD p) const { return (*this)(P3{p.x, p.y, 0}); }
  // The point that this motion takes to x.
  P3 zurueck(P3 x) const {
    const P3 d = x - t;
    return {Dot(spalten[0], d), Dot(spalten[1], d), Dot(spalten[2], d)};
  }
  TLage invers() const {
    TLage l;
    l.spalten = {P3{spalten[0].x, spalten[1].x, spalten[2].x},
                 P3{spalten[0].y, spalten[1].y, spalten[2].y},
                 P3{spalten[0].z, spalten[1].z, spalten[2].z}};
    l.t = -1 * l.richtung(t);
    return l;
  }
};

// a after b.
inline TLage operator*(const TLage& a, const TLage& b) {
  TLage c;
  for (std::size_t i = 0; i < 3; ++i) c.spalten[i] = a.richtung(b.spalten[i]);
  c.t = a(b.t);
  return c;
}

// The turn by w about the line through p in the unit direction d,
// right-handed: a piece right of d in the plane goes down (to -z).
inline TLage Drehung(P3 p, P3 d, double w) {
  const double c = std::cos(w), s = std::sin(w);
  TLage r;
  for (std::size_t i = 0; i < 3; ++i) {
    P3 e;
    (i == 0 ? e.x : i == 1 ? e.y : e.z) = 1;
    r.spalten[i] = c * e + s * Kreuz3(d, e) + (Dot(d, e) * (1 - c)) * d;
  }
  r.t = p - r.richtung(p);
  return r;
}

// A fault as text: TFehler() << "piece " << i << ...
class TFehler {
 public:
  template <class T>
  TFehler& operator<<(const T& x) {
    s_ << x;
    return *this;
  }
  operator std::string() const { return s_.str(); }

 private:
  std::ostringstream s_;
};

// Inside the counter-clockwise convex outline u, or within tol of it.
bool Innen(const std::vector<TPunktD>& u, TPunktD p, double tol);

// The cone's sector rolled up and its circles; the fault or empty, and the
// marks' heights.
std::string KegelRollen(const TNetz& netz, const TKoerper& k, const TNetzWahl& wahl, double tol,
                        std::vector<double>& hoehen);

}  // namespace fm::falten
