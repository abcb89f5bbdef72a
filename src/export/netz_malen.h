#pragma once
// The one painter of the net, on any QPainter whose units are millimetres on
// the device: the window's picture, the PDF pages, the printer, the SVG.
// Every pen and colour comes from the style table in view/netz_stil.h.

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "view/netz_stil.h"
#include "view/netz_zeichnen.h"

class QPainter;
class QPaintDevice;

namespace fm {

// The pen of a kind of line, its width in millimetres; solid, as dashes are
// drawn one by one (see Gestrichelt).
QPen NetzStift(TLinienArt art);
QColor NetzFarbe(TLinienArt art);

// The labels' font, kBeschriftungPunkt points whatever the painter's scale.
QFont Beschriftungsschrift(double punkt = kBeschriftungPunkt);

// How large a label in that font is on the device, in millimetres.
TTextmass Textmass(const QPaintDevice& geraet);

// Text at a point in the painter's millimetres, centred or starting there
// (Qt::AlignLeft), in a font of `punkt` points.
void Schrift(QPainter& p, QPointF mm, const QString& text, double punkt,
             Qt::Alignment ausrichtung = Qt::AlignCenter);

// The lines, then the labels over them, each in its kind's style. With a
// field (a page's, in the painter's units), a label not whole in it is drawn
// as the outlines of its letters cut at the field's edge, or not at all
// where it lies outside: no text runs into the margin.
void NetzMalen(QPainter& p, const std::vector<TNetzZug>& zuege,
               const std::vector<TNetzLabel>& beschriftungen, const QRectF& feld = QRectF());

}  // namespace fm
