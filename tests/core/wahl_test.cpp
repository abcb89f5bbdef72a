/*
 * Tests how Wahl turns ticks and corner count into flags, a debug string and captions. Each test
 * fills w.k and w.f of a Fenster, calls Wahl or Veraenderung and reads both back. Where
 * AuswahlAnzahl matters Wahl runs twice, as the count trails the flags by one call.
 */
#include "input/wahl.h"

#include <gtest/gtest.h>

#include "core/fenster.h"

namespace fm::test {
namespace {

TEST(Wahl, FlagsFollowCreationOrderAndCountLagsOneEvaluation) {
  Fenster w;
  w.k.Ecken = 4;
  w.tick({kA1, kA2, kH, kBlink, 12, 16, 0});
  Wahl(w.k, w.f);
  // The count describes the flags as the evaluation before found them.
  EXPECT_EQ(w.k.AuswahlAnzahl, 0);
  Wahl(w.k, w.f);
  EXPECT_EQ(w.k.AuswahlAnzahl, 3) << w.k;
  EXPECT_EQ(w.k.DebugText, "10000000111110001");
  EXPECT_EQ(w.f.caption(Beschriftung::debug), "10000000111110001");
  EXPECT_EQ(w.f.caption(Beschriftung::Gs1), "a&1");
  EXPECT_EQ(w.f.caption(Beschriftung::Gs2), "a&2");
}

TEST(Wahl, ConeModeAndBack) {
  Fenster w;
  w.k.Ecken = 0;
  w.tick({kA1, kA2, kH, kV});
  Wahl(w.k, w.f);
  // The second call gives the zero below its meaning, as a first call reports 0 even with ticks
  // set.
  Wahl(w.k, w.f);
  EXPECT_TRUE(w.k.Kegel);
  EXPECT_EQ(w.k.AuswahlAnzahl, 0) << "no limit of givens in cone mode";
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "Kegel");
  EXPECT_EQ(w.f.caption(Beschriftung::Gs1), "r1");
  EXPECT_EQ(w.f.caption(Beschriftung::Gs2), "r2");

  w.f.setCaption(Beschriftung::Feld, "a2 aus a1,h und V");
  w.k.Ecken = 6;
  Wahl(w.k, w.f);
  EXPECT_FALSE(w.k.Kegel);
  EXPECT_EQ(w.f.caption(Beschriftung::Feld), "a2 aus a1,h und V") << "leaving keeps the status";
  EXPECT_EQ(w.f.caption(Beschriftung::Gs1), "a&1");
}

TEST(Wahl, NegativeCornerCountBecomesThree) {
  Fenster w;
  w.k.Ecken = -5;
  Veraenderung(w.k, w.f);
  // Three and not zero, because zero corners would mean the cone.
  EXPECT_EQ(w.k.Ecken, 3);
  EXPECT_FALSE(w.k.Kegel);
}

}  // namespace
}  // namespace fm::test
