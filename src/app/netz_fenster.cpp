/*
 * Shows the net of the current body with its measures and saves or prints it in true size. The
 * last pass (zeige), the uses of the vessel (setAnwendung) and the controls each change their part
 * of the state and then run neu, which builds netz_ afresh and brings picture, text, layout list
 * and buttons in line with it. The picture holds references to the window's members and only needs
 * a repaint. The outputs take the same netz_ and report trouble by exceptions, which befehl shows
 * to the user.
 */
#include "app/netz_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "calc/fehler.h"
#include "export/bild.h"
#include "export/netz_ausgabe.h"
#include "export/netz_malen.h"
#include "ui/ausgabe.h"
#include "ui/dialoge.h"
#include "ui/fehlerbox.h"
#include "view/netz_zeichnen.h"

namespace fm {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The picture: the lines through the drawing's canvas, the measures as text
// beside the pieces; without a net, the reason.
class NetzBild : public QWidget {
 public:
  // Net, separator and unit are kept as references, not copies: the owner must change them in
  // place and then call update().
  NetzBild(QWidget* eltern, const TNetz& netz, const char& sep, const TEinheit& einheit)
      : QWidget(eltern), netz_(netz), sep_(sep), einheit_(einheit) {
    setMinimumSize(320, 280);
    // Without this a child widget lets its parent's background through, and the white set below
    // would not be painted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }

 protected:
  // In millimetres on the screen, through the painter of the pages.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!netz_.da()) {
      p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, Text(netz_.grund));
      return;
    }
    // Pixels per millimetre, 25.4 mm to the inch: at 96 dpi about 3.78, so a widget 378 pixels
    // wide counts as 100 mm. The margin of 24 / jeMm stays 24 pixels, here 6.35 mm.
    const double jeMm = logicalDpiX() / 25.4;
    p.scale(jeMm, jeMm);
    const TNetzAbbildung a = NetzEinpassen(netz_, width() / jeMm, height() / jeMm, 24 / jeMm);
    const std::vector<TNetzZug> zuege = NetzZuege(netz_, a);
    NetzMalen(p, zuege,
              NetzBeschriftungen(netz_, a, Textmass(*this), sep_, einheit_, zuege,
                                 ImRahmen({0, 0, width() / jeMm, height() / jeMm})));
  }

 private:
  const TNetz& netz_;
  const char& sep_;
  const TEinheit& einheit_;
};

QString OhneEichstriche() {
  return QStringLiteral("Eichstriche im Fenster „Anwendung“ festlegen");
}

}  // namespace

