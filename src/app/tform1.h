#pragma once
// The one window: its 57 components and, after them, the row of α, β and H,
// their event bindings, the sizing to the screen, start-up, and the body
// state it owns.

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <limits>
#include <vector>

#include "calc/form_port.h"
#include "calc/koerper.h"
#include "calc/rechenweg.h"
#include "export/werte.h"
#include "pass/einheit_wahl.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "view/zeichnen.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPagedPaintDevice;
class QTextBrowser;
namespace fm {
class AnwendungFenster;
class UebenFenster;
struct Aufgabe;
class BegleitFenster;
class NetzFenster;
class RechenwegFenster;
struct TBegleitDaten;
}  // namespace fm

class TForm1 : public fm::ui::Form, public fm::FormPort {
  Q_OBJECT
 public:
  // screen: the screen's size in pixels; args: the command-line arguments
  // after the program name.
  TForm1(QSize screen, const QStringList& args, QWidget* parent = nullptr);

  fm::TKoerper& koerper() { return k_; }
  const fm::TKoerper& koerper() const { return k_; }
  // Calculation passes and drawings so far; tests and benchmarks read them.
  int passes() const { return passes_; }
  int drawings() const { return drawings_; }
  bool redrawPending() const { return redrawPending_; }
  // The fill ring of the drawing: a height above the vessel's bottom (NaN or
  // outside [0, h]: none), the vessel upright or on its top face. Redraws.
  void setFuellring(double hoehe, bool aufDeckflaeche);

  // Event handlers and routines, under their names.
  void FormCreate(QSize screen);
  void Initialisierung();
  void Veraenderung(QObject* sender);
  void Wahl(QObject* sender);
  void Wert_holen(QObject* sender);
  void Ausrechnen(QObject* sender);
  void Zeichnen(QObject* sender);
  void turn1(QObject* sender);
  void turn2(QObject* sender);
  void vergr(QObject* sender);
  void BlinkClick(QObject* sender);
  void Blinkanzeige(QObject* sender);
  void Drucken(QObject* sender);
  void a1hsho(QObject* sender);

  // The commands of the drawing's context menu, also on keys.
  void Bild_speichern_unter(QObject* sender);
  void Arbeitsblatt_drucken(QObject* sender);
  void Werte_kopieren(QObject* sender);
  void Hilfe(QObject* sender);
  void Rechenweg_zeigen(QObject* sender);
  void Netz_zeigen(QObject* sender);
  void Anwendung_zeigen(QObject* sender);
  void Ueben_zeigen(QObject* sender);
  // The same without their dialogs: PNG or SVG by the path's extension, and
  // the worksheet on a device already set up.
  void Bild_speichern(const QString& pfad);
  void Arbeitsblatt_drucken(QPagedPaintDevice& geraet);
  // Printing and the SVG picture show the school figure instead of the frame.
  bool schraegbild() const { return schraegbild_; }
  // The corner count and the thirteen quantities as label and edit show them.
  std::vector<fm::TWertzeile> Werte() const;
  // The record of the last pass, and its window once it was asked for.
  const fm::TRechenweg& letzterRechenweg() const { return rechenweg_; }
  fm::RechenwegFenster* rechenwegFenster() const;
  fm::NetzFenster* netzFenster() const;
  fm::AnwendungFenster* anwendungFenster() const;
  fm::UebenFenster* uebenFenster() const;
  // "In das Hauptfenster übernehmen": the exercise's body and givens, a pass.
  void Aufgabe_uebernehmen(const fm::Aufgabe& a);
  // The main window's input column right of the drawing, in global
  // coordinates: what a companion window must never open over.
  QRect eingabespalte() const;
  // "Als Volumen übernehmen": V (in the body's unit cubed) given, and a pass.
  void Volumen_uebernehmen(double v);

  // What the core sees of the window.
  void setCaption(fm::Beschriftung label, std::string_view text) override;
  std::string caption(fm::Beschriftung label) const override;
  std::vector<bool> checkBoxStates() const override;
  std::array<bool, 3> zusatzAuswahl() const override;
  std::string editText(int i) const override;
  void setEditText(int i, std::string_view text) override;
  void setEditsRed(bool red) override;
  void setDrawingVisible(bool visible) override;
  void Zeichnen() override;
  char decimalSeparator() const override;
  fm::TEinheit einheit() const override;
  void setEinheit(fm::TEinheit e) override;
  bool durchmesser() const override;
  // The user chose a unit: the body converted and computed again, or the
  // choice refused with a box where the unit would show it as 0,00.
  // "Durchmesser" ticked: a change of view; no edit is read.
  void Einheit_waehlen(fm::TEinheit neu);
  void Durchmesser_waehlen(QObject* sender);
  // Benchmarks compare passes with a recorder that records nothing.
  void setRechenwegAufzeichnung(bool an) { aufzeichnen_ = an; }

