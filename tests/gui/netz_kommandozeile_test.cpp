// Nets from the command line: its calls and exit codes, and the PDF, SVG
// and JSON read back and held against the body they were made for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "app/kommandozeile.h"
#include "gui/kommandozeile_lauf.h"

namespace fm::test {
namespace {

// Puts --netz in front, where IstKommandozeile looks for it, so that a test names just the options
// it is about. The list comes by value, so prepend leaves the caller's words alone. The result
// carries exit code, stdout and stderr. Netzdaten builds on this to read a net back as numbers.
TLauf Netz(QStringList args) {
  args.prepend(QStringLiteral("--netz"));
  return Lauf(args);
}

// The same words count or not by their order: --netz has to come first, and behind another word it
// starts no command line. The help is fetched once directly and once through Netz behind a valid
// option. Both must print the same text, so --help wins over a call that is otherwise incomplete.
TEST(NetzKommandozeile, IsACommandLineOfItsOwn) {
  EXPECT_TRUE(IstKommandozeile(Woerter("--netz --a1 8")));
  EXPECT_FALSE(IstKommandozeile(Woerter("Netz --netz")));
  std::ostringstream aus, fehler;
  EXPECT_EQ(Kommandozeile({QStringLiteral("--help")}, aus, fehler), kErfolg);
  for (const char* option : {"--netz", "--ecken", "--a1", "--d1", "--Gr1", "--alpha", "--H",
                             "--einheit", "--durchmesser", "--anordnung", "--laschen", "--offen",
                             "--eichstriche", "--svg", "--json", "kein Körper"})
    EXPECT_NE(aus.str().find(option), std::string::npos) << option;
  const TLauf l = Netz(Woerter("--a1 8 --help"));
  EXPECT_EQ(l.code, kErfolg);
  EXPECT_EQ(l.aus, aus.str());
}

// Each refused with exit code 2, its reason on stderr and no file written.
TEST(NetzKommandozeile, BadCallsAndNoBodySayWhyAndWriteNothing) {
  // Pairs of a call and a piece of the expected reason. Most rows start from "--a1 8 --a2 4 --h
  // 6", which SquareFrustumInMillimetres shows to be a good body, so the refusal comes from what
  // is added or left out. In the last row the numbers themselves fail: from 8 to 4 a corner moves
  // in by 2·√2 = 2,83, and a slanted edge s of 1 cannot span that.
  const TAbgelehnt faelle[] = {
      {"--a1 8 --a2 4 --h 6", "Keine Ausgabe angegeben: nötig ist -o, --svg oder --json."},
      {"--a1 8 --a2 4 --h 6 --json n.json --svg n.json", "Zwei Ausgaben in dieselbe Datei"},
      {"--a1 8 --a2 4 --h 6 --json n.json --x 3", "Unbekannte Option „--x“."},
      {"--a1 8 --a2 4 --h 6 --json n.json --laschen=ja", "Die Option --laschen hat keinen Wert."},
      {"--a1 8 --d1 4 --h 6 --json n.json", "--a1 und --d1 geben dieselbe Größe an."},
      {"--ecken 0 --a1 5 --d2 4 --h 4 --json n.json", "Entweder --a1 und --a2 oder --d1 und --d2"},
      {"--a1 8 --a2 4 --h 6 --json n.json --anordnung kreis",
       "--anordnung muss faecher, stern oder reihe sein, nicht „kreis“."},
      {"--a1 8 --a2 4 --h 6 --json n.json --offen seitlich",
       "--offen muss oben, unten oder beide sein, nicht „seitlich“."},
      {"--a1 8 --a2 4 --h 6 --json n.json --einheit Meile", "--einheit muss mm, cm, dm, m"},
      {"--a1 8 --a2 4 --h 6 --json n.json --eichstriche=", "fehlt ihre Menge"},
      {"--a1 8 --a2 4 --h 6 --json n.json --massstab 0",
       "--massstab muss eine ganze Zahl von 1 bis 10000000 sein, nicht „0“."},
      {"--a1 8 --a2 4 --h 6 --json n.json --massstab 1,5", "--massstab muss eine ganze Zahl"},
      {"--a1 8 --a2 4 --h 6 --einheit m -o n.json", "Beim Maßstab 1 : 17 passt es"},
      {"--a1 8 --a2 4 --h 6 --json n.json --anordnung reihe",
       "Nur für ein Prisma (a1 = a2): in einer Reihe lassen sich Trapeze oder Dreiecke nicht zum "
       "Körper falten."},
      {"--ecken 0 --a1 5 --a2 5 --h 6 --json n.json --anordnung reihe", "Nur für Körper mit Ecken"},
      {"--ecken 0 --a1 5 --a2 2 --h 4 --json n.json --anordnung stern", "Nur für Körper mit Ecken"},
      {"--d1 8 --d2 4 --h 6 --json n.json", "gibt es nur beim Kegel (--ecken 0)"},
      {"--a1 8 --a2 4 --h 6 --json n.json --einheit LE", "Einheit wählen"},
      {"--a1 8 --a2 4 --h 6 --json n.json --eichstriche \"0 l\"", ""},
      // No body: the window's own words.
      {"--a1 8 --a2 4 --json n.json", "Körper"},
      {"--a1 8 --a2 4 --h x --json n.json", ""},
      {"--a1 4 --a2 8 --s 1 --json n.json", "Körper"},
  };
  AlleAbgelehnt("--netz", faelle);
}

// The folder "fehlt" is never created, so each of the three outputs fails on opening its file. The
// code differs from that of a refused call: here the call is good and the writing fails. The
// folder must still be empty afterwards, which also rules out that "fehlt" was created on the way.
TEST(NetzKommandozeile, AnUnwritablePathEndsWithOneAndLeavesNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* option : {"-o", "--svg", "--json"}) {
    SCOPED_TRACE(option);
    const TLauf l = Netz(Woerter("--a1 8 --a2 4 --h 6")
                         << QString::fromLatin1(option) << dir.filePath(QStringLiteral("fehlt/n")));
    EXPECT_EQ(l.code, kSchreibfehler) << l.fehler;
    EXPECT_NE(l.fehler.find("kann nicht geschrieben werden"), std::string::npos) << l.fehler;
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
  }
}

// The root object of a net's JSON. teile() picks the pieces of one kind, in file order, and gives
// an empty vector when the key or the kind is absent. Check the size before indexing the result.
struct TNetzdaten {
  QJsonObject o;
  std::vector<QJsonObject> teile(const char* art) const {
    std::vector<QJsonObject> t;
    for (const QJsonValue& v : o[QLatin1String("teile")].toArray())
      if (v[QLatin1String("art")].toString() == QLatin1String(art)) t.push_back(v.toObject());
    return t;
  }
};

struct TP {
  double x, y;
};
// Reads an array of [x, y] pairs. Qt turns absent or mistyped values into an empty array or 0
// instead of failing, so a wrong key shows up as too few points, and callers should check the
// count.
std::vector<TP> Punkte(const QJsonValue& v) {
  std::vector<TP> p;
  for (const QJsonValue& q : v.toArray()) p.push_back({q[0].toDouble(), q[1].toDouble()});
  return p;
}
double Abstand(TP a, TP b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
// The shoelace area, whichever way round.
double Flaeche(const std::vector<TP>& p) {
  double a = 0;
  // j trails i and starts at the last point, so the closing side is counted as well. For a square
  // of 80 the sum is 6400 + 6400 = 12800, and half of it is 6400. With no points the loop does not
  // run and the area is 0.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    a += p[j].x * p[i].y - p[i].x * p[j].y;
  return std::abs(a) / 2;
}

// Makes a net, expects a silent success and returns the parsed JSON. The file name is fixed, so a
// second call with the same folder replaces the first file. The checks are EXPECT because ASSERT
// needs a function returning void; after a failure the caller may therefore go on with an empty
// object.
TNetzdaten Netzdaten(const char* args, const QString& ordner) {
  const QString pfad = ordner + QStringLiteral("/netz.json");
  const TLauf l = Netz(Woerter(args) << QStringLiteral("--json") << pfad);
  EXPECT_EQ(l.code, kErfolg) << l.fehler;
  EXPECT_EQ(l.fehler, "");
  EXPECT_EQ(l.aus, "");
  QJsonParseError e;
  const QJsonDocument d = QJsonDocument::fromJson(Lesen(pfad), &e);
  EXPECT_EQ(e.error, QJsonParseError::NoError) << e.errorString().toStdString();
  return {d.object()};
}

// Ecken 4, a1 8, a2 4, h 6 cm: four trapezoids of 80 and 40 mm, their
// height hs and legs s, and all pieces together the surface O.
TEST(NetzKommandozeile, SquareFrustumInMillimetres) {
  QTemporaryDir dir;
  // Four ways to the same body: a bare number counts as cm, so 80 mm is 8 and 0,6 dm is 6. Tabs
  // and arrangement may move the pieces but must not change their measures, hence one set of
  // expectations for all four.
  for (const char* args : {"--ecken 4 --a1 8 --a2 4 --h 6", "--a1 \"80 mm\" --a2 4 --h \"0,6 dm\"",
                           "--a1 8 --a2 4 --h 6 --laschen --anordnung faecher",
                           "--a1 8 --a2 4 --h 6 --laschen --anordnung stern"}) {
    SCOPED_TRACE(args);
    const TNetzdaten n = Netzdaten(args, dir.path());
    const QJsonObject k = n.o[QLatin1String("koerper")].toObject();
    EXPECT_EQ(n.o[QLatin1String("einheit")].toString(), QStringLiteral("mm"));
    // The first two calls name no arrangement and still expect "faecher", so this also pins the
    // default.
    EXPECT_EQ(n.o[QLatin1String("anordnung")].toString(),
              QString::fromLatin1(std::strstr(args, "stern") ? "stern" : "faecher"));
    EXPECT_EQ(k[QLatin1String("ecken")].toInt(), 4);
    EXPECT_NEAR(k[QLatin1String("a1")].toDouble(), 80, 1e-9);
    EXPECT_NEAR(k[QLatin1String("a2")].toDouble(), 40, 1e-9);
    EXPECT_NEAR(k[QLatin1String("h")].toDouble(), 60, 1e-9);
    // In cm: each face leans in by (8 - 4) / 2 = 2, so hs = √(6² + 2²) = √40. A corner leans in by
    // 2 both ways, so s = √(6² + 2² + 2²) = √44. Times 10 that is 63,25 and 66,33 mm.
    const double hs = std::sqrt(40.0) * 10, s = std::sqrt(44.0) * 10;
    EXPECT_NEAR(k[QLatin1String("hs")].toDouble(), hs, 1e-9);
    EXPECT_NEAR(k[QLatin1String("s")].toDouble(), s, 1e-9);
    const std::vector<QJsonObject> mantel = n.teile("Mantel");
    ASSERT_EQ(mantel.size(), 4u);
    double flaeche = 0;
    for (const QJsonObject& t : mantel) {
      const std::vector<TP> p = Punkte(t[QLatin1String("punkte")]);
      ASSERT_EQ(p.size(), 4u);
      std::vector<double> seiten;
      // The modulo adds the side from the last corner back to the first.
      for (std::size_t i = 0; i < 4; ++i) seiten.push_back(Abstand(p[i], p[(i + 1) % 4]));
      // Sorted, the sides compare the same whichever corner the outline starts at and whichever
      // way it runs: 40, then twice 66,33, then 80.
      std::sort(seiten.begin(), seiten.end());
      EXPECT_NEAR(seiten[0], 40, 1e-9);
      EXPECT_NEAR(seiten[1], s, 1e-9);
      EXPECT_NEAR(seiten[2], s, 1e-9);
      EXPECT_NEAR(seiten[3], 80, 1e-9);
      // A trapezoid of height hs.
      EXPECT_NEAR(Flaeche(p), (80 + 40) / 2.0 * hs, 1e-6);
      // Four side lengths do not fix a quadrilateral, which is why the area is checked too; the
      // sum goes into the surface check below.
      flaeche += Flaeche(p);
    }
    // ASSERT, since the next lines index element 0.
    ASSERT_EQ(n.teile("Grundflaeche").size(), 1u);
    ASSERT_EQ(n.teile("Deckflaeche").size(), 1u);
    flaeche += Flaeche(Punkte(n.teile("Grundflaeche")[0][QLatin1String("punkte")]));
    flaeche += Flaeche(Punkte(n.teile("Deckflaeche")[0][QLatin1String("punkte")]));
    // Bases 80² and 40², plus four trapezoids of 60 · hs, written as 2 · 120 · hs: 8000 + 15178,9
    // = 23178,9 mm².
    EXPECT_NEAR(flaeche, 6400 + 1600 + 2 * 120 * hs, 1e-6);
    // Every fold joins two corners of the pieces.
    const QJsonArray falze = n.o[QLatin1String("falzlinien")].toArray();
    // Six faces hang together in one piece by at least five joints, in the fan as in the star. It
    // is a lower bound, so further fold lines are accepted.
    EXPECT_GE(falze.size(), 5);
    for (const QJsonValue& f : falze)
      for (const TP& e : Punkte(f)) {
        // Searches the corners of all pieces for the one nearest to this fold end. The huge start
        // value makes the check fail if there are no corners at all.
        double naechste = 1e300;
        for (const QJsonValue& t : n.o[QLatin1String("teile")].toArray())
          for (const TP& q : Punkte(t[QLatin1String("punkte")]))
            naechste = std::min(naechste, Abstand(e, q));
        EXPECT_LT(naechste, 1e-9);
      }
  }
}

// Cone r1 5, r2 2, h 4 cm: s 5, a sector of radii 83,33 and 33,33 mm and
// 216°, the circles of 50 and 20 mm, every arc at 720 points a turn; as
// radii, diameters or with units alike.
TEST(NetzKommandozeile, ConeSectorAndCircles) {
  QTemporaryDir dir;
  // The same cone three times: the second call gives diameters, and the third reads a1 and a2 as
  // diameters and gives s in place of h, where h = √(5² - 3²) = 4.
  for (const char* args : {"--ecken 0 --a1 5 --a2 2 --h 4", "--ecken 0 --d1 10 --d2 4 --h 4",
                           "--ecken 0 --durchmesser --a1 \"100 mm\" --a2 4 --s 5"}) {
    SCOPED_TRACE(args);
    const TNetzdaten n = Netzdaten(args, dir.path());
    EXPECT_EQ(n.o[QLatin1String("koerper")][QLatin1String("ecken")].toInt(), 0);
    EXPECT_NEAR(n.o[QLatin1String("koerper")][QLatin1String("r1")].toDouble(), 50, 1e-9);
    const std::vector<QJsonObject> mantel = n.teile("Mantel");
    ASSERT_EQ(mantel.size(), 1u);
    const QJsonObject s = mantel[0][QLatin1String("sektor")].toObject();
    // Extending the frustum to its tip gives the outer radius s · r1 / (r1 - r2) = 5 · 5 / 3 =
    // 8,33 cm; the inner one is shorter by s = 5. The angle is 360° · 5 / 8,33 = 216°.
    EXPECT_NEAR(s[QLatin1String("r_aussen")].toDouble(), 250.0 / 3, 1e-9);
    EXPECT_NEAR(s[QLatin1String("r_innen")].toDouble(), 100.0 / 3, 1e-9);
    const double von = s[QLatin1String("von_grad")].toDouble(),
                 bis = s[QLatin1String("bis_grad")].toDouble();
    EXPECT_NEAR(bis - von, 216, 1e-9);
    // The polygon is the sector: its points on the two arcs or the legs.
    const std::vector<TP> p = Punkte(mantel[0][QLatin1String("punkte")]);
    // 216° at 720 points a turn is 432 points, and there are two arcs: at least 864.
    EXPECT_GE(p.size(), 2 * 720 * 216 / 360u);
    const TP m{s[QLatin1String("mitte")][0].toDouble(), s[QLatin1String("mitte")][1].toDouble()};
    for (const TP& q : p) {
      const double r = Abstand(q, m);
      EXPECT_TRUE(r > 100.0 / 3 - 1e-9 && r < 250.0 / 3 + 1e-9) << r;
    }
    // The lateral area π · (r1 + r2) · s in mm². The outline runs in chords of half a degree,
    // which takes off about 0,14 mm², so the tolerance is far wider than elsewhere.
    EXPECT_NEAR(Flaeche(p), 3.14159265358979 * 70 * 50, 0.5);
    for (const auto& [art, r] : {std::pair{"Grundflaeche", 50.0}, std::pair{"Deckflaeche", 20.0}}) {
      const std::vector<QJsonObject> t = n.teile(art);
      ASSERT_EQ(t.size(), 1u) << art;
      const QJsonObject kreis = t[0][QLatin1String("kreis")].toObject();
      EXPECT_NEAR(kreis[QLatin1String("r")].toDouble(), r, 1e-9) << art;
      const std::vector<TP> u = Punkte(t[0][QLatin1String("punkte")]);
      EXPECT_GE(u.size(), 720u) << art;
      const TP c{kreis[QLatin1String("mitte")][0].toDouble(),
                 kreis[QLatin1String("mitte")][1].toDouble()};
      for (const TP& q : u) EXPECT_NEAR(Abstand(q, c), r, 1e-9) << art;
    }
  }
}

// At 1 : 2 the pieces are half as large on paper; the body is as it was.
TEST(NetzKommandozeile, AtAScaleThePiecesShrink) {
  QTemporaryDir dir;
  const TNetzdaten n = Netzdaten("--a1 8 --a2 4 --h 6 --massstab 2", dir.path());
  EXPECT_EQ(n.o[QLatin1String("massstab")].toDouble(), 2);
  EXPECT_NEAR(n.o[QLatin1String("koerper")][QLatin1String("a1")].toDouble(), 80, 1e-9);
  // The base is a square, so any side will do: 80 mm at 1 : 2 is 40 mm.
  const std::vector<TP> p = Punkte(n.teile("Grundflaeche").at(0)[QLatin1String("punkte")]);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(Abstand(p[0], p[1]), 40, 1e-9);
}

// Marks every 50 ml in a vessel of 224 ml, one line across each face; an
// open top leaves the Deckfläche out.
TEST(NetzKommandozeile, FillMarksAndOpenBases) {
  QTemporaryDir dir;
  // The volume is 6 / 3 · (64 + 16 + √(64 · 16)) = 224 ml, so 200 ml is the last mark and 250 ml
  // would lie above the rim.
  const TNetzdaten n =
      Netzdaten("--a1 8 --a2 4 --h 6 --eichstriche \"50 ml\" --offen oben", dir.path());
  QStringList texte;
  for (const QJsonValue& e : n.o[QLatin1String("eichstriche")].toArray()) {
    texte << e[QLatin1String("text")].toString();
    EXPECT_EQ(e[QLatin1String("linien")].toArray().size(), 4);
  }
  EXPECT_EQ(texte, QStringList({"50 ml", "100 ml", "150 ml", "200 ml"}));
  EXPECT_EQ(n.teile("Deckflaeche").size(), 0u);
  EXPECT_EQ(n.teile("Grundflaeche").size(), 1u);
  EXPECT_EQ(Netzdaten("--a1 8 --a2 4 --h 6 --offen beide", dir.path()).teile("Grundflaeche").size(),
            0u);
}

// The three files of one call: the PDF reads back as text, the SVG parses
// and is as large as the JSON's net.
TEST(NetzKommandozeile, PdfAndSvgOfTheSameNet) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("n.pdf")),
                svg = dir.filePath(QStringLiteral("n.svg")),
                json = dir.filePath(QStringLiteral("n.json"));
  const TLauf l = Netz(Woerter("--ecken 0 --a1 5 --a2 2 --h 4 --laschen")
                       << QStringLiteral("-o") << pdf << QStringLiteral("--svg") << svg
                       << QStringLiteral("--json") << json);
  ASSERT_EQ(l.code, kErfolg) << l.fehler;
  EXPECT_EQ(l.fehler, "");
  EXPECT_TRUE(Lesen(pdf).startsWith("%PDF"));
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // The text is checked where pdftotext is installed; elsewhere the test goes on with the SVG.
  if (!pdftotext.isEmpty()) {
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Fundamira – Netz: Kegelstumpf", "R = 8,33 cm", "Seite 1 von"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
  }
  QXmlStreamReader r(Lesen(svg));
  double breite = 0, hoehe = 0;
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"svg") {
      breite = r.attributes().value("width").toString().chopped(2).toDouble();
      hoehe = r.attributes().value("height").toString().chopped(2).toDouble();
    }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  // The maxima are compared with width and height directly, without subtracting a minimum. The
  // check therefore also relies on the net's coordinates starting at 0 in both directions.
  double maxX = 0, maxY = 0;
  const QJsonObject o = QJsonDocument::fromJson(Lesen(json)).object();
  for (const QJsonValue& t : o[QLatin1String("teile")].toArray())
    for (const TP& q : Punkte(t[QLatin1String("punkte")])) {
      maxX = std::max(maxX, q.x);
      maxY = std::max(maxY, q.y);
    }
  EXPECT_NEAR(breite, maxX, 1e-6);
  EXPECT_NEAR(hoehe, maxY, 1e-6);
}

