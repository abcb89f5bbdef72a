/*
 * Lays the net out in sheet millimetres and paints it on A4 pages or into one SVG picture.
 * Netzseiten_malen works out lines and labels once for the whole sheet, then shows each page its
 * own cut-out, clipped to the field, and adds marks, foot and title unclipped. Beschriftungen
 * reports the label boxes from the same layout step, so they match the painted ones if it is given
 * a device with the same text metrics. NetzSvg takes a plan for a single picture and corrects the
 * size in the finished document's head.
 */
#include "export/netz_ausgabe.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <cmath>
#include <memory>

#include "calc/koerpername.h"
#include "export/netz_malen.h"
#include "view/netz_zeichnen.h"

namespace fm {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// One page's part of the sheet: the painter moved so that the sheet's
// millimetres land on the page.
void NetzMalen(QPainter& p, const std::vector<TNetzZug>& zuege,
               const std::vector<TNetzLabel>& beschriftungen, const TSeitenplan& plan, int zeile,
               int spalte) {
  const TRechteckD a = plan.Ausschnitt(zeile, spalte);
  p.save();
  // Brings the cut-out's corner onto the field's corner: a sheet point at a.x + 10 lands 10 mm
  // right of the field's left edge.
  p.translate(plan.feld.x - a.x, plan.feld.y - a.y);
  // The overload for any painter; the rectangle tells it which labels fit whole and which must be
  // cut.
  NetzMalen(p, zuege, beschriftungen, QRectF(a.x, a.y, a.b, a.h));
  p.restore();
}

// Draws the register marks inside this page's cut-out, in page millimetres. A mark in the overlap
// of several pages appears on each of them at the same point of the sheet, so the printed pages
// can be aligned by it.
void Marken(QPainter& p, const TSeitenplan& plan, int zeile, int spalte) {
  p.setPen(NetzStift(TLinienArt::Passmarke));
  p.setBrush(Qt::NoBrush);
  const TRechteckD a = plan.Ausschnitt(zeile, spalte);
  for (const TPunktD& m : plan.Marken()) {
    if (!a.enthaelt(m)) continue;
    const TPunktD q = plan.AufSeite(m, zeile, spalte);
    const QPointF c(q.x, q.y);
    p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
    p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
    p.drawEllipse(c, 2.0, 2.0);
  }
}

// The plan of all pages in a box at the right of the first page's foot,
// with the net in it.
void Plan(QPainter& p, const TNetz& netz, const TSeitenplan& plan) {
  const double hoehe = kFuss - 6, breite = 45;
  // Neighbouring fields start one step apart, so the overlap counts once: with a step of 180 and a
  // field of 190, three columns span 2 * 180 + 190 = 550 mm.
  const double gesamtB = (plan.spalten - 1) * plan.schrittB() + plan.feld.b;
  const double gesamtH = (plan.zeilen - 1) * plan.schrittH() + plan.feld.h;
  // The smaller factor, so that the plan fits both ways and keeps its proportions.
  const double f = std::min(breite / gesamtB, hoehe / gesamtH);
  const QPointF o(plan.seiteB - kSeitenrand - gesamtB * f, plan.seiteH - kSeitenrand - hoehe);
  p.setPen(NetzStift(TLinienArt::Plan));
  p.setBrush(Qt::NoBrush);
  for (const TNetzteil& t : netz.teile) {
    QPolygonF umriss;
    for (const TPunktD& q : t.umriss()) {
      // From the net's own coordinates to sheet millimetres, which f then shrinks into the box.
      const TPunktD b = plan.AufBlatt(q);
      umriss << o + QPointF(b.x * f, b.y * f);
    }
    p.drawPolygon(umriss);
  }
  p.setPen(NetzStift(TLinienArt::Passmarke));
  for (int z = 0; z < plan.zeilen; ++z)
    for (int s = 0; s < plan.spalten; ++s) {
      const TRechteckD a = plan.Ausschnitt(z, s);
      const QRectF r(o + QPointF(a.x * f, a.y * f), QSizeF(a.b * f, a.h * f));
      p.drawRect(r);
      Schrift(p, r.center(), QStringLiteral("%1/%2").arg(z + 1).arg(s + 1), 5);
    }
}

// Expects the painter in page millimetres. Row and column count from 0 and are printed from 1;
// nummer already counts from 1.
void Fuss(QPainter& p, const TNetz& netz, const TSeitenplan& plan, int zeile, int spalte,
          int nummer) {
  const double unten = plan.seiteH - kSeitenrand;
  Schrift(p, QPointF(plan.feld.x, unten - kFuss + 6),
          QStringLiteral("Zeile %1, Spalte %2 – Seite %3 von %4")
              .arg(zeile + 1)
              .arg(spalte + 1)
              .arg(nummer)
              .arg(plan.seiten()),
          9, Qt::AlignLeft);
  Schrift(p, QPointF(plan.feld.x, unten - kFuss + 12),
          QStringLiteral("Mit 100 % drucken, nicht an die Seite anpassen: die Strecke muss "
                         "genau 10 cm lang sein."),
          7, Qt::AlignLeft);
  p.setPen(NetzStift(TLinienArt::Pruefstrecke));
  const QPointF a(plan.pruefAnfang().x, plan.pruefAnfang().y),
      b(plan.pruefEnde().x, plan.pruefEnde().y);
  p.drawLine(a, b);
  // Ticks of 4 mm across both ends show where to put the ruler.
  p.drawLine(a - QPointF(0, 2), a + QPointF(0, 2));
  p.drawLine(b - QPointF(0, 2), b + QPointF(0, 2));
  Schrift(p, (a + b) / 2 - QPointF(0, 2.5), QStringLiteral("10 cm"), 7);
  if (nummer == 1) Plan(p, netz, plan);
}

}  // namespace

