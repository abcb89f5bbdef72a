// The row of the body's unit under the row of α, β and H: the unit, the
// cone's diameters and the volume in litres.

#include <QComboBox>
#include <QLineEdit>
#include <optional>
#include <string>

#include "app/netz_fenster.h"
#include "app/tform1.h"
#include "calc/einheit.h"
#include "calc/namen.h"
#include "pass/einheit_wahl.h"
#include "pass/einheiten_holen.h"
#include "ui/fehlerbox.h"

namespace ui = fm::ui;

namespace {

QString fromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void TForm1::createUnitRow() {
  EinheitText = create<ui::Label>("EinheitText");
  EinheitText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EinheitText->setGeometry(8, 580, 48, 19);
  EinheitText->setCaption(QStringLiteral("E&inheit"));
  Einheit = create<QComboBox>("Einheit");
  Einheit->setGeometry(58, 577, 70, 22);
  for (fm::TEinheit e : fm::kEinheiten) Einheit->addItem(QString::fromLatin1(fm::Einheitname(e)));
  Einheit->setCurrentIndex(fm::EinheitIndex(einheit_));
  Einheit->setToolTip(QStringLiteral("Die Einheit aller Längen; LE: Zahlen ohne Einheit"));
  EinheitText->setFocusTarget(Einheit);
  // Screen readers on Linux name a list by its label and read its value.
  EinheitText->setBuddy(Einheit);
  Durchmesser = create<ui::CheckBox>("Durchmesser");
  Durchmesser->setText(QStringLiteral("&Durchmesser"));
  Durchmesser->setGeometry(140, 580, 110, 17);
  Durchmesser->setEnabled(false);
  Durchmesser->setToolTip(QStringLiteral("Beim Kegel die Durchmesser d1 und d2 statt der Radien"));
  Liter = create<QLineEdit>("Liter");
  Liter->setGeometry(262, 577, 225, 22);
  Liter->setReadOnly(true);
  Liter->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::bindUnitRow() {
  connect(Einheit, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < std::size(fm::kEinheiten))
      Einheit_waehlen(fm::kEinheiten[i]);
  });
  connect(Durchmesser, &QCheckBox::clicked, this, [this] { Durchmesser_waehlen(Durchmesser); });
  // Diameters are the cone's: the box follows the mode, as the captions do.
  connect(Gs1, &ui::Label::captionChanged, this,
          [this] { Durchmesser->setEnabled(!Gs1->caption().startsWith(u'a')); });
}

void TForm1::nameUnitRow() {
  Einheit->setAccessibleName(QStringLiteral("Einheit"));
  Durchmesser->setAccessibleName(QStringLiteral("Durchmesser"));
  Liter->setAccessibleName(QStringLiteral("Volumen in Litern"));
}

// The user's choice, here or in the net window: a change of view. The body
// keeps its size and every digit; a unit that would show a value as 0,00 is
// refused, and both lists go back.
void TForm1::Einheit_waehlen(fm::TEinheit neu) {
  // A value beyond a double in the new unit ends the check with its box.
  std::optional<std::string> nein;
  guardedCall(
      [this, neu, &nein] { nein = fm::EinheitUngeeignet(k_, *this, einheitAusgang_, neu); });
  if (neu != einheit_ && nein && nein->empty())
    guardedPass([this, neu] { fm::EinheitWaehlen(k_, *this, einheitAusgang_, neu); });
  // A failed pass leaves the unit chosen; the lists show it either way.
  Einheit->setCurrentIndex(fm::EinheitIndex(einheit_));
  if (fm::NetzFenster* n = netzFenster())
    if (auto* liste = n->findChild<QComboBox*>(QStringLiteral("Einheit")))
      liste->setCurrentIndex(fm::EinheitIndex(einheit_));
  if (nein && !nein->empty()) ui::Fehlerbox::show(this, fromUtf8(*nein));
}

// A change of view, as the choice of unit is: the body keeps every digit.
void TForm1::Durchmesser_waehlen(QObject*) {
  guardedPass([this] {
    fm::DurchmesserGewechselt(k_, *this, einheitAusgang_);
    // The captions d1 and d2 ask for a redraw: the drawing is done, and a
    // pass now would take what the user typed and has not entered.
    requestedInPass_ = false;
  });
}

fm::TEinheit TForm1::einheit() const {
  return einheit_;
}

void TForm1::setEinheit(fm::TEinheit e) {
  if (e == einheit_) return;
  // The body the net shows until the next one is computed keeps its size.
  fm::KoerperUmrechnen(body_, einheit_, e);
  einheit_ = e;
  Einheit->setCurrentIndex(fm::EinheitIndex(e));
  nameQuantities();
}

bool TForm1::durchmesser() const {
  return Durchmesser->isChecked();
}

// The volume in the litre family after a pass that showed a body; nothing
// after one that did not, or in LE.
void TForm1::showLiter(bool koerper) {
  const QString t = koerper ? fromUtf8(fm::Literanzeige(k_.V, zahlformat())) : QString();
  if (Liter->text() != t) Liter->setText(t);
}
