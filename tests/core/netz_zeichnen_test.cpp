// The net as drawn: fitted inside its margin, every side of its kind at its
// length, arcs on their circles, fill marks last; and the measures written
// inside the pieces.
#include "view/netz_zeichnen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/netz_koerper.h"
#include "view/netz_seiten.h"

namespace fm {
namespace {

// The crossing rule, for points well inside.
bool Innen(TPunktD p, const std::vector<TPunktD>& u) {
  bool innen = false;
  for (std::size_t i = 0, j = u.size() - 1; i < u.size(); j = i++)
    if ((u[i].y > p.y) != (u[j].y > p.y) &&
        p.x < (u[j].x - u[i].x) * (p.y - u[i].y) / (u[j].y - u[i].y) + u[i].x)
      innen = !innen;
  return innen;
}

struct Fall {
  const char* name;
  TKoerper k;
  bool laschen;
};

const Fall kFaelle[] = {
    {"square frustum", test::NetzKoerper(4, 8, 3, 5), false},
    {"hexagonal frustum with tabs", test::NetzKoerper(6, 8, 3, 6), true},
    {"square pyramid", test::NetzKoerper(4, 8, 0, 4), true},
    {"cone frustum with tabs", test::NetzKoerper(0, 9, 6, 4), true},
    {"cylinder", test::NetzKoerper(0, 3, 3, 10), false},
};

double Laenge(const std::vector<TPunktD>& l) {
  double s = 0;
  for (std::size_t i = 1; i < l.size(); ++i) s += fm::Laenge(l[i] - l[i - 1]);
  return s;
}

// The lines as drawn: inside the margin, every side of its kind at its full
// length (an arc as long as the arc), the dashes left to the pen.
TEST(NetzZeichnen, FittedAndEverySideAtItsLength) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    TNetzWahl wahl;
    wahl.laschen = f.laschen;
    const TNetz netz = Netz(f.k, wahl);
    const double w = 600, h = 500, rand = 20;
    const TNetzAbbildung a = NetzEinpassen(netz, w, h, rand);
    const std::vector<TNetzZug> zuege = NetzZuege(netz, a);
    ASSERT_FALSE(zuege.empty());
    std::map<TLinienArt, double> gezeichnet, soll;
    for (const TNetzZug& z : zuege) {
      for (TPunktD p : z.punkte) {
        EXPECT_GE(p.x, rand - 1e-9);
        EXPECT_LE(p.x, w - rand + 1e-9);
        EXPECT_GE(p.y, rand - 1e-9);
        EXPECT_LE(p.y, h - rand + 1e-9);
      }
      gezeichnet[z.art] += Laenge(z.punkte);
    }
    for (const TNetzteil& t : netz.teile)
      for (const TSeite& s : t.seiten) {
        if (!s.zeichnen) continue;
        const TLinienArt art = s.strich == TStrich::Schnitt ? TLinienArt::Schnitt
                               : s.strich == TStrich::Falz  ? TLinienArt::Falz
                                                            : TLinienArt::Lasche;
        soll[art] += s.laenge * a.pixelJeEinheit;
      }
    for (const auto& [art, l] : soll)
      EXPECT_NEAR(gezeichnet[art], l, 1e-4 * l) << static_cast<int>(art);
    // Only a circle touching its sector or rectangle at a point has none.
    EXPECT_EQ(soll[TLinienArt::Falz] > 0, f.k.Ecken > 0 || f.laschen);
    EXPECT_EQ(gezeichnet[TLinienArt::Lasche] > 0, f.laschen);
  }
}

