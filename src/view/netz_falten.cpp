/*
 * Checks a cut-out net by folding it in numbers and comparing the result with the body it was made
 * for. Falten first rejects nets whose pieces overlap, then hands cones to KegelRollen and other
 * bodies to VieleckFalten. There Gefuege finds the shared sides, Legen turns the pieces about
 * them, and Pruefen tests corners, glued sides with their tabs, and fill marks, in that order. One
 * TGefuege carries the pieces' positions through these steps and is filled as they go, so they
 * can't be reordered. The checks return the first fault as text, empty for none.
 */
#include "view/netz_falten.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "view/netz_falten_raum.h"
#include "view/netz_ueberlappung.h"

namespace fm {

namespace falten {

// Holds for a convex outline running counter-clockwise: p must lie left of each side's line. A
// concave outline would lose points that are inside it.
bool Innen(const std::vector<TPunktD>& u, TPunktD p, double tol) {
  for (std::size_t i = 0; i < u.size(); ++i) {
    const TPunktD a = u[i], b = u[(i + 1) % u.size()];
    // The cross product is the distance from the line times the side's length, so tol is scaled by
    // that length to stay a distance.
    if (Kreuz(b - a, p - a) < -tol * Laenge(b - a)) return false;
  }
  return true;
}

namespace {

// Tests each pair of pieces once and returns the first pair that overlaps.
std::string Ueberlappung(const TNetz& netz, double tol) {
  std::vector<TUmriss> u;
  for (const TNetzteil& t : netz.teile) u.emplace_back(t.umriss(), tol);
  for (std::size_t i = 0; i < u.size(); ++i)
    for (std::size_t j = i + 1; j < u.size(); ++j) {
      // The bounding boxes sort out the cheap cases. Boxes that share no more than a strip of
      // width tol count as apart, so neighbours along an upright or level fold never reach the
      // full test.
      const TKasten &a = u[i].kasten(), &b = u[j].kasten();
      if (a.min.x >= b.max.x - tol || b.min.x >= a.max.x - tol || a.min.y >= b.max.y - tol ||
          b.min.y >= a.max.y - tol)
        continue;
      if (Ueberlappen(u[i], u[j], tol))
        return TFehler() << "pieces " << i << " and " << j << " overlap in the plane";
    }
  return "";
}

}  // namespace
}  // namespace falten

namespace {

using namespace falten;

// Marks "no piece" or "no corner"; being the largest index, it equals no real one.
constexpr std::size_t kKeine = static_cast<std::size_t>(-1);

// The body with a1 at z = 0 and a2 at z = h: corners B_i, then T_i (one
// apex for a pyramid), counter-clockwise seen from above.
struct TVielflach {
  int n = 0;
  bool spitze = false;
  std::vector<P3> ecken;
  // The turn between two lateral faces, at the a1 edge, at the a2 edge.
  double seite = 0, a1 = 0, a2 = 0;

