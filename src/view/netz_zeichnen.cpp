#include "view/netz_zeichnen.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {

constexpr double kStrich = 6, kLuecke = 4;

TPunkt Gerundet(TPunktD p) {
  return {static_cast<std::int32_t>(std::lround(p.x)), static_cast<std::int32_t>(std::lround(p.y))};
}

// A fold in dashes that run on across the polyline's corners, as lines for
// Canvas::striche.
void Gestrichelt(std::vector<TPunkt>& striche, const std::vector<TPunktD>& pixel) {
  double phase = 0;  // how far into the current dash and gap
  for (std::size_t i = 1; i < pixel.size(); ++i) {
    const TPunktD a = pixel[i - 1], b = pixel[i];
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    double t = 0;
    while (t < l) {
      const bool strich = phase < kStrich;
      const double rest = strich ? kStrich - phase : kStrich + kLuecke - phase;
      const double ende = std::min(l, t + rest);
      if (strich) {
        const TPunkt p = Gerundet({a.x + (b.x - a.x) * t / l, a.y + (b.y - a.y) * t / l});
        const TPunkt q = Gerundet({a.x + (b.x - a.x) * ende / l, a.y + (b.y - a.y) * ende / l});
        striche.push_back(p);
        striche.push_back(q);
      }
      phase = std::fmod(phase + (ende - t), kStrich + kLuecke);
      t = ende;
    }
  }
}

double Winkel(TPunktD v) {
  return std::atan2(v.y, v.x);
}

// Into (-pi, pi].
double Gewickelt(double w) {
  constexpr double kPi = 3.14159265358979323846;
  while (w > kPi) w -= 2 * kPi;
  while (w <= -kPi) w += 2 * kPi;
  return w;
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

TNetzAbbildung Einpassen(TPunktD min, TPunktD max, int breite, int hoehe, int rand) {
  TNetzAbbildung a;
  const double b = std::max(1, breite - 2 * rand), h = std::max(1, hoehe - 2 * rand);
  const double nb = std::max(max.x - min.x, 1e-300), nh = std::max(max.y - min.y, 1e-300);
  a.pixelJeEinheit = std::min(b / nb, h / nh);
  const double x0 = (breite - nb * a.pixelJeEinheit) / 2, y0 = (hoehe - nh * a.pixelJeEinheit) / 2;
  a.ursprung = {x0 - min.x * a.pixelJeEinheit, y0 + max.y * a.pixelJeEinheit};
  return a;
}

// Each kind's lines in one call: a net has thousands of short ones.
void NetzZeichnen(const TNetz& netz, Canvas& c, const TNetzAbbildung& a) {
  std::vector<TPunktD> pixel;
  std::vector<TPunkt> striche;
  for (TStrich art : {TStrich::Lasche, TStrich::Falz, TStrich::Schnitt}) {
    c.setPenColor(art == TStrich::Lasche ? kGrau : kSchwarz);
    striche.clear();
    for (const TNetzteil& t : netz.teile)
      for (const TSeite& s : t.seiten) {
        if (s.strich != art || !s.zeichnen) continue;
        pixel.clear();
        for (const TPunktD& p : s.punkte) pixel.push_back(a.Pixel(p));
        if (art == TStrich::Falz) {
          Gestrichelt(striche, pixel);
          continue;
        }
        for (std::size_t i = 1; i < pixel.size(); ++i) {
          striche.push_back(Gerundet(pixel[i - 1]));
          striche.push_back(Gerundet(pixel[i]));
        }
      }
    c.striche(striche.data(), striche.size());
  }
  if (netz.striche.empty()) return;
  c.setPenColor(kEichstrichFarbe);
  striche.clear();
  for (const TNetzStrich& s : netz.striche)
    for (const std::vector<TPunktD>& linie : s.linien)
      for (std::size_t i = 1; i < linie.size(); ++i) {
        striche.push_back(Gerundet(a.Pixel(linie[i - 1])));
        striche.push_back(Gerundet(a.Pixel(linie[i])));
      }
  c.striche(striche.data(), striche.size());
}

}  // namespace fm