  fm::ui::Label *Eckzahl, *Gs1, *Gs2, *Hoehe, *Shoehe, *Skante, *Gfl1, *Gfl2, *Vol, *Oberfl,
      *Mantel, *Label12, *Label13, *Label14, *Label15, *Feld, *Label1;
  fm::ui::PaintBox* Zeichnung;
  fm::ui::Label* debug;
  fm::ui::Edit *Edit1, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit0;
  fm::ui::CheckBox* a2check;
  fm::ui::CloseButton* BitBtn1;
  fm::ui::ScrollBar *Drehknopf1, *Drehknopf2, *Drehknopf3;
  fm::ui::Button* Berechnung;
  fm::ui::CheckBox *a1check, *hcheck, *hscheck, *scheck;
  fm::ui::Edit* Edit2;
  fm::ui::CheckBox *Blink, *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6,
      *CheckBox7, *CheckBox8, *CheckBox9, *CheckBox10, *CheckBox11;
  fm::ui::Button* BitBtn2;
  fm::ui::Memo* Memo1;
  QTimer* Uhr;
  fm::ui::Button* Rechenweg;
  fm::ui::Button* Netz;
  fm::ui::Button* Anwendung;
  fm::ui::Button* Ueben;
  // Below the scroll bars: given tick, caption and edit of α, β and H.
  fm::ui::CheckBox *CheckBox12, *CheckBox13, *CheckBox14;
  fm::ui::Label *Neigung1, *Neigung2, *Gesamthoehe;
  fm::ui::Edit *Edit11, *Edit12, *Edit13;
  // Below them: the body's unit, the cone's diameters, the volume in litres.
  fm::ui::Label* EinheitText;
  QComboBox* Einheit;
  fm::ui::CheckBox* Durchmesser;
  QLineEdit* Liter;

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void createControls();
  void createUnitRow();
  void bindUnitRow();
  void nameUnitRow();
  void showLiter(bool koerper);
  void scaleContents(int screenHeight);
  // A designed font size in pixels, scaled to the screen.
  int px(int designed) const;
  void bindEvents();
  void orderTabs();
  void nameControls() override;
  void nameQuantities();
  void describeDrawing();
  fm::ui::Edit* edit(int i) const;
  fm::ui::Label* label(fm::Beschriftung b) const;
  fm::TZeichenschalter schalter() const;

  // Runs a handler; an error ends it and shows the error box. Nested calls
  // let the error travel on to the outermost handler.
  template <class F>
  void guarded(F&& f);
  // A calculation pass with the redraw book-keeping around it.
  template <class F>
  void pass(int chain, F&& f);
  template <class F>
  void selection(QObject* sender, F&& f);
  // A handler's pass for code outside this file (the templates live here).
  void guardedPass(const std::function<void()>& f);
  void guardedCall(const std::function<void()>& f);
  void requestRedraw();
  void redraw();
  QStringList redrawState() const;
  void createCommands();
  void updateCommands();
  void followBody(int drawingsBefore, bool failed);
  // The companion window of type W once it was made (W complete where
  // this is used).
  template <class W>
  W* begleiter() const {
    for (fm::BegleitFenster* b : begleiter_)
      if (auto* w = qobject_cast<W*>(b)) return w;
    return nullptr;
  }
  // Placed on its first show, shown with the last pass, brought to the front.
  void begleiterZeigen(fm::BegleitFenster* w);
  fm::TBegleitDaten begleitDaten() const;
  // Every open companion window follows the pass just run.
  void begleiterFolgen();
  void anwendungGeaendert();

  fm::TKoerper k_;
  fm::TEinheit einheit_ = fm::TEinheit::cm;
  // Where choices of unit in a row convert from.
  fm::TEinheitAusgang einheitAusgang_;
  QStringList args_;
  int screenHeight_;
  bool closeAfterCopy_ = false;
  bool initialised_ = false;
  int handlerDepth_ = 0;
  bool inPass_ = false;
  bool requestedInPass_ = false;
  bool quietSelection_ = false;
  bool redrawPending_ = false;
  int pendingChain_ = 1;
  int passes_ = 0;
  int drawings_ = 0;
  bool named_ = false;
  bool iconPending_ = false;
  double fuellhoehe_ = std::numeric_limits<double>::quiet_NaN();
  bool aufDeckflaeche_ = false;

  // Actions exist from the start for their keys; the menu, the dialogs and
  // the help window only once asked for, so start-up does not wait for them.
  QAction *BildSpeichern_ = nullptr, *ArbeitsblattDrucken_ = nullptr, *WerteKopieren_ = nullptr,
          *Hilfe_ = nullptr, *NetzZeigen_ = nullptr, *AnwendungZeigen_ = nullptr,
          *UebenZeigen_ = nullptr, *Schraegbild_ = nullptr;
  bool schraegbild_ = false;
  QMenu* kontextmenue_ = nullptr;
  QTextBrowser* hilfe_ = nullptr;
  fm::TRechenweg rechenweg_;
  bool aufzeichnen_ = true;
  // The companion windows made so far, each once.
  std::vector<fm::BegleitFenster*> begleiter_;
  // The body the last pass that computed one left, as the drawing shows it;
  // without one, why there is none. The net follows these, never k_, which a
  // refused pass leaves half typed.
  fm::TKoerper body_;
  bool hasBody_ = false;
  QString noBody_ = QStringLiteral("kein Körper");
};
