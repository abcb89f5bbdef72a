#include "calc/loeser.h"

#include <cmath>
#include <limits>

#include "calc/groessen.h"
#include "calc/pruefung.h"
#include "calc/rechenweg.h"
#include "calc/relationen.h"

namespace fm {

namespace {

using namespace nr;

void Status(FormPort& f, std::string_view text) {
  f.setCaption(Beschriftung::Feld, text);
}

// The driver hides the drawing when it finds Berechnet cleared.
template <class R>
void KeinKoerper(TKoerper& k, FormPort& f, R r, TGrund grund, double e0 = 0, double e1 = 0) {
  Marke(r, TFormel::KeinKoerper, static_cast<int>(grund), e0, e1);
  f.setEditsRed(true);
  k.Berechnet = false;
}

// The area solvers keep the drawing and give the user an O that fits the
// two base areas instead.
template <class R>
void NichtMoeglich(TKoerper& k, FormPort& f, R r) {
  Marke(r, TFormel::NichtMoeglich);
  k.O = Schritt(r, TFormel::OAusGrundflaechen, O, {k.G1, k.G2, 0},
                [&] { return Pruefe((k.G1 + k.G2) * 2); });
  Status(f, "nicht möglich");
}

// Each relation as a recorded step. The numbers recorded are the ones the
// relation reads.
template <class R>
void Grundflaeche1(TKoerper& k, R r) {
  k.G1 = Schritt(r, TFormel::Grundflaeche, G1, {k.a1, 0, 0},
                 [&] { return Pruefe(Grundflaeche(k, k.a1)); });
}
template <class R>
void Grundflaeche2(TKoerper& k, R r) {
  k.G2 = Schritt(r, TFormel::Grundflaeche, G2, {k.a2, 0, 0},
                 [&] { return Pruefe(Grundflaeche(k, k.a2)); });
}
template <class R>
void Grundflaechen(TKoerper& k, R r) {
  Grundflaeche1(k, r);
  Grundflaeche2(k, r);
}
template <class R>
void VolumenSchritt(TKoerper& k, R r) {
  k.V = Schritt(r, TFormel::Volumen, V, {k.G1, k.G2, k.h},
                [&] { return Pruefe(Volumen(k.G1, k.G2, k.h)); });
}
template <class R>
void HoeheAusSeitenhoeheSchritt(TKoerper& k, R r) {
  k.h = Schritt(r, TFormel::HoeheAusSeitenhoehe, H, {k.a1, k.a2, k.hs},
                [&] { return Pruefe(HoeheAusSeitenhoehe(k, k.hs)); });
}
template <class R>
void SeitenkanteSchritt(TKoerper& k, R r) {
  k.s = Schritt(r, TFormel::SeitenkanteAusSeitenhoehe, S, {k.a1, k.a2, k.hs},
                [&] { return Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs)); });
}
// Cone: slant height and lateral edge are one line.
template <class R>
void GleichSchritt(TKoerper& k, R r, int ziel) {
  const double x = ziel == S ? k.hs : k.s;
  k.Groesse(ziel) = Schritt(r, TFormel::Gleich, ziel, {x, 0, 0}, [&] { return x; });
}

template <class R>
void MantelUndOberflaeche(TKoerper& k, R r) {
  k.M = Schritt(r, TFormel::Mantel, M, {k.a1, k.a2, k.Kegel ? k.s : k.hs},
                [&] { return Pruefe(Mantel(k)); });
  k.O = Schritt(r, TFormel::Oberflaeche, O, {k.M, k.G1, k.G2},
                [&] { return Pruefe(Oberflaeche(k.M, k.G1, k.G2)); });
}

// Both edges and the height known: slant height, lateral edge, M and O.
template <class R>
void AusHoehe(TKoerper& k, R r) {
  k.hs = Schritt(r, TFormel::SeitenhoeheAusHoehe, HS, {k.a1, k.a2, k.h},
                 [&] { return Pruefe(SeitenhoeheAusHoehe(k, k.h)); });
  SeitenkanteSchritt(k, r);
  MantelUndOberflaeche(k, r);
}

// Without a lateral face (hs 0, or both edges 0) s keeps its value.
template <class R>
void SeitenkanteWennFlaechen(TKoerper& k, R r) {
  if (k.hs != 0 && (k.a1 != 0 || k.a2 != 0)) SeitenkanteSchritt(k, r);
}

