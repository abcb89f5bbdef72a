#pragma once
// A pupil's answer to an exercise, checked against the solution: read with
// the edits' conversion (decimal separator, units), right within the
// rounding the exercise asks for, and where it is wrong one hint at the
// typical slip that explains it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/einheit.h"
#include "calc/groessen.h"

namespace fm {

// What the exercise asks for and the values that explain an answer.
struct TGefragt {
  TArt art = TArt::Laenge;
  // The body's unit; the answer is asked in it (squared, cubed) unless
  // `liter` asks a volume in l.
  TEinheit einheit = TEinheit::cm;
  bool liter = false;
  // A mass asked in kg rather than g; a density is asked in g/cm³.
  bool kilogramm = false;
  // In the asked unit.
  double loesung = 0;
  // Further bodies that fit the givens: any of them is right too.
  std::vector<double> loesungen;
  // The other base's area where a base is asked; the solution computed
  // with hs where s belonged. Both in the asked unit.
  std::optional<double> andereGrundflaeche;
  std::optional<double> mitHsStattS;
  // Only a cone has a radius to mistake for its diameter.
  bool kegel = false;
};

enum class TAntwortHinweis {
  Richtig,
  RadiusDurchmesser,
  KubikzentimeterLiter,
  GrammKilogramm,
  FalscheArt,
  GrundflaechenVertauscht,
  HsStattS,
  ZuFruehGerundet,
  Falsch,
  KeineZahl
};

struct TPruefung {
  TAntwortHinweis hinweis = TAntwortHinweis::Falsch;
  // German, to show as it is.
  std::string text;
  // The answer in the asked unit; with a unit of the wrong kind the number
  // as typed; NaN where the text is no number.
  double gelesen = 0;
};

// The absolute deviation still right for a solution w: the rounding the
// exercise asks for (two decimals or three significant digits, whichever is
// coarser) or 0,5 % of w, whichever is larger.
double Toleranz(double w);

// Checks the answer as typed; a bare number counts in the asked unit.
// Never throws.
TPruefung AntwortPruefen(std::string_view antwort, char sep, const TGefragt& f);

}  // namespace fm
