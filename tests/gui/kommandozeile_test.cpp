// Worksheets from the command line: its calls and exit codes, the data it
// writes, and the program itself on a machine without a display.
#include "app/kommandozeile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <sstream>
#include <string>

#include "export/aufgaben_daten.h"
#include "export/aufgabenblatt.h"
#include "gui/kommandozeile_lauf.h"
#include "pass/loesung.h"

namespace fm::test {
namespace {

// The list starts with the first word after the program name, and that word alone decides: "Hallo
// --help" stays an ordinary start although a known option follows. It must match whole, so
// "--arbeitsblatt2" is refused where a prefix comparison would take it.
TEST(Kommandozeile, OnlyAFirstArgumentOfItsOwnSelectsIt) {
  struct Fall {
    const char* name;
    QStringList args;
    bool kommandozeile;
  };
  // No arguments at all is a case of its own, since a check that looks at the first word without
  // testing for an empty list would read past its end.
  const Fall faelle[] = {
      {"no arguments", {}, false},
      {"a caption", Woerter("Hallo Welt"), false},
      {"the option second", Woerter("Hallo --arbeitsblatt --json x"), false},
      {"help second", Woerter("Hallo --help"), false},
      {"a near miss", Woerter("--arbeitsblatt2"), false},
      {"worksheet", Woerter("--arbeitsblatt --json x"), true},
      {"help", Woerter("--help"), true},
  };
  // The case's name goes into the failure message because one loop runs all the rows and EXPECT
  // carries on after a miss.
  for (const Fall& f : faelle) EXPECT_EQ(IstKommandozeile(f.args), f.kommandozeile) << f.name;
}

// Asked-for help is a success: the text goes to the normal output, the error stream stays empty
// and the code is kErfolg. The options are looked up as plain substrings, so the layout of the
// help text may change freely, but an option renamed there has to be renamed here too.
TEST(Kommandozeile, HelpNamesEveryOptionInGerman) {
  const TLauf l = Lauf({QStringLiteral("--help")});
  EXPECT_EQ(l.code, kErfolg);
  EXPECT_EQ(l.fehler, "");
  for (const char* option : {"--arbeitsblatt", "--stufe", "--anzahl", "--gruppen", "--nummer",
                             "-o DATEI", "--json", "--moodle", "--help", "Rückgabewert"})
    EXPECT_NE(l.aus.find(option), std::string::npos) << option;
  // Within a worksheet call too, and then nothing is written.
  QTemporaryDir dir;
  // The --json before --help names a path that could be written. The empty folder afterwards
  // therefore shows that help wins over an output already read, and does not depend on standing
  // first.
  const TLauf m = Lauf({QStringLiteral("--arbeitsblatt"), QStringLiteral("--json"),
                        dir.filePath(QStringLiteral("a.json")), QStringLiteral("--help")});
  EXPECT_EQ(m.code, kErfolg);
  EXPECT_EQ(m.aus, l.aus);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// AlleAbgelehnt puts the command in front of the words, moves names ending in .json into a fresh
// folder and looks for the message as a substring. Rows may thus quote just the start of a long
// message, and the folder must still be empty after each row.
TEST(Kommandozeile, BadCallsSayWhatIsWrongAndWriteNothing) {
  // Neighbouring rows separate cases that are easily merged. "--json" at the end lacks its value,
  // while "--json=" has one that is empty and gets the message about the file name. In "--nummer
  // -1" the word after the option is its value despite the dash, so the complaint is about the
  // number, not an unknown option "-1". 18446744073709551616 is 2^64, one more than an unsigned
  // 64-bit integer holds, and must be refused instead of wrapping to 0. The empty row leaves the
  // bare command, a call without an output.
  const TAbgelehnt faelle[] = {
      {"--json a.json --farbe rot", "Unbekannte Option „--farbe“."},
      {"--json a.json -x", "Unbekannte Option „-x“."},
      {"--json a.json blatt", "Unerwartetes Argument „blatt“."},
      {"--json a.json --stufe", "Der Option --stufe fehlt ihr Wert."},
      {"--json", "Der Option --json fehlt ihr Wert."},
      {"--json=", "Der Option --json fehlt ihr Dateiname."},
      {"--json a.json --stufe 0", "--stufe muss 1, 2 oder 3 sein, nicht „0“."},
      {"--json a.json --stufe 4", "--stufe muss 1, 2 oder 3 sein, nicht „4“."},
      {"--json a.json --stufe=2.0", "--stufe muss 1, 2 oder 3 sein, nicht „2.0“."},
      {"--json a.json --anzahl 0", "--anzahl muss eine ganze Zahl von 1 bis 30 sein"},
      {"--json a.json --anzahl 31", "--anzahl muss eine ganze Zahl von 1 bis 30 sein"},
      {"--json a.json --anzahl +5", "--anzahl muss eine ganze Zahl von 1 bis 30 sein"},
      {"--json a.json --gruppen 3", "--gruppen muss 1 oder 2 sein, nicht „3“."},
      {"--json a.json --nummer -1", "--nummer muss eine ganze Zahl ab 0 sein, nicht „-1“."},
      {"--json a.json --nummer 1e3", "--nummer muss eine ganze Zahl ab 0 sein"},
      {"--json a.json --nummer 18446744073709551616", "--nummer muss eine ganze Zahl ab 0 sein"},
      {"--json a.json --nummer x", "--nummer muss eine ganze Zahl ab 0 sein, nicht „x“."},
      {"--stufe 2 --anzahl 3", "Keine Ausgabe angegeben: nötig ist -o, --json oder --moodle."},
      {"", "Keine Ausgabe angegeben"},
      {"--json a.json --stufe 1 --stufe 2", "Die Option --stufe steht mehrmals da."},
      {"--json a.json --moodle a.json", "Zwei Ausgaben in dieselbe Datei"},
  };
  AlleAbgelehnt("--arbeitsblatt", faelle);
}

// A correct call whose file can't be written has a code of its own, kSchreibfehler, apart from
// kFalscherAufruf for a wrong call. The folder "ordner" is made first, as the last row needs a
// directory standing where the file should go.
TEST(Kommandozeile, AnUnwritablePathEndsWithOneAndLeavesNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
  struct Fall {
    const char* option;
    QString pfad;
    const char* grund;
  };
  // Three rows aim into a folder "fehlt" that doesn't exist, one for each output option, so that
  // the three writers report it alike. The last row's folder exists but the target itself is a
  // directory, which must give a different reason.
  const Fall faelle[] = {
      {"--json", dir.filePath(QStringLiteral("fehlt/a.json")), "Den Ordner"},
      {"--moodle", dir.filePath(QStringLiteral("fehlt/a.xml")), "Den Ordner"},
      {"-o", dir.filePath(QStringLiteral("fehlt/a.pdf")), "Den Ordner"},
      {"--json", dir.filePath(QStringLiteral("ordner")), "schon einen Ordner"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad.toStdString());
    // With the number fixed, a failure can be repeated with the same sheet.
    const TLauf l = Lauf({QStringLiteral("--arbeitsblatt"), QStringLiteral("--nummer"),
                          QStringLiteral("3"), QString::fromUtf8(f.option), f.pfad});
    EXPECT_EQ(l.code, kSchreibfehler);
    EXPECT_NE(l.fehler.find("kann nicht geschrieben werden"), std::string::npos) << l.fehler;
    EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
    // Nothing half-written beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ordner")});
    // The listing above sees just the top level, so the directory used as a target is checked for
    // leftovers separately.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("ordner"))).isEmpty());
  }
}

// One call with all three outputs, mixing both ways of giving a value, "--stufe 2" and
// "--nummer=4711". Standard output stays empty because the caller chose the number; compare
// ADrawnNumberIsSaid.
TEST(Kommandozeile, WritesEveryOutputAsked) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("b.pdf")),
                json = dir.filePath(QStringLiteral("b.json")),
                xml = dir.filePath(QStringLiteral("b.xml"));
  const TLauf l =
      Lauf({QStringLiteral("--arbeitsblatt"), QStringLiteral("--stufe"), QStringLiteral("2"),
            QStringLiteral("--anzahl"), QStringLiteral("6"), QStringLiteral("--nummer=4711"),
            QStringLiteral("--gruppen"), QStringLiteral("2"), QStringLiteral("-o"), pdf,
            QStringLiteral("--json"), json, QStringLiteral("--moodle"), xml});
  EXPECT_EQ(l.code, kErfolg) << l.fehler;
  EXPECT_EQ(l.fehler, "");
  EXPECT_EQ(l.aus, "");
  EXPECT_TRUE(Lesen(pdf).startsWith("%PDF"));
  // The fields are number, level, exercises per group and groups, matching the options above. JSON
  // and Moodle files are compared whole with what the export functions return for this sheet, so
  // the command line may add nothing, not even a final newline. Of the PDF just the leading
  // signature is checked.
  const TAufgabenblatt b{4711, 2, 6, 2};
  EXPECT_EQ(Lesen(json).toStdString(), AufgabenblattJson(b));
  EXPECT_EQ(Lesen(xml).toStdString(), AufgabenblattMoodle(b));
}

// Without --nummer a number is drawn and said, so that the sheet can be
// made again.
TEST(Kommandozeile, ADrawnNumberIsSaid) {
  QTemporaryDir dir;
  const QString json = dir.filePath(QStringLiteral("b.json"));
  const TLauf l = Lauf({QStringLiteral("--arbeitsblatt"), QStringLiteral("--json"), json});
  ASSERT_EQ(l.code, kErfolg) << l.fehler;
  // The number is read back from the written file, as it can't be known beforehand. toInteger is
  // used because a double would round whole numbers above 2^53 and the comparison could then fail
  // for some draws and pass for others.
  const QJsonObject o = QJsonDocument::fromJson(Lesen(json)).object();
  std::string gesagt = "Blatt Nummer ";
  gesagt += std::to_string(o[QLatin1String("nummer")].toInteger()) + '\n';
  EXPECT_EQ(l.aus, gesagt);
}

TEST(AufgabenDaten, JsonIsTheSameEveryTimeAndCarriesTheUnroundedSolutions) {
  QTemporaryDir dir;
  // The words end with --json, so adding a path completes the call. Both runs differ in nothing
  // but the file name.
  const QStringList args = Woerter("--arbeitsblatt --nummer 1 --stufe 1 --anzahl 4 --json");
  const QString eins = dir.filePath(QStringLiteral("1.json")),
                zwei = dir.filePath(QStringLiteral("2.json"));
  ASSERT_EQ(Lauf(args + QStringList{eins}).code, kErfolg);
  ASSERT_EQ(Lauf(args + QStringList{zwei}).code, kErfolg);
  const QByteArray daten = Lesen(eins);
  EXPECT_EQ(daten, Lesen(zwei));

  // Two sheets cover one group and two, a low level and the highest, and different lengths.
  for (const TAufgabenblatt& b : {TAufgabenblatt{1, 1, 4, 1}, TAufgabenblatt{77, 3, 12, 2}}) {
    SCOPED_TRACE(b.nummer);
    QJsonParseError fehler;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(AufgabenblattJson(b)), &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    const QJsonObject o = doc.object();
    // keys() returns the names sorted, so the expected lists here and below are alphabetical
    // whatever the order in the file. Comparing whole lists also means that a new key in the
    // export fails until it is added here.
    EXPECT_EQ(o.keys(), (QStringList{"gruppen", "nummer", "stufe"}));
    EXPECT_EQ(o[QLatin1String("nummer")].toInteger(), static_cast<qint64>(b.nummer));
    EXPECT_EQ(o[QLatin1String("stufe")].toInt(), b.stufe);
    // The expected values come from generating the sheet a second time. This works as long as
    // Gruppen depends on nothing but the sheet's four values; any other source of chance would
    // break the comparisons below.
    const auto gruppen = Gruppen(b);
    const QJsonArray g = o[QLatin1String("gruppen")].toArray();
    ASSERT_EQ(g.size(), b.gruppen);
    for (qsizetype gi = 0; gi < g.size(); ++gi) {
      const QJsonObject gruppe = g[gi].toObject();
      EXPECT_EQ(gruppe[QLatin1String("name")].toString(),
                QString(QChar(static_cast<char16_t>(u'A' + gi))));
      const QJsonArray aufgaben = gruppe[QLatin1String("aufgaben")].toArray();
      ASSERT_EQ(aufgaben.size(), b.anzahl);
      for (qsizetype i = 0; i < aufgaben.size(); ++i) {
        const Aufgabe& a = gruppen[static_cast<std::size_t>(gi)][static_cast<std::size_t>(i)];
        const QJsonObject j = aufgaben[i].toObject();
        EXPECT_EQ(j.keys(), (QStringList{"ecken", "gegeben", "gesucht", "koerper", "nr", "text"}));
        EXPECT_EQ(j[QLatin1String("nr")].toInt(), i + 1);
        EXPECT_EQ(j[QLatin1String("ecken")].toInt(), a.ecken);
        EXPECT_EQ(j[QLatin1String("koerper")].toString(),
                  a.ecken == 0 ? QLatin1String("Kegelstumpf") : QLatin1String("Pyramidenstumpf"));
        EXPECT_EQ(j[QLatin1String("text")].toString().toStdString(), a.text);
        // The body's three, and a filling, mass or density after them.
        const QJsonArray gegeben = j[QLatin1String("gegeben")].toArray();
        // ASSERT, since k indexes a.gegeben below and a longer JSON array would read past its end.
        ASSERT_EQ(gegeben.size(), static_cast<qsizetype>(a.gegeben.size()));
        ASSERT_GE(gegeben.size(), 3);
        for (qsizetype k = 0; k < gegeben.size(); ++k) {
          const QJsonObject w = gegeben[k].toObject();
          EXPECT_EQ(w.keys(), (QStringList{"einheit", "groesse", "wert"}));
          EXPECT_TRUE(w[QLatin1String("groesse")].isString());
          EXPECT_TRUE(w[QLatin1String("einheit")].isString());
          EXPECT_EQ(w[QLatin1String("wert")].toDouble(),
                    a.gegeben[static_cast<std::size_t>(k)].wert);
        }
        const QJsonArray gesucht = j[QLatin1String("gesucht")].toArray();
        ASSERT_EQ(gesucht.size(), static_cast<qsizetype>(a.gefragt.size()));
        for (qsizetype k = 0; k < gesucht.size(); ++k) {
          const QJsonObject w = gesucht[k].toObject();
          EXPECT_EQ(w.keys(), (QStringList{"einheit", "groesse", "loesungen", "rechenweg"}));
          // The steps of the solution record, line by line.
          const TGefragtLoesung g = AufgabeLoesen(a).gefragt.at(static_cast<std::size_t>(k));
          // In this block g is the solution of one asked value and hides the array of groups of
          // the same name.
          QStringList weg;
          for (const std::string& z : g.rechenweg) weg << QString::fromStdString(z);
          EXPECT_EQ(w[QLatin1String("rechenweg")].toVariant().toStringList(), weg);
          EXPECT_FALSE(weg.isEmpty()) << g.symbol;
          // The export turns the table round: antworten has a row for each solution and a column
          // for each asked value, whereas the JSON lists all solutions under their asked value.
          // With two solutions, gesucht[1] holds antworten[0][1] and antworten[1][1].
          const QJsonArray l = w[QLatin1String("loesungen")].toArray();
          ASSERT_EQ(l.size(), static_cast<qsizetype>(a.antworten.size()));
          // Bit for bit: the shortest text that reads back as the same value.
          for (qsizetype n = 0; n < l.size(); ++n)
            EXPECT_EQ(l[n].toDouble(),
                      a.antworten[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
        }
      }
    }
  }
}

// The symbols and units as the texts write them, for both bodies.
TEST(AufgabenDaten, SymbolsAndUnitsAreTheTextsOwn) {
  // These lists are the complete vocabulary for "groesse" and "einheit". A new quantity or unit in
  // the exercises has to be added here, or the loop below reports it.
  const QStringList symbole =
      Woerter("a1 a2 r1 r2 d1 d2 h hs s Gr1 Gr2 V O M α β H Füllhöhe Füllmenge Masse Dichte");
  const QStringList einheiten =
      Woerter("mm cm dm m cm² dm² mm² m² cm³ dm³ mm³ m³ ml l ° g kg g/cm³");
  // Collected over all three levels and looked at after the loop, so a quantity needs to turn up
  // in just one of them.
  QStringList gesehen;
  for (int stufe = 1; stufe <= 3; ++stufe) {
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(AufgabenblattJson({5, stufe, 30, 2})))
            .object();
    for (const auto& g : o[QLatin1String("gruppen")].toArray())
      for (const auto& a : g.toObject()[QLatin1String("aufgaben")].toArray())
        for (const char* liste : {"gegeben", "gesucht"})
          for (const auto& w : a.toObject()[QLatin1String(liste)].toArray()) {
            const QString s = w.toObject()[QLatin1String("groesse")].toString();
            const QString e = w.toObject()[QLatin1String("einheit")].toString();
            EXPECT_TRUE(symbole.contains(s)) << s.toStdString();
            EXPECT_TRUE(einheiten.contains(e)) << e.toStdString();
            gesehen << s;
          }
  }
  // Cones and frusta of pyramids both among ninety exercises a level, and
  // the body in use at level 3.
  EXPECT_TRUE(gesehen.contains(QStringLiteral("a1")));
  for (const char* s : {"Füllhöhe", "Füllmenge", "Masse", "Dichte"})
    EXPECT_TRUE(gesehen.contains(QString::fromUtf8(s))) << s;
  // A cone may be described by its radius or its diameter, so either symbol proves that one was
  // there.
  EXPECT_TRUE(gesehen.contains(QStringLiteral("r1")) || gesehen.contains(QStringLiteral("d1")));
}

// A text with the characters JSON and XML must escape reads back as it was.
TEST(AufgabenDaten, TextsWithMarkupCharactersReadBackAsTheyWere) {
  const TAufgabenblatt b{3, 1, 1, 1};
  // The groups are generated, changed and then handed to AufgabenJson and AufgabenMoodle, which
  // take them as an argument; the functions that take the sheet alone would not see the changed
  // text.
  TGruppen gruppen = Gruppen(b);
  Aufgabe& a = gruppen[0][0];
  // Quote, backslash, tab and newline need escaping in a JSON string, "<" and "&" in XML text.
  const std::string text = "a < b & c > \"d\" 'e' \\ f\tg\nh";
  a.text = text;
  const QJsonObject j = QJsonDocument::fromJson(QByteArray::fromStdString(AufgabenJson(b, gruppen)))
                            .object()[QLatin1String("gruppen")]
                            .toArray()[0]
                            .toObject()[QLatin1String("aufgaben")]
                            .toArray()[0]
                            .toObject();
  EXPECT_EQ(j[QLatin1String("text")].toString().toStdString(), text);

  QXmlStreamReader xml(QByteArray::fromStdString(AufgabenMoodle(b, gruppen)));
  // Without this flag a document that has no questiontext would run to its end and pass, because
  // the comparison inside the loop would not be reached.
  bool gelesen = false;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == QLatin1String("questiontext")) {
      // The text sits in a child element. readElementText reports an error on meeting a child, so
      // the reader has to step into it first.
      xml.readNextStartElement();
      EXPECT_TRUE(xml.readElementText().startsWith(QString::fromStdString(text)));
      gelesen = true;
      break;
    }
    if (!xml.isStartElement()) xml.readNext();
  }
  // The loop stops at the first question text, so this covers the document up to there; the next
  // test reads whole documents.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(gelesen);
}

