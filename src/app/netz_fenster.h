#pragma once
// The net of the current body in a window of its own: the picture with the
// measures beside the pieces, the measures as text, and the net at true
// size as PDF pages, on the printer or as an SVG picture.

#include <QString>
#include <string>
#include <vector>

#include "app/begleitfenster.h"
#include "calc/einheit.h"
#include "calc/koerper.h"
#include "view/netz.h"
#include "view/netz_seiten.h"

class QCheckBox;
class QComboBox;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace fm {

struct TNetzDruck;

class NetzFenster : public BegleitFenster {
  Q_OBJECT
 public:
  explicit NetzFenster(QWidget* parent);

  // The last body a pass computed; null where there is none, and grund
  // says why. The unit is the body's, shown in this window's list too.
  void zeige(const TKoerper* k, const QString& grund, const TZahlformat& format);
  // The same with no reason to give, in the unit shown.
  void zeige(const TKoerper& k, bool da, char sep) {
    zeige(da ? &k : nullptr, QStringLiteral("kein Körper"), TZahlformat{sep, einheit(), false});
  }
  void folgen(const TBegleitDaten& d) override { zeige(d.koerper, d.grund, d.format); }
  const TNetz& netz() const { return netz_; }
  // What the window of the body in use sets: the fill marks (drawn while
  // the check box is ticked) and the open bases.
  void setAnwendung(std::vector<TNetzMarke> marken, bool ohneGrundflaeche, bool ohneDeckflaeche);
  QString masse() const;

  // The commands after their dialogs. Throw TFehler with a German message.
  void PdfSpeichern(const QString& pfad) const;
  void SvgSpeichern(const QString& pfad) const;
  void Drucken(QPagedPaintDevice& geraet) const;

 signals:
  // The user chose another unit here: the body's unit, which the main
  // window changes and then shows here again.
  void einheitGewaehlt(fm::TEinheit e);

 private:
  void neu();
  void anordnungen(const TNetzWahl& wahl);
  TNetzDruck druck() const;
  TEinheit einheit() const;
  // True size needs a length: in LE the commands ask for a unit.
  void einheitNoetig() const;
  template <class F>
  void befehl(F&& f);
  void alsPdf();
  void alsSvg();
  void drucken();

  TKoerper k_;
  bool da_ = false;
  std::string grund_ = "kein Körper";
  char sep_ = ',';
  TEinheit einheitWert_ = TEinheit::cm;
  bool anordnungGewaehlt_ = false;
  TNetz netz_;
  // Its marks and open bases.
  TNetzWahl anwendung_;
  QWidget* bild_;
  QPlainTextEdit* masse_;
  QComboBox *einheit_, *anordnung_;
  QSpinBox* massstab_;
  QCheckBox *laschen_, *eichstriche_;
  QPushButton *pdf_, *svg_, *drucken_;
};

}  // namespace fm