QString Netztitel(const TKoerper& k, double massstab, TEinheit e) {
  return QStringLiteral("Fundamira – Netz: ") + Text(Koerpername(k.Kegel, k.Ecken)) +
         QStringLiteral(", Maßstab 1 : %1, Längen in %2")
             .arg(QString::number(static_cast<qlonglong>(massstab)),
                  QString::fromUtf8(Einheitname(e)));
}

// Each whole in one page's field.
std::vector<TNetzLabel> Seitenbeschriftungen(const TNetzDruck& d, const TSeitenplan& plan,
                                             const std::vector<TNetzZug>& zuege,
                                             const QPaintDevice& geraet) {
  TBeschriftungsraum raum;
  // Two opposite corners within the same cut-out suffice, as both are upright rectangles. Corners
  // on two different pages do not count, since the label would then be split.
  raum.erlaubt = [&plan](const TRechteckD& k) {
    for (int z = 0; z < plan.zeilen; ++z)
      for (int s = 0; s < plan.spalten; ++s) {
        const TRechteckD a = plan.Ausschnitt(z, s);
        if (a.enthaelt({k.x, k.y}) && a.enthaelt({k.x + k.b, k.y + k.h})) return true;
      }
    return false;
  };
  raum.notfalls = [&plan](TPunktD m, double b, double h) { return InEinerSeite(plan, m, b, h); };
  // Text is measured with the target device's metrics, so the same plan can give other boxes on
  // another device.
  return NetzBeschriftungen(d.netz, BlattAbbildung(plan), Textmass(geraet), d.sep, d.einheit, zuege,
                            raum);
}

std::vector<TBeschriftung> Beschriftungen(const TNetzDruck& d, const TSeitenplan& plan,
                                          QPaintDevice& geraet) {
  std::vector<TBeschriftung> b;
  const std::vector<TNetzZug> zuege = NetzZuege(d.netz, BlattAbbildung(plan));
  for (const TNetzLabel& l : Seitenbeschriftungen(d, plan, zuege, geraet)) {
    const TRechteckD k = Kasten(l);
    b.push_back({Text(l.text), {k.x, k.y, k.b, k.h}, l.art == TLinienArt::Eichstrich});
  }
  return b;
}

