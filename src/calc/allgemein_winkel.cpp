// The general solver's cases with an angle (α or β) or the whole pyramid's
// height H among the givens.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/allgemein_suche.h"

namespace fm::allgemein {

namespace {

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

// The angle (u − w = k·h) and one of h, hs and s (laenge): h and u − w at
// once; the third given places them.
void WinkelUndLaenge(TProblem& p, int winkel, int laenge, double k, std::optional<double> u,
                     std::optional<double> w) {
  const double K = p.form.K, s2 = p.form.sigma * p.form.sigma;
  const double c = p.Gegeben(laenge);
  const double h = laenge == H    ? c
                   : laenge == HS ? c / std::sqrt(k * k + 1)
                                  : c / std::sqrt(s2 * k * k + 1);
  const double d = k * h;
  // h from the given line by the sine where the angle is that line's own.
  const bool eigene = laenge == H || p.form.sigma == 1 || (laenge == HS) == (winkel == ALPHA);
  if ((u || w) && eigene) p.weg = TWeg::WinkelKante;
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
}

// The angle (u − w = k·h) and one base b, the lower one where `unten`; the
// other is b − e·h.
void WinkelUndEineKante(TProblem& p, double k, bool unten, double b) {
  const double K = p.form.K;
  const double e = unten ? k : -k;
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
    p.weg = TWeg::WinkelSpitze;
    return p.Kandidat(r.u, r.w, r.h);
  }
  p.weg = TWeg::Spitze;
  if (e > 0) p.Kandidat(unten ? b : 0, unten ? 0 : b, b / e);  // the apex, exactly
  // h is bounded by the apex or by what V, O or M allow.
  const double c = p.Gegeben(y);
  double hi = std::numeric_limits<double>::infinity();
  if (e > 0) hi = b / e;
  if (b > 0) hi = std::min(hi, y == V ? 3 * c / (K * b * b) : c / (K * b));
  if (e < 0) hi = std::min(hi, y == V ? std::cbrt(3 * c / (K * e * e)) : std::sqrt(c / (K * -e)));
  if (!std::isfinite(hi)) return;
  Suche(p, y, TUnbekannte::Hoehe, 0, hi / kJenseits, koerper);
}

// The angle (u − w = k·h) and H fix the larger base; h is sought.
void WinkelUndSpitze(TProblem& p, int winkel, double k) {
  if (k == 0) return;
  const double A = p.Gegeben(HG), gross = A * std::abs(k);
  auto koerper = [&](double h) {
    const double klein = gross - std::abs(k) * h;
    return k > 0 ? TRoh{gross, klein, h} : TRoh{klein, gross, h};
  };
  const TRoh spitze = koerper(A);
  p.weg = TWeg::Spitze;
  p.Kandidat(k > 0 ? gross : 0, k > 0 ? 0 : gross, spitze.h);
  Suche(p, Uebrige(p, winkel, HG), TUnbekannte::Hoehe, 0, A / kJenseits, koerper);
}

// The angle (u − w = k·h) and two of V, O and M: the angle fixes the shape
// but for the smaller inradius per height t; the first given scales it, the
// second is the equation.
void WinkelUndFlaechen(TProblem& p, int winkel, double k) {
  const int skala = Uebrige(p, winkel), y = Uebrige(p, winkel, skala);
  auto form = [&](double t) { return k >= 0 ? TRoh{t + k, t, 1} : TRoh{t, t - k, 1}; };
  auto koerper = [&](double phi) {
    const TRoh r = form(std::tan(phi));
    const double L =
        std::pow(p.Gegeben(skala) / Wert(p.form, skala, r.u, r.w, r.h), 1.0 / kDimension[skala]);
    return TRoh{L * r.u, L * r.w, L * r.h};
  };
  const TRoh spitze = koerper(0);
  p.weg = TWeg::Spitze;
  p.Kandidat(spitze.u, spitze.w, spitze.h);
  Suche(p, y, TUnbekannte::Form, 0, kPi / 2 * (1 - 1e-12), koerper);
}

}  // namespace

// An angle given: u − w = k·h.
void MitWinkel(TProblem& p, int winkel, std::optional<double> u, std::optional<double> w) {
  const double k = LaufJeHoehe(p, winkel);
  int laenge = 0;
  for (int i : {H, HS, S})
    if (p.Hat(i)) laenge = i;
  if (laenge) return WinkelUndLaenge(p, winkel, laenge, k, u, w);
  if (u && w) {
    const double d = *u - *w;
    if (k == 0) {
      p.unbestimmt = d == 0;
      return;
    }
    p.weg = TWeg::Winkel;
    return p.Kandidat(*u, *w, d / k);
  }
  if (u || w) return WinkelUndEineKante(p, k, u.has_value(), u ? *u : *w);
  if (p.Hat(HG)) return WinkelUndSpitze(p, winkel, k);
  WinkelUndFlaechen(p, winkel, k);
}

namespace {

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

// H and one base b, the lower one where `unten`.
void SpitzeUndEineKante(TProblem& p, bool unten, double b) {
  const double A = p.Gegeben(HG);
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
    p.weg = TWeg::Strahlensatz;
    p.Kandidat(a.u, a.w, a.h);
    if (mu > 0) p.Kandidat(c.u, c.w, c.h);
    return;
  }
  if (b == 0) {
    // A pyramid with its apex over the given base.
    const TRoh r = koerper(GrossAus(p, y, 1, A), A);
    p.weg = TWeg::Spitze;
    return p.Kandidat(r.u, r.w, r.h);
  }
  // The given base the larger one; its pyramid (λ = 1) in closed form, as
  // V has a triple root there.
  const TRoh spitze = koerper(0, A);
  p.weg = TWeg::Spitze;
  p.Kandidat(spitze.u, spitze.w, spitze.h);
  Suche(p, y, TUnbekannte::Anteil, 0, 1 / kJenseits,
        [&](double lam) { return koerper(b * (1 - lam), lam * A); });
  Suche(p, y, TUnbekannte::Anteil, 0, 1, [&](double r) { return koerper(b / r, (1 - r) * A); });
}

// H and h, no base: each body comes with its mirror image.
void SpitzeUndHoehe(TProblem& p) {
  const double A = p.Gegeben(HG), K = p.form.K;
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
}

// H and two of hs, s, V, O and M, no base: λ sought, the larger base from
// the first of hs, s, V and M, the other given is the equation. Each body
// comes with its mirror image.
void SpitzeOhneKante(TProblem& p) {
  const double A = p.Gegeben(HG);
  int y1 = 0;
  for (int i : {M, V, S, HS})
    if (p.Hat(i)) y1 = i;
  const double g = GrossAus(p, y1, 1, A);
  p.weg = TWeg::Spitze;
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

}  // namespace

// H given without an angle: the body is a pyramid of height A cut at λ·A,
// its larger inradius P, the smaller P·(1 − λ).
void MitSpitze(TProblem& p, std::optional<double> u, std::optional<double> w) {
  const double A = p.Gegeben(HG);
  if (u && w) {
    const double d = *u - *w;
    p.weg = TWeg::SpitzeKanten;
    if (d != 0) p.Kandidat(*u, *w, A * std::abs(d) / std::max(*u, *w));
    return;
  }
  if (u || w) return SpitzeUndEineKante(p, u.has_value(), u ? *u : *w);
  if (p.Hat(H)) return SpitzeUndHoehe(p);
  SpitzeOhneKante(p);
}

}  // namespace fm::allgemein
