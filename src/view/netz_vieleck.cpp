// The net of an n-gon's frustum, pyramid or prism in its three layouts:
// the fan about the apex, the row (a prism's only), and the star about the
// larger face.
#include <algorithm>
#include <cmath>
#include <limits>

#include "view/netz_bau.h"
#include "view/netz_laschen.h"

namespace fm::netz {

namespace {

// Two sides to be glued: piece and side of each.
struct TKlebung {
  std::size_t teilA, seiteA, teilB, seiteB;
};

struct TMantel {
  // Each face's corners counter-clockwise from its long edge: the long
  // edge's two ends, then the short edge's (one for a pyramid).
  std::vector<std::vector<TPunktD>> flaechen;
  std::size_t mitte = 0;  // the face the measures are written on
  std::size_t bein = 0;   // the face whose free leg carries s
};

// Corners b (the long sides' line) and t (the short sides'), each face
// from b[i], b[i+1], t[i+1], t[i], so that neighbours share a leg.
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
  TMantel mantel{{}, m, 0};
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
    mantel.flaechen.push_back({b[i], b[i + 1], t[i + 1], t[i]});
  return mantel;
}

// A prism's rectangles side by side, every a1 edge on one line: only
// there the row folds, and the marks run straight across.
TMantel Reihe(int n, double a, double s) {
  const std::size_t m = static_cast<std::size_t>(n / 2);
  TMantel mantel{{}, m, 0};
  for (int i = 0; i < n; ++i)
    mantel.flaechen.push_back({{i * a, 0}, {(i + 1) * a, 0}, {(i + 1) * a, s}, {i * a, s}});
  return mantel;
}

// Face k hinged on side k of the larger face p, outside it.
TMantel Stern(const std::vector<TPunktD>& p, double gross, double klein, double s) {
  const double d = (gross - klein) / 2, hs = std::sqrt((s - d) * (s + d));
  const std::size_t n = p.size();
  TMantel mantel{{}, 0, 1};
  for (std::size_t k = 0; k < n; ++k) {
    const TPunktD u = p[k], v = p[(k + 1) % n];
    const TPunktD e = (1 / Laenge(v - u)) * (v - u), o{e.y, -e.x};
    const TPunktD c2 = u + d * e + hs * o;
    const TPunktD c3 = klein == 0 ? c2 : v - d * e + hs * o;
    mantel.flaechen.push_back({v, u, c2, c3});
  }
  return mantel;
}

// Each mark straight across every face, at its distance from the face's
// long edge; labelled once, beside a face that carries no other measure.
void Vieleckstriche(TNetz& netz, const TMantel& m, const TGroessen& g, TAnordnung a) {
  const std::size_t n = m.flaechen.size();
  const std::size_t beschriftet = a == TAnordnung::Stern ? n / 2 : std::min(m.mitte + 1, n - 1);
  for (const TNetzMarke& marke : *g.marken) {
    const double x = VomLangenRand(marke, g, g.hs);
    if (std::isnan(x)) continue;
    const double f = x / g.hs;
    TNetzStrich s{{}, marke.text, {}, {}};
    for (std::size_t i = 0; i < n; ++i) {
      const std::vector<TPunktD>& c = m.flaechen[i];
      const TPunktD p = c[0] + f * (c[3] - c[0]), q = c[1] + f * (c[2] - c[1]);
      s.linien.push_back({p, q});
      if (i != beschriftet) continue;
      s.ort = 0.5 * (p + q);
      s.seite = Quer(q - p, 0.5 * (c[2] + c[3]) - s.ort);
      s.raum = g.hs - x;
    }
    netz.striche.push_back(std::move(s));
  }
}

// The sides to be glued. Faces first (0 to n - 1), then the larger and the
// smaller face where they are not open; each base hangs on face `an`,
// whose long edge (short edge) is its side 0. Going round a base, side j
// meets face an - j below (in the fan, an + j on top: the fan runs the
// other way round the top than the star).
std::vector<TKlebung> Klebungen(const TNetz& netz, const TGroessen& g, TAnordnung a, std::size_t an,
                                bool kleinFrei) {
  const std::size_t n = static_cast<std::size_t>(g.n);
  auto letzte = [&](std::size_t i) { return netz.teile[i].seiten.size() - 1; };
  std::vector<TKlebung> paare;
  if (a == TAnordnung::Stern)
    for (std::size_t k = 0; k < n; ++k) paare.push_back({k, letzte(k), (k + 1) % n, 1});
  else
    paare.push_back({0, letzte(0), n - 1, 1});
  std::size_t teil = n;
  if (!g.ohneGross) {
    if (a != TAnordnung::Stern)
      for (std::size_t j = 1; j < n; ++j) paare.push_back({teil, j, (an + n - j) % n, 0});
    ++teil;
  }
  if (g.klein > 0 && !g.ohneKlein)
    for (std::size_t j = kleinFrei ? 0 : 1; j < n; ++j)
      paare.push_back({teil, j, (a == TAnordnung::Stern ? an + n - j : an + j) % n, 2});
  return paare;
}

// One tab on each pair, on the first side where it fits, else on the
// second. The pairs left without.
std::vector<TKlebung> Laschen(TNetz& netz, const TGroessen& g, const std::vector<TKlebung>& paare) {
  std::vector<TKlebung> ohne;
  const double tol = 1e-9 * std::max(g.gross, g.s);
  const double breite = 0.3 * std::min(g.gross, g.s);
  // Room for every tab, so that the sides they are set on stay in place.
  netz.teile.reserve(netz.teile.size() + paare.size());
  TLaschen laschen(netz, tol);
  for (const TKlebung& p : paare) {
    const TNetzteil &a = netz.teile[p.teilA], &b = netz.teile[p.teilB];
    // Lengths far apart merge corners, and a face loses a side.
    if (p.seiteA >= a.seiten.size() || p.seiteB >= b.seiten.size()) continue;
    // Narrower than elsewhere where need be: a flat fan leaves its legs a
    // thin wedge.
    if (!laschen.setzen(a.seiten[p.seiteA], breite, &b, p.seiteB, 8))
      if (!laschen.setzen(b.seiten[p.seiteB], breite, &a, p.seiteA, 8)) ohne.push_back(p);
  }
  return ohne;
}

void Masse(TNetz& netz, const TGroessen& g, TAnordnung a) {
  const std::string n = std::to_string(g.n);
  const TNetzMass gross{g.nameGross, g.gross}, klein{g.nameKlein, g.klein}, s{"s", g.s},
      hs{"hs", g.hs};
  if (g.gross == g.klein)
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
  // The a1 face is the Grundfläche, turned over or not.
  auto name = [&](TTeilArt art) {
    return std::string(art == TTeilArt::Grundflaeche ? "Grundfläche" : "Deckfläche") +
           ": regelmäßiges " + n + "-Eck";
  };
  if (!g.ohneGross) netz.masse.push_back({name(g.artGross()), {gross}});
  if (g.klein > 0 && !g.ohneKlein) netz.masse.push_back({name(g.artKlein()), {klein}});
}

}  // namespace

