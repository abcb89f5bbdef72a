// The net at true size on A4 pages: how many, which orientation, the
// overlap, the check line, and that no point of the net is left off.
#include "view/netz_seiten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/fehler.h"
#include "core/netz_koerper.h"

namespace fm {
namespace {

// Zero corners makes NetzKoerper build the round body, so the next two arguments are radii here,
// not side lengths.
TKoerper Kegelstumpf(double r1, double r2, double h) {
  return test::NetzKoerper(0, r1, r2, h);
}

// With a2 = 0 the top shrinks to a point and the body is a full pyramid, as in the mm case below.
TKoerper Pyramidenstumpf(int n, double a1, double a2, double h) {
  return test::NetzKoerper(n, a1, a2, h);
}

struct Fall {
  const char* name;
  TKoerper k;
  TEinheit e;
  // The divisor in 1 : massstab, so 2 halves each length on paper.
  double massstab;
};

const Fall kFaelle[] = {
    {"cone frustum 9/6/4 cm", Kegelstumpf(9, 6, 4), TEinheit::cm, 1},
    {"cone frustum at 1:2", Kegelstumpf(9, 6, 4), TEinheit::cm, 2},
    {"hexagonal frustum in inches", Pyramidenstumpf(6, 5, 3, 7), TEinheit::Zoll, 1},
    {"small square pyramid in mm", Pyramidenstumpf(4, 30, 0, 40), TEinheit::mm, 1},
    {"bucket in dm", Kegelstumpf(1.5, 1.1, 3), TEinheit::dm, 1},
};

TEST(NetzSeiten, EveryPointOfTheNetIsOnAPage) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const TNetz netz = Netz(f.k);
    ASSERT_TRUE(netz.da());
    const TSeitenplan plan = Seitenplan(netz, f.e, f.massstab);
    EXPECT_EQ(plan.seiteB, plan.quer ? 297 : 210);
    // The plan measures in millimetres on paper: a net 30 cm wide at 1 : 2 gives 30 * 10 / 2 =
    // 150.
    EXPECT_NEAR(plan.netzB, netz.breite() * Millimeter(f.e) / f.massstab, 1e-9);
    for (const TNetzteil& t : netz.teile)
      for (const TSeite& s : t.seiten)
        for (const TPunktD& p : s.punkte) {
          // AufBlatt puts the point on one large sheet shared by all pages; Ausschnitt is the part
          // of that sheet a page shows, and AufSeite turns sheet into page coordinates.
          const TPunktD b = plan.AufBlatt(p);
          bool drauf = false;
          for (int z = 0; z < plan.zeilen; ++z)
            for (int sp = 0; sp < plan.spalten; ++sp) {
              // The search goes on after a hit, because a point in an overlap must be placed
              // correctly on each page that shows it. The tolerance keeps points on a border from
              // being lost to rounding.
              if (!plan.Ausschnitt(z, sp).enthaelt(b, 1e-9)) continue;
              // And where the page shows it, inside the area it prints.
              EXPECT_TRUE(plan.feld.enthaelt(plan.AufSeite(b, z, sp), 1e-9));
              drauf = true;
            }
          ASSERT_TRUE(drauf) << p.x << ", " << p.y;
        }
  }
}

TEST(NetzSeiten, PagesOverlapAndCoverTheNet) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const TNetz netz = Netz(f.k);
    const TSeitenplan plan = Seitenplan(netz, f.e, f.massstab);
    if (plan.spalten > 1) {
      // Right edge of the first page's part minus left edge of the second's.
      EXPECT_DOUBLE_EQ(plan.Ausschnitt(0, 0).x + plan.Ausschnitt(0, 0).b - plan.Ausschnitt(0, 1).x,
                       kUeberlappung);
    }
    // The pages together cover the net, and one fewer column or row would not.
    const double gesamtB = (plan.spalten - 1) * plan.schrittB() + plan.feld.b;
    const double gesamtH = (plan.zeilen - 1) * plan.schrittH() + plan.feld.h;
    EXPECT_GE(gesamtB, plan.netzB);
    EXPECT_GE(gesamtH, plan.netzH);
    if (plan.spalten > 1) {
      EXPECT_LT(gesamtB - plan.schrittB(), plan.netzB);
    }
    if (plan.zeilen > 1) {
      EXPECT_LT(gesamtH - plan.schrittH(), plan.netzH);
    }
    // Each alignment mark lies in the overlap of two pages.
    for (const TPunktD& m : plan.Marken()) {
      int seiten = 0;
      // Each enthaelt adds 0 or 1, so a mark where four pages meet would count 4 and fail.
      for (int z = 0; z < plan.zeilen; ++z)
        for (int s = 0; s < plan.spalten; ++s) seiten += plan.Ausschnitt(z, s).enthaelt(m);
      EXPECT_EQ(seiten, 2) << m.x << ", " << m.y;
    }
    // The check line is 100 mm on the page, below the net's area.
    EXPECT_DOUBLE_EQ(plan.pruefEnde().x - plan.pruefAnfang().x, 100);
    EXPECT_DOUBLE_EQ(plan.pruefEnde().y, plan.pruefAnfang().y);
    // Page y grows downwards, so a greater y is further down the paper.
    EXPECT_GT(plan.pruefAnfang().y, plan.feld.y + plan.feld.h);
    EXPECT_LT(plan.pruefAnfang().y, plan.seiteH - kSeitenrand + 1e-9);
  }
  const TNetz kegel = Netz(Kegelstumpf(9, 6, 4));
  const TSeitenplan eins = Seitenplan(kegel, TEinheit::cm, 1),
                    zwei = Seitenplan(kegel, TEinheit::cm, 2);
  EXPECT_GT(eins.seiten(), 1);
  EXPECT_LT(zwei.seiten(), eins.seiten()) << "1 : 2 needs fewer pages";
  // The sector's radius of 15 is then 15 mm instead of 150 mm.
  EXPECT_EQ(Seitenplan(kegel, TEinheit::mm, 1).seiten(), 1) << "the same numbers in mm fit on one";
}

