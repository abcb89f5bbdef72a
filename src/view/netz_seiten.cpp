/*
 * Turns a net into measure texts and into a tiling of A4 pages. Seitenplan builds an upright and a
 * sideways plan with Plan and keeps the one with fewer pages; Bildplan, PassenderMassstab and
 * DruckbarerSeitenplan all go through it, so they share one page count. The TSeitenplan it returns
 * carries the fields, steps and offset from which Marken and InEinerSeite place things on the
 * sheet. Nothing is kept between calls.
 */
#include "view/netz_seiten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/fehler.h"
#include "calc/zahltext.h"

namespace fm {

std::string Masstext(const TNetzMass& m, char sep, TEinheit e) {
  std::string t = m.name + " = " + Zahltext(m.wert, sep);
  return m.art == TMassArt::Winkel ? t + "°" : t + " " + Einheitname(e);
}

std::string Massliste(const TNetz& netz, char sep, TEinheit e) {
  // Without a net its reason takes the place of the list.
  if (!netz.da()) return netz.grund;
  std::string text;
  for (const auto& [was, masse] : netz.masse) {
    text += was;
    for (std::size_t i = 0; i < masse.size(); ++i)
      text += (i == 0 ? ": " : ", ") + Masstext(masse[i], sep, e);
    text += '\n';
  }
  return text;
}

namespace {

// Pages along one side. A net beyond any printer (or not finite) counts as
// kZuViele, so that rows times columns stays an int.
constexpr int kZuViele = 30000;
// The first page covers a whole field, each further one a field less the overlap. With a field of
// 190 and an overlap of 10, a length of 400 gives ceil(210 / 180) = 2 further pages, so 3. A NaN
// fails both comparisons and ends at kZuViele.
int Anzahl(double laenge, double feld) {
  if (laenge <= feld) return 1;
  const double n = std::ceil((laenge - feld) / (feld - kUeberlappung));
  return n < kZuViele ? 1 + static_cast<int>(n) : kZuViele;
}

TSeitenplan Plan(const TNetz& netz, double mmJeEinheit, bool quer) {
  TSeitenplan p;
  p.quer = quer;
  p.seiteB = quer ? kA4Lang : kA4Kurz;
  p.seiteH = quer ? kA4Kurz : kA4Lang;
  // Upright this leaves 190 x 252 mm, sideways 277 x 165 mm.
  p.feld = {kSeitenrand, kSeitenrand, p.seiteB - 2 * kSeitenrand,
            p.seiteH - 2 * kSeitenrand - kFuss};
  p.mmJeEinheit = mmJeEinheit;
  p.netzMin = netz.min;
  p.netzMax = netz.max;
  p.netzB = netz.breite() * mmJeEinheit;
  p.netzH = netz.hoehe() * mmJeEinheit;
  // The counts need the field and the net's size in millimetres set above, and the offset below
  // needs the counts: a net 400 wide on 3 upright columns starts at (2 * 180 + 190 - 400) / 2 =
  // 75.
  p.spalten = Anzahl(p.netzB, p.feld.b);
  p.zeilen = Anzahl(p.netzH, p.feld.h);
  // Centred on the pages it needs.
  p.versatz = {((p.spalten - 1) * p.schrittB() + p.feld.b - p.netzB) / 2,
               ((p.zeilen - 1) * p.schrittH() + p.feld.h - p.netzH) / 2};
  return p;
}

}  // namespace

std::vector<TPunktD> TSeitenplan::Marken() const {
  std::vector<TPunktD> m;
  // Stops before the last column, as a mark belongs to a seam between two pages; a single page
  // gets none. The first upright seam has its crosses at x = 180 + 5 = 185.
  for (int s = 0; s + 1 < spalten; ++s)
    for (int z = 0; z < zeilen; ++z)
      m.push_back({(s + 1) * schrittB() + kUeberlappung / 2, z * schrittH() + feld.h / 2});
  for (int z = 0; z + 1 < zeilen; ++z)
    for (int s = 0; s < spalten; ++s)
      m.push_back({s * schrittB() + feld.b / 2, (z + 1) * schrittH() + kUeberlappung / 2});
  return m;
}

TPunktD InsRechteck(const TRechteckD& r, TPunktD mitte, double b, double h) {
  // Into [von, bis] with room for a half width each side; centred where
  // there is not room.
  auto hinein = [](double m, double halb, double von, double bis) {
    // Must come before the clamp, which is undefined when its lower bound exceeds its upper one.
    if (bis - von < 2 * halb) return (von + bis) / 2;
    return std::clamp(m, von + halb, bis - halb);
  };
  return {hinein(mitte.x, b / 2, r.x, r.x + r.b), hinein(mitte.y, h / 2, r.y, r.y + r.h)};
}

TPunktD InEinerSeite(const TSeitenplan& plan, TPunktD mitte, double b, double h) {
  TPunktD best = mitte;
  double weg = std::numeric_limits<double>::infinity();
  for (int z = 0; z < plan.zeilen; ++z)
    for (int s = 0; s < plan.spalten; ++s) {
      const TPunktD q = InsRechteck(plan.Ausschnitt(z, s), mitte, b, h);
      const double d = std::hypot(q.x - mitte.x, q.y - mitte.y);
      // Strictly less, so that on a tie the earlier page, row by row, wins.
      if (d < weg) {
        weg = d;
        best = q;
      }
    }
  return best;
}

TSeitenplan Seitenplan(const TNetz& netz, TEinheit e, double k) {
  const double f = Millimeter(e) / k;
  const TSeitenplan hoch = Plan(netz, f, false), quer = Plan(netz, f, true);
  return quer.seiten() < hoch.seiten() ? quer : hoch;
}

TSeitenplan Bildplan(const TNetz& netz, TEinheit e, double k) {
  TSeitenplan plan = Seitenplan(netz, e, k);
  plan.versatz = {0, 0};
  return plan;
}

// Doubles until a scale fits, then bisects over whole numbers: unten never fits, oben does. From k
// = 3 with 10 the smallest that fits, 6 fails and 12 fits, then 7 and 9 fail and 10 fits. Expects
// k > 0, or the doubling would not grow.
double PassenderMassstab(const TNetz& netz, TEinheit e, double k) {
  auto passt = [&](double m) { return Seitenplan(netz, e, m).seiten() <= kSeitenMax; };
  double unten = std::ceil(k);
  if (passt(unten)) return unten;
  double oben = unten * 2;
  while (!passt(oben)) {
    // No scale a double can hold makes it fit.
    if (!std::isfinite(oben)) return oben;
    oben *= 2;
  }
  while (oben - unten > 1) {
    const double mitte = std::floor((unten + oben) / 2);
    // Far beyond 2^53 the two are neighbours long before they are 1 apart.
    if (!(mitte > unten && mitte < oben)) break;
    (passt(mitte) ? oben : unten) = mitte;
  }
  return oben;
}

}  // namespace fm

