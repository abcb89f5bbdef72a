#pragma once
// Practice: an exercise drawn from a level and a sheet number, its text and
// figure, one edit per asked quantity, the answers checked with a hint at
// the typical slip, the solution with its Rechenweg, and the worksheet of
// the sheet for the teacher.

#include <QString>
#include <cstdint>
#include <vector>

#include "app/begleitfenster.h"
#include "calc/aufgabe.h"
#include "input/antwort.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace fm {

class UebenFenster : public BegleitFenster {
  Q_OBJECT
 public:
  explicit UebenFenster(QWidget* parent);
  ~UebenFenster() override;

  // The exercise follows its sheet, not the passes of the main window.
  void folgen(const TBegleitDaten&) override {}

  const Aufgabe& aufgabe() const { return aufgabe_; }
  // Draws exercise nr of the sheet at the level, as the controls would.
  void ziehen(int stufe, std::uint64_t blatt, int nr = 0);
  // The answers checked; "3 von 4 richtig" afterwards.
  void pruefen();
  void loesungZeigen();
  // The next exercise: the next one of the sheet, after the last one the
  // next sheet's first.
  void neueAufgabe();
  // The hint of answer j after the last check.
  QString hinweis(std::size_t j) const;
  // The worksheet of the sheet shown, as a PDF at pfad (throws TFehler).
  void ArbeitsblattSpeichern(const QString& pfad, int gruppen = 1) const;

 signals:
  // "In das Hauptfenster übernehmen".
  void uebernehmen(const fm::Aufgabe& a);

 private:
  void neuAusControls();
  void zeigen();
  void arbeitsblatt();
  TGefragt gefragt(std::size_t j) const;

  Aufgabe aufgabe_;
  int richtig_ = 0, geprueft_ = 0;
  // Session totals, over every exercise checked.
  int richtigGesamt_ = 0, geprueftGesamt_ = 0;

  QComboBox* stufe_;
  QLineEdit* blatt_;
  QPlainTextEdit* text_;
  QWidget* figur_;
  QWidget* antwortBereich_;
  QVBoxLayout* antwortLayout_;
  std::vector<QLineEdit*> antworten_;
  std::vector<QLabel*> hinweise_;
  QLineEdit* ergebnis_;
  QPlainTextEdit* loesung_;
  QPushButton *pruefen_, *zeigen_, *neu_, *hauptfenster_, *blattKnopf_;
};

}  // namespace fm