// Both edges, both base areas and M known.
template <class R>
void AusMantel(TKoerper& k, R r) {
  const int ziel = k.Kegel ? S : HS;
  k.Groesse(ziel) = Schritt(r, TFormel::SeitenhoeheAusMantel, ziel, {k.M, k.a1, k.a2},
                            [&] { return Pruefe(SeitenhoeheAusMantel(k, k.M)); });
  if (k.Kegel) GleichSchritt(k, r, HS);
  HoeheAusSeitenhoeheSchritt(k, r);
  VolumenSchritt(k, r);
  if (!k.Kegel) SeitenkanteSchritt(k, r);
}

// The root t of the missing base area from the given one, h and V: it solves
// t² + √G · t + (G − 3 · V / h) = 0. When that has no root t >= 0 the volume
// is too small for this base (less than G · h / 3); the failure is flagged
// and the body filled in with t = √G / 2.
// For a full pyramid the root lands a few ulps either side of 0 (G itself is
// off by an ulp or two), so only a root below that counts as negative.
template <class R>
double FehlendeWurzel(TKoerper& k, FormPort& f, R r, double G) {
  constexpr double kRundung = 64 * std::numeric_limits<double>::epsilon();
  const double t = Wurzel(G) / 2;
  if (Teile(-3 * k.V, k.h) + G >= t * t) {
    KeinKoerper(k, f, r, TGrund::VolumenZuKlein, G, k.h);
    return t;
  }
  const double x = Wurzel(t * t - G + Teile(3 * k.V, k.h)) + (-t);
  if (x < -kRundung * t) {
    KeinKoerper(k, f, r, TGrund::VolumenZuKlein, G, k.h);
    return t;
  }
  return x;
}

// The base area missing beside the given one G, from h and V.
template <class R>
void FehlendeGrundflaecheSchritt(TKoerper& k, FormPort& f, R r, int ziel, double G) {
  auto s = Eintrag(r, TFormel::FehlendeGrundflaeche, ziel, G, k.h, k.V);
  const double t = FehlendeWurzel(k, f, r, G);
  k.Groesse(ziel) = Pruefe(t * t);
  Fertig(s, k.Groesse(ziel));
}

template <class R>
void KanteAusGrundflaecheSchritt(TKoerper& k, R r, int ziel) {
  const double G = k.Groesse(ziel + 5);
  k.Groesse(ziel) = Schritt(r, TFormel::KanteAusGrundflaeche, ziel, {G, 0, 0},
                            [&] { return Pruefe(KanteAusGrundflaeche(k, G)); });
}

// The missing edge from the given one, h and hs: its inradius is the larger
// by √(hs² − h²).
template <class R>
void GroessereKante(TKoerper& k, R r, int ziel) {
  const double a = ziel == A2 ? k.a1 : k.a2;
  k.Groesse(ziel) = Schritt(r, TFormel::GroessereKante, ziel, {a, k.h, k.hs}, [&] {
    return Pruefe(
        KanteAusInkreisradius(k, Inkreisradius(k, a) + Wurzel(Quadrat(k.hs) - Quadrat(k.h))));
  });
}

// Both edges, both base areas and hs known.
template <class R>
void AusSeitenhoeheMitFlaechen(TKoerper& k, R r) {
  SeitenkanteSchritt(k, r);
  MantelUndOberflaeche(k, r);
  VolumenSchritt(k, r);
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

template <class R>
void KanteAusFlaecheSchritt(TKoerper& k, R r, int ziel) {
  const double G = k.Groesse(ziel + 5);
  k.Groesse(ziel) = Schritt(r, TFormel::KanteAusGrundflaeche, ziel, {G, 0, 0},
                            [&] { return Pruefe(KanteAusFlaechenfaktor(k, G)); });
}

// All three areas known. The pyramid takes the edges in the solver's order,
// the cone always r1 first.
template <class R>
void AusFlaechen(TKoerper& k, R r, bool obereZuerst) {
  if (!k.Kegel) {
    if (obereZuerst) KanteAusFlaecheSchritt(k, r, A2);
    KanteAusFlaecheSchritt(k, r, A1);
    if (!obereZuerst) KanteAusFlaecheSchritt(k, r, A2);
    k.hs = Schritt(r, TFormel::SeitenhoeheAusMantel, HS, {k.M, k.a1, k.a2},
                   [&] { return Pruefe(SeitenhoeheAusMantel(k, k.M)); });
    SeitenkanteSchritt(k, r);
    HoeheAusSeitenhoeheSchritt(k, r);
  } else {
    KanteAusFlaecheSchritt(k, r, A1);
    KanteAusFlaecheSchritt(k, r, A2);
    k.s = Schritt(r, TFormel::SeitenhoeheAusMantel, S, {k.M, k.a1, k.a2},
                  [&] { return Pruefe(SeitenhoeheAusMantel(k, k.M)); });
    GleichSchritt(k, r, HS);
    k.h = Schritt(r, TFormel::HoeheAusSeitenhoehe, H, {k.a1, k.a2, k.s},
                  [&] { return Pruefe(HoeheAusSeitenhoehe(k, k.s)); });
  }
  VolumenSchritt(k, r);
}

// The area missing from O and M, tested before it is stored: the O that
// "nicht möglich" suggests must not build on a negative area.
template <class R>
bool FehlendeFlaecheSchritt(TKoerper& k, FormPort& f, R r, int ziel) {
  const double G = ziel == G1 ? k.G2 : k.G1;
  const double rest = Schritt(r, TFormel::FehlendeFlaeche, ziel, {k.O, k.M, G},
                              [&] { return FehlendeFlaeche(k.O, k.M, G); });
  if (rest < 0) {
    NichtMoeglich(k, f, r);
    return false;
  }
  k.Groesse(ziel) = rest;
  return true;
}

}  // namespace

