#include "export/netz_ausgabe.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>

#include "calc/koerpername.h"
#include "view/netz_zeichnen.h"

namespace fm {

namespace {

constexpr double kStiftMm = 0.25;
constexpr double kMassPunkt = 8;  // the measures' font size

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QColor Eichstrichfarbe() {
  return QColor(QRgb(kEichstrichFarbe));
}

QPen Eichstrichstift() {
  QPen pen(Eichstrichfarbe());
  pen.setWidthF(kStiftMm);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QPen Stift(TStrich art) {
  QPen pen(art == TStrich::Lasche ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
  pen.setWidthF(kStiftMm);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // In pen widths: 2 mm dashes with 1.5 mm gaps.
  if (art == TStrich::Falz) pen.setDashPattern({8, 6});
  return pen;
}

QFont Schriftart(double punkt) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(punkt);
  return f;
}

// Text at a point given in the painter's millimetres, in a font of `punkt`
// points whatever the painter's scale: the transform is left for the text.
void Schrift(QPainter& p, QPointF mm, const QString& text, double punkt,
             Qt::Alignment ausrichtung = Qt::AlignCenter) {
  const QPointF ort = p.transform().map(mm);
  p.save();
  p.resetTransform();
  p.setFont(Schriftart(punkt));
  const QRectF r = p.fontMetrics().boundingRect(text);
  QPointF links(ort.x() - r.width() / 2, ort.y() + r.height() / 2 - p.fontMetrics().descent());
  if (ausrichtung & Qt::AlignLeft) links.setX(ort.x());
  p.drawText(links, text);
  p.restore();
}

void NetzMalen(QPainter& p, const TNetzDruck& d, const TSeitenplan& plan, int zeile, int spalte) {
  auto seite = [&](TPunktD n) {
    const TPunktD q = plan.AufSeite(plan.AufBlatt(n), zeile, spalte);
    return QPointF(q.x, q.y);
  };
  for (TStrich art : {TStrich::Lasche, TStrich::Falz, TStrich::Schnitt}) {
    p.setPen(Stift(art));
    for (const TNetzteil& t : d.netz.teile)
      for (const TSeite& s : t.seiten) {
        if (s.strich != art || !s.zeichnen) continue;
        QPolygonF linie;
        for (const TPunktD& q : s.punkte) linie << seite(q);
        p.drawPolyline(linie);
      }
  }
  p.setPen(Eichstrichstift());
  for (const TNetzStrich& s : d.netz.striche)
    for (const std::vector<TPunktD>& l : s.linien) {
      QPolygonF linie;
      for (const TPunktD& q : l) linie << seite(q);
      p.drawPolyline(linie);
    }
  for (const TBeschriftung& b : Beschriftungen(d, plan, *p.device())) {
    const TPunktD m =
        plan.AufSeite({b.kasten.x + b.kasten.b / 2, b.kasten.y + b.kasten.h / 2}, zeile, spalte);
    p.setPen(b.eichstrich ? Eichstrichfarbe() : QColor(Qt::black));
    Schrift(p, QPointF(m.x, m.y), b.text, kMassPunkt);
  }
}

void Marken(QPainter& p, const TSeitenplan& plan, int zeile, int spalte) {
  QPen pen(Qt::black);
  pen.setWidthF(0.2);
  p.setPen(pen);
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
  const double gesamtB = (plan.spalten - 1) * plan.schrittB() + plan.feld.b;
  const double gesamtH = (plan.zeilen - 1) * plan.schrittH() + plan.feld.h;
  const double f = std::min(breite / gesamtB, hoehe / gesamtH);
  const QPointF o(plan.seiteB - kSeitenrand - gesamtB * f, plan.seiteH - kSeitenrand - hoehe);
  QPen pen(QColor(0x80, 0x80, 0x80));
  pen.setWidthF(0.1);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (const TNetzteil& t : netz.teile) {
    QPolygonF umriss;
    for (const TPunktD& q : t.umriss()) {
      const TPunktD b = plan.AufBlatt(q);
      umriss << o + QPointF(b.x * f, b.y * f);
    }
    p.drawPolygon(umriss);
  }
  pen.setColor(Qt::black);
  pen.setWidthF(0.15);
  p.setPen(pen);
  for (int z = 0; z < plan.zeilen; ++z)
    for (int s = 0; s < plan.spalten; ++s) {
      const TRechteckD a = plan.Ausschnitt(z, s);
      const QRectF r(o + QPointF(a.x * f, a.y * f), QSizeF(a.b * f, a.h * f));
      p.drawRect(r);
      Schrift(p, r.center(), QStringLiteral("%1/%2").arg(z + 1).arg(s + 1), 5);
    }
}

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
  QPen pen(Qt::black);
  pen.setWidthF(0.3);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const QPointF a(plan.pruefAnfang().x, plan.pruefAnfang().y),
      b(plan.pruefEnde().x, plan.pruefEnde().y);
  p.drawLine(a, b);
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

std::vector<TBeschriftung> Beschriftungen(const TNetzDruck& d, const TSeitenplan& plan,
                                          QPaintDevice& geraet) {
  // The box Schrift centres on its point, in the device's pixels.
  const QFontMetrics fm(Schriftart(kMassPunkt), &geraet);
  const double jeMmX = geraet.logicalDpiX() / 25.4, jeMmY = geraet.logicalDpiY() / 25.4;
  std::vector<TBeschriftung> b;
  auto setzen = [&](const QString& text, auto mitte, bool eichstrich) {
    const QRect r = fm.boundingRect(text);
    const double breite = r.width() / jeMmX, hoehe = r.height() / jeMmY;
    const TPunktD m = InEinerSeite(plan, plan.AufBlatt(mitte(breite, hoehe)), breite, hoehe);
    b.push_back({text, {m.x - breite / 2, m.y - hoehe / 2, breite, hoehe}, eichstrich});
  };
  for (const TNetzText& t : d.netz.texte)
    setzen(
        Text(Masstext(t.mass, d.sep, d.einheit)), [&](double, double) { return t.ort; }, false);
  // Beside its line, measured in the net's lengths.
  for (const TNetzStrich& s : d.netz.striche)
    setzen(
        Text(s.text),
        [&](double breite, double hoehe) {
          return Beschriftungsmitte(s, breite / plan.mmJeEinheit, hoehe / plan.mmJeEinheit);
        },
        true);
  return b;
}

void Netzseiten_malen(QPagedPaintDevice& geraet, const TNetzDruck& d, const TSeitenplan& plan) {
  geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   plan.quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter p(&geraet);
  p.setRenderHint(QPainter::Antialiasing);
  // Millimetres from the paper's corner, wherever the device's own margins
  // put its origin.
  const QRectF rand = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
  const double jeMm = geraet.logicalDpiX() / 25.4;
  int nummer = 0;
  for (int z = 0; z < plan.zeilen; ++z)
    for (int s = 0; s < plan.spalten; ++s) {
      if (nummer++ > 0) geraet.newPage();
      p.resetTransform();
      p.scale(jeMm, geraet.logicalDpiY() / 25.4);
      p.translate(-rand.left(), -rand.top());
      p.setClipRect(QRectF(plan.feld.x, plan.feld.y, plan.feld.b, plan.feld.h));
      NetzMalen(p, d, plan, z, s);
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
    pdf.setResolution(1200);
    pdf.setTitle(d.titel);
    pdf.setCreator(QStringLiteral("Fundamira"));
    Netzseiten_malen(pdf, d, plan);
  }
  return puffer.data();
}

namespace {

QString Zahl(double v) {
  return QString::number(v, 'g', 12);
}

}  // namespace

QByteArray NetzSvg(const TNetzDruck& d) {
  TSeitenplan plan = Seitenplan(d.netz, d.einheit, d.massstab);
  plan.versatz = {0, 0};
  QString svg;
  svg += QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" "
             "viewBox=\"0 0 %1 %2\">\n<title>%3</title>\n")
             .arg(Zahl(plan.netzB), Zahl(plan.netzH), d.titel.toHtmlEscaped());
  svg += QStringLiteral("<g fill=\"none\" stroke-width=\"%1\" stroke-linejoin=\"round\">\n")
             .arg(kStiftMm);
  for (TStrich art : {TStrich::Lasche, TStrich::Falz, TStrich::Schnitt})
    for (const TNetzteil& t : d.netz.teile)
      for (const TSeite& s : t.seiten) {
        if (s.strich != art || !s.zeichnen) continue;
        QString punkte;
        for (const TPunktD& q : s.punkte) {
          const TPunktD b = plan.AufBlatt(q);
          punkte += Zahl(b.x) + u',' + Zahl(b.y) + u' ';
        }
        svg +=
            QStringLiteral("<polyline stroke=\"%1\"%2 points=\"%3\"/>\n")
                .arg(art == TStrich::Lasche ? QStringLiteral("#808080") : QStringLiteral("#000000"),
                     art == TStrich::Falz ? QStringLiteral(" stroke-dasharray=\"2 1.5\"")
                                          : QString(),
                     punkte.trimmed());
      }
  for (const TNetzStrich& s : d.netz.striche)
    for (const std::vector<TPunktD>& l : s.linien) {
      QString punkte;
      for (const TPunktD& q : l) {
        const TPunktD b = plan.AufBlatt(q);
        punkte += Zahl(b.x) + u',' + Zahl(b.y) + u' ';
      }
      svg += QStringLiteral("<polyline stroke=\"%1\" points=\"%2\"/>\n")
                 .arg(Eichstrichfarbe().name(), punkte.trimmed());
    }
  svg += QStringLiteral(
      "</g>\n<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"3\" "
      "text-anchor=\"middle\" dominant-baseline=\"middle\">\n");
  for (const TNetzText& t : d.netz.texte) {
    const TPunktD b = plan.AufBlatt(t.ort);
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>\n")
               .arg(Zahl(b.x), Zahl(b.y), Text(Masstext(t.mass, d.sep, d.einheit)).toHtmlEscaped());
  }
  // The box of a 3 mm font, estimated: an SVG has no metrics to ask.
  for (const TNetzStrich& s : d.netz.striche) {
    const QString text = Text(s.text);
    const double breite = 0.6 * 3 * static_cast<double>(text.size()), hoehe = 3;
    const TPunktD b =
        plan.AufBlatt(Beschriftungsmitte(s, breite / plan.mmJeEinheit, hoehe / plan.mmJeEinheit));
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\">%4</text>\n")
               .arg(Zahl(b.x), Zahl(b.y), Eichstrichfarbe().name(), text.toHtmlEscaped());
  }
  svg += QStringLiteral("</g>\n</svg>\n");
  return svg.toUtf8();
}

}  // namespace fm
