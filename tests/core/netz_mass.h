#pragma once
// The net's measures by name, for the net's tests.

#include <gtest/gtest.h>

#include <string>

#include "view/netz.h"

namespace fm::test {

// The value of the measure `name` in the net's list; a failure if it has
// none.
inline double NetzMass(const TNetz& n, const std::string& name) {
  for (const auto& [zeile, masse] : n.masse)
    for (const TNetzMass& m : masse)
      if (m.name == name) return m.wert;
  ADD_FAILURE() << "no measure " << name;
  return 0;
}

}  // namespace fm::test
