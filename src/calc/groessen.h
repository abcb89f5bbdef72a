#pragma once
// The one table of the quantities: number, name in each mode, what it is in
// words, and its kind. The thirteen of the body come first, then those of
// the body in use, which only exercises give or ask for. Every other place
// names quantities through it or through the numbers of nr.

#include <array>
#include <cstdint>
#include <string_view>

namespace fm {

// What a quantity measures; it decides its unit (cm, cm², cm³, °, g, g/cm³).
enum class TArt : std::uint8_t { Anzahl, Laenge, Flaeche, Volumen, Winkel, Masse, Dichte };

// The quantities' numbers: 0 is the corner count, 1..10 the ten of the
// edits and selection flags, 11..13 α, β and H; then the fill height and
// volume, the mass and the density, which no edit or solver knows.
namespace nr {
// clang-format off
enum : int {
  Ecken = 0, A1, A2, H, HS, S, G1, G2, V, O, M, ALPHA, BETA, HG,
  FUELLHOEHE, FUELLMENGE, MASSE, DICHTE
};
// clang-format on
}  // namespace nr

struct TGroesse {
  std::string_view name;       // as the label shows it
  std::string_view nameKegel;  // the same in cone mode
  std::string_view was;        // in words, as screen readers say it
  std::string_view wasKegel;
  TArt art;
};

inline constexpr std::array<TGroesse, 18> kGroessenTabelle = {{
    // The corner count: no quantity of the solvers, so no name in their texts.
    {"", "", "", "", TArt::Anzahl},
    {"a1", "r1", "untere Grundkante", "unterer Radius", TArt::Laenge},
    {"a2", "r2", "obere Grundkante", "oberer Radius", TArt::Laenge},
    {"h", "h", "Höhe", "Höhe", TArt::Laenge},
    {"hs", "hs", "Seitenhöhe", "Seitenhöhe", TArt::Laenge},
    {"s", "s", "Seitenkante", "Seitenkante", TArt::Laenge},
    {"Gr1", "Gr1", "untere Grundfläche", "untere Grundfläche", TArt::Flaeche},
    {"Gr2", "Gr2", "obere Grundfläche", "obere Grundfläche", TArt::Flaeche},
    {"V", "V", "Volumen", "Volumen", TArt::Volumen},
    {"O", "O", "Oberfläche", "Oberfläche", TArt::Flaeche},
    {"M", "M", "Mantel", "Mantel", TArt::Flaeche},
    {"α", "α", "Neigungswinkel der Seitenfläche", "Neigungswinkel der Mantellinie", TArt::Winkel},
    {"β", "β", "Neigungswinkel der Seitenkante", "Neigungswinkel der Mantellinie, wie α",
     TArt::Winkel},
    {"H", "H", "Höhe der ganzen Pyramide", "Höhe des ganzen Kegels", TArt::Laenge},
    {"Füllhöhe", "Füllhöhe", "Höhe der Füllung", "Höhe der Füllung", TArt::Laenge},
    {"Füllmenge", "Füllmenge", "eingefüllte Menge", "eingefüllte Menge", TArt::Volumen},
    {"Masse", "Masse", "Masse", "Masse", TArt::Masse},
    {"Dichte", "Dichte", "Dichte des Stoffes", "Dichte des Stoffes", TArt::Dichte},
}};

// The body's quantities beyond the corner count; α, β and H have no
// selection flag.
inline constexpr int kGroessen = 13;

constexpr const TGroesse& Groesse(int i) {
  return kGroessenTabelle[static_cast<std::size_t>(i)];
}
constexpr TArt ArtDerGroesse(int i) {
  return Groesse(i).art;
}

}  // namespace fm
