// The net on a canvas: fitted inside its margin, cut lines whole, folds in
// dashes, tab outlines in grey; and the measures written inside the pieces.
#include "view/netz_zeichnen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/netz_koerper.h"
#include "core/test_canvas.h"
#include "view/netz_seiten.h"

namespace fm {
namespace {

double Laenge(const test::TLinie& l) {
  return std::hypot(l.bis.x - l.von.x, l.bis.y - l.von.y);
}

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

TEST(NetzZeichnen, FittedCutWholeFoldsDashedTabsGrey) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    TNetzWahl wahl;
    wahl.laschen = f.laschen;
    const TNetz netz = Netz(f.k, wahl);
    test::AufnahmeCanvas c(600, 500);
    const int rand = 20;
    const TNetzAbbildung a = NetzEinpassen(netz, c.w, c.h, rand);
    NetzZeichnen(netz, c, a);
    ASSERT_FALSE(c.linien.empty());
    double schwarz = 0, grau = 0;
    for (const test::TLinie& l : c.linien) {
      for (TPunkt p : {l.von, l.bis}) {
        EXPECT_GE(p.x, rand - 1);
        EXPECT_LE(p.x, c.w - rand + 1);
        EXPECT_GE(p.y, rand - 1);
        EXPECT_LE(p.y, c.h - rand + 1);
      }
      (l.farbe == kGrau ? grau : schwarz) += Laenge(l);
    }
    // What should be there, in pixels: dashes cover 6 of every 10.
    double schnitt = 0, falz = 0, lasche = 0;
    int falze = 0;
    for (const TNetzteil& t : netz.teile)
      for (const TSeite& s : t.seiten) {
        if (!s.zeichnen) continue;
        double l = 0;
        for (std::size_t i = 1; i < s.punkte.size(); ++i)
          l += std::hypot(s.punkte[i].x - s.punkte[i - 1].x, s.punkte[i].y - s.punkte[i - 1].y);
        l *= a.pixelJeEinheit;
        (s.strich == TStrich::Schnitt ? schnitt : s.strich == TStrich::Falz ? falz : lasche) += l;
        falze += s.strich == TStrich::Falz;
      }
    // Only a circle touching its sector or rectangle at a point has none.
    EXPECT_EQ(falz > 0, f.k.Ecken > 0 || f.laschen);
    // Each fold begins with a whole dash, and pixels are whole.
    EXPECT_NEAR(schwarz, schnitt + 0.6 * falz, 0.02 * (schnitt + falz) + 4.0 * falze);
    EXPECT_NEAR(grau, lasche, 0.03 * lasche + 1e-9);
    EXPECT_EQ(grau > 0, f.laschen);
  }
}

// Fill marks in their own colour, drawn last so that no fold covers them,
// as long as they are; their labels beside the line, clear of it.
TEST(NetzZeichnen, FillMarksInTheirColourOverTheRest) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    TNetzWahl wahl;
    wahl.laschen = f.laschen;
    wahl.marken = {{0.2 * f.k.hs, "1 l"}, {0.8 * f.k.hs, "2 l"}};
    const TNetz netz = Netz(f.k, wahl);
    ASSERT_EQ(netz.striche.size(), 2u);
    test::AufnahmeCanvas c(600, 500);
    const TNetzAbbildung a = NetzEinpassen(netz, c.w, c.h, 20);
    NetzZeichnen(netz, c, a);
    ASSERT_FALSE(c.farben.empty());
    EXPECT_EQ(c.farben.back(), kEichstrichFarbe);
    double blau = 0, soll = 0;
    int stuecke = 0;
    for (const test::TLinie& l : c.linien) blau += l.farbe == kEichstrichFarbe ? Laenge(l) : 0;
    for (const TNetzStrich& s : netz.striche)
      for (const auto& linie : s.linien)
        for (std::size_t i = 1; i < linie.size(); ++i, ++stuecke)
          soll += std::hypot(linie[i].x - linie[i - 1].x, linie[i].y - linie[i - 1].y);
    EXPECT_NEAR(blau, soll * a.pixelJeEinheit, 1.0 * stuecke);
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

}  // namespace
}  // namespace fm
