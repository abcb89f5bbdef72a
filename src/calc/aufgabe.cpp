#include "calc/aufgabe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <tuple>

#include "calc/anwendung.h"
#include "calc/fehler.h"

namespace fm {

namespace {

// Draws from the raw engine output only, so every standard library gives the
// same numbers.
class TZufall {
 public:
  explicit TZufall(std::uint64_t saat) : g_(saat) {}
  // Uniform in [0, n): values below 2^64 mod n are rejected.
  std::uint64_t Zahl(std::uint64_t n) {
    const std::uint64_t rest = (0 - n) % n;
    for (;;) {
      const std::uint64_t x = g_();
      if (x >= rest) return x % n;
    }
  }
  int Bereich(int von, int bis) {  // inclusive
    return von + static_cast<int>(Zahl(static_cast<std::uint64_t>(bis - von + 1)));
  }
  bool Je(int zaehler, int nenner) { return Bereich(1, nenner) <= zaehler; }
  template <class T, std::size_t N>
  const T& Eins(const std::array<T, N>& a) {
    return a[Zahl(N)];
  }

 private:
  std::mt19937_64 g_;
};

std::uint64_t Mischen(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A length in the school range: whole, or one decimal in a third of draws.
double SchoeneLaenge(TZufall& z, int von, int bis) {
  if (z.Je(1, 3)) return z.Bereich(von * 10, bis * 10) / 10.0;
  return z.Bereich(von, bis);
}

bool Schoen(double w) {
  const double z = w * 10;
  return std::abs(z - std::round(z)) < 1e-9 && w > 0;
}

int Dimension(int g) {
  switch (ArtDerGroesse(g)) {
    case TArt::Laenge: return 1;
    case TArt::Flaeche: return 2;
    case TArt::Volumen: return 3;
    default: return 0;
  }
}

// 10^p exactly for the powers used here; negative ones divide.
double MalZehnHoch(double w, int p) {
  double f = 1;
  for (int i = 0; i < std::abs(p); ++i) f *= 10;
  return p >= 0 ? w * f : w / f;
}

// Power of ten from m's unit to grundeinheit for one value.
int Exponent(const TMass& m, TEinheit grund) {
  const int d = Dimension(m.groesse);
  if (d == 0) return 0;
  // A litre is a cubic decimetre.
  const TEinheit von = m.liter ? TEinheit::dm : m.einheit;
  return d * (Zehnerpotenz(von) - Zehnerpotenz(grund));
}

// One kind of exercise: the givens, the asked quantities always asked and
// those of which some are added.
struct TVorlage {
  std::array<int, 3> gegeben;
  std::array<int, 2> immer;  // 0: none
  std::array<int, 3> dazu;   // 0: none
  bool nurPyramide = false;
  // A given of the body in use after the body's three; 0: none.
  int zusatz = 0;
};

using namespace nr;

constexpr std::array<TVorlage, 3> kStufe1 = {{
    {{A1, A2, H}, {0, 0}, {V, O, M}},
    {{A1, A2, HS}, {0, 0}, {V, O, M}, true},
    {{A1, A2, S}, {0, 0}, {V, O, M}},
}};
constexpr std::array<TVorlage, 6> kStufe2 = {{
    {{A1, A2, V}, {H, 0}, {O, M, 0}},
    {{A1, A2, M}, {H, 0}, {V, O, 0}},
    {{A1, A2, O}, {H, 0}, {V, M, 0}},
    {{A1, H, V}, {A2, 0}, {O, M, 0}},
    {{G1, G2, H}, {V, 0}, {M, O, 0}},
    {{G1, H, V}, {A2, 0}, {M, 0, 0}},
}};
constexpr std::array<TVorlage, 12> kStufe3 = {{
    {{A1, A2, ALPHA}, {H, 0}, {V, M, 0}},
    {{A1, H, ALPHA}, {A2, 0}, {V, O, 0}},
    {{A1, A2, BETA}, {H, S}, {V, 0, 0}, true},
    {{A2, ALPHA, HG}, {A1, H}, {V, 0, 0}},
    {{A1, A2, HG}, {H, 0}, {V, M, 0}},
    {{A1, H, HG}, {A2, 0}, {V, 0, 0}},
    // These admit two bodies for many values; both are asked.
    {{A1, H, M}, {A2, 0}, {V, 0, 0}},
    {{A1, HS, V}, {A2, H}, {0, 0, 0}},
    // The body in use: a fill mark's height, a filling, a mass, a density.
    {{A1, A2, H}, {FUELLHOEHE, 0}, {V, 0, 0}, false, FUELLMENGE},
    {{A1, A2, H}, {FUELLMENGE, 0}, {V, 0, 0}, false, FUELLHOEHE},
    {{A1, A2, H}, {V, MASSE}, {0, 0, 0}, false, DICHTE},
    {{A1, A2, H}, {DICHTE, 0}, {V, 0, 0}, false, MASSE},
}};

// The materials a Werkstück is made of in exercises.
constexpr std::array<std::string_view, 6> kWerkstoffe = {"Eisen/Stahl", "Aluminium", "Kupfer",
                                                         "Blei",        "Glas",      "Beton"};

int MaterialNummer(std::string_view name) {
  for (std::size_t i = 0; i < kMaterialAnzahl; ++i)
    if (kMaterialien[i].name == name) return static_cast<int>(i);
  return -1;
}

// The body of g standing on its lower base.
TGefaess GefaessAus(const TGroessen& g, int ecken) {
  TGefaess f;
  f.unten = g[A1];
  f.oben = g[A2];
  f.h = g[H];
  f.hs = g[HS];
  f.s = g[S];
  f.c = g[G1] / (g[A1] * g[A1]);
  f.V = g[V];
  f.kegel = ecken == 0;
  f.ecken = ecken;
  return f;
}

// A mass in grams or kg as m asks it.
double Gramm(double w, const TMass& m) {
  return m.kilogramm ? w * 1000 : w;
}

// The given of the body in use: a fill volume or height of `anteil` percent
// of the body, its material's density, or its mass; nice values only, and
// none where they would not be.
std::optional<TAngabe> AnwendungsAngabe(const Aufgabe& a, const TGroessen& ur, int i, int anteil) {
  TMass m{i, false, a.grundeinheit, false};
  const double kubik = KubikzentimeterJeEinheit(a.grundeinheit);
  switch (i) {
    case FUELLMENGE: {
      // Litres with one decimal from a litre on, else tens of cm³.
      const double cm3 = ur[V] * kubik * anteil / 100;
      double x = 0;
      if (ur[V] * kubik >= 1000) {
        m.liter = true;
        x = std::round(cm3 / 100) / 10;
      } else {
        x = std::round(cm3 / 10) * 10;
      }
      const double v = InGrundeinheit(x, m, a.grundeinheit);
      if (!(v >= 0.1 * ur[V] && v <= 0.9 * ur[V])) return std::nullopt;
      return TAngabe{m, x};
    }
    case FUELLHOEHE: {
      const double x = std::round(ur[H] * anteil / 100);
      if (!(x >= 1 && x <= 0.9 * ur[H])) return std::nullopt;
      return TAngabe{m, x};
    }
    case DICHTE:
      if (a.material < 0) return std::nullopt;
      return TAngabe{m, kMaterialien[a.material].dichte};
    case MASSE: {
      if (a.material < 0) return std::nullopt;
      const double g = kMaterialien[a.material].dichte * ur[V] * kubik;
      if (g >= 1000) {
        m.kilogramm = true;
        const double kg = std::round(g / 100) / 10;
        return kg > 0 ? std::optional<TAngabe>(TAngabe{m, kg}) : std::nullopt;
      }
      const double x = std::round(g);
      return x >= 1 ? std::optional<TAngabe>(TAngabe{m, x}) : std::nullopt;
    }
    default: return std::nullopt;
  }
}

// The value of the given of quantity i in grundeinheit (cubed), grams or
// g/cm³; NaN where none is given.
double Gegeben(const Aufgabe& a, int i) {
  for (const TAngabe& g : a.gegeben)
    if (g.mass.groesse == i)
      return i == MASSE ? Gramm(g.wert, g.mass) : InGrundeinheit(g.wert, g.mass, a.grundeinheit);
  return std::nan("");
}

bool UntenBreiter(TKontext k) {
  return k == TKontext::Turmdach || k == TKontext::Lampenschirm;
}
bool ObenBreiter(TKontext k) {
  return k == TKontext::Eimer || k == TKontext::Blumentopf || k == TKontext::Messbecher;
}

int EckenFuer(TZufall& z, TKontext k) {
  switch (k) {
    case TKontext::Eimer:
    case TKontext::Messbecher: return 0;
    case TKontext::Blumentopf: return z.Eins(std::array{0, 0, 4});
    case TKontext::Turmdach: return z.Eins(std::array{4, 6, 8, 0});
    case TKontext::Lampenschirm: return z.Eins(std::array{0, 0, 6});
    default: return z.Eins(std::array{3, 4, 4, 5, 6, 8, 0, 0});
  }
}

bool HatGroesse(const std::array<int, 3>& g, int i) {
  return std::find(g.begin(), g.end(), i) != g.end();
}

// The incline to the base, whichever base is the wider.
double Neigung(double w) {
  return w <= 90 ? w : 180 - w;
}

// Exists, is a frustum of school proportions, fits its context.
bool Brauchbar(const TGroessen& g, TKontext k) {
  for (int i = 1; i <= kGroessen; ++i)
    if (!std::isfinite(g[i]) && i != HG) return false;
  const double groesste = std::max({g[A1], g[A2], g[H], g[HS], g[S]});
  for (int i : {A1, A2, H})
    if (!(g[i] >= 0.05 * groesste)) return false;
  for (int i : {ALPHA, BETA}) {
    const double n = Neigung(g[i]);
    if (!(n >= 20 && n <= 80)) return false;
  }
  if (UntenBreiter(k) && !(g[A1] > g[A2])) return false;
  if (ObenBreiter(k) && !(g[A2] > g[A1])) return false;
  return true;
}

// The given of quantity i rounded to a nice value in a unit that keeps it
// nice; nullopt where no unit does.
std::optional<TAngabe> Angabe(TZufall& z, int i, double wert, const Aufgabe& a, bool gemischt,
                              bool durchmesser) {
  TMass m{i, false, a.grundeinheit, false};
  m.durchmesser = durchmesser && (i == A1 || i == A2);
  double w = m.durchmesser ? 2 * wert : wert;
  switch (ArtDerGroesse(i)) {
    case TArt::Winkel: return TAngabe{m, std::round(w)};
    case TArt::Laenge: {
      if (gemischt) {
        // Another unit where the value stays whole or one decimal.
        std::array<TEinheit, 3> wahl{TEinheit::mm, a.grundeinheit, TEinheit::m};
        if (a.grundeinheit == TEinheit::m) wahl = {TEinheit::cm, TEinheit::m, TEinheit::m};
        const TEinheit e = z.Eins(wahl);
        const double x =
            MalZehnHoch(std::round(w * 10) / 10, Zehnerpotenz(a.grundeinheit) - Zehnerpotenz(e));
        if (Schoen(x) && x < 1000) m.einheit = e;
      }
      const double x = MalZehnHoch(w, Zehnerpotenz(a.grundeinheit) - Zehnerpotenz(m.einheit));
      return TAngabe{m, std::round(x * 10) / 10};
    }
    case TArt::Flaeche: return TAngabe{m, std::round(w)};
    case TArt::Volumen: {
      // Vessels hold litres; from a litre on, others may too.
      const bool l = a.grundeinheit != TEinheit::m &&
                     (ObenBreiter(a.kontext) || (gemischt && z.Je(1, 2))) &&
                     MalZehnHoch(w, -Exponent({V, false, TEinheit::cm, true}, a.grundeinheit)) >= 1;
      if (!l) return TAngabe{m, std::round(w)};
      m.liter = true;
      const double x = MalZehnHoch(w, -Exponent(m, a.grundeinheit));
      return TAngabe{m, std::round(x * 10) / 10};
    }
    default: return std::nullopt;
  }
}

TKontext KontextFuer(TZufall& z, int stufe, const TVorlage& v) {
  // A filling needs a vessel, a mass or density a Werkstück.
  if (v.zusatz == FUELLMENGE || v.zusatz == FUELLHOEHE)
    return z.Eins(std::array{TKontext::Eimer, TKontext::Messbecher, TKontext::Blumentopf});
  if (v.zusatz != 0) return TKontext::Werkstueck;
  const bool winkel =
      HatGroesse(v.gegeben, ALPHA) || HatGroesse(v.gegeben, BETA) || HatGroesse(v.gegeben, HG);
  if (z.Je(2, 5)) return TKontext::Keiner;
  if (stufe == 3) {
    return winkel ? z.Eins(std::array{TKontext::Turmdach, TKontext::Lampenschirm,
                                      TKontext::Werkstueck})
                  : TKontext::Werkstueck;
  }
  return z.Eins(std::array{TKontext::Blumentopf, TKontext::Eimer, TKontext::Turmdach,
                           TKontext::Lampenschirm, TKontext::Messbecher, TKontext::Werkstueck});
}

// Fills the solution and the answers; false where the givens do not make
// one exercise of the level.
bool Loesen(Aufgabe& a) {
  TGroessen werte{};
  std::array<int, 3> g{};
  std::size_t j = 0;
  for (const TAngabe& an : a.gegeben) {
    if (Anwendungsgroesse(an.mass.groesse)) continue;
    if (j == 3) return false;
    double w = InGrundeinheit(an.wert, an.mass, a.grundeinheit);
    if (an.mass.durchmesser) w /= 2;
    g[j] = an.mass.groesse;
    werte[static_cast<std::size_t>(g[j])] = w;
    ++j;
  }
  if (j != 3) return false;
  TLoesung l;
  try {
    l = AlleKoerper(a.ecken, g, werte);
  } catch (const TGleitkommaFehler&) {
    return false;
  }
  if (l.art != TLoesungsart::Koerper) return false;
  const std::size_t hoechstens = a.stufe == 3 ? 2 : 1;
  if (l.koerper.empty() || l.koerper.size() > hoechstens) return false;
  std::sort(l.koerper.begin(), l.koerper.end(), [](const TGroessen& x, const TGroessen& y) {
    return std::tie(x[H], x[A2], x[A1]) < std::tie(y[H], y[A2], y[A1]);
  });
  for (const TGroessen& k : l.koerper)
    if (!Brauchbar(k, a.kontext)) return false;
  a.loesung = l.koerper;
  a.antworten.clear();
  for (std::size_t k = 0; k < a.loesung.size(); ++k) {
    std::vector<double> z;
    for (const TMass& m : a.gefragt) {
      const double w = Wert(a, k, m);
      if (!std::isfinite(w)) return false;
      z.push_back(w);
    }
    a.antworten.push_back(std::move(z));
  }
  // Two bodies must differ in what is asked.
  if (a.loesung.size() == 2 && a.antworten[0] == a.antworten[1]) return false;
  return true;
}

// The body the givens are taken from: nice edges (radii) 2-30 cm, a
// tower's roof in metres of a house's size, and a nice height; `ordnen`
// puts the wider edge where the exercise wants it. None where the edges are
// equal or the body is unfit.
template <class Ordnen>
std::optional<TGroessen> Urkoerper(TZufall& z, const Aufgabe& a, Ordnen&& ordnen) {
  const bool dach = a.kontext == TKontext::Turmdach;
  const int bis = (dach ? 10 : 30) / (a.ecken == 0 ? 2 : 1);
  double u = SchoeneLaenge(z, 2, bis), o = SchoeneLaenge(z, 2, bis);
  if (u == o) return std::nullopt;
  ordnen(u, o);
  TGroessen ur{};
  ur[A1] = u;
  ur[A2] = o;
  ur[H] = SchoeneLaenge(z, 2, dach ? 15 : 30);
  try {
    const TLoesung l = AlleKoerper(a.ecken, {A1, A2, H}, ur);
    if (l.koerper.size() != 1) return std::nullopt;
    ur = l.koerper[0];
  } catch (const TGleitkommaFehler&) {
    return std::nullopt;
  }
  if (!Brauchbar(ur, a.kontext)) return std::nullopt;
  return ur;
}

std::optional<Aufgabe> Versuch(TZufall& z, Aufgabe a) {
  const TVorlage* v = nullptr;
  switch (a.stufe) {
    case 1: v = &z.Eins(kStufe1); break;
    case 2: v = &z.Eins(kStufe2); break;
    default: v = &z.Eins(kStufe3); break;
  }
  a.kontext = KontextFuer(z, a.stufe, *v);
  a.ecken = EckenFuer(z, a.kontext);
  if (v->nurPyramide && a.ecken == 0) return std::nullopt;
  a.grundeinheit = a.kontext == TKontext::Turmdach ? TEinheit::m : TEinheit::cm;
  a.vorlage = z.Bereich(0, 2);

  // The body the givens are taken from: nice edges and height.
  const bool kegel = a.ecken == 0;
  const bool winkel = a.stufe == 3 && v->zusatz == 0;
  std::optional<TGroessen> koerper = Urkoerper(z, a, [&](double& u, double& o) {
    if ((UntenBreiter(a.kontext) || winkel) && u < o) std::swap(u, o);
    if (ObenBreiter(a.kontext) && u > o) std::swap(u, o);
  });
  if (!koerper) return std::nullopt;
  TGroessen& ur = *koerper;

  const bool gemischt = a.stufe >= 2;
  // A cone's two edges both as diameters or both as radii.
  const bool durchmesser = kegel && (a.kontext == TKontext::Eimer || (gemischt && z.Je(1, 2)));
  for (int i : v->gegeben) {
    const std::optional<TAngabe> an = Angabe(z, i, ur[i], a, gemischt, durchmesser);
    if (!an || !(an->wert > 0)) return std::nullopt;
    // Given lengths stay in the school range (derived ones may leave it a little).
    const double l = InGrundeinheit(an->wert, an->mass, a.grundeinheit);
    if (ArtDerGroesse(i) == TArt::Laenge && !(l >= 1 && l <= 60)) return std::nullopt;
    a.gegeben.push_back(*an);
  }
  if (v->zusatz != 0) {
    if (v->zusatz == DICHTE || v->zusatz == MASSE) a.material = MaterialNummer(z.Eins(kWerkstoffe));
    const std::optional<TAngabe> an = AnwendungsAngabe(a, ur, v->zusatz, z.Bereich(25, 85));
    if (!an) return std::nullopt;
    a.gegeben.push_back(*an);
  }

  // Asked: the fixed ones, then one or more of the others.
  const double kubik = KubikzentimeterJeEinheit(a.grundeinheit);
  auto frage = [&](int i) {
    TMass m{i, false, a.grundeinheit, false};
    if (i == A1 || i == A2) m.durchmesser = durchmesser;
    if (i == V && a.grundeinheit == TEinheit::cm &&
        (ObenBreiter(a.kontext) || (gemischt && z.Je(1, 3))))
      m.liter = true;
    // A filling in litres where the vessel holds one.
    if (i == FUELLMENGE) m.liter = ur[V] * kubik >= 1000;
    if (i == MASSE)
      m.kilogramm = a.material >= 0 && kMaterialien[a.material].dichte * ur[V] * kubik >= 1000;
    a.gefragt.push_back(m);
  };
  for (int i : v->immer)
    if (i != 0) frage(i);
  // Level 1 asks two or three of V, O, M; the others may add to the fixed.
  const std::size_t mindestens = a.gefragt.empty() ? 2 : 1;
  std::array<bool, 3> nehmen{};
  std::size_t zahl = a.gefragt.size();
  for (std::size_t k = 0; k < 3; ++k) {
    nehmen[k] = v->dazu[k] != 0 && z.Je(1, 2);
    zahl += nehmen[k];
  }
  for (std::size_t k = 0; k < 3 && zahl < mindestens; ++k) {
    if (v->dazu[k] != 0 && !nehmen[k]) {
      nehmen[k] = true;
      ++zahl;
    }
  }
  for (std::size_t k = 0; k < 3; ++k)
    if (nehmen[k]) frage(v->dazu[k]);
  if (a.gefragt.empty()) return std::nullopt;
  // The body first, as a pupil computes it.
  std::stable_partition(a.gefragt.begin(), a.gefragt.end(),
                        [](const TMass& m) { return !Anwendungsgroesse(m.groesse); });
  if (!Loesen(a)) return std::nullopt;
  a.text = Aufgabentext(a);
  return a;
}

// A draw with vorbild's quantities and units: a new body of the same shape,
// its givens rounded as Angabe rounds them.
std::optional<Aufgabe> VersuchWie(TZufall& z, const Aufgabe& vorbild) {
  Aufgabe a = vorbild;
  a.gegeben.clear();
  a.loesung.clear();
  a.antworten.clear();
  a.ersatz = false;
  const bool obenBreiter = vorbild.loesung.empty()
                               ? ObenBreiter(a.kontext)
                               : vorbild.loesung[0][A2] > vorbild.loesung[0][A1];
  std::optional<TGroessen> koerper = Urkoerper(z, a, [&](double& u, double& o) {
    if (obenBreiter != (o > u)) std::swap(u, o);
  });
  if (!koerper) return std::nullopt;
  TGroessen& ur = *koerper;

  bool anders = false;
  for (const TAngabe& v : vorbild.gegeben) {
    const TMass& m = v.mass;
    if (Anwendungsgroesse(m.groesse)) {
      std::optional<TAngabe> an = AnwendungsAngabe(a, ur, m.groesse, z.Bereich(25, 85));
      // In the unit of vorbild's: a filling in l stays in l.
      if (!an || an->mass != m) return std::nullopt;
      a.gegeben.push_back(*an);
      continue;
    }
    const double w = Wert(ur, m, a.grundeinheit);
    double x = 0;
    switch (ArtDerGroesse(m.groesse)) {
      case TArt::Laenge: {
        x = std::round(w * 10) / 10;
        const double l = InGrundeinheit(x, m, a.grundeinheit);
        if (x >= 1000 || !(l >= 1 && l <= 60)) return std::nullopt;
        break;
      }
      case TArt::Volumen:
        x = m.liter ? std::round(w * 10) / 10 : std::round(w);
        if (m.liter && x < 1) return std::nullopt;
        break;
      default: x = std::round(w);
    }
    if (!(x > 0)) return std::nullopt;
    anders = anders || x != v.wert;
    a.gegeben.push_back({m, x});
  }
  if (!anders) return std::nullopt;
  if (!Loesen(a)) return std::nullopt;
  // As many bodies as vorbild's, each of its shape.
  if (a.loesung.size() != vorbild.loesung.size()) return std::nullopt;
  for (std::size_t k = 0; k < a.loesung.size(); ++k)
    if ((a.loesung[k][A2] > a.loesung[k][A1]) != (vorbild.loesung[k][A2] > vorbild.loesung[k][A1]))
      return std::nullopt;
  a.text = Aufgabentext(a);
  return a;
}

// The level's fixed exercise, for the rare sheet where no draw passed.
Aufgabe Ersatz(Aufgabe a) {
  a.ersatz = true;
  a.ecken = 4;
  a.kontext = TKontext::Keiner;
  a.vorlage = 0;
  a.grundeinheit = TEinheit::cm;
  const TEinheit cm = TEinheit::cm;
  if (a.stufe == 1) {
    a.gegeben = {
        {{A1, false, cm, false}, 8}, {{A2, false, cm, false}, 5}, {{H, false, cm, false}, 6}};
    a.gefragt = {{V, false, cm, false}, {O, false, cm, false}};
  } else if (a.stufe == 2) {
    a.gegeben = {
        {{A1, false, cm, false}, 8}, {{A2, false, cm, false}, 5}, {{V, false, cm, false}, 258}};
    a.gefragt = {{H, false, cm, false}, {O, false, cm, false}};
  } else {
    a.gegeben = {
        {{A1, false, cm, false}, 8}, {{A2, false, cm, false}, 5}, {{ALPHA, false, cm, false}, 60}};
    a.gefragt = {{H, false, cm, false}, {V, false, cm, false}};
  }
  Loesen(a);
  a.text = Aufgabentext(a);
  return a;
}

}  // namespace

double InGrundeinheit(double wert, const TMass& m, TEinheit grundeinheit) {
  return MalZehnHoch(wert, Exponent(m, grundeinheit));
}

double Wert(const TGroessen& g, const TMass& m, TEinheit grundeinheit) {
  if (Anwendungsgroesse(m.groesse)) return std::nan("");
  double w = g[static_cast<std::size_t>(m.groesse)];
  if (m.durchmesser) w *= 2;
  return MalZehnHoch(w, -Exponent(m, grundeinheit));
}

double Wert(const Aufgabe& a, std::size_t k, const TMass& m) {
  const TGroessen& g = a.loesung.at(k);
  if (!Anwendungsgroesse(m.groesse)) return Wert(g, m, a.grundeinheit);
  const TGefaess f = GefaessAus(g, a.ecken);
  const double kubik = KubikzentimeterJeEinheit(a.grundeinheit);
  double w = std::nan("");
  switch (m.groesse) {
    case FUELLHOEHE: {
      const double v = Gegeben(a, FUELLMENGE);
      if (v >= 0 && v <= g[V]) w = Fuellhoehe(f, v);
      break;
    }
    case FUELLMENGE: {
      const double x = Gegeben(a, FUELLHOEHE);
      if (x >= 0 && x <= g[H]) w = Fuellmenge(f, x);
      break;
    }
    case MASSE: {
      const double g_ = Gegeben(a, DICHTE) * g[V] * kubik;
      return m.kilogramm ? g_ / 1000 : g_;
    }
    case DICHTE: return Gegeben(a, MASSE) / (g[V] * kubik);
    default: break;
  }
  return MalZehnHoch(w, -Exponent(m, a.grundeinheit));
}

Aufgabe AufgabeZiehen(std::uint64_t blatt, int stufe, int nr) {
  Aufgabe a;
  a.blatt = blatt;
  a.stufe = std::clamp(stufe, 1, kStufen);
  a.nr = nr;
  TZufall z(Mischen(Mischen(blatt) ^ (static_cast<std::uint64_t>(a.stufe) << 32) ^
                    static_cast<std::uint32_t>(nr)));
  for (int i = 0; i < kVersuche; ++i)
    if (std::optional<Aufgabe> r = Versuch(z, a)) return *r;
  return Ersatz(a);
}

Aufgabe AufgabeWie(const Aufgabe& vorbild, std::uint64_t blatt, int gruppe) {
  // Its own stream: group B of a sheet never repeats the draws of group A.
  TZufall z(Mischen(Mischen(Mischen(blatt) ^ (static_cast<std::uint64_t>(vorbild.stufe) << 32) ^
                            static_cast<std::uint32_t>(vorbild.nr)) ^
                    (static_cast<std::uint64_t>(gruppe) << 48) ^ 0x5A17ull));
  for (int i = 0; i < kVersuche; ++i)
    if (std::optional<Aufgabe> r = VersuchWie(z, vorbild)) {
      r->blatt = blatt;
      return *r;
    }
  return vorbild;
}

std::vector<Aufgabe> Blatt(std::uint64_t blatt, int stufe, int anzahl) {
  std::vector<Aufgabe> b;
  for (int i = 0; i < anzahl; ++i) b.push_back(AufgabeZiehen(blatt, stufe, i));
  return b;
}

}  // namespace fm
