#pragma once
// The picture as a file: PNG (the clipboard picture) or SVG (the wire frame
// as vector lines in its colours, or the school figure).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "calc/einheit.h"
#include "calc/koerper.h"
#include "view/canvas.h"
#include "view/schraegbild.h"
#include "view/zeichnen.h"

class QIODevice;
class QPaintDevice;
class QPainter;

namespace fm {

// The drawing's lines on any painter, one line per segment, in the pen
// width given in the painter's units.
class PainterCanvas : public Canvas {
 public:
  PainterCanvas(QPainter& p, QSize groesse, double stiftbreite = 1.0);
  int width() const override { return groesse_.width(); }
  int height() const override { return groesse_.height(); }
  void setPenColor(TFarbe c) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void striche(const TPunkt* p, std::size_t punkte) override;

 private:
  QPainter& p_;
  QSize groesse_;
  double breite_;
  QPointF pos_;
  std::vector<QLineF> linien_;
};

// Draws only the current frame and its highlights, as on a fresh canvas of
// the drawing's size: nothing of a previous picture is erased, and the
// highlights are in their colours whatever the blink phase.
void Drahtmodell(const TKoerper& k, const TZeichenschalter& z, Canvas& c);

// Makes the device that writes an SVG document of the given size into the
// device it is given; the caller's, as the SVG generator is loaded on first
// use.
using SvgGeraet = std::function<std::unique_ptr<QPaintDevice>(QIODevice& ziel, QSize groesse)>;

// That frame as an SVG document of the drawing's size.
QByteArray SvgBild(const TKoerper& k, const TZeichenschalter& z, QSize groesse,
                   const SvgGeraet& svg);

// The marks of the body's ticked givens the figure can show, labelled as
// the window names them, with the value in the body's unit: "a1 = 8,00 cm",
// a cone's "d1 = 16,00 cm" while it shows diameters.
TSchraegbildWahl FigurDerGegebenen(const TKoerper& k, const TZahlformat& f);

// The school figure as an SVG document of the drawing's size.
QByteArray SvgSchraegbild(const TSchraegbild& b, QSize groesse, const SvgGeraet& svg);

// Writes through a temporary file in the target folder that replaces the
// target only when complete. Throws TFehler with a German message.
void Datei_schreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben);

// By the path's extension: ".svg" the frame, or the figure where there is
// one, anything else the PNG picture.
void Bild_speichern(const QString& pfad, const QImage& bild, const TKoerper& k,
                    const TZeichenschalter& z, QSize groesse, const SvgGeraet& svg,
                    const TSchraegbild* figur = nullptr);

}  // namespace fm
