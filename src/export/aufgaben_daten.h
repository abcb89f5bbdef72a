#pragma once
// A worksheet as data for teachers' own tools: JSON (numbers unrounded) and
// a Moodle XML quiz with one numerical question per asked value.

#include <string>

#include "export/aufgabenblatt.h"

namespace fm {

std::string AufgabenblattJson(const TAufgabenblatt& b);
std::string AufgabenblattMoodle(const TAufgabenblatt& b);

}  // namespace fm
