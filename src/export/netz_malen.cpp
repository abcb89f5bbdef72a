#include "export/netz_malen.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace fm {

QColor NetzFarbe(TLinienArt art) {
  return QColor(QRgb(Stil(art).farbe));
}

QPen NetzStift(TLinienArt art) {
  const TLinienStil& s = Stil(art);
  QPen pen(NetzFarbe(art));
  pen.setWidthF(s.breite);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QFont Beschriftungsschrift(double punkt) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(punkt);
  return f;
}

namespace {

// The wider of the letters' box and their advance, which a PDF reader takes
// for the word's extent.
double Breite(const QFontMetricsF& fm, const QString& text) {
  return std::max(fm.boundingRect(text).width(), fm.horizontalAdvance(text));
}

}  // namespace

TTextmass Textmass(const QPaintDevice& geraet) {
  // A copy of the metrics: the function outlives this call.
  const QFontMetricsF fm(Beschriftungsschrift(), &geraet);
  const double jeMmX = geraet.logicalDpiX() / 25.4, jeMmY = geraet.logicalDpiY() / 25.4;
  return [fm, jeMmX, jeMmY](const std::string& text) {
    const QString s = QString::fromStdString(text);
    return TPunktD{Breite(fm, s) / jeMmX, fm.boundingRect(s).height() / jeMmY};
  };
}

namespace {

// Where the text's baseline begins on the device, centred on `ort` or
// starting there.
QPointF Anfang(const QFontMetricsF& fm, const QString& text, QPointF ort,
               Qt::Alignment ausrichtung) {
  const QRectF r = fm.boundingRect(text);
  QPointF links(ort.x() - Breite(fm, text) / 2, ort.y() + r.height() / 2 - fm.descent());
  if (ausrichtung & Qt::AlignLeft) links.setX(ort.x());
  return links;
}

// The part of the text inside `feld`, as filled outlines.
void SchriftImFeld(QPainter& p, QPointF mm, const QString& text, double punkt, const QRectF& feld) {
  const QPointF ort = p.transform().map(mm);
  const QRectF feldGeraet = p.transform().mapRect(feld);
  p.save();
  p.resetTransform();
  const QFont schrift = Beschriftungsschrift(punkt);
  const QFontMetricsF fm(schrift, p.device());
  const QPointF links = Anfang(fm, text, ort, Qt::AlignCenter);
  QPainterPath umriss;
  umriss.addText(QPointF(0, 0), schrift, text);
  // addText sizes the font for the screen: scaled to the device's.
  const double je = fm.horizontalAdvance(text) / QFontMetricsF(schrift).horizontalAdvance(text);
  QTransform t;
  t.translate(links.x(), links.y());
  t.scale(je, je);
  QPainterPath rahmen;
  rahmen.addRect(feldGeraet);
  p.fillPath(t.map(umriss).intersected(rahmen), p.pen().color());
  p.restore();
}

}  // namespace

// The transform is left for the text, so that its size is the font's.
void Schrift(QPainter& p, QPointF mm, const QString& text, double punkt,
             Qt::Alignment ausrichtung) {
  const QPointF ort = p.transform().map(mm);
  p.save();
  p.resetTransform();
  p.setFont(Beschriftungsschrift(punkt));
  p.drawText(Anfang(QFontMetricsF(p.font(), p.device()), text, ort, ausrichtung), text);
  p.restore();
}

void NetzMalen(QPainter& p, const std::vector<TNetzZug>& linien,
               const std::vector<TNetzLabel>& beschriftungen, const QRectF& feld) {
  p.save();
  p.setBrush(Qt::NoBrush);
  QPolygonF linie;
  // Dashed here, not by the device: an SVG generator writes a pattern in
  // pen widths where SVG reads lengths. The many short dashes in one call.
  std::vector<QLineF> striche;
  const std::vector<TNetzZug> zuege = Gestrichelt(linien);
  for (std::size_t i = 0; i < zuege.size(); ++i) {
    const TNetzZug& z = zuege[i];
    if (i == 0 || z.art != zuege[i - 1].art) p.setPen(NetzStift(z.art));
    if (Stil(z.art).strich > 0) {
      for (std::size_t j = 1; j < z.punkte.size(); ++j)
        striche.emplace_back(z.punkte[j - 1].x, z.punkte[j - 1].y, z.punkte[j].x, z.punkte[j].y);
      if (i + 1 == zuege.size() || zuege[i + 1].art != z.art) {
        p.drawLines(striche.data(), static_cast<int>(striche.size()));
        striche.clear();
      }
      continue;
    }
    linie.clear();
    for (const TPunktD& q : z.punkte) linie << QPointF(q.x, q.y);
    p.drawPolyline(linie);
  }
  for (const TNetzLabel& b : beschriftungen) {
    const TRechteckD kasten = Kasten(b);
    const QRectF k(kasten.x, kasten.y, kasten.b, kasten.h);
    const QString text = QString::fromStdString(b.text);
    p.setPen(NetzFarbe(b.art));
    if (feld.isNull() || feld.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(k))
      Schrift(p, k.center(), text, kBeschriftungPunkt);
    else if (feld.intersects(k))
      SchriftImFeld(p, k.center(), text, kBeschriftungPunkt, feld);
  }
  p.restore();
}

}  // namespace fm