NetzFenster::NetzFenster(QWidget* parent)
    : BegleitFenster(parent, QStringLiteral("NetzFenster"), QStringLiteral("Netz")) {
  einheit_ = new QComboBox(this);
  einheit_->setObjectName(QStringLiteral("Einheit"));
  einheit_->setAccessibleName(QStringLiteral("Einheit"));
  // The list must keep the order of kEinheiten: einheit() uses the row as an index into it.
  for (TEinheit e : kEinheiten) einheit_->addItem(QString::fromUtf8(Einheitname(e)));
  einheit_->setCurrentIndex(1);
  einheit_->setToolTip(QStringLiteral("Die Einheit des Körpers, wie im Hauptfenster"));
  massstab_ = new QSpinBox(this);
  massstab_->setObjectName(QStringLiteral("Massstab"));
  massstab_->setAccessibleName(QStringLiteral("Maßstab 1 :"));
  massstab_->setRange(1, 10000000);
  massstab_->setValue(1);
  anordnung_ = new QComboBox(this);
  anordnung_->setObjectName(QStringLiteral("Anordnung"));
  anordnung_->setAccessibleName(QStringLiteral("Anordnung"));
  // In the order of TAnordnung.
  anordnung_->addItems(
      {QStringLiteral("Fächer"), QStringLiteral("Reihe"), QStringLiteral("Stern")});
  laschen_ = new QCheckBox(QStringLiteral("&Klebelaschen"), this);
  laschen_->setObjectName(QStringLiteral("Klebelaschen"));
  laschen_->setAccessibleName(QStringLiteral("Klebelaschen"));
  eichstriche_ = new QCheckBox(QStringLiteral("E&ichstriche auf dem Netz"), this);
  eichstriche_->setObjectName(QStringLiteral("EichstricheAufDemNetz"));
  eichstriche_->setAccessibleName(QStringLiteral("Eichstriche auf dem Netz"));
  // Off until setAnwendung brings marks.
  eichstriche_->setEnabled(false);
  eichstriche_->setToolTip(OhneEichstriche());

  bild_ = new NetzBild(this, netz_, sep_, einheitWert_);
  bild_->setObjectName(QStringLiteral("NetzBild"));
  bild_->setAccessibleName(QStringLiteral("Netz"));
  masse_ = lesetext(QStringLiteral("Masse"), QStringLiteral("Maße"));
  masse_->setMaximumHeight(120);

  pdf_ = knopf(QStringLiteral("AlsPdf"), QStringLiteral("Als &PDF speichern …"));
  svg_ = knopf(QStringLiteral("AlsSvg"), QStringLiteral("Als &SVG speichern …"));
  drucken_ = knopf(QStringLiteral("Drucken"), QStringLiteral("&Drucken …"));
  // Made after the other controls so that it comes last in the tab order; knopfleiste below places
  // this same button.
  schliessenKnopf();

  auto* wahl = new QHBoxLayout;
  // The buddy lets the label's "&" letter move the focus to the control beside it.
  auto beschriftet = [&](const QString& text, QWidget* w) {
    auto* l = new QLabel(text, this);
    l->setBuddy(w);
    wahl->addWidget(l);
    wahl->addWidget(w);
  };
  beschriftet(QStringLiteral("&Einheit"), einheit_);
  beschriftet(QStringLiteral("&Maßstab 1 :"), massstab_);
  beschriftet(QStringLiteral("&Anordnung"), anordnung_);
  wahl->addWidget(laschen_);
  wahl->addWidget(eichstriche_);
  wahl->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(wahl);
  layout->addWidget(bild_, 1);
  layout->addWidget(masse_);
  layout->addLayout(knopfleiste({pdf_, svg_, drucken_}));

  // One setting with the main window's: the pass that follows the change
  // shows it here.
  connect(einheit_, &QComboBox::activated, this, [this] { emit einheitGewaehlt(einheit()); });
  // activated comes only from the user's choice, not from setCurrentIndex. So anordnungen can show
  // the net's layout without marking it as chosen and without calling neu again.
  connect(anordnung_, &QComboBox::activated, this, [this] {
    anordnungGewaehlt_ = true;
    neu();
  });
  // The scale has no connection here, since neu does not use it; it is read when the net is saved
  // or printed.
  connect(laschen_, &QCheckBox::toggled, this, &NetzFenster::neu);
  connect(eichstriche_, &QCheckBox::toggled, this, &NetzFenster::neu);
  connect(pdf_, &QPushButton::clicked, this, &NetzFenster::alsPdf);
  connect(svg_, &QPushButton::clicked, this, &NetzFenster::alsSvg);
  connect(drucken_, &QPushButton::clicked, this, &NetzFenster::drucken);
  resize(720, 620);
}

TEinheit NetzFenster::einheit() const {
  // currentIndex is -1 when nothing is selected; the first unit then stands in.
  return kEinheiten[std::max(0, einheit_->currentIndex())];
}

// Copies the body, so the window does not depend on the pointer afterwards. With null k_ keeps the
// former body, and da_ tells neu not to use it.
void NetzFenster::zeige(const TKoerper* k, const QString& grund, const TZahlformat& format) {
  da_ = k != nullptr;
  if (k) k_ = *k;
  grund_ = grund.toStdString();
  sep_ = format.sep;
  // Before neu, which reads the unit from this list.
  einheit_->setCurrentIndex(EinheitIndex(format.einheit));
  neu();
}

void NetzFenster::setAnwendung(std::vector<TNetzMarke> marken, bool ohneGrundflaeche,
                               bool ohneDeckflaeche) {
  anwendung_.marken = std::move(marken);
  anwendung_.ohneGrundflaeche = ohneGrundflaeche;
  anwendung_.ohneDeckflaeche = ohneDeckflaeche;
  // The tick itself is left alone: without marks neu copies an empty list, and when marks come
  // back a box still ticked shows them again.
  eichstriche_->setEnabled(!anwendung_.marken.empty());
  eichstriche_->setToolTip(anwendung_.marken.empty() ? OhneEichstriche() : QString());
  neu();
}

