#pragma once
// Glue tabs set on a net's sides, each as wide as it can be without
// covering another piece; and the sides found by their ends.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "view/netz_bau.h"
#include "view/netz_ueberlappung.h"

namespace fm::netz {

// Sides by a point at one of their ends, found again by its exact place (0
// and -0 alike): a table of lists in one array each, as a net has hundreds.
class TOrte {
 public:
  explicit TOrte(std::size_t erwartet) { faechern(2 * erwartet); }

  void neu(TPunktD p, std::size_t teil, std::size_t seite) {
    if (2 * (eintraege_.size() + 1) > kopf_.size()) faechern(2 * kopf_.size());
    const std::size_t f = Fach(p);
    eintraege_.push_back(
        {p, static_cast<std::uint32_t>(teil), static_cast<std::uint32_t>(seite), kopf_[f]});
    kopf_[f] = static_cast<std::int32_t>(eintraege_.size() - 1);
  }
  // f(teil, seite) for each side entered at p.
  template <class F>
  void an(TPunktD p, F f) const {
    for (std::int32_t e = kopf_[Fach(p)]; e >= 0; e = eintraege_[e].naechster)
      if (eintraege_[e].p.x == p.x && eintraege_[e].p.y == p.y)
        f(std::size_t{eintraege_[e].teil}, std::size_t{eintraege_[e].seite});
  }

 private:
  struct TEintrag {
    TPunktD p;
    std::uint32_t teil, seite;
    std::int32_t naechster;
  };

  static std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v); }
  std::size_t Fach(TPunktD p) const {
    std::uint64_t h = Bits(p.x) * 0x9e3779b97f4a7c15u ^ Bits(p.y) * 0xc2b2ae3d27d4eb4fu;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & (kopf_.size() - 1);
  }
  void faechern(std::size_t n) {
    std::size_t g = 16;
    while (g < n) g *= 2;
    kopf_.assign(g, -1);
    for (std::size_t e = 0; e < eintraege_.size(); ++e) {
      const std::size_t f = Fach(eintraege_[e].p);
      eintraege_[e].naechster = kopf_[f];
      kopf_[f] = static_cast<std::int32_t>(e);
    }
  }

  std::vector<TEintrag> eintraege_;
  std::vector<std::int32_t> kopf_;
};

// The angle turned clockwise from direction a to direction b, in (0, 2 pi].
inline double ImUhrzeigersinn(TPunktD a, TPunktD b) {
  double w = std::atan2(Kreuz(b, a), a.x * b.x + a.y * b.y);
  if (w <= 0) w += 2 * kPi;
  return w;
}

