#include "view/netz.h"

#include "view/netz_ueberlappung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <bit>
#include <cstdint>
#include <numbers>

namespace fm {

namespace {

constexpr double kPi = std::numbers::pi;


TSeite Gerade(TPunktD a, TPunktD b) {
  return {{a, b}, TStrich::Schnitt, Laenge(b - a), 0};
}

// A piece from its corners, counter-clockwise; a corner repeated (the apex
// of a pyramid's face) is one corner.
TNetzteil Vieleckteil(TTeilArt art, const std::vector<TPunktD>& ecken) {
  std::vector<TPunktD> e;
  e.reserve(ecken.size());
  for (const TPunktD& p : ecken)
    if (e.empty() || !(p == e.back())) e.push_back(p);
  while (e.size() > 1 && e.front() == e.back()) e.pop_back();
  TNetzteil t{art, {}};
  t.seiten.reserve(e.size());
  for (std::size_t i = 0; i < e.size(); ++i)
    t.seiten.push_back(Gerade(e[i], e[(i + 1) % e.size()]));
  return t;
}

// The regular n-gon left of the directed side u -> v, which is its first
// side. Each corner from the side before, so it is computed near the piece.
std::vector<TPunktD> RegelmaessigesVieleck(TPunktD u, TPunktD v, int n) {
  const TPunktD d = v - u;
  std::vector<TPunktD> e{u, v};
  e.reserve(static_cast<std::size_t>(std::max(n, 2)));
  for (int i = 2; i < n; ++i) {
    const double w = 2 * kPi * (i - 1) / n;
    const TPunktD r{d.x * std::cos(w) - d.y * std::sin(w), d.x * std::sin(w) + d.y * std::cos(w)};
    e.push_back(e.back() + r);
  }
  return e;
}

// A point at angle psi from straight down on the circle of radius r about
// an apex at height r + d above the origin. 1 - cos is written as 2 sin^2
// so that a far apex (a large r) costs no digits.
TPunktD Faecherpunkt(double r, double d, double psi) {
  const double h = std::sin(psi / 2);
  return {r * std::sin(psi), d + 2 * r * h * h};
}

// The circle of radius r about m in 24 sides of 8 segments, beginning at
// angle t0, counter-clockwise.
TNetzteil Kreisteil(TTeilArt art, TPunktD m, double r, double t0, TPunktD anfang) {
  constexpr int kSeiten = 24, kSchritte = 8;
  TNetzteil t{art, {}};
  auto punkt = [&](int j) {
    if (j % (kSeiten * kSchritte) == 0) return anfang;
    const double w = t0 + 2 * kPi * j / (kSeiten * kSchritte);
    return m + TPunktD{r * std::cos(w), r * std::sin(w)};
  };
  for (int i = 0; i < kSeiten; ++i) {
    TSeite s{{}, TStrich::Schnitt, 2 * kPi * r / kSeiten, r};
    for (int j = 0; j <= kSchritte; ++j) s.punkte.push_back(punkt(i * kSchritte + j));
    t.seiten.push_back(std::move(s));
  }
  return t;
}

void Rahmen(TNetz& netz) {
  netz.min = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  netz.max = {-netz.min.x, -netz.min.y};
  for (const TNetzteil& t : netz.teile)
    for (const TSeite& s : t.seiten)
      for (const TPunktD& p : s.punkte) {
        netz.min = {std::min(netz.min.x, p.x), std::min(netz.min.y, p.y)};
        netz.max = {std::max(netz.max.x, p.x), std::max(netz.max.y, p.y)};
      }
}

TPunktD Mitte(const std::vector<TPunktD>& ecken) {
  TPunktD m;
  for (const TPunktD& p : ecken) m = m + p;
  return (1.0 / static_cast<double>(ecken.size())) * m;
}

// A measure beside the side p-q of a piece: a quarter of the way from the
// side's middle to the piece's middle.
void TextAnSeite(TNetz& netz, const TNetzteil& t, TPunktD p, TPunktD q, TNetzMass m) {
  const TPunktD mitte = 0.5 * (p + q);
  netz.texte.push_back({mitte + 0.25 * (Mitte(t.umriss()) - mitte), std::move(m)});
}
void TextAnSeite(TNetz& netz, const TNetzteil& t, std::size_t i, TNetzMass m) {
  TextAnSeite(netz, t, t.seiten[i].punkte.front(), t.seiten[i].punkte.back(), std::move(m));
}

// Sides by a point at one of their ends, found again by its exact place (0
// and -0 alike): a table of lists in one array each, as a net has hundreds.
class TOrte {
 public:
  explicit TOrte(std::size_t erwartet) { faechern(2 * erwartet); }

