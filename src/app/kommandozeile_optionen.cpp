/*
 * Holds the parts both commands use to read a call and to run without a display. OptionenLesen
 * fills the caller's TOption objects through their pointers, Ganzzahl and Ausgaben check values,
 * and a bad call travels as TFalscherAufruf to Gemeldet. The two guard classes set up Qt for as
 * long as they live.
 */
#include "app/kommandozeile_optionen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <ostream>

#include "app/kommandozeile.h"
#include "export/bild.h"

namespace fm {

std::optional<std::uint64_t> Ganzzahl(const QString& s, std::uint64_t von, std::uint64_t bis) {
  // The largest 64-bit number, 18446744073709551615, has 20 digits. A longer text is refused even
  // if it only has leading zeros; 20 digits that overflow fail through ok below.
  if (s.isEmpty() || s.size() > 20) return std::nullopt;
  // toULongLong alone would also accept surrounding blanks and a plus sign.
  for (const QChar c : s)
    if (c < u'0' || c > u'9') return std::nullopt;
  bool ok = false;
  const std::uint64_t w = s.toULongLong(&ok);
  if (!ok || w < von || w > bis) return std::nullopt;
  return w;
}

bool OptionenLesen(const QStringList& args, const std::vector<TOption*>& optionen) {
  bool hilfe = false;
  // args[0] is the command itself.
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--help")) {
      hilfe = true;
      continue;
    }
    // Only the first "=" after a "--" name splits: --stufe=2 has it at 7, so the name is the 7
    // characters before it and the value "2". "-o=x" stays whole and is unknown.
    const qsizetype gleich = arg.startsWith(QLatin1String("--")) ? arg.indexOf(u'=') : -1;
    const QString name = gleich < 0 ? arg : arg.left(gleich);
    TOption* option = nullptr;
    for (TOption* o : optionen)
      if (name == QLatin1String(o->name)) option = o;
    if (!option) {
      if (arg.startsWith(u'-'))
        throw TFalscherAufruf{QStringLiteral("Unbekannte Option „%1“.").arg(name)};
      throw TFalscherAufruf{QStringLiteral("Unerwartetes Argument „%1“.").arg(arg)};
    }
    if (option->gesetzt)
      throw TFalscherAufruf{QStringLiteral("Die Option %1 steht mehrmals da.").arg(name)};
    if (option->schalter) {
      if (gleich >= 0)
        throw TFalscherAufruf{QStringLiteral("Die Option %1 hat keinen Wert.").arg(name)};
    } else if (gleich >= 0) {
      option->wert = arg.mid(gleich + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, so a --help standing there becomes the
      // value.
      option->wert = args[++i];
    } else {
      throw TFalscherAufruf{QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(name)};
    }
    option->gesetzt = true;
  }
  return hilfe;
}

void Ausgaben(std::initializer_list<const TOption*> ausgaben, const QString& noetig) {
  for (const TOption* o : ausgaben)
    if (o->gesetzt && o->wert.isEmpty())
      throw TFalscherAufruf{
          QStringLiteral("Der Option %1 fehlt ihr Dateiname.").arg(QLatin1String(o->name))};
  bool eine = false;
  for (const TOption* o : ausgaben) eine = eine || o->gesetzt;
  if (!eine)
    throw TFalscherAufruf{QStringLiteral("Keine Ausgabe angegeben: nötig ist %1.").arg(noetig)};
  // Compared as absolute paths, so "netz.pdf" and the same file with its full folder count as one.
  for (auto i = ausgaben.begin(); i != ausgaben.end(); ++i)
    for (auto j = i + 1; j != ausgaben.end(); ++j)
      if ((*i)->gesetzt && (*j)->gesetzt &&
          QFileInfo((*i)->wert).absoluteFilePath() == QFileInfo((*j)->wert).absoluteFilePath())
        throw TFalscherAufruf{
            QStringLiteral("Zwei Ausgaben in dieselbe Datei „%1“.").arg((*i)->wert)};
}

namespace {

void Still(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) qt_message_output(art, ort, text);
}

}  // namespace

int Gemeldet(std::ostream& fehler, const TFalscherAufruf& x) {
  fehler << "fundamira: " << x.text.toStdString() << "\n„fundamira --help“ zeigt alle Optionen.\n";
  return kFalscherAufruf;
}

TOhneBildschirm::TOhneBildschirm() {
  // With an application already there app_ stays null, and the destructor ends nothing that
  // belongs to others.
  if (QCoreApplication::instance()) return;
  // Must come before the constructor, which picks the platform from it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

TOhneBildschirm::~TOhneBildschirm() = default;

// Keeps the handler found, for the destructor to put back.
TQtStill::TQtStill() : vorher_(qInstallMessageHandler(Still)) {}

TQtStill::~TQtStill() {
  qInstallMessageHandler(vorher_);
}

void Schreiben(const QString& pfad, const QByteArray& daten) {
  // A short write counts as failed.
  Datei_schreiben(pfad, [&daten](QIODevice& d) { return d.write(daten) == daten.size(); });
}

}  // namespace fm