// An arc is drawn on its exact circle at kPunkteJeUmlauf points a turn,
// ending where the side ends: also the inner arc of a sector, which the
// net keeps as a polygon of tangents outside the hole.
TEST(NetzZeichnen, ArcsOnTheirCircleAtManyPoints) {
  for (const Fall& f : kFaelle) {
    if (!f.k.Kegel) continue;
    SCOPED_TRACE(f.name);
    for (const TNetzteil& t : Netz(f.k).teile)
      for (const TSeite& s : t.seiten) {
        if (s.radius <= 0) continue;
        const TKreis k = KreisDerSeite(s);
        const std::vector<TPunktD> p = Gezeichnet(s);
        EXPECT_EQ(p.front(), s.punkte.front());
        EXPECT_EQ(p.back(), s.punkte.back());
        const double weit = std::abs(Bogenwinkel(s, k.mitte));
        EXPECT_NEAR(weit * s.radius, s.laenge, 1e-9 * s.laenge);
        EXPECT_GE(static_cast<double>(p.size() - 1), weit / (2 * 3.14159265358979) * 720 - 1e-6);
        for (const TPunktD& q : p) EXPECT_NEAR(fm::Laenge(q - k.mitte), s.radius, 1e-9 * s.radius);
      }
  }
}

// Fill marks drawn last, so that no fold covers them, at their length; their
// labels beside the line, clear of it.
TEST(NetzZeichnen, FillMarksOverTheRest) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    TNetzWahl wahl;
    wahl.laschen = f.laschen;
    wahl.marken = {{0.2 * f.k.hs, "1 l"}, {0.8 * f.k.hs, "2 l"}};
    const TNetz netz = Netz(f.k, wahl);
    ASSERT_EQ(netz.striche.size(), 2u);
    const TNetzAbbildung a = NetzEinpassen(netz, 600, 500, 20);
    const std::vector<TNetzZug> zuege = NetzZuege(netz, a);
    std::size_t linien = 0;
    double soll = 0;
    for (const TNetzStrich& s : netz.striche)
      for (const auto& linie : s.linien) {
        ++linien;
        soll += Laenge(linie) * a.pixelJeEinheit;
      }
    ASSERT_GE(zuege.size(), linien);
    double blau = 0;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
      EXPECT_EQ(zuege[i].art == TLinienArt::Eichstrich, i >= zuege.size() - linien);
      if (zuege[i].art == TLinienArt::Eichstrich) blau += Laenge(zuege[i].punkte);
    }
    EXPECT_NEAR(blau, soll, 1e-9 * soll);
    // A label of 40 x 16 pixels: its box on one side of the line's tangent
    // at the label's place, short of the face's short edge.
    for (const TNetzStrich& s : netz.striche) {
      const double b = 40 / a.pixelJeEinheit, h = 16 / a.pixelJeEinheit;
      const TPunktD m = Beschriftungsmitte(s, b, h);
      double naechste = 1e300, fernste = -1e300;
      for (double dx : {-b / 2, b / 2})
        for (double dy : {-h / 2, h / 2}) {
          const double quer = (m.x + dx - s.ort.x) * s.seite.x + (m.y + dy - s.ort.y) * s.seite.y;
          naechste = std::min(naechste, quer);
          fernste = std::max(fernste, quer);
        }
      EXPECT_TRUE(naechste > 0 || fernste < 0) << s.text;
      EXPECT_LE(fernste, s.raum) << s.text;
    }
  }
}

TEST(NetzZeichnen, MeasuresAreWrittenInsideThePieces) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const TNetz netz = Netz(f.k);
    ASSERT_GE(netz.texte.size(), 3u);
    for (const TNetzText& t : netz.texte) {
      bool drin = false;
      for (const TNetzteil& teil : netz.teile) drin |= Innen(t.ort, teil.umriss());
      EXPECT_TRUE(drin) << t.mass.name;
    }
  }
}

