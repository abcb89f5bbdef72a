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
    if (!anwendungFenster_) {
      anwendungFenster_ = new fm::AnwendungFenster(this);
      connect(anwendungFenster_, &fm::AnwendungFenster::geaendert, this,
              &TForm1::anwendungGeaendert);
      connect(anwendungFenster_, &fm::AnwendungFenster::volumenUebernehmen, this,
              &TForm1::Volumen_uebernehmen);
    }
    if (!anwendungFenster_->isVisible()) {
      anwendungFenster_->show();
      showAnwendung();
    }
    anwendungFenster_->raise();
    anwendungFenster_->activateWindow();
  });
}

void TForm1::showAnwendung() {
  if (anwendungFenster_ && anwendungFenster_->isVisible())
    anwendungFenster_->zeige(hasBody_ ? &body_ : nullptr, zahlformat());
}

// The ring shows only while the window is open; the net keeps the marks and
// open bases whether or not the window is.
void TForm1::anwendungGeaendert() {
  const bool offen = anwendungFenster_->isVisible();
  setFuellring(offen ? anwendungFenster_->fuellhoehe() : std::nan(""),
               anwendungFenster_->aufDeckflaeche());
  if (!netzFenster_) return;
  std::vector<fm::TNetzMarke> marken;
  for (const fm::TAnwendungsMarke& m : anwendungFenster_->marken())
    marken.push_back({m.abstandVonA1, m.text.toStdString()});
  netzFenster_->setAnwendung(std::move(marken), anwendungFenster_->ohneGrundflaeche(),
                             anwendungFenster_->ohneDeckflaeche());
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
