#pragma once
// The quantities' names as their labels show them, for status texts.

#include <string_view>

namespace fm {

// Quantity i (1 = a1 ... 10 = M); in a cone the edges are the radii.
inline std::string_view GroessenName(int i, bool kegel) {
  static constexpr std::string_view kNamen[] = {"",    "a1",  "a2", "h", "hs", "s",
                                                "Gr1", "Gr2", "V",  "O", "M"};
  if (kegel && i == 1) return "r1";
  if (kegel && i == 2) return "r2";
  return kNamen[i];
}

// Selection flag of quantity i: a1 is flag 10, M flag 1.
constexpr int FlagDerGroesse(int i) {
  return 11 - i;
}

}  // namespace fm