int Vieleckmantel(TNetz& netz, const TGroessen& g, TAnordnung a, bool nurBein) {
  netz.anordnung = a;
  std::vector<TPunktD> stern;
  TMantel m;
  if (a == TAnordnung::Faecher) {
    m = Faecher(g.n, g.gross, g.klein, g.s);
  } else if (a == TAnordnung::Reihe) {
    m = Reihe(g.n, g.gross, g.s);
  } else {
    stern = RegelmaessigesVieleck({0, 0}, {g.gross, 0}, g.n);
    m = Stern(stern, g.gross, g.klein, g.s);
  }
  for (const auto& f : m.flaechen) netz.teile.push_back(Vieleckteil(TTeilArt::Mantel, f));
  // The star hangs on the larger face, the others hang it on the middle
  // face's long edge; the smaller face on that face's short edge.
  const std::vector<TPunktD>& mitte = m.flaechen[m.mitte];
  if (!g.ohneGross)
    netz.teile.push_back(Vieleckteil(
        g.artGross(),
        a == TAnordnung::Stern ? stern : RegelmaessigesVieleck(mitte[1], mitte[0], g.n)));
  if (g.klein > 0 && !g.ohneKlein)
    netz.teile.push_back(Vieleckteil(g.artKlein(), RegelmaessigesVieleck(mitte[3], mitte[2], g.n)));
  Masse(netz, g, a);

  const TNetzMass gross{g.nameGross, g.gross}, klein{g.nameKlein, g.klein}, s{"s", g.s},
      hs{"hs", g.hs};
  const TNetzteil& t = netz.teile[m.mitte];
  TextAnSeite(netz, t, mitte[0], mitte[1], gross);
  if (g.klein > 0) TextAnSeite(netz, t, mitte[2], mitte[3], klein);
  netz.texte.push_back({Mitte(t.umriss()), hs});
  // s on a free leg, where it crowds no other measure: above hs (at the
  // middle's height) and below a2, as narrow faces would put s and hs side
  // by side at one height.
  const std::vector<TPunktD>& erste = m.flaechen[m.bein];
  const TPunktD bein = erste.back() + 0.3 * (erste[0] - erste.back());
  netz.texte.push_back({bein + 0.25 * (Mitte(netz.teile[m.bein].umriss()) - bein), s});
  Vieleckstriche(netz, m, g, a);

  if (!g.laschen) return 0;
  // A fan nearly closed leaves the top no room for its tabs in the hole:
  // it is cut out beside the net, glued all round.
  const bool deck = g.klein > 0 && !g.ohneKlein && a == TAnordnung::Faecher;
  const double r = g.klein / (2 * std::sin(kPi / g.n)), breite = 0.3 * std::min(g.gross, g.s);
  auto frei = [&] {
    TPunktD rechts{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (const TNetzteil& t : netz.teile)
      for (const TPunktD& p : t.umriss())
        rechts = {std::max(rechts.x, p.x), std::min(rechts.y, p.y)};
    // Its side 0 at the bottom: it reaches its circumradius either side of
    // that side's middle.
    const TPunktD u = rechts + TPunktD{2 * breite + r - g.klein / 2, 0};
    netz.teile.back() =
        Vieleckteil(g.artKlein(), RegelmaessigesVieleck(u, u + TPunktD{g.klein, 0}, g.n));
  };
  // Where the hole is hardly wider than the top, tried in it only to no
  // avail.
  const bool eng = deck && g.s * g.klein / (g.gross - g.klein) < 1.1 * r;
  if (eng) frei();
  const std::size_t stuecke = netz.teile.size();
  std::vector<TKlebung> paare = Klebungen(netz, g, a, m.mitte, eng);
  // The fan's legs are glued first: alone, they tell whether it has room.
  if (nurBein) paare.resize(1);
  const std::vector<TKlebung> ohne = Laschen(netz, g, paare);
  const bool oben = std::any_of(ohne.begin(), ohne.end(),
                                [&](const TKlebung& p) { return p.teilA == stuecke - 1; });
  if (!deck || eng || !oben) return static_cast<int>(ohne.size());
  netz.teile.resize(stuecke);
  frei();
  return static_cast<int>(Laschen(netz, g, Klebungen(netz, g, a, m.mitte, true)).size());
}

}  // namespace fm::netz
