#pragma once
// Numbers typed with a unit ("1,2 m", "10 l", "5 cm²", "60°") and their
// exact conversion: a change by a power of ten moves the decimal point of
// the typed digits, Zoll multiplies them by 254, so no double rounds a
// typed value on the way into the body's unit.

#include <optional>
#include <string>
#include <string_view>

#include "calc/einheit.h"
#include "calc/groessen.h"
#include "input/umwandlung.h"

namespace fm {

// A unit as it can be typed: its kind, the length unit it belongs to (for
// areas and volumes the largest length unit in which it is a whole number:
// ml as cm, l as dm, ha as m) and its power of ten over that unit's square
// or cube (cl = 10 cm³, ha = 10^4 m²).
struct TEinheitToken {
  std::string_view text;
  TArt art;
  TEinheit laenge;
  int zehner;
};

// Every token that may follow a number, in one table.
extern const TEinheitToken kEinheitTokens[];
extern const std::size_t kEinheitTokenAnzahl;
const TEinheitToken* EinheitToken(std::string_view text);

// A text read: the number and the unit typed after it (none: null).
struct TEingabe {
  TZiffern zahl;
  const TEinheitToken* einheit = nullptr;
};

// Reads a number and an optional unit, with or without a blank between.
// An unknown unit throws TUmwandlungsFehler, as any text that is no number.
TEingabe EingabeLesen(std::string_view text, char sep);

// Whether one unit of a is smaller than one of b (both metric or Zoll).
bool Kleiner(TEinheit a, TEinheit b);

// The digits z of a value in unit `von` of kind art, expressed in `nach`.
// Exact unless `nach` is Zoll and `von` is not (then through a double).
// LE on either side keeps the number.
TZiffern Umrechnen(const TZiffern& z, TArt art, TEinheit von, TEinheit nach);
// The same for a typed unit, into the body's unit `nach`.
TZiffern Umrechnen(const TZiffern& z, const TEinheitToken& von, TEinheit nach);

// The digits times two, or halved: exact either way.
TZiffern Verdoppelt(const TZiffern& z, bool halbieren);

// The digits as an edit takes them: "120", "0,07", "1,5E40".
std::string ZiffernText(const TZiffern& z, char sep);

// The body's unit in which a value typed in unit t loses nothing: the
// smaller of t's length unit and the body's; a value in Zoll turns a metric
// body into mm, a metric value turns a body in Zoll into its own unit.
TEinheit Zieleinheit(TEinheit koerper, const TEinheitToken& t);

}  // namespace fm
