#include "view/netz_ueberlappung.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {


// Distance of p from the segment a-b.
double Abstand(TPunktD p, TPunktD a, TPunktD b) {
  const TPunktD d = b - a;
  const double l2 = d.x * d.x + d.y * d.y;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0, 1.0) : 0;
  return Laenge(p - (a + t * d));
}

// How far inside its outline a side's middle is tested.
double Einwaerts(double tol, double l) {
  return std::max(10 * tol, 1e-6 * l);
}

// Strictly inside: by the crossing rule, and farther than tol from the
// outline. Only the sides at p's height can cross its ray or come near it.
bool Innen(TPunktD p, const TUmriss& u, double tol) {
  bool innen = false;
  for (const std::uint32_t k : u.imBand(p.y)) {
    const TPunktD a = u.punkt(k), b = u.ende(k);
    const bool nahe = p.x >= std::min(a.x, b.x) - tol && p.x <= std::max(a.x, b.x) + tol &&
                      p.y >= std::min(a.y, b.y) - tol && p.y <= std::max(a.y, b.y) + tol;
    if (nahe && Abstand(p, a, b) <= tol) return false;
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
      innen = !innen;
  }
  return innen;
}

// Whether side i of a and side j of b cross, each strictly through the
// other; a distance from a line is a cross product over the side's length.
bool Kreuzen(const TUmriss& a, std::size_t i, const TUmriss& b, std::size_t j, double tol) {
  const double la = a.laenge(i), lb = b.laenge(j);
  if (la <= tol || lb <= tol) return false;
  const TPunktD p = a.punkt(i), q = a.ende(i), c = b.punkt(j), d = b.ende(j);
  const double c1 = Kreuz(q - p, c - p) / la, d1 = Kreuz(q - p, d - p) / la;
  const double a1 = Kreuz(d - c, p - c) / lb, b1 = Kreuz(d - c, q - c) / lb;
  return ((c1 > tol && d1 < -tol) || (c1 < -tol && d1 > tol)) &&
         ((a1 > tol && b1 < -tol) || (a1 < -tol && b1 > tol));
}

// Some point of a strictly inside b: a corner, or a point just inside a at
// the middle of a side. Points outside b's box are not looked at.
bool TeilIn(const TUmriss& a, const TUmriss& b, double tol) {
  const TKasten& kb = b.kasten();
  auto moeglich = [&](TPunktD p) {
    return p.x > kb.min.x + tol && p.x < kb.max.x - tol && p.y > kb.min.y + tol &&
           p.y < kb.max.y - tol;
  };
  return a.irgendeine(kb.min.y, kb.max.y, [&](std::size_t i) {
    const TPunktD p = a.punkt(i), q = a.ende(i);
    if (moeglich(p) && Innen(p, b, tol)) return true;
    const double l = a.laenge(i);
    if (l <= tol) return false;
    const TPunktD innen = 0.5 * (p + q) + (Einwaerts(tol, l) / l) * TPunktD{p.y - q.y, q.x - p.x};
    return moeglich(innen) && Innen(innen, b, tol);
  });
}

}  // namespace

TKasten Kasten(const std::vector<TPunktD>& u) {
  TKasten k{u.front(), u.front()};
  for (const TPunktD& p : u) {
    k.min = {std::min(k.min.x, p.x), std::min(k.min.y, p.y)};
    k.max = {std::max(k.max.x, p.x), std::max(k.max.y, p.y)};
  }
  return k;
}

void TUmriss::neu(const std::vector<TPunktD>& punkte, double tol) {
  p_.assign(punkte.begin(), punkte.end());
  const std::size_t n = p_.size();
  kasten_ = Kasten(p_);
  l_.resize(n);
  for (std::size_t i = 0; i < n; ++i) l_[i] = Laenge(ende(i) - p_[i]);
  // About four sides a band; a side is in every band its heights reach,
  // widened by tol and by how far its middle's test point lies off it.
  baender_ = std::max<std::size_t>(1, n / 4);
  y0_ = kasten_.min.y;
  const double h = kasten_.max.y - kasten_.min.y;
  jeBand_ = h > 0 ? static_cast<double>(baender_) / h : 0;
  auto bereich = [&](std::size_t i) {
    const double rand = tol + 2 * Einwaerts(tol, l_[i]);
    const TPunktD a = p_[i], b = ende(i);
    return std::pair{band(std::min(a.y, b.y) - rand), band(std::max(a.y, b.y) + rand)};
  };
  // Counted into anfang_[k + 2], then filled through anfang_[k + 1], which
  // ends as band k's end, the next one's start.
  anfang_.assign(baender_ + 2, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const auto [von, bis] = bereich(i);
    for (std::size_t k = von; k <= bis; ++k) ++anfang_[k + 2];
  }
  for (std::size_t k = 2; k < anfang_.size(); ++k) anfang_[k] += anfang_[k - 1];
  seiten_.resize(anfang_.back());
  for (std::size_t i = 0; i < n; ++i) {
    const auto [von, bis] = bereich(i);
    for (std::size_t k = von; k <= bis; ++k)
      seiten_[anfang_[k + 1]++] = static_cast<std::uint32_t>(i);
  }
  anfang_.pop_back();
}

// Monotonic in y, so a side's first and last band hold all heights between.
std::size_t TUmriss::band(double y) const {
  const double b = jeBand_ * (y - y0_);
  if (!(b > 0)) return 0;
  if (b >= static_cast<double>(baender_ - 1)) return baender_ - 1;
  return static_cast<std::size_t>(b);
}

bool Ueberlappen(const TUmriss& a, const TUmriss& b, double tol) {
  const TKasten &ka = a.kasten(), &kb = b.kasten();
  if (ka.min.x >= kb.max.x - tol || kb.min.x >= ka.max.x - tol || ka.min.y >= kb.max.y - tol ||
      kb.min.y >= ka.max.y - tol)
    return false;
  // Only b's sides that reach into a's box can cross a side of a.
  const bool kreuzen = b.irgendeine(ka.min.y - tol, ka.max.y + tol, [&](std::size_t j) {
    const TPunktD c = b.punkt(j), d = b.ende(j);
    if (std::max(c.x, d.x) < ka.min.x - tol || std::min(c.x, d.x) > ka.max.x + tol ||
        std::max(c.y, d.y) < ka.min.y - tol || std::min(c.y, d.y) > ka.max.y + tol)
      return false;
    for (std::size_t i = 0; i < a.groesse(); ++i)
      if (Kreuzen(a, i, b, j, tol)) return true;
    return false;
  });
  return kreuzen || TeilIn(a, b, tol) || TeilIn(b, a, tol);
}

bool Ueberlappen(const std::vector<TPunktD>& a, const std::vector<TPunktD>& b, double tol) {
  return Ueberlappen(TUmriss(a, tol), TUmriss(b, tol), tol);
}

}  // namespace fm
