#include "view/schraegbild.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fm {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQ = kSchraegFaktor * std::numbers::sqrt2 / 2;  // ½·cos 45°

struct P3 {
  double x = 0, y = 0, z = 0;
};

TPunktD Bild(P3 p) {
  return Schraegbildpunkt(p.x, p.y, p.z);
}

// Towards the viewer along the projectors: every point of such a ray has
// the same picture. A face is seen iff its outward normal points this way.
constexpr P3 Blick(double q) {
  return {q, -1, q};
}

bool Zugewandt(P3 n, double skala) {
  const P3 v = Blick(kQ);
  return n.x * v.x + n.y * v.y + n.z * v.z > 1e-12 * skala;
}

class Bau {
 public:
  explicit Bau(TSchraegbild& b) : bild_(b) {}

  void Linie(P3 a, P3 b, bool sichtbar, TStrecke::Art art = TStrecke::Kante,
             const std::string& name = {}) {
    const TPunktD pa = Bild(a), pb = Bild(b);
    if (pa == pb) return;
    bild_.strecken.push_back({pa, pb, sichtbar, art, name});
  }

  // Its line (unless a point) and its label beside the line's middle.
  void Mass(const TSchraegbildMass& m, const std::string& name, P3 a, P3 b, bool sichtbar,
            TPunktD seite, TStrecke::Art art = TStrecke::Masslinie) {
    if (!m.gegeben) return;
    Linie(a, b, sichtbar, art, name);
    bild_.texte.push_back({0.5 * (Bild(a) + Bild(b)), m.text, seite, name});
  }

 private:
  TSchraegbild& bild_;
};

constexpr TPunktD kLinks{-1, 0}, kRechts{1, 0}, kOben{0, 1}, kUnten{0, -1};

void Vielecksbild(TSchraegbild& bild, const TKoerper& k, const TSchraegbildWahl& w) {
  Bau bau(bild);
  const int n = k.Ecken;
  const double h = k.h, sn = std::sin(kPi / n), tn = std::tan(kPi / n);
  const double R1 = k.a1 / (2 * sn), R2 = k.a2 / (2 * sn);
  const double rho1 = k.a1 / (2 * tn), rho2 = k.a2 / (2 * tn);
  std::vector<P3> unten(n), oben(n);
  for (int i = 0; i < n; ++i) {
    const double phi = -kPi / 2 - kPi / n + 2 * kPi * i / n;
    unten[i] = {R1 * std::cos(phi), R1 * std::sin(phi), 0};
    oben[i] = {R2 * std::cos(phi), R2 * std::sin(phi), h};
  }
  // Lateral face i lies on edge i (corner i to i+1); its outward normal
  // from the face's incline: (h·e, ρ1 - ρ2) with e the edge's outward unit.
  const double skala = h + std::abs(rho1 - rho2);
  std::vector<bool> seite(n);
  for (int i = 0; i < n; ++i) {
    const double theta = -kPi / 2 + 2 * kPi * i / n;
    seite[i] = Zugewandt({h * std::cos(theta), h * std::sin(theta), rho1 - rho2}, skala);
  }
  // The lower base faces away and the upper one the viewer, so an edge of a
  // base is seen with its lateral face, an upper one always.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    bau.Linie(unten[i], unten[j], seite[i]);
    bau.Linie(oben[i], oben[j], true);
    bau.Linie(unten[i], oben[i], seite[(i + n - 1) % n] || seite[i]);
  }

  bau.Mass(w.a1, "a1", unten[0], unten[1], seite[0], kUnten);
  bau.Mass(w.a2, "a2", oben[0], oben[1], true, kOben);
  // Inside the body: never seen.
  bau.Mass(w.h, "h", {0, 0, 0}, {0, 0, h}, false, kRechts, TStrecke::Hilfslinie);
  bau.Mass(w.hs, "hs", {0, -rho1, 0}, {0, -rho2, h}, seite[0], kLinks);
  // s on the seen lateral edge furthest right, which is on the outline.
  auto kante = [&](int i) { return seite[(i + n - 1) % n] || seite[i]; };
  auto rechtsVon = [&](int i, int j) {
    if (kante(i) != kante(j)) return kante(i);
    return Bild(unten[i]).x + Bild(oben[i]).x > Bild(unten[j]).x + Bild(oben[j]).x;
  };
  int s = 0;
  for (int i = 1; i < n; ++i)
    if (rechtsVon(i, s)) s = i;
  bau.Mass(w.s, "s", unten[s], oben[s], kante(s), kRechts);
}

