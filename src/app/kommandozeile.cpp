#include "app/kommandozeile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "calc/fehler.h"
#include "export/aufgaben_daten.h"
#include "export/aufgabenblatt.h"
#include "export/bild.h"

namespace fm {

namespace {

constexpr char kHilfe[] =
    "Aufruf: fundamira [TEXT …]\n"
    "        fundamira --arbeitsblatt [OPTIONEN]\n"
    "        fundamira --help\n"
    "\n"
    "Ohne --arbeitsblatt oder --help als erstes Argument öffnet fundamira sein\n"
    "Fenster; die Argumente beschriften dann die Schaltfläche zum Einbinden.\n"
    "\n"
    "--arbeitsblatt schreibt ein Aufgabenblatt mit Lösungen, ohne Fenster:\n"
    "  --stufe N       Schwierigkeitsstufe 1, 2 oder 3 (Vorgabe: 1)\n"
    "  --anzahl N      Aufgaben je Gruppe, 1 bis 30 (Vorgabe: 6)\n"
    "  --gruppen N     1 oder 2 Gruppen (A, B) mit anderen Zahlen (Vorgabe: 1)\n"
    "  --nummer N      Nummer des Blattes, eine ganze Zahl ab 0; dieselbe Nummer\n"
    "                  gibt dasselbe Blatt (Vorgabe: zufällig, wird ausgegeben)\n"
    "  -o DATEI        das Blatt als PDF\n"
    "  --json DATEI    Aufgaben und Lösungen als JSON\n"
    "  --moodle DATEI  eine Frage je gesuchter Größe als Moodle-XML\n"
    "Mindestens eine der Ausgaben -o, --json und --moodle ist nötig.\n"
    "Werte stehen nach einem Leerzeichen oder nach „=“: --stufe 2, --stufe=2.\n"
    "\n"
    "  --help          zeigt diese Hilfe\n"
    "\n"
    "Rückgabewert: 0 gelungen, 1 eine Datei konnte nicht geschrieben werden,\n"
    "2 falscher Aufruf.\n";

struct TFalscherAufruf {
  QString text;
};

// A whole number in [von, bis] without sign, blanks or decimals.
std::optional<std::uint64_t> Ganzzahl(const QString& s, std::uint64_t von, std::uint64_t bis) {
  if (s.isEmpty() || s.size() > 20) return std::nullopt;
  for (const QChar c : s)
    if (c < u'0' || c > u'9') return std::nullopt;
  bool ok = false;
  const std::uint64_t w = s.toULongLong(&ok);
  if (!ok || w < von || w > bis) return std::nullopt;
  return w;
}

struct TAuftrag {
  TAufgabenblatt blatt;
  bool nummerGezogen = false;
  QString pdf, json, moodle;
  bool hilfe = false;
};

TAuftrag Lesen(const QStringList& args) {
  struct TOption {
    const char* name;
    QString wert = {};
    bool gesetzt = false;
  };
  TOption stufe{"--stufe"}, anzahl{"--anzahl"}, gruppen{"--gruppen"}, nummer{"--nummer"}, pdf{"-o"},
      json{"--json"}, moodle{"--moodle"};
  TOption* const optionen[] = {&stufe, &anzahl, &gruppen, &nummer, &pdf, &json, &moodle};
  TAuftrag a;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--help")) {
      a.hilfe = true;
      continue;
    }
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
    if (gleich >= 0) {
      option->wert = arg.mid(gleich + 1);
    } else if (i + 1 < args.size()) {
      option->wert = args[++i];
    } else {
      throw TFalscherAufruf{QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(name)};
    }
    option->gesetzt = true;
  }
  if (a.hilfe) return a;