// Glue tabs added to a net, with what each is checked against at hand: the
// pieces' outlines, in the cells of a grid over the net that their boxes
// meet, and their sides by their ends.
class TLaschen {
 public:
  TLaschen(TNetz& netz, double tol) : netz_(netz), tol_(tol), enden_(Enden(netz)) {
    std::vector<TUmriss> umrisse;
    for (const TNetzteil& t : netz_.teile) umrisse.emplace_back(t.umriss(), tol_);
    // Boxes beyond the grid (the tabs' at the net's edge) count to its
    // border cells.
    raster_ = umrisse.front().kasten();
    for (const TUmriss& u : umrisse) {
      const TKasten& k = u.kasten();
      raster_.min = {std::min(raster_.min.x, k.min.x), std::min(raster_.min.y, k.min.y)};
      raster_.max = {std::max(raster_.max.x, k.max.x), std::max(raster_.max.y, k.max.y)};
    }
    zellen_ = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(umrisse.size()))));
    const double b = raster_.max.x - raster_.min.x, h = raster_.max.y - raster_.min.y;
    jeX_ = b > 0 ? static_cast<double>(zellen_) / b : 0;
    jeY_ = h > 0 ? static_cast<double>(zellen_) / h : 0;
    inZelle_.resize(zellen_ * zellen_);
    for (std::size_t i = 0; i < umrisse.size(); ++i) aufnehmen(i, std::move(umrisse[i]));
  }

  // A tab on side s of a piece: a trapezoid outside it, each end inside
  // half the angle left free there, narrower until it covers nothing; none
  // where even the narrowest would. True when it was set.
  // With the piece across given (side `seite` of it is glued to s), the
  // tab also folds flat onto it: its ends no wider than that piece's
  // corners, its outer corners on it.
  // Halved up to `versuche` times.
  bool setzen(const TSeite& s, double breiteMax, const TNetzteil* gegen = nullptr,
              std::size_t seite = 0, int versuche = 4) {
    const TPunktD u = s.punkte.front(), v = s.punkte.back();
    const double l = Laenge(v - u);
    if (l <= tol_) return false;
    const TPunktD e = (1 / l) * (v - u), n{e.y, -e.x};
    // An arc leaves its ends at an angle to its chord, which the tab is
    // measured from.
    const TPunktD du = s.punkte[1] - u, dv = s.punkte[s.punkte.size() - 2] - v;
    const double ab_u = std::atan2(Kreuz(du, e), du.x * e.x + du.y * e.y);
    const double ab_v = std::atan2(Kreuz(-1 * e, dv), -e.x * dv.x - e.y * dv.y);
    const double bu0 =
        std::min(4 * kPi / 9, ab_u + std::min(kPi / 4, freiwinkel(u, v, u, du, true) / 2));
    const double bv0 =
        std::min(4 * kPi / 9, ab_v + std::min(kPi / 4, freiwinkel(u, v, v, dv, false) / 2));
    // Across: its side runs from p (at v) to q (at u).
    std::vector<TPunktD> b;
    TPunktD p, q, e2;
    double bu = bu0, bv = bv0;
    if (gegen && seite < gegen->seiten.size()) {
      b = gegen->umriss();
      const std::size_t k = b.size();
      p = b[seite];
      q = b[(seite + 1) % k];
      e2 = (1 / Laenge(p - q)) * (p - q);
      bu = std::min(bu, Innenwinkel(q, p, b[(seite + 2) % k]));
      bv = std::min(bv, Innenwinkel(p, q, b[(seite + k - 1) % k]));
    }
    if (bu <= 0 || bv <= 0) return false;
    // Where a point beside s lies when the tab is folded onto the piece.
    auto gefaltet = [&](TPunktD x) {
      const TPunktD d = x - u;
      return q + (d.x * e.x + d.y * e.y) * e2 + (d.x * n.x + d.y * n.y) * TPunktD{e2.y, -e2.x};
    };
    const double cu = 1 / std::tan(bu), cv = 1 / std::tan(bv);
    double w = std::min({0.8 * l / (cu + cv), 0.25 * l, breiteMax});
    // The outline: the side backwards, then the three new sides.
    std::vector<TPunktD>& umriss = umriss_;
    umriss.assign(s.punkte.rbegin(), s.punkte.rend());
    umriss.resize(umriss.size() + 2);
    for (int versuch = 0; versuch < versuche; ++versuch, w /= 2) {
      const TPunktD u2 = u + w * (n + cu * e), v2 = v + w * (n - cv * e);
      umriss[umriss.size() - 2] = u2;
      umriss.back() = v2;
      if (!b.empty() && !(ImVieleck(b, gefaltet(u2), tol_) && ImVieleck(b, gefaltet(v2), tol_)))
        continue;
      kandidat_.neu(umriss, tol_);
      // The overlap test looks a millionth of a side inside it: a tab
      // hardly wider, or on an arc, is left to that test alone.
      if (!frei(kandidat_, w > 1e-4 * l && s.punkte.size() == 2)) continue;
      TSeite basis = s;
      std::reverse(basis.punkte.begin(), basis.punkte.end());
      // Built in place: a list of four sides would copy each.
      TNetzteil& t = netz_.teile.emplace_back();
      t.art = TTeilArt::Lasche;
      t.seiten.reserve(4);
      t.seiten.push_back(std::move(basis));
      t.seiten.push_back(Gerade(u, u2));
      t.seiten.push_back(Gerade(u2, v2));
      t.seiten.push_back(Gerade(v2, v));
      for (std::size_t i = 1; i < 4; ++i) t.seiten[i].strich = TStrich::Lasche;
      aufnehmen(netz_.teile.size() - 1, kandidat_);
      return true;
    }
    return false;
  }

 private:
  // The angle at corner c between the directions to a and b.
  static double Innenwinkel(TPunktD c, TPunktD a, TPunktD b) {
    const TPunktD x = a - c, y = b - c;
    return std::atan2(std::abs(Kreuz(x, y)), x.x * y.x + x.y * y.y);
  }
  // Inside the convex counter-clockwise outline u, or within tol of it.
  static bool ImVieleck(const std::vector<TPunktD>& u, TPunktD p, double tol) {
    for (std::size_t i = 0; i < u.size(); ++i) {
      const TPunktD a = u[i], d = u[(i + 1) % u.size()] - a;
      if (Kreuz(d, p - a) < -tol * Laenge(d)) return false;
    }
    return true;
  }

  // The sides' ends now and with a tab on every side.
  static std::size_t Enden(const TNetz& netz) {
    std::size_t n = 0;
    for (const TNetzteil& t : netz.teile) n += t.seiten.size();
    return 10 * n;
  }

  std::size_t Zelle(double v, double v0, double je) const {
    const double z = je * (v - v0);
    if (!(z > 0)) return 0;
    if (z >= static_cast<double>(zellen_ - 1)) return zellen_ - 1;
    return static_cast<std::size_t>(z);
  }
  // f(x, y) for the cells that box k meets.
  template <class F>
  void Zellen(const TKasten& k, F f) const {
    const std::size_t x0 = Zelle(k.min.x, raster_.min.x, jeX_),
                      x1 = Zelle(k.max.x, raster_.min.x, jeX_);
    const std::size_t y0 = Zelle(k.min.y, raster_.min.y, jeY_),
                      y1 = Zelle(k.max.y, raster_.min.y, jeY_);
    for (std::size_t y = y0; y <= y1; ++y)
      for (std::size_t x = x0; x <= x1; ++x) f(y * zellen_ + x);
  }

  void aufnehmen(std::size_t i, TUmriss umriss) {
    Zellen(umriss.kasten(),
           [&](std::size_t z) { inZelle_[z].push_back(static_cast<std::uint32_t>(i)); });
    umrisse_.push_back(std::move(umriss));
    gesehen_.push_back(0);
    for (std::size_t j = 0; j < netz_.teile[i].seiten.size(); ++j) {
      const TSeite& s = netz_.teile[i].seiten[j];
      for (const TPunktD& p : {s.punkte.front(), s.punkte.back()}) enden_.neu(p, i, j);
    }
  }

  // The outlines whose boxes meet the candidate's share a cell with it;
  // each is looked at once, and where `trennbar` first for a line between.
  bool frei(const TUmriss& u, bool trennbar) {
    const TKasten& k = u.kasten();
    ++runde_;
    bool frei = true;
    Zellen(k, [&](std::size_t z) {
      for (const std::uint32_t i : inZelle_[z]) {
        if (!frei || gesehen_[i] == runde_) continue;
        gesehen_[i] = runde_;
        const TKasten& x = umrisse_[i].kasten();
        if (k.min.x >= x.max.x - tol_ || x.min.x >= k.max.x - tol_ || k.min.y >= x.max.y - tol_ ||
            x.min.y >= k.max.y - tol_)
          continue;
        if (!(trennbar && Getrennt(u, umrisse_[i])) && Ueberlappen(u, umrisse_[i], tol_))
          frei = false;
      }
    });
    return frei;
  }

  // Whether the line through a side of a, counter-clockwise, has a on its
  // one side and b on the other, touching allowed: a tab beside the pieces
  // at its ends is told apart without the full test.
  bool Getrennt(const TUmriss& a, const TUmriss& b) const {
    for (std::size_t i = 0; i < a.groesse(); ++i) {
      const TPunktD p = a.punkt(i), d = a.ende(i) - p;
      const double grenze = tol_ * a.laenge(i);
      if (!(a.laenge(i) > tol_)) continue;
      bool getrennt = true;
      for (std::size_t j = 0; j < b.groesse() && getrennt; ++j)
        getrennt = Kreuz(d, b.punkt(j) - p) <= grenze;
      for (std::size_t j = 0; j < a.groesse() && getrennt; ++j)
        getrennt = Kreuz(d, a.punkt(j) - p) >= -grenze;
      if (getrennt) return true;
    }
    return false;
  }

  // The angle left free outside a piece at corner p of side u-v, beginning
  // at the side's direction e there and turning away from the piece
  // (clockwise at a side's start, counter-clockwise at its end): up to the
  // next side of any piece at p.
  double freiwinkel(TPunktD u, TPunktD v, TPunktD p, TPunktD e, bool uhrzeigersinn) const {
    double frei = 2 * kPi;
    enden_.an(p, [&](std::size_t teil, std::size_t seite) {
      const TSeite& s = netz_.teile[teil].seiten[seite];
      const TPunktD a = s.punkte.front(), b = s.punkte.back();
      if ((a == u && b == v) || (a == v && b == u)) return;
      const TPunktD andere = a == p ? s.punkte[1] : s.punkte[s.punkte.size() - 2];
      frei = std::min(
          frei, uhrzeigersinn ? ImUhrzeigersinn(e, andere - p) : ImUhrzeigersinn(andere - p, e));
    });
    return frei;
  }

  TNetz& netz_;
  double tol_;
  std::vector<TUmriss> umrisse_;
  TKasten raster_;
  std::size_t zellen_ = 1;
  double jeX_ = 0, jeY_ = 0;
  std::vector<std::vector<std::uint32_t>> inZelle_;
  std::vector<std::uint32_t> gesehen_;
  std::uint32_t runde_ = 0;
  TOrte enden_;
  // A candidate tab's outline, in storage kept from tab to tab.
  std::vector<TPunktD> umriss_;
  TUmriss kandidat_;
};

}  // namespace fm::netz
