/*
 * Renders the wire frame or the school figure to SVG bytes and puts finished pictures on disk.
 * Bild_speichern chooses by extension: the SVG bytes are complete in memory before the target is
 * opened, the PNG is encoded straight into it, and both pass through Datei_schreiben.
 * PainterCanvas lets the drawing code paint with a QPainter; moveTo, lineTo and striche share its
 * pen position.
 */
#include "export/bild.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

#include "calc/fehler.h"
#include "calc/namen.h"
#include "export/schraegbild_malen.h"

namespace fm {

PainterCanvas::PainterCanvas(QPainter& p, QSize groesse, double stiftbreite)
    : p_(p), groesse_(groesse), breite_(stiftbreite) {
  setPenColor(kSchwarz);
}

void PainterCanvas::setPenColor(TFarbe c) {
  QPen pen(QColor::fromRgb(static_cast<QRgb>(c)));
  pen.setWidthF(breite_);
  // Square caps reach half a pen width past each end, so segments drawn one by one still close at
  // their corners.
  pen.setCapStyle(Qt::SquareCap);
  p_.setPen(pen);
}

void PainterCanvas::moveTo(int x, int y) {
  pos_ = QPointF(x, y);
}

// A polyline, as drawLine would turn a line of no length into a square.
void PainterCanvas::lineTo(int x, int y) {
  const QPointF strecke[] = {pos_, QPointF(x, y)};
  p_.drawPolyline(strecke, 2);
  pos_ = strecke[1];
}

// One call for the lot saves the painter's set-up per line. A line of no
// length leaves no pixel on a raster without antialiasing, so it is left
// out there; elsewhere it keeps its polyline, as above.
void PainterCanvas::striche(const TPunkt* p, std::size_t punkte) {
  const bool rasterNull = p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster &&
                          !p_.testRenderHint(QPainter::Antialiasing);
  // A member, so that its capacity is reused by the next call.
  linien_.clear();
  // Points pair up as (0,1), (2,3) and so on: of 5 points the last is left out, and 0 or 1 points
  // draw nothing.
  for (std::size_t i = 0; i + 1 < punkte; i += 2) {
    if (!(p[i] == p[i + 1])) {
      linien_.emplace_back(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
    } else if (!rasterNull) {
      // The lines gathered so far go out first, to keep the drawing order.
      p_.drawLines(linien_.data(), static_cast<int>(linien_.size()));
      linien_.clear();
      moveTo(p[i].x, p[i].y);
      lineTo(p[i + 1].x, p[i + 1].y);
    }
  }
  p_.drawLines(linien_.data(), static_cast<int>(linien_.size()));
  if (punkte >= 2) {
    // The end of the last full pair, where single calls would have left the pen: for 5 points, 5 /
    // 2 * 2 - 1 = 3.
    const TPunkt ende = p[punkte / 2 * 2 - 1];
    pos_ = QPointF(ende.x, ende.y);
  }
}

void Drahtmodell(const TKoerper& k, const TZeichenschalter& z, Canvas& c) {
  // Work on a copy, as the caller's body keeps the drawing state of the screen.
  TKoerper frisch = k;
  frisch.Punkte.clear();
  frisch.EckenGezeichnet = 0;
  frisch.BlinkPhase = false;
  Zeichnen(frisch, c, z);
}

QByteArray SvgBild(const TKoerper& k, const TZeichenschalter& z, QSize groesse,
                   const SvgGeraet& svg) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  const std::unique_ptr<QPaintDevice> geraet = svg(puffer, groesse);
  QPainter p(geraet.get());
  PainterCanvas c(p, groesse);
  Drahtmodell(k, z, c);
  // The generator completes its document when painting ends, so this must come before the buffer
  // is read.
  p.end();
  return puffer.data();
}

TSchraegbildWahl FigurDerGegebenen(const TKoerper& k, const TZahlformat& f) {
  TSchraegbildWahl w;
  const bool d = k.Kegel && f.durchmesser;
  // In the order of the size numbers 1 to 5; marks not ticked keep their defaults.
  TSchraegbildMass* const masse[] = {&w.a1, &w.a2, &w.h, &w.hs, &w.s};
  for (int i = 1; i <= 5; ++i) {
    if (!Angekreuzt(k, i)) continue;
    // Sizes 1 and 2 are a cone's radii: a radius of 8 is labelled d1 = 16.
    const bool durch = d && i <= 2;
    std::string name(durch ? (i == 1 ? "d1" : "d2") : GroessenName(i, k.Kegel));
    const double wert = durch ? 2 * k.Groesse(i) : k.Groesse(i);
    *masse[i - 1] = {true, name + " = " + MitEinheit(wert, TArt::Laenge, f)};
  }
  w.d1 = w.d2 = d;
  return w;
}

QByteArray SvgSchraegbild(const TSchraegbild& b, QSize groesse, const SvgGeraet& svg) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  const std::unique_ptr<QPaintDevice> geraet = svg(puffer, groesse);
  QPainter p(geraet.get());
  QFont schrift(QStringLiteral("Arial"));
  // A 36th of the shorter side in whole pixels, at least 10: 600 x 400 gives 11, 300 x 300 gives
  // 10 instead of 8.
  schrift.setPixelSize(std::max(10, std::min(groesse.width(), groesse.height()) / 36));
  p.setFont(schrift);
  // Room between the figure and the picture's border.
  const double rand = std::min(groesse.width(), groesse.height()) / 25.0;
  SchraegbildMalen(p, b, QRectF(QPointF(0, 0), QSizeF(groesse)).adjusted(rand, rand, -rand, -rand));
  p.end();
  return puffer.data();
}

namespace {

// The usual causes in words of our own; the system's text (which follows the
// system's language) only for the rest, a full disk for one.
QString Grund(const QString& pfad, const QString& systemtext) {
  const QFileInfo ziel(pfad), ordner(QFileInfo(pfad).absolutePath());
  // Existence comes first, since isDir is also false for a missing path.
  if (!ordner.exists())
    return QStringLiteral("Den Ordner „%1“ gibt es nicht").arg(ordner.filePath());
  if (!ordner.isDir()) return QStringLiteral("„%1“ ist kein Ordner").arg(ordner.filePath());
  if (ziel.isDir()) return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner");
  if (!ordner.isWritable())
    return QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden")
        .arg(ordner.filePath());
  return systemtext;
}

}  // namespace

void Datei_schreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben) {
  QSaveFile datei(pfad);
  // Stops at the first failure: without commit the temporary file is dropped and an existing
  // target keeps its content.
  const bool ok = datei.open(QIODevice::WriteOnly) && schreiben(datei) && datei.commit();
  if (!ok) {
    const QString grund = Grund(pfad, datei.errorString());
    datei.cancelWriting();
    throw TFehler(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                      .arg(QFileInfo(pfad).absoluteFilePath(), grund)
                      .toStdString());
  }
}

void Bild_speichern(const QString& pfad, const QImage& bild, const TKoerper& k,
                    const TZeichenschalter& z, QSize groesse, const SvgGeraet& svgGeraet,
                    const TSchraegbild* figur) {
  if (QFileInfo(pfad).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
    const QByteArray svg =
        figur ? SvgSchraegbild(*figur, groesse, svgGeraet) : SvgBild(k, z, groesse, svgGeraet);
    // A short write counts as a failure and so prevents the commit.
    Datei_schreiben(pfad, [&svg](QIODevice& d) { return d.write(svg) == svg.size(); });
  } else {
    Datei_schreiben(pfad, [&bild](QIODevice& d) { return bild.save(&d, "PNG"); });
  }
}

}  // namespace fm
