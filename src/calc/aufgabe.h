#pragma once
// Exercises for practice and worksheets: a body, three givens with "nice"
// values, the quantities asked for, a German text, and the solution, which
// the general solver computes from the givens as written.
//
// Determinism: an exercise depends on (sheet, level, number) only, the same
// on every machine and compiler: the draws use the raw output of
// std::mt19937_64 (no std::*_distribution, whose results the standard leaves
// open), and every value derived from them goes through the same solver.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/allgemein.h"
#include "calc/einheit.h"
#include "calc/groessen.h"

namespace fm {

// What the body is in the text. A context fits its body: vessels (Eimer,
// Blumentopf, Messbecher) are wider at the top, Turmdach and Lampenschirm at
// the bottom, a Werkstück may be either.
enum class TKontext : std::uint8_t {
  Keiner,
  Blumentopf,
  Eimer,
  Turmdach,
  Lampenschirm,
  Messbecher,
  Werkstueck
};

// How a quantity is written or asked for.
struct TMass {
  int groesse = 0;  // nr::A1 ... nr::HG
  // A cone's edge as its diameter: the value is 2·r, the symbol d1 / d2.
  bool durchmesser = false;
  // Lengths in einheit, areas in einheit², volumes in einheit³ unless
  // liter is set; angles in degrees whatever einheit says.
  TEinheit einheit = TEinheit::cm;
  bool liter = false;
  // A mass in kg rather than g (densities are in g/cm³).
  bool kilogramm = false;
  friend bool operator==(const TMass&, const TMass&) = default;
};

struct TAngabe {
  TMass mass;
  double wert = 0;  // as the text writes it: whole or one decimal
};

// The body in use: a given or asked fill height, fill volume, mass or
// density (the quantities beyond nr::HG). The body stands on its lower base
// (a1 / r1) and is filled with water.
constexpr bool Anwendungsgroesse(int groesse) {
  return groesse > nr::HG;
}

struct Aufgabe {
  std::uint64_t blatt = 0;
  int stufe = 1;
  int nr = 0;
  int ecken = 4;  // 0: cone frustum
  TKontext kontext = TKontext::Keiner;
  int vorlage = 0;  // which of the level's sentence patterns the text uses
  // The unit the solution is in (cm, or m for a Turmdach).
  TEinheit grundeinheit = TEinheit::cm;
  // Three of the body, then at most one of the body in use.
  std::vector<TAngabe> gegeben;
  std::vector<TMass> gefragt;
  std::string text;
  // Every body the givens admit, in order of increasing h (with h given:
  // of increasing a2, then a1), in grundeinheit
  // (cone edges as radii, as the solver has them).
  std::vector<TGroessen> loesung;
  // antworten[k][j]: asked quantity j of body k in its asked unit.
  std::vector<std::vector<double>> antworten;
  // No draw passed within the bound: the fixed exercise of the level.
  bool ersatz = false;
  // The body's material (its place in kMaterialien) where its mass or
  // density is asked; -1 for none.
  int material = -1;
};

inline constexpr int kStufen = 3;

// Exercise nr (from 0) of sheet `blatt` at level `stufe` (1..3; others are
// clamped). Bounded: at most kVersuche draws, then the fixed exercise.
inline constexpr int kVersuche = 1000;
Aufgabe AufgabeZiehen(std::uint64_t blatt, int stufe, int nr);
std::vector<Aufgabe> Blatt(std::uint64_t blatt, int stufe, int anzahl);

// The exercise like `vorbild` in group `gruppe` (1 for B, …) of sheet
// `blatt`: the same level, number, corner count, context, sentence pattern,
// given and asked quantities with their units, and a body of the same
// shape (as many bodies, each with the wider base where vorbild has it),
// with other values. Bounded like AufgabeZiehen: where no draw passes,
// vorbild itself.
Aufgabe AufgabeWie(const Aufgabe& vorbild, std::uint64_t blatt, int gruppe = 1);

// Quantity m of body g (values in grundeinheit) in m's unit; NaN for a
// quantity of the body in use.
double Wert(const TGroessen& g, const TMass& m, TEinheit grundeinheit);
// Any quantity m of body k of the exercise in m's unit, those of the body in
// use from its givens.
double Wert(const Aufgabe& a, std::size_t k, const TMass& m);
// A value in m's unit in grundeinheit (diameters stay diameters).
double InGrundeinheit(double wert, const TMass& m, TEinheit grundeinheit);

// The symbol as the text writes it: "a1", "r2", "d1", "V", "α".
std::string Symbol(const TMass& m, bool kegel);
// A value with its unit as texts write it: the program's number format
// without trailing zeros, "24 cm", "2,5 l", "65°".
std::string Wertangabe(double wert, const TMass& m);
// The unit as texts write it: "cm", "cm²", "l", "kg", "g/cm³", "°".
std::string Einheitangabe(const TMass& m);
// The exercise's text from its data (AufgabeZiehen sets it).
std::string Aufgabentext(const Aufgabe& a);
// The working of the asked quantities of the body in use for body k, the
// formulas with numbers ("m = ρ · V = 7,85 g/cm³ · 1200 cm³ = 9420 g");
// empty where none is asked. The rest of the working is the body's.
std::vector<std::string> AnwendungsRechenweg(const Aufgabe& a, std::size_t k, char sep);

}  // namespace fm