TEST(AufgabenDaten, MoodleIsWellFormedWithOneQuestionPerAskedValue) {
  for (const TAufgabenblatt& b :
       {TAufgabenblatt{4711, 2, 6, 2}, TAufgabenblatt{9, 1, 30, 2}, TAufgabenblatt{10, 3, 30, 2}}) {
    SCOPED_TRACE(b.nummer);
    const auto gruppen = Gruppen(b);
    // fragen and namen run in parallel, in the order group, exercise, asked value, and an exercise
    // with three asked values appears three times. The pointers lead into gruppen, which must stay
    // unchanged while they are used.
    std::vector<const Aufgabe*> fragen;  // the exercise of each asked value
    std::vector<std::string> namen;
    for (std::size_t g = 0; g < gruppen.size(); ++g)
      for (const Aufgabe& a : gruppen[g])
        for (const TMass& m : a.gefragt) {
          fragen.push_back(&a);
          std::string name = "Blatt ";
          // For the first exercise of group A on sheet 4711 this gives "Blatt 4711 A 1 " and the
          // symbol. a.nr counts from 0, hence the + 1, and the cast turns the sum back into a
          // letter.
          name += std::to_string(b.nummer) + ' ' + char('A' + g) + ' ' + std::to_string(a.nr + 1) +
                  ' ' + Symbol(m, a.ecken == 0);
          namen.push_back(name);
        }

    QXmlStreamReader xml(QByteArray::fromStdString(AufgabenblattMoodle(b)));
    std::size_t frage = 0;
    int antworten = 0;
    QString element;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) {
        // The counter moves on at the closing tag, so frage is the index of the open question
        // while its name, text and answers are read. A question needs as many answers as the
        // exercise has solutions.
        if (xml.isEndElement() && xml.name() == QLatin1String("question")) {
          EXPECT_EQ(antworten, static_cast<int>(fragen[frage]->antworten.size()));
          ++frage;
        }
        continue;
      }
      const auto name = xml.name();
      if (name == QLatin1String("question")) {
        // ASSERT stops a surplus question before it indexes past the end of fragen and namen;
        // missing ones show in the final count.
        ASSERT_LT(frage, fragen.size());
        EXPECT_EQ(xml.attributes().value(QLatin1String("type")), QLatin1String("numerical"));
        antworten = 0;
      } else if (name == QLatin1String("name")) {
        xml.readNextStartElement();
        EXPECT_EQ(xml.readElementText().toStdString(), namen[frage]);
      } else if (name == QLatin1String("questiontext")) {
        xml.readNextStartElement();
        EXPECT_TRUE(xml.readElementText().startsWith(QString::fromStdString(fragen[frage]->text)));
      } else if (name == QLatin1String("answer")) {
        EXPECT_EQ(xml.attributes().value(QLatin1String("fraction")), QLatin1String("100"));
        // The value is the first child of answer and the tolerance follows it. From the end of
        // one, the next call moves to the start of the other, so their order matters, and the name
        // is asked for anew because the reader has moved on.
        xml.readNextStartElement();
        const double w = xml.readElementText().toDouble();
        xml.readNextStartElement();
        ASSERT_EQ(xml.name(), QLatin1String("tolerance"));
        const double t = xml.readElementText().toDouble();
        // The solution rounded to two decimals is right; a slip of 1 % is not.
        EXPECT_GE(t, std::fabs(std::round(w * 100) / 100 - w));
        // For 129.3333 the rounded 129.33 is off by 0.0033, so the tolerance must be at least that
        // and below 1.2933. For 0.5 one per cent would be 0.005, and the fixed 0.01 takes over as
        // the upper limit.
        EXPECT_LT(t, std::max(0.01, 0.01 * std::fabs(w)));
        ++antworten;
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " in line "
                                 << xml.lineNumber();
    EXPECT_EQ(frage, fragen.size());
  }
}