  void neu(TPunktD p, std::size_t teil, std::size_t seite) {
    if (2 * (eintraege_.size() + 1) > kopf_.size()) faechern(2 * kopf_.size());
    const std::size_t f = Fach(p);
    eintraege_.push_back({p, static_cast<std::uint32_t>(teil), static_cast<std::uint32_t>(seite),
                          kopf_[f]});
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

// Sides that two pieces share are folds, drawn once, with the earlier
// piece. Found through the sides' starting points.
void Falze(TNetz& netz) {
  std::size_t seiten = 0;
  for (const TNetzteil& t : netz.teile) seiten += t.seiten.size();
  TOrte anfang(seiten);
  for (std::size_t a = 0; a < netz.teile.size(); ++a)
    for (std::size_t i = 0; i < netz.teile[a].seiten.size(); ++i)
      anfang.neu(netz.teile[a].seiten[i].punkte.front(), a, i);
  for (std::size_t a = 0; a < netz.teile.size(); ++a)
    for (TSeite& sa : netz.teile[a].seiten)
      anfang.an(sa.punkte.back(), [&](std::size_t b, std::size_t j) {
        if (b <= a) return;
        TSeite& sb = netz.teile[b].seiten[j];
        if (!(sb.punkte.back() == sa.punkte.front())) return;
        if (sa.strich != TStrich::Lasche) sa.strich = TStrich::Falz;
        sb.strich = TStrich::Falz;
        sb.zeichnen = false;
      });
}

// The angle turned clockwise from direction a to direction b, in (0, 2 pi].
double ImUhrzeigersinn(TPunktD a, TPunktD b) {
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
  // where even the narrowest would.
  void setzen(const TSeite& s, double breiteMax) {
    const TPunktD u = s.punkte.front(), v = s.punkte.back();
    const double l = Laenge(v - u);
    if (l <= tol_) return;
    const TPunktD e = (1 / l) * (v - u), n{e.y, -e.x};
    // An arc leaves its ends at an angle to its chord, which the tab is
    // measured from.
    const TPunktD du = s.punkte[1] - u, dv = s.punkte[s.punkte.size() - 2] - v;
    const double ab_u = std::atan2(Kreuz(du, e), du.x * e.x + du.y * e.y);
    const double ab_v = std::atan2(Kreuz(-1 * e, dv), -e.x * dv.x - e.y * dv.y);
    const double bu =
        std::min(4 * kPi / 9, ab_u + std::min(kPi / 4, freiwinkel(u, v, u, du, true) / 2));
    const double bv =
        std::min(4 * kPi / 9, ab_v + std::min(kPi / 4, freiwinkel(u, v, v, dv, false) / 2));
    if (bu <= 0 || bv <= 0) return;
    const double cu = 1 / std::tan(bu), cv = 1 / std::tan(bv);
    double w = std::min({0.8 * l / (cu + cv), 0.25 * l, breiteMax});
    // The outline: the side backwards, then the three new sides.
    std::vector<TPunktD>& umriss = umriss_;
    umriss.assign(s.punkte.rbegin(), s.punkte.rend());
    umriss.resize(umriss.size() + 2);
    for (int versuch = 0; versuch < 4; ++versuch, w /= 2) {
      const TPunktD u2 = u + w * (n + cu * e), v2 = v + w * (n - cv * e);
      umriss[umriss.size() - 2] = u2;
      umriss.back() = v2;
      kandidat_.neu(umriss, tol_);
      if (!frei(kandidat_)) continue;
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
      return;
    }
  }

 private:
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
    Zellen(umriss.kasten(), [&](std::size_t z) { inZelle_[z].push_back(static_cast<std::uint32_t>(i)); });
    umrisse_.push_back(std::move(umriss));
    gesehen_.push_back(0);
    for (std::size_t j = 0; j < netz_.teile[i].seiten.size(); ++j) {
      const TSeite& s = netz_.teile[i].seiten[j];
      for (const TPunktD& p : {s.punkte.front(), s.punkte.back()})
        enden_.neu(p, i, j);
    }
  }

  // The outlines whose boxes meet the candidate's share a cell with it;
  // each is looked at once.
  bool frei(const TUmriss& u) {
    const TKasten& k = u.kasten();
    ++runde_;
    bool frei = true;
    Zellen(k, [&](std::size_t z) {
      for (const std::uint32_t i : inZelle_[z]) {
        if (!frei || gesehen_[i] == runde_) continue;
        gesehen_[i] = runde_;
        const TKasten& x = umrisse_[i].kasten();
        if (k.min.x >= x.max.x - tol_ || x.min.x >= k.max.x - tol_ ||
            k.min.y >= x.max.y - tol_ || x.min.y >= k.max.y - tol_)
          continue;
        if (Ueberlappen(u, umrisse_[i], tol_)) frei = false;
      }
    });
    return frei;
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

struct TMantel {
  std::vector<std::vector<TPunktD>> flaechen;  // counter-clockwise corners
  std::size_t mitte = 0;                       // the face the base and top hang on
  std::size_t unten = 0, oben = 0;             // its sides for base and top
};

// Corners b (the long sides' line) and t (the short sides'), each face
// from b[i], b[i+1], t[i+1], t[i] for the fan, alternately turned for the row.
TMantel Faecher(int n, double a1, double a2, double s) {
  const double phi = 2 * std::asin((a1 - a2) / (2 * s));
  const double l1 = s * a1 / (a1 - a2), l2 = s * a2 / (a1 - a2);
  const std::size_t m = static_cast<std::size_t>(n / 2);
  std::vector<TPunktD> b, t;
  for (int i = 0; i <= n; ++i) {
    const double psi = (i - static_cast<double>(m) - 0.5) * phi;
    b.push_back(Faecherpunkt(l1, 0, psi));
    t.push_back(Faecherpunkt(l2, s, psi));
  }
  TMantel mantel{{}, m, 0, 2};
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
    mantel.flaechen.push_back({b[i], b[i + 1], t[i + 1], t[i]});
  return mantel;
}

TMantel Reihe(int n, double a1, double a2, double s) {
  const double d = (a1 - a2) / 2, hs = std::sqrt((s - d) * (s + d));
  const std::size_t m = static_cast<std::size_t>(n / 2);
  std::vector<double> b{0}, t{d};
  for (int i = 0; i < n; ++i) {
    b.push_back(b.back() + (i % 2 == 0 ? a1 : a2));
    t.push_back(t.back() + (i % 2 == 0 ? a2 : a1));
  }
  TMantel mantel{{}, m, m % 2 == 0 ? 0u : 2u, m % 2 == 0 ? 2u : 0u};
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
    mantel.flaechen.push_back({{b[i], 0}, {b[i + 1], 0}, {t[i + 1], hs}, {t[i], hs}});
  return mantel;
}

struct TGroessen {
  double gross, klein, s, hs;
  const char *nameGross, *nameKlein;
  int n;
  bool kegel, laschen;
  // Turned over: the long edge is a2's.
  bool um;
  bool ohneGross, ohneKlein;
  const std::vector<TNetzMarke>* marken;
};

// A mark's distance from the long edge, given from the a1 edge; NaN where
// it has no line: outside (0, laenge], or at an apex. The full mark, from a
// slant length computed elsewhere, may miss the top by a rounding.
double VomLangenRand(const TNetzMarke& m, const TGroessen& g, double laenge) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double rundung = 1e-9 * laenge;
  if (!(m.abstand > 0 && m.abstand <= laenge + rundung)) return kNaN;
  const double x = g.um ? std::max(0.0, laenge - m.abstand) : std::min(m.abstand, laenge);
  if (g.klein == 0 && x >= laenge - rundung) return kNaN;
  return x;
}

// The unit vector across direction d, on the side of z.
TPunktD Quer(TPunktD d, TPunktD z) {
  const double l = Laenge(d);
  TPunktD n{-d.y / l, d.x / l};
  if (n.x * z.x + n.y * z.y < 0) n = -1 * n;
  return n;
}

// Each mark straight across every face, at its distance from the face's own
// long edge (a row turns every other face over). Labelled beside the middle
// face, which carries the measures, on one the right way up.
void Vieleckstriche(TNetz& netz, const TMantel& m, const TGroessen& g, TAnordnung a) {
  const std::size_t n = m.flaechen.size();
  std::size_t beschriftet = std::min(m.mitte + 1, n - 1);
  if (a == TAnordnung::Reihe)
    for (const std::size_t i : {m.mitte + 1, m.mitte + 2, m.mitte - 1, m.mitte - 2})
      if (i < n && i % 2 == 0) {
        beschriftet = i;
        break;
      }
  for (const TNetzMarke& marke : *g.marken) {
    const double x = VomLangenRand(marke, g, g.hs);
    if (std::isnan(x)) continue;
    const double f = x / g.hs;
    TNetzStrich s{{}, marke.text, {}, {}};
    for (std::size_t i = 0; i < m.flaechen.size(); ++i) {
      const std::vector<TPunktD>& c = m.flaechen[i];
      const bool gedreht = a == TAnordnung::Reihe && i % 2 == 1;
      const TPunktD g0 = gedreht ? c[3] : c[0], g1 = gedreht ? c[2] : c[1];
      const TPunktD k0 = gedreht ? c[0] : c[3], k1 = gedreht ? c[1] : c[2];
      const TPunktD p = g0 + f * (k0 - g0), q = g1 + f * (k1 - g1);
      s.linien.push_back({p, q});
      if (i != beschriftet) continue;
      s.ort = 0.5 * (p + q);
      s.seite = Quer(q - p, 0.5 * (k0 + k1) - s.ort);
      s.raum = g.hs - x;
    }
    netz.striche.push_back(std::move(s));
  }
}

double Grad(double w) {
  return w * 180 / kPi;
}

void Vieleckmantellaschen(TNetz& netz, const TGroessen& g);

void Vieleckmantel(TNetz& netz, const TGroessen& g, TAnordnung a) {
  const bool prisma = g.gross == g.klein;
  if (prisma) a = TAnordnung::Reihe;
  netz.anordnung = a;
  const TMantel m = a == TAnordnung::Faecher ? Faecher(g.n, g.gross, g.klein, g.s)
                                             : Reihe(g.n, g.gross, g.klein, g.s);
  for (const auto& f : m.flaechen) netz.teile.push_back(Vieleckteil(TTeilArt::Mantel, f));
  const std::vector<TPunktD>& mitte = m.flaechen[m.mitte];
  auto anhaengen = [&](TTeilArt art, std::size_t seite) {
    const TPunktD u = mitte[seite], v = mitte[seite + 1];
    netz.teile.push_back(Vieleckteil(art, RegelmaessigesVieleck(v, u, g.n)));
  };
  if (!g.ohneGross) anhaengen(TTeilArt::Grundflaeche, m.unten);
  if (g.klein > 0 && !g.ohneKlein) anhaengen(TTeilArt::Deckflaeche, m.oben);

  const std::string n = std::to_string(g.n);
  const TNetzMass gross{g.nameGross, g.gross}, klein{g.nameKlein, g.klein}, s{"s", g.s},
      hs{"hs", g.hs};
  if (prisma)
    netz.masse.push_back({n + " Rechtecke", {gross, s}});
  else if (g.klein == 0)
    netz.masse.push_back({n + " gleichschenklige Dreiecke", {gross, s, hs}});
  else
    netz.masse.push_back({n + " gleichschenklige Trapeze", {gross, klein, s, hs}});
  if (a == TAnordnung::Faecher) {
    const double phi = 2 * std::asin((g.gross - g.klein) / (2 * g.s));
    std::vector<TNetzMass> f{{"Radius außen", g.s * g.gross / (g.gross - g.klein)}};
    if (g.klein > 0) f.push_back({"Radius innen", g.s * g.klein / (g.gross - g.klein)});
    f.push_back({"Winkel je Fläche", Grad(phi), TMassArt::Winkel});
    f.push_back({"Fächerwinkel", Grad(g.n * phi), TMassArt::Winkel});
    netz.masse.push_back({"Fächer um die Spitze", f});
  }
  if (!g.ohneGross) netz.masse.push_back({"Grundfläche: regelmäßiges " + n + "-Eck", {gross}});
  if (g.klein > 0 && !g.ohneKlein)
    netz.masse.push_back({"Deckfläche: regelmäßiges " + n + "-Eck", {klein}});

  const TNetzteil& t = netz.teile[m.mitte];
  TextAnSeite(netz, t, mitte[m.unten], mitte[m.unten + 1], gross);
  if (g.klein > 0) TextAnSeite(netz, t, mitte[m.oben], mitte[m.oben + 1], klein);
  netz.texte.push_back({Mitte(t.umriss()), hs});
  // s on the chain's free leg, where it crowds no other measure: above hs
  // (at the middle's height) and below a2, as narrow faces would put s and
  // hs side by side at one height.
  const std::vector<TPunktD>& erste = m.flaechen.front();
  const TPunktD bein = erste[3] + 0.3 * (erste[0] - erste[3]);
  netz.texte.push_back({bein + 0.25 * (Mitte(netz.teile.front().umriss()) - bein), s});
  Vieleckstriche(netz, m, g, a);

  if (g.laschen) Vieleckmantellaschen(netz, g);
}

// The widest a tab of a pyramid's net may be.
double Laschenbreite(const TGroessen& g) {
  return 0.3 * std::min(g.gross, g.s);
}

void Vieleckmantellaschen(TNetz& netz, const TGroessen& g) {
  const double tol = 1e-9 * std::max(g.gross, g.s);
  const double breite = Laschenbreite(g);
  // The chain's free end, then around the base and the top.
  // Room for every tab, so that the sides they are set on stay in place.
  netz.teile.reserve(netz.teile.size() + 1 + 2 * static_cast<std::size_t>(g.n));
  TLaschen laschen(netz, tol);
  laschen.setzen(netz.teile.front().seiten.back(), breite);
  for (std::size_t i = static_cast<std::size_t>(g.n); i < static_cast<std::size_t>(g.n) + 2; ++i)
    if (i < netz.teile.size() && netz.teile[i].art != TTeilArt::Lasche)
      for (std::size_t j = 1; j < netz.teile[i].seiten.size(); ++j)
        laschen.setzen(netz.teile[i].seiten[j], breite);
}

// The sector of a cone frustum with the apex above, its middle pointing
// down and the middle of the outer arc at the origin; the top circle in the
// hole, the base circle below.
void Kegelmantel(TNetz& netz, const TGroessen& g) {
  const double r1 = g.gross, r2 = g.klein, s = g.s;
  const double tol = 1e-9 * std::max(r1, s);
  const TNetzMass mr1{g.nameGross, r1}, mr2{g.nameKlein, r2};
  if (r1 == r2) {
    // The cylinder: a rectangle 2 pi r by h.
    const double b = kPi * r1;
    netz.teile.push_back(Vieleckteil(TTeilArt::Mantel, {{-b, 0}, {b, 0}, {b, s}, {-b, s}}));
    if (!g.ohneGross)
      netz.teile.push_back(Kreisteil(TTeilArt::Grundflaeche, {0, -r1}, r1, kPi / 2, {0, 0}));
    if (!g.ohneKlein)
      netz.teile.push_back(Kreisteil(TTeilArt::Deckflaeche, {0, s + r1}, r1, -kPi / 2, {0, s}));
    netz.masse.push_back({"Rechteck", {{"Länge 2πr", 2 * b}, {"h", s}}});
    const TNetzteil& t = netz.teile.front();
    TextAnSeite(netz, t, 0, {"2πr", 2 * b});
    TextAnSeite(netz, t, 1, {"h", s});
    for (const TNetzMarke& marke : *g.marken) {
      const double x = VomLangenRand(marke, g, s);
      if (std::isnan(x)) continue;
      // Labelled in the left half, clear of 2πr and h.
      netz.striche.push_back({{{{-b, x}, {b, x}}}, marke.text, {-b / 2, x}, {0, 1}, s - x});
    }
  } else {
    const double rr = s * r1 / (r1 - r2), ri = rr - s;
    const double theta = 2 * kPi * (r1 - r2) / s;
    const int schritte = std::max(8, 2 * static_cast<int>(std::ceil(Grad(theta) / 2)));
    const double delta = theta / schritte;
    TSeite aussen{{}, TStrich::Schnitt, rr * theta, rr};
    for (int j = 0; j <= schritte; ++j)
      aussen.punkte.push_back(Faecherpunkt(rr, 0, -theta / 2 + j * delta));
    TNetzteil t{TTeilArt::Mantel, {aussen}};
    const TPunktD links = aussen.punkte.front(), rechts = aussen.punkte.back();
    if (r2 > 0) {
      // Tangents to the hole's circle, so that the inner boundary lies
      // outside the hole and the top circle in it.
      const double q = std::sin(delta / 4), ra = ri / std::cos(delta / 2);
      TSeite innen{{Faecherpunkt(ri, s, theta / 2)}, TStrich::Schnitt, ri * theta, ri};
      for (int j = 0; j < schritte; ++j)
        innen.punkte.push_back(Faecherpunkt(ra, s - 2 * q * q * ra, theta / 2 - (j + 0.5) * delta));
      innen.punkte.push_back(Faecherpunkt(ri, s, -theta / 2));
      t.seiten.push_back(Gerade(rechts, innen.punkte.front()));
      t.seiten.push_back(innen);
      t.seiten.push_back(Gerade(innen.punkte.back(), links));
    } else {
      t.seiten.push_back(Gerade(rechts, {0, s}));
      t.seiten.push_back(Gerade({0, s}, links));
    }
    netz.teile.push_back(std::move(t));
    if (!g.ohneGross)
      netz.teile.push_back(Kreisteil(TTeilArt::Grundflaeche, {0, -r1}, r1, kPi / 2, {0, 0}));
    if (r2 > 0 && !g.ohneKlein)
      netz.teile.push_back(Kreisteil(TTeilArt::Deckflaeche, {0, s + r2}, r2, -kPi / 2, {0, s}));
    // Each mark an arc about the apex across the whole sector, labelled
    // halfway between its middle (where the angle is written) and its right
    // end (R is at the left).
    for (const TNetzMarke& marke : *g.marken) {
      const double x = VomLangenRand(marke, g, s);
      if (std::isnan(x)) continue;
      const double rho = rr - x, psi = theta / 4;
      std::vector<TPunktD> bogen;
      for (int j = 0; j <= schritte; ++j)
        bogen.push_back(Faecherpunkt(rho, x, -theta / 2 + j * delta));
      netz.striche.push_back({{std::move(bogen)},
                              marke.text,
                              Faecherpunkt(rho, x, psi),
                              {-std::sin(psi), std::cos(psi)},
                              s - x});
    }
    const TNetzMass r{"R", rr}, w{"Winkel", Grad(theta), TMassArt::Winkel},
        sehne{"Sehne", 2 * rr * std::sin(theta / 2)};
    if (r2 > 0)
      netz.masse.push_back({"Kreisringausschnitt", {r, {"R − s", ri}, w, sehne}});
    else
      netz.masse.push_back({"Kreisausschnitt", {r, w, sehne}});
    // R beside the left leg, inside the sector: the middle of a wide
    // sector's corners may lie in its hole.
    const double rm = rr - s / 2;
    netz.texte.push_back({Faecherpunkt(rm, s / 2, -theta / 2 + theta / 10), r});
    netz.texte.push_back({{0, 0.5 * s}, w});
  }
  if (!g.ohneGross) {
    netz.masse.push_back({"Grundkreis", {mr1}});
    netz.texte.push_back({{0, -r1}, mr1});
  }
  if (r2 > 0 && !g.ohneKlein) {
    netz.masse.push_back({"Deckkreis", {mr2}});
    netz.texte.push_back({{0, s + r2}, mr2});
  }
  if (!g.laschen) return;
  TLaschen laschen(netz, tol);
  const TSeite ende = netz.teile.front().seiten.back();
  laschen.setzen(ende, 0.3 * std::min(r1, s));
  for (std::size_t i = 1; i < 3 && i < netz.teile.size(); ++i) {
    if (netz.teile[i].art == TTeilArt::Lasche) continue;
    const std::vector<TSeite> seiten = netz.teile[i].seiten;
    const double r = seiten.front().radius;
    for (const TSeite& seite : seiten) laschen.setzen(seite, 0.15 * r);
  }
}

bool Endlich(const TNetz& n) {
  auto endlich = [](TPunktD p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  if (!endlich(n.min) || !endlich(n.max) || !(n.breite() > 0) || !(n.hoehe() > 0)) return false;
  for (const auto& [was, masse] : n.masse)
    for (const TNetzMass& m : masse)
      if (!std::isfinite(m.wert)) return false;
  for (const TNetzText& t : n.texte)
    if (!endlich(t.ort) || !std::isfinite(t.mass.wert)) return false;
  for (const TNetzteil& t : n.teile)
    for (const TSeite& s : t.seiten)
      if (!std::isfinite(s.laenge)) return false;
  for (const TNetzStrich& s : n.striche)
    for (const auto& linie : s.linien)
      for (const TPunktD& p : linie)
        if (!endlich(p)) return false;
  return true;
}

double Flaeche(const TNetz& n) {
  return n.breite() * n.hoehe();
}

}  // namespace

TPunktD Beschriftungsmitte(const TNetzStrich& s, double b, double h) {
  // Half the box's extent across the line, and a gap.
  const double weg = b / 2 * std::abs(s.seite.x) + h / 2 * std::abs(s.seite.y) + h / 4;
  return s.ort + (2 * weg <= s.raum ? weg : -weg) * s.seite;
}

std::vector<TPunktD> TNetzteil::umriss() const {
  std::vector<TPunktD> u;
  std::size_t n = 0;
  for (const TSeite& s : seiten) n += s.punkte.size() - 1;
  u.reserve(n);
  for (const TSeite& s : seiten) u.insert(u.end(), s.punkte.begin(), s.punkte.end() - 1);
  return u;
}

TNetz Netz(const TKoerper& k, const TNetzWahl& wahl) {
  TNetz netz;
  const bool kegel = k.Kegel;
  if (!k.Berechnet) {
    netz.grund = "kein Körper";
    return netz;
  }
  if (!kegel && k.Ecken < 3) {
    netz.grund = "kein Netz: die Grundfläche hat weniger als drei Ecken";
    return netz;
  }
  if (!kegel && k.Ecken > kNetzEckenMax) {
    netz.grund = "kein Netz: mehr als " + std::to_string(kNetzEckenMax) +
                 " Ecken ergeben nur noch schmale Streifen";
    return netz;
  }
  for (double v : {k.a1, k.a2, k.h, k.s})
    if (!std::isfinite(v) || v < 0) {
      netz.grund = "kein Körper";
      return netz;
    }
  if (k.h == 0) {
    netz.grund = "kein Netz: die Höhe ist 0, der Körper ist flach";
    return netz;
  }
  // Turned over, the larger face is the base.
  const bool um = k.a2 > k.a1;
  TGroessen g{um ? k.a2 : k.a1,
              um ? k.a1 : k.a2,
              k.s,
              0,
              um ? "a2" : "a1",
              um ? "a1" : "a2",
              kegel ? 0 : k.Ecken,
              kegel,
              wahl.laschen,
              um,
              um ? wahl.ohneDeckflaeche : wahl.ohneGrundflaeche,
              um ? wahl.ohneGrundflaeche : wahl.ohneDeckflaeche,
              &wahl.marken};
  if (kegel) {
    g.nameGross = um ? "r2" : "r1";
    g.nameKlein = um ? "r1" : "r2";
  }
  const double d = kegel ? g.gross - g.klein : (g.gross - g.klein) / 2;
  if (!(g.s > d) || g.gross == 0) {
    netz.grund = "kein Körper";
    return netz;
  }
  g.hs = std::sqrt((g.s - d) * (g.s + d));
  if (um)
    netz.masse.push_back(
        {std::string("umgedreht: die größere Fläche (") + g.nameGross + ") ist unten", {}});
  if (kegel) {
    Kegelmantel(netz, g);
  } else if (wahl.anordnungGewaehlt) {
    Vieleckmantel(netz, g, wahl.anordnung);
  } else {
    TNetz reihe = netz;
    TGroessen ohne = g;
    ohne.laschen = false;
    Vieleckmantel(netz, ohne, TAnordnung::Faecher);
    Vieleckmantel(reihe, ohne, TAnordnung::Reihe);
    Rahmen(netz);
    Rahmen(reihe);
    if (g.laschen) {
      // Tabs reach at most their greatest width beyond the pieces' box: a
      // layout's tabs are set only where they could turn the choice.
      auto rand = [&](const TNetz& n) {
        return Laschenbreite(g) * (1 + 1e-6) +
               1e-9 * std::max({std::abs(n.min.x), std::abs(n.min.y), std::abs(n.max.x),
                                std::abs(n.max.y), n.breite(), n.hoehe()});
      };
      auto hoechstens = [&](const TNetz& n) {
        return (n.breite() + 2 * rand(n)) * (n.hoehe() + 2 * rand(n)) * (1 + 1e-9);
      };
      auto mindestens = [](const TNetz& n) { return Flaeche(n) * (1 - 1e-9); };
      const bool reiheSicher = hoechstens(reihe) < mindestens(netz);
      const bool faecherSicher = hoechstens(netz) < mindestens(reihe);
      if (!faecherSicher) {
        Vieleckmantellaschen(reihe, g);
        Rahmen(reihe);
      }
      if (!reiheSicher) {
        Vieleckmantellaschen(netz, g);
        Rahmen(netz);
      }
    }
    if (Flaeche(reihe) < Flaeche(netz)) netz = std::move(reihe);
  }
  Falze(netz);
  Rahmen(netz);
  netz.masse.push_back({"Ausdehnung", {{"Breite", netz.breite()}, {"Höhe", netz.hoehe()}}});
  // Lengths far apart (an edge of 1e-300 beside one of 1e300) overflow or
  // vanish on the way; such a net cannot be drawn or printed.
  if (!Endlich(netz)) {
    TNetz keins;
    keins.grund = "kein Netz: die Längen sind zu groß oder zu klein";
    return keins;
  }
  return netz;
}

}  // namespace fm
