// The checked solvers against the same formulas without checks, one pass of
// each solver on a hexagonal frustum and on a cone frustum. Before anything
// is measured, both versions must give the same bits for every solver.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

#include "calc/form_port.h"
#include "calc/koerper.h"
#include "calc/loeser.h"

namespace {

using fm::FormPort;
using fm::TKoerper;

// Each query has a fixed answer and, apart from the caption's pointer being kept alive, each write
// is dropped, so a measured pass holds little besides arithmetic and virtual calls. Texts and red
// edits are not recorded, so the comparison of the two versions cannot see them.
class StilleForm : public FormPort {
 public:
  void setCaption(fm::Beschriftung, std::string_view text) override {
    benchmark::DoNotOptimize(text.data());
  }
  std::string caption(fm::Beschriftung) const override { return {}; }
  std::vector<bool> checkBoxStates() const override { return {}; }
  std::array<bool, 3> zusatzAuswahl() const override { return {}; }
  std::string editText(int) const override { return {}; }
  void setEditText(int, std::string_view) override {}
  void setEditsRed(bool) override {}
  void setDrawingVisible(bool) override {}
  void Zeichnen() override {}
  char decimalSeparator() const override { return ','; }
  fm::TEinheit einheit() const override { return fm::TEinheit::cm; }
  void setEinheit(fm::TEinheit) override {}
  bool durchmesser() const override { return false; }
};

// The baseline: every relation and step as the solvers have it, with plain
// roots and divisions and nothing checked.
namespace ungeprueft {

constexpr double pi = std::numbers::pi;

// Half the angle that one side spans at the centre: n = 6 gives pi / 6, or 30 degrees.
double Winkel(double n) {
  return 2 * pi / n / 2;
}
// For a cone, a is the radius; otherwise it is the side of a regular polygon with area n * a² / 4
// * cot(w). A hexagon of side 8 gives about 166.28.
double G(const TKoerper& k, double a) {
  if (k.Kegel) return a * a * pi;
  const double n = k.Ecken, w = Winkel(n);
  return std::cos(w) * (n * a * a) / std::sin(w) / 4;
}
double KanteAusG(const TKoerper& k, double g) {
  if (k.Kegel) return std::sqrt(g / pi);
  const double n = k.Ecken, w = Winkel(n);
  return std::sqrt(std::sin(w) * (g / n) / std::cos(w) * 4);
}
// The same inverse of G as KanteAusG, but divided by the area factor of side 1. The two can round
// differently, so merging them could break the bit comparison.
double KanteAusFaktor(const TKoerper& k, double g) {
  if (k.Kegel) return std::sqrt(g / pi);
  const double n = k.Ecken, w = Winkel(n);
  return std::sqrt(g / (std::cos(w) * n / std::sin(w) / 4));
}
// The radius of the inscribed circle, that is the distance from the centre to the middle of a
// side. Slant heights start there, so HsAusH and HAusHs work with differences of this value;
// AusRho turns it back into a side.
double Rho(const TKoerper& k, double a) {
  if (k.Kegel) return a;
  const double w = Winkel(k.Ecken);
  return std::cos(w) * a / std::sin(w) / 2;
}
double AusRho(const TKoerper& k, double r) {
  if (k.Kegel) return r;
  const double w = Winkel(k.Ecken);
  return r / (std::cos(w) / std::sin(w) / 2);
}
double Vol(double g1, double g2, double h) {
  return (std::sqrt(g1 * g2) + g1 + g2) * h / 3;
}
// Squaring drops the sign, so either base may be the larger one.
double RhoDiff2(const TKoerper& k) {
  const double d = Rho(k, k.a1) - Rho(k, k.a2);
  return d * d;
}
double HsAusH(const TKoerper& k, double h) {
  return std::sqrt(RhoDiff2(k) + h * h);
}
double HAusHs(const TKoerper& k, double hs) {
  return std::sqrt(hs * hs - RhoDiff2(k));
}
// The lateral edge also runs sideways by half the difference of the sides. For the hexagon 8/3/4,
// hs² is 18.75 + 16 = 34.75, and adding 25 / 4 gives s² = 41. On a cone both lengths are the same.
double SAusHs(const TKoerper& k, double hs) {
  if (k.Kegel) return hs;
  const double d = k.a2 - k.a1;
  return std::sqrt(hs * hs + d * d / 4);
}
double HsAusS(const TKoerper& k, double s) {
  if (k.Kegel) return s;
  const double d = k.a2 - k.a1;
  return std::sqrt(s * s - d * d / 4);
}
// The cone reads s and the pyramid hs, so the matching one must be set before this is called.
double Mantel(const TKoerper& k) {
  if (k.Kegel) return pi * k.s * (k.a1 + k.a2);
  return (k.a1 + k.a2) * k.Ecken * k.hs / 2;
}
double HsAusM(const TKoerper& k, double m) {
  if (k.Kegel) return m / pi / (k.a1 + k.a2);
  return m * 2 / k.Ecken / (k.a1 + k.a2);
}

void Status(FormPort& f, std::string_view t) {
  f.setCaption(fm::Beschriftung::Feld, t);
}
// Only the flag and the colour change; the quantities keep whatever was calculated so far.
void KeinKoerper(TKoerper& k, FormPort& f) {
  f.setEditsRed(true);
  k.Berechnet = false;
}
void Flaechen(TKoerper& k) {
  k.G1 = G(k, k.a1);
  k.G2 = G(k, k.a2);
}
void MO(TKoerper& k) {
  k.M = Mantel(k);
  k.O = k.M + k.G1 + k.G2;
}
// Needs h, both edges and both base areas: hs follows from h, s from hs, and MO then adds the
// bases to the lateral surface.
void AusH(TKoerper& k) {
  k.hs = HsAusH(k, k.h);
  k.s = SAusHs(k, k.hs);
  MO(k);
}
// Keeps the old s if the slant height is zero or both edges are zero.
void SGeschuetzt(TKoerper& k) {
  if (k.hs != 0 && (k.a1 != 0 || k.a2 != 0)) k.s = SAusHs(k, k.hs);
}
// The lateral surface yields hs for a pyramid but s for a cone, hence the two orders. Both base
// areas must already be set for the volume.
void AusM(TKoerper& k) {
  if (!k.Kegel) {
    k.hs = HsAusM(k, k.M);
    k.h = HAusHs(k, k.hs);
    k.V = Vol(k.G1, k.G2, k.h);
    k.s = SAusHs(k, k.hs);
  } else {
    k.s = HsAusM(k, k.M);
    k.hs = k.s;
    k.h = HAusHs(k, k.hs);
    k.V = Vol(k.G1, k.G2, k.h);
  }
}
// Solves 3V/h = x² + x√g + g for x, the root of the unknown base area; callers square it. Cone
// with radius 8, h = 4 and 3V/h = 97π: t = 4√π, the root is √(16π - 64π + 97π) = 7√π, so x = 3√π
// and the other radius is 3.
double T(TKoerper& k, FormPort& f, double g) {
  const double t = std::sqrt(g) / 2;
  // True when the radicand below would be zero or negative. The caller still gets t and carries on
  // with it, so the remaining quantities are filled in even without a body.
  if (-3 * k.V / k.h + g >= t * t) {
    KeinKoerper(k, f);
    return t;
  }
  const double x = std::sqrt(t * t - g + 3 * k.V / k.h) + (-t);
  // A result a few roundings below zero still counts as a base of size zero; only a clearly
  // negative one means no body.
  if (x < -64 * std::numeric_limits<double>::epsilon() * t) {
    KeinKoerper(k, f);
    return t;
  }
  return x;
}
// Adds the horizontal offset √(hs² - h²) to the inscribed radius, so the result is never the
// smaller base. On the cone, radius 3 leads to 8, but radius 8 leads to 13.
double Groessere(const TKoerper& k, double a) {
  return AusRho(k, Rho(k, a) + std::sqrt(k.hs * k.hs - k.h * k.h));
}
void HoSchluss(TKoerper& k) {
  k.s = SAusHs(k, k.hs);
  MO(k);
  k.V = Vol(k.G1, k.G2, k.h);
}
// Both edges must be known before HsAusM divides by their sum. The flag only swaps the order of
// two independent roots.
void AusFlaechen(TKoerper& k, bool obere) {
  if (!k.Kegel) {
    if (obere) k.a2 = KanteAusFaktor(k, k.G2);
    k.a1 = KanteAusFaktor(k, k.G1);
    if (!obere) k.a2 = KanteAusFaktor(k, k.G2);
    k.hs = HsAusM(k, k.M);
    k.s = SAusHs(k, k.hs);
    k.h = HAusHs(k, k.hs);
  } else {
    k.a1 = KanteAusFaktor(k, k.G1);
    k.a2 = KanteAusFaktor(k, k.G2);
    k.s = HsAusM(k, k.M);
    k.hs = k.s;
    k.h = HAusHs(k, k.s);
  }
  k.V = Vol(k.G1, k.G2, k.h);
}
// Unlike KeinKoerper, this leaves Berechnet alone and sets O to twice the sum of the bases.
void NichtMoeglich(TKoerper& k, FormPort& f) {
  k.O = (k.G1 + k.G2) * 2;
  Status(f, "nicht möglich");
}

void a1a2h(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und h gegeben");
  Flaechen(k);
  k.V = Vol(k.G1, k.G2, k.h);
  AusH(k);
}
void a1a2hs(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "Kanten und Seitenhöhe gegeben");
  Flaechen(k);
  k.h = HAusHs(k, k.hs);
  k.V = Vol(k.G1, k.G2, k.h);
  if (k.Kegel)
    k.s = k.hs;
  else
    SGeschuetzt(k);
  MO(k);
}
void a1a2s(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "Kanten und Seitenkante gegeben");
  Flaechen(k);
  k.hs = HsAusS(k, k.s);
  k.h = HAusHs(k, k.hs);
  k.V = Vol(k.G1, k.G2, k.h);
  if (!k.Kegel) SGeschuetzt(k);
  // Comes last because the lateral surface reads hs or s. For a pyramid, s has by then been
  // recalculated from hs and may differ from the given one in its last bits.
  MO(k);
}
void a1a2V(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und V");
  Flaechen(k);
  k.h = 3 * k.V / (std::sqrt(k.G1 * k.G2) + k.G1 + k.G2);
  AusH(k);
}
void a1a2O(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und O");
  Flaechen(k);
  k.M = k.O - k.G1 - k.G2;
  if (k.M < 0) return KeinKoerper(k, f);
  AusM(k);
}
void a1a2M(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und M");
  Flaechen(k);
  // Written before the test, so a negative M still changes O.
  k.O = k.M + k.G1 + k.G2;
  if (k.M < 0) return KeinKoerper(k, f);
  AusM(k);
}
void a1hV(TKoerper& k, FormPort& f) {
  Status(f, "a2 aus a1,h und V");
  k.G1 = G(k, k.a1);
  const double t = T(k, f, k.G1);
  k.G2 = t * t;
  k.a2 = KanteAusG(k, k.G2);
  AusH(k);
}
void a2hoV(TKoerper& k, FormPort& f) {
  Status(f, "a1 berechnen");
  k.G2 = G(k, k.a2);
  const double t = T(k, f, k.G2);
  k.G1 = t * t;
  k.a1 = KanteAusG(k, k.G1);
  AusH(k);
}
void a1hsho(TKoerper& k, FormPort& f) {
  Status(f, "...a2 aus h und hs");
  // Beyond this point √(hs² - h²) has no negative radicand; h equal to hs passes and gives two
  // equal bases.
  if (k.h > k.hs) return KeinKoerper(k, f);
  k.G1 = G(k, k.a1);
  k.a2 = Groessere(k, k.a1);
  k.G2 = G(k, k.a2);
  HoSchluss(k);
}
void a2hsho(TKoerper& k, FormPort& f) {
  Status(f, "...a1 aus a2,h und hs");
  if (k.h > k.hs) return KeinKoerper(k, f);
  k.G2 = G(k, k.a2);
  k.a1 = Groessere(k, k.a2);
  k.G1 = G(k, k.a1);
  HoSchluss(k);
}
void Gr2OM(TKoerper& k, FormPort& f) {
  Status(f, "Zuerst G1, dann Rest");
  // Held in a local, so a refusal leaves the old G1 in place and NichtMoeglich builds O from it.
  // Gr1OM stores G2 first, and there the negative value enters O.
  const double g1 = k.O - k.M - k.G2;
  if (g1 < 0) return NichtMoeglich(k, f);
  k.G1 = g1;
  AusFlaechen(k, true);
}
void OGr1Gr2(TKoerper& k, FormPort& f) {
  Status(f, "Zuerst M, dann Rest");
  // Equality is refused too, so a lateral surface of zero is not accepted here, while Gr2OM and
  // Gr1OM do not test M itself.
  if (k.G1 + k.G2 >= k.O) return NichtMoeglich(k, f);
  k.M = k.O - k.G1 - k.G2;
  AusFlaechen(k, true);
}
void Gr1OM(TKoerper& k, FormPort& f) {
  Status(f, "Zuerst G2, dann Rest");
  k.G2 = k.O - k.M - k.G1;
  if (k.G2 < 0) return NichtMoeglich(k, f);
  AusFlaechen(k, false);
}

}  // namespace ungeprueft