namespace fm {

TSeitenplan DruckbarerSeitenplan(const TNetz& netz, TEinheit e, double k) {
  if (!netz.da()) throw TFehler("Kein Netz zum Drucken: " + netz.grund);
  // Written as a negation so that a NaN is refused too.
  if (!(k >= 1)) throw TFehler("Der Maßstab muss 1 : 1 oder kleiner sein");
  const TSeitenplan plan = Seitenplan(netz, e, k);
  if (plan.seiten() <= kSeitenMax) return plan;
  const double passend = PassenderMassstab(netz, e, k);
  // A scale of more than 18 digits helps nobody; beyond 2^63 it has no integer.
  if (!(passend < 1e18))
    throw TFehler("Das Netz ist zu groß zum Drucken: es bräuchte mehr als " +
                  std::to_string(kSeitenMax) + " Seiten bei jedem Maßstab bis 1 : 10^18.");
  // The scale is whole and below 10^18 here, so the cast to an integer loses nothing.
  throw TFehler("Das Netz bräuchte " + std::to_string(plan.seiten()) + " Seiten, mehr als " +
                std::to_string(kSeitenMax) + ". Beim Maßstab 1 : " +
                std::to_string(static_cast<long long>(passend)) + " passt es auf " +
                std::to_string(Seitenplan(netz, e, passend).seiten()) + " Seiten.");
}

}  // namespace fm
