#include "export/netz_malen.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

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
  // Qt counts dashes in pen widths.
  if (s.strich > 0) pen.setDashPattern({s.strich / s.breite, s.luecke / s.breite});
  return pen;
}

QFont Beschriftungsschrift(double punkt) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(punkt);
  return f;
}

TTextmass Textmass(const QPaintDevice& geraet) {
  // A copy of the metrics: the function outlives this call.
  const QFontMetricsF fm(Beschriftungsschrift(), &geraet);
  const double jeMmX = geraet.logicalDpiX() / 25.4, jeMmY = geraet.logicalDpiY() / 25.4;
  return [fm, jeMmX, jeMmY](const std::string& text) {
    const QRectF r = fm.boundingRect(QString::fromStdString(text));
    return TPunktD{r.width() / jeMmX, r.height() / jeMmY};
  };
}

// The transform is left for the text, so that its size is the font's.
void Schrift(QPainter& p, QPointF mm, const QString& text, double punkt,
             Qt::Alignment ausrichtung) {
  const QPointF ort = p.transform().map(mm);
  p.save();
  p.resetTransform();
  p.setFont(Beschriftungsschrift(punkt));
  const QFontMetricsF fm(p.font(), p.device());
  const QRectF r = fm.boundingRect(text);
  QPointF links(ort.x() - r.width() / 2, ort.y() + r.height() / 2 - fm.descent());
  if (ausrichtung & Qt::AlignLeft) links.setX(ort.x());
  p.drawText(links, text);
  p.restore();
}

void NetzMalen(QPainter& p, const std::vector<TNetzZug>& zuege,
               const std::vector<TNetzLabel>& beschriftungen) {
  p.save();
  p.setBrush(Qt::NoBrush);
  QPolygonF linie;
  for (std::size_t i = 0; i < zuege.size(); ++i) {
    if (i == 0 || zuege[i].art != zuege[i - 1].art) p.setPen(NetzStift(zuege[i].art));
    linie.clear();
    for (const TPunktD& q : zuege[i].punkte) linie << QPointF(q.x, q.y);
    p.drawPolyline(linie);
  }
  for (const TNetzLabel& b : beschriftungen) {
    p.setPen(NetzFarbe(b.art));
    Schrift(p, QPointF(b.mitte.x, b.mitte.y), QString::fromStdString(b.text), kBeschriftungPunkt);
  }
  p.restore();
}

}  // namespace fm
