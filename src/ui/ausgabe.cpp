#include "ui/ausgabe.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPagedPaintDevice>

#include "calc/fehler.h"

namespace fm::ui {

namespace {

const TAusgabe* laden() {
  const QString programm = QCoreApplication::applicationDirPath();
  // Beside the program in the build tree, in the library folder once
  // installed; both relative to the program, so nothing else is loaded.
  for (const QString& ordner : {programm, programm + QStringLiteral("/" FUNDAMIRA_MODULORDNER)}) {
    QLibrary modul(ordner + QStringLiteral("/fundamira-ausgabe.so"));
    using Eintritt = const TAusgabe* (*)();
    if (auto eintritt = reinterpret_cast<Eintritt>(modul.resolve("fundamira_ausgabe"))) {
      const TAusgabe* t = eintritt();
      if (t && t->version == TAusgabe::kVersion) return t;
    }
  }
  return nullptr;
}

}  // namespace

const TAusgabe& Ausgabe() {
  // Loaded once and kept: the objects it makes live on in the program.
  static const TAusgabe* const tabelle = laden();
  if (!tabelle)
    throw TFehler(
        "Der Programmteil für SVG-Bilder und das Drucken (fundamira-ausgabe.so) fehlt oder passt "
        "nicht zu diesem Programm. Bitte Fundamira neu installieren.");
  return *tabelle;
}

std::unique_ptr<QPaintDevice> SvgGeraet(QIODevice& ziel, QSize groesse, const QString& titel,
                                        const QString& beschreibung) {
  return std::unique_ptr<QPaintDevice>(Ausgabe().svg(&ziel, groesse, titel, beschreibung));
}

std::unique_ptr<QPagedPaintDevice> Drucker(const QString& name) {
  return std::unique_ptr<QPagedPaintDevice>(Ausgabe().drucker(name));
}

}  // namespace fm::ui
