/*
 * Checks the screen points of a drawn solid against fixed numbers. Koerper packs edges, height and
 * angles into a TKoerper, Projektion::Aus turns it with a scale and the canvas size into
 * projection constants, and PunkteBauen lists the points from both. The tests rest on that list's
 * layout for n corners: n + 1 lower vertices with the first repeated, n + 1 upper ones, the lower
 * and upper centre, then the midpoints of the first lower and upper edge.
 */
#include "view/projektion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "test_canvas.h"

namespace fm {
namespace {

using ::testing::Each;
using ::testing::ElementsAreArray;

TKoerper Koerper(double a1, double a2, double h, double dreh, std::int32_t kipp) {
  TKoerper k;
  k.a1 = a1;
  k.a2 = a2;
  k.h = h;
  k.Drehwinkel = dreh;
  k.Kippwinkel = kipp;
  return k;
}

TEST(Projektion, WorkedExampleGivesItsPointsExactly) {
  const TKoerper k = Koerper(6, 3, 5, 0, 60);
  const Projektion p = Projektion::Aus(k, 10, 481, 497);
  EXPECT_NEAR(p.A, 16.2832, 1e-4);
  EXPECT_DOUBLE_EQ(p.B, std::sqrt(3.0));
  EXPECT_NEAR(p.T, -80.158, 1e-3);
  // The centre is cut to whole pixels, 481 / 2 = 240 and 497 / 2 = 248. The tilt of 60 also moves
  // the base down by 60 pixels, so its centre below is y = 248 + 60 = 308.
  EXPECT_EQ(p.cx, 240);
  EXPECT_EQ(p.cy, 248);

  const std::vector<TPunkt> erwartet = {{309, 274}, {309, 342}, {171, 342}, {171, 274}, {309, 274},
                                        {274, 211}, {274, 246}, {206, 246}, {206, 211}, {274, 211},
                                        {240, 308}, {240, 228}, {309, 308}, {274, 228}};
  EXPECT_THAT(PunkteBauen(k, 4, p), ElementsAreArray(erwartet));
}

TEST(Projektion, ListHasTwoNPlusSixEntriesWithRoomForFourMore) {
  const TKoerper k = Koerper(6, 3, 5, 30, 45);
  const Projektion p = Projektion::Aus(k, 10, 400, 300);
  for (std::int32_t n : {1, 2, 3, 4, 100, 10000}) {
    const std::vector<TPunkt> P = PunkteBauen(k, n, p);
    EXPECT_EQ(P.size(), 2 * static_cast<std::size_t>(n) + 6) << "n = " << n;
    // Spare capacity lets four more points be appended without a reallocation; n = 1 gives 8
    // entries and room for at least 12.
    EXPECT_GE(P.capacity(), 2 * static_cast<std::size_t>(n) + 10) << "n = " << n;
  }
}

TEST(Projektion, ScaleZeroPutsEveryPointOnTheLowerCentre) {
  const TKoerper k = Koerper(1e300, 7, 1e300, 33, 80);
  const Projektion p = Projektion::Aus(k, 0, 481, 497);
  EXPECT_EQ(p.Zoom, 0);
  EXPECT_EQ(p.A, 0);
  EXPECT_EQ(p.T, 0);
  EXPECT_THAT(PunkteBauen(k, 5, p), Each(TPunkt{240, 80 + 248}));
}

TEST(Projektion, UpperEdgeZeroGivesAnApexAtTheUpperCentre) {
  const TKoerper k = Koerper(8, 0, 4, 70, 70);
  const std::int32_t n = 4;
  const std::vector<TPunkt> P = PunkteBauen(k, n, Projektion::Aus(k, 10, 481, 497));
  const TPunkt spitze = P[2 * n + 3];
  // Without this check the loop would also pass for a solid collapsed into one point.
  EXPECT_NE(spitze, P[2 * n + 2]);
  for (std::int32_t i = n + 1; i <= 2 * n + 1; ++i) EXPECT_EQ(P[i], spitze) << "entry " << i;
  EXPECT_EQ(P[2 * n + 5], spitze);
}

TEST(Projektion, TiltZeroLooksFromStraightAbove) {
  const TKoerper k = Koerper(8, 3, 4, 20, 0);
  const Projektion p = Projektion::Aus(k, 10, 481, 497);
  EXPECT_EQ(p.T, 0);
  const std::vector<TPunkt> P = PunkteBauen(k, 6, p);
  EXPECT_EQ(P[2 * 6 + 2], P[2 * 6 + 3]);
}

TEST(Projektion, EdgeMidpointsLieHalfwayAlongTheFirstEdges) {
  const TKoerper k = Koerper(60, 30, 5, 10, 40);
  const std::int32_t n = 5;
  const std::vector<TPunkt> P = PunkteBauen(k, n, Projektion::Aus(k, 10, 481, 497));
  const auto halbwegs = [](TPunkt a, TPunkt b, TPunkt m) {
    // The points are whole pixels, so twice the midpoint can miss the sum of the two ends by a
    // little; exact equality would fail.
    return std::abs(a.x + b.x - 2 * m.x) <= 2 && std::abs(a.y + b.y - 2 * m.y) <= 2;
  };
  EXPECT_TRUE(halbwegs(P[0], P[1], P[2 * n + 4])) << P[0] << P[1] << P[2 * n + 4];
  EXPECT_TRUE(halbwegs(P[n + 1], P[n + 2], P[2 * n + 5])) << P[n + 1] << P[n + 2] << P[2 * n + 5];
}

// Coordinates beyond 32 bits are cut at the bound before they become integers,
// and the offsets saturate instead of wrapping.
TEST(Projektion, HugeCoordinatesAreClampedWithoutOverflow) {
  // The bound leaves room for the centre: g + 240 still fits in 32 bits. max32 + 248 does not, so
  // the last row expects max32 itself.
  constexpr std::int32_t g = 1000000000;
  constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
  // Infinity times a scale of 0 is NaN in plain arithmetic; that row expects the centre all the
  // same.
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    std::string name;
    double a, h;
    std::int32_t kipp, massstab;
    std::size_t eintrag;  // of the 14 entries of a square
    TPunkt erwartet;
  };
  // Lower vertex 0 lies at -45 degrees: right of and above the centre (240, 60 + 248).
  const Fall faelle[] = {
      {"huge edges", 1e300, 5, 60, 100, 0, {g + 240, -g + 60 + 248}},
      {"edges overflow to infinity", 1e308, 5, 60, 100, 0, {g + 240, -g + 60 + 248}},
      {"huge height", 1, 1e300, 60, 100, 11, {240, -g + 60 + 248}},
      {"infinite edges at scale 0", inf, 5, 60, 0, 0, {240, 60 + 248}},
      {"tilt beyond any bar", 1, 1, max32, 100, 10, {240, max32}},
  };
  for (const Fall& f : faelle) {
    const TKoerper k = Koerper(f.a, f.a, f.h, 0, f.kipp);
    const std::vector<TPunkt> P = PunkteBauen(k, 4, Projektion::Aus(k, f.massstab, 481, 497));
    EXPECT_EQ(P[f.eintrag], f.erwartet) << f.name;
  }
}

}  // namespace
}  // namespace fm
