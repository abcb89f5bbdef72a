#include "view/netz_zeichnen.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {

double Winkel(TPunktD v) {
  return std::atan2(v.y, v.x);
}

// Into (-pi, pi].
double Gewickelt(double w) {
  constexpr double kPi = 3.14159265358979323846;
  w = std::remainder(w, 2 * kPi);
  return w <= -kPi ? w + 2 * kPi : w;
}

}  // namespace

TKreis KreisDerSeite(const TSeite& s) {
  // Its ends lie on the circle; the points between may lie outside it (a
  // polygon of tangents).
  const TPunktD a = s.punkte.front(), b = s.punkte[s.punkte.size() / 2], c = s.punkte.back();
  const TPunktD m = 0.5 * (a + c), sehne = c - a;
  const double halb = Laenge(sehne) / 2;
  const TPunktD n = (1 / std::max(2 * halb, 1e-300)) * TPunktD{-sehne.y, sehne.x};
  const double d = std::sqrt(std::max(0.0, s.radius * s.radius - halb * halb));
  const TPunktD mb = b - m;
  const double seite = mb.x * n.x + mb.y * n.y >= 0 ? 1 : -1;
  // More than half a turn: the centre on the middle's side of the chord.
  const double gross = Laenge(mb) > s.radius ? 1 : -1;
  return {m + (seite * gross * d) * n, s.radius};
}

double Bogenwinkel(const TSeite& s, TPunktD mitte) {
  const TPunktD a = s.punkte.front() - mitte, b = s.punkte[s.punkte.size() / 2] - mitte,
                c = s.punkte.back() - mitte;
  // Each half of an arc less than a full turn is less than half a turn.
  return Gewickelt(Winkel(b) - Winkel(a)) + Gewickelt(Winkel(c) - Winkel(b));
}

std::vector<TPunktD> Gezeichnet(const TSeite& s) {
  if (s.radius <= 0 || s.punkte.size() < 3) return s.punkte;
  const TKreis k = KreisDerSeite(s);
  const double von = Winkel(s.punkte.front() - k.mitte), weit = Bogenwinkel(s, k.mitte);
  constexpr double kPi = 3.14159265358979323846;
  const int n =
      std::max(1, static_cast<int>(std::ceil(std::abs(weit) / (2 * kPi) * kPunkteJeUmlauf - 1e-9)));
  std::vector<TPunktD> p;
  p.reserve(static_cast<std::size_t>(n) + 1);
  p.push_back(s.punkte.front());
  for (int i = 1; i < n; ++i) {
    const double w = von + weit * i / n;
    p.push_back(k.mitte + TPunktD{k.r * std::cos(w), k.r * std::sin(w)});
  }
  p.push_back(s.punkte.back());
  return p;
}

std::vector<TPunktD> GezeichneterUmriss(const TNetzteil& t) {
  std::vector<TPunktD> u;
  for (const TSeite& s : t.seiten) {
    const std::vector<TPunktD> p = Gezeichnet(s);
    u.insert(u.end(), p.begin(), p.end() - 1);
  }
  return u;
}

TNetzAbbildung Einpassen(TPunktD min, TPunktD max, double breite, double hoehe, double rand) {
  TNetzAbbildung a;
  const double b = std::max(1.0, breite - 2 * rand), h = std::max(1.0, hoehe - 2 * rand);
  const double nb = std::max(max.x - min.x, 1e-300), nh = std::max(max.y - min.y, 1e-300);
  a.pixelJeEinheit = std::min(b / nb, h / nh);
  const double x0 = (breite - nb * a.pixelJeEinheit) / 2, y0 = (hoehe - nh * a.pixelJeEinheit) / 2;
  a.ursprung = {x0 - min.x * a.pixelJeEinheit, y0 + max.y * a.pixelJeEinheit};
  return a;
}

TNetzAbbildung BlattAbbildung(const TSeitenplan& plan) {
  const double f = plan.mmJeEinheit;
  return {f, {plan.versatz.x - plan.netzMin.x * f, plan.versatz.y + plan.netzMax.y * f}};
}

std::vector<TNetzZug> NetzZuege(const TNetz& netz, const TNetzAbbildung& a) {
  std::vector<TNetzZug> z;
  auto abgebildet = [&](const std::vector<TPunktD>& punkte) {
    std::vector<TPunktD> p;
    p.reserve(punkte.size());
    for (const TPunktD& q : punkte) p.push_back(a.Pixel(q));
    return p;
  };
  const std::pair<TStrich, TLinienArt> arten[] = {{TStrich::Lasche, TLinienArt::Lasche},
                                                  {TStrich::Falz, TLinienArt::Falz},
                                                  {TStrich::Schnitt, TLinienArt::Schnitt}};
  for (const auto& [strich, art] : arten)
    for (const TNetzteil& t : netz.teile)
      for (const TSeite& s : t.seiten)
        if (s.strich == strich && s.zeichnen)
          z.push_back({art, abgebildet(s.radius > 0 ? Gezeichnet(s) : s.punkte)});
  for (const TNetzStrich& s : netz.striche)
    for (const std::vector<TPunktD>& linie : s.linien)
      z.push_back({TLinienArt::Eichstrich, abgebildet(linie)});
  return z;
}

std::vector<TNetzZug> Gestrichelt(const std::vector<TNetzZug>& zuege) {
  std::vector<TNetzZug> g;
  g.reserve(zuege.size());
  for (const TNetzZug& z : zuege) {
    const TLinienStil& stil = Stil(z.art);
    if (!(stil.strich > 0)) {
      g.push_back(z);
      continue;
    }
    // A line of more periods than kStricheJeZug (the SVG of a huge body at
    // true size) gets longer dashes: millions of them would fill the
    // memory, and far out a dash no longer moves t on. A line of no finite
    // length is drawn solid.
    double laenge = 0;
    for (std::size_t i = 1; i < z.punkte.size(); ++i)
      laenge += Laenge(z.punkte[i] - z.punkte[i - 1]);
    if (!std::isfinite(laenge)) {
      g.push_back(z);
      continue;
    }
    const double dehnung = std::max(1.0, laenge / (kStricheJeZug * (stil.strich + stil.luecke)));
    const double strichlaenge = stil.strich * dehnung;
    const double periode = (stil.strich + stil.luecke) * dehnung;
    double phase = 0;  // how far into the current dash and gap
    for (std::size_t i = 1; i < z.punkte.size(); ++i) {
      const TPunktD a = z.punkte[i - 1], d = z.punkte[i] - a;
      const double l = Laenge(d);
      double t = 0;
      while (t < l) {
        const bool strich = phase < strichlaenge;
        const double ende = std::min(l, t + ((strich ? strichlaenge : periode) - phase));
        if (!(ende > t)) {
          // What is left of a dash or gap is below t's precision: the next.
          phase = strich ? strichlaenge : 0;
          continue;
        }
        const TPunktD bis = a + (ende / l) * d;
        if (strich) {
          // A dash that began on the previous segment goes round the corner.
          if (phase > 0 && t == 0 && !g.empty() && g.back().art == z.art)
            g.back().punkte.push_back(bis);
          else
            g.push_back({z.art, {a + (t / l) * d, bis}});
        }
        phase = std::fmod(phase + (ende - t), periode);
        t = ende;
      }
    }
  }
  return g;
}

}  // namespace fm