  std::size_t B(std::size_t i) const { return i % static_cast<std::size_t>(n); }
  // With n = 4, T(1) is 5 and T(4) wraps round to 4. In a pyramid each i gives the apex, index n.
  std::size_t T(std::size_t i) const {
    return spitze ? static_cast<std::size_t>(n) : static_cast<std::size_t>(n) + B(i);
  }
  // Lateral face f counter-clockwise seen from outside.
  std::vector<std::size_t> flaeche(std::size_t f) const {
    if (spitze) return {B(f), B(f + 1), T(f)};
    return {B(f), B(f + 1), T(f + 1), T(f)};
  }
  // Relies on the a1 ring being stored first, at indices 0 to n - 1.
  bool unten(std::size_t e) const { return e < static_cast<std::size_t>(n); }
};

// The angle between two vectors, 0 to pi. atan2 stays exact near 0 and pi, where an arc cosine
// would lose digits.
double Winkel(P3 a, P3 b) {
  return std::atan2(Norm(Kreuz3(a, b)), Dot(a, b));
}

// Builds the corners from edge lengths and height, then measures the fold angles on face 0 and its
// neighbour. The body is regular, so these hold for the other lateral faces as well.
TVielflach Vielflach(const TKoerper& k) {
  TVielflach v;
  v.n = k.Ecken;
  v.spitze = k.a2 == 0;
  auto ring = [&](double a, double z) {
    // The circumradius of a regular n-gon with edge a: n = 4 and a = 2 give 2 / (2 * 0.7071) =
    // 1.414.
    const double r = a / (2 * std::sin(kPi / v.n));
    for (int i = 0; i < v.n; ++i) {
      const double w = 2 * kPi * i / v.n;
      v.ecken.push_back({r * std::cos(w), r * std::sin(w), z});
    }
  };
  // This ring has to come first, since B, T and unten count on that order.
  ring(k.a1, 0);
  if (v.spitze)
    v.ecken.push_back({0, 0, k.h});
  else
    ring(k.a2, k.h);
  auto normale = [&](std::size_t f) {
    const std::vector<std::size_t> e = v.flaeche(f);
    // Edge along the bottom times edge going up points outward, because flaeche runs
    // counter-clockwise seen from outside.
    return Kreuz3(v.ecken[e[1]] - v.ecken[e[0]], v.ecken[e.back()] - v.ecken[e[0]]);
  };
  // The angle between outward normals is the turn out of the flat net, not the angle inside the
  // body: 0 would leave two faces in one plane, and a cube gives 90 degrees three times.
  v.seite = Winkel(normale(0), normale(1));
  v.a1 = Winkel(normale(0), {0, 0, -1});
  v.a2 = Winkel(normale(0), {0, 0, 1});
  return v;
}

struct TSeitenRef {
  std::size_t teil = kKeine, seite = kKeine;
  bool da() const { return teil != kKeine; }
  // Orders by piece, then side; the maps in Kleben and its choice of the smaller side of a pair
  // rest on this.
  auto operator<=>(const TSeitenRef&) const = default;
};

// The net's pieces and how they hang together in the plane.
struct TGefuege {
  // Only a reference, so the net must outlive this struct.
  const TNetz& netz;
  double tol;
  std::vector<std::size_t> koerperteile, laschen;
  // The first lateral face, which stays in the plane.
  std::size_t wurzel = kKeine;
  // Per piece and side: the piece across the fold, if any.
  std::vector<std::vector<TSeitenRef>> falz;
  std::vector<TLage> lage;
  // A base on no fold, cut out on its own and glued all round.
  std::vector<std::size_t> frei;