void NetzFenster::einheitNoetig() const {
  if (einheit() == TEinheit::LE)
    throw TFehler("Für den Druck in wahrer Größe erst eine Einheit wählen.");
}

void NetzFenster::neu() {
  // The picture refers to this member, as einheit() only returns a value.
  einheitWert_ = einheit();
  TNetzWahl wahl;
  wahl.laschen = laschen_->isChecked();
  wahl.anordnungGewaehlt = anordnungGewaehlt_;
  wahl.anordnung = static_cast<TAnordnung>(std::max(0, anordnung_->currentIndex()));
  wahl.ohneGrundflaeche = anwendung_.ohneGrundflaeche;
  wahl.ohneDeckflaeche = anwendung_.ohneDeckflaeche;
  if (eichstriche_->isChecked()) wahl.marken = anwendung_.marken;
  // Called from passes and from this window's controls: it shows what went
  // wrong rather than throwing.
  QString text;
  try {
    if (da_) {
      netz_ = Netz(k_, wahl);
    } else {
      // An empty net that carries the pass's reason, so picture, text and tooltips find it in
      // netz_ as they do when Netz itself fails.
      netz_ = TNetz{};
      netz_.grund = grund_;
    }
    text = Text(Massliste(netz_, sep_, einheit()));
    if (netz_.da() && einheit() == TEinheit::LE)
      text += QStringLiteral("\nFür den Druck in wahrer Größe eine Einheit wählen.");
  } catch (const std::exception& e) {
    // Replaces whatever net was there before, so the picture and the buttons do not go on offering
    // one that no longer fits.
    netz_ = TNetz{};
    netz_.grund = std::string("kein Netz: ") + e.what();
    text = Text(netz_.grund);
  }
  // Only now, when netz_ is settled: the list shows the layout this net really has.
  anordnungen(wahl);
  static_cast<NetzBild*>(bild_)->update();
  // Setting the text would drop the user's selection and scroll position, and neu runs after
  // passes that change nothing here.
  if (masse_->toPlainText() != text) masse_->setPlainText(text);
  // Relies on a net that is there having at least one entry in masse.
  bild_->setAccessibleDescription(netz_.da() ? Text(netz_.masse.front().first) : text);
  const QString keins = QStringLiteral("Kein Netz: ") + Text(netz_.grund);
  const std::pair<QPushButton*, QString> knoepfe[] = {
      {pdf_, QStringLiteral("Das Netz in wahrer Größe auf A4-Seiten als PDF-Datei")},
      {svg_, QStringLiteral("Das Netz in wahrer Größe als ein Bild (Breite und Höhe in mm)")},
      {drucken_, QStringLiteral("Das Netz in wahrer Größe auf A4-Seiten drucken")}};
  const QString ohneEinheit = QStringLiteral(
      "In LE hat das Netz keine wahre Größe: erst eine "
      "Einheit wählen");
  for (const auto& [b, tipp] : knoepfe) {
    // In LE the buttons stay on: a click then leads through einheitNoetig to the message and to
    // the unit list.
    b->setEnabled(netz_.da());
    b->setToolTip(!netz_.da() ? keins : einheit() == TEinheit::LE ? ohneEinheit : tipp);
  }
}

// The layout the net has: the default until one is chosen, which only
// picks layouts the body can have. Those it cannot have are off in the
// list, their tooltip says why.
void NetzFenster::anordnungen(const TNetzWahl& wahl) {
  // A combo box has this model by default. The cast would give null for another one, and single
  // rows could not be switched off.
  auto* liste = qobject_cast<QStandardItemModel*>(anordnung_->model());
  for (int i = 0; i < anordnung_->count(); ++i) {
    // Row i stands for the TAnordnung of value i. Without a net the reasons are empty: old
    // tooltips go, and the whole box is switched off below.
    const std::string warum =
        netz_.da() ? AnordnungNichtMoeglich(k_, static_cast<TAnordnung>(i), wahl, &netz_) : "";
    liste->item(i)->setEnabled(warum.empty());
    anordnung_->setItemData(i, warum.empty() ? QVariant() : QVariant(Text(warum)), Qt::ToolTipRole);
  }
  // neu reads this row as wahl.anordnung the next time.
  anordnung_->setCurrentIndex(static_cast<int>(netz_.anordnung));
  anordnung_->setEnabled(netz_.da());
}

