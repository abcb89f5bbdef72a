#pragma once
// What body it is, in words: one text for the Rechenweg, the worksheet, the
// net's pages and what a screen reader says of the drawing.

#include <cstdint>
#include <string>

namespace fm {

inline std::string Koerpername(bool kegel, std::int32_t ecken) {
  return kegel ? std::string("Kegelstumpf")
               : "Pyramidenstumpf mit " + std::to_string(ecken) + " Ecken";
}

}  // namespace fm