// The program itself where there is no display at all.
TEST(NetzKommandozeile, TheProgramWritesWithoutADisplay) {
  // Runs the built program as a process of its own, unlike the other tests here. The outputs are
  // relative names and are looked for in dir, so the process has to work in that folder.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess p;
  const QString program = ProgrammOhneBildschirm(p, dir.path());
  if (program.isEmpty()) GTEST_SKIP() << "no program next to the tests";
  p.start(program, Woerter("--netz --a1 8 --a2 4 --h 6 -o n.pdf --svg n.svg --json n.json"));
  ASSERT_TRUE(p.waitForFinished(120000));
  // Checked before the exit code, which means nothing after a crash.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), kErfolg);
  EXPECT_EQ(p.readAllStandardError(), QByteArray());
  for (const char* datei : {"n.pdf", "n.svg", "n.json"})
    EXPECT_FALSE(Lesen(dir.filePath(QString::fromLatin1(datei))).isEmpty()) << datei;
}

}  // namespace
}  // namespace fm::test

namespace fm::test {
namespace {

// r1 6, r2 3, h 4 cm lies on two pages with measures at the seam: each
// label is written whole on a page, and no text runs into a margin, where
// a printer prints nothing or part of it.
TEST(NetzKommandozeile, NoLabelRunsIntoAMargin) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "no pdftotext";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("n.pdf"));
  const TLauf l = Netz(Woerter("--ecken 0 --a1 6 --a2 3 --h 4 --eichstriche \"50 ml\" -o") << pdf);
  ASSERT_EQ(l.code, kErfolg) << l.fehler;
  QProcess p;
  p.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  QXmlStreamReader r(p.readAllStandardOutput());
  // 10 mm, at 25,4 mm to the inch and 72 points to the inch, is 28,35 points.
  constexpr double kRand = 10 / 25.4 * 72;  // the margin in points
  double breite = 0;
  int seiten = 0;
  QStringList woerter;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    // Taken before readElementText, which moves the reader on to the end tag, where the word's
    // attributes are gone.
    const QXmlStreamAttributes a = r.attributes();
    if (r.name() == u"page") {
      // A page opens before its words, so breite is the width of the page the following words
      // stand on.
      breite = a.value("width").toDouble();
      ++seiten;
    } else if (r.name() == u"word") {
      const QString wort = r.readElementText();
      woerter << wort;
      // Half a point, about 0,18 mm, is allowed for rounding. The left and right margins are
      // checked, not top and bottom.
      EXPECT_GE(a.value("xMin").toDouble(), kRand - 0.5) << wort.toStdString();
      EXPECT_LE(a.value("xMax").toDouble(), breite - kRand + 0.5) << wort.toStdString();
    }
  }
  EXPECT_EQ(seiten, 2);
  // A label cut at the seam would not come back as one of these words. The values follow from the
  // body: s = √(3² + 4²) = 5, R = 5 · 6 / 3 = 10 and 360° · 6 / 10 = 216°.
  for (const char* text : {"r2", "3,00", "r1", "6,00", "R", "10,00", "216,00°", "ml"})
    EXPECT_TRUE(woerter.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
}  // namespace fm::test