template <class R>
void a1a2hMit(TKoerper& k, FormPort& f, R r) {
  if (!k.Kegel) Status(f, "a1,a2 und h gegeben");
  Grundflaechen(k, r);
  VolumenSchritt(k, r);
  AusHoehe(k, r);
}

template <class R>
void a1a2hsMit(TKoerper& k, FormPort& f, R r) {
  if (!k.Kegel) Status(f, "Kanten und Seitenhöhe gegeben");
  Grundflaechen(k, r);
  HoeheAusSeitenhoeheSchritt(k, r);
  VolumenSchritt(k, r);
  if (k.Kegel)
    GleichSchritt(k, r, S);
  else
    SeitenkanteWennFlaechen(k, r);
  MantelUndOberflaeche(k, r);
}

template <class R>
void a1a2sMit(TKoerper& k, FormPort& f, R r) {
  if (!k.Kegel) Status(f, "Kanten und Seitenkante gegeben");
  Grundflaechen(k, r);
  k.hs = Schritt(r, TFormel::SeitenhoeheAusSeitenkante, HS, {k.a1, k.a2, k.s},
                 [&] { return Pruefe(SeitenhoeheAusSeitenkante(k, k.s)); });
  HoeheAusSeitenhoeheSchritt(k, r);
  VolumenSchritt(k, r);
  // The pyramid derives s back from hs: the given value again, up to rounding.
  if (!k.Kegel) SeitenkanteWennFlaechen(k, r);
  MantelUndOberflaeche(k, r);
}

template <class R>
void a1a2VMit(TKoerper& k, FormPort& f, R r) {
  if (!k.Kegel) Status(f, "a1,a2 und V");
  Grundflaechen(k, r);
  k.h = Schritt(r, TFormel::HoeheAusVolumen, H, {k.V, k.G1, k.G2},
                [&] { return Pruefe(HoeheAusVolumen(k.V, k.G1, k.G2)); });
  AusHoehe(k, r);
}

// A negative lateral surface admits no body: flagged once G1, G2, M and O
// are known, rather than carried on into a negative slant height.
template <class R>
void a1a2OMit(TKoerper& k, FormPort& f, R r) {
  if (!k.Kegel) Status(f, "a1,a2 und O");
  Grundflaechen(k, r);
  k.M = Schritt(r, TFormel::MantelAusOberflaeche, M, {k.O, k.G1, k.G2},
                [&] { return Pruefe(MantelAusOberflaeche(k.O, k.G1, k.G2)); });
  if (k.M < 0) {
    KeinKoerper(k, f, r, TGrund::MantelNegativ, k.M);
    return;
  }
  AusMantel(k, r);
}

template <class R>
void a1a2MMit(TKoerper& k, FormPort& f, R r) {
  if (!k.Kegel) Status(f, "a1,a2 und M");
  Grundflaechen(k, r);
  k.O = Schritt(r, TFormel::Oberflaeche, O, {k.M, k.G1, k.G2},
                [&] { return Pruefe(Oberflaeche(k.M, k.G1, k.G2)); });
  if (k.M < 0) {
    KeinKoerper(k, f, r, TGrund::MantelNegativ, k.M);
    return;
  }
  AusMantel(k, r);
}