using Loeser = void (*)(TKoerper&, FormPort&);
struct Paar {
  const char* name;
  Loeser geprueft, ungeprueft;
};
// clang-format off
const Paar kPaare[] = {
    {"a1a2h", fm::a1a2h, ungeprueft::a1a2h},     {"a1a2hs", fm::a1a2hs, ungeprueft::a1a2hs},
    {"a1a2s", fm::a1a2s, ungeprueft::a1a2s},     {"a1a2V", fm::a1a2V, ungeprueft::a1a2V},
    {"a1a2O", fm::a1a2O, ungeprueft::a1a2O},     {"a1a2M", fm::a1a2M, ungeprueft::a1a2M},
    {"a1hV", fm::a1hV, ungeprueft::a1hV},        {"a2hoV", fm::a2hoV, ungeprueft::a2hoV},
    {"a1hsho", fm::a1hsho, ungeprueft::a1hsho},  {"a2hsho", fm::a2hsho, ungeprueft::a2hsho},
    {"Gr2OM", fm::Gr2OM, ungeprueft::Gr2OM},     {"OGr1Gr2", fm::OGr1Gr2, ungeprueft::OGr1Gr2},
    {"Gr1OM", fm::Gr1OM, ungeprueft::Gr1OM},
};
// clang-format on

