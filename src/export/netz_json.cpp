/*
 * Writes a net as one compact JSON object. NetzJson makes the same plan as the SVG picture and
 * hands it to a TSchreiber, which maps points, lengths and angles, so that data and picture agree.
 * The body's own measures bypass the plan and depend on the unit alone, so the scale does not
 * change them.
 */
#include "export/netz_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "view/netz_seiten.h"
#include "view/netz_zeichnen.h"

namespace fm {

// Matches the exact spelling, case included; an unknown name gives nullopt.
std::optional<TAnordnung> AnordnungNamens(std::string_view name) {
  for (const TAnordnungsname& n : kAnordnungsnamen)
    if (name == n.name) return n.anordnung;
  return std::nullopt;
}

const char* Anordnungsname(TAnordnung a) {
  for (const TAnordnungsname& n : kAnordnungsnamen)
    if (n.anordnung == a) return n.name;
  return "";
}

namespace {

constexpr double kGrad = 180 / 3.14159265358979323846;

const char* Artname(TTeilArt a) {
  switch (a) {
    case TTeilArt::Grundflaeche: return "Grundflaeche";
    case TTeilArt::Deckflaeche: return "Deckflaeche";
    case TTeilArt::Lasche: return "Lasche";
    case TTeilArt::Mantel: break;
  }
  return "Mantel";
}

class TSchreiber {
 public:
  // Keeps a reference to the plan, which must outlive the writer.
  explicit TSchreiber(const TSeitenplan& plan) : plan_(plan), abbildung_(BlattAbbildung(plan)) {}

  // As the SVG and the pages map it.
  QJsonArray punkt(TPunktD p) const {
    const TPunktD b = abbildung_.Pixel(p);
    return {b.x, b.y};
  }
  QJsonArray linie(const std::vector<TPunktD>& l) const {
    QJsonArray a;
    for (const TPunktD& p : l) a.append(punkt(p));
    return a;
  }
  double mm(double laenge) const { return laenge * plan_.mmJeEinheit; }
  // On the page y runs down: angles from the x axis towards the y axis.
  double grad(TPunktD v) const { return std::atan2(-v.y, v.x) * kGrad; }

  QJsonObject teil(const TNetzteil& t) const {
    QJsonObject o{{"art", Artname(t.art)}, {"punkte", linie(GezeichneterUmriss(t))}};
    std::vector<const TSeite*> boegen;
    // An arc needs a radius and at least three points, the fewest that fix a circle.
    for (const TSeite& s : t.seiten)
      if (s.radius > 0 && s.punkte.size() >= 3) boegen.push_back(&s);
    if (boegen.empty() || t.art == TTeilArt::Lasche) return o;
    // Bounded by arcs alone, the piece is a full circle.
    if (boegen.size() == t.seiten.size()) {
      const TKreis k = KreisDerSeite(*boegen.front());
      o["kreis"] = QJsonObject{{"mitte", punkt(k.mitte)}, {"r", mm(k.r)}};
      return o;
    }
    // The sector: its arcs about the apex, the outer one the longest radius.
    const auto [innen, aussen] =
        std::minmax_element(boegen.begin(), boegen.end(),
                            [](const TSeite* a, const TSeite* b) { return a->radius < b->radius; });
    const TKreis k = KreisDerSeite(**aussen);
    // Negated because the flip of y reverses the sense of rotation.
    const double weit = -Bogenwinkel(**aussen, k.mitte) * kGrad;
    const double a = grad((*aussen)->punkte.front() - k.mitte);
    // The sector is given with a rising angle, so a negative sweep starts at the arc's end: a = 30
    // and weit = -90 give -60, brought to 300. bis_grad is then 390, as it may pass 360.
    const double von = std::fmod(std::fmod(weit > 0 ? a : a + weit, 360) + 360, 360);
    o["sektor"] = QJsonObject{{"mitte", punkt(k.mitte)},
                              {"r_aussen", mm(k.r)},
                              {"r_innen", boegen.size() > 1 ? mm((*innen)->radius) : 0.0},
                              {"von_grad", von},
                              {"bis_grad", von + std::abs(weit)}};
    return o;
  }

 private:
  const TSeitenplan& plan_;
  TNetzAbbildung abbildung_;
};

}  // namespace

QByteArray NetzJson(const TNetz& netz, const TKoerper& k, TEinheit e, double massstab) {
  const TSeitenplan plan = Bildplan(netz, e, massstab);
  const TSchreiber w(plan);
  // The body's own lengths, not the picture's.
  const double mm = Millimeter(e);
  // A cone is told by 0 corners and has r1 and r2 in place of a1 and a2.
  QJsonObject koerper{{"ecken", k.Kegel ? 0 : k.Ecken},
                      {k.Kegel ? "r1" : "a1", mm * k.a1},
                      {k.Kegel ? "r2" : "a2", mm * k.a2},
                      {"h", mm * k.h},
                      {"hs", mm * k.hs},
                      {"s", mm * k.s}};
  QJsonArray teile, falze, striche;
  for (const TNetzteil& t : netz.teile) {
    teile.append(w.teil(t));
    // Folds marked as not to be drawn are left out.
    for (const TSeite& s : t.seiten)
      if (s.strich == TStrich::Falz && s.zeichnen) falze.append(w.linie(Gezeichnet(s)));
  }
  for (const TNetzStrich& s : netz.striche) {
    QJsonArray linien;
    for (const std::vector<TPunktD>& l : s.linien) linien.append(w.linie(l));
    striche.append(QJsonObject{{"text", QString::fromStdString(s.text)}, {"linien", linien}});
  }
  const QJsonObject o{{"einheit", "mm"},
                      {"massstab", massstab},
                      {"anordnung", Anordnungsname(netz.anordnung)},
                      {"koerper", koerper},
                      {"teile", teile},
                      {"falzlinien", falze},
                      {"eichstriche", striche}};
  // QJsonObject sorts its keys, so the order above is not the order in the output.
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace fm
