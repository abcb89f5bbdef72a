#include "calc/loeser.h"

#include <cmath>
#include <limits>

#include "calc/pruefung.h"
#include "calc/relationen.h"

namespace fm {

namespace {

void Status(FormPort& f, std::string_view text) {
  f.setCaption(Beschriftung::Feld, text);
}

// The driver hides the drawing when it finds Berechnet cleared.
void KeinKoerper(TKoerper& k, FormPort& f) {
  f.setEditsRed(true);
  k.Berechnet = false;
}

// The area solvers keep the drawing and give the user an O that fits the
// two base areas instead.
void NichtMoeglich(TKoerper& k, FormPort& f) {
  k.O = Pruefe((k.G1 + k.G2) * 2);
  Status(f, "nicht möglich");
}

void Grundflaechen(TKoerper& k) {
  k.G1 = Pruefe(Grundflaeche(k, k.a1));
  k.G2 = Pruefe(Grundflaeche(k, k.a2));
}

void MantelUndOberflaeche(TKoerper& k) {
  k.M = Pruefe(Mantel(k));
  k.O = Pruefe(Oberflaeche(k.M, k.G1, k.G2));
}

// Both edges and the height known: slant height, lateral edge, M and O.
void AusHoehe(TKoerper& k) {
  k.hs = Pruefe(SeitenhoeheAusHoehe(k, k.h));
  k.s = Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs));
  MantelUndOberflaeche(k);
}

// Without a lateral face (hs 0, or both edges 0) s keeps its value.
void SeitenkanteWennFlaechen(TKoerper& k) {
  if (k.hs != 0 && (k.a1 != 0 || k.a2 != 0)) k.s = Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs));
}

// Both edges, both base areas and M known.
void AusMantel(TKoerper& k) {
  if (!k.Kegel) {
    k.hs = Pruefe(SeitenhoeheAusMantel(k, k.M));
    k.h = Pruefe(HoeheAusSeitenhoehe(k, k.hs));
    k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
    k.s = Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs));
  } else {
    k.s = Pruefe(SeitenhoeheAusMantel(k, k.M));
    k.hs = k.s;
    k.h = Pruefe(HoeheAusSeitenhoehe(k, k.hs));
    k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
  }
}

// The root t of the missing base area from the given one, h and V: it solves
// t² + √G · t + (G − 3 · V / h) = 0. When that has no root t >= 0 the volume
// is out of reach for this base (at most G · h, at least G · h / 3); the
// failure is flagged and the body filled in with t = √G / 2.
// For a full pyramid the root lands a few ulps either side of 0 (G itself is
// off by an ulp or two), so only a root below that counts as negative.
double FehlendeWurzel(TKoerper& k, FormPort& f, double G) {
  constexpr double kRundung = 64 * std::numeric_limits<double>::epsilon();
  const double t = Wurzel(G) / 2;
  if (Teile(-3 * k.V, k.h) + G >= t * t) {
    KeinKoerper(k, f);
    return t;
  }
  const double x = Wurzel(t * t - G + Teile(3 * k.V, k.h)) + (-t);
  if (x < -kRundung * t) {
    KeinKoerper(k, f);
    return t;
  }
  return x;
}

// The missing edge from the given one, h and hs: its inradius is the larger
// by √(hs² − h²).
double GroessereKante(const TKoerper& k, double a) {
  return KanteAusInkreisradius(k, Inkreisradius(k, a) + Wurzel(Quadrat(k.hs) - Quadrat(k.h)));
}

// Both edges, both base areas and hs known.
void AusSeitenhoeheMitFlaechen(TKoerper& k) {
  k.s = Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs));
  MantelUndOberflaeche(k);
  k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
}

// The base area missing from O = M + G1 + G2. For a full pyramid the
// difference lands a few ulps either side of 0; within the rounding of the
// subtraction it is exactly 0, beyond it a deficit stays a deficit.
double FehlendeFlaeche(double O, double M, double G) {
  constexpr double kRundung = 64 * std::numeric_limits<double>::epsilon();
  const double rest = Pruefe(O - M - G);
  if (std::abs(rest) <= kRundung * (std::abs(O) + std::abs(M) + std::abs(G))) return 0;
  return rest;
}

// All three areas known. The pyramid takes the edges in the solver's order,
// the cone always r1 first.
void AusFlaechen(TKoerper& k, bool obereZuerst) {
  if (!k.Kegel) {
    if (obereZuerst) k.a2 = Pruefe(KanteAusFlaechenfaktor(k, k.G2));
    k.a1 = Pruefe(KanteAusFlaechenfaktor(k, k.G1));
    if (!obereZuerst) k.a2 = Pruefe(KanteAusFlaechenfaktor(k, k.G2));
    k.hs = Pruefe(SeitenhoeheAusMantel(k, k.M));
    k.s = Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs));
    k.h = Pruefe(HoeheAusSeitenhoehe(k, k.hs));
  } else {
    k.a1 = Pruefe(KanteAusFlaechenfaktor(k, k.G1));
    k.a2 = Pruefe(KanteAusFlaechenfaktor(k, k.G2));
    k.s = Pruefe(SeitenhoeheAusMantel(k, k.M));
    k.hs = k.s;
    k.h = Pruefe(HoeheAusSeitenhoehe(k, k.s));
  }
  k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
}

}  // namespace

