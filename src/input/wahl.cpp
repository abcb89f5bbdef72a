/*
 * Turns the window's ticks into selection flags and sets the mode and captions from the corner
 * count. Wahl counts before it refills the flags, so the order of its steps decides which
 * selection AuswahlAnzahl describes.
 */
#include "input/wahl.h"

#include <algorithm>

namespace fm {

void Veraenderung(TKoerper& k, FormPort& f) {
  k.AuswahlAnzahl = 0;
  if (k.Ecken < 0) k.Ecken = 3;
  if (k.Ecken == 0) {
    k.Kegel = true;
    f.setCaption(Beschriftung::Feld, "Kegel");
    const bool d = f.durchmesser();
    f.setCaption(Beschriftung::Gs1, d ? "d1" : "r1");
    f.setCaption(Beschriftung::Gs2, d ? "d2" : "r2");
    return;
  }
  k.DebugText.clear();
  for (std::size_t i = 0; i < k.Auswahl.size(); ++i) {
    k.DebugText += k.Auswahl[i] ? '1' : '0';
    if (i >= 1 && i <= 10 && k.Auswahl[i]) ++k.AuswahlAnzahl;
  }
  for (bool b : k.Zusatzauswahl) k.AuswahlAnzahl += b;
  f.setCaption(Beschriftung::debug, k.DebugText);
  k.Kegel = false;
  f.setCaption(Beschriftung::Gs1, "a&1");
  f.setCaption(Beschriftung::Gs2, "a&2");
}

void Wahl(TKoerper& k, FormPort& f) {
  Veraenderung(k, f);
  k.Auswahl.fill(false);
  const std::vector<bool> boxes = f.checkBoxStates();
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    // Box 6 gives 16 - 6 = 10, the flag of a1, and box 15 gives 1, that of M.
    const int index = std::max(0, 16 - static_cast<int>(n));
    if (boxes[n]) k.Auswahl[index] = true;
  }
  k.Zusatzauswahl = f.zusatzAuswahl();
}

}  // namespace fm
