// The body in use: the button and command that open the Anwendung window,
// what the window hands back (the fill ring, the net's marks and open
// bases, a volume from a mass) and the pass that follows it.

#include <QAction>
#include <cstdio>

#include "app/anwendung_fenster.h"
#include "app/netz_fenster.h"
#include "app/tform1.h"
#include "calc/groessen.h"

namespace ui = fm::ui;

// Made on first use, like the other companion windows, and following every
// pass from then on while it is open.
void TForm1::Anwendung_zeigen(QObject*) {
  guardedCall([this] {
    auto* w = begleiter<fm::AnwendungFenster>();
    if (!w) {
      w = new fm::AnwendungFenster(this);
      connect(w, &fm::AnwendungFenster::geaendert, this, &TForm1::anwendungGeaendert);
      connect(w, &fm::AnwendungFenster::volumenUebernehmen, this, &TForm1::Volumen_uebernehmen);
      begleiter_.push_back(w);
    }
    begleiterZeigen(w);
  });
}

fm::AnwendungFenster* TForm1::anwendungFenster() const {
  return begleiter<fm::AnwendungFenster>();
}

// The ring shows only while the window is open; the net keeps the marks and
// open bases whether or not the window is.
void TForm1::anwendungGeaendert() {
  const fm::AnwendungFenster* w = anwendungFenster();
  setFuellring(w->isVisible() ? w->fuellhoehe() : std::nan(""), w->aufDeckflaeche());
  fm::NetzFenster* netz = netzFenster();
  if (!netz) return;
  std::vector<fm::TNetzMarke> marken;
  for (const fm::TAnwendungsMarke& m : w->marken())
    marken.push_back({m.abstandVonA1, m.text.toStdString()});
  netz->setAnwendung(std::move(marken), w->ohneGrundflaeche(), w->ohneDeckflaeche());
}

// V = m / ρ as a given: the V edit set and ticked, and a pass. A fourth tick
// gives way, first the heights, as V usually replaces the height asked for.
void TForm1::Volumen_uebernehmen(double v) {
  char zahl[64];
  std::snprintf(zahl, sizeof zahl, "%.12g", v);
  QString text = QString::fromLatin1(zahl);
  text.replace(u'.', QLatin1Char(decimalSeparator()));
  edit(fm::nr::V)->setText(text);
  CheckBox8->setChecked(true);
  ui::CheckBox* const weichen[] = {CheckBox3,  CheckBox4,  CheckBox5, CheckBox14,
                                   CheckBox12, CheckBox13, CheckBox6, CheckBox7,
                                   CheckBox9,  CheckBox10, CheckBox2, CheckBox1};
  auto haken = [&] {
    int n = CheckBox8->isChecked();
    for (ui::CheckBox* c : weichen) n += c->isChecked();
    return n;
  };
  for (ui::CheckBox* c : weichen) {
    if (haken() <= 3) break;
    if (c->isChecked()) c->setChecked(false);
  }
  Wert_holen(Anwendung);
}