// The program itself where there is no display at all: it must neither
// need one nor open a window.
TEST(Kommandozeile, TheProgramWritesWithoutADisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess p;
  const QString program = ProgrammOhneBildschirm(p, dir.path());
  if (program.isEmpty()) GTEST_SKIP() << "no program next to the tests";
  // The file names are relative and land in the temporary folder, which ProgrammOhneBildschirm set
  // as the working directory.
  p.start(program,
          Woerter("--arbeitsblatt --nummer 1 --stufe 1 --anzahl 4 --json b.json -o b.pdf"));
  // Two minutes at most; false also if the program could not be started. The exit status is
  // checked before the code, which means something only after a normal exit.
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), kErfolg) << p.readAllStandardError().toStdString();
  // The same bytes as in this process: nothing depends on the run.
  EXPECT_EQ(Lesen(dir.filePath(QStringLiteral("b.json"))).toStdString(),
            AufgabenblattJson({1, 1, 4, 1}));
  EXPECT_TRUE(Lesen(dir.filePath(QStringLiteral("b.pdf"))).startsWith("%PDF"));

  // The same QProcess keeps its environment and folder for the second run. This shows that the
  // refusal's code and message also get out of the real process, not just out of the function that
  // Lauf calls.
  p.start(program, Woerter("--arbeitsblatt --stufe 9 --json c.json"));
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), kFalscherAufruf);
  EXPECT_TRUE(p.readAllStandardError().contains("--stufe muss 1, 2 oder 3 sein"));
}

}  // namespace
}  // namespace fm::test
