// The module with everything that needs Qt Svg or Qt Print Support; see
// ui/ausgabe.h.
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include "ui/ausgabe.h"

namespace {

// Makes the SVG and printing objects for the program, which reaches these functions only through
// the constant table returned by the exported entry; the caller owns each device made.
QPaintDevice* svg(QIODevice* ziel, QSize groesse, const QString& titel,
                  const QString& beschreibung) {
  auto* g = new QSvgGenerator;
  g->setOutputDevice(ziel);
  g->setSize(groesse);
  g->setViewBox(QRect(QPoint(0, 0), groesse));
  // With 96 pixels to the inch, a width of 96 comes out as 25.4 mm.
  g->setResolution(96);
  g->setTitle(titel);
  g->setDescription(beschreibung);
  return g;
}

QPagedPaintDevice* drucker(const QString& name) {
  auto* p = new QPrinter(QPrinter::HighResolution);
  p->setDocName(name);
  return p;
}

bool druckdialog(QWidget* eltern, QPagedPaintDevice* drucker) {
  // The cast is unchecked: the device must come from `drucker` above.
  QPrintDialog dialog(static_cast<QPrinter*>(drucker), eltern);
  return dialog.exec() == QDialog::Accepted;
}

constexpr fm::ui::TAusgabe kAusgabe{fm::ui::TAusgabe::kVersion, svg, drucker, druckdialog};

}  // namespace

// C linkage keeps the name unmangled, so the loader's resolve() finds it by that text.
extern "C" Q_DECL_EXPORT const fm::ui::TAusgabe* fundamira_ausgabe() {
  return &kAusgabe;
}
