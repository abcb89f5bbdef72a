#pragma once
// Qt Svg and Qt Print Support live in a module of their own, loaded with the
// first picture saved as SVG or the first worksheet printed: linked to the
// program, their loading and relocation cost every start a few milliseconds
// for commands most starts never use.

#include <QSize>
#include <QString>
#include <memory>

class QIODevice;
class QPaintDevice;
class QPagedPaintDevice;
class QWidget;

namespace fm::ui {

// What the module provides; the program and the module are built together,
// the version guards against a stale module beside a new program. Objects
// it makes are deleted through their virtual destructors, so the program
// needs none of the module's symbols.
struct TAusgabe {
  static constexpr int kVersion = 1;
  int version;
  // An SVG document of the given size, written into `ziel` when the painter
  // on it ends.
  QPaintDevice* (*svg)(QIODevice* ziel, QSize groesse, const QString& titel,
                       const QString& beschreibung);
  // A printer at high resolution with that document name.
  QPagedPaintDevice* (*drucker)(const QString& name);
  // The print dialog for a printer made by `drucker`; false when cancelled.
  bool (*druckdialog)(QWidget* eltern, QPagedPaintDevice* drucker);
};

// The module's table, loaded on first use from the program's folder or the
// library folder beside it (never from the working folder or a path from
// the environment). Throws TFehler when it cannot be loaded.
const TAusgabe& Ausgabe();

std::unique_ptr<QPaintDevice> SvgGeraet(QIODevice& ziel, QSize groesse, const QString& titel,
                                        const QString& beschreibung);
std::unique_ptr<QPagedPaintDevice> Drucker(const QString& name);

}  // namespace fm::ui
