/*
 * Runs the practice window: draws an exercise, shows its text and figure, checks typed answers and
 * prints solution and worksheet. Everything hangs on the current exercise, which is replaced only
 * in ziehen(); that call first books the old score, then lets zeigen() rebuild the answer rows.
 * Row j belongs to asked quantity j, so the edits, the hints and the asked list share one index.
 * Checking turns each row into a question with its solutions and the values of typical slips,
 * which the answer checker compares with the text. The main window receives the exercise by signal
 * only.
 */
#include "app/ueben_fenster.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "calc/fehler.h"
#include "export/aufgabenblatt.h"
#include "export/bild.h"
#include "export/schraegbild_malen.h"
#include "pass/aufgabe_rechnen.h"
#include "pass/loesung.h"
#include "ui/fehlerbox.h"
#include "view/schraegbild.h"

namespace fm {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The checker gets a single character: a locale with a decimal comma gives ',', every other one
// '.'.
char Trennzeichen() {
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

// The exercise's figure, as schools draw it.
class FigurBild : public QWidget {
 public:
  // White whatever the desktop's palette is; without autoFillBackground the palette colour of a
  // child widget would not be painted.
  explicit FigurBild(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(220, 180);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }
  // Keeps the finished drawing, so a repaint only scales it into the window; update() asks for
  // that repaint.
  void setzen(const Aufgabe& a) {
    bild_ = Schraegbild(KoerperDerAufgabe(a), FigurDerAufgabe(a));
    update();
  }
  const TSchraegbild& bild() const { return bild_; }

 protected:
  // Where no figure could be made, the reason stands in its place, wrapped and centred.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!bild_.da()) {
      p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, Text(bild_.grund));
      return;
    }
    SchraegbildMalen(p, bild_, QRectF(rect()).adjusted(8, 8, -8, -8));
  }

 private:
  TSchraegbild bild_;
};

// "V in l", "O in cm²", "α in °", "Masse in kg".
QString Einheit(const TMass& m) {
  return Text(Einheitangabe(m));
}

}  // namespace

