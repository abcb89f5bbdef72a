/*
 * Runs the command line that works without a window. It decides from the first argument whether
 * the call is its own, hands --netz on to NetzKommando and handles the worksheet and the help
 * itself. Lesen turns the arguments into one TAuftrag or throws TFalscherAufruf, so a badly formed
 * call ends before a file is touched. Kommandozeile then makes the requested outputs from the same
 * TAufgabenblatt, writes them one after the other and turns the exceptions into exit codes.
 */
#include "app/kommandozeile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/kommandozeile_netz.h"
#include "app/kommandozeile_optionen.h"
#include "calc/fehler.h"
#include "export/aufgaben_daten.h"
#include "export/aufgabenblatt.h"
#include "export/bild.h"

namespace fm {

namespace {

// One text for both commands: NetzKommando gets it as an argument. The ranges named here are
// checked elsewhere, the worksheet's in Lesen below and the net's in its own reader, so a changed
// limit has to be changed in both places.
constexpr char kHilfe[] =
    "Aufruf: fundamira [TEXT …]\n"
    "        fundamira --arbeitsblatt [OPTIONEN]\n"
    "        fundamira --netz [OPTIONEN] GEGEBENE\n"
    "        fundamira --help\n"
    "\n"
    "Ohne --arbeitsblatt, --netz oder --help als erstes Argument öffnet fundamira\n"
    "sein Fenster; die Argumente beschriften dann die Schaltfläche zum Einbinden.\n"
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
    "\n"
    "--netz schreibt das Netz eines Körpers in wahrer Größe, ohne Fenster:\n"
    "  GEGEBENE        drei von --a1 --a2 --d1 --d2 --h --hs --s --Gr1 --Gr2 --V\n"
    "                  --O --M --alpha --beta --H, jeder Wert wie im Fenster\n"
    "                  getippt, auch mit Einheit: --a1 8, --V \"10 l\", --d1 \"24 cm\"\n"
    "  --ecken N       Ecken der Grundfläche, 0 für den Kegelstumpf (Vorgabe: 4)\n"
    "  --einheit E     Einheit der Werte ohne Einheit: mm, cm, dm, m … (Vorgabe: cm)\n"
    "  --durchmesser   beim Kegel sind --a1 und --a2 Durchmesser\n"
    "  --anordnung A   Anordnung der Seitenflächen: faecher, stern oder reihe\n"
    "  --laschen       mit Klebelaschen\n"
    "  --offen O       ohne Deckfläche (oben), Grundfläche (unten) oder beide\n"
    "  --eichstriche M Eichstriche alle M, etwa \"0,5 l\" oder \"100 ml\"\n"
    "  --massstab K    Maßstab 1 : K, eine ganze Zahl ab 1 (Vorgabe: 1)\n"
    "  -o DATEI        das Netz auf A4-Seiten als PDF\n"
    "  --svg DATEI     das Netz als ein Bild, Breite und Höhe in mm\n"
    "  --json DATEI    Teile, Falzlinien und Eichstriche in mm als JSON\n"
    "Mindestens eine der Ausgaben -o, --svg und --json ist nötig.\n"
    "\n"
    "Werte stehen nach einem Leerzeichen oder nach „=“: --stufe 2, --stufe=2.\n"
    "\n"
    "  --help          zeigt diese Hilfe\n"
    "\n"
    "Rückgabewert: 0 gelungen, 1 eine Datei konnte nicht geschrieben werden,\n"
    "2 falscher Aufruf oder kein Körper.\n";

struct TAuftrag {
  TAufgabenblatt blatt;
  bool nummerGezogen = false;
  // An empty path means that this output was not asked for.
  QString pdf, json, moodle;
  bool hilfe = false;
};

// With --help among the options it returns at once with hilfe set and the rest at its defaults, so
// a help call needs no output file.
TAuftrag Lesen(const QStringList& args) {
  TOption stufe{"--stufe"}, anzahl{"--anzahl"}, gruppen{"--gruppen"}, nummer{"--nummer"}, pdf{"-o"},
      json{"--json"}, moodle{"--moodle"};
  TAuftrag a;
  a.hilfe = OptionenLesen(args, {&stufe, &anzahl, &gruppen, &nummer, &pdf, &json, &moodle});
  if (a.hilfe) return a;

  // Reads one option's number or throws with the rule in words: --stufe 4 fails the range 1 to 3
  // and gives "--stufe muss 1, 2 oder 3 sein, nicht „4“."
  auto zahl = [](const TOption& o, std::uint64_t von, std::uint64_t bis, const QString& soll) {
    const auto w = Ganzzahl(o.wert, von, bis);
    if (!w)
      throw TFalscherAufruf{
          // One arg call for the three texts: a "%1" typed in the value stays as it is, where
          // chained calls would replace it.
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
    // Only a drawn number is printed later; one given with --nummer is known to the caller.
    a.nummerGezogen = true;
  }
  // Before the paths are copied, so an empty path below can only come from an option not given.
  Ausgaben({&pdf, &json, &moodle}, QStringLiteral("-o, --json oder --moodle"));
  a.pdf = pdf.wert;
  a.json = json.wert;
  a.moodle = moodle.wert;
  return a;
}

}  // namespace

bool IstKommandozeile(const QStringList& args) {
  return !args.isEmpty() &&
         (args[0] == QLatin1String("--arbeitsblatt") || args[0] == QLatin1String("--netz") ||
          args[0] == QLatin1String("--help"));
}

int Kommandozeile(const QStringList& args, std::ostream& aus, std::ostream& fehler) {
  if (!IstKommandozeile(args)) {
    fehler << "fundamira: --arbeitsblatt, --netz oder --help muss das erste Argument sein.\n";
    return kFalscherAufruf;
  }
  // Declared before app and so destroyed after it: Qt's notes are held back while the application
  // starts and ends, also for the one NetzKommando makes.
  const TQtStill still;
  if (args[0] == QLatin1String("--netz")) return NetzKommando(args, aus, fehler, kHilfe);
  TAuftrag a;
  try {
    // Arguments after a leading --help are not read, so a wrong one among them is no error.
    if (args[0] == QLatin1String("--help"))
      a.hilfe = true;
    else
      a = Lesen(args);
  } catch (const TFalscherAufruf& x) {
    return Gemeldet(fehler, x);
  }
  if (a.hilfe) {
    aus << kHilfe;
    return kErfolg;
  }

  // Only the PDF needs an application; JSON and Moodle run without one. It lives to the end of the
  // function, past the drawing.
  std::optional<TOhneBildschirm> app;
  if (!a.pdf.isEmpty()) app.emplace();
  // Before the files, so the number is known even if writing one of them fails.
  if (a.nummerGezogen) aus << "Blatt Nummer " << a.blatt.nummer << '\n';
  try {
    // Each output is made and written before the next. A TFehler ends the series, and files
    // finished before it stay.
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