// Each solver is flattened: with the throw paths of the checks the step
// helpers above would stay out of line, and every one of them would compute
// its own sine and cosine of the same angle (twice the time of the formulas
// without checks).
[[gnu::flatten]] void a1a2h(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und h gegeben");
  Grundflaechen(k);
  k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
  AusHoehe(k);
}

[[gnu::flatten]] void a1a2hs(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "Kanten und Seitenhöhe gegeben");
  Grundflaechen(k);
  k.h = Pruefe(HoeheAusSeitenhoehe(k, k.hs));
  k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
  if (k.Kegel)
    k.s = k.hs;
  else
    SeitenkanteWennFlaechen(k);
  MantelUndOberflaeche(k);
}

[[gnu::flatten]] void a1a2s(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "Kanten und Seitenkante gegeben");
  Grundflaechen(k);
  k.hs = Pruefe(SeitenhoeheAusSeitenkante(k, k.s));
  k.h = Pruefe(HoeheAusSeitenhoehe(k, k.hs));
  k.V = Pruefe(Volumen(k.G1, k.G2, k.h));
  // The pyramid derives s back from hs: the given value again, up to rounding.
  if (!k.Kegel) SeitenkanteWennFlaechen(k);
  MantelUndOberflaeche(k);
}

[[gnu::flatten]] void a1a2V(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und V");
  Grundflaechen(k);
  k.h = Pruefe(HoeheAusVolumen(k.V, k.G1, k.G2));
  AusHoehe(k);
}

// A negative lateral surface admits no body: flagged once G1, G2, M and O
// are known, rather than carried on into a negative slant height.
[[gnu::flatten]] void a1a2O(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und O");
  Grundflaechen(k);
  k.M = Pruefe(MantelAusOberflaeche(k.O, k.G1, k.G2));
  if (k.M < 0) {
    KeinKoerper(k, f);
    return;
  }
  AusMantel(k);
}

[[gnu::flatten]] void a1a2M(TKoerper& k, FormPort& f) {
  if (!k.Kegel) Status(f, "a1,a2 und M");
  Grundflaechen(k);
  k.O = Pruefe(Oberflaeche(k.M, k.G1, k.G2));
  if (k.M < 0) {
    KeinKoerper(k, f);
    return;
  }
  AusMantel(k);
}

[[gnu::flatten]] void a1hV(TKoerper& k, FormPort& f) {
  Status(f, "a2 aus a1,h und V");
  k.G1 = Pruefe(Grundflaeche(k, k.a1));
  const double t = FehlendeWurzel(k, f, k.G1);
  k.G2 = Pruefe(t * t);
  k.a2 = Pruefe(KanteAusGrundflaeche(k, k.G2));
  AusHoehe(k);
}

[[gnu::flatten]] void a2hoV(TKoerper& k, FormPort& f) {
  Status(f, "a1 berechnen");
  k.G2 = Pruefe(Grundflaeche(k, k.a2));
  const double t = FehlendeWurzel(k, f, k.G2);
  k.G1 = Pruefe(t * t);
  k.a1 = Pruefe(KanteAusGrundflaeche(k, k.G1));
  AusHoehe(k);
}

[[gnu::flatten]] void a1hsho(TKoerper& k, FormPort& f) {
  Status(f, "...a2 aus h und hs");
  if (k.h > k.hs) {
    KeinKoerper(k, f);
    return;
  }
  k.G1 = Pruefe(Grundflaeche(k, k.a1));
  k.a2 = Pruefe(GroessereKante(k, k.a1));
  k.G2 = Pruefe(Grundflaeche(k, k.a2));
  AusSeitenhoeheMitFlaechen(k);
}

[[gnu::flatten]] void a2hsho(TKoerper& k, FormPort& f) {
  Status(f, "...a1 aus a2,h und hs");
  if (k.h > k.hs) {
    KeinKoerper(k, f);
    return;
  }
  k.G2 = Pruefe(Grundflaeche(k, k.a2));
  k.a1 = Pruefe(GroessereKante(k, k.a2));
  k.G1 = Pruefe(Grundflaeche(k, k.a1));
  AusSeitenhoeheMitFlaechen(k);
}

// Gr2OM and Gr1OM refuse exactly the givens whose missing base area comes
// out negative; a base larger than the lateral surface is a body.
[[gnu::flatten]] void Gr2OM(TKoerper& k, FormPort& f) {
  Status(f, "Zuerst G1, dann Rest");
  const double G1 = FehlendeFlaeche(k.O, k.M, k.G2);
  if (G1 < 0) {
    NichtMoeglich(k, f);
    return;
  }
  k.G1 = G1;
  AusFlaechen(k, true);
}

[[gnu::flatten]] void OGr1Gr2(TKoerper& k, FormPort& f) {
  Status(f, "Zuerst M, dann Rest");
  if (k.G1 + k.G2 >= k.O) {
    NichtMoeglich(k, f);
    return;
  }
  k.M = Pruefe(MantelAusOberflaeche(k.O, k.G1, k.G2));
  AusFlaechen(k, true);
}

[[gnu::flatten]] void Gr1OM(TKoerper& k, FormPort& f) {
  Status(f, "Zuerst G2, dann Rest");
  // Tested before it is stored: the O that "nicht möglich" suggests must not
  // build on a negative area.
  const double G2 = FehlendeFlaeche(k.O, k.M, k.G1);
  if (G2 < 0) {
    NichtMoeglich(k, f);
    return;
  }
  k.G2 = G2;
  AusFlaechen(k, false);
}

}  // namespace fm
