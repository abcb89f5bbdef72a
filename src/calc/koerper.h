#pragma once
// The one body state: the values as entered, the ten named quantities the
// solvers work on, the selection, and the view and drawing variables.
// Plain data; the window owns the single instance.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace fm {

using TFarbe = std::uint32_t;  // 0xRRGGBB

inline constexpr TFarbe kSchwarz = 0x000000;
inline constexpr TFarbe kGrau = 0x808080;
inline constexpr TFarbe kRot = 0xFF0000;
inline constexpr TFarbe kLimone = 0x00FF00;
inline constexpr TFarbe kAqua = 0x00FFFF;
inline constexpr TFarbe kFuchsia = 0xFF00FF;
inline constexpr TFarbe kBlau = 0x0000FF;
inline constexpr TFarbe kHimmelblau = 0x0080FF;  // the fill ring, unlike every other line

struct TPunkt {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

struct TKoerper {
  // Entry 0 is the corner count, 1..10 belong to a1 .. M.
  std::array<double, 11> Werte{};

  double a1 = 0, a2 = 0, h = 0, hs = 0, s = 0, G1 = 0, G2 = 0, V = 0, O = 0, M = 0;

  // Quantities 11 to 13: the inclines of the lateral face and edge to the
  // base (degrees) and the height of the whole pyramid (NaN where a1 = a2).
  // Kept apart from Werte and the flags, which the dispatch table walks.
  double alpha = 0, beta = 0, Hganz = 0;
  std::array<bool, 3> Zusatzauswahl{};  // ticked: α, β, H

  std::int32_t Ecken = 0;
  bool Kegel = false;

  // Index 16 - k for the k-th check box of the window in creation order.
  std::array<bool, 17> Auswahl{};
  std::int32_t AuswahlAnzahl = 0;
  std::string DebugText;

  bool Berechnet = false;
  // The last pass computed a body (a refused or failed one did not, even
  // where the drawing stays).
  bool KoerperGefunden = false;
  std::array<std::string, 11> Werttexte;
  std::array<std::string, 11> Ergebnistexte;

  double Zoom = 0;
  double Drehwinkel = 0;
  std::int32_t Kippwinkel = 0;

  std::vector<TPunkt> Punkte;
  std::int32_t EckenGezeichnet = 0;
  TFarbe Hintergrund = 0;
  TFarbe Stiftfarbe = kSchwarz;
  TFarbe FarbeGrau = 0;
  bool BlinkPhase = false;

  // The named quantity of row i (1 = a1 ... 10 = M, 11 α, 12 β, 13 H). Inline: with i known
  // where a solver uses it, it is the member itself.
  double& Groesse(int i) {
    switch (i) {
      case 1: return a1;
      case 2: return a2;
      case 3: return h;
      case 4: return hs;
      case 5: return s;
      case 6: return G1;
      case 7: return G2;
      case 8: return V;
      case 9: return O;
      case 10: return M;
      case 11: return alpha;
      case 12: return beta;
      case 13: return Hganz;
      default: throw std::out_of_range("named quantity index");
    }
  }
  double Groesse(int i) const { return const_cast<TKoerper&>(*this).Groesse(i); }
};

// Lets a failing test show the whole state.
std::ostream& operator<<(std::ostream& os, const TKoerper& k);
void PrintTo(const TKoerper& k, std::ostream* os);

}  // namespace fm