// In the window's picture (the net fitted into 672 x 572 pixels inside a
// margin of 24), with a label of 7 pixels a character and 16 high, no two
// measures are written over each other: narrow faces put the pieces'
// labels close together.
TEST(NetzZeichnen, MeasuresDoNotCoverEachOther) {
  struct Schmal {
    const char* name;
    TKoerper k;
  };
  TKoerper hoch = test::NetzKoerper(4, 8, 3, 1);
  hoch.s = 100;
  hoch.hs = std::sqrt(100.0 * 100 - 2.5 * 2.5);
  hoch.h = std::sqrt(hoch.hs * hoch.hs - 2.5 * 2.5);
  const Schmal faelle[] = {
      {"60 corners", test::NetzKoerper(60, 8, 3, 6)},
      {"a1 8, a2 3, s 100", hoch},
      {"triangles, s 100", test::NetzKoerper(3, 8, 0, 99)},
      {"square frustum", test::NetzKoerper(4, 8, 3, 5)},
      {"cone frustum", test::NetzKoerper(0, 6, 3, 4)},
  };
  for (const Schmal& f : faelle)
    for (bool laschen : {false, true}) {
      SCOPED_TRACE(f.name);
      TNetzWahl wahl;
      wahl.laschen = laschen;
      const TNetz netz = Netz(f.k, wahl);
      ASSERT_TRUE(netz.da()) << netz.grund;
      const TNetzAbbildung a = NetzEinpassen(netz, 672, 572, 24);
      std::vector<std::pair<TPunktD, double>> kaesten;  // centre, half width
      for (const TNetzText& t : netz.texte) {
        const std::string text = Masstext(t.mass, ',', TEinheit::cm);
        kaesten.push_back({a.Pixel(t.ort), 3.5 * static_cast<double>(text.size())});
      }
      for (std::size_t i = 0; i < kaesten.size(); ++i)
        for (std::size_t j = i + 1; j < kaesten.size(); ++j) {
          const auto& [p, bp] = kaesten[i];
          const auto& [q, bq] = kaesten[j];
          EXPECT_FALSE(std::abs(p.x - q.x) < bp + bq && std::abs(p.y - q.y) < 16)
              << netz.texte[i].mass.name << " and " << netz.texte[j].mass.name;
        }
    }
}

// A fold of a huge body at true size: a bounded count of dashes, at once,
// however long; one of no finite length is drawn solid.
TEST(NetzZeichnen, AHugeFoldHasABoundedCountOfDashes) {
  for (const double l : {1e4, 1e9, 1e20, 1e300}) {
    SCOPED_TRACE(l);
    const std::vector<TNetzZug> g = Gestrichelt({{TLinienArt::Falz, {{0, 0}, {l, 0}, {l, l}}}});
    EXPECT_GT(g.size(), kStricheJeZug / 2);
    EXPECT_LE(g.size(), kStricheJeZug + 1);
    EXPECT_EQ(g.front().punkte.front(), (TPunktD{0, 0}));
  }
  const double unendlich = std::numeric_limits<double>::infinity();
  const std::vector<TNetzZug> g = Gestrichelt({{TLinienArt::Falz, {{0, 0}, {unendlich, 0}}}});
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].punkte.size(), 2u);
}

}  // namespace
}  // namespace fm

