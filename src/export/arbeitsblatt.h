#pragma once
// The worksheet: drawing, corner count, the thirteen values and the status
// on one page.

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "calc/koerper.h"
#include "export/werte.h"
#include "view/schraegbild.h"
#include "view/zeichnen.h"

class QPagedPaintDevice;

namespace fm {

struct TArbeitsblatt {
  QString koerper;  // what body it is, as a heading
  std::vector<TWertzeile> werte;
  QString status;
  bool mitZeichnung = true;
  TKoerper k;
  TZeichenschalter z;
  QSize zeichnung;  // the drawing area's size, which the projection depends on
  // Drawn instead of the wire frame where set, in a box of the same shape.
  std::optional<TSchraegbild> schraegbild;
};

// Paints the worksheet on the device's current page; the layout follows the
// page's size.
void Arbeitsblatt_drucken(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt);

}  // namespace fm
