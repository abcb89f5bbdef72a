#pragma once
// The body's unit and the number format that carries it: every text the
// program writes about values says its unit; the edits show bare numbers.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/groessen.h"

namespace fm {

// LE: numbers without a unit, as schools write them (areas FE, volumes VE).
enum class TEinheit : std::uint8_t { mm, cm, dm, m, km, Zoll, LE };
inline constexpr TEinheit kEinheiten[] = {TEinheit::mm, TEinheit::cm,   TEinheit::dm, TEinheit::m,
                                          TEinheit::km, TEinheit::Zoll, TEinheit::LE};

// The place of e in kEinheiten, as the lists show them.
constexpr int EinheitIndex(TEinheit e) {
  for (std::size_t i = 0; i < std::size(kEinheiten); ++i)
    if (kEinheiten[i] == e) return static_cast<int>(i);
  return 0;
}

// "mm" ... "Zoll", "LE": as the lists show them.
const char* Einheitname(TEinheit e);
// The unit of a quantity of kind art: "cm", "cm²", "cm³", "°"; in LE "LE",
// "FE", "VE"; "g" and "g/cm³" whatever e; nothing for the corner count.
std::string Einheitzeichen(TEinheit e, TArt art);
// One unit in millimetres; LE has no length (NaN).
double Millimeter(TEinheit e);
// The power of ten of a metric unit in metres (mm -3, km 3).
int Zehnerpotenz(TEinheit e);
constexpr bool Metrisch(TEinheit e) {
  return e != TEinheit::Zoll && e != TEinheit::LE;
}

// How values are written: the decimal separator, the body's unit, and
// whether a cone's edges show as diameters.
struct TZahlformat {
  char sep = ',';
  TEinheit einheit = TEinheit::cm;
  bool durchmesser = false;
};

// A value with its unit: "8,00 cm", "45,00°".
std::string MitEinheit(double v, TArt art, const TZahlformat& f);

// The volume v (in the body's unit cubed) in the litre family: ml below
// 1 l, l up to 10 000 l, m³ above: "V = 4,84 l". Empty in LE or for a
// value that is no number.
std::string Literanzeige(double v, const TZahlformat& f);
// The same without "V = ": "4,84 l".
std::string InLitern(double v, const TZahlformat& f);
// The same as a number and its unit, for texts that write the number their
// own way; false where InLitern gives "".
bool InLiterfamilie(double v, const TZahlformat& f, double& wert, std::string_view& einheit);

}  // namespace fm
