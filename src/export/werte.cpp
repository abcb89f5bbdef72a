#include "export/werte.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fm {

QString Wertetext(const std::vector<TWertzeile>& zeilen) {
  QString text;
  for (const TWertzeile& z : zeilen) text += z.name + u'\t' + z.wert + u'\n';
  return text;
}

void Werte_kopieren(const std::vector<TWertzeile>& zeilen) {
  QGuiApplication::clipboard()->setText(Wertetext(zeilen));
}

}  // namespace fm
