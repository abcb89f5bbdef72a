#include "calc/loeser.h"

#include <cmath>
#include <limits>

#include "calc/pruefung.h"
#include "calc/rechenweg.h"
#include "calc/relationen.h"

namespace fm {

namespace {

enum Nr { A1 = 1, A2, H, HS, S, G1, G2, V, O, M };

void Status(FormPort& f, std::string_view text) {
  f.setCaption(Beschriftung::Feld, text);
}

// The driver hides the drawing when it finds Berechnet cleared.
void KeinKoerper(TKoerper& k, FormPort& f, TRechenweg* r, TGrund grund, double e0 = 0,
                 double e1 = 0) {
  if (r) r->Marke(TFormel::KeinKoerper, static_cast<int>(grund), e0, e1);
  f.setEditsRed(true);
  k.Berechnet = false;
}

// The area solvers keep the drawing and give the user an O that fits the
// two base areas instead.
void NichtMoeglich(TKoerper& k, FormPort& f, TRechenweg* r) {
  if (r) r->Marke(TFormel::NichtMoeglich);
  k.O = Schritt(r, TFormel::OAusGrundflaechen, O, {k.G1, k.G2, 0},
                [&] { return Pruefe((k.G1 + k.G2) * 2); });
  Status(f, "nicht möglich");
}

// Each relation as a recorded step. The numbers recorded are the ones the
// relation reads.
void Grundflaeche1(TKoerper& k, TRechenweg* r) {
  k.G1 = Schritt(r, TFormel::Grundflaeche, G1, {k.a1, 0, 0},
                 [&] { return Pruefe(Grundflaeche(k, k.a1)); });
}
void Grundflaeche2(TKoerper& k, TRechenweg* r) {
  k.G2 = Schritt(r, TFormel::Grundflaeche, G2, {k.a2, 0, 0},
                 [&] { return Pruefe(Grundflaeche(k, k.a2)); });
}
void Grundflaechen(TKoerper& k, TRechenweg* r) {
  Grundflaeche1(k, r);
  Grundflaeche2(k, r);
}
void VolumenSchritt(TKoerper& k, TRechenweg* r) {
  k.V = Schritt(r, TFormel::Volumen, V, {k.G1, k.G2, k.h},
                [&] { return Pruefe(Volumen(k.G1, k.G2, k.h)); });
}
void HoeheAusSeitenhoeheSchritt(TKoerper& k, TRechenweg* r) {
  k.h = Schritt(r, TFormel::HoeheAusSeitenhoehe, H, {k.a1, k.a2, k.hs},
                [&] { return Pruefe(HoeheAusSeitenhoehe(k, k.hs)); });
}
void SeitenkanteSchritt(TKoerper& k, TRechenweg* r) {
  k.s = Schritt(r, TFormel::SeitenkanteAusSeitenhoehe, S, {k.a1, k.a2, k.hs},
                [&] { return Pruefe(SeitenkanteAusSeitenhoehe(k, k.hs)); });
}
// Cone: slant height and lateral edge are one line.
void GleichSchritt(TKoerper& k, TRechenweg* r, int ziel) {
  const double x = ziel == S ? k.hs : k.s;
  k.Groesse(ziel) = Schritt(r, TFormel::Gleich, ziel, {x, 0, 0}, [&] { return x; });
}

void MantelUndOberflaeche(TKoerper& k, TRechenweg* r) {
  k.M = Schritt(r, TFormel::Mantel, M, {k.a1, k.a2, k.Kegel ? k.s : k.hs},
                [&] { return Pruefe(Mantel(k)); });
  k.O = Schritt(r, TFormel::Oberflaeche, O, {k.M, k.G1, k.G2},
                [&] { return Pruefe(Oberflaeche(k.M, k.G1, k.G2)); });
}

// Both edges and the height known: slant height, lateral edge, M and O.
void AusHoehe(TKoerper& k, TRechenweg* r) {
  k.hs = Schritt(r, TFormel::SeitenhoeheAusHoehe, HS, {k.a1, k.a2, k.h},
                 [&] { return Pruefe(SeitenhoeheAusHoehe(k, k.h)); });
  SeitenkanteSchritt(k, r);
  MantelUndOberflaeche(k, r);
}

// Without a lateral face (hs 0, or both edges 0) s keeps its value.
void SeitenkanteWennFlaechen(TKoerper& k, TRechenweg* r) {
  if (k.hs != 0 && (k.a1 != 0 || k.a2 != 0)) SeitenkanteSchritt(k, r);
}

// Both edges, both base areas and M known.
void AusMantel(TKoerper& k, TRechenweg* r) {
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
double FehlendeWurzel(TKoerper& k, FormPort& f, TRechenweg* r, double G) {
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
void FehlendeGrundflaecheSchritt(TKoerper& k, FormPort& f, TRechenweg* r, int ziel, double G) {
  TSchritt* s = r ? r->Schritt(TFormel::FehlendeGrundflaeche, ziel, G, k.h, k.V) : nullptr;
  const double t = FehlendeWurzel(k, f, r, G);
  k.Groesse(ziel) = Pruefe(t * t);
  if (s) {
    s->ergebnis = k.Groesse(ziel);
    s->fertig = true;
  }
}

void KanteAusGrundflaecheSchritt(TKoerper& k, TRechenweg* r, int ziel) {
  const double G = k.Groesse(ziel + 5);
  k.Groesse(ziel) = Schritt(r, TFormel::KanteAusGrundflaeche, ziel, {G, 0, 0},
                            [&] { return Pruefe(KanteAusGrundflaeche(k, G)); });
}

// The missing edge from the given one, h and hs: its inradius is the larger
// by √(hs² − h²).
void GroessereKante(TKoerper& k, TRechenweg* r, int ziel) {
  const double a = ziel == A2 ? k.a1 : k.a2;
  k.Groesse(ziel) = Schritt(r, TFormel::GroessereKante, ziel, {a, k.h, k.hs}, [&] {
    return Pruefe(
        KanteAusInkreisradius(k, Inkreisradius(k, a) + Wurzel(Quadrat(k.hs) - Quadrat(k.h))));
  });
}

// Both edges, both base areas and hs known.
void AusSeitenhoeheMitFlaechen(TKoerper& k, TRechenweg* r) {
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

void KanteAusFlaecheSchritt(TKoerper& k, TRechenweg* r, int ziel) {
  const double G = k.Groesse(ziel + 5);
  k.Groesse(ziel) = Schritt(r, TFormel::KanteAusGrundflaeche, ziel, {G, 0, 0},
                            [&] { return Pruefe(KanteAusFlaechenfaktor(k, G)); });
}

// All three areas known. The pyramid takes the edges in the solver's order,
// the cone always r1 first.
void AusFlaechen(TKoerper& k, TRechenweg* r, bool obereZuerst) {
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
bool FehlendeFlaecheSchritt(TKoerper& k, FormPort& f, TRechenweg* r, int ziel) {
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

// Each solver is flattened: with the throw paths of the checks the step
// helpers above would stay out of line, and every one of them would compute
// its own sine and cosine of the same angle (twice the time of the formulas
// without checks).
[[gnu::flatten]] void a1a2h(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  if (!k.Kegel) Status(f, "a1,a2 und h gegeben");
  Grundflaechen(k, r);
  VolumenSchritt(k, r);
  AusHoehe(k, r);
}

[[gnu::flatten]] void a1a2hs(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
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

[[gnu::flatten]] void a1a2s(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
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

[[gnu::flatten]] void a1a2V(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  if (!k.Kegel) Status(f, "a1,a2 und V");
  Grundflaechen(k, r);
  k.h = Schritt(r, TFormel::HoeheAusVolumen, H, {k.V, k.G1, k.G2},
                [&] { return Pruefe(HoeheAusVolumen(k.V, k.G1, k.G2)); });
  AusHoehe(k, r);
}

// A negative lateral surface admits no body: flagged once G1, G2, M and O
// are known, rather than carried on into a negative slant height.
[[gnu::flatten]] void a1a2O(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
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

[[gnu::flatten]] void a1a2M(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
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

[[gnu::flatten]] void a1hV(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  Status(f, "a2 aus a1,h und V");
  Grundflaeche1(k, r);
  FehlendeGrundflaecheSchritt(k, f, r, G2, k.G1);
  KanteAusGrundflaecheSchritt(k, r, A2);
  AusHoehe(k, r);
}

[[gnu::flatten]] void a2hoV(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  Status(f, "a1 berechnen");
  Grundflaeche2(k, r);
  FehlendeGrundflaecheSchritt(k, f, r, G1, k.G2);
  KanteAusGrundflaecheSchritt(k, r, A1);
  AusHoehe(k, r);
}

[[gnu::flatten]] void a1hsho(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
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

[[gnu::flatten]] void a2hsho(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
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
[[gnu::flatten]] void Gr2OM(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  Status(f, "Zuerst G1, dann Rest");
  if (!FehlendeFlaecheSchritt(k, f, r, G1)) return;
  AusFlaechen(k, r, true);
}

[[gnu::flatten]] void OGr1Gr2(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  Status(f, "Zuerst M, dann Rest");
  if (k.G1 + k.G2 >= k.O) {
    NichtMoeglich(k, f, r);
    return;
  }
  k.M = Schritt(r, TFormel::MantelAusOberflaeche, M, {k.O, k.G1, k.G2},
                [&] { return Pruefe(MantelAusOberflaeche(k.O, k.G1, k.G2)); });
  AusFlaechen(k, r, true);
}

[[gnu::flatten]] void Gr1OM(TKoerper& k, FormPort& f) {
  TRechenweg* const r = f.rechenweg();
  Status(f, "Zuerst G2, dann Rest");
  if (!FehlendeFlaecheSchritt(k, f, r, G2)) return;
  AusFlaechen(k, r, false);
}

}  // namespace fm
