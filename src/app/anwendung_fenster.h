#pragma once
// The body in use, in a window of its own: filled as a vessel to a height or
// with a volume, its fill marks, its mass and that of its filling, and the
// sheet it is made of with its cost. It follows every pass and never opens
// an error box: what cannot be computed is said where its result would be.

#include <QString>
#include <cmath>
#include <vector>

#include "app/begleitfenster.h"
#include "calc/anwendung.h"
#include "calc/einheit.h"
#include "calc/koerper.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fm {

// A fill mark for the net: its distance from the a1 edge along the slant
// height, and its label ("1 l").
struct TAnwendungsMarke {
  double abstandVonA1 = 0;
  QString text;
};

class AnwendungFenster : public BegleitFenster {
  Q_OBJECT
 public:
  explicit AnwendungFenster(QWidget* parent);
  ~AnwendungFenster() override;

  // The last body a pass computed; null where there is none, and grund
  // says why.
  void zeige(const TKoerper* k, const TZahlformat& format,
             const QString& grund = QStringLiteral("kein Körper"));
  void folgen(const TBegleitDaten& d) override { zeige(d.koerper, d.format, d.grund); }

  // The fill height of the vessel, NaN while none is set or it does not fit.
  double fuellhoehe() const { return fuellhoehe_; }
  bool aufDeckflaeche() const;
  // The marks of "Eichstriche alle" for the net, empty while none are set.
  const std::vector<TAnwendungsMarke>& marken() const { return marken_; }
  // Open bases in the body's terms: the a1 base and the a2 base.
  bool ohneGrundflaeche() const;
  bool ohneDeckflaeche() const;
  // An exercise's given of the body in use, as if typed: a fill height or
  // volume, a density or a mass (groesse from nr).
  void angabeSetzen(int groesse, const QString& text);

 signals:
  // The fill ring, the marks or the open bases changed.
  void geaendert();
  // "Als Volumen übernehmen": V in the body's unit cubed.
  void volumenUebernehmen(double v);

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void neu();
  void fuellen();
  void wiegen();
  void blech();
  void uebernehmen();
  QString volumen(double v) const;
  QString laenge(double v) const;

  TKoerper k_;
  bool da_ = false;
  QString grund_ = QStringLiteral("kein Körper");
  TZahlformat format_;
  // Which of the two fill fields the user typed last: it is kept, the other
  // one computed.
  bool mengeGetippt_ = false;
  // A mass typed to be taken over is kept until it is.
  bool masseGetippt_ = false;
  double fuellhoehe_ = std::nan("");
  double fuellmenge_ = std::nan("");
  std::vector<TAnwendungsMarke> marken_;

  QCheckBox *aufDeckflaeche_, *offenOben_, *offenUnten_;
  QLineEdit *fuellhoehe_e_, *fuellmenge_e_, *fuellstand_, *schritt_, *dichte_, *masse_,
      *masseFuellung_, *volumenAusMasse_, *blechbedarf_, *zuKaufen_, *verschnitt_, *preis_,
      *kosten_;
  QPlainTextEdit* eichstriche_;
  QComboBox *material_, *fuellung_;
  QPushButton* uebernehmen_;
};

}  // namespace fm
