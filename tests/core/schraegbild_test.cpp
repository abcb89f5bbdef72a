// The oblique figure: its hidden lines against a ray cast through the body
// as half-spaces, the true-size front and halved 45° depth, the marks and
// labels of exactly the given quantities, the box, and degenerate bodies.
#include "view/schraegbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>

#include "core/netz_koerper.h"

namespace fm {
namespace {

constexpr double kPi = std::numbers::pi;
const double kQ = std::sqrt(2.0) / 4;  // ½·cos 45°

struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
P3 operator-(P3 a, P3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
P3 operator*(double f, P3 a) {
  return {f * a.x, f * a.y, f * a.z};
}
double Punkt(P3 a, P3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Keeps x and z in true size and adds kQ·y to both picture axes, so a unit step in depth becomes
// (0.354, 0.354), which has length 0.5 and rises at 45°. The expected edges are projected here
// rather than with Schraegbildpunkt, so that they stay independent of the code under test.
TPunktD Bild(P3 p) {
  return {p.x + kQ * p.y, p.z + kQ * p.y};
}

double Abstand(TPunktD a, TPunktD b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// n·p <= d inside.
struct Halbraum {
  P3 n;
  double d = 0;
};

// A planar face's outward half-space by Newell's normal, which stands
// repeated corners (a pyramid's apex), turned away from a point inside.
Halbraum Flaeche(const std::vector<P3>& ecken, P3 innen) {
  P3 n;
  for (std::size_t i = 0; i < ecken.size(); ++i) {
    const P3 a = ecken[i], b = ecken[(i + 1) % ecken.size()];
    // Two equal neighbouring corners contribute the zero vector here, so a face that shrinks to a
    // triangle at an apex still gets its normal from the remaining sides.
    n = n + P3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
  }
  double d = Punkt(n, ecken[0]);
  // Normal and offset must change sign together; turning only one of them would describe a
  // different plane.
  if (Punkt(n, innen) > d) n = -1 * n, d = -d;
  return {n, d};
}

// The frustum between two regular m-gons of circumradius R1 (z = 0) and R2
// (z = h), corner i at angle w0 + 2πi/m.
std::vector<Halbraum> Koerperraeume(int m, double R1, double R2, double h, double w0) {
  const P3 innen{0, 0, h / 2};
  std::vector<Halbraum> r{{{0, 0, -1}, 0}, {{0, 0, 1}, h}};
  auto ecke = [&](double R, int i, double z) {
    const double w = w0 + 2 * kPi * i / m;
    return P3{R * std::cos(w), R * std::sin(w), z};
  };
  for (int i = 0; i < m; ++i)
    r.push_back(
        Flaeche({ecke(R1, i, 0), ecke(R1, i + 1, 0), ecke(R2, i + 1, h), ecke(R2, i, h)}, innen));
  return r;
}

// Whether the ray from p towards the viewer runs through the inside for
// more than tol: the clipped interval of the ray against every half-space.
bool Verdeckt(P3 p, const std::vector<Halbraum>& raeume, double tol) {
  const P3 v{kQ, -1, kQ};
  double t0 = 0, t1 = std::numeric_limits<double>::infinity();
  for (const Halbraum& r : raeume) {
    const double nenner = Punkt(r.n, v), zaehler = r.d - Punkt(r.n, p);
    // A ray parallel to the plane never crosses it: it is outside for its whole length or not
    // limited by this half-space at all.
    if (std::abs(nenner) < 1e-15) {
      if (zaehler < 0) return false;
      continue;
    }
    const double t = zaehler / nenner;
    // A positive denominator means the ray is heading out of the half-space and bounds the
    // interval from above; a negative one means it is heading in. If the ray misses the body, t1
    // ends up below t0 and the result is false.
    if (nenner > 0)
      t1 = std::min(t1, t);
    else
      t0 = std::max(t0, t);
  }
  return t1 - t0 > tol;
}

// For n >= 3 a1 and a2 are the edge lengths of base and top, for n = 0 their radii. A zero turns
// that end into an apex.
struct Form {
  const char* name;
  double a1, a2, h;
};

const Form kFormen[] = {
    {"flach", 10, 6, 1},     {"hoch", 4, 2, 20},
    {"umgedreht", 3, 8, 5},  {"Pyramide", 6, 0, 5},
    {"Prisma", 5, 5, 7},     {"flach_umgedreht", 2, 10, 0.5},
    {"auf_Spitze", 0, 6, 4}, {"flache_Pyramide", 9, 0, 0.4},
};

// 0 selects the cone, the other values the number of base corners.
const int kEcken[] = {0, 3, 4, 6, 12};

// The pointers refer into b.strecken, so b must outlive the result and its list must not change
// meanwhile.
std::vector<const TStrecke*> Kanten(const TSchraegbild& b) {
  std::vector<const TStrecke*> k;
  for (const TStrecke& s : b.strecken)
    if (s.art == TStrecke::Kante) k.push_back(&s);
  return k;
}

// Builds the expected edges from the measurements alone and looks each one up in the figure. The
// circumradius is a / (2·sin(π/n)), and w0 places corners 0 and 1 symmetrically about -90°, which
// makes edge 0 the level front edge. For n = 4 and a1 = 6, R1 is 4.243 and that edge runs from
// (-3, -3) to (3, -3).
void VieleckPruefen(const TSchraegbild& bild, int n, const Form& f) {
  const double R1 = f.a1 / (2 * std::sin(kPi / n)), R2 = f.a2 / (2 * std::sin(kPi / n));
  const double w0 = -kPi / 2 - kPi / n, skala = std::max({f.a1, f.a2, f.h});
  const auto raeume = Koerperraeume(n, R1, R2, f.h, w0);
  auto ecke = [&](double R, int i, double z) {
    const double w = w0 + 2 * kPi * i / n;
    return P3{R * std::cos(w), R * std::sin(w), z};
  };
  std::vector<std::pair<P3, P3>> kanten;
  // An end that is an apex has no edges of its own, so a frustum yields 3n edges and a pyramid 2n.
  // The lateral edges exist in both cases.
  for (int i = 0; i < n; ++i) {
    if (f.a1 > 0) kanten.push_back({ecke(R1, i, 0), ecke(R1, i + 1, 0)});
    if (f.a2 > 0) kanten.push_back({ecke(R2, i, f.h), ecke(R2, i + 1, f.h)});
    kanten.push_back({ecke(R1, i, 0), ecke(R2, i, f.h)});
  }
  const auto figur = Kanten(bild);
  // The search below would not notice a surplus edge in the figure; the count does.
  EXPECT_EQ(figur.size(), kanten.size());
  for (const auto& [a, b] : kanten) {
    const TPunktD pa = Bild(a), pb = Bild(b);
    const TStrecke* gefunden = nullptr;
    // The figure may list an edge in either direction, so both pairings of the ends count as a
    // match.
    for (const TStrecke* s : figur)
      if ((Abstand(s->a, pa) < 1e-9 * skala && Abstand(s->b, pb) < 1e-9 * skala) ||
          (Abstand(s->a, pb) < 1e-9 * skala && Abstand(s->b, pa) < 1e-9 * skala))
        gefunden = s;
    // Must be an ASSERT, because the pointer is dereferenced below. It leaves only this function,
    // and the caller goes on with the next body.
    ASSERT_NE(gefunden, nullptr) << "edge (" << pa.x << ", " << pa.y << ") - (" << pb.x << ", "
                                 << pb.y << ")";
    // An edge carries one visibility flag for its whole length, so all three samples have to agree
    // with it. The corners are left out because further faces meet there.
    for (double t : {0.25, 0.5, 0.75})
      EXPECT_EQ(gefunden->sichtbar, !Verdeckt(a + t * (b - a), raeume, 1e-7 * skala))
          << "edge (" << pa.x << ", " << pa.y << ") - (" << pb.x << ", " << pb.y << ") at " << t;
  }
}

// A point of the picture back on the circle of radius r in height z, as
// its angle, or NaN if it is not on it.
double AufKreis(TPunktD p, double r, double z) {
  const double y = (p.y - z) / kQ, x = p.x - kQ * y;
  if (std::abs(std::hypot(x, y) - r) > 1e-9 * std::max(1.0, r))
    return std::numeric_limits<double>::quiet_NaN();
  return std::atan2(y, x);
}

// Sorts the figure's edges into chords of the two rims and generators, and checks each kind on its
// own terms. How finely the rims are divided is left to the figure.
void KegelPruefen(const TSchraegbild& bild, const Form& f) {
  const double skala = std::max({f.a1, f.a2, f.h});
  // The cone in 3600 tangent planes, circumscribed.
  constexpr int m = 3600;
  // Widening the circumradius by 1/cos(π/m) puts the middle of each side exactly on the true
  // circle. The excess at the corners is about 4e-7 of the radius, which is one reason the
  // tolerance below is far wider than the one for polygons.
  const double aus = 1 / std::cos(kPi / m);
  const auto raeume = Koerperraeume(m, f.a1 * aus, f.a2 * aus, f.h, 0);
  int umriss = 0;
  for (const TStrecke* s : Kanten(bild)) {
    bool rand = false;
    for (auto [r, z] : {std::pair{f.a1, 0.0}, std::pair{f.a2, f.h}}) {
      const double wa = AufKreis(s->a, r, z), wb = AufKreis(s->b, r, z);
      if (std::isnan(wa) || std::isnan(wb)) continue;
      // The sample is the middle of the arc, not of the chord, since the chord's middle lies
      // inside the body. For ends at 175° and -175° the plain mean is 0°, on the opposite side;
      // adding 180° corrects it.
      double mitte = (wa + wb) / 2;
      if (std::abs(wa - wb) > kPi) mitte += kPi;  // across ±180°
      const P3 p{r * std::cos(mitte), r * std::sin(mitte), z};
      EXPECT_EQ(s->sichtbar, !Verdeckt(p, raeume, 1e-4 * skala))
          << (z == 0 ? "lower" : "upper") << " rim at " << mitte * 180 / kPi << "°";
      rand = true;
      break;
    }
    if (rand) continue;
    // A generator of the outline: seen, and the whole figure on one side.
    ++umriss;
    EXPECT_TRUE(s->sichtbar);
    {
      // Collects the greatest distance of the figure's points to either side of the generator's
      // line. The smaller of the two is zero when everything lies on one side, so 4 and 0 pass
      // while 4 and 2 fail.
      double links = 0, rechts = 0;
      const TPunktD r = s->b - s->a;
      for (const TStrecke* t : Kanten(bild))
        for (TPunktD p : {t->a, t->b}) {
          const double k = Kreuz(r, p - s->a) / Laenge(r);
          links = std::max(links, k), rechts = std::min(rechts, k);
        }
      EXPECT_LT(std::min(links, -rechts), 1e-9 * skala) << "outline cuts the figure";
    }
  }
  // Along the viewing direction the top circle is shifted by 3h against the base. If that is less
  // than the difference of the radii, one circle's picture lies within the other's and no outline
  // generator exists: "flach" has 3 < 4. "hoch" has 60 > 2 and therefore two.
  EXPECT_TRUE(umriss == 0 || umriss == 2) << umriss;
}

TEST(Schraegbild, HiddenLinesAgreeWithARayCast) {
  for (int n : kEcken)
    for (const Form& f : kFormen) {
      SCOPED_TRACE(std::string(f.name) + ", n = " + std::to_string(n));
      const TSchraegbild bild = Schraegbild(test::NetzKoerper(n, f.a1, f.a2, f.h));
      ASSERT_TRUE(bild.da()) << bild.grund;
      if (n == 0)
        KegelPruefen(bild, f);
      else
        VieleckPruefen(bild, n, f);
    }
}

TEST(Schraegbild, SomeEdgesAreHiddenAndTheFrontIsSeen) {
  // A guard against a ray cast and a figure that agree on nothing hidden.
  const TSchraegbild b = Schraegbild(test::NetzKoerper(4, 6, 4, 5));
  const auto k = Kanten(b);
  // The viewer looks from the front, right and above, so the hidden edges are the three that meet
  // in the lower back left corner.
  EXPECT_EQ(std::count_if(k.begin(), k.end(), [](auto* s) { return !s->sichtbar; }), 3);
}

TEST(Schraegbild, FrontInTrueSizeDepthHalvedAt45Degrees) {
  // Taking the difference to the origin's picture leaves the depth step alone, whatever the origin
  // maps to.
  const TPunktD t = Schraegbildpunkt(0, 1, 0) - Schraegbildpunkt(0, 0, 0);
  EXPECT_NEAR(Laenge(t), 0.5, 1e-12);
  EXPECT_NEAR(std::atan2(t.y, t.x), kPi / 4, 1e-12);

  TSchraegbildWahl w;
  w.a1 = {true, "a1"};
  w.a2 = {true, "a2"};
  for (int n : {3, 4, 5, 6, 12}) {
    SCOPED_TRACE(n);
    const TSchraegbild b = Schraegbild(test::NetzKoerper(n, 6, 2.5, 4), w);
    for (const TStrecke& s : b.strecken) {
      if (s.art != TStrecke::Masslinie) continue;
      EXPECT_NEAR(Abstand(s.a, s.b), s.name == "a1" ? 6 : 2.5, 1e-12) << s.name;
      EXPECT_NEAR(s.a.y, s.b.y, 1e-12) << s.name << " is not level";
    }
  }
  // The cuboid's depth edges: four of them, half of a1, rising at 45°.
  const TSchraegbild b = Schraegbild(test::NetzKoerper(4, 6, 6, 3));
  int tiefe = 0;
  for (const TStrecke& s : b.strecken) {
    const TPunktD d = s.b - s.a;
    // The length alone is not enough, because the upright edges also measure 3. The slope
    // separates them, and the product of the components is positive for a rising edge in whichever
    // direction it is stored.
    if (std::abs(Laenge(d) - 3) < 1e-9 && std::abs(std::abs(d.x) - std::abs(d.y)) < 1e-9 &&
        d.x * d.y > 0)
      ++tiefe;
  }
  EXPECT_EQ(tiefe, 4);
}

TEST(Schraegbild, ConeRadiusAndDiameterInTrueSize) {
  struct Fall {
    const char* name;
    bool d1, d2;
  };
  for (const Fall& f : {Fall{"Radien", false, false}, Fall{"Durchmesser", true, true}}) {
    SCOPED_TRACE(f.name);
    TSchraegbildWahl w;
    w.a1 = {true, "unten"};
    w.a2 = {true, "oben"};
    w.d1 = f.d1, w.d2 = f.d2;
    const TSchraegbild b = Schraegbild(test::NetzKoerper(0, 5, 2, 6), w);
    int marken = 0;
    for (const TStrecke& s : b.strecken) {
      if (s.art != TStrecke::Masslinie) continue;
      ++marken;
      const bool unten = s.name.back() == '1';
      // The expected length follows from the line's name: the last character chooses base or top,
      // the first doubles the radius for a diameter. So "d1" must measure 10 and "r2" must measure
      // 2.
      EXPECT_NEAR(Abstand(s.a, s.b), (unten ? 5 : 2) * (s.name[0] == 'd' ? 2 : 1), 1e-12);
      EXPECT_EQ(s.name[0], f.d1 ? 'd' : 'r');
      // The base's inside lies behind the mantle, the top's in front.
      EXPECT_EQ(s.sichtbar, !unten) << s.name;
    }
    EXPECT_EQ(marken, 2);
  }
}

// Names and texts are separate: the text is passed through as given, while the name identifies the
// quantity, and for a cone a1 and a2 are named r1 and r2.
TEST(Schraegbild, LabelsForExactlyTheGivenQuantities) {
  struct Fall {
    const char* name;
    int n;
    std::vector<std::string> gegeben;
    std::set<std::string> marken;  // names of the marked lines
  };
  const Fall faelle[] = {
      {"nichts", 6, {}, {}},
      {"a1 a2 h", 6, {"a1", "a2", "h"}, {"a1", "a2", "h"}},
      {"a1 hs s", 3, {"a1", "hs", "s"}, {"a1", "hs", "s"}},
      {"alle", 4, {"a1", "a2", "h", "hs", "s"}, {"a1", "a2", "h", "hs", "s"}},
      {"Kegel r1 r2 h", 0, {"a1", "a2", "h"}, {"r1", "r2", "h"}},
      {"Kegel s hs", 0, {"s", "hs"}, {"s", "hs"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchraegbildWahl w;
    std::set<std::string> texte;
    for (const std::string& g : f.gegeben) {
      // Binds to the chosen member of w, so the assignment below switches on exactly that
      // quantity. Any name not listed ends up at s.
      TSchraegbildMass& m = g == "a1"   ? w.a1
                            : g == "a2" ? w.a2
                            : g == "h"  ? w.h
                            : g == "hs" ? w.hs
                                        : w.s;
      m = {true, g + " = 3 cm"};
      texte.insert(m.text);
    }
    const TSchraegbild b = Schraegbild(test::NetzKoerper(f.n, 8, 3, 6), w);
    std::set<std::string> ist, namen, linien;
    for (const TSchraegText& t : b.texte) {
      ist.insert(t.text);
      namen.insert(t.name);
      EXPECT_NEAR(Laenge(t.seite), 1, 1e-12);
    }
    EXPECT_EQ(ist, texte);
    // The sets swallow duplicates; only the count reveals a label that was output twice.
    EXPECT_EQ(b.texte.size(), f.gegeben.size());
    EXPECT_EQ(namen, f.marken);
    for (const TStrecke& s : b.strecken)
      if (s.art != TStrecke::Kante) linien.insert(s.name);
    EXPECT_EQ(linien, f.marken);
  }
}

TEST(Schraegbild, MarksLieWhereTheyBelong) {
  TSchraegbildWahl w;
  w.h = {true, "h"};
  w.hs = {true, "hs"};
  w.s = {true, "s"};
  const TSchraegbild b = Schraegbild(test::NetzKoerper(5, 6, 3, 8), w);
  for (const TStrecke& s : b.strecken) {
    if (s.name == "h") {
      EXPECT_EQ(s.art, TStrecke::Hilfslinie);
      EXPECT_FALSE(s.sichtbar) << "h runs inside the body";
      EXPECT_NEAR(s.a.x, s.b.x, 1e-12);
      // Heights are not shortened, so h keeps its 8 units and stands upright in the picture.
      EXPECT_NEAR(Abstand(s.a, s.b), 8, 1e-12);
    }
    if (s.name == "hs") {
      EXPECT_TRUE(s.sichtbar) << "hs lies on the front face";
    }
    if (s.name == "s") {
      EXPECT_TRUE(s.sichtbar);
      // On a lateral edge of the figure.
      int gleich = 0;
      // The comparison is exact and respects direction: the mark must reuse the end points of an
      // edge in the same order, not merely lie close to it.
      for (const TStrecke& k : b.strecken)
        if (k.art == TStrecke::Kante && k.a == s.a && k.b == s.b) ++gleich;
      EXPECT_EQ(gleich, 1);
    }
  }
}

TEST(Schraegbild, BoxHoldsEverythingAndFitsThePixels) {
  TSchraegbildWahl w;
  w.a1 = w.a2 = w.h = w.hs = w.s = {true, "x"};
  for (int n : kEcken)
    for (const Form& f : kFormen) {
      SCOPED_TRACE(std::string(f.name) + ", n = " + std::to_string(n));
      const TSchraegbild b = Schraegbild(test::NetzKoerper(n, f.a1, f.a2, f.h), w);
      std::vector<TPunktD> punkte;
      for (const TStrecke& s : b.strecken) punkte.push_back(s.a), punkte.push_back(s.b);
      for (const TSchraegText& t : b.texte) punkte.push_back(t.ort);
      const TNetzAbbildung a = SchraegbildEinpassen(b, 400, 300, 10);
      for (TPunktD p : punkte) {
        // No tolerance here, unlike for the pixels below: the box has to contain the very
        // coordinates stored in the figure. Of a label only its anchor point is tested, not the
        // extent of its text.
        EXPECT_TRUE(p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y);
        const TPunktD q = a.Pixel(p);
        // With a margin of 10, the 400 × 300 area leaves 10 to 390 across and 10 to 290 down.
        EXPECT_TRUE(q.x >= 10 - 1e-9 && q.x <= 390 + 1e-9 && q.y >= 10 - 1e-9 && q.y <= 290 + 1e-9);
      }
    }
}

TEST(Schraegbild, DegenerateBodiesGiveAFlatFigureOrAReason) {
  struct Fall {
    const char* name;
    int n;
    double a1, a2, h;
    bool da;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Fall faelle[] = {
      {"flacher Stumpf", 6, 8, 4, 0, true},
      {"flaches Prisma", 4, 5, 5, 0, true},
      {"flache Pyramide", 3, 5, 0, 0, true},
      {"flacher Kegel", 0, 5, 2, 0, true},
      {"flache Scheibe", 0, 5, 5, 0, true},
      {"Punkt", 4, 0, 0, 3, false},
      {"NaN", 4, nan, 2, 3, false},
      {"unendlich", 0, 4, 2, inf, false},
      {"negativ", 5, 4, -2, 3, false},
      {"zwei Ecken", 2, 4, 2, 3, false},
      {"zu viele Ecken", 5000, 4, 2, 3, false},
  };
  TSchraegbildWahl w;
  w.a1 = w.a2 = w.h = w.hs = w.s = {true, "x"};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKoerper k = test::NetzKoerper(f.n, f.a1, f.a2, f.h);
    const TSchraegbild b = Schraegbild(k, w);
    EXPECT_EQ(b.da(), f.da) << b.grund;
    if (!f.da) {
      EXPECT_TRUE(b.strecken.empty());
      EXPECT_TRUE(b.texte.empty());
      continue;
    }
    EXPECT_FALSE(Kanten(b).empty());
    for (const TStrecke& s : b.strecken)
      for (double v : {s.a.x, s.a.y, s.b.x, s.b.y}) EXPECT_TRUE(std::isfinite(v)) << s.name;
    for (const TSchraegText& t : b.texte)
      EXPECT_TRUE(std::isfinite(t.ort.x) && std::isfinite(t.ort.y)) << t.name;
    // A flat body still carries all five requested labels, even where the quantity has shrunk to
    // zero, such as h.
    EXPECT_EQ(b.texte.size(), 5u);
    // Flat: nothing rises above the base's picture.
    const TPunktD hinten = Schraegbildpunkt(0, std::max(f.a1, f.a2), 0);
    EXPECT_LE(b.max.y, hinten.y + 1e-9);
  }
  // The measurements are valid here, so the refusal can only come from the flag.
  TKoerper k = test::NetzKoerper(4, 4, 2, 3);
  k.Berechnet = false;
  EXPECT_FALSE(Schraegbild(k).da());
}

// The label is 4 wide and 1 high and is pushed straight down from (1, 2): half its height plus a
// gap of 0.25 gives y = 1.25. The width has no influence in this direction.
TEST(Schraegbild, TextSitsBesideItsMark) {
  const TSchraegText t{{1, 2}, "a1", {0, -1}, "a1"};
  const TPunktD m = Textmitte(t, 4, 1);
  EXPECT_NEAR(m.x, 1, 1e-12);
  EXPECT_NEAR(m.y, 2 - 0.5 - 0.25, 1e-12);
}

}  // namespace
}  // namespace fm
