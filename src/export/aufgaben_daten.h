#pragma once
// A worksheet as data for teachers' own tools: JSON (numbers unrounded, each
// asked quantity with its steps) and a Moodle XML quiz with one numerical
// question per asked value, its worked solution as feedback. Both format
// the solution record (pass/loesung.h).

#include <string>

#include "export/aufgabenblatt.h"

namespace fm {

std::string AufgabenblattJson(const TAufgabenblatt& b);
std::string AufgabenblattMoodle(const TAufgabenblatt& b);

// The same for exercises drawn already, one list per group.
using TGruppen = std::vector<std::vector<Aufgabe>>;
std::string AufgabenJson(const TAufgabenblatt& b, const TGruppen& gruppen);
std::string AufgabenMoodle(const TAufgabenblatt& b, const TGruppen& gruppen);

}  // namespace fm
