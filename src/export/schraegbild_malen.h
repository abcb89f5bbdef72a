#pragma once
// The one painter of the school figure, on any QPainter: the practice
// window, the worksheet's PDF, an SVG generator.

#include <QPainter>
#include <QRectF>

#include "calc/aufgabe.h"
#include "calc/koerper.h"
#include "view/schraegbild.h"

namespace fm {

// Visible edges solid, hidden ones dashed, the height dotted, the givens'
// marks in their own colour with their labels beside them, all fitted and
// centred in `ziel` (the painter's coordinates) with room for the labels,
// in the painter's font. Line widths follow the box's size. A figure
// without a body paints its reason.
void SchraegbildMalen(QPainter& p, const TSchraegbild& b, const QRectF& ziel);

// The marks of an exercise's givens the figure can show, labelled
// "a1 = 8 cm", "d1 = 24 cm", "h = 9 cm"; others (V, O, M, α …) have none.
TSchraegbildWahl FigurDerAufgabe(const Aufgabe& a);
// The body the figure shows: the exercise's first solution, in grundeinheit.
TKoerper KoerperDerAufgabe(const Aufgabe& a);

}  // namespace fm
