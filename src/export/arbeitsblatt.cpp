/*
 * Paints the worksheet from top to bottom along a running y in device pixels: heading, body text,
 * drawing, table of values, status. The table and the status are measured before the drawing is
 * placed, and the drawing gets what is left, so a long table shrinks the picture. The measurement
 * holds only while the later painting uses the same fonts, row height and gaps.
 */
#include "export/arbeitsblatt.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "calc/fehler.h"
#include "export/bild.h"
#include "export/schraegbild_malen.h"

namespace fm {

namespace {

QFont schrift(double punkt, bool fett = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punkt);
  f.setBold(fett);
  return f;
}

// Writes a paragraph across the page from y on; returns the y below it.
double absatz(QPainter& p, double y, double breite, const QFont& f, const QString& text) {
  p.setFont(f);
  const QRectF feld(0, y, breite, 1e6);
  const QRectF genutzt = p.boundingRect(feld, Qt::AlignLeft | Qt::TextWordWrap, text);
  p.drawText(feld, Qt::AlignLeft | Qt::TextWordWrap, text);
  return genutzt.bottom();
}

}  // namespace

void Arbeitsblatt_drucken(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt) {
  QPainter p(&geraet);
  if (!p.isActive()) throw TFehler("Das Arbeitsblatt kann nicht gedruckt werden");
  // Device pixels per millimetre, used for both directions; the font sizes are in points and need
  // no such factor.
  const double mm = geraet.logicalDpiY() / 25.4;
  const double breite = geraet.width(), hoehe = geraet.height();

  double y = absatz(p, 0, breite, schrift(16, true), QStringLiteral("Fundamira – Arbeitsblatt"));
  y = absatz(p, y + 2 * mm, breite, schrift(12), blatt.koerper) + 4 * mm;

  // The table and the status below the drawing, measured first: the
  // drawing keeps its proportions in a box at most half the page high, and
  // lower where they would not fit under it.
  p.setFont(schrift(11));
  // Measured with the 11 point font set just above, which also serves the status height below;
  // setting another font in between would falsify both.
  const double zeile = p.fontMetrics().height() * 1.6;
  const QString status = QStringLiteral("Status: ") + blatt.status;
  // One row more than the values for the heading row, and the 6 mm that separate the table from
  // the status at the end.
  const double unten =
      zeile * double(blatt.werte.size() + 1) + 6 * mm +
      p.boundingRect(QRectF(0, 0, breite, 1e6), Qt::AlignLeft | Qt::TextWordWrap, status).height();
  // The second 6 mm is the gap under the drawing. Where nothing is left the height is cut at 0,
  // and the drawing shrinks to nothing instead of getting a negative size.
  const QSizeF kasten(breite,
                      std::max(0.0, std::min({breite, hoehe / 2, hoehe - y - 6 * mm - unten})));
  const QSize z = blatt.zeichnung;
  if (blatt.mitZeichnung && z.width() > 0 && z.height() > 0) {
    // The smaller ratio fits both sides: 800 x 600 in a box of 1000 x 300 gives min(1.25, 0.5) =
    // 0.5, so 400 x 300.
    const double massstab = std::min(kasten.width() / z.width(), kasten.height() / z.height());
    const QRectF ziel(0, y, z.width() * massstab, z.height() * massstab);
    // Clip, shift, scale, pen and font set from here on end with the restore; without it the table
    // would be scaled and clipped to the drawing.
    p.save();
    p.setPen(QPen(Qt::gray, 0.2 * mm));
    p.drawRect(ziel);
    p.setClipRect(ziel);
    if (blatt.schraegbild) {
      p.setFont(schrift(10));
      SchraegbildMalen(p, *blatt.schraegbild, ziel.adjusted(4 * mm, 4 * mm, -4 * mm, -4 * mm));
    } else {
      // Shift first, then scale: in the other order the offset would be scaled too. The wire frame
      // then draws in the coordinates of the original area z.
      p.translate(ziel.topLeft());
      p.scale(massstab, massstab);
      PainterCanvas c(p, z);
      Drahtmodell(blatt.k, blatt.z, c);
    }
    p.restore();
    y = ziel.bottom() + 6 * mm;
  } else {
    y = absatz(p, y, breite, schrift(11), QStringLiteral("Keine Zeichnung")) + 6 * mm;
  }

  // The values as a table of name, value and unit with a heading row.
  const double spalte1 = 30 * mm, spalte2 = 45 * mm, spalte3 = 25 * mm, rand = 2 * mm;
  // Draws one row at y and moves y down by the row height measured above, so the calls must come
  // in the table's order.
  auto tabellenzeile = [&](const TWertzeile& w, bool fett) {
    p.setFont(schrift(11, fett));
    p.setPen(QPen(Qt::black, 0.2 * mm));
    const QRectF links(0, y, spalte1, zeile), mitte(spalte1, y, spalte2, zeile),
        rechts(spalte1 + spalte2, y, spalte3, zeile);
    for (const QRectF& r : {links, mitte, rechts}) p.drawRect(r);
    p.drawText(links.adjusted(rand, 0, -rand, 0), Qt::AlignLeft | Qt::AlignVCenter, w.name);
    p.drawText(mitte.adjusted(rand, 0, -rand, 0), Qt::AlignRight | Qt::AlignVCenter, w.wert);
    p.drawText(rechts.adjusted(rand, 0, -rand, 0), Qt::AlignLeft | Qt::AlignVCenter, w.einheit);
    y += zeile;
  };
  tabellenzeile({QStringLiteral("Größe"), QStringLiteral("Wert"), QStringLiteral("Einheit"), {}},
                true);
  for (const TWertzeile& w : blatt.werte) tabellenzeile(w, false);

  p.setPen(Qt::black);
  // Uses the status text, width, font size and gap that went into unten.
  absatz(p, y + 6 * mm, breite, schrift(11), status);
}

}  // namespace fm
