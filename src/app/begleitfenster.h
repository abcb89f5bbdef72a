#pragma once
// What the windows beside the main window share: they are not modal, follow
// every pass, and open where they hide none of the main window's input
// column.

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>

#include "calc/einheit.h"
#include "calc/koerper.h"
#include "calc/rechenweg.h"

class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fm {

// What a pass leaves for the companion windows. The pointers belong to the
// main window and live as long as it does.
struct TBegleitDaten {
  // The body of the last pass that computed one; null where the last pass
  // computed none, and grund says why.
  const TKoerper* koerper = nullptr;
  QString grund;
  const TRechenweg* rechenweg = nullptr;
  // The main window's status text at the pass's end.
  QString status;
  TZahlformat format;
};

class BegleitFenster : public QDialog {
  Q_OBJECT
 public:
  BegleitFenster(QWidget* parent, const QString& objectName, const QString& title);

  // After every pass while the window is open.
  virtual void folgen(const TBegleitDaten& d) = 0;

  // Before the first show: beside the main window where the screen has room
  // for this window, else over the drawing, never over the input column
  // (both rectangles global), even where that puts part of a window wider
  // than the room past the screen's edge. Later calls keep where the user
  // put it.
  void platzieren(const QWidget* hauptfenster, const QRect& zeichnung, const QRect& eingabe);
  bool platziert() const { return platziert_; }
  // The same as a plain rule: the window's frame on the free screen area,
  // given the main window's frame, the wished size and minimum size of the
  // window's inside and its frame's margins.
  static QRect platz(const QRect& frei, const QRect& haupt, QSize groesse, QSize mindestens,
                     const QMargins& rahmen, const QRect& zeichnung, const QRect& eingabe);

 protected:
  // Read-only text to select and copy, never edited.
  QPlainTextEdit* lesetext(const QString& objectName, const QString& accessibleName);
  // One line of a result, read-only and selectable.
  QLineEdit* ergebnisfeld(const QString& objectName, const QString& accessibleName);
  // text with its "&" mark; Enter elsewhere in the window never clicks it.
  QPushButton* knopf(const QString& objectName, const QString& text);
  // The button that closes the window, made once (where the tab order wants
  // it), then the same.
  QPushButton* schliessenKnopf(const QString& text = QStringLiteral("S&chließen"));
  // The buttons from the left, then the close button on the right.
  QHBoxLayout* knopfleiste(std::initializer_list<QPushButton*> links);
  // A file dialog's path in the folder all companion windows last saved to
  // while it exists, else in the documents folder, else at home; "" when
  // cancelled.
  QString speicherort(const QString& titel, const QString& name, const QString& filter);

 private:
  QPushButton* schliessen_ = nullptr;
  bool platziert_ = false;
};

}  // namespace fm