void Netzseiten_malen(QPagedPaintDevice& geraet, const TNetzDruck& d, const TSeitenplan& plan) {
  // Set before the painter begins, so that it holds for the first page too.
  geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   plan.quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter p(&geraet);
  p.setRenderHint(QPainter::Antialiasing);
  // Millimetres from the paper's corner, wherever the device's own margins
  // put its origin.
  const QRectF rand = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
  // Device dots per millimetre: 1200 dpi gives 1200 / 25.4, about 47.24.
  const double jeMm = geraet.logicalDpiX() / 25.4;
  const std::vector<TNetzZug> zuege = NetzZuege(d.netz, BlattAbbildung(plan));
  const std::vector<TNetzLabel> beschriftungen = Seitenbeschriftungen(d, plan, zuege, geraet);
  int nummer = 0;
  for (int z = 0; z < plan.zeilen; ++z)
    for (int s = 0; s < plan.spalten; ++s) {
      // The device already stands on its first page, so a new one is due from the second on. After
      // this line nummer is the current page's number.
      if (nummer++ > 0) geraet.newPage();
      // Rebuilt from nothing for each page, so no shift adds up. The scale comes before the
      // translation, which makes the latter count in millimetres.
      p.resetTransform();
      p.scale(jeMm, geraet.logicalDpiY() / 25.4);
      p.translate(-rand.left(), -rand.top());
      p.setClipRect(QRectF(plan.feld.x, plan.feld.y, plan.feld.b, plan.feld.h));
      NetzMalen(p, zuege, beschriftungen, plan, z, s);
      // A mark on the field's edge reaches 4 mm beyond it, and the title stands outside the net's
      // area, so the clip must be off from here.
      p.setClipping(false);
      Marken(p, plan, z, s);
      Fuss(p, d.netz, plan, z, s, nummer);
      Schrift(p, QPointF(plan.feld.x, kSeitenrand - 3), d.titel, 8, Qt::AlignLeft);
    }
}

QByteArray NetzPdf(const TNetzDruck& d, const TSeitenplan& plan) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    // Before any painting, as the scale and the text measures are both taken from the device's
    // resolution.
    pdf.setResolution(1200);
    pdf.setTitle(d.titel);
    pdf.setCreator(QStringLiteral("Fundamira"));
    Netzseiten_malen(pdf, d, plan);
  }
  return puffer.data();
}

namespace {

// The generator's size is whole pixels: the document says the net's own.
QByteArray MitGroesse(QByteArray svg, double breiteMm, double hoeheMm, double pxJeMm) {
  const qsizetype von = svg.indexOf("<svg"), bis = svg.indexOf('>', von);
  // Without a complete start tag the document is returned unchanged.
  if (von < 0 || bis < 0) return svg;
  // 17 significant digits give back the same double when read.
  auto zahl = [](double v) { return QByteArray::number(v, 'g', 17); };
  QByteArray kopf = svg.mid(von, bis - von);
  const std::pair<const char*, QByteArray> werte[] = {
      {"width", zahl(breiteMm) + "mm"},
      {"height", zahl(hoeheMm) + "mm"},
      {"viewBox", "0 0 " + zahl(breiteMm * pxJeMm) + ' ' + zahl(hoeheMm * pxJeMm)}};
  for (const auto& [name, wert] : werte) {
    // The leading space keeps "width" from matching inside a longer name such as stroke-width.
    const QByteArray anfang = QByteArray(" ") + name + "=\"";
    const qsizetype i = kopf.indexOf(anfang);
    // An attribute that is absent is skipped, not added.
    if (i < 0) continue;
    const qsizetype j = kopf.indexOf('"', i + anfang.size());
    kopf.replace(i + anfang.size(), j - i - anfang.size(), wert);
  }
  return svg.replace(von, bis - von, kopf);
}

}  // namespace

QByteArray NetzSvg(const TNetzDruck& d, const SvgGeraet& svg) {
  const TSeitenplan plan = Bildplan(d.netz, d.einheit, d.massstab);
  // The generator's own resolution; its pixels are the document's units.
  constexpr double kPxJeMm = 96 / 25.4;
  // Rounded up so that nothing is cut off: 100 mm are 377.95 pixels and become 378, which
  // MitGroesse later sets back to 100 mm.
  const QSize groesse(static_cast<int>(std::ceil(plan.netzB * kPxJeMm)),
                      static_cast<int>(std::ceil(plan.netzH * kPxJeMm)));
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    // The painter is destroyed before its device, and both before the buffer is read below, so the
    // document is complete by then.
    const std::unique_ptr<QPaintDevice> geraet = svg(puffer, groesse);
    QPainter p(geraet.get());
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(geraet->logicalDpiX() / 25.4, geraet->logicalDpiY() / 25.4);
    const std::vector<TNetzZug> zuege = NetzZuege(d.netz, BlattAbbildung(plan));
    NetzMalen(p, zuege,
              NetzBeschriftungen(d.netz, BlattAbbildung(plan), Textmass(*geraet), d.sep, d.einheit,
                                 zuege, ImRahmen({0, 0, plan.netzB, plan.netzH})));
  }
  return MitGroesse(puffer.data(), plan.netzB, plan.netzH, kPxJeMm);
}

}  // namespace fm
