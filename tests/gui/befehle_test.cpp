// The commands of the drawing's context menu: save the picture, print a
// worksheet, copy the values, help; their keys and when they are offered.
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <map>

#include "export/drucken.h"
#include "export/hilfe.h"
#include "gui/form_fixture.h"
#include "ui/dialoge.h"

namespace fm::test {
namespace {

// One straight segment with its end points rounded to whole pixels, so that it can be compared
// exactly with the integer points in koerper().Punkte.
struct Strich {
  QColor farbe;
  QPoint von, bis;
};

// Every line element of an SVG, with the stroke colour it inherits.
std::vector<Strich> svgStriche(const QByteArray& svg) {
  std::vector<Strich> striche;
  // The back of the stack is the stroke colour in force. Each g start pushes one entry, its own
  // colour or the inherited one, and each g end pops one, so in a well-formed document the bottom
  // entry stays. A line for which neither it nor an enclosing g names a stroke therefore counts as
  // black.
  std::vector<QColor> stapel{Qt::black};
  QXmlStreamReader r(svg);
  // Rounds to the nearest pixel, so "39.6" gives 40; a text that is not a number gives 0.
  auto zahl = [](QStringView s) { return static_cast<int>(std::lround(s.toDouble())); };
  while (!r.atEnd()) {
    r.readNext();
    // Has to come before the start element check below, which skips end elements; otherwise the
    // colour of a closed group would leak into its later siblings.
    if (r.isEndElement() && r.name() == u"g") stapel.pop_back();
    if (!r.isStartElement()) continue;
    const auto a = r.attributes();
    const QColor farbe = a.hasAttribute("stroke") ? QColor(a.value("stroke")) : stapel.back();
    if (r.name() == u"g") {
      stapel.push_back(farbe);
    } else if (r.name() == u"polyline") {
      // The empty parts are dropped because a trailing space would yield a point without a comma,
      // and p[1] or q[1] would then be out of range. A list of k points gives k - 1 segments: "0,0
      // 4,0 4,3 " becomes 0,0 to 4,0 and 4,0 to 4,3.
      const QStringList punkte = a.value("points").toString().split(u' ', Qt::SkipEmptyParts);
      for (qsizetype i = 0; i + 1 < punkte.size(); ++i) {
        const QStringList p = punkte[i].split(u','), q = punkte[i + 1].split(u',');
        striche.push_back({farbe, {zahl(p[0]), zahl(p[1])}, {zahl(q[0]), zahl(q[1])}});
      }
    } else if (r.name() == u"line") {
      striche.push_back({farbe,
                         {zahl(a.value("x1")), zahl(a.value("y1"))},
                         {zahl(a.value("x2")), zahl(a.value("y2"))}});
    } else if (r.name() == u"path" || r.name() == u"polygon" || r.name() == u"rect") {
      // Shapes this reader does not break into segments would be missing from the counts
      // unnoticed, so they fail the test. Other elements, such as a title, pass without effect.
      ADD_FAILURE() << "unexpected element " << r.name().toString().toStdString();
    }
  }
  // Malformed XML also ends the loop, since atEnd() turns true on an error. Without this check a
  // truncated picture would look like one with fewer lines.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return striche;
}

// Hidden entries are listed too, so that a left-over temporary file whose name starts with a dot
// is noticed.
QStringList eintraege(const QString& ordner) {
  return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Members are initialised in the order they stand here, and that order matters: the German locale
// scope exists before startForm() builds the window, and ordner before pdf, which takes its path
// from it. The tests replace f where a case needs a fresh window, while dialoge and the recorded
// answers live on through the whole test.
struct Befehle : ::testing::Test {
  LocaleScope de{QLocale::German};
  QTemporaryDir ordner;
  std::unique_ptr<TForm1> f = startForm();
  // What the replaced dialogs were asked, and what they answer.
  DialogStubs dialoge;
  QStringList dateifilter;
  QString dateivorschlag;
  QString dateiantwort;
  // Holds Custom until the printer stub has run, so a comparison with A4 fails if the dialog was
  // not asked for.
  QPageSize::PageSizeId druckerSeite = QPageSize::Custom;
  QRectF druckfeld;  // the page's printable field, in points
  QString pdf = ordner.filePath("blatt.pdf");

  Befehle() {
    // Reads dateiantwort at the time of the call, so a test sets it before it presses the key.
    // Left empty, it plays the cancelled dialog.
    dialoge.datei = [this](const QString& vorschlag, const QStringList& filter) {
      dateifilter = filter;
      dateivorschlag = vorschlag;
      return dateiantwort;
    };
    dialoge.drucker = [this](QPagedPaintDevice& geraet) {
      // The cast requires that the program hands over a QPrinter. Page size and printable field
      // are recorded first, as the program set them up, and then the output is turned to the PDF
      // file; returning true plays the accepted dialog.
      auto& p = static_cast<QPrinter&>(geraet);
      druckerSeite = p.pageLayout().pageSize().id();
      druckfeld = p.pageLayout().paintRect(QPageLayout::Point);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    };
  }

  // Uses EXPECT because ASSERT works only in functions returning void. A missing action is
  // reported and null is returned, so a caller that uses the result at once would still crash.
  QAction* aktion(const char* name) const {
    QAction* a = f->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // Shortcuts reach their actions only in the active window, so tests that press keys call this
  // first. The ASSERT leaves this helper alone; the calling test goes on.
  void aktiv() {
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  }
  // Types the values in the order given and then starts one calculation for all of them, so
  // intermediate combinations are not calculated by the button.
  void rechnen(std::initializer_list<std::pair<ui::Edit*, const char*>> eingaben) {
    for (auto [e, text] : eingaben) typeInto(e, QString::fromUtf8(text));
    f->Berechnung->click();
    settle(*f);
  }
  // Only corners, a1 and a2 are typed; h keeps the window's starting value of 4, on which the
  // label "h = 4,00 cm" further down depends.
  void sechseck() { rechnen({{f->Edit0, "6"}, {f->Edit1, "8"}, {f->Edit2, "3"}}); }
  // Zero corners mean a cone. The other starting values stay, so the radii are 8 and 0, which give
  // the diameters 16 and 0.
  void kegel() { rechnen({{f->Edit0, "0"}}); }
  // a1, h and hs with hs below h: no body, no drawing.
  void keinKoerper() {
    // The two clicks take a2 out of the givens and put hs in. With h still at 4, an hs of 3 is
    // impossible, because the slant height is the hypotenuse over h and cannot be shorter than it.
    f->CheckBox2->click();
    f->CheckBox4->click();
    rechnen({{f->Edit4, "3"}});
  }
  // Sends the event straight to the widget, with the same point in local and in global
  // coordinates. sendEvent() returns after the handling, so the menu can be looked up right away.
  // The result is found by name whether it is shown or not; null means that none has been made
  // yet.
  QMenu* kontextmenue(QWidget* an, QPoint wo) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, wo, an->mapToGlobal(wo));
    QCoreApplication::sendEvent(an, &e);
    return f->findChild<QMenu*>(QStringLiteral("Kontextmenue"));
  }
};

TEST_F(Befehle, PngIsTheCopyButtonsPicture) {
  sechseck();
  const QString pfad = ordner.filePath("bild.png");
  f->Bild_speichern(pfad);
  QImage gespeichert(pfad, "PNG");
  ASSERT_FALSE(gespeichert.isNull());
  // Both sides are brought to the same pixel format, since images of different formats do not
  // compare equal even with the same colours.
  EXPECT_EQ(gespeichert.convertToFormat(QImage::Format_RGB32),
            Fensterbild(f.get(), f->Zeichnung).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(eintraege(ordner.path()), QStringList{"bild.png"}) << "no temporary file left";
}

// The frame of n corners has 3n black segments (lower and upper base, the
// lateral edges); the partial pyramid adds 8 grey ones, each highlight one
// segment of its own colour between the window's drawn points.
TEST_F(Befehle, SvgHoldsTheCurrentFrameAsOneLinePerSegment) {
  struct Fall {
    const char* name;
    bool hervorheben;
    bool blinkenAus;  // the next blink shows the highlights' off phase
  };
  const Fall faelle[] = {{"plain square pyramid", false, false},
                         {"hexagon with highlights", true, false},
                         {"hexagon with highlights in the off phase", true, true}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A new window for each case, so that highlights and blinking of the previous one do not carry
    // over. The old window is destroyed only after the new one has been built.
    f = startForm();
    if (fall.hervorheben) {
      sechseck();
      for (QCheckBox* c : {f->a1check, f->a2check, f->hcheck, f->hscheck, f->scheck, f->CheckBox11})
        c->click();
      f->Zeichnen(nullptr);  // over a picture the window erases first
    }
    if (fall.blinkenAus) {
      f->Blink->click();
      // Called by hand so that the phase changes now and the test need not wait for a tick; the
      // assertion below makes sure that the off phase was really reached.
      f->Blinkanzeige(nullptr);
      ASSERT_TRUE(f->koerper().BlinkPhase);
    }
    const QString pfad = ordner.filePath(QStringLiteral("%1.svg").arg(fall.name));
    f->Bild_speichern(pfad);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray svg = datei.readAll();
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    const int n = f->koerper().EckenGezeichnet;
    ASSERT_EQ(n, fall.hervorheben ? 6 : 4);
    std::map<QRgb, int> anzahl;
    const std::vector<Strich> striche = svgStriche(svg);
    for (const Strich& s : striche) ++anzahl[s.farbe.rgb()];
    // For the hexagon this expects 18 black, 8 grey and 5 highlight segments, 31 in all: a
    // highlight is drawn in addition to the black line under it. For the square it is 12 black
    // ones, the four of the upper base included although a2 is 0 there. Comparing whole maps also
    // rejects any further colour, such as the background's.
    std::map<QRgb, int> erwartet{{QColor(Qt::black).rgb(), 3 * n}};
    if (fall.hervorheben) {
      erwartet[QColor(kGrau).rgb()] = 8;
      for (TFarbe c : {kLimone, kAqua, kRot, kFuchsia, kBlau}) erwartet[QColor(c).rgb()] = 1;
    }
    EXPECT_EQ(anzahl, erwartet) << "no erased or background lines, each colour as drawn";

    if (!fall.hervorheben) continue;
    struct Hervorhebung {
      TFarbe farbe;
      int von, bis;
    };
    // Indices into koerper().Punkte. The highlighted cases have n = 6, so the pairs are 3 and 4,
    // 10 and 11, 6 and 7, 14 and 15, 16 and 17; a change in the order of the points has to be
    // followed here.
    const Hervorhebung soll[] = {{kLimone, 3, 4},
                                 {kAqua, 2 * n - 2, 2 * n - 1},
                                 {kBlau, n, n + 1},
                                 {kRot, 2 * n + 2, 2 * n + 3},
                                 {kFuchsia, 2 * n + 4, 2 * n + 5}};
    for (const Hervorhebung& h : soll) {
      // The first match is enough, because the counts above expect exactly one segment of each
      // highlight colour. Its direction counts too: the start must be von and the end bis.
      const auto s = std::find_if(striche.begin(), striche.end(),
                                  [&](const Strich& s) { return s.farbe == QColor(h.farbe); });
      ASSERT_NE(s, striche.end());
      const TPunkt p = f->koerper().Punkte.at(h.von), q = f->koerper().Punkte.at(h.bis);
      EXPECT_EQ(s->von, QPoint(p.x, p.y)) << std::hex << h.farbe;
      EXPECT_EQ(s->bis, QPoint(q.x, q.y)) << std::hex << h.farbe;
    }
  }
}

TEST_F(Befehle, UnwritableTargetGivesOneMessageAndLeavesNothing) {
  struct Fall {
    const char* name;
    const char* pfad;
    const char* grund;  // %1: the target's folder
    // Builds the obstacle inside the case's temporary folder. An ASSERT in one of these functions
    // ends just that function, not the test.
    std::function<void(const QString& ordner)> vorbereiten;
    bool auchAlsRoot = true;  // root writes into a read-only folder anyway
  };
  const Fall faelle[] = {
      {"missing folder", "fehlt/bild.png", "Den Ordner „%1“ gibt es nicht", [](const QString&) {}},
      {"folder is a file", "datei/bild.svg", "„%1“ ist kein Ordner",
       [](const QString& o) {
         QFile d(o + "/datei");
         ASSERT_TRUE(d.open(QIODevice::WriteOnly));
       }},
      {"target is a folder", "ordner.png", "Unter diesem Namen gibt es schon einen Ordner",
       [](const QString& o) { ASSERT_TRUE(QDir(o).mkdir("ordner.png")); }},
      {"target is a folder, svg", "ordner.svg", "Unter diesem Namen gibt es schon einen Ordner",
       [](const QString& o) { ASSERT_TRUE(QDir(o).mkdir("ordner.svg")); }},
      {"read-only folder", "nurlesen/bild.png", "In den Ordner „%1“ darf nicht geschrieben werden",
       [](const QString& o) {
         ASSERT_TRUE(QDir(o).mkdir("nurlesen"));
         // Reading and entering stay allowed, so the folder can still be listed before and after
         // the attempt; only creating a file in it is refused.
         QFile(o + "/nurlesen").setPermissions(QFile::ReadOwner | QFile::ExeOwner);
       },
       false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    if (!fall.auchAlsRoot && geteuid() == 0) continue;
    QTemporaryDir tmp;
    fall.vorbereiten(tmp.path());
    const QString pfad = tmp.filePath(fall.pfad), zielordner = QFileInfo(pfad).path();
    // Both folders are listed because a listing does not descend: a file left in nurlesen would
    // not show in the list of the folder above it. For a target such as ordner.png the two are the
    // same folder.
    const QStringList vorher = eintraege(tmp.path()), imZielordnerVorher = eintraege(zielordner);
    BoxRecorder boxen;
    f->Bild_speichern(pfad);
    // Comparing the whole list demands exactly one message. The reason gets its folder first; then
    // arg() with two values fills both places in one pass, so a percent sign in the path is not
    // taken for a place.
    EXPECT_EQ(boxen.texts,
              QStringList{QStringLiteral("Die Datei „%1“ kann nicht geschrieben "
                                         "werden: %2.")
                              .arg(pfad, QString(fall.grund).replace("%1", zielordner))});
    EXPECT_EQ(eintraege(tmp.path()), vorher);
    EXPECT_EQ(eintraege(zielordner), imZielordnerVorher);
    // Gives back the write permission, so that the temporary folder can be cleared even if a file
    // was left in the read-only one. Where the target folder does not exist the call just fails,
    // and its result is not needed.
    QFile(zielordner).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST_F(Befehle, WorksheetShowsTheThirteenValuesAndTheStatus) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
  struct Fall {
    const char* name;
    bool kegel;
    bool durchmesser;
    QStringList namen;
    QStringList einheiten;
  };
  // Parallel to the names: the corner count without a unit, then the thirteen values. The case
  // with diameters puts an empty unit and two cm in front and drops the first entry here with
  // mid(1), which gives 3 + 13 = 16 units for its 16 names.
  const QStringList einheiten{"",    "cm",  "cm",  "cm",  "cm", "cm", "cm²",
                              "cm²", "cm³", "cm²", "cm²", "°",  "°",  "cm"};
  const Fall faelle[] = {
      {"pyramid",
       false,
       false,
       {"Ecken", "a1", "a2", "h", "hs", "s", "Gr1", "Gr2", "V", "O", "M", "α", "β", "H"},
       einheiten},
      {"cone",
       true,
       false,
       {"Ecken", "r1", "r2", "h", "hs", "s", "Gr1", "Gr2", "V", "O", "M", "α", "β", "H"},
       einheiten},
      // Both the diameters shown and the radii they give.
      {"cone by diameters",
       true,
       true,
       {"Ecken", "d1", "d2", "r1", "r2", "h", "hs", "s", "Gr1", "Gr2", "V", "O", "M", "α", "β",
        "H"},
       QStringList{"", "cm", "cm"} + einheiten.mid(1)},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    f = startForm();
    if (fall.kegel) kegel();
    if (fall.durchmesser) {
      f->Durchmesser->click();
      settle(*f);
    }
    // All cases print to the same path, so the previous case's file is removed; otherwise a print
    // that failed would be judged by the old sheet.
    QFile::remove(pdf);
    aktiv();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialoge.druckerFragen, 1);
    // The counter belongs to the fixture and outlives the window, so it is reset for the next case
    // to expect 1 again.
    dialoge.druckerFragen = 0;
    EXPECT_EQ(druckerSeite, QPageSize::A4);

    QProcess p;
    // With -layout a table row stays on one line of text, which the pattern for name, value and
    // unit below relies on.
    p.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const std::vector<TWertzeile> werte = f->Werte();
    ASSERT_EQ(werte.size(), static_cast<std::size_t>(fall.namen.size()));
    for (std::size_t i = 0; i < werte.size(); ++i) {
      EXPECT_EQ(werte[i].name, fall.namen[static_cast<qsizetype>(i)]);
      EXPECT_EQ(werte[i].einheit, fall.einheiten[static_cast<qsizetype>(i)]);
      ASSERT_FALSE(werte[i].wert.isEmpty());
      // The row must hold nothing but name, value and unit, so "h" cannot match in the row of
      // "hs". The three texts are escaped since they may contain characters with a meaning in
      // patterns. An empty unit, as for the corners, matches as well.
      const QRegularExpression zeile(QStringLiteral("(^|\\n)\\s*%1\\s+%2\\s*%3\\s*(\\n|$)")
                                         .arg(QRegularExpression::escape(werte[i].name),
                                              QRegularExpression::escape(werte[i].wert),
                                              QRegularExpression::escape(werte[i].einheit)));
      EXPECT_TRUE(zeile.match(text).hasMatch())
          << werte[i].name.toStdString() << " " << werte[i].wert.toStdString() << " in\n"
          << text.toStdString();
    }
    if (fall.durchmesser) {
      // Row 1 is d1 and row 3 is r1 in this case's order: a diameter of 16 gives the radius 8.
      EXPECT_EQ(werte[1].wert, "16,00");
      EXPECT_EQ(werte[3].wert, "8,00") << "r1 from d1";
    }
    EXPECT_TRUE(text.contains("Status: " + f->Feld->caption())) << text.toStdString();
    EXPECT_TRUE(text.contains(fall.kegel ? "Kegelstumpf" : "Pyramidenstumpf mit 4 Ecken"));

    // One page, every word inside its printable field.
    p.start(pdftotext, {"-bbox", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString boxen = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(boxen.count(QStringLiteral("<page ")), 1);
    // With -bbox each word comes with its box in points from the page's upper left corner, the
    // same unit in which the printer stub recorded druckfeld.
    static const QRegularExpression wort(QStringLiteral(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
    int woerter = 0;
    for (auto it = wort.globalMatch(boxen); it.hasNext(); ++woerter) {
      const QRegularExpressionMatch m = it.next();
      const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
      // One point of tolerance on each side allows for rounding in the two sources.
      EXPECT_TRUE(druckfeld.adjusted(-1, -1, 1, 1).contains(box))
          << m.captured(5).toStdString() << " at y " << box.bottom() << " beyond "
          << druckfeld.bottom();
    }
    // If the pattern matched nothing, the loop would check nothing and pass; this makes sure that
    // it saw a full sheet.
    EXPECT_GT(woerter, 30);
  }
}

// The dashed strokes and the texts of an SVG.
struct SvgInhalt {
  int gestrichelt = 0;
  QStringList texte;
};

SvgInhalt svgInhalt(const QString& pfad) {
  QFile datei(pfad);
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
  const QByteArray svg = datei.readAll();
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  SvgInhalt inhalt;
  QXmlStreamReader r(svg);
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const QStringView muster = r.attributes().value("stroke-dasharray");
    // A dash pattern of "none" means a solid line, so it is not counted.
    if (!muster.isEmpty() && muster != u"none") ++inhalt.gestrichelt;
    // readElementText() moves the reader on to the end of the element. A child element inside the
    // text raises an error, which the check after the loop reports.
    if (r.name() == u"text") inhalt.texte << r.readElementText().simplified();
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return inhalt;
}

// Chosen in the menu, the worksheet and the SVG show the school figure with
// the ticked givens' labels; the PNG stays the screen's picture. Not chosen,
// the SVG has the frame's plain lines only.
TEST_F(Befehle, SchraegbildOnTheWorksheetAndInTheSvgWhenChosen) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
  struct Fall {
    const char* name;
    std::function<void(Befehle&)> koerper;
    QStringList marken;  // the labels of the givens the figure can mark
  };
  const Fall faelle[] = {
      {"hexagonal frustum",
       [](Befehle& t) { t.sechseck(); },
       {"a1 = 8,00 cm", "a2 = 3,00 cm", "h = 4,00 cm"}},
      {"cone by diameters",
       [](Befehle& t) {
         t.kegel();
         t.f->Durchmesser->click();
         settle(*t.f);
       },
       {"d1 = 16,00 cm", "d2 = 0,00 cm", "h = 4,00 cm"}},
      {"pyramid in mm with hs given",
       [](Befehle& t) {
         // h is taken out of the givens and hs put in. The unit is chosen before 60 is typed, so
         // that the number counts as millimetres; the a1 of 8 cm then reads 80,00 mm.
         t.f->CheckBox3->click();
         t.f->CheckBox4->click();
         t.f->Einheit_waehlen(TEinheit::mm);
         settle(*t.f);
         t.rechnen({{t.f->Edit4, "60"}});
       },
       {"a1 = 80,00 mm", "a2 = 0,00 mm", "hs = 60,00 mm"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    f = startForm();
    fall.koerper(*this);
    ASSERT_FALSE(f->Zeichnung->isHidden());

    const QString kanten = ordner.filePath("kanten.svg");
    f->Bild_speichern(kanten);
    // Saved before the figure is chosen, as the counterpart: neither dashes nor texts may occur in
    // the plain frame.
    const SvgInhalt vorher = svgInhalt(kanten);
    EXPECT_EQ(vorher.gestrichelt, 0);
    EXPECT_TRUE(vorher.texte.isEmpty()) << vorher.texte.join('|').toStdString();

    aktion("Schraegbild")->trigger();
    ASSERT_TRUE(f->schraegbild());
    const QString schraeg = ordner.filePath("schraeg.svg");
    f->Bild_speichern(schraeg);
    const SvgInhalt figur = svgInhalt(schraeg);
    EXPECT_GT(figur.gestrichelt, 0) << "hidden edges dashed";
    for (const QString& m : fall.marken)
      EXPECT_TRUE(figur.texte.contains(m))
          << m.toStdString() << " in " << figur.texte.join('|').toStdString();

    const QString png = ordner.filePath("bild.png");
    f->Bild_speichern(png);
    EXPECT_EQ(QImage(png, "PNG").convertToFormat(QImage::Format_RGB32),
              Fensterbild(f.get(), f->Zeichnung).convertToFormat(QImage::Format_RGB32));

    QFile::remove(pdf);
    f->Arbeitsblatt_drucken(nullptr);
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& m : fall.marken)
      EXPECT_TRUE(text.contains(m)) << m.toStdString() << " in\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Status: " + f->Feld->caption())) << "the rest stays";

    // A second trigger switches the setting off again. The PDF is removed before the next print,
    // so that the missing labels are looked for in a new sheet.
    aktion("Schraegbild")->trigger();
    QFile::remove(pdf);
    f->Arbeitsblatt_drucken(nullptr);
    p.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString ohne = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& m : fall.marken)
      EXPECT_FALSE(ohne.contains(m)) << m.toStdString() << " without the figure";
  }
}

TEST_F(Befehle, ValuesGoToTheClipboardAsColumnsOfNameValueAndUnit) {
  sechseck();
  aktiv();
  // A known text in the clipboard keeps content from an earlier test from passing as the copied
  // values.
  QGuiApplication::clipboard()->setText("vorher");
  QTest::keyClick(f->Edit3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(daten->hasFormat("text/plain"));
  const QStringList zeilen = daten->text().split(u'\n', Qt::SkipEmptyParts);
  const QStringList namen{"Ecken", "a1", "a2", "h", "hs", "s", "Gr1",
                          "Gr2",   "V",  "O",  "M", "α",  "β", "H"};
  // In the order of namen, because the loop compares line i with both lists at the same index.
  ui::Edit* const edits[] = {f->Edit0,  f->Edit1,  f->Edit2,  f->Edit3, f->Edit4,
                             f->Edit5,  f->Edit6,  f->Edit7,  f->Edit8, f->Edit9,
                             f->Edit10, f->Edit11, f->Edit12, f->Edit13};
  ASSERT_EQ(zeilen.size(), namen.size()) << daten->text().toStdString();
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    // Empty parts are kept here: the corners have no unit, and "Ecken\t6\t" must still give three
    // columns.
    const QStringList spalten = zeilen[i].split(u'\t');
    ASSERT_EQ(spalten.size(), 3) << zeilen[i].toStdString();
    EXPECT_EQ(spalten[0], namen[i]);
    EXPECT_EQ(spalten[1], edits[i]->text());
  }
  EXPECT_EQ(zeilen[1], "a1\t8,00\tcm");
  EXPECT_EQ(zeilen[0], "Ecken\t6\t");
  EXPECT_TRUE(zeilen[6].endsWith("\tcm²")) << zeilen[6].toStdString();
  EXPECT_TRUE(zeilen[8].endsWith("\tcm³")) << zeilen[8].toStdString();
  EXPECT_TRUE(zeilen[11].endsWith("\t°")) << zeilen[11].toStdString();
}

// Values the edits show with an exponent go to the clipboard written out, as
// a spreadsheet reads them (no E, no digit groups), and onto the printed
// value sheet in digit groups.
TEST_F(Befehle, CopiedAndPrintedValuesHaveNoExponent) {
  // With h at 4 the volume is about 2.598 · (640000 + 240000 + 90000) · 4 / 3, some 3.36 million
  // cm³, large enough for Edit8 to show an exponent. The next line makes sure of that, as the rest
  // would prove nothing without it.
  rechnen({{f->Edit0, "6"}, {f->Edit1, "800"}, {f->Edit2, "300"}});
  ASSERT_TRUE(f->Edit8->text().contains(u'E')) << f->Edit8->text().toStdString();
  aktiv();
  QTest::keyClick(f->Edit3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QStringList zeilen = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 14);
  for (const QString& z : zeilen) {
    const QString wert = z.section(u'\t', 1, 1);
    EXPECT_FALSE(wert.contains(u'E')) << z.toStdString();
    // Digits with at most one decimal comma, or a lone dash; blanks and group separators do not
    // match.
    static const QRegularExpression zahl(QStringLiteral("^(-?[0-9]+(,[0-9]+)?|–)$"));
    EXPECT_TRUE(zahl.match(wert).hasMatch()) << z.toStdString();
  }
  // "1,23457E6" reads "1234570": the digits the edit has, in full.
  const QString v = zeilen[8].section(u'\t', 1, 1);
  const QString edit = f->Edit8->text();
  EXPECT_TRUE(v.startsWith(edit.section(u'E', 0, 0).remove(u','))) << v.toStdString();
  // A whole number with the exponent 6 has 7 digits, so the length also shows that zeros were
  // filled in and no decimals added.
  EXPECT_EQ(v.size(), edit.section(u'E', 1).toInt() + 1) << v.toStdString();

  // The printed value sheet writes them out too, in digit groups.
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
  QFile::remove(pdf);
  f->Arbeitsblatt_drucken(nullptr);
  QProcess p;
  p.start(pdftotext, {pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
  // Requires a digit on both sides of the E, so that ordinary words containing the letter do not
  // count.
  static const QRegularExpression exponent(QStringLiteral("[0-9]E-?[0-9]"));
  EXPECT_FALSE(text.contains(exponent)) << text.toStdString();
  const QString gedruckt = f->Werte()[8].wert;
  // U+202F, the narrow no-break space, separates the digit groups. simplified() turns it into a
  // plain blank in the sheet's text and in the expected value alike, so the comparison below does
  // not depend on how pdftotext writes it.
  EXPECT_TRUE(gedruckt.contains(QChar(0x202F))) << gedruckt.toStdString();
  EXPECT_TRUE(text.contains(gedruckt.simplified())) << text.toStdString();
}

TEST_F(Befehle, EditsKeepTheirOwnCopyPasteAndSelectAll) {
  aktiv();
  // The spies watch four of the window's commands while the edit gets its own keys; a count above
  // 0 at the end means that a key meant for the edit triggered a command.
  std::vector<QSignalSpy*> spione;
  for (const char* name : {"BildSpeichern", "ArbeitsblattDrucken", "WerteKopieren", "Hilfe"})
    spione.push_back(new QSignalSpy(aktion(name), &QAction::triggered));
  ui::Edit* e = f->Edit5;
  e->setFocus();
  e->setText("12,5");

  // The steps build on each other: the selection made here is what Ctrl+C copies, and it is still
  // there for Ctrl+V, so pasting replaces "12,5" by "7" instead of adding to it.
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(e->selectedText(), "12,5") << "Ctrl+A";
  QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12,5") << "Ctrl+C";
  QGuiApplication::clipboard()->setText("7");
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), "7") << "Ctrl+V";

  for (QSignalSpy* s : spione) {
    EXPECT_EQ(s->count(), 0);
    delete s;
  }
}

TEST_F(Befehle, KeysReachTheCommandsFromAnEdit) {
  aktiv();
  f->Edit4->setFocus();
  dateiantwort = ordner.filePath("taste.png");
  QTest::keyClick(f->Edit4, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dateifilter, (QStringList{"PNG-Bild (*.png)", "SVG-Bild (*.svg)"}));
  EXPECT_TRUE(QFileInfo::exists(dateiantwort)) << "Ctrl+S saves what the dialog names";

  EXPECT_TRUE(QFileInfo(QFileInfo(dateivorschlag).path()).isDir()) << "proposed in a folder";

  // An empty answer is the cancelled dialog. The proposal is recorded all the same, and shows that
  // the folder of the previous save was remembered.
  dateiantwort.clear();
  const QStringList vorher = eintraege(ordner.path());
  QTest::keyClick(f->Edit4, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(eintraege(ordner.path()), vorher) << "a cancelled dialog saves nothing";
  EXPECT_EQ(QFileInfo(dateivorschlag).path(), ordner.path()) << "proposed where saved last";

  QTest::keyClick(f->Edit4, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialoge.druckerFragen, 1) << "Ctrl+P";
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);

  QTest::keyClick(f->Edit4, Qt::Key_F1);
  auto* hilfe = f->findChild<QTextBrowser*>("Hilfefenster");
  ASSERT_NE(hilfe, nullptr) << "F1";
  EXPECT_TRUE(hilfe->isVisible());
}

TEST_F(Befehle, ContextMenuOnTheDrawingOffersWhatIsPossible) {
  // These two checks must come before the first context menu event, since the menu is created on
  // demand.
  EXPECT_EQ(f->findChild<QMenu*>(), nullptr) << "no menu before it is asked for";
  EXPECT_EQ(f->findChild<QTextBrowser*>(), nullptr) << "no help window before it is asked for";

  QMenu* menue = kontextmenue(f->Zeichnung, {20, 20});
  ASSERT_NE(menue, nullptr);
  EXPECT_TRUE(menue->isVisible());
  QStringList namen;
  for (QAction* a : menue->actions())
    if (!a->isSeparator()) namen << a->objectName();
  EXPECT_EQ(namen,
            (QStringList{"BildSpeichern", "ArbeitsblattDrucken", "WerteKopieren", "Schraegbild",
                         "NetzZeigen", "AnwendungZeigen", "UebenZeigen", "Hilfe"}));
  // Each entry reachable by a letter of its own.
  QStringList buchstaben;
  for (QAction* a : menue->actions()) {
    if (a->isSeparator()) continue;
    const qsizetype i = a->text().indexOf(u'&');
    ASSERT_GE(i, 0) << a->objectName().toStdString();
    buchstaben << a->text().mid(i + 1, 1).toLower();
  }
  // Removing duplicates shortens the list if two entries share a letter. The letters were put in
  // lower case before, because Alt keys do not distinguish case.
  buchstaben.removeDuplicates();
  EXPECT_EQ(buchstaben.size(), namen.size()) << buchstaben.join(' ').toStdString();
  // The figure is a setting, off until chosen.
  QAction* figur = aktion("Schraegbild");
  EXPECT_EQ(figur->text().remove(u'&'), "Schrägbild statt Kantenmodell");
  EXPECT_TRUE(figur->isCheckable());
  EXPECT_FALSE(figur->isChecked());
  EXPECT_FALSE(f->schraegbild());
  EXPECT_EQ(figur->toolTip(),
            "Beim Drucken und im SVG-Bild das Schrägbild mit gestrichelten verdeckten Kanten");
  figur->trigger();
  EXPECT_TRUE(f->schraegbild());
  figur->trigger();
  EXPECT_FALSE(f->schraegbild());
  for (QAction* a : menue->actions()) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  menue->close();

  // Sent to the window at a point over an edit. The helper returns the existing menu, which shows
  // that no second one was made, and it has to stay closed.
  EXPECT_EQ(kontextmenue(f.get(), f->Edit1->geometry().center()), menue);
  EXPECT_FALSE(menue->isVisible()) << "only on the drawing area";

  // No body: the area still offers the menu, with saving and printing off.
  keinKoerper();
  ASSERT_TRUE(f->Zeichnung->isHidden());
  // A hidden widget gets no mouse events, so the event goes to the window, at the place where the
  // drawing would be.
  kontextmenue(f.get(), f->Zeichnung->geometry().center());
  EXPECT_TRUE(menue->isVisible());
  for (const char* name : {"BildSpeichern", "ArbeitsblattDrucken"}) {
    EXPECT_FALSE(aktion(name)->isEnabled()) << name;
    EXPECT_EQ(aktion(name)->toolTip(), "Keine Zeichnung: die Werte ergeben keinen Körper");
  }
  EXPECT_TRUE(aktion("WerteKopieren")->isEnabled());
  EXPECT_TRUE(aktion("Hilfe")->isEnabled());
  menue->close();
  aktiv();
  QTest::keyClick(f->Edit0, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialoge.druckerFragen, 0) << "Ctrl+P does nothing without a drawing";

  // With hs = 5 and h = 4 the triangle closes again: the horizontal part is 3, so for the square
  // a2 is 8 - 2 · 3 = 2, and the drawing and its commands return.
  rechnen({{f->Edit4, "5"}});
  ASSERT_FALSE(f->Zeichnung->isHidden());
  EXPECT_TRUE(aktion("BildSpeichern")->isEnabled());
  EXPECT_NE(aktion("BildSpeichern")->toolTip(), aktion("WerteKopieren")->toolTip());
}

// The README's section, cut out here as a user would read it.
QString benutzungAusReadme() {
  // Found from the path of this source file as the compiler was given it, two folders up, so the
  // source tree must still be there when the test runs.
  QFile readme(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../README.md"));
  EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype von = text.indexOf("\n## Benutzung\n");
  EXPECT_GE(von, 0);
  // The search starts one character on, or it would find the section's own heading again. Headings
  // of a deeper level stay in the section, because "###" has no blank after its second sign.
  const qsizetype bis = text.indexOf("\n## ", von + 1);
  // Skips the line break before the heading and stops before the one that starts the next. With
  // von 100 and bis 300 it takes 199 characters, 101 to 299. As the last section it runs to the
  // end of the text, for which mid() takes -1.
  return text.mid(von + 1, bis < 0 ? -1 : bis - von - 1);
}

TEST_F(Befehle, HelpShowsTheReadmesBenutzungSection) {
  const QString abschnitt = benutzungAusReadme();
  ASSERT_GT(abschnitt.size(), 100);
  EXPECT_EQ(Hilfetext().trimmed(), abschnitt.trimmed());

  f->Hilfe(nullptr);
  f->Hilfe(nullptr);
  const auto fenster = f->findChildren<QTextBrowser*>("Hilfefenster");
  ASSERT_EQ(fenster.size(), 1) << "asking again shows the same window";
  QTextBrowser* hilfe = fenster[0];
  EXPECT_TRUE(hilfe->isVisible());
  EXPECT_TRUE(hilfe->isWindow());
  EXPECT_NE(hilfe->window(), f.get());
  const QString gezeigt = hilfe->toPlainText();
  EXPECT_TRUE(gezeigt.startsWith("Benutzung")) << gezeigt.left(80).toStdString();
  EXPECT_FALSE(gezeigt.contains("##")) << "Markdown shown formatted";
  // Every word of the section is shown, whatever it says (but link targets,
  // pictures and comments, which are not shown as text).
  QString woerter = abschnitt;
  // A picture is removed with its description, but of a link only the part from the closing
  // bracket on, so that its visible text remains to be checked. The dot matches line breaks as
  // well, so comments over several lines go too, each up to its first end mark.
  woerter.remove(
      QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)|\\]\\([^)]*\\)|<!--.*?-->"),
                         QRegularExpression::DotMatchesEverythingOption));
  auto it = QRegularExpression(QStringLiteral("\\p{L}{3,}")).globalMatch(woerter);
  int gesehen = 0;
  while (it.hasNext()) {
    const QString wort = it.next().captured();
    EXPECT_TRUE(gezeigt.contains(wort)) << wort.toStdString();
    ++gesehen;
  }
  // Keeps the loop from passing with few or no words, for instance if the removal above swallowed
  // most of the section.
  EXPECT_GT(gesehen, 50);
}

}  // namespace
}  // namespace fm::test
