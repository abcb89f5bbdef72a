#include "view/zeichnen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "view/projektion.h"

namespace fm {

namespace {

using Liste = std::vector<TPunkt>;

void Strecke(Canvas& c, const TPunkt& p, const TPunkt& q) {
  c.moveTo(p.x, p.y);
  c.lineTo(q.x, q.y);
}

// Entries von..bis in list order.
void Linienzug(Canvas& c, const Liste& P, std::size_t von, std::size_t bis) {
  c.moveTo(P[von].x, P[von].y);
  for (std::size_t i = von + 1; i <= bis; ++i) c.lineTo(P[i].x, P[i].y);
}

template <std::size_t N>
void Linienzug(Canvas& c, const Liste& P, const std::array<std::size_t, N>& eintraege) {
  c.moveTo(P[eintraege[0]].x, P[eintraege[0]].y);
  for (std::size_t i = 1; i < N; ++i) c.lineTo(P[eintraege[i]].x, P[eintraege[i]].y);
}

// Centre to vertex 0 and to vertex n-1 below and above, and the height.
std::array<std::size_t, 9> Teilpyramide(std::size_t n) {
  return {2 * n + 2, n, 2 * n + 2, n - 1, 2 * n + 2, 2 * n + 3, n + 1, 2 * n + 3, 2 * n};
}

// The list may only be indexed by EckenGezeichnet when it was built with it,
// with or without the n+1 entries of a fill ring.
bool ListePasst(const TKoerper& k) {
  if (k.EckenGezeichnet < 1) return false;
  const std::size_t n = k.EckenGezeichnet;
  return k.Punkte.size() == 2 * n + 6 || k.Punkte.size() == 3 * n + 7;
}

bool MitRing(const TKoerper& k) {
  return ListePasst(k) && k.Punkte.size() == 3 * static_cast<std::size_t>(k.EckenGezeichnet) + 7;
}

// The ring in the body's height, NaN for none.
double RingHoehe(const TKoerper& k, const TZeichenschalter& z) {
  if (!(z.fuellhoehe >= 0 && z.fuellhoehe <= k.h)) return std::numeric_limits<double>::quiet_NaN();
  return z.aufDeckflaeche ? k.h - z.fuellhoehe : z.fuellhoehe;
}

// Covers every segment that the frame, the highlights and the ring can have
// drawn on this list, each in the direction it was drawn, so the same pixels
// are hit: the ring's edges are among the runs of the first polyline.
void Loeschen(const TKoerper& k, Canvas& c) {
  const Liste& P = k.Punkte;
  if (P.empty()) return;
  c.setPenColor(k.Hintergrund);
  Linienzug(c, P, 0, P.size() - 1);
  if (!ListePasst(k)) return;
  const std::size_t m = k.EckenGezeichnet;
  for (std::size_t i = 0; i <= m; ++i) Strecke(c, P[i], P[i + m + 1]);
  Linienzug(c, P, Teilpyramide(m));
}

void Rahmen(const TKoerper& k, Canvas& c, std::size_t n) {
  const Liste& P = k.Punkte;
  c.setPenColor(k.Stiftfarbe);
  Linienzug(c, P, 0, n);
  Linienzug(c, P, n + 1, 2 * n + 1);
  for (std::size_t i = 1; i <= n; ++i) Strecke(c, P[i], P[i + n + 1]);
}

// Restores Ecken after a cone drawing even if the canvas throws.
class KegelEcken {
 public:
  explicit KegelEcken(TKoerper& k) : k_(k) {
    if (k_.Kegel) k_.Ecken = 100;
  }
  ~KegelEcken() {
    if (k_.Kegel) k_.Ecken = 0;
  }
  KegelEcken(const KegelEcken&) = delete;
  KegelEcken& operator=(const KegelEcken&) = delete;

 private:
  TKoerper& k_;
};

struct THervorhebung {
  bool an;
  TFarbe ein, aus;
  std::size_t von, bis;
};

}  // namespace

void Zeichnen(TKoerper& k, Canvas& c, const TZeichenschalter& z) {
  KegelEcken kegel(k);
  const std::int32_t n = k.Kegel ? 100 : std::min(k.Ecken, kEckenZeichnenMax);
  const Projektion p = Projektion::Aus(k, z.massstab, c.width(), c.height());
  k.Zoom = p.Zoom;

  Loeschen(k, c);
  if (n < 1) {
    k.Punkte.clear();
    k.EckenGezeichnet = 0;
    return;
  }
  k.Punkte = PunkteBauen(k, n, p, RingHoehe(k, z));
  k.EckenGezeichnet = n;
  Rahmen(k, c, n);
  Blinkstrecken(k, c, z);
}

void Blinkstrecken(const TKoerper& k, Canvas& c, const TZeichenschalter& z) {
  if (!ListePasst(k)) return;
  const Liste& P = k.Punkte;
  const std::size_t n = k.EckenGezeichnet;

  if (z.teilpyramide) {
    c.setPenColor(k.FarbeGrau);
    Linienzug(c, P, Teilpyramide(n));
  }

  // a1 marks the lower edge from entry 3 to entry 4, a2 the upper edge from
  // vertex n-3 to n-2. Where these leave their base (n < 4 for a1, n < 3 for
  // a2), the last lower edge and the first upper edge stand in.
  const std::size_t a1bis = std::min<std::size_t>(n, 4);
  const std::size_t a2von = n + 1 + (n >= 3 ? n - 3 : 0);
  const bool aus = z.blinken && k.BlinkPhase;
  const THervorhebung schritte[] = {
      {z.a2, kAqua, k.Stiftfarbe, k.Kegel ? 2 * n + 3 : a2von, k.Kegel ? 2 * n : a2von + 1},
      {z.a1, kLimone, k.Stiftfarbe, k.Kegel ? 2 * n + 2 : a1bis - 1, k.Kegel ? n : a1bis},
      {z.s, kBlau, k.Stiftfarbe, n, n + 1},
      {z.h, kRot, k.Hintergrund, 2 * n + 2, 2 * n + 3},
      {z.hs, kFuchsia, k.Hintergrund, 2 * n + 4, 2 * n + 5},
  };
  for (const THervorhebung& s : schritte) {
    c.setPenColor(aus ? s.aus : s.ein);
    if (s.an) Strecke(c, P[s.von], P[s.bis]);
  }

  // Last, so that a highlight painted over in the off phase leaves no gap in it.
  if (MitRing(k)) {
    c.setPenColor(kHimmelblau);
    Linienzug(c, P, 2 * n + 6, 3 * n + 6);
  }
}

}  // namespace fm
