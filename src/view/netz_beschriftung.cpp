// Where the labels of a net go: near the place the net gives them, clear of
// every line and of each other, so that none is cut by a scissors' line or
// hidden under a fold.

#include <algorithm>
#include <cmath>

#include "view/netz_zeichnen.h"

namespace fm {

bool Trifft(TPunktD p, TPunktD q, const TRechteckD& k) {
  // Clipped to the box one bound after the other (Liang and Barsky).
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double ps[] = {-dx, dx, -dy, dy};
  const double qs[] = {p.x - k.x, k.x + k.b - p.x, p.y - k.y, k.y + k.h - p.y};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] < 0) return false;
      continue;
    }
    const double t = qs[i] / ps[i];
    if (ps[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

namespace {

// The place of a measure and the first two rings around it.
constexpr std::size_t kNahe = 1 + 2 * 8;

bool Ueberlappt(const TRechteckD& a, const TRechteckD& b) {
  return a.x < b.x + b.b && b.x < a.x + a.b && a.y < b.y + b.h && b.y < a.y + a.h;
}

TRechteckD Weiter(const TRechteckD& k, double rand) {
  return {k.x - rand, k.y - rand, k.b + 2 * rand, k.h + 2 * rand};
}

// The lines' segments in a grid of cells, so that a box meets only those
// near it: a net of a hundred faces with tabs has thousands.
class THindernisse {
 public:
  explicit THindernisse(const std::vector<TNetzZug>& zuege) {
    TPunktD lo{1e300, 1e300}, hi{-1e300, -1e300};
    for (const TNetzZug& z : zuege)
      for (std::size_t j = 1; j < z.punkte.size(); ++j) {
        const TPunktD p = z.punkte[j - 1], q = z.punkte[j];
        strecken_.push_back({p, q, z.art == TLinienArt::Eichstrich});
        lo = {std::min({lo.x, p.x, q.x}), std::min({lo.y, p.y, q.y})};
        hi = {std::max({hi.x, p.x, q.x}), std::max({hi.y, p.y, q.y})};
      }
    if (strecken_.empty()) return;
    ursprung_ = lo;
    zelle_ = std::max({hi.x - lo.x, hi.y - lo.y, 1e-300}) / kZellen;
    // Counted first, then filled: one array for all cells.
    anfang_.assign(kZellen * kZellen + 1, 0);
    for (int runde = 0; runde < 2; ++runde) {
      for (std::size_t i = 0; i < strecken_.size(); ++i) {
        const TStrecke& s = strecken_[i];
        const auto [x0, x1] = Bereich(std::min(s.p.x, s.q.x), std::max(s.p.x, s.q.x), ursprung_.x);
        const auto [y0, y1] = Bereich(std::min(s.p.y, s.q.y), std::max(s.p.y, s.q.y), ursprung_.y);
        for (std::size_t y = y0; y <= y1; ++y)
          for (std::size_t x = x0; x <= x1; ++x) {
            const std::size_t c = y * kZellen + x;
            if (runde == 0)
              ++anfang_[c + 1];
            else
              inhalt_[voll_[c]++] = i;
          }
      }
      if (runde == 0) {
        for (std::size_t c = 1; c < anfang_.size(); ++c) anfang_[c] += anfang_[c - 1];
        inhalt_.resize(anfang_.back());
        voll_.assign(anfang_.begin(), anfang_.end() - 1);
      }
    }
  }

  enum TArt { Alle, OhneEichstriche, NurBeschriftungen };
  bool frei(const TRechteckD& k, TArt art) const {
    for (const TRechteckD& b : gesetzt_)
      if (Ueberlappt(b, k)) return false;
    if (art == NurBeschriftungen || strecken_.empty()) return true;
    const auto [x0, x1] = Bereich(k.x, k.x + k.b, ursprung_.x);
    const auto [y0, y1] = Bereich(k.y, k.y + k.h, ursprung_.y);
    for (std::size_t y = y0; y <= y1; ++y)
      for (std::size_t x = x0; x <= x1; ++x)
        for (std::size_t j = anfang_[y * kZellen + x]; j < anfang_[y * kZellen + x + 1]; ++j) {
          const TStrecke& s = strecken_[inhalt_[j]];
          if (art == OhneEichstriche && s.eichstrich) continue;
          if (Trifft(s.p, s.q, k)) return false;
        }
    return true;
  }
  void setzen(const TRechteckD& k) { gesetzt_.push_back(k); }

 private:
  static constexpr std::size_t kZellen = 64;
  struct TStrecke {
    TPunktD p, q;
    bool eichstrich;
  };
  // The cells from von to bis along one axis, clamped to the grid.
  std::pair<std::size_t, std::size_t> Bereich(double von, double bis, double null) const {
    auto zelle = [&](double v) {
      const double c = std::floor((v - null) / zelle_);
      return static_cast<std::size_t>(std::clamp(c, 0.0, static_cast<double>(kZellen - 1)));
    };
    return {zelle(von), zelle(bis)};
  }

  std::vector<TStrecke> strecken_;
  TPunktD ursprung_;
  double zelle_ = 1;
  // The segments of cell c: inhalt_[anfang_[c]] up to inhalt_[anfang_[c + 1]].
  std::vector<std::size_t> anfang_, inhalt_, voll_;
  std::vector<TRechteckD> gesetzt_;
};

// The point at the fraction t of a polyline's length and the unit normal
// there.
std::pair<TPunktD, TPunktD> Entlang(const std::vector<TPunktD>& l, double t) {
  double gesamt = 0;
  for (std::size_t i = 1; i < l.size(); ++i) gesamt += Laenge(l[i] - l[i - 1]);
  double rest = t * gesamt;
  for (std::size_t i = 1; i < l.size(); ++i) {
    const TPunktD d = l[i] - l[i - 1];
    const double s = Laenge(d);
    if (s > 0 && (rest <= s || i + 1 == l.size())) {
      const TPunktD u = (1 / s) * d;
      return {l[i - 1] + std::min(rest, s) * u, {-u.y, u.x}};
    }
    rest -= s;
  }
  return {l.front(), {0, 1}};
}

// A mark's label beside the line at q, on the side of the normal n.
TPunktD Neben(TPunktD q, TPunktD n, double b, double h, double seite) {
  const double weg = b / 2 * std::abs(n.x) + h / 2 * std::abs(n.y) + h / 4;
  return q + (seite * weg) * n;
}

// A measure's place m and rings around it, wider across than up and down.
std::vector<TPunktD> UmDenOrt(TPunktD m, double b, double h) {
  constexpr double kPi = 3.14159265358979323846;
  std::vector<TPunktD> orte{m};
  for (int ring = 1; ring <= 8; ++ring)
    for (int i = 0; i < 8; ++i) {
      const double w = kPi / 2 * (ring % 2) / 4 + 2 * kPi * i / 8;
      orte.push_back(m + TPunktD{ring * 0.3 * b * std::cos(w), ring * 0.7 * h * std::sin(w)});
    }
  return orte;
}

// A mark's label where the net puts it; then along its lines, from the
// middle outwards, on both sides (at most eight of a pyramid's lines,
// evenly spread, beginning in the middle); then past either end of the
// mark, where faces are too narrow for it.
std::vector<TPunktD> NebenDemStrich(const TNetzStrich& s, const TNetzAbbildung& a, double b,
                                    double h) {
  const double f = a.pixelJeEinheit;
  std::vector<TPunktD> orte{a.Pixel(Beschriftungsmitte(s, b / f, h / f))};
  const std::size_t n = s.linien.size(), schritt = std::max<std::size_t>(1, n / 8);
  std::vector<std::vector<TPunktD>> linien;
  for (std::size_t k = 0; k < n && linien.size() < 8; k += schritt) {
    std::vector<TPunktD>& p = linien.emplace_back();
    for (const TPunktD& q : s.linien[(n / 2 + k) % n]) p.push_back(a.Pixel(q));
  }
  for (double t : {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92})
    for (const std::vector<TPunktD>& p : linien) {
      const auto [q, normale] = Entlang(p, t);
      for (double seite : {1.0, -1.0}) orte.push_back(Neben(q, normale, b, h, seite));
    }
  const std::vector<TPunktD>& erste = s.linien.front();
  const std::vector<TPunktD>& letzte = s.linien.back();
  const std::pair<TPunktD, TPunktD> enden[] = {{erste[1], erste[0]},
                                               {letzte[letzte.size() - 2], letzte.back()}};
  for (const auto& [innen, aussen] : enden) {
    const TPunktD ende = a.Pixel(aussen), d = ende - a.Pixel(innen);
    const double lang = Laenge(d);
    if (lang == 0) continue;
    const TPunktD u = (1 / lang) * d;
    orte.push_back(ende + (b / 2 * std::abs(u.x) + h / 2 * std::abs(u.y) + h / 4) * u);
  }
  return orte;
}

}  // namespace

TBeschriftungsraum ImRahmen(const TRechteckD& rahmen) {
  TBeschriftungsraum r;
  r.erlaubt = [rahmen](const TRechteckD& k) {
    return rahmen.enthaelt({k.x, k.y}, 1e-9) && rahmen.enthaelt({k.x + k.b, k.y + k.h}, 1e-9);
  };
  r.notfalls = [rahmen](TPunktD m, double b, double h) { return InsRechteck(rahmen, m, b, h); };
  return r;
}

std::vector<TNetzLabel> NetzBeschriftungen(const TNetz& netz, const TNetzAbbildung& a,
                                           const TTextmass& mass, char sep, TEinheit e,
                                           const std::vector<TNetzZug>& zuege,
                                           const TBeschriftungsraum& raum) {
  THindernisse hindernisse(zuege);
  std::vector<TNetzLabel> labels;
  std::vector<TPunktD> orte;
  // The first place of `orte` clear of every line, else the first clear of
  // the cut, fold and tab lines, else the first clear of the other labels
  // (faces narrower than a label leave no other); else the first, moved
  // where it may go. A measure rather lies on a fill mark's line than far
  // from its place.
  auto setzen = [&](TNetzLabel l) {
    const double rand = 0.15 * l.h;
    bool gefunden = false;
    for (THindernisse::TArt art :
         {THindernisse::Alle, THindernisse::OhneEichstriche, THindernisse::NurBeschriftungen}) {
      // A measure looks for a place clear of the marks close by only.
      const std::size_t n =
          art == THindernisse::Alle && l.art == TLinienArt::Mass ? kNahe : orte.size();
      for (std::size_t i = 0; i < n && i < orte.size(); ++i) {
        l.mitte = orte[i];
        const TRechteckD k = Kasten(l);
        if ((!raum.erlaubt || raum.erlaubt(k)) && hindernisse.frei(Weiter(k, rand), art)) {
          gefunden = true;
          break;
        }
      }
      if (gefunden) break;
    }
    if (!gefunden) {
      l.mitte = orte.front();
      if (raum.notfalls) l.mitte = raum.notfalls(l.mitte, l.b, l.h);
    }
    hindernisse.setzen(Kasten(l));
    labels.push_back(std::move(l));
  };

  auto label = [&mass](std::string text, TLinienArt art) {
    const TPunktD g = mass(text);
    return TNetzLabel{std::move(text), art, {}, g.x, g.y};
  };
  for (const TNetzText& t : netz.texte) {
    TNetzLabel l = label(Masstext(t.mass, sep, e), TLinienArt::Mass);
    orte = UmDenOrt(a.Pixel(t.ort), l.b, l.h);
    setzen(std::move(l));
  }
  for (const TNetzStrich& s : netz.striche) {
    TNetzLabel l = label(s.text, TLinienArt::Eichstrich);
    orte = NebenDemStrich(s, a, l.b, l.h);
    setzen(std::move(l));
  }
  return labels;
}

}  // namespace fm