  auto zahl = [](const TOption& o, std::uint64_t von, std::uint64_t bis, const QString& soll) {
    const auto w = Ganzzahl(o.wert, von, bis);
    if (!w)
      throw TFalscherAufruf{
          QStringLiteral("%1 muss %2 sein, nicht „%3“.").arg(QLatin1String(o.name), soll, o.wert)};
    return *w;
  };
  if (stufe.gesetzt)
    a.blatt.stufe = static_cast<int>(zahl(stufe, 1, 3, QStringLiteral("1, 2 oder 3")));
  if (anzahl.gesetzt)
    a.blatt.anzahl =
        static_cast<int>(zahl(anzahl, 1, 30, QStringLiteral("eine ganze Zahl von 1 bis 30")));
  if (gruppen.gesetzt)
    a.blatt.gruppen = static_cast<int>(zahl(gruppen, 1, 2, QStringLiteral("1 oder 2")));
  if (nummer.gesetzt) {
    a.blatt.nummer = zahl(nummer, 0, UINT64_MAX, QStringLiteral("eine ganze Zahl ab 0"));
  } else {
    // Six digits, short enough to copy from the sheet into a later call.
    a.blatt.nummer = QRandomGenerator::system()->bounded(100000u, 1000000u);
    a.nummerGezogen = true;
  }
  for (TOption* o : {&pdf, &json, &moodle})
    if (o->gesetzt && o->wert.isEmpty())
      throw TFalscherAufruf{
          QStringLiteral("Der Option %1 fehlt ihr Dateiname.").arg(QLatin1String(o->name))};
  a.pdf = pdf.wert;
  a.json = json.wert;
  a.moodle = moodle.wert;
  if (a.pdf.isEmpty() && a.json.isEmpty() && a.moodle.isEmpty())
    throw TFalscherAufruf{
        QStringLiteral("Keine Ausgabe angegeben: nötig ist -o, --json oder --moodle.")};
  // Two outputs into one file would leave only the last.
  const QString ziele[] = {a.pdf, a.json, a.moodle};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (!ziele[i].isEmpty() &&
          QFileInfo(ziele[i]).absoluteFilePath() == QFileInfo(ziele[j]).absoluteFilePath())
        throw TFalscherAufruf{
            QStringLiteral("Zwei Ausgaben in dieselbe Datei „%1“.").arg(ziele[i])};
  return a;
}

void Schreiben(const QString& pfad, const QByteArray& daten) {
  Datei_schreiben(pfad, [&daten](QIODevice& d) { return d.write(daten) == daten.size(); });
}

}  // namespace

bool IstKommandozeile(const QStringList& args) {
  return !args.isEmpty() &&
         (args[0] == QLatin1String("--arbeitsblatt") || args[0] == QLatin1String("--help"));
}

int Kommandozeile(const QStringList& args, std::ostream& aus, std::ostream& fehler) {
  if (!IstKommandozeile(args)) {
    fehler << "fundamira: --arbeitsblatt oder --help muss das erste Argument sein.\n";
    return kFalscherAufruf;
  }
  TAuftrag a;
  try {
    if (args[0] == QLatin1String("--help"))
      a.hilfe = true;
    else
      a = Lesen(args);
  } catch (const TFalscherAufruf& x) {
    fehler << "fundamira: " << x.text.toStdString()
           << "\n„fundamira --help“ zeigt alle Optionen.\n";
    return kFalscherAufruf;
  }
  if (a.hilfe) {
    aus << kHilfe;
    return kErfolg;
  }

  // The PDF's fonts need a QGuiApplication; here it never shows a window, so
  // no display is needed either.
  std::unique_ptr<QGuiApplication> app;
  int qtArgc = 1;
  char name[] = "fundamira";
  char* qtArgv[] = {name, nullptr};
  if (!a.pdf.isEmpty() && !QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
  }
  if (a.nummerGezogen) aus << "Blatt Nummer " << a.blatt.nummer << '\n';
  try {
    if (!a.pdf.isEmpty()) Schreiben(a.pdf, AufgabenblattPdf(a.blatt));
    if (!a.json.isEmpty()) Schreiben(a.json, QByteArray::fromStdString(AufgabenblattJson(a.blatt)));
    if (!a.moodle.isEmpty())
      Schreiben(a.moodle, QByteArray::fromStdString(AufgabenblattMoodle(a.blatt)));
  } catch (const TFehler& x) {
    fehler << "fundamira: " << x.what() << '\n';
    return kSchreibfehler;
  }
  return kErfolg;
}

}  // namespace fm
