#pragma once
// The fake window wired like the real one: an edit's change runs the
// selection evaluation, edit 0 the mode switch.

#include <initializer_list>

#include "calc/koerper.h"
#include "calc/namen.h"
#include "core/fake_form.h"
#include "input/wahl.h"

namespace fm::test {

// Selection flag indices, from the quantities' numbers.
enum Flag {
  kM = FlagDerGroesse(nr::M),
  kO = FlagDerGroesse(nr::O),
  kV = FlagDerGroesse(nr::V),
  kG2 = FlagDerGroesse(nr::G2),
  kG1 = FlagDerGroesse(nr::G1),
  kS = FlagDerGroesse(nr::S),
  kHs = FlagDerGroesse(nr::HS),
  kH = FlagDerGroesse(nr::H),
  kA2 = FlagDerGroesse(nr::A2),
  kA1 = FlagDerGroesse(nr::A1),
  kBlink = kA1 + 1
};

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
