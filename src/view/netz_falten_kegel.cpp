// The cone's net rolled up: the sector about its apex (a cylinder's
// rectangle about its axis), each arc onto its circle, each circle on the
// arc it is glued to.
#include <algorithm>
#include <map>

#include "view/netz_falten_raum.h"

namespace fm::falten {

namespace {

// Shared by the checks below; KegelRollen sets mantel and Traeger fills traeger before the other
// checks read them.
struct TKegel {
  const TNetz& netz;
  const TKoerper& k;
  const TNetzWahl& wahl;
  double tol;
  std::size_t mantel = 0;
  // The piece and side each tab hangs on.
  std::vector<std::pair<std::size_t, std::size_t>> traeger;

  bool nahe(double ist, double soll) const {
    // Radii in the sector can be far larger than the body, so the tolerance also grows with the
    // expected value: a1 = 10, a2 = 9.99 and s = 100 give an outer radius of 100000 and a margin
    // of 1e-4.
    return std::abs(ist - soll) <= std::max(tol, 1e-9 * std::abs(soll));
  }
};

double Abstand(TPunktD a, TPunktD b) {
  return Laenge(b - a);
}

// The angle turned from a to b about m, summed along the polyline.
double Bogenwinkel(const std::vector<TPunktD>& p, TPunktD m) {
  double w = 0;
  // Adding up small turns lets an arc go past 180 degrees, which one atan2 between its ends could
  // not show. Each single step has to stay below half a turn.
  for (std::size_t i = 1; i < p.size(); ++i) {
    const TPunktD a = p[i - 1] - m, b = p[i] - m;
    w += std::atan2(Kreuz(a, b), a.x * b.x + a.y * b.y);
  }
  // The sign only tells the direction of travel, which doesn't matter here.
  return std::abs(w);
}

// The centre of the circle through a, b and c.
TPunktD Umkreismitte(TPunktD a, TPunktD b, TPunktD c) {
  // Works relative to a and adds it back at the end. For (0,0), (2,0) and (0,2), d is 8 and the
  // centre (1,1). Points on one line would make d zero.
  const TPunktD ab = b - a, ac = c - a;
  const double d = 2 * Kreuz(ab, ac);
  const double lb = ab.x * ab.x + ab.y * ab.y, lc = ac.x * ac.x + ac.y * ac.y;
  return a + TPunktD{(ac.y * lb - ab.y * lc) / d, (ab.x * lc - ac.x * lb) / d};
}

// Finds each tab's side; none may hang in the air.
std::string Traeger(TKegel& g) {
  const std::vector<TNetzteil>& teile = g.netz.teile;
  for (std::size_t l = 0; l < teile.size(); ++l) {
    if (teile[l].art != TTeilArt::Lasche) continue;
    const TSeite& fuss = teile[l].seiten.front();
    bool gefunden = false;
    for (std::size_t t = 0; t < teile.size() && !gefunden; ++t) {
      if (teile[t].art == TTeilArt::Lasche) continue;
      for (std::size_t i = 0; i < teile[t].seiten.size() && !gefunden; ++i) {
        const TSeite& s = teile[t].seiten[i];
        // The foot runs against the side that carries it, so front is compared with back.
        if (Abstand(s.punkte.front(), fuss.punkte.back()) <= g.tol &&
            Abstand(s.punkte.back(), fuss.punkte.front()) <= g.tol) {
          g.traeger.push_back({t, i});
          gefunden = true;
        }
      }
    }
    if (!gefunden) return TFehler() << "tab " << l << " hangs on no side";
  }
  return "";
}

// Counts the tabs on the given sides of one piece; the overload below takes all its sides.
int Laschen(const TKegel& g, std::size_t teil, const std::vector<std::size_t>& seiten) {
  int n = 0;
  for (const auto& [t, i] : g.traeger)
    n += t == teil && std::find(seiten.begin(), seiten.end(), i) != seiten.end();
  return n;
}
int Laschen(const TKegel& g, std::size_t teil) {
  int n = 0;
  for (const auto& [t, i] : g.traeger) n += t == teil;
  return n;
}

// The legs are glued with one tab; each circle with tabs on it or on its
// arc, never both; an open circle's arc with none.
std::string Klebung(const TKegel& g, const std::vector<std::size_t>& beine,
                    const std::map<TTeilArt, std::vector<std::size_t>>& boegen,
                    const std::map<TTeilArt, std::size_t>& kreise) {
  // Both legs are counted together, as they become one seam and the tab may sit on either.
  const int anBeinen = Laschen(g, g.mantel, beine);
  if (anBeinen != (g.wahl.laschen ? 1 : 0))
    return TFehler() << "the legs carry " << anBeinen << " tabs";
  for (const auto& [art, seiten] : boegen) {
    const int amBogen = Laschen(g, g.mantel, seiten);
    const auto kreis = kreise.find(art);
    const int amKreis = kreis == kreise.end() ? 0 : Laschen(g, kreis->second);
    // Without its circle an arc is an open rim with nothing to glue to.
    if (kreis == kreise.end() && amBogen > 0) return "tabs on an open rim";
    if (kreis == kreise.end()) continue;
    if (amBogen > 0 && amKreis > 0) return "tabs on a circle and on its arc";
    // Here the exact number is left open, unlike at the legs: at least one tab if tabs are wanted,
    // otherwise none.
    if (g.wahl.laschen != (amBogen + amKreis > 0))
      return TFehler() << "a circle and its arc carry " << amBogen + amKreis << " tabs";
  }
  return "";
}

// The circles: round, of their face's size, and the number there should be.
std::string Kreise(const TKegel& g, std::map<TTeilArt, std::size_t>& kreise,
                   std::map<TTeilArt, TPunktD>& mitten) {
  for (std::size_t t = 0; t < g.netz.teile.size(); ++t) {
    const TNetzteil& x = g.netz.teile[t];
    if (x.art != TTeilArt::Grundflaeche && x.art != TTeilArt::Deckflaeche) continue;
    // The maps hold one circle per kind, so a second would overwrite the first unnoticed.
    if (kreise.count(x.art)) return "two circles of one face";
    kreise[x.art] = t;
    const double r = x.art == TTeilArt::Grundflaeche ? g.k.a1 : g.k.a2;
    const std::vector<TPunktD> u = x.umriss();
    TPunktD m;
    // The mean of the corners is the centre if they are evenly spaced. If they are not, it shifts,
    // and the radius check below fails.
    for (const TPunktD& p : u) m = m + (1.0 / static_cast<double>(u.size())) * p;
    mitten[x.art] = m;
    double umfang = 0;
    // Adds the sides' stored lengths; straight distances between the corners would come out
    // shorter than 2 pi r.
    for (const TSeite& s : x.seiten) umfang += s.laenge;
    for (const TPunktD& p : u)
      if (!g.nahe(Abstand(p, m), r))
        return TFehler() << "piece " << t << " is no circle of radius " << r;
    if (!g.nahe(umfang, 2 * kPi * r)) return TFehler() << "piece " << t << ": wrong perimeter";
  }
  // A circle is absent in two cases: its face was left open, or its radius is 0 and the cone ends
  // in a point there.
  if (kreise.count(TTeilArt::Grundflaeche) != (g.wahl.ohneGrundflaeche || g.k.a1 == 0 ? 0u : 1u))
    return "the Grundkreis is missing or not open";
  if (kreise.count(TTeilArt::Deckflaeche) != (g.wahl.ohneDeckflaeche || g.k.a2 == 0 ? 0u : 1u))
    return "the Deckkreis is missing or not open";
  return "";
}

// The rectangle 2 pi r by h: its bottom rolls onto the Grundkreis, its top
// onto the Deckkreis, each mark runs from the one leg to the other.
std::string Zylinder(TKegel& g, std::vector<double>& hoehen) {
  // Expects the outline to start with the bottom side: 0 is the bottom, 2 the top, 1 and 3 are the
  // legs.
  const TNetzteil& m = g.netz.teile[g.mantel];
  const std::vector<TPunktD> u = m.umriss();
  const double r = g.k.a1, h = g.k.h;
  if (u.size() != 4) return "the cylinder's mantle is no rectangle";
  for (std::size_t i = 0; i < 4; ++i) {
    const TPunktD a = u[i], b = u[(i + 1) % 4], c = u[(i + 2) % 4];
    if (!g.nahe(Abstand(a, b), i % 2 == 0 ? 2 * kPi * r : h))
      return TFehler() << "side " << i << " of the rectangle has the wrong length";
    // Divided by the length of a to b, the dot product says how far the next side leans along this
    // one; that may be tol at most.
    if (std::abs((b - a).x * (c - b).x + (b - a).y * (c - b).y) > g.tol * Abstand(a, b))
      return "the rectangle has no right angle";
  }
  std::map<TTeilArt, std::size_t> kreise;
  std::map<TTeilArt, TPunktD> mitten;
  if (std::string f = Kreise(g, kreise, mitten); !f.empty()) return f;
  // A circle touches its side from outside.
  for (const auto& [art, seite] :
       {std::pair{TTeilArt::Grundflaeche, 0}, std::pair{TTeilArt::Deckflaeche, 2}}) {
    if (!mitten.count(art)) continue;
    const TPunktD a = u[static_cast<std::size_t>(seite)],
                  b = u[static_cast<std::size_t>(seite) + 1];
    // A signed distance, positive on the outer side of the counter-clockwise rectangle. A circle
    // of the right size lying inside would give -r and fail.
    if (!g.nahe(Kreuz(b - a, a - mitten[art]) / Abstand(a, b), r))
      return TFehler() << "the " << (seite == 0 ? "Grundkreis" : "Deckkreis")
                       << " does not touch its side";
  }
  for (std::size_t i = 0; i < g.netz.striche.size(); ++i) {
    const TNetzStrich& s = g.netz.striche[i];
    if (s.linien.size() != 1 || s.linien[0].size() != 2) return "a mark is no single line";
    const TPunktD p = s.linien[0].front(), q = s.linien[0].back();
    // Heights of the two ends above the bottom side. Equal heights and a length of 2 pi r make the
    // line close into a level circle when rolled up.
    const double hp = Kreuz(u[1] - u[0], p - u[0]) / Abstand(u[0], u[1]),
                 hq = Kreuz(u[1] - u[0], q - u[0]) / Abstand(u[0], u[1]);
    if (!g.nahe(hp, hq) || !g.nahe(Abstand(p, q), 2 * kPi * r))
      return TFehler() << "mark " << i << " does not close";
    hoehen.push_back(hp);
  }
  // The side numbers follow the order checked at the top.
  return Klebung(g, {1, 3}, {{TTeilArt::Grundflaeche, {0}}, {TTeilArt::Deckflaeche, {2}}}, kreise);
}

// Each arc rolls onto its circle: at its distance from the apex, once
// round, as long as the circle; each leg runs s from the apex's line.
std::string Sektor(const TKegel& g, const std::vector<std::size_t>& boegen,
                   const std::vector<std::size_t>& beine, TPunktD spitze) {
  const TKoerper& k = g.k;
  const double gross = std::max(k.a1, k.a2), klein = std::min(k.a1, k.a2), s = k.s, tol = g.tol;
  // By similar triangles: radii 6 and 3 with s = 5 give rr = 10, ri = 5 and theta = 216 degrees.
  // The outer arc is then 0.6 * 2 pi * 10 = 12 pi long, just the circumference of the larger
  // circle.
  const double rr = s * gross / (gross - klein), ri = rr - s;
  const double theta = 2 * kPi * (gross - klein) / s;
  const TNetzteil& sektor = g.netz.teile[g.mantel];
  // Same order as boegen, which the caller has sorted with the outer arc first.
  const double radien[] = {rr, ri}, umfaenge[] = {gross, klein};
  for (std::size_t b = 0; b < boegen.size(); ++b) {
    const TSeite& bogen = sektor.seiten[boegen[b]];
    const double r = radien[b];
    if (!g.nahe(bogen.radius, r) || !g.nahe(Abstand(bogen.punkte.front(), spitze), r) ||
        !g.nahe(Abstand(bogen.punkte.back(), spitze), r))
      return TFehler() << "arc " << b << " is not at " << r << " from the apex";
    // Between its ends the inner arc runs outside the hole.
    for (const TPunktD& p : bogen.punkte)
      if (Abstand(p, spitze) < r - std::max(tol, 1e-9 * r))
        return TFehler() << "arc " << b << " cuts into its circle";
    if (!g.nahe(Bogenwinkel(bogen.punkte, spitze), theta))
      return TFehler() << "arc " << b << " does not roll up once round";
    if (!g.nahe(bogen.laenge, 2 * kPi * umfaenge[b]))
      return TFehler() << "arc " << b << " is not as long as its circle";
  }
  for (const std::size_t i : beine) {
    const TPunktD a = sektor.seiten[i].punkte.front(), e = sektor.seiten[i].punkte.back();
    // The cross product over the leg's length is the apex's distance from the leg's line, so this
    // keeps both legs pointing at the apex.
    if (!g.nahe(Abstand(a, e), s) ||
        std::abs(Kreuz(a - spitze, e - spitze)) > std::max(tol, 1e-9 * rr) * Abstand(a, e))
      return "a leg is not s long on a line from the apex";
  }
  return "";
}

// Each mark an arc about the apex from leg to leg: rolled up, one level
// circle.
std::string KegelMarken(const TKegel& g, TPunktD spitze, std::vector<double>& hoehen) {
  const TKoerper& k = g.k;
  const bool um = k.a2 > k.a1;
  const double gross = std::max(k.a1, k.a2), klein = std::min(k.a1, k.a2), s = k.s;
  const double rr = s * gross / (gross - klein), theta = 2 * kPi * (gross - klein) / s;
  const TNetz& netz = g.netz;
  for (std::size_t i = 0; i < netz.striche.size(); ++i) {
    const TNetzStrich& strich = netz.striche[i];
    if (strich.linien.size() != 1) return TFehler() << "mark " << i << " is not one arc";
    const std::vector<TPunktD>& p = strich.linien[0];
    // The first point sets the distance from the apex that the others must keep.
    const double rho = Abstand(p.front(), spitze);
    for (const TPunktD& q : p)
      if (!g.nahe(Abstand(q, spitze), rho)) return TFehler() << "mark " << i << " is not level";
    if (!g.nahe(Bogenwinkel(p, spitze), theta))
      return TFehler() << "mark " << i << " does not close";
    // Distance along the slant from the larger circle, scaled to height: with rr = 10, s = 5 and h
    // = 4, a mark at 7.5 lies 2.5 * 4 / 5 = 2 from it. If the larger circle is on top, the height
    // above the a1 face is h less that.
    const double vomGrossen = (rr - rho) * k.h / s;
    hoehen.push_back(um ? k.h - vomGrossen : vomGrossen);
  }
  return "";
}

}  // namespace

// Finds the mantle and the tabs' sides, then takes the cylinder or the sector path. Heights are
// appended, so hoehen should come in empty.
std::string KegelRollen(const TNetz& netz, const TKoerper& k, const TNetzWahl& wahl, double tol,
                        std::vector<double>& hoehen) {
  TKegel g{netz, k, wahl, tol, 0, {}};
  int mantel = 0;
  for (std::size_t t = 0; t < netz.teile.size(); ++t)
    if (netz.teile[t].art == TTeilArt::Mantel) {
      g.mantel = t;
      ++mantel;
    }
  if (mantel != 1) return TFehler() << mantel << " mantle pieces";
  if (std::string f = Traeger(g); !f.empty()) return f;
  // Has to branch off before the sector's formulas, which divide by gross - klein.
  if (k.a1 == k.a2) return Zylinder(g, hoehen);

  const bool um = k.a2 > k.a1;
  const double gross = std::max(k.a1, k.a2), klein = std::min(k.a1, k.a2), s = k.s;
  const double rr = s * gross / (gross - klein), ri = rr - s;
  const TNetzteil& sektor = netz.teile[g.mantel];
  std::vector<std::size_t> boegen, beine;
  // Sides with a radius are arcs, those without are legs.
  for (std::size_t i = 0; i < sektor.seiten.size(); ++i)
    (sektor.seiten[i].radius > 0 ? boegen : beine).push_back(i);
  // Outer arc first; boegen[0] and boegen[1] are read that way from here on.
  std::sort(boegen.begin(), boegen.end(), [&](std::size_t a, std::size_t b) {
    return sektor.seiten[a].radius > sektor.seiten[b].radius;
  });
  // A pointed cone has no inner arc, so it brings one arc and two legs.
  if (boegen.size() != (klein > 0 ? 2u : 1u) || beine.size() != 2)
    return "the sector has not its arcs and two legs";
  const std::vector<TPunktD>& aussen = sektor.seiten[boegen[0]].punkte;
  // Takes the apex from the first, middle and last point of the outer arc, which therefore needs
  // at least three points. Sektor then holds arcs and legs against it.
  const TPunktD spitze = Umkreismitte(aussen.front(), aussen[aussen.size() / 2], aussen.back());
  if (std::string f = Sektor(g, boegen, beine, spitze); !f.empty()) return f;
  // A circle touching an arc touches the one it is glued to: the larger
  // outside, the smaller inside the hole.
  std::map<TTeilArt, std::size_t> kreise;
  std::map<TTeilArt, TPunktD> mitten;
  if (std::string f = Kreise(g, kreise, mitten); !f.empty()) return f;
  const TTeilArt grosseArt = um ? TTeilArt::Deckflaeche : TTeilArt::Grundflaeche;
  for (const auto& [art, m] : mitten) {
    const double d = Abstand(m, spitze), r = art == TTeilArt::Grundflaeche ? k.a1 : k.a2;
    const bool gross = art == grosseArt;
    // Only contact with the wrong arc is refused; a circle touching neither passes. With rr = 10
    // and ri = 5, a small circle of radius 3 belongs at distance 2 from the apex and is turned
    // down at 13.
    if (g.nahe(d, gross ? ri - r : rr + r) || (!gross && g.nahe(d, rr + r)))
      return TFehler() << (art == TTeilArt::Grundflaeche ? "the Grundkreis" : "the Deckkreis")
                       << " touches the other arc";
  }
  if (std::string f = KegelMarken(g, spitze, hoehen); !f.empty()) return f;
  std::map<TTeilArt, std::vector<std::size_t>> ringe{{grosseArt, {boegen[0]}}};
  // A pointed cone gets no second ring, as there is no arc for it.
  if (klein > 0) ringe[um ? TTeilArt::Grundflaeche : TTeilArt::Deckflaeche] = {boegen[1]};
  return Klebung(g, beine, ringe, kreise);
}

}  // namespace fm::falten
