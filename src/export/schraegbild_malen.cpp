#include "export/schraegbild_malen.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fm {

namespace {

// The marks' colour, apart from the body's black and the fill marks' blue.
const QColor kMassfarbe(0xC0, 0x30, 0x20);

struct TText {
  TPunktD ort, seite;  // the figure's point and its side
  QString text;
  QSizeF groesse;  // in the painter's units
};

// The box of a label at scale s, relative to the picture's origin (y down).
QRectF Kasten(const TText& t, double s) {
  const double w = t.groesse.width(), h = t.groesse.height();
  const double weg = w / 2 * std::abs(t.seite.x) + h / 2 * std::abs(t.seite.y) + h / 4;
  const QPointF mitte(s * t.ort.x + weg * t.seite.x, -s * t.ort.y - weg * t.seite.y);
  return QRectF(mitte.x() - w / 2, mitte.y() - h / 2, w, h);
}

// Lines and labels at scale s, origin at the figure's (0, 0).
QRectF Umfang(const TSchraegbild& b, const std::vector<TText>& texte, double s) {
  QRectF r(QPointF(s * b.min.x, -s * b.max.y), QPointF(s * b.max.x, -s * b.min.y));
  for (const TText& t : texte) r = r.united(Kasten(t, s));
  return r;
}

QPen Stift(const QColor& farbe, double breite, const QList<qreal>& muster = {}) {
  QPen pen(farbe);
  pen.setWidthF(breite);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (!muster.isEmpty()) pen.setDashPattern(muster);
  return pen;
}

}  // namespace

void SchraegbildMalen(QPainter& p, const TSchraegbild& b, const QRectF& ziel) {
  p.save();
  if (!b.da()) {
    p.setPen(Qt::black);
    p.drawText(ziel, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(b.grund));
    p.restore();
    return;
  }
  const QFontMetricsF fm(p.font(), p.device());
  std::vector<TText> texte;
  for (const TSchraegText& t : b.texte) {
    const QString s = QString::fromStdString(t.text);
    texte.push_back({t.ort, t.seite, s, QSizeF(fm.horizontalAdvance(s), fm.height())});
  }
  // The largest scale at which lines and labels fit: the labels keep their
  // size, so the extent grows with the scale piecewise linearly.
  const double gross = std::max({b.breite(), b.hoehe(), 1e-300});
  double unten = 0, oben = std::max(ziel.width(), ziel.height()) / gross;
  for (int i = 0; i < 50; ++i) {
    const double s = (unten + oben) / 2;
    const QRectF u = Umfang(b, texte, s);
    (u.width() <= ziel.width() && u.height() <= ziel.height() ? unten : oben) = s;
  }
  const double s = unten;
  const QRectF u = Umfang(b, texte, s);
  const QPointF null = ziel.center() - u.center();
  auto punkt = [&](TPunktD q) { return null + QPointF(s * q.x, -s * q.y); };

  const double breite = std::max(1.0, std::min(ziel.width(), ziel.height()) / 250);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // Body first, marks over it.
  for (TStrecke::Art art : {TStrecke::Kante, TStrecke::Hilfslinie, TStrecke::Masslinie}) {
    for (const TStrecke& l : b.strecken) {
      if (l.art != art) continue;
      const bool mass = art == TStrecke::Masslinie;
      QList<qreal> muster;
      if (art == TStrecke::Hilfslinie)
        muster = {1, 2.5};
      else if (!l.sichtbar)
        muster = {5, 3.5};
      const QColor farbe = mass || !l.name.empty() ? kMassfarbe : QColor(Qt::black);
      p.setPen(Stift(farbe, mass ? 1.6 * breite : breite, muster));
      p.drawLine(punkt(l.a), punkt(l.b));
    }
  }
  p.setPen(kMassfarbe);
  for (const TText& t : texte) {
    // On white, so the edges behind a label do not cross its text.
    const QRectF k = Kasten(t, s).translated(null);
    p.fillRect(k, Qt::white);
    p.drawText(k, Qt::AlignCenter, t.text);
  }
  p.restore();
}

TSchraegbildWahl FigurDerAufgabe(const Aufgabe& a) {
  TSchraegbildWahl w;
  const bool kegel = a.ecken == 0;
  for (const TAngabe& g : a.gegeben) {
    const TSchraegbildMass m{true, Symbol(g.mass, kegel) + " = " + Wertangabe(g.wert, g.mass)};
    switch (g.mass.groesse) {
      case nr::A1:
        w.a1 = m;
        w.d1 = g.mass.durchmesser;
        break;
      case nr::A2:
        w.a2 = m;
        w.d2 = g.mass.durchmesser;
        break;
      case nr::H: w.h = m; break;
      case nr::HS: w.hs = m; break;
      case nr::S: w.s = m; break;
      default: break;
    }
  }
  return w;
}

TKoerper KoerperDerAufgabe(const Aufgabe& a) {
  TKoerper k;
  k.Ecken = a.ecken;
  k.Kegel = a.ecken == 0;
  if (a.loesung.empty()) return k;
  const TGroessen& g = a.loesung.front();
  k.a1 = g[nr::A1];
  k.a2 = g[nr::A2];
  k.h = g[nr::H];
  k.hs = g[nr::HS];
  k.s = g[nr::S];
  k.G1 = g[nr::G1];
  k.G2 = g[nr::G2];
  k.V = g[nr::V];
  k.O = g[nr::O];
  k.M = g[nr::M];
  k.alpha = g[nr::ALPHA];
  k.beta = g[nr::BETA];
  k.Hganz = g[nr::HG];
  for (int i = 1; i <= 10; ++i) k.Werte[static_cast<std::size_t>(i)] = g[i];
  k.Werte[0] = a.ecken;
  k.Berechnet = true;
  return k;
}

}  // namespace fm