template <class R>
void a1hVMit(TKoerper& k, FormPort& f, R r) {
  Status(f, "a2 aus a1,h und V");
  Grundflaeche1(k, r);
  FehlendeGrundflaecheSchritt(k, f, r, G2, k.G1);
  KanteAusGrundflaecheSchritt(k, r, A2);
  AusHoehe(k, r);
}

template <class R>
void a2hoVMit(TKoerper& k, FormPort& f, R r) {
  Status(f, "a1 berechnen");
  Grundflaeche2(k, r);
  FehlendeGrundflaecheSchritt(k, f, r, G1, k.G2);
  KanteAusGrundflaecheSchritt(k, r, A1);
  AusHoehe(k, r);
}

template <class R>
void a1hshoMit(TKoerper& k, FormPort& f, R r) {
  Status(f, "...a2 aus h und hs");
  if (k.h > k.hs) {
    KeinKoerper(k, f, r, TGrund::HoeheUeberSeitenhoehe, k.h, k.hs);
    return;
  }
  Grundflaeche1(k, r);
  GroessereKante(k, r, A2);
  Grundflaeche2(k, r);
  AusSeitenhoeheMitFlaechen(k, r);
}

template <class R>
void a2hshoMit(TKoerper& k, FormPort& f, R r) {
  Status(f, "...a1 aus a2,h und hs");
  if (k.h > k.hs) {
    KeinKoerper(k, f, r, TGrund::HoeheUeberSeitenhoehe, k.h, k.hs);
    return;
  }
  Grundflaeche2(k, r);
  GroessereKante(k, r, A1);
  Grundflaeche1(k, r);
  AusSeitenhoeheMitFlaechen(k, r);
}

// Gr2OM and Gr1OM refuse exactly the givens whose missing base area comes
// out negative; a base larger than the lateral surface is a body.
template <class R>
void Gr2OMMit(TKoerper& k, FormPort& f, R r) {
  Status(f, "Zuerst G1, dann Rest");
  if (!FehlendeFlaecheSchritt(k, f, r, G1)) return;
  AusFlaechen(k, r, true);
}

template <class R>
void OGr1Gr2Mit(TKoerper& k, FormPort& f, R r) {
  Status(f, "Zuerst M, dann Rest");
  if (k.G1 + k.G2 >= k.O) {
    NichtMoeglich(k, f, r);
    return;
  }
  k.M = Schritt(r, TFormel::MantelAusOberflaeche, M, {k.O, k.G1, k.G2},
                [&] { return Pruefe(MantelAusOberflaeche(k.O, k.G1, k.G2)); });
  AusFlaechen(k, r, true);
}

template <class R>
void Gr1OMMit(TKoerper& k, FormPort& f, R r) {
  Status(f, "Zuerst G2, dann Rest");
  if (!FehlendeFlaecheSchritt(k, f, r, G2)) return;
  AusFlaechen(k, r, false);
}

// Each solver twice, recording and with the recording compiled out, each
// flattened: with the throw paths of the checks the step helpers would stay
// out of line, and every one of them would compute its own sine and cosine
// of the same angle (twice the time of the formulas without checks).
template <class F>
inline void MitOderOhne(FormPort& f, F&& loeser) {
  if (TRechenweg* r = f.rechenweg())
    loeser(r);
  else
    loeser(nullptr);
}

[[gnu::flatten]] void a1a2h(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1a2hMit(k, f, r); });
}

[[gnu::flatten]] void a1a2hs(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1a2hsMit(k, f, r); });
}

[[gnu::flatten]] void a1a2s(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1a2sMit(k, f, r); });
}

[[gnu::flatten]] void a1a2V(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1a2VMit(k, f, r); });
}

[[gnu::flatten]] void a1a2O(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1a2OMit(k, f, r); });
}

[[gnu::flatten]] void a1a2M(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1a2MMit(k, f, r); });
}

[[gnu::flatten]] void a1hV(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1hVMit(k, f, r); });
}

[[gnu::flatten]] void a2hoV(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a2hoVMit(k, f, r); });
}

[[gnu::flatten]] void a1hsho(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a1hshoMit(k, f, r); });
}

[[gnu::flatten]] void a2hsho(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { a2hshoMit(k, f, r); });
}

[[gnu::flatten]] void Gr2OM(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { Gr2OMMit(k, f, r); });
}

[[gnu::flatten]] void OGr1Gr2(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { OGr1Gr2Mit(k, f, r); });
}

[[gnu::flatten]] void Gr1OM(TKoerper& k, FormPort& f) {
  MitOderOhne(f, [&](auto r) { Gr1OMMit(k, f, r); });
}

}  // namespace fm
