/*
 * Shows what a geometric body holds, weighs and costs in sheet metal, recomputed whenever an input
 * changes. zeige() stores the body and number format, the fields' signals report the user's input,
 * and both end in neu(), which runs fuellen(), wiegen() and blech() in that order because the
 * weight of the filling depends on the volume fuellen() leaves in fuellmenge_. Values are held in
 * the body's own unit and become text only when written to a field. Input that cannot be read
 * throws in the parsers and is caught here, its message taking the place of a result. geaendert()
 * tells listeners about the filling and its marks, volumenUebernehmen() hands a volume back.
 */
#include "app/anwendung_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "calc/fehler.h"
#include "input/anwendung_eingabe.h"
#include "ui/controls.h"
#include "view/netz_eichstriche.h"

namespace fm {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Leaves an unchanged field alone, so that a pass does not disturb the user's cursor or selection
// in it. Position 0 makes a text too long for the field show its beginning, since setText() puts
// the cursor at the end.
void Setzen(QLineEdit* e, const QString& t) {
  if (e->text() != t) {
    e->setText(t);
    e->setCursorPosition(0);
  }
}

}  // namespace

AnwendungFenster::AnwendungFenster(QWidget* parent)
    : BegleitFenster(parent, QStringLiteral("AnwendungFenster"), QStringLiteral("Anwendung")) {
  setAccessibleName(QStringLiteral("Anwendung"));

  // The three helpers give each widget an object name and an accessible name, so neither is
  // forgotten when a field is added.
  auto eingabe = [this](const char* name, const QString& zugang, const QString& tipp) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(zugang);
    e->setToolTip(tipp);
    return e;
  };
  auto haken = [this](const char* name, const QString& text) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(ui::withoutMarks(text));
    return c;
  };
  auto liste = [this](const char* name, const QString& zugang) {
    auto* l = new QComboBox(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAccessibleName(zugang);
    // Entries are added in table order, so a combo box index is also the index into kMaterialien.
    // zeige(), wiegen() and the handler of material_ rely on this; sorting the list or adding a
    // heading entry would pick wrong densities.
    for (std::size_t i = 0; i < kMaterialAnzahl; ++i)
      l->addItem(QString::fromUtf8(kMaterialien[i].name));
    return l;
  };

  aufDeckflaeche_ = haken("AufDeckflaeche", QStringLiteral("steht auf der &Deckfläche"));
  aufDeckflaeche_->setToolTip(
      QStringLiteral("Das Gefäß umgedreht: die obere Grundfläche (a2, r2) ist der Boden"));
  fuellhoehe_e_ = eingabe("Fuellhoehe", QStringLiteral("Füllhöhe"),
                          QStringLiteral("Höhe über dem Boden, z. B. 12 cm"));
  fuellmenge_e_ = eingabe("Fuellmenge", QStringLiteral("Füllmenge"),
                          QStringLiteral("Inhalt, z. B. 5 l oder 750 ml"));
  fuellstand_ = ergebnisfeld(QStringLiteral("Fuellstand"), QStringLiteral("Füllstand"));
  schritt_ =
      eingabe("EichstricheAlle", QStringLiteral("Eichstriche alle"),
              QStringLiteral("Abstand der Eichstriche als Volumen, z. B. 0,5 l oder 100 ml"));
  eichstriche_ = lesetext(QStringLiteral("Eichstriche"), QStringLiteral("Eichstriche"));
  // Columns as wide as the widest header.
  eichstriche_->setTabStopDistance(
      eichstriche_->fontMetrics().horizontalAdvance(QStringLiteral("entlang hs ")) + 8);
  eichstriche_->setMinimumHeight(90);

  material_ = liste("Material", QStringLiteral("Material"));
  dichte_ = eingabe("Dichte", QStringLiteral("Dichte"),
                    QStringLiteral("Dichte des Körpers, z. B. 7,85 g/cm³ oder 2700 kg/m³"));
  masse_ = eingabe("Masse", QStringLiteral("Masse"),
                   QStringLiteral("Masse des Körpers; eine eingetragene Masse ergibt mit der "
                                  "Dichte das Volumen"));
  fuellung_ = liste("Fuellung", QStringLiteral("Füllung"));
  masseFuellung_ =
      ergebnisfeld(QStringLiteral("MasseDerFuellung"), QStringLiteral("Masse der Füllung"));
  uebernehmen_ =
      knopf(QStringLiteral("AlsVolumenUebernehmen"), QStringLiteral("Als &Volumen übernehmen"));
  volumenAusMasse_ =
      ergebnisfeld(QStringLiteral("VolumenAusMasse"), QStringLiteral("Volumen aus der Masse"));
  uebernehmen_->setToolTip(
      QStringLiteral("V = Masse / Dichte als gegebenes Volumen in das Hauptfenster"));

  offenOben_ = haken("OffenOben", QStringLiteral("offen &oben"));
  offenUnten_ = haken("OffenUnten", QStringLiteral("offen &unten"));
  blechbedarf_ = ergebnisfeld(QStringLiteral("Blechbedarf"), QStringLiteral("Blechbedarf"));
  zuKaufen_ = ergebnisfeld(QStringLiteral("ZuKaufen"), QStringLiteral("Zu kaufen"));
  zuKaufen_->setToolTip(QStringLiteral("Blechbedarf mit Verschnitt"));
  verschnitt_ = eingabe("Verschnitt", QStringLiteral("Verschnitt"),
                        QStringLiteral("Zuschlag für Verschnitt in Prozent, z. B. 10 %"));
  preis_ = eingabe("PreisJeQuadratmeter", QStringLiteral("Preis je m²"),
                   QStringLiteral("Preis des Blechs, z. B. 12,50 €/m²"));
  kosten_ = ergebnisfeld(QStringLiteral("Kosten"), QStringLiteral("Kosten"));

  auto gruppe = [this](const QString& titel) {
    auto* g = new QGroupBox(titel, this);
    return std::pair{g, new QFormLayout(g)};
  };
  auto zeile = [this](QFormLayout* f, const QString& text, QWidget* w) {
    auto* l = new QLabel(text, this);
    // The buddy makes the letter marked with & in the label move the focus to the field. The
    // letters share one window, so a new label needs one that is still free.
    l->setBuddy(w);
    f->addRow(l, w);
  };
  auto [fuellenG, fuellenF] = gruppe(QStringLiteral("Füllen"));
  fuellenF->addRow(aufDeckflaeche_);
  zeile(fuellenF, QStringLiteral("Füll&höhe"), fuellhoehe_e_);
  zeile(fuellenF, QStringLiteral("Füll&menge"), fuellmenge_e_);
  fuellenF->addRow(fuellstand_);
  zeile(fuellenF, QStringLiteral("&Eichstriche alle"), schritt_);
  fuellenF->addRow(eichstriche_);
  auto [wiegenG, wiegenF] = gruppe(QStringLiteral("Wiegen"));
  zeile(wiegenF, QStringLiteral("Ma&terial"), material_);
  zeile(wiegenF, QStringLiteral("D&ichte"), dichte_);
  zeile(wiegenF, QStringLiteral("M&asse"), masse_);
  wiegenF->addRow(uebernehmen_, volumenAusMasse_);
  zeile(wiegenF, QStringLiteral("F&üllung"), fuellung_);
  zeile(wiegenF, QStringLiteral("Masse der Fü&llung"), masseFuellung_);
  auto [blechG, blechF] = gruppe(QStringLiteral("Material"));
  auto* offen = new QHBoxLayout;
  offen->addWidget(offenOben_);
  offen->addWidget(offenUnten_);
  offen->addStretch();
  blechF->addRow(offen);
  zeile(blechF, QStringLiteral("&Blechbedarf"), blechbedarf_);
  zeile(blechF, QStringLiteral("Ve&rschnitt"), verschnitt_);
  zeile(blechF, QStringLiteral("Zu &kaufen"), zuKaufen_);
  zeile(blechF, QStringLiteral("&Preis je m²"), preis_);
  zeile(blechF, QStringLiteral("Koste&n"), kosten_);

  // Two columns: the window fits over the drawing.
  auto* spalten = new QHBoxLayout;
  spalten->addWidget(fuellenG, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(wiegenG);
  rechts->addWidget(blechG);
  rechts->addStretch();
  spalten->addLayout(rechts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(spalten);
  layout->addLayout(knopfleiste({}));

  // Each field is read when the user is done with it: Enter or leaving it.
  connect(fuellhoehe_e_, &QLineEdit::textEdited, this, [this] { mengeGetippt_ = false; });
  // textEdited reports typing only, not setText(). That is why fuellen() can write the computed
  // field without turning it into the typed one.
  connect(fuellmenge_e_, &QLineEdit::textEdited, this, [this] { mengeGetippt_ = true; });
  // masse_ is missing from the list of fields below that start a pass: a typed mass changes no
  // other result until uebernehmen() reads it.
  connect(masse_, &QLineEdit::textEdited, this, [this] { masseGetippt_ = true; });
  for (QLineEdit* e : {fuellhoehe_e_, fuellmenge_e_, schritt_, dichte_, verschnitt_, preis_})
    connect(e, &QLineEdit::editingFinished, this, &AnwendungFenster::neu);
  for (QCheckBox* c : {aufDeckflaeche_, offenOben_, offenUnten_})
    connect(c, &QCheckBox::toggled, this, &AnwendungFenster::neu);
  // The user's choice, also of the material shown after a density typed
  // since: its density applies.
  connect(material_, &QComboBox::activated, this, [this](int i) {
    if (i < 0) return;
    // setText() does not emit editingFinished, so the pass has to be started by hand after the new
    // density is in place.
    dichte_->setText(Text(DichteText(kMaterialien[i].dichte, format_.sep)));
    neu();
  });
  connect(fuellung_, &QComboBox::currentIndexChanged, this, &AnwendungFenster::neu);
  connect(uebernehmen_, &QPushButton::clicked, this, &AnwendungFenster::uebernehmen);

  // Entry 0 is what the list shows after filling. The density must match it before the first pass,
  // which in turn comes last because it writes to nearly all widgets created above.
  dichte_->setText(Text(DichteText(kMaterialien[0].dichte, format_.sep)));
  neu();
}

// A field that loses the focus while the window goes reports its end of
// editing into a half-destroyed window: nothing reaches it from here on.
AnwendungFenster::~AnwendungFenster() {
  // The child widgets are deleted by the base class destructor, after the members of this class
  // are gone. disconnect(this) also cuts the lambdas, as they were connected with this window as
  // their context.
  for (QObject* c : findChildren<QObject*>()) c->disconnect(this);
}

// The body is copied, so k need only live during the call. With a null k the previous body stays
// in k_, which is why fuellen(), wiegen() and blech() test da_ before reading it.
void AnwendungFenster::zeige(const TKoerper* k, const TZahlformat& format, const QString& grund) {
  da_ = k != nullptr;
  grund_ = grund;
  if (k) k_ = *k;
  // A new separator rewrites the density the list chose.
  if (format.sep != format_.sep && !material_->currentText().isEmpty()) {
    format_ = format;
    dichte_->setText(Text(DichteText(kMaterialien[material_->currentIndex()].dichte, format.sep)));
  }
  format_ = format;
  neu();
}

bool AnwendungFenster::aufDeckflaeche() const {
  return aufDeckflaeche_->isChecked();
}

// The boxes speak of top and bottom as the vessel stands, the result of the a1 base. Standing on
// its a2 base the vessel has a1 on top, so there "offen oben" is the box that opens a1.
bool AnwendungFenster::ohneGrundflaeche() const {
  return aufDeckflaeche() ? offenOben_->isChecked() : offenUnten_->isChecked();
}

bool AnwendungFenster::ohneDeckflaeche() const {
  return aufDeckflaeche() ? offenUnten_->isChecked() : offenOben_->isChecked();
}

void AnwendungFenster::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // The ring in the drawing belongs to the open window.
  emit geaendert();
}

QString AnwendungFenster::volumen(double v) const {
  return Text(Mengentext(v, format_));
}

QString AnwendungFenster::laenge(double v) const {
  return Text(MitEinheit(v, TArt::Laenge, format_));
}

// Remembers the old fill height and number of marks before fuellen() resets them, to decide
// afterwards whether the listeners need to redraw.
void AnwendungFenster::neu() {
  const double vorher = fuellhoehe_;
  const auto markenVorher = marken_.size();
  fuellen();
  wiegen();
  blech();
  // NaN is unequal even to itself. Without the first test every pass with no filling would count
  // as a change.
  const bool gleich = (std::isnan(vorher) && std::isnan(fuellhoehe_)) || vorher == fuellhoehe_;
  // An equal number of marks can still hide moved ones, for example three marks on a body that
  // became wider, so any marks at all cause the signal.
  if (!gleich || markenVorher != marken_.size() || !marken_.empty()) emit geaendert();
}

// Starts from NaN and no marks, so the early returns leave a state that means no filling. Of the
// two fill fields the typed one is only read and the other only written, which keeps the user's
// text as entered.
void AnwendungFenster::fuellen() {
  fuellhoehe_ = fuellmenge_ = std::nan("");
  marken_.clear();
  QLineEdit* getippt = mengeGetippt_ ? fuellmenge_e_ : fuellhoehe_e_;
  QLineEdit* berechnet = mengeGetippt_ ? fuellhoehe_e_ : fuellmenge_e_;
  if (!da_) {
    Setzen(fuellstand_, grund_);
    Setzen(berechnet, {});
    eichstriche_->setPlainText(QStringLiteral("kein Körper"));
    return;
  }
  TGefaess g;
  try {
    g = Gefaess(k_, aufDeckflaeche());
  } catch (const std::exception& e) {
    Setzen(fuellstand_, QString::fromUtf8(e.what()));
    Setzen(berechnet, {});
    eichstriche_->setPlainText(QString::fromUtf8(e.what()));
    return;
  }
  const char sep = format_.sep;
  const std::string text = getippt->text().trimmed().toStdString();
  if (text.empty()) {
    // An empty field is no error: the capacity is shown and fuellmenge_ stays NaN, which wiegen()
    // takes as full.
    Setzen(berechnet, {});
    Setzen(fuellstand_, QStringLiteral("Das Gefäß fasst ") + volumen(g.V) + u'.');
  } else {
    try {
      const TArt art = mengeGetippt_ ? TArt::Volumen : TArt::Laenge;
      const double w = WertLesen(text, sep, art, format_.einheit);
      const double grenze = mengeGetippt_ ? g.V : g.h;
      // The relative tolerance lets a value through that exceeds the limit by rounding alone. With
      // a height of 10, an entry of 10.000000000005 is accepted and then cut to 10 by std::min;
      // 10.1 is refused.
      if (w > grenze * (1 + 1e-12)) {
        Setzen(berechnet, {});
        Setzen(fuellstand_,
               QStringLiteral("passt nicht hinein: das Gefäß fasst ") + volumen(g.V) +
                   (mengeGetippt_ ? QString() : u" und ist "_qs + laenge(g.h) + u" hoch"_qs));
      } else {
        fuellhoehe_ = mengeGetippt_ ? Fuellhoehe(g, w) : std::min(w, g.h);
        fuellmenge_ = mengeGetippt_ ? std::min(w, g.V) : Fuellmenge(g, w);
        Setzen(berechnet, mengeGetippt_ ? laenge(fuellhoehe_) : volumen(fuellmenge_));
        Setzen(fuellstand_, volumen(fuellmenge_) + QStringLiteral(" von ") + volumen(g.V) +
                                QStringLiteral(", ") + laenge(fuellhoehe_) +
                                QStringLiteral(" hoch"));
      }
    } catch (const std::exception& e) {
      Setzen(berechnet, {});
      Setzen(fuellstand_, QString::fromUtf8(e.what()));
    }
  }

  const std::string schritt = schritt_->text().trimmed().toStdString();
  QString tabelle;
  if (!schritt.empty()) {
    try {
      const auto striche = Eichstriche(g, WertLesen(schritt, sep, TArt::Volumen, format_.einheit));
      tabelle = QStringLiteral("Menge\tHöhe\tentlang hs");
      if (!g.kegel) tabelle += QStringLiteral("\tentlang s");
      for (const TEichstrich& m : striche) {
        const QString menge = Text(KurzeMenge(volumen(m.menge).toStdString(), sep));
        tabelle += u'\n' + menge + u'\t' + laenge(m.hoehe) + u'\t' + laenge(m.hs);
        if (!g.kegel) tabelle += u'\t' + laenge(m.s);
        // hs runs from the vessel's floor, the mark needs the distance from the a1 edge. Turned
        // over, the floor is a2: with a slant height of 20, a mark 5 above the floor lies at 20 -
        // 5 = 15.
        marken_.push_back({aufDeckflaeche() ? g.hs - m.hs : m.hs, menge});
      }
    } catch (const std::exception& e) {
      tabelle = QString::fromUtf8(e.what());
      // The message replaces the whole table, so marks already collected must go too, or the net
      // would show marks the table does not list.
      marken_.clear();
    }
  }
  // Replacing the text resets scroll position and selection, hence only when it differs.
  if (eichstriche_->toPlainText() != tabelle) eichstriche_->setPlainText(tabelle);
}

// setText() raises neither textEdited nor editingFinished, so the flags typing would set are set
// here and neu() is called directly. Without masseGetippt_ that pass would overwrite the mass just
// given. An unknown groesse changes nothing.
void AnwendungFenster::angabeSetzen(int groesse, const QString& text) {
  switch (groesse) {
    case nr::FUELLHOEHE:
      fuellhoehe_e_->setText(text);
      mengeGetippt_ = false;
      break;
    case nr::FUELLMENGE:
      fuellmenge_e_->setText(text);
      mengeGetippt_ = true;
      break;
    case nr::DICHTE: dichte_->setText(text); break;
    case nr::MASSE:
      masse_->setText(text);
      masseGetippt_ = true;
      break;
    default: return;
  }
  neu();
}

void AnwendungFenster::wiegen() {
  const char sep = format_.sep;
  auto masse = [&](double volumen, double dichte) {
    // Cubic units times cubic centimetres per cubic unit times g/cm³ gives grams: 1000 cm³ of
    // density 7.85 are 1000 * 1 * 7.85 = 7850 g.
    return Text(MasseText(volumen * KubikzentimeterJeEinheit(format_.einheit) * dichte, sep));
  };
  QString koerper, fuellung;
  if (!da_) {
    koerper = fuellung = QStringLiteral("kein Körper");
  } else if (!Metrisch(format_.einheit) && format_.einheit != TEinheit::Zoll) {
    koerper = fuellung = QStringLiteral("Für eine Masse erst eine Einheit wählen.");
  } else {
    try {
      koerper = masse(k_.V, DichteLesen(dichte_->text().trimmed().toStdString(), sep));
    } catch (const std::exception& e) {
      // An unreadable density spoils only the body's mass; the filling takes its density from the
      // table and is still computed.
      koerper = QString::fromUtf8(e.what());
    }
    // currentIndex() is -1 when nothing is selected, which must not reach the array.
    const int i = std::max(0, fuellung_->currentIndex());
    const double v = std::isnan(fuellmenge_) ? k_.V : fuellmenge_;
    fuellung = masse(v, kMaterialien[i].dichte);
    masseFuellung_->setToolTip(volumen(v) + QStringLiteral(" ") + fuellung_->currentText());
  }
  if (!masseGetippt_) Setzen(masse_, koerper);
  Setzen(masseFuellung_, fuellung);
}

void AnwendungFenster::blech() {
  if (!da_) {
    Setzen(blechbedarf_, QStringLiteral("kein Körper"));
    Setzen(zuKaufen_, QStringLiteral("kein Körper"));
    Setzen(kosten_, QStringLiteral("kein Körper"));
    return;
  }
  const char sep = format_.sep;
  const double a =
      Blechbedarf(k_, aufDeckflaeche(), {offenOben_->isChecked(), offenUnten_->isChecked()});
  const QString bedarf = Text(MitEinheit(a, TArt::Flaeche, format_));
  QString kaufenText, kosten;
  // The order decides what survives an error. A bad price leaves the amount to buy standing, a bad
  // waste percentage leaves it empty; either message appears in the cost field.
  try {
    const std::string v = verschnitt_->text().trimmed().toStdString();
    const double prozent = v.empty() ? 0 : ProzentLesen(v, sep);
    // An empty waste field counts as 0 %. With 10 %, 2 m² become 2 * 1.1 = 2.2 m², and at 12.50
    // per m² they cost 27.50.
    const double kaufen = a * (1 + prozent / 100);
    kaufenText = Text(MitEinheit(kaufen, TArt::Flaeche, format_));
    const double qmKaufen = kaufen * QuadratmeterJeEinheit(format_.einheit);
    if (format_.einheit != TEinheit::m && !std::isnan(qmKaufen))
      kaufenText += QStringLiteral(" = ") +
                    Text(MitEinheit(qmKaufen, TArt::Flaeche, {sep, TEinheit::m, false}));
    const std::string p = preis_->text().trimmed().toStdString();
    if (!p.empty()) {
      const double preis = PreisJeQuadratmeterLesen(p, sep);
      const double qm = kaufen * QuadratmeterJeEinheit(format_.einheit);
      // A unit without a real size gives NaN here, and a price per m² cannot be applied to it.
      if (std::isnan(qm))
        kosten = QStringLiteral("Für Kosten erst eine Einheit wählen.");
      else
        kosten = Text(EuroText(qm * preis, sep));
    }
  } catch (const std::exception& e) {
    kosten = QString::fromUtf8(e.what());
  }
  Setzen(blechbedarf_, bedarf);
  Setzen(zuKaufen_, kaufenText);
  Setzen(kosten_, kosten);
}

void AnwendungFenster::uebernehmen() {
  const char sep = format_.sep;
  try {
    const double je = KubikzentimeterJeEinheit(format_.einheit);
    if (std::isnan(je)) throw TFehler("Für ein Volumen aus der Masse erst eine Einheit wählen.");
    const double gramm = MasseLesen(masse_->text().trimmed().toStdString(), sep);
    const double dichte = DichteLesen(dichte_->text().trimmed().toStdString(), sep);
    // Cleared before the signal: if its receiver calls zeige() with the new body, wiegen() may
    // already replace the typed mass with the computed one.
    masseGetippt_ = false;
    // The reverse of the product in wiegen(): 7850 g / 7.85 / 1 = 1000 cm³.
    const double v = gramm / dichte / je;
    // Catches a division that overflowed or had no defined result, as well as a mass of zero,
    // before such a volume reaches the receiver.
    if (!std::isfinite(v) || v <= 0) throw TFehler("Dieses Volumen kann der Körper nicht haben.");
    Setzen(volumenAusMasse_, u"V = "_qs + volumen(v));
    emit volumenUebernehmen(v);
  } catch (const std::exception& e) {
    Setzen(volumenAusMasse_, QString::fromUtf8(e.what()));
  }
}

}  // namespace fm