TEST(NetzSeiten, TooManyPagesAreRefusedNamingAScaleThatFits) {
  const TNetz netz = Netz(Kegelstumpf(9, 6, 4));
  // Seitenplan only counts pages, even beyond the limit; the refusal comes from
  // DruckbarerSeitenplan. Without this excess at 1 : 1 the checks below would prove nothing.
  ASSERT_GT(Seitenplan(netz, TEinheit::m, 1).seiten(), kSeitenMax);
  const double k = PassenderMassstab(netz, TEinheit::m, 1);
  EXPECT_LE(Seitenplan(netz, TEinheit::m, k).seiten(), kSeitenMax);
  EXPECT_GT(Seitenplan(netz, TEinheit::m, k - 1).seiten(), kSeitenMax) << "the smallest that fits";
  // Caught by hand rather than with EXPECT_THROW, since the message must be read too.
  try {
    (void)DruckbarerSeitenplan(netz, TEinheit::m, 1);
    FAIL() << "not refused";
  } catch (const TFehler& e) {
    const std::string text = e.what();
    // The cast drops the decimals that std::to_string would write for a double, such as
    // "20.000000".
    EXPECT_NE(text.find("Maßstab 1 : " + std::to_string(static_cast<long long>(k))),
              std::string::npos)
        << text;
  }
  EXPECT_NO_THROW((void)DruckbarerSeitenplan(netz, TEinheit::m, k));
  // A net without pieces, carrying only its reason, must be refused with the same exception type.
  TNetz keins;
  keins.grund = "kein Körper";
  EXPECT_THROW((void)DruckbarerSeitenplan(keins, TEinheit::cm, 1), TFehler);
}

// Bodies of any size a double holds: a scale is found or refused at once.
TEST(NetzSeiten, HugeNetsEndInAnAnswer) {
  struct Fall {
    const char* name;
    double r;
    bool passt;  // a scale of at most 18 digits fits
  } const faelle[] = {
      {"a kilometre", 1e5, true},
      {"beyond 2^53", 1e17, true},
      {"1E150", 1e150, false},
      {"1E300", 1e300, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // All three lengths grow with r, so the shape stays the same and only the size is tested.
    const TNetz netz = Netz(Kegelstumpf(f.r, f.r / 2, f.r));
    // Also called for the sizes that are refused later, as it must return for them too. That k is
    // the smallest scale is not checked here: above 2^53 a double cannot hold every whole number,
    // so k - 1 may round back to k.
    const double k = PassenderMassstab(netz, TEinheit::dm, 1);
    if (f.passt) {
      EXPECT_LE(Seitenplan(netz, TEinheit::dm, k).seiten(), kSeitenMax);
      EXPECT_NO_THROW((void)DruckbarerSeitenplan(netz, TEinheit::dm, k));
    } else {
      try {
        (void)DruckbarerSeitenplan(netz, TEinheit::dm, 1);
        FAIL() << "not refused";
      } catch (const TFehler& e) {
        EXPECT_NE(std::string(e.what()).find("zu groß"), std::string::npos) << e.what();
      }
    }
  }
}

TEST(NetzSeiten, MeasuresAsText) {
  const TNetz netz = Netz(Kegelstumpf(9, 6, 4));
  const std::string text = Massliste(netz, ',', TEinheit::cm);
  // By hand: s = sqrt(3² + 4²) = 5, R = 5 * 9 / (9 - 6) = 15, R − s = 10, and the angle is 360° *
  // 9 / 15 = 216°.
  for (const char* teil : {"Kreisringausschnitt: R = 15,00 cm, R − s = 10,00 cm, Winkel = 216,00°",
                           "Grundkreis: r1 = 9,00 cm", "Deckkreis: r2 = 6,00 cm"})
    EXPECT_NE(text.find(teil), std::string::npos) << text;
  // The unit is only a label: the same 15 appears with Zoll as with cm, unconverted, and the
  // character passed becomes the decimal separator.
  EXPECT_NE(Massliste(netz, '.', TEinheit::Zoll).find("R = 15.00 Zoll"), std::string::npos);
}

}  // namespace
}  // namespace fm