  TPunktD anfang(TSeitenRef r) const { return netz.teile[r.teil].seiten[r.seite].punkte.front(); }
  TPunktD ende(TSeitenRef r) const { return netz.teile[r.teil].seiten[r.seite].punkte.back(); }
  // The side of a body piece that runs from b to a.
  TSeitenRef gegen(TPunktD a, TPunktD b, std::size_t ausser) const {
    // Outlines run the same way round, so two neighbours pass their common side in opposite
    // directions. That is why the ends are compared crosswise; the first match is taken.
    for (const std::size_t t : koerperteile) {
      if (t == ausser) continue;
      for (std::size_t i = 0; i < netz.teile[t].seiten.size(); ++i)
        if (Laenge(anfang({t, i}) - b) <= tol && Laenge(ende({t, i}) - a) <= tol) return {t, i};
    }
    return {};
  }
};

// Sorts the pieces into body pieces and tabs and looks up the neighbour across each side. Legen
// fills wurzel, lage and frei later.
TGefuege Gefuege(const TNetz& netz, double tol) {
  TGefuege g{netz, tol, {}, {}, kKeine, {}, {}, {}};
  for (std::size_t t = 0; t < netz.teile.size(); ++t)
    (netz.teile[t].art == TTeilArt::Lasche ? g.laschen : g.koerperteile).push_back(t);
  // Sized for all pieces so that piece numbers index it directly; the rows of tabs stay empty.
  g.falz.resize(netz.teile.size());
  for (const std::size_t t : g.koerperteile) {
    g.falz[t].resize(netz.teile[t].seiten.size());
    for (std::size_t i = 0; i < netz.teile[t].seiten.size(); ++i)
      g.falz[t][i] = g.gegen(g.anfang({t, i}), g.ende({t, i}), t);
  }
  return g;
}

// The fold angle between two kinds of piece, in either order. Two bases share no edge on the body,
// which gives NaN; Legen reports that as a fault.
double Kippung(const TVielflach& v, TTeilArt a, TTeilArt b) {
  if (a == TTeilArt::Mantel && b == TTeilArt::Mantel) return v.seite;
  if (a != TTeilArt::Mantel) std::swap(a, b);
  if (a != TTeilArt::Mantel) return std::nan("");
  return b == TTeilArt::Grundflaeche ? v.a1 : v.a2;
}

// Turned about side r of its piece, away from the side the net is seen
// from, by w.
TLage UmSeite(const TGefuege& g, TSeitenRef r, double w) {
  // d is the side's direction at length 1, so the side must not have length zero.
  const TPunktD p = g.anfang(r), q = g.ende(r), d = (1 / Laenge(q - p)) * (q - p);
  return Drehung({p.x, p.y, 0}, {d.x, d.y, 0}, w);
}

// Each body piece placed by the folds from the first lateral face, which
// stays in the plane.
std::string Legen(TGefuege& g, const TVielflach& v) {
  const std::vector<TNetzteil>& teile = g.netz.teile;
  std::size_t& wurzel = g.wurzel;
  // The first lateral piece in the net's order becomes the root. The test against kKeine expects a
  // TGefuege that has not been through here before.
  for (const std::size_t t : g.koerperteile)
    if (teile[t].art == TTeilArt::Mantel && wurzel == kKeine) wurzel = t;
  if (wurzel == kKeine) return "no lateral face";
  g.lage.assign(teile.size(), TLage{});
  std::vector<bool> gelegt(teile.size(), false);
  std::vector<std::size_t> offen{wurzel};
  gelegt[wurzel] = true;
  // Walks the folds from the root with a stack; each piece is placed when first reached.
  while (!offen.empty()) {
    const std::size_t t = offen.back();
    offen.pop_back();
    for (std::size_t i = 0; i < g.falz[t].size(); ++i) {
      const TSeitenRef r = g.falz[t][i];
      // Skips open sides and the fold leading back to the piece it came from.
      if (!r.da() || gelegt[r.teil]) continue;
      const double w = Kippung(v, teile[t].art, teile[r.teil].art);
      if (std::isnan(w))
        return TFehler() << "pieces " << t << " and " << r.teil
                         << " share a fold but meet nowhere on the body";
      // The turn about the fold is done first, in the flat net's coordinates, and the neighbour's
      // own motion then carries the result along. In a cube's strip of four faces the turns thus
      // add up to 90, 180 and 270 degrees.
      g.lage[r.teil] = g.lage[t] * UmSeite(g, {t, i}, w);
      gelegt[r.teil] = true;
      offen.push_back(r.teil);
    }
  }
  // What the walk did not reach is either a stray lateral face, which is a fault, or a base cut
  // out on its own, for which VieleckFalten finds the place.
  for (const std::size_t t : g.koerperteile) {
    if (gelegt[t]) continue;
    if (teile[t].art == TTeilArt::Mantel) return TFehler() << "piece " << t << " hangs on no fold";
    g.frei.push_back(t);
  }
  return "";
}

// The motion that puts corner `ab` of the piece c and the next and the one
// before on the points x, y and z.
TLage Einpassen(const std::vector<TPunktD>& c, std::size_t ab, P3 x, P3 y, P3 z) {
  const std::size_t k = c.size();
  const TPunktD a = c[ab], b = c[(ab + 1) % k], d = c[(ab + k - 1) % k];
  // A right-handed frame at o: first axis towards x, second in the plane of y and square to the
  // first. The three points must not lie on one line.
  auto rahmen = [](P3 o, P3 x, P3 y) {
    const P3 e1 = (1 / Norm(x - o)) * (x - o);
    P3 e2 = (y - o) - Dot(y - o, e1) * e1;
    e2 = (1 / Norm(e2)) * e2;
    TLage l;
    l.spalten = {e1, e2, Kreuz3(e1, e2)};
    l.t = o;
    return l;
  };
  const TLage netz = rahmen({a.x, a.y, 0}, {b.x, b.y, 0}, {d.x, d.y, 0});
  // Takes net points into the piece's own frame and from there into the body's. Both frames are
  // right-handed and of unit length, so nothing is mirrored or scaled, and a piece of the wrong
  // size still shows up in Ecken.
  return rahmen(x, y, z) * netz.invers();
}

// The first lateral face's corner `ab` on B_0, the next on B_1.
TLage Einpassen(const std::vector<TPunktD>& c, std::size_t ab, const TVielflach& v) {
  const std::vector<std::size_t> f = v.flaeche(0);
  return Einpassen(c, ab, v.ecken[f[0]], v.ecken[f[1]], v.ecken[f.back()]);
}

// A base on no fold put on its face, with its corner `ab` on B_0 (T_0).
TLage Einpassen(const TGefuege& g, std::size_t t, std::size_t ab, const TVielflach& v) {
  const std::vector<TPunktD> c = g.netz.teile[t].umriss();
  const std::size_t n = static_cast<std::size_t>(v.n);
  // Seen from outside, that is from below, the a1 face runs backwards: with n = 4 the corner after
  // B_0 is B_3 and the one before it B_1. The a2 face, seen from above, runs forwards.
  if (g.netz.teile[t].art == TTeilArt::Grundflaeche)
    return Einpassen(c, ab, v.ecken[v.B(0)], v.ecken[v.B(n - 1)], v.ecken[v.B(1)]);
  return Einpassen(c, ab, v.ecken[v.T(0)], v.ecken[v.T(1)], v.ecken[v.T(n - 1)]);
}

// Every piece's corners on the body's, in the order of its faces.
std::string Ecken(const TGefuege& g, const TVielflach& v, const TLage& w, const TNetzWahl& wahl,
                  std::vector<std::vector<std::size_t>>& index) {
  const std::vector<TNetzteil>& teile = g.netz.teile;
  index.assign(teile.size(), {});
  std::vector<int> flaechen(static_cast<std::size_t>(v.n), 0);
  int grund = 0, deck = 0;
  const std::size_t n = static_cast<std::size_t>(v.n);
  for (const std::size_t t : g.koerperteile) {
    // Fold first, then move the folded whole onto the body.
    const TLage l = w * g.lage[t];
    for (const TPunktD& p : teile[t].umriss()) {
      const P3 q = l(p);
      // Finds the nearest body corner; only afterwards is its distance held against the tolerance.
      std::size_t beste = 0;
      for (std::size_t e = 1; e < v.ecken.size(); ++e)
        if (Norm(v.ecken[e] - q) < Norm(v.ecken[beste] - q)) beste = e;
      if (Norm(v.ecken[beste] - q) > g.tol)
        return TFehler() << "piece " << t << ": a corner folds to " << q
                         << ", no corner of the body";
      // Entry i belongs to outline corner i, where side i begins. Kleben reads the ends of a side
      // from entries i and i + 1.
      index[t].push_back(beste);
    }
    const std::vector<std::size_t>& x = index[t];
    // Compares each corner with its successor, so it doesn't matter where the outline starts. The
    // direction does matter: a face lying inside out fails.
    auto folge = [&](auto soll) {
      if (x.size() != n) return false;
      for (std::size_t i = 0; i < n; ++i)
        if (x[(i + 1) % n] != soll(x[i])) return false;
      return true;
    };
    if (teile[t].art == TTeilArt::Grundflaeche) {
      ++grund;
      // One step back round the ring: for n = 4, corner 0 must be followed by 3. A corner of the
      // upper ring yields kKeine, which no entry equals.
      if (!folge([&](std::size_t e) { return v.unten(e) ? v.B(e + n - 1) : kKeine; }))
        return TFehler() << "piece " << t << " (Grundfläche) does not fold onto the a1 face";
    } else if (teile[t].art == TTeilArt::Deckflaeche) {
      ++deck;
      // One step forward round the upper ring: for n = 4, corner 7 gives T(4), which is 4.
      if (!folge([&](std::size_t e) { return v.unten(e) ? kKeine : v.T(e - n + 1); }))
        return TFehler() << "piece " << t << " (Deckfläche) does not fold onto the a2 face";
    } else {
      bool gefunden = false;
      for (std::size_t f = 0; f < n && !gefunden; ++f) {
        const std::vector<std::size_t> soll = v.flaeche(f);
        if (soll.size() != x.size()) continue;
        // Tries each starting corner of the face, since the outline may begin at a different one.
        for (std::size_t s = 0; s < x.size() && !gefunden; ++s) {
          bool gleich = true;
          for (std::size_t i = 0; i < x.size(); ++i)
            gleich = gleich && x[i] == soll[(i + s) % x.size()];
          // Counts the face and sets the flag in one go; the flag ends both loops, so a piece
          // counts for one face only.
          if (gleich) gefunden = ++flaechen[f] > 0;
        }
      }
      if (!gefunden) return TFehler() << "piece " << t << " folds onto no lateral face";
    }
  }
  // The right number of pieces is not enough: two could lie on one face and leave another bare.
  for (std::size_t f = 0; f < n; ++f)
    if (flaechen[f] != 1)
      return TFehler() << "lateral face " << f << " covered " << flaechen[f] << " times";
  if (grund != (wahl.ohneGrundflaeche ? 0 : 1)) return TFehler() << grund << " Grundflächen";
  // A pyramid has no a2 face, so none is expected there whatever the choice says.
  if (deck != (wahl.ohneDeckflaeche || v.spitze ? 0 : 1))
    return TFehler() << deck << " Deckflächen";
  return "";
}

// The sides that are no fold: each meets one other but on an open rim;
// the tabs, one on each such pair, flat on the piece across when folded.
std::string Kleben(const TGefuege& g, const TVielflach& v, const TLage& w, const TNetzWahl& wahl,
                   const std::vector<std::vector<std::size_t>>& index) {
  const std::vector<TNetzteil>& teile = g.netz.teile;
  // Open sides keyed by the body corners they run between, direction included. Sides to be glued
  // together run opposite ways, so the partner stands under the reversed key. A cube's net with 5
  // folds leaves 24 - 10 = 14 open sides, hence 7 pairs.
  std::map<std::pair<std::size_t, std::size_t>, std::vector<TSeitenRef>> kanten;
  for (const std::size_t t : g.koerperteile)
    for (std::size_t i = 0; i < teile[t].seiten.size(); ++i)
      if (!g.falz[t][i].da())
        kanten[{index[t][i], index[t][(i + 1) % index[t].size()]}].push_back({t, i});
  std::map<TSeitenRef, TSeitenRef> partner;
  for (const auto& [kante, seiten] : kanten) {
    const auto gegen = kanten.find({kante.second, kante.first});
    const std::size_t zahl = gegen == kanten.end() ? 0 : gegen->second.size();
    for (const TSeitenRef& r : seiten) {
      // An edge lies on an open rim when both its corners belong to the ring whose base was left
      // out.
      const bool rand = (v.unten(kante.first) && v.unten(kante.second) && wahl.ohneGrundflaeche) ||
                        (!v.unten(kante.first) && !v.unten(kante.second) && wahl.ohneDeckflaeche);
      if (seiten.size() > 1 || zahl > 1 || (zahl == 0 && !rand))
        return TFehler() << "side " << r.seite << " of piece " << r.teil << " meets " << zahl
                         << " sides when folded";
      // The loop meets both sides of a pair, so partner holds each of them as key.
      if (zahl == 1) partner[r] = gegen->second.front();
    }
  }
  std::map<TSeitenRef, int> laschen;
  for (const std::size_t l : g.laschen) {
    const TSeite& fuss = teile[l].seiten.front();
    // The tab's first side is its foot and runs against the side it hangs on, so gegen finds it;
    // kKeine rules out no piece.
    const TSeitenRef r = g.gegen(fuss.punkte.front(), fuss.punkte.back(), kKeine);
    if (!r.da()) return TFehler() << "tab " << l << " hangs on no side";
    if (g.falz[r.teil][r.seite].da()) return TFehler() << "tab " << l << " on a fold";
    const auto p = partner.find(r);
    if (p == partner.end()) return TFehler() << "tab " << l << " on an open rim";
    // Counted under the smaller side, so that tabs on either side of the pair add up in one place.
    ++laschen[std::min(r, p->second)];
    // Folded as the piece across would be, it lies flat on it.
    const TSeitenRef q = p->second;
    const TLage lage =
        w * g.lage[r.teil] * UmSeite(g, r, Kippung(v, teile[r.teil].art, teile[q.teil].art));
    const TLage gegen = w * g.lage[q.teil];
    const std::vector<TPunktD> flaeche = teile[q.teil].umriss();
    for (const TPunktD& c : teile[l].umriss()) {
      // Carries the folded tab corner back into the flat coordinates of the piece across. There,
      // lying on it simply means z near 0 and a point within its outline.
      const P3 x = gegen.zurueck(lage(c));
      if (std::abs(x.z) > g.tol || !Innen(flaeche, {x.x, x.y}, g.tol))
        return TFehler() << "tab " << l << " folded does not lie on piece " << q.teil;
    }
  }
  for (const auto& [r, q] : partner) {
    // Visits each pair once, from its smaller side, which is also the key the tabs were counted
    // under.
    if (q < r) continue;
    const int zahl = laschen.count(r) ? laschen[r] : 0;
    if (zahl != (wahl.laschen ? 1 : 0))
      return TFehler() << "sides " << r.seite << " of piece " << r.teil << " and " << q.seite
                       << " of piece " << q.teil << " carry " << zahl << " tabs";
  }
  return "";
}

// Each mark's lines, folded with the faces they lie on, close into one
// polygon at one height.
std::string Marken(const TGefuege& g, const TLage& w, std::vector<double>& hoehen) {
  const std::vector<TNetzteil>& teile = g.netz.teile;
  for (std::size_t m = 0; m < g.netz.striche.size(); ++m) {
    std::vector<std::array<P3, 2>> strecken;
    for (const std::vector<TPunktD>& linie : g.netz.striche[m].linien) {
      // The middle decides the face: the ends lie on edges that two faces share and would fit
      // both.
      const TPunktD mitte = 0.5 * (linie.front() + linie.back());
      std::size_t auf = kKeine;
      for (const std::size_t t : g.koerperteile)
        if (teile[t].art == TTeilArt::Mantel && Innen(teile[t].umriss(), mitte, g.tol)) auf = t;
      if (auf == kKeine) return TFehler() << "mark " << m << ": a line on no lateral face";
      const TLage l = w * g.lage[auf];
      strecken.push_back({l(linie.front()), l(linie.back())});
    }
    if (strecken.empty()) return TFehler() << "mark " << m << " has no line";
    const double z = strecken.front()[0].z;
    for (const auto& s : strecken)
      for (const P3& p : s)
        if (std::abs(p.z - z) > g.tol) return TFehler() << "mark " << m << " is not level";
    // Along the polygon: from each end to the one other end there.
    auto naechste = [&](std::size_t i, int e, std::size_t& j, int& f) {
      int zahl = 0;
      for (std::size_t k = 0; k < strecken.size(); ++k)
        for (int x = 0; x < 2; ++x)
          if (k != i && Norm(strecken[k][static_cast<std::size_t>(x)] -
                             strecken[i][static_cast<std::size_t>(e)]) <= g.tol) {
            j = k;
            f = x;
            ++zahl;
          }
      return zahl == 1;
    };
    std::size_t i = 0, schritte = 0;
    int e = 1;
    do {
      std::size_t j = 0;
      int f = 0;
      if (!naechste(i, e, j, f)) return TFehler() << "mark " << m << " does not close";
      i = j;
      e = 1 - f;
      ++schritte;
    } while (i != 0 && schritte <= strecken.size());
    if (schritte != strecken.size() || e != 1)
      return TFehler() << "mark " << m << " is not one polygon";
    // The body stands with its a1 face at z = 0, so z is already the height above it.
    hoehen.push_back(z);
  }
  return "";
}

// Ecken must run first because it fills the index Kleben reads.
std::string Pruefen(TGefuege& g, const TVielflach& v, const TLage& w, const TNetzWahl& wahl,
                    std::vector<double>& hoehen) {
  std::vector<std::vector<std::size_t>> index;
  std::string f = Ecken(g, v, w, wahl, index);
  if (f.empty()) f = Kleben(g, v, w, wahl, index);
  if (f.empty()) {
    // Drops heights left over from an earlier attempt that failed midway through the marks.
    hoehen.clear();
    f = Marken(g, w, hoehen);
  }
  return f;
}

// The net doesn't say which corner of the root face is B_0, so each is tried, and for a loose base
// each of its n turns too: at most 4 * 4 = 16 attempts for a four-sided prism.
std::string VieleckFalten(const TNetz& netz, const TKoerper& k, const TNetzWahl& wahl, double tol,
                          std::vector<double>& hoehen) {
  const TVielflach v = Vielflach(k);
  TGefuege g = Gefuege(netz, tol);
  if (std::string f = Legen(g, v); !f.empty()) return f;
  if (g.frei.size() > 1) return "more than one piece on no fold";
  const std::vector<TPunktD> c = netz.teile[g.wurzel].umriss();
  // Which of the first face's corners is B_0, and of a free base's: the
  // first that fits.
  std::string erster;
  for (std::size_t ab = 0; ab < c.size(); ++ab) {
    const TLage w = Einpassen(c, ab, v);
    const std::size_t dreh = g.frei.empty() ? 1 : static_cast<std::size_t>(v.n);
    for (std::size_t r = 0; r < dreh; ++r) {
      // Ecken and Kleben put w in front of each position, so w is taken out beforehand and the
      // base ends up exactly where Einpassen set it.
      if (!g.frei.empty()) g.lage[g.frei[0]] = w.invers() * Einpassen(g, g.frei[0], r, v);
      const std::string f = Pruefen(g, v, w, wahl, hoehen);
      if (f.empty()) return "";
      // Keeps the fault of the first attempt to report if none fits.
      if (erster.empty()) erster = f;
    }
  }
  return erster;
}

}  // namespace

// Heights may already be filled in when a later check fails, so they count only if gut() holds.
TFaltung Falten(const TNetz& netz, const TKoerper& k, const TNetzWahl& wahl) {
  TFaltung f;
  if (!netz.da()) {
    f.fehler = "no net: " + netz.grund;
    return f;
  }
  // The tolerance grows with the body: a largest length of 10 gives 1e-8.
  const double tol = 1e-9 * std::max({k.a1, k.a2, k.h, k.s});
  f.fehler = Ueberlappung(netz, tol);
  if (!f.gut()) return f;
  f.fehler = k.Kegel ? KegelRollen(netz, k, wahl, tol, f.hoehen)
                     : VieleckFalten(netz, k, wahl, tol, f.hoehen);
  return f;
}

}  // namespace fm
