#pragma once
// The fake window wired like the real one: an edit's change runs the
// selection evaluation, edit 0 the mode switch.

#include <initializer_list>

#include "calc/koerper.h"
#include "core/fake_form.h"
#include "input/wahl.h"

namespace fm::test {

// Selection flag indices.
enum Flag { kM = 1, kO, kV, kG2, kG1, kS, kHs, kH, kA2, kA1, kBlink };

struct Fenster {
  TKoerper k;
  FakeForm f;

  Fenster() {
    f.onEditChanged = [this](int i) {
      if (i == 0)
        Veraenderung(k, f);
      else
        Wahl(k, f);
    };
    k.Berechnet = true;
  }
  // Ticks exactly the given flags (via the check boxes in creation order).
  void tick(std::initializer_list<int> flags) {
    f.boxes.assign(17, false);
    for (int flag : flags) f.boxes[16 - flag] = true;
  }
  void werte(double n, std::initializer_list<double> v) {
    k.Werte[0] = n;
    int i = 1;
    for (double x : v) k.Werte[i++] = x;
  }
};

}  // namespace fm::test
