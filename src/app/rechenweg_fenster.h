#pragma once
// How the last pass computed every value, in a window of its own: the text
// to read and select, and a button that copies it as plain text and HTML.

#include <QString>
#include <QStringList>
#include <string>

#include "app/begleitfenster.h"
#include "calc/einheit.h"
#include "calc/rechenweg.h"

class QPushButton;
class QPlainTextEdit;

namespace fm {

class RechenwegFenster : public BegleitFenster {
  Q_OBJECT
 public:
  explicit RechenwegFenster(QWidget* parent);

  // Shows record r with the status text the window showed at its end; r is
  // read again when the text is copied, so it must outlive this window.
  void zeige(const TRechenweg& r, const QString& status, const TZahlformat& format);
  void folgen(const TBegleitDaten& d) override {
    if (d.rechenweg) zeige(*d.rechenweg, d.status, d.format);
  }
  // Both forms on the clipboard at once: editors take the HTML, the rest
  // the text.
  void kopieren() const;

 private:
  const TRechenweg* r_ = nullptr;
  std::string status_;
  TZahlformat format_;
  void setzeZeilen(const QStringList& zeilen);

  std::string gezeigt_;
  QStringList zeilen_;
  QPlainTextEdit* text_;
  QPushButton* kopieren_;
};

}  // namespace fm