void Kegelbild(TSchraegbild& bild, const TKoerper& k, const TSchraegbildWahl& w) {
  Bau bau(bild);
  const double r1 = k.a1, r2 = k.a2, h = k.h;
  auto unten = [&](double t) { return P3{r1 * std::cos(t), r1 * std::sin(t), 0}; };
  auto oben = [&](double t) { return P3{r2 * std::cos(t), r2 * std::sin(t), h}; };
  // The mantle along the generator at angle t has the normal
  // (h cos t, h sin t, r1 - r2); f(t) is its product with the view.
  const double skala = h + std::abs(r1 - r2);
  auto gesehen = [&](double t) {
    return Zugewandt({h * std::cos(t), h * std::sin(t), r1 - r2}, skala);
  };
  // The outline's generators where f(t) = h q cos t - h sin t + q (r1 - r2)
  // is 0; none where the mantle faces the viewer all round or nowhere.
  std::vector<double> umriss;
  const double A = h * kQ, B = -h, C = -kQ * (r1 - r2), R = std::hypot(A, B);
  if (R > 0 && std::abs(C) < R) {
    const double t0 = std::atan2(B, A), d = std::acos(C / R);
    for (double t : {t0 - d, t0 + d}) umriss.push_back(t - 2 * kPi * std::floor(t / (2 * kPi)));
  }
  // The lower rim is seen with the mantle beside it: split where that turns.
  std::vector<double> winkel;
  for (int i = 0; i <= kEllipsenTeile; ++i) winkel.push_back(2 * kPi * i / kEllipsenTeile);
  winkel.insert(winkel.end(), umriss.begin(), umriss.end());
  std::sort(winkel.begin(), winkel.end());
  for (std::size_t i = 1; i < winkel.size(); ++i) {
    const double a = winkel[i - 1], b = winkel[i];
    if (b - a < 1e-12) continue;
    bau.Linie(unten(a), unten(b), gesehen((a + b) / 2));
  }
  // The upper base faces the viewer.
  for (int i = 0; i < kEllipsenTeile; ++i)
    bau.Linie(oben(2 * kPi * i / kEllipsenTeile), oben(2 * kPi * (i + 1) / kEllipsenTeile), true);
  for (double t : umriss) bau.Linie(unten(t), oben(t), true);

  // The base's inside is hidden behind the mantle, the top's in view.
  const P3 m1{0, 0, 0}, m2{0, 0, h};
  bau.Mass(w.a1, w.d1 ? "d1" : "r1", w.d1 ? P3{-r1, 0, 0} : m1, {r1, 0, 0}, false, kOben);
  bau.Mass(w.a2, w.d2 ? "d2" : "r2", w.d2 ? P3{-r2, 0, h} : m2, {r2, 0, h}, true, kOben);
  if (w.a1.gegeben && w.d1) bild.texte.back().ort = Bild({r1 / 2, 0, 0});
  if (w.a2.gegeben && w.d2) bild.texte.back().ort = Bild({r2 / 2, 0, h});
  bau.Mass(w.h, "h", m1, m2, false, kRechts, TStrecke::Hilfslinie);
  // s on the right outline, hs (the same length) on the left; without an
  // outline on the generator at the front right.
  double rechts = 0, links = kPi;
  if (umriss.size() == 2) {
    const bool erster = Bild(unten(umriss[0])).x > Bild(unten(umriss[1])).x;
    rechts = umriss[erster ? 0 : 1];
    links = umriss[erster ? 1 : 0];
  }
  auto generator = [&](const TSchraegbildMass& m, const char* name, double t, TPunktD seite) {
    bau.Mass(m, name, unten(t), oben(t), !umriss.empty() || gesehen(t), seite);
  };
  generator(w.s, "s", rechts, kRechts);
  generator(w.hs, "hs", links, kLinks);
}

void Rahmen(TSchraegbild& bild) {
  bool erster = true;
  auto dazu = [&](TPunktD p) {
    if (erster) {
      bild.min = bild.max = p;
      erster = false;
    }
    bild.min = {std::min(bild.min.x, p.x), std::min(bild.min.y, p.y)};
    bild.max = {std::max(bild.max.x, p.x), std::max(bild.max.y, p.y)};
  };
  for (const TStrecke& s : bild.strecken) dazu(s.a), dazu(s.b);
  for (const TSchraegText& t : bild.texte) dazu(t.ort);
}

}  // namespace

TPunktD Schraegbildpunkt(double x, double y, double z) {
  return {x + kQ * y, z + kQ * y};
}

TSchraegbild Schraegbild(const TKoerper& k, const TSchraegbildWahl& wahl) {
  TSchraegbild bild;
  if (!k.Berechnet) {
    bild.grund = "kein Körper";
    return bild;
  }
  if (!k.Kegel && k.Ecken < 3) {
    bild.grund = "kein Schrägbild: die Grundfläche hat weniger als drei Ecken";
    return bild;
  }
  if (!k.Kegel && k.Ecken > kSchraegbildEckenMax) {
    bild.grund = "kein Schrägbild: mehr als " + std::to_string(kSchraegbildEckenMax) + " Ecken";
    return bild;
  }
  for (double v : {k.a1, k.a2, k.h})
    if (!std::isfinite(v) || v < 0) {
      bild.grund = "kein Körper";
      return bild;
    }
  if (k.a1 == 0 && k.a2 == 0) {
    bild.grund = "kein Körper";
    return bild;
  }
  if (k.Kegel)
    Kegelbild(bild, k, wahl);
  else
    Vielecksbild(bild, k, wahl);
  Rahmen(bild);
  return bild;
}

TNetzAbbildung SchraegbildEinpassen(const TSchraegbild& bild, int breite, int hoehe, int rand) {
  return Einpassen(bild.min, bild.max, breite, hoehe, rand);
}

TPunktD Textmitte(const TSchraegText& t, double b, double h) {
  const double weg = b / 2 * std::abs(t.seite.x) + h / 2 * std::abs(t.seite.y) + h / 4;
  return t.ort + weg * t.seite;
}

}  // namespace fm
