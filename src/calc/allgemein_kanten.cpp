// The general solver's cases by the edges known (a given edge or base area
// fixes its inradius): both, one, or none.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/allgemein_suche.h"

namespace fm::allgemein {

// Both bases known: h in closed form.
void BeideKanten(TProblem& p, double u, double w) {
  const TForm& f = p.form;
  int y = 0;
  for (int i : p.nr)
    if (i != A1 && i != A2 && i != G1 && i != G2) y = i;
  const double c = p.Gegeben(y), d = u - w, K = f.K;
  p.weg = TWeg::BeideKanten;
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

namespace {

// One base u given (the a2 side mirrored onto it) and the other givens
// rest: a pyramid's apex (w = 0) is a double or near-double root of the
// searches, found there only to √ε, so it is tried in closed form first,
// with h from rest[0]; Kandidat checks the other.
void SpitzeAufKante(TProblem& p, double u, std::array<int, 2> rest) {
  const TForm& f = p.form;
  const double K = f.K;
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
  p.weg = TWeg::Spitze;
  p.Kandidat(u, 0, h);
  p.weg = TWeg::Geschlossen;
}

// One base and h given; y is the third given.
void KanteUndHoehe(TProblem& p, double u, int y) {
  const TForm& f = p.form;
  const double K = f.K, s2 = f.sigma * f.sigma;
  const double h = p.Gegeben(H);
  const double c = p.Gegeben(y);
  switch (y) {
    case HS:
    case S: {
      const double d = Wurzel0((c * c - h * h) / (y == S ? s2 : 1), c * c);
      if (std::isnan(d)) return;
      p.weg = TWeg::KanteLinie;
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
      p.weg = TWeg::Quadratisch;
      p.Kandidat(u, (wurzel - u) / 2, h);
      return;
    }
    case M:
    case O: {
      const double hi = y == M ? std::sqrt(u * u + c / K) : std::sqrt(c / K);
      std::vector<double> nullst;
      const double lo = -(1 - kJenseits) * hi;
      p.Suche(y, TUnbekannte::Kante, lo, hi);
      Nullstellen([&](double w) { return p.Rest(y, u, w, h); }, lo, hi, nullst, p.unbestimmt);
      for (double w : nullst) p.Kandidat(u, w, h);
      return;
    }
  }
}

// One base and hs or s (el) with y, one of V, O or M: on the circle
// (u − w)² + h² = hs² (an ellipse for s) by its angle, which keeps h exact
// where it is small.
void KanteUndLinie(TProblem& p, double u, int el, int y) {
  const double c = p.Gegeben(el), r = el == S ? c / p.form.sigma : c;
  auto wVon = [&](double t) { return u + r * std::cos(t); };
  auto hVon = [&](double t) { return c * std::sin(t); };
  // Not beyond w = −u, where u + w = 0.
  double hi = kPi;
  if (r > 2 * u) hi = std::acos(std::max(-1.0, -2 * u / r));
  std::vector<double> nullst;
  p.Suche(y, TUnbekannte::Neigung, 0, hi);
  Nullstellen([&](double t) { return p.Rest(y, u, wVon(t), hVon(t)); }, 0, hi, nullst,
              p.unbestimmt);
  for (double t : nullst) p.Kandidat(u, wVon(t), hVon(t));
}

// One base and V with O or M: O or M gives h for each w, V is the equation.
void KanteUndFlaechen(TProblem& p, double u, std::array<int, 2> rest) {
  const double K = p.form.K;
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
  std::vector<double> nullst;
  p.Suche(y, TUnbekannte::Kante, lo, hi);
  Nullstellen(
      [&](double w) {
        const double h = hoehe(w);
        return std::isnan(h) ? kNaN : p.Rest(y, u, w, h);
      },
      lo, hi, nullst, p.unbestimmt);
  for (double w : nullst) p.Kandidat(u, w, hoehe(w));
}

}  // namespace

// u given (the a2 side is mirrored onto it), w and h sought.
void EineKante(TProblem& p, double u) {
  const TForm& f = p.form;
  const double K = f.K, s2 = f.sigma * f.sigma;
  std::array<int, 2> rest{};
  int r = 0;
  for (int i : p.nr)
    if (i != A1 && i != G1) rest[r++] = i;
  if (u > 0) SpitzeAufKante(p, u, rest);
  if (p.Hat(H)) return KanteUndHoehe(p, u, rest[0] == H ? rest[1] : rest[0]);
  // O and M give the other base area at once.
  if ((rest[0] == O && rest[1] == M) || (rest[0] == M && rest[1] == O)) {
    const double w = Wurzel0((p.Gegeben(O) - p.Gegeben(M)) / K - u * u, p.Gegeben(O) / K);
    if (std::isnan(w) || u + w == 0) return;
    p.weg = TWeg::FlaechenOM;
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
  if (p.Hat(HS) || p.Hat(S)) {
    const int el = p.Hat(HS) ? HS : S;
    return KanteUndLinie(p, u, el, rest[0] == el ? rest[1] : rest[0]);
  }
  KanteUndFlaechen(p, u, rest);
}

namespace {

// u + w from (u − w)² = q, h and y, one of V, M and O.
double SummeAus(const TProblem& p, int y, double q, double h) {
  const double K = p.form.K;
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
}

// Two of h, hs and s: they fix q and h; the third given fixes p.
void ZweiLaengen(TProblem& p) {
  const double s2 = p.form.sigma * p.form.sigma;
  const bool hh = p.Hat(H), hhs = p.Hat(HS), hs_ = p.Hat(S);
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
  p.KandidatPQ(SummeAus(p, y, q, h), q, h);
}

// h with two of V, O and M.
void HoeheUndFlaechen(TProblem& p) {
  const double K = p.form.K;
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
  std::vector<double> nullst;
  const double lo = std::sqrt(A / 4) * kJenseits, hi = std::sqrt(A / 3);
  p.Suche(O, TUnbekannte::Summe, lo, hi);
  Nullstellen(
      [&](double pp) {
        const double d = Wurzel0(q(pp), A);
        return std::isnan(d) ? kNaN : p.Rest(O, (pp + d) / 2, (pp - d) / 2, h);
      },
      lo, hi, nullst, p.unbestimmt);
  for (double pp : nullst) p.KandidatPQ(pp, q(pp), h);
}

// hs or s with two of V, O and M: (u − w, h) on a quarter circle (ellipse
// for s), by its angle t; t = π/2 is a1 = a2, t = 0 a flat body.
void LinieUndFlaechen(TProblem& p) {
  const TForm& f = p.form;
  const double K = f.K;
  const bool mitS = p.Hat(S);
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
    const double pp = SummeAus(p, y, d * d, h);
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
  std::vector<double> nullst;
  p.Suche(z, TUnbekannte::Neigung, 0, kPi / 4);
  Nullstellen([&](double t) { return std::apply(rest, winkel(t)); }, 0, kPi / 4, nullst,
              p.unbestimmt);
  for (double t : nullst) {
    const auto [d, h] = winkel(t);
    p.KandidatPQ(SummeAus(p, y, d * d, h), d * d, h);
  }
  nullst.clear();
  p.Suche(z, TUnbekannte::Differenz, 0, r * r / 2);
  Nullstellen([&](double q) { return std::apply(rest, quadrat(q)); }, 0, r * r / 2, nullst,
              p.unbestimmt);
  for (double q : nullst) {
    const double h = quadrat(q).second;
    p.KandidatPQ(SummeAus(p, y, q, h), q, h);
  }
}

// V, O and M: p between √B and √(2B), with q = 2B − p² and hs = m / p.
void DreiFlaechen(TProblem& p) {
  const double K = p.form.K;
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
  p.weg = TWeg::Spitze;
  p.KandidatPQ(std::sqrt(B), B, hVon(std::sqrt(B)));
  // h is real for p⁴ − 2B·p² + m² >= 0: all p when m >= B, else from the
  // larger root on, where h = 0 and a body may lie just inside.
  const double lo = m >= B ? std::sqrt(B) * kJenseits : std::sqrt(B + std::sqrt(B * B - m * m));
  std::vector<double> nullst;
  p.Suche(V, TUnbekannte::Summe, lo, std::sqrt(2 * B));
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

}  // namespace

// No edge or base area given: u + w = p, (u − w)² = q and h sought; every
// body comes with its mirror image.
void KeineKante(TProblem& p) {
  const int laengen = p.Hat(H) + p.Hat(HS) + p.Hat(S);
  if (laengen == 2) return ZweiLaengen(p);
  if (laengen == 1 && p.Hat(H)) return HoeheUndFlaechen(p);
  if (laengen == 1) return LinieUndFlaechen(p);
  DreiFlaechen(p);
}

}  // namespace fm::allgemein
