#include "export/drucken.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

namespace fm {

QImage Fensterbild(QWidget* fenster, QWidget* zeichnung, int seite) {
  QImage bild(seite, seite, QImage::Format_RGB32);
  bild.fill(fenster->palette().color(QPalette::Window));
  QPainter p(&bild);
  const QRect quelle(zeichnung->mapTo(fenster, QPoint(0, 0)), QSize(seite, seite));
  fenster->render(&p, QPoint(0, 0), QRegion(quelle));
  return bild;
}

void Drucken(QWidget* fenster, QWidget* zeichnung) {
  QGuiApplication::clipboard()->setImage(Fensterbild(fenster, zeichnung));
}

}  // namespace fm