namespace fm {
namespace {

// In the window's picture (672 x 572 pixels inside a margin of 24), with
// labels of 7 pixels a character and 16 high: no label lies on a cut, fold
// or tab line or on another label, and each mark's label lies beside its
// own line, within one label height of it. Marks every tenth of the slant
// height crowd their labels where the picture is small.
TEST(NetzZeichnen, LabelsClearOfLinesAndOfEachOtherBesideTheirMarks) {
  struct Fall {
    const char* name;
    TKoerper k;
    int marken;
    bool schmal = false;
  };
  const Fall faelle[] = {
      {"square frustum, nine marks", test::NetzKoerper(4, 8, 3, 5), 9},
      {"square frustum turned over", test::NetzKoerper(4, 3, 8, 5), 9},
      {"hexagonal frustum, four marks", test::NetzKoerper(6, 6, 10, 8), 4},
      {"cone frustum, nine marks", test::NetzKoerper(0, 6, 3, 4), 9},
      {"cone, three marks", test::NetzKoerper(0, 5, 0, 6), 3},
      {"60 corners, three marks", test::NetzKoerper(60, 8, 3, 6), 3, true},
  };
  const TTextmass mass = [](const std::string& text) {
    return TPunktD{7.0 * static_cast<double>(text.size()), 16};
  };
  for (const Fall& f : faelle)
    for (bool laschen : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (laschen ? ", tabs" : ""));
      TNetzWahl wahl;
      wahl.laschen = laschen;
      for (int i = 1; i <= f.marken; ++i)
        wahl.marken.push_back({f.k.hs * i / (f.marken + 1), std::to_string(i) + " l"});
      const TNetz netz = Netz(f.k, wahl);
      ASSERT_TRUE(netz.da()) << netz.grund;
      const TNetzAbbildung a = NetzEinpassen(netz, 672, 572, 24);
      const std::vector<TNetzZug> zuege = NetzZuege(netz, a);
      const std::vector<TNetzLabel> labels =
          NetzBeschriftungen(netz, a, mass, ',', TEinheit::cm, zuege);
      ASSERT_EQ(labels.size(), netz.texte.size() + netz.striche.size());
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const TRechteckD k = Kasten(labels[i]);
        const bool schmal = f.schmal && labels[i].art == TLinienArt::Eichstrich;
        for (const TNetzZug& z : schmal ? std::vector<TNetzZug>{} : zuege)
          for (std::size_t j = 1; j < z.punkte.size() && z.art != TLinienArt::Eichstrich; ++j)
            ASSERT_FALSE(Trifft(z.punkte[j - 1], z.punkte[j], k))
                << labels[i].text << " on a line of kind " << static_cast<int>(z.art);
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          const TRechteckD m = Kasten(labels[j]);
          EXPECT_FALSE(k.x < m.x + m.b && m.x < k.x + k.b && k.y < m.y + m.h && m.y < k.y + k.h)
              << labels[i].text << " on " << labels[j].text;
        }
      }
      for (std::size_t i = 0; i < netz.striche.size(); ++i) {
        const TNetzLabel& l = labels[netz.texte.size() + i];
        const TRechteckD k = Kasten(l), nah{k.x - l.h, k.y - l.h, k.b + 2 * l.h, k.h + 2 * l.h};
        bool daneben = false;
        for (const std::vector<TPunktD>& linie : netz.striche[i].linien)
          for (std::size_t j = 1; j < linie.size(); ++j)
            daneben |= Trifft(a.Pixel(linie[j - 1]), a.Pixel(linie[j]), nah);
        EXPECT_TRUE(daneben) << l.text;
      }
    }
}

}  // namespace
}  // namespace fm

namespace fm {
namespace {

// Folds in dashes of the style's lengths (in mm), running on round a
// polyline's corners: a leg of two periods and 1 mm, then one of 3 mm,
// give two dashes, a third that turns the corner and a piece of a fourth;
// solid kinds pass as they are.
TEST(NetzZeichnen, FoldsInDashesOfTheStylesLengths) {
  const TLinienStil& stil = Stil(TLinienArt::Falz);
  ASSERT_EQ(stil.strich, 2);
  ASSERT_EQ(stil.luecke, 1.5);
  const std::vector<TNetzZug> linien = {
      {TLinienArt::Schnitt, {{0, 0}, {5, 0}, {5, 5}}},
      {TLinienArt::Falz, {{0, 0}, {8, 0}, {8, 3}}},
  };
  const std::vector<TNetzZug> g = Gestrichelt(linien);
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0].punkte, linien[0].punkte);
  const std::vector<std::vector<TPunktD>> soll = {
      {{0, 0}, {2, 0}}, {{3.5, 0}, {5.5, 0}}, {{7, 0}, {8, 0}, {8, 1}}, {{8, 2.5}, {8, 3}}};
  for (std::size_t i = 0; i < soll.size(); ++i) {
    EXPECT_EQ(g[i + 1].art, TLinienArt::Falz);
    ASSERT_EQ(g[i + 1].punkte.size(), soll[i].size()) << i;
    for (std::size_t j = 0; j < soll[i].size(); ++j) {
      EXPECT_NEAR(g[i + 1].punkte[j].x, soll[i][j].x, 1e-12) << i;
      EXPECT_NEAR(g[i + 1].punkte[j].y, soll[i][j].y, 1e-12) << i;
    }
  }
}

}  // namespace
}  // namespace fm