QString NetzFenster::masse() const {
  return masse_->toPlainText();
}

// Takes the net of the last neu together with the scale as it stands now.
TNetzDruck NetzFenster::druck() const {
  TNetzDruck d;
  d.netz = netz_;
  d.einheit = einheit();
  d.massstab = massstab_->value();
  d.sep = sep_;
  d.titel = Netztitel(k_, massstab_->value(), einheit());
  return d;
}

void NetzFenster::PdfSpeichern(const QString& pfad) const {
  einheitNoetig();
  const TNetzDruck d = druck();
  const TSeitenplan plan = DruckbarerSeitenplan(d.netz, d.einheit, d.massstab);
  // The PDF is complete in memory before the file is opened, so a failure while drawing does not
  // touch an existing file.
  const QByteArray pdf = NetzPdf(d, plan);
  Datei_schreiben(pfad, [&pdf](QIODevice& z) { return z.write(pdf) == pdf.size(); });
}

void NetzFenster::SvgSpeichern(const QString& pfad) const {
  einheitNoetig();
  const TNetzDruck d = druck();
  // No page plan is made for the single picture, so the missing net is checked here.
  if (!d.netz.da()) throw TFehler("Kein Netz zum Speichern: " + d.netz.grund);
  const QByteArray svg = NetzSvg(d, [&d](QIODevice& ziel, QSize groesse) {
    return ui::SvgGeraet(ziel, groesse, d.titel, QStringLiteral("Netz"));
  });
  Datei_schreiben(pfad, [&svg](QIODevice& z) { return z.write(svg) == svg.size(); });
}

void NetzFenster::Drucken(QPagedPaintDevice& geraet) const {
  einheitNoetig();
  const TNetzDruck d = druck();
  Netzseiten_malen(geraet, d, DruckbarerSeitenplan(d.netz, d.einheit, d.massstab));
}

// Runs a button's command and stops its exceptions here, as they must not pass through Qt's event
// loop.
template <class F>
void NetzFenster::befehl(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ui::Fehlerbox::show(this, QString::fromUtf8(e.what()));
    // Asked for a unit: the list where it is chosen.
    if (einheit() == TEinheit::LE) einheit_->setFocus();
  }
}

void NetzFenster::alsPdf() {
  befehl([this] {
    // PdfSpeichern checks the unit again, since it can also be called without this dialog; here
    // the user is told before choosing a file.
    einheitNoetig();
    // Refused before the dialog when it would need too many pages.
    DruckbarerSeitenplan(netz_, einheit(), massstab_->value());
    const QString pfad =
        speicherort(QStringLiteral("Netz als PDF speichern"), QStringLiteral("Netz.pdf"),
                    QStringLiteral("PDF-Dokument (*.pdf)"));
    if (!pfad.isEmpty()) PdfSpeichern(pfad);
  });
}

void NetzFenster::alsSvg() {
  befehl([this] {
    einheitNoetig();
    const QString pfad =
        speicherort(QStringLiteral("Netz als SVG speichern"), QStringLiteral("Netz.svg"),
                    QStringLiteral("SVG-Bild (*.svg)"));
    if (!pfad.isEmpty()) SvgSpeichern(pfad);
  });
}

void NetzFenster::drucken() {
  befehl([this] {
    einheitNoetig();
    // Called only for its exception; Drucken makes the plan it prints from after the dialog.
    DruckbarerSeitenplan(netz_, einheit(), massstab_->value());
    const auto drucker = ui::Drucker(QStringLiteral("Fundamira – Netz"));
    // False when the dialog was not accepted; then nothing is drawn.
    if (ui::Dialoge::drucker(this, *drucker)) Drucken(*drucker);
  });
}

}  // namespace fm
