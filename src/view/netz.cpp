#include "view/netz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/netz_bau.h"
#include "view/netz_laschen.h"
#include "view/netz_ueberlappung.h"

namespace fm {

namespace netz {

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

double Grad(double w) {
  return w * 180 / kPi;
}

}  // namespace netz

namespace {

using namespace netz;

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

// A tab on one leg of the mantle, and round each circle.
void Kegellaschen(TNetz& netz, const TGroessen& g) {
  TLaschen laschen(netz, 1e-9 * std::max(g.gross, g.s));
  const TSeite ende = netz.teile.front().seiten.back();
  laschen.setzen(ende, 0.3 * std::min(g.gross, g.s));
  for (std::size_t i = 1; i < 3 && i < netz.teile.size(); ++i) {
    if (netz.teile[i].art == TTeilArt::Lasche) continue;
    const std::vector<TSeite> seiten = netz.teile[i].seiten;
    const double r = seiten.front().radius;
    for (const TSeite& seite : seiten) laschen.setzen(seite, 0.15 * r);
  }
}

// The cylinder: a rectangle 2 pi r by h, the circles on its long sides.
void Zylindermantel(TNetz& netz, const TGroessen& g) {
  const double r = g.gross, s = g.s, b = kPi * r;
  netz.teile.push_back(Vieleckteil(TTeilArt::Mantel, {{-b, 0}, {b, 0}, {b, s}, {-b, s}}));
  if (!g.ohneGross) netz.teile.push_back(Kreisteil(g.artGross(), {0, -r}, r, kPi / 2, {0, 0}));
  if (!g.ohneKlein) netz.teile.push_back(Kreisteil(g.artKlein(), {0, s + r}, r, -kPi / 2, {0, s}));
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
}

// The sector of a cone frustum with the apex above, its middle pointing
// down and the middle of the outer arc at the origin; the top circle in the
// hole, the base circle below.
void Kegelmantel(TNetz& netz, const TGroessen& g) {
  const double r1 = g.gross, r2 = g.klein, s = g.s;
  const TNetzMass mr1{g.nameGross, r1}, mr2{g.nameKlein, r2};
  TPunktD kleinMitte{0, s + r2};
  if (r1 == r2) {
    Zylindermantel(netz, g);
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
    if (!g.ohneGross) netz.teile.push_back(Kreisteil(g.artGross(), {0, -r1}, r1, kPi / 2, {0, 0}));
    // A hole with no room for the top circle's tabs (a flat frustum's):
    // the circle beside the base circle instead, touching it.
    if (g.laschen && ri < 1.3 * r2) kleinMitte = {r1 + r2, -r1};
    if (r2 > 0 && !g.ohneKlein)
      netz.teile.push_back(kleinMitte.y > 0
                               ? Kreisteil(g.artKlein(), kleinMitte, r2, -kPi / 2, {0, s})
                               : Kreisteil(g.artKlein(), kleinMitte, r2, kPi, {r1, -r1}));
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
  // The a1 circle is the Grundkreis, turned over or not.
  if (!g.ohneGross) {
    netz.masse.push_back({g.um ? "Deckkreis" : "Grundkreis", {mr1}});
    netz.texte.push_back({{0, -r1}, mr1});
  }
  if (r2 > 0 && !g.ohneKlein) {
    netz.masse.push_back({g.um ? "Grundkreis" : "Deckkreis", {mr2}});
    netz.texte.push_back({kleinMitte, mr2});
  }
  if (g.laschen) Kegellaschen(netz, g);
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

// The body's sizes as the net sees them, or why it has no net.
std::string Groessen(const TKoerper& k, const TNetzWahl& wahl, TGroessen& g) {
  const bool kegel = k.Kegel;
  if (!k.Berechnet) return "kein Körper";
  if (!kegel && k.Ecken < 3) return "kein Netz: die Grundfläche hat weniger als drei Ecken";
  if (!kegel && k.Ecken > kNetzEckenMax)
    return "kein Netz: mehr als " + std::to_string(kNetzEckenMax) +
           " Ecken ergeben nur noch schmale Streifen";
  for (double v : {k.a1, k.a2, k.h, k.s})
    if (!std::isfinite(v) || v < 0) return "kein Körper";
  if (k.h == 0) return "kein Netz: die Höhe ist 0, der Körper ist flach";
  // Turned over, the larger face is the base.
  const bool um = k.a2 > k.a1;
  g = {um ? k.a2 : k.a1,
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
  if (!(g.s > d) || g.gross == 0) return "kein Körper";
  g.hs = std::sqrt((g.s - d) * (g.s + d));
  return "";
}

std::string Faecherlaschen() {
  return "Mit Klebelaschen nicht: der Fächer schließt sich fast zum Ring, zwischen seinen "
         "freien Kanten ist kein Platz für eine Lasche";
}

// Why layout a cannot be built, but for the fan's tabs, which only building
// it tells.
std::string NichtMoeglich(const TGroessen& g, TAnordnung a) {
  if (g.kegel)
    return a == TAnordnung::Faecher ? ""
                                    : "Nur für Körper mit Ecken: der Mantel eines Kegels ist "
                                      "ein einziges Stück";
  const bool prisma = g.gross == g.klein;
  switch (a) {
    case TAnordnung::Faecher:
      return prisma ? "Nicht für ein Prisma: seine Rechtecke haben keine gemeinsame Spitze" : "";
    case TAnordnung::Reihe:
      return prisma ? ""
                    : "Nur für ein Prisma (a1 = a2): in einer Reihe lassen sich Trapeze oder "
                      "Dreiecke nicht zum Körper falten";
    case TAnordnung::Stern:
      if (g.ohneGross)
        return std::string("Nicht ohne die größere Fläche (") + g.nameGross +
               "): an ihr hängen im Stern alle Seitenflächen";
      return "";
  }
  return "";
}

// The chosen layout where it can be built, else the fan (the star where
// the fan has no room for a tab); a prism's is the row or the star,
// whichever needs the smaller box.
void Vieleckmantel(TNetz& netz, const TGroessen& g, const TNetzWahl& wahl) {
  const bool prisma = g.gross == g.klein;
  if (!prisma && !(wahl.anordnungGewaehlt && wahl.anordnung == TAnordnung::Stern &&
                   NichtMoeglich(g, TAnordnung::Stern).empty())) {
    TNetz faecher = netz;
    faecher.ohneLasche = Vieleckmantel(faecher, g, TAnordnung::Faecher);
    if (faecher.ohneLasche == 0 || !NichtMoeglich(g, TAnordnung::Stern).empty()) {
      netz = std::move(faecher);
      return;
    }
    netz.ohneLasche = Vieleckmantel(netz, g, TAnordnung::Stern);
  } else if (prisma && wahl.anordnungGewaehlt && NichtMoeglich(g, wahl.anordnung).empty()) {
    netz.ohneLasche = Vieleckmantel(netz, g, wahl.anordnung);
  } else if (prisma) {
    TNetz stern = netz;
    netz.ohneLasche = Vieleckmantel(netz, g, TAnordnung::Reihe);
    if (!NichtMoeglich(g, TAnordnung::Stern).empty()) return;
    stern.ohneLasche = Vieleckmantel(stern, g, TAnordnung::Stern);
    Rahmen(netz);
    Rahmen(stern);
    if (Flaeche(stern) < Flaeche(netz)) netz = std::move(stern);
  } else {
    netz.ohneLasche = Vieleckmantel(netz, g, TAnordnung::Stern);
  }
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

std::string AnordnungNichtMoeglich(const TKoerper& k, TAnordnung a, const TNetzWahl& wahl,
                                   const TNetz* gebaut) {
  TGroessen g{};
  const std::string grund = Groessen(k, wahl, g);
  if (!grund.empty()) return grund;
  if (std::string nicht = NichtMoeglich(g, a); !nicht.empty()) return nicht;
  if (a != TAnordnung::Faecher || g.kegel || !g.laschen) return "";
  // Whether the fan has room for every tab: the net built tells, unless it
  // is a star chosen.
  const bool sternGewaehlt = wahl.anordnungGewaehlt && wahl.anordnung == TAnordnung::Stern;
  if (gebaut && gebaut->anordnung == TAnordnung::Faecher)
    return gebaut->ohneLasche == 0 ? "" : Faecherlaschen();
  if (gebaut && gebaut->anordnung == TAnordnung::Stern && !sternGewaehlt) return Faecherlaschen();
  // Beside a star chosen, the fan's legs alone: its top finds room in the
  // hole or beside the net, its base outside.
  TGroessen ohne = g;
  const std::vector<TNetzMarke> keine;
  ohne.marken = &keine;
  TNetz faecher;
  return Vieleckmantel(faecher, ohne, TAnordnung::Faecher, gebaut != nullptr) == 0
             ? ""
             : Faecherlaschen();
}

std::string AnordnungNichtMoeglich(const TKoerper& k, TAnordnung a, const TNetzWahl& wahl) {
  return AnordnungNichtMoeglich(k, a, wahl, nullptr);
}

TNetz Netz(const TKoerper& k, const TNetzWahl& wahl) {
  TNetz netz;
  TGroessen g{};
  netz.grund = Groessen(k, wahl, g);
  if (!netz.da()) return netz;
  if (g.um)
    netz.masse.push_back(
        {std::string("umgedreht: die größere Fläche (") + g.nameGross + ") ist unten", {}});
  if (g.kegel)
    Kegelmantel(netz, g);
  else
    Vieleckmantel(netz, g, wahl);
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