// The widgets come first, then the layouts, then the connections. The first exercise is drawn
// last, because zeigen() writes into nearly all of these widgets.
UebenFenster::UebenFenster(QWidget* parent)
    : BegleitFenster(parent, QStringLiteral("UebenFenster"), QStringLiteral("Üben")) {
  setAccessibleName(QStringLiteral("Üben"));

  stufe_ = new QComboBox(this);
  stufe_->setObjectName(QStringLiteral("Stufe"));
  stufe_->setAccessibleName(QStringLiteral("Stufe"));
  stufe_->addItems({QStringLiteral("1: Kanten und Höhen"),
                    QStringLiteral("2: Flächen, Volumen, Durchmesser, Einheiten"),
                    QStringLiteral("3: Winkel, ganze Pyramide, zwei Körper")});
  blatt_ = new QLineEdit(QStringLiteral("1"), this);
  blatt_->setObjectName(QStringLiteral("Blattnummer"));
  blatt_->setAccessibleName(QStringLiteral("Blattnummer"));
  blatt_->setToolTip(QStringLiteral("Dieselbe Nummer gibt überall dieselben Aufgaben"));
  blatt_->setMinimumWidth(blatt_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
  // At most 18 digits, so that every number the field accepts fits into 64 bits:
  // 999999999999999999 is below 2^64, about 1.8e19.
  blatt_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,18}")), blatt_));
  neu_ = knopf(QStringLiteral("NeueAufgabe"), QStringLiteral("&Neue Aufgabe"));

  text_ = lesetext(QStringLiteral("Aufgabe"), QStringLiteral("Aufgabe"));
  text_->setMinimumHeight(70);
  figur_ = new FigurBild(this);
  figur_->setObjectName(QStringLiteral("Figur"));
  figur_->setAccessibleName(QStringLiteral("Figur"));

  antwortBereich_ = new QWidget(this);
  antwortLayout_ = new QVBoxLayout(antwortBereich_);
  antwortLayout_->setContentsMargins(0, 0, 0, 0);
  pruefen_ = knopf(QStringLiteral("Pruefen"), QStringLiteral("&Prüfen"));
  ergebnis_ = ergebnisfeld(QStringLiteral("Ergebnis"), QStringLiteral("Ergebnis"));
  zeigen_ = knopf(QStringLiteral("LoesungZeigen"), QStringLiteral("Lösung &zeigen"));
  loesung_ = lesetext(QStringLiteral("Loesung"), QStringLiteral("Lösung"));
  loesung_->setMinimumHeight(120);
  loesung_->hide();
  hauptfenster_ =
      knopf(QStringLiteral("InDasHauptfenster"), QStringLiteral("In das &Hauptfenster übernehmen"));
  hauptfenster_->setToolTip(
      QStringLiteral("Den Körper und die gegebenen Größen im Hauptfenster eintragen"));
  blattKnopf_ = knopf(QStringLiteral("Arbeitsblatt"), QStringLiteral("&Arbeitsblatt …"));
  blattKnopf_->setToolTip(
      QStringLiteral("Sechs Aufgaben dieses Blattes für zwei Gruppen mit Lösungen als PDF"));

  auto* kopf = new QHBoxLayout;
  auto beschriftet = [&](const QString& text, QWidget* w) {
    auto* l = new QLabel(text, this);
    l->setBuddy(w);
    kopf->addWidget(l);
    kopf->addWidget(w);
  };
  beschriftet(QStringLiteral("&Stufe"), stufe_);
  beschriftet(QStringLiteral("B&lattnummer"), blatt_);
  kopf->addWidget(neu_);
  kopf->addStretch();
  auto* mitte = new QHBoxLayout;
  auto* links = new QVBoxLayout;
  links->addWidget(text_, 1);
  links->addWidget(antwortBereich_);
  auto* pruefZeile = new QHBoxLayout;
  pruefZeile->addWidget(pruefen_);
  pruefZeile->addWidget(ergebnis_, 1);
  links->addLayout(pruefZeile);
  mitte->addLayout(links, 3);
  mitte->addWidget(figur_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(mitte, 1);
  layout->addWidget(loesung_, 1);
  layout->addLayout(knopfleiste({zeigen_, hauptfenster_, blattKnopf_}));

  // activated and editingFinished come from the user's actions, not from setCurrentIndex or
  // setText. So ziehen() can write level and number back into the controls without starting
  // another draw.
  connect(stufe_, &QComboBox::activated, this, [this] { neuAusControls(); });
  connect(blatt_, &QLineEdit::editingFinished, this, [this] { neuAusControls(); });
  connect(neu_, &QPushButton::clicked, this, &UebenFenster::neueAufgabe);
  connect(pruefen_, &QPushButton::clicked, this, &UebenFenster::pruefen);
  connect(zeigen_, &QPushButton::clicked, this, &UebenFenster::loesungZeigen);
  // Hands out a reference to the exercise shown, good for the duration of a direct call; a
  // receiver that needs it longer has to copy it.
  connect(hauptfenster_, &QPushButton::clicked, this, [this] { emit uebernehmen(aufgabe_); });
  connect(blattKnopf_, &QPushButton::clicked, this, &UebenFenster::arbeitsblatt);

  ziehen(1, 1, 0);
}

// A field that loses the focus while the window goes reports its end of
// editing into a half-destroyed window: nothing reaches it from here on.
UebenFenster::~UebenFenster() {
  // The search goes through all levels, so it also finds the answer edits inside antwortBereich_.
  // The children themselves are deleted later, by the base class, when the members the slots use
  // are already gone.
  for (QObject* c : findChildren<QObject*>()) c->disconnect(this);
}

// A new level or number starts at the sheet's first exercise. An empty number field can get here
// through the level list; it does not convert and counts as sheet 1.
void UebenFenster::neuAusControls() {
  bool ok = false;
  const std::uint64_t blatt = blatt_->text().toULongLong(&ok);
  ziehen(stufe_->currentIndex() + 1, ok ? blatt : 1, 0);
}

void UebenFenster::ziehen(int stufe, std::uint64_t blatt, int nr) {
  // The last exercise, if checked, counts with all it asked.
  if (geprueft_ > 0) {
    // Must run before aufgabe_ is replaced, as the number asked is read from the old exercise.
    // Blank answers count as asked: with four asked, two filled in and one right, the totals grow
    // by 1 and 4.
    richtigGesamt_ += richtig_;
    geprueftGesamt_ += static_cast<int>(aufgabe_.gefragt.size());
  }
  richtig_ = geprueft_ = 0;
  aufgabe_ = AufgabeZiehen(blatt, stufe, nr);
  // The level is read back from the exercise drawn, not from the argument, so the list shows what
  // aufgabe_ holds.
  stufe_->setCurrentIndex(aufgabe_.stufe - 1);
  blatt_->setText(QString::number(blatt));
  zeigen();
}

// nr counts from 0: on sheet 7, nr 4 leads to nr 5, the sixth exercise, and nr 5 leads to sheet 8,
// nr 0.
void UebenFenster::neueAufgabe() {
  // A sheet has six exercises, as the worksheet prints them.
  if (aufgabe_.nr + 1 < 6)
    ziehen(aufgabe_.stufe, aufgabe_.blatt, aufgabe_.nr + 1);
  else
    ziehen(aufgabe_.stufe, aufgabe_.blatt + 1, 0);
}

// Rebuilds all that depends on aufgabe_ and clears result and solution, so nothing of the previous
// exercise stays visible.
void UebenFenster::zeigen() {
  text_->setPlainText(
      QStringLiteral("Aufgabe %1 von Blatt %2:\n").arg(aufgabe_.nr + 1).arg(aufgabe_.blatt) +
      Text(aufgabe_.text));
  // The member is a plain QWidget, since FigurBild is known in this file only. The cast holds
  // because the constructor puts nothing else there.
  static_cast<FigurBild*>(figur_)->setzen(aufgabe_);
  figur_->setAccessibleDescription(text_->toPlainText());
  // At once: none of them is on the stack here, and a stale one must not
  // be found by its name.
  for (QLineEdit* e : antworten_) delete e;
  for (QLabel* l : hinweise_) delete l;
  // These are the captions in front of the edits, which no member keeps. The hints deleted just
  // before have already left their parent's list of children, so none is deleted twice.
  for (QLabel* l : antwortBereich_->findChildren<QLabel*>()) delete l;
  // The vectors still hold the deleted pointers until here. Deleting the row layouts below leaves
  // widgets alone, as a layout does not own them.
  antworten_.clear();
  hinweise_.clear();
  while (QLayoutItem* i = antwortLayout_->takeAt(0)) delete i;
  const bool kegel = aufgabe_.ecken == 0;
  for (const TMass& m : aufgabe_.gefragt) {
    const QString symbol = Text(Symbol(m, kegel));
    auto* e = new QLineEdit(antwortBereich_);
    e->setObjectName(QStringLiteral("Antwort_") + symbol);
    e->setAccessibleName(symbol);
    e->setAccessibleDescription(symbol + QStringLiteral(" in ") + Einheit(m));
    auto* l = new QLabel(symbol + QStringLiteral(" in ") + Einheit(m) + QStringLiteral(" ="),
                         antwortBereich_);
    l->setBuddy(e);
    auto* h = new QLabel(antwortBereich_);
    h->setObjectName(QStringLiteral("Hinweis_") + symbol);
    h->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(l);
    zeile->addWidget(e);
    zeile->addWidget(h, 1);
    antwortLayout_->addLayout(zeile);
    // Enter in an answer checks them all.
    connect(e, &QLineEdit::returnPressed, this, &UebenFenster::pruefen);
    antworten_.push_back(e);
    hinweise_.push_back(h);
  }
  ergebnis_->clear();
  loesung_->clear();
  loesung_->hide();
}

// Builds what the checker needs for answer j: kind and unit, the value in the first body, the
// values in any further bodies, and the results of two typical slips, the other base and s
// mistaken for hs.
TGefragt UebenFenster::gefragt(std::size_t j) const {
  const TMass& m = aufgabe_.gefragt[j];
  TGefragt g;
  g.art = ArtDerGroesse(m.groesse);
  g.einheit = m.einheit;
  g.liter = m.liter;
  g.kilogramm = m.kilogramm;
  g.kegel = aufgabe_.ecken == 0;
  g.loesung = aufgabe_.antworten.at(0).at(j);
  for (std::size_t k = 1; k < aufgabe_.antworten.size(); ++k)
    g.loesungen.push_back(aufgabe_.antworten[k].at(j));
  // The other base, in the asked unit.
  if (m.groesse == nr::G1 || m.groesse == nr::G2) {
    // A copy of the asked measure with only the quantity exchanged, so unit and the rest stay:
    // asked for G1 in cm², the slip value is G2 in cm².
    TMass andere = m;
    andere.groesse = m.groesse == nr::G1 ? nr::G2 : nr::G1;
    g.andereGrundflaeche = Wert(aufgabe_.loesung.at(0), andere, aufgabe_.grundeinheit);
  }
  // The body a pupil computes who takes the given s for hs, or hs for s.
  Aufgabe vertauscht = aufgabe_;
  // Without s or hs among the givens there is no such slip, and the second calculation is skipped.
  bool getauscht = false;
  for (TAngabe& a : vertauscht.gegeben) {
    if (a.mass.groesse == nr::S || a.mass.groesse == nr::HS) {
      a.mass.groesse = a.mass.groesse == nr::S ? nr::HS : nr::S;
      getauscht = true;
    }
  }
  if (getauscht) {
    const TAufgabenRechnung r = AufgabeRechnen(vertauscht);
    // The exchanged givens need not fit any body; then mitHsStattS stays unset.
    if (r.koerper.KoerperGefunden) {
      TGroessen w{};
      for (int i = 1; i <= kGroessen; ++i) w[i] = r.koerper.Groesse(i);
      // The values come from the new calculation, so they are read in that calculation's unit, not
      // in aufgabe_.grundeinheit.
      g.mitHsStattS = Wert(w, m, r.format.einheit);
    }
  }
  return g;
}

void UebenFenster::pruefen() {
  const char sep = Trennzeichen();
  // Counted afresh on every check, so pressing the button twice does not count an answer twice.
  // The session totals are left to ziehen().
  richtig_ = geprueft_ = 0;
  for (std::size_t j = 0; j < antworten_.size(); ++j) {
    const QString antwort = antworten_[j]->text().trimmed();
    if (antwort.isEmpty()) {
      hinweise_[j]->clear();
      continue;
    }
    const TPruefung p = AntwortPruefen(antwort.toStdString(), sep, gefragt(j));
    hinweise_[j]->setText(Text(p.text));
    antworten_[j]->setAccessibleDescription(Text(p.text));
    ++geprueft_;
    richtig_ += p.hinweis == TAntwortHinweis::Richtig;
  }
  // Measured against all quantities asked: two right of three filled in and four asked gives "2
  // von 4 richtig". After an earlier exercise with 3 of 4, "(bisher 5 von 8)" follows.
  QString e = QStringLiteral("%1 von %2 richtig").arg(richtig_).arg(aufgabe_.gefragt.size());
  if (geprueftGesamt_ > 0)
    e += QStringLiteral(" (bisher %1 von %2)")
             .arg(richtigGesamt_ + richtig_)
             .arg(geprueftGesamt_ + static_cast<int>(aufgabe_.gefragt.size()));
  ergebnis_->setText(e);
}

QString UebenFenster::hinweis(std::size_t j) const {
  return j < hinweise_.size() ? hinweise_[j]->text() : QString();
}

void UebenFenster::loesungZeigen() {
  // Solved anew on each click. The values come first, under numbered headings only if there are
  // several bodies, then a message if there is one, then the steps of each quantity that has any.
  const TAufgabenLoesung l = AufgabeLoesen(aufgabe_);
  QString t = QStringLiteral("Lösung");
  for (std::size_t k = 0; k < l.koerper; ++k) {
    if (l.koerper > 1) t += QStringLiteral("\n%1. Körper:").arg(k + 1);
    for (const TGefragtLoesung& g : l.gefragt) t += u'\n' + Text(Antwortzeile(g, k));
  }
  if (!l.fehler.empty()) t += QStringLiteral("\n\n") + Text(l.fehler);
  for (const TGefragtLoesung& g : l.gefragt) {
    if (g.rechenweg.empty()) continue;
    t += QStringLiteral("\n\nRechenweg für ") + Text(g.symbol) + u':';
    for (const std::string& z : g.rechenweg) t += QStringLiteral("\n   ") + Text(z);
  }
  loesung_->setPlainText(t);
  loesung_->show();
}

// Depends on sheet and level only, not on the exercise shown or the answers typed. The count of
// six matches neueAufgabe().
void UebenFenster::ArbeitsblattSpeichern(const QString& pfad, int gruppen) const {
  TAufgabenblatt b;
  b.nummer = aufgabe_.blatt;
  b.stufe = aufgabe_.stufe;
  b.anzahl = 6;
  b.gruppen = gruppen;
  const QByteArray pdf = AufgabenblattPdf(b);
  // A short write returns false, so an incomplete PDF is not reported as written.
  Datei_schreiben(pfad, [&pdf](QIODevice& z) { return z.write(pdf) == pdf.size(); });
}

void UebenFenster::arbeitsblatt() {
  try {
    const QString pfad = speicherort(QStringLiteral("Arbeitsblatt als PDF speichern"),
                                     QStringLiteral("Arbeitsblatt-%1.pdf").arg(aufgabe_.blatt),
                                     QStringLiteral("PDF-Dokument (*.pdf)"));
    // An empty path means that no file was chosen, and nothing is written. Errors from choosing or
    // saving end in the box, since an exception must not leave a slot into Qt's event loop.
    if (!pfad.isEmpty()) ArbeitsblattSpeichern(pfad, 2);
  } catch (const std::exception& e) {
    ui::Fehlerbox::show(this, QString::fromUtf8(e.what()));
  }
}

}  // namespace fm
