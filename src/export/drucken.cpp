#include "export/drucken.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include "ui/controls.h"

namespace fm {

QImage Fensterbild(QWidget* fenster, QWidget* zeichnung, int seite) {
  QImage bild(seite, seite, QImage::Format_RGB32);
  bild.fill(fenster->palette().color(QPalette::Window));
  QPainter p(&bild);
  const QRect quelle(zeichnung->mapTo(fenster, QPoint(0, 0)), QSize(seite, seite));
  // The picture has the size asked for on every screen: one pixel per
  // logical pixel, the drawing with it.
  auto* box = qobject_cast<ui::PaintBox*>(zeichnung);
  if (box) box->setPaintFlat(true);
  fenster->render(&p, QPoint(0, 0), QRegion(quelle));
  if (box) box->setPaintFlat(false);
  return bild;
}

void Drucken(QWidget* fenster, QWidget* zeichnung) {
  QGuiApplication::clipboard()->setImage(Fensterbild(fenster, zeichnung));
}

}  // namespace fm
