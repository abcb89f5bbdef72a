#pragma once
// The net at true size on paper: A4 pages tiled by a TSeitenplan (for the
// PDF file and the printer), or one SVG picture in millimetres.

#include <QByteArray>
#include <QString>
#include <vector>

#include "export/bild.h"
#include "view/netz.h"
#include "view/netz_seiten.h"

class QPaintDevice;
class QPagedPaintDevice;

namespace fm {

struct TNetzDruck {
  TNetz netz;
  TEinheit einheit = TEinheit::cm;
  double massstab = 1;  // 1 : massstab
  char sep = ',';
  QString titel;  // what body it is
};

// "Fundamira – Netz: Quadratischer Pyramidenstumpf, Maßstab 1 : 1, Längen in cm".
QString Netztitel(const TKoerper& k, double massstab, TEinheit e);

// A measure or a fill mark's label as the pages show it: its text and its
// box on the sheet in mm, which one page's field holds whole.
struct TBeschriftung {
  QString text;
  TRechteckD kasten;
  bool eichstrich = false;
};
std::vector<TBeschriftung> Beschriftungen(const TNetzDruck& d, const TSeitenplan& plan,
                                          QPaintDevice& geraet);

// Paints all pages of the plan; sets each page's size and orientation, and
// the device's first page must not have been painted on.
void Netzseiten_malen(QPagedPaintDevice& geraet, const TNetzDruck& d, const TSeitenplan& plan);

// The PDF document of those pages.
QByteArray NetzPdf(const TNetzDruck& d, const TSeitenplan& plan);

// The whole net in one picture of its true size (width and height in mm),
// through the SVG generator `svg` makes.
QByteArray NetzSvg(const TNetzDruck& d, const SvgGeraet& svg);

}  // namespace fm
