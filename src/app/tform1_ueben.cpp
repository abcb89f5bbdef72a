// Practice: the button and command that open the Üben window, and an
// exercise taken over into the main window with a pass.

#include <QComboBox>

#include "app/anwendung_fenster.h"
#include "app/tform1.h"
#include "app/ueben_fenster.h"
#include "calc/groessen.h"

namespace ui = fm::ui;

void TForm1::Ueben_zeigen(QObject*) {
  guardedCall([this] {
    auto* w = begleiter<fm::UebenFenster>();
    if (!w) {
      w = new fm::UebenFenster(this);
      connect(w, &fm::UebenFenster::uebernehmen, this, &TForm1::Aufgabe_uebernehmen);
      begleiter_.push_back(w);
    }
    begleiterZeigen(w);
  });
}

fm::UebenFenster* TForm1::uebenFenster() const {
  return begleiter<fm::UebenFenster>();
}

// The exercise's body and givens as a pupil would type them, with their
// units, exactly its givens ticked, then a pass.
void TForm1::Aufgabe_uebernehmen(const fm::Aufgabe& a) {
  guardedCall([this, &a] {
    setEinheit(a.grundeinheit);
    Edit0->setText(QString::number(a.ecken));
    ui::CheckBox* const given[] = {CheckBox1,  CheckBox2,  CheckBox3, CheckBox4, CheckBox5,
                                   CheckBox6,  CheckBox7,  CheckBox8, CheckBox9, CheckBox10,
                                   CheckBox12, CheckBox13, CheckBox14};
    bool durchmesser = false;
    for (int i = 1; i <= fm::kGroessen; ++i) given[i - 1]->setChecked(false);
    for (const fm::TAngabe& g : a.gegeben) {
      if (fm::Anwendungsgroesse(g.mass.groesse)) continue;
      durchmesser |= g.mass.durchmesser;
      QString text = QString::fromStdString(fm::Wertangabe(g.wert, g.mass));
      text.replace(u',', QLatin1Char(decimalSeparator()));
      edit(g.mass.groesse)->setText(text);
      given[g.mass.groesse - 1]->setChecked(true);
    }
    Durchmesser->setChecked(durchmesser);
  });
  Wert_holen(Ueben);
  // A filling, mass or density goes to the window of the body in use.
  for (const fm::TAngabe& g : a.gegeben) {
    if (!fm::Anwendungsgroesse(g.mass.groesse)) continue;
    Anwendung_zeigen(nullptr);
    if (fm::AnwendungFenster* w = anwendungFenster()) {
      QString text = QString::fromStdString(fm::Wertangabe(g.wert, g.mass));
      text.replace(u',', QLatin1Char(decimalSeparator()));
      w->angabeSetzen(g.mass.groesse, text);
    }
  }
}