// All ten quantities of the frustum 8/3/4 with n corners (0: cone). Every
// solver finds the same body again from its three givens (a1hsho the one
// whose upper base is the larger, which is fine for timing).
TKoerper Koerper(int ecken) {
  TKoerper k;
  k.Ecken = ecken;
  k.Kegel = ecken == 0;
  k.Berechnet = true;
  k.a1 = 8;
  k.a2 = 3;
  k.h = 4;
  StilleForm f;
  // The checked solver fills in the remaining quantities for both versions, so they start from
  // identical bits.
  fm::a1a2h(k, f);
  return k;
}

// Comparing bytes tells 0 from -0 and lets a NaN match an identical NaN, which == would not do.
bool GleicheBits(const TKoerper& a, const TKoerper& b) {
  for (int i = 1; i <= 10; ++i) {
    const double x = a.Groesse(i), y = b.Groesse(i);
    if (std::memcmp(&x, &y, sizeof x) != 0) return false;
  }
  return a.Berechnet == b.Berechnet;
}

// The body is not reset between passes, which would add a copy to the timing; each pass starts
// from the results of the one before.
void Messe(benchmark::State& state, Loeser loeser, int ecken) {
  TKoerper k = Koerper(ecken);
  StilleForm f;
  for (auto _ : state) {
    loeser(k, f);
    benchmark::DoNotOptimize(k);
    benchmark::ClobberMemory();
  }
}

// The value is unused: its initialiser runs the comparison and registers the benchmarks during
// static initialisation. Thirteen solvers, two bodies and two versions make 52 entries.
const bool kAngemeldet = [] {
  for (int ecken : {6, 0}) {
    for (const Paar& p : kPaare) {
      TKoerper a = Koerper(ecken), b = a;
      StilleForm f;
      p.geprueft(a, f);
      p.ungeprueft(b, f);
      if (!GleicheBits(a, b)) {
        std::fprintf(stderr, "%s, n = %d: the baseline differs from the solver\n", p.name, ecken);
        std::abort();
      }
      const std::string n = "/n:" + std::to_string(ecken);
      benchmark::RegisterBenchmark((std::string(p.name) + "/geprueft" + n).c_str(), Messe,
                                   p.geprueft, ecken);
      benchmark::RegisterBenchmark((std::string(p.name) + "/ungeprueft" + n).c_str(), Messe,
                                   p.ungeprueft, ecken);
    }
  }
  return true;
}();

}  // namespace
