// The Netz button and its window on the real window: where the button sits,
// that the window follows every pass, its names, and the net at true size as
// PDF, on the printer and as SVG.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <functional>

#include "app/netz_fenster.h"
#include "core/netz_koerper.h"
#include "export/netz_ausgabe.h"
#include "gui/form_fixture.h"
#include "ui/controls.h"
#include "view/netz_falten.h"
#include "view/netz_seiten.h"

namespace fm::test {
namespace {

// Drives the net window through the real form and checks what it shows, saves and prints against
// the net it holds. The fixture builds a new form per test, answers the file and printer dialogs
// and records message boxes. A test types values and calculates, then reads the window's net and
// its text of measures. Saved PDFs are read back as raw bytes, SVGs as XML, and compared with a
// page plan or net size worked out from the same net. The window exists only once the Netz button
// has been used, so that click comes before any lookup of its controls.
NetzFenster* fenster(const TForm1& f) {
  return f.findChild<NetzFenster*>(QStringLiteral("NetzFenster"));
}

// Null has two causes here: the window has not been made yet, or it has no child of type W under
// that object name. Many callers use the result at once, so open the window first.
template <class W>
W* teil(const TForm1& f, const char* name) {
  NetzFenster* w = fenster(f);
  return w ? w->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// Pages of a PDF file and the size of the first, in points.
struct Pdf {
  int seiten = 0;
  // Stays at QSizeF's invalid -1 by -1 when no MediaBox matches, so a later comparison with A4
  // fails instead of passing by accident.
  QSizeF erste;
};

// Works on the file's plain text: page objects and their MediaBox are readable there even though
// the page contents are packed. Latin-1 maps each byte to one character, so binary parts cannot
// upset the decoding.
Pdf lesen(const QString& pfad) {
  QFile datei(pfad);
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
  const QString text = QString::fromLatin1(datei.readAll());
  EXPECT_TRUE(text.startsWith(QStringLiteral("%PDF")));
  Pdf pdf;
  // The character after "/Page" must not be an s, else the "/Type /Pages" node that groups the
  // pages would be counted as one more page.
  pdf.seiten = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
          .match(text);
  if (m.hasMatch()) pdf.erste = {m.captured(1).toDouble(), m.captured(2).toDouble()};
  return pdf;
}

// The page descriptions of a PDF file written by Qt, unpacked.
std::vector<QByteArray> inhalte(const QString& pfad) {
  QFile datei(pfad);
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray pdf = datei.readAll();
  std::vector<QByteArray> inhalte;
  // Walks through the stream objects in file order. Fonts and other data are streams too, so the
  // result can hold more entries than there are pages; callers look for patterns in it and do not
  // use its size as a page count.
  for (qsizetype von = pdf.indexOf("stream\n"); von >= 0; von = pdf.indexOf("stream\n", von + 1)) {
    // "endstream" followed by a line break contains the search text as well; the three bytes in
    // front tell the end of a stream from its start.
    if (von > 2 && pdf.mid(von - 3, 3) == "end") continue;
    const qsizetype bis = pdf.indexOf("endstream", von);
    // 7 is the length of "stream" plus its line break, left out of the data.
    QByteArray roh = pdf.mid(von + 7, bis - von - 7);
    // qUncompress wants the size in front; it grows a buffer that is short.
    QByteArray gepackt("\x00\x10\x00\x00", 4);
    // A stream that zlib cannot unpack comes back empty and is kept as its raw bytes, so
    // uncompressed contents can still be searched.
    const QByteArray entpackt = qUncompress(gepackt + roh);
    inhalte.push_back(entpackt.isEmpty() ? roh : entpackt);
  }
  return inhalte;
}

// Horizontal lines drawn in the page's millimetres ("x y m x2 y l S"), as
// (x, y, length).
std::vector<std::array<double, 3>> waagrechte(const QByteArray& inhalt) {
  std::vector<std::array<double, 3>> linien;
  // Matches a path of exactly one segment, stroked at once. In a polyline the first "l" is
  // followed by another point and the last "l" has no "m" just before it, so none of its segments
  // is taken for a line of its own.
  static const QRegularExpression strecke(
      QStringLiteral("(-?[0-9.]+) (-?[0-9.]+) m\\n(-?[0-9.]+) (-?[0-9.]+) l\\nS"));
  for (auto it = strecke.globalMatch(QString::fromLatin1(inhalt)); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble(),
                 x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
    // The length keeps its sign: a line drawn from right to left comes out negative and will not
    // match a search for +100.
    if (y == y2) linien.push_back({x, y, x2 - x});
  }
  return linien;
}

// Member order matters. The German locale is set before the form starts, since the tests expect
// decimal commas such as "8,00 cm"; ordner comes before gedruckt, which takes its path from it.
// Destruction runs backwards, so the form goes while the box recorder and the locale are still
// there.
struct NetzTest : ::testing::Test {
  LocaleScope de{QLocale::German};
  QTemporaryDir ordner;
  BoxRecorder boxen;
  std::unique_ptr<TForm1> f = startForm();
  DialogStubs dialoge;
  QString dateiantwort;
  QString gedruckt = ordner.filePath("gedruckt.pdf");

  NetzTest() {
    // Reads dateiantwort when the dialog is asked for, not when the stub is set, so a test assigns
    // the path just before clicking a save button and may change it between two saves.
    dialoge.datei = [this](const QString&, const QStringList&) { return dateiantwort; };
    dialoge.drucker = [this](QPagedPaintDevice& geraet) {
      // The cast is unchecked and relies on the print path passing a QPrinter. The output goes to
      // a PDF file in the temporary folder, where lesen can count its pages.
      auto& p = static_cast<QPrinter&>(geraet);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(gedruckt);
      return true;
    };
  }
  // Types all the values first and clicks once, so the pass sees them together. Fields not listed
  // keep their text, which lets a test change one value of the body before. settle comes last so
  // that callers can read the window straight away.
  void rechnen(std::initializer_list<std::pair<ui::Edit*, const char*>> eingaben) {
    for (auto [e, text] : eingaben) typeInto(e, QString::fromUtf8(text));
    f->Berechnung->click();
    settle(*f);
  }
  // r1 9, r2 6, h 4: a net of several A4 pages in cm.
  NetzFenster* kegelstumpf() {
    // Slant height s = √((9−6)² + 4²) = 5, so the sector's outer radius is R = 9·5/(9−6) = 15 and
    // its angle 360°·9/15 = 216°. Beyond 180° it is 2·15 = 30 cm across, more than the 29.7 cm of
    // A4's long side, which forces several pages.
    rechnen({{f->Edit0, "0"}, {f->Edit1, "9"}, {f->Edit2, "6"}, {f->Edit3, "4"}});
    f->Netz->click();
    return fenster(*f);
  }
  QString masse() const { return teil<QPlainTextEdit>(*f, "Masse")->toPlainText(); }
};

TEST_F(NetzTest, ButtonUnderTheRechenwegButtonAtEveryScreenSize) {
  TForm1 klein({640 * 4 / 3, 640}, {});
  EXPECT_EQ(klein.Netz->geometry(), QRect(688, 560, 98, 25));
  EXPECT_EQ(klein.Netz->text(), "&Netz");
  for (int hoehe : {640, 768, 1080}) {
    // Multiplying before dividing keeps the 4:3 shape in whole numbers: 640 gives 853, 768 gives
    // 1024, 1080 gives 1440. 4 / 3 on its own would be 1 and the screen square.
    TForm1 w({hoehe * 4 / 3, hoehe}, {});
    const QRect n = w.Netz->geometry(), r = w.Rechenweg->geometry();
    EXPECT_EQ(n.left(), r.left()) << hoehe;
    EXPECT_EQ(n.width(), r.width()) << hoehe;
    // QRect::bottom() is the last row inside the rectangle, so a top greater than it means the two
    // buttons share no row.
    EXPECT_GT(n.top(), r.bottom()) << hoehe;
    EXPECT_TRUE(w.rect().contains(n)) << hoehe;
  }
  f->Rechenweg->setFocus();
  QTest::keyClick(f->Rechenweg, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->Netz) << "next after the Rechenweg button";
}

TEST_F(NetzTest, MadeOnFirstUseByClickOrAltN) {
  EXPECT_EQ(fenster(*f), nullptr) << "start-up makes no net window";
  f->activateWindow();
  // The shortcut is delivered only to an active window, so the key press has to wait for the
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  const int passes = f->passes();
  QTest::keyClick(f->Edit1, Qt::Key_N, Qt::AltModifier);
  // An accelerator presses the button and clicks it a moment later, so the window is not there yet
  // when keyClick returns.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenster(*f) != nullptr; }));
  NetzFenster* w = fenster(*f);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  f->Netz->click();
  EXPECT_EQ(f->findChildren<NetzFenster*>().size(), 1);
  EXPECT_EQ(f->passes(), passes) << "opening it runs no pass";
}

TEST_F(NetzTest, FollowsEveryPass) {
  f->Netz->click();
  ASSERT_NE(fenster(*f), nullptr);
  struct Schritt {
    const char* name;
    ui::Edit* feld;
    const char* text;
    std::vector<const char*> zeigt;
    bool fehler;
    bool netz;
  };
  // The steps build on each other: each changes one field and leaves the rest, so the 8 that was
  // a1 of the pyramid becomes r1 of the cone. Error box and net are independent: unreadable text
  // raises a box but keeps the net, while a negative r2 raises no box and removes it.
  const Schritt schritte[] = {
      {"start-up square pyramid",
       nullptr,
       "",
       {"4 gleichschenklige Dreiecke: a1 = 8,00 cm"},
       false,
       true},
      {"cone", f->Edit0, "0", {"Kreisausschnitt: R = ", "Grundkreis: r1 = 8,00 cm"}, false, true},
      // The drawing keeps the cone, and so does the net.
      {"r2 not a number", f->Edit2, "abc", {"Kreisausschnitt: R = "}, true, true},
      {"r2 negative", f->Edit2, "-3", {"r2 negativ: kein Körper"}, false, false},
      {"r2 mended", f->Edit2, "3", {"Kreisringausschnitt", "Deckkreis: r2 = 3,00 cm"}, false, true},
  };
  passByPass(*f, boxen, schritte, [&](const Schritt& s) {
    // Counts the boxes of this step alone: the step after the unreadable r2 expects none, so the
    // list must start empty for each step.
    EXPECT_EQ(boxen.texts.size(), s.fehler ? 1 : 0);
    for (const char* z : s.zeigt)
      EXPECT_TRUE(masse().contains(QString::fromUtf8(z))) << masse().toStdString();
    EXPECT_EQ(fenster(*f)->netz().da(), s.netz);
    // Off without a net, and the tooltip says why.
    for (const char* knopf : {"AlsPdf", "AlsSvg", "Drucken"}) {
      EXPECT_EQ(teil<QPushButton>(*f, knopf)->isEnabled(), s.netz) << knopf;
      EXPECT_EQ(teil<QPushButton>(*f, knopf)->toolTip().contains(u"kein Körper"), !s.netz) << knopf;
    }
  });
}

// A pass that computes no body never shows a net mixed from the last body
// and what was typed: the net stays the last body's where the drawing keeps
// it, else it says why there is none. Open or opened afterwards alike.
TEST_F(NetzTest, OnlyPassesThatComputeABodyChangeTheNet) {
  // Looks the box up through f at each call. The loop below replaces the form for every case, so a
  // pointer kept from before would dangle.
  auto box = [this](int i) {
    return f->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i));
  };
  auto edit = [this](int i) { return f->findChild<ui::Edit*>(QStringLiteral("Edit%1").arg(i)); };
  // Clicks just the boxes whose state differs, as a user would, so the form's click handling runs.
  // Going upwards from {1, 2, 3} to {6, 9, 10} clears the three old ticks before setting new ones,
  // so there are never four on the way.
  auto ankreuzen = [&](std::initializer_list<int> groessen) {
    for (int i = 1; i <= 10; ++i) {
      const bool soll = std::find(groessen.begin(), groessen.end(), i) != groessen.end();
      if (box(i)->isChecked() != soll) box(i)->click();
    }
  };
  struct Fall {
    const char* name;
    std::function<void()> eingabe;
    const char* status;    // part of the status; the error box's text for an unreadable one
    bool zeichnungBleibt;  // the drawing keeps the last body, and so does the net
  };
  // Each case starts from a1, a2 and h ticked with 8, 3 and 4. The typed 100 is far from all the
  // values of that body, so it would stand out in the measures if it slipped into the net.
  const Fall faelle[] = {
      {"four ticks, s typed",
       [&] {
         typeInto(edit(5), "100");
         box(5)->click();
       },
       "Auswahl auf drei feste Größen beschränken", true},
      {"dependent givens",
       [&] {
         ankreuzen({1, 3, 6});
         typeInto(edit(6), "100");
       },
       "hängen zusammen", false},
      {"no solver for two ticks",
       [&] {
         ankreuzen({1, 3});
         typeInto(edit(5), "100");
       },
       "geht (noch) nicht", false},
      {"nicht möglich",
       [&] {
         ankreuzen({6, 9, 10});
         typeInto(edit(9), "100");
       },
       "nicht möglich", false},
      {"no body to the givens",
       [&] {
         // With h = 4 a slant height hs = 2 is impossible: half the difference of a1 and a2 would
         // be √(2² − 4²), the root of −12.
         ankreuzen({1, 3, 4});
         typeInto(edit(4), "2");
       },
       "a2 aus h und hs", false},
      {"unreadable text", [&] { typeInto(edit(5), "abc"); }, "kein gültiger Gleitkommawert", true},
      {"negative given", [&] { typeInto(edit(3), "-4"); }, "h negativ: kein Körper", false},
  };
  // Runs each case with the window open during the failing pass and with it closed and reopened
  // afterwards, so both the update by a pass and the filling on opening are covered.
  for (bool offen : {true, false}) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.name) + (offen ? ", window open" : ", opened afterwards"));
      // A new form per case, so that ticks, texts and the last good body do not carry over from
      // the case before.
      f = startForm();
      ankreuzen({1, 2, 3});
      rechnen({{f->Edit1, "8"}, {f->Edit2, "3"}, {f->Edit3, "4"}});
      f->Netz->click();
      ASSERT_NE(fenster(*f), nullptr);
      const QString koerper = masse();
      // Confirms the starting body before it is disturbed: half the difference of the edges is
      // 2.5, so hs = √(4² + 2.5²) = 4.72 and s = √(4² + 2·2.5²) = 5.34.
      ASSERT_TRUE(koerper.contains(u"a1 = 8,00 cm, a2 = 3,00 cm, s = 5,34 cm, hs = 4,72 cm"))
          << koerper.toStdString();
      if (!offen) fenster(*f)->close();

      // Emptied after the setup, so that a box found below belongs to the failing pass.
      boxen.texts.clear();
      fall.eingabe();
      QTest::keyClick(edit(3), Qt::Key_Return);
      settle(*f);
      if (!offen) f->Netz->click();
      const QString status = ui::withoutMarks(f->Feld->caption());
      // The reason is taken from the error box if one came up, else from the status. Where the net
      // is gone, the window must repeat this same text.
      const QString warum = boxen.texts.isEmpty() ? status : boxen.texts.join(u' ');
      EXPECT_TRUE(warum.contains(QString::fromUtf8(fall.status))) << warum.toStdString();
      if (fall.zeichnungBleibt) {
        EXPECT_FALSE(f->Zeichnung->isHidden());
      }
      EXPECT_EQ(fenster(*f)->netz().da(), fall.zeichnungBleibt);
      if (fall.zeichnungBleibt) {
        EXPECT_EQ(masse(), koerper);
      } else {
        EXPECT_TRUE(masse().contains(warum)) << masse().toStdString();
        EXPECT_TRUE(masse().contains(u"Körper")) << masse().toStdString();
        EXPECT_FALSE(teil<QPushButton>(*f, "Drucken")->isEnabled());
      }
    }
  }
}

TEST_F(NetzTest, ControlsAreNamed) {
  f->Netz->click();
  const std::pair<const char*, const char*> namen[] = {
      {"NetzBild", "Netz"},
      {"Masse", "Maße"},
      {"Einheit", "Einheit"},
      {"Massstab", "Maßstab 1 :"},
      {"Anordnung", "Anordnung"},
      {"Klebelaschen", "Klebelaschen"},
      {"EichstricheAufDemNetz", "Eichstriche auf dem Netz"},
      {"AlsPdf", "Als PDF speichern …"},
      {"AlsSvg", "Als SVG speichern …"},
      {"Drucken", "Drucken …"},
      {"Schliessen", "Schließen"},
  };
  // The accessible name is compared without the "&" of the visible caption, as a screen reader
  // would speak it.
  for (auto [objekt, name] : namen) {
    QWidget* w = teil<QWidget>(*f, objekt);
    ASSERT_NE(w, nullptr) << objekt;
    EXPECT_EQ(w->accessibleName(), QString::fromUtf8(name)) << objekt;
  }
  auto* text = teil<QPlainTextEdit>(*f, "Masse");
  EXPECT_TRUE(text->isReadOnly());
  // Asked for separately because a read-only text field does not by itself let the keyboard move
  // through and select its text.
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_EQ(teil<QComboBox>(*f, "Einheit")->currentText(), "cm");
  EXPECT_EQ(teil<QSpinBox>(*f, "Massstab")->value(), 1);
}

// Only layouts that fold can be chosen: the others are off in the list,
// their tooltip says why; a chosen one the next body cannot have gives way
// to the default.
TEST_F(NetzTest, LayoutListOffersOnlyNetsThatFold) {
  f->Netz->click();
  auto* liste = teil<QComboBox>(*f, "Anordnung");
  ASSERT_NE(liste, nullptr);
  // Relies on the list's model being a QStandardItemModel, which is what a QComboBox has by
  // default. With another model the cast gives null and the call crashes.
  auto an = [&](int i) {
    return qobject_cast<QStandardItemModel*>(liste->model())->item(i)->isEnabled();
  };
  auto tipp = [&](int i) { return liste->itemData(i, Qt::ToolTipRole).toString(); };
  ASSERT_EQ(liste->count(), 3);
  EXPECT_EQ(liste->itemText(2), u"Stern");
  struct Fall {
    const char* name;
    const char *ecken, *a1, *a2, *h;
    bool faecher, reihe, stern;
    const char* reiheTipp;
  };
  // The rows run through the three kinds of body: unequal edges rule out the row, equal edges rule
  // out the fan, and a cone leaves the fan alone. The prism follows a body that showed the fan, so
  // the selection has to move to a layout that is still on.
  const Fall faelle[] = {
      {"square frustum", "4", "8", "4", "6", true, false, true,
       "Nur für ein Prisma (a1 = a2): in einer Reihe lassen sich Trapeze oder Dreiecke nicht "
       "zum Körper falten"},
      {"prism", "6", "4", "4", "6", false, true, true, ""},
      {"cone", "0", "5", "2", "4", true, false, false,
       "Nur für Körper mit Ecken: der Mantel eines Kegels ist ein einziges Stück"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    rechnen({{f->Edit0, fall.ecken}, {f->Edit1, fall.a1}, {f->Edit2, fall.a2}, {f->Edit3, fall.h}});
    ASSERT_TRUE(fenster(*f)->netz().da());
    EXPECT_TRUE(liste->isEnabled());
    const bool moeglich[] = {fall.faecher, fall.reihe, fall.stern};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(an(i), moeglich[i]) << i;
      // Checked in both directions: a layout that is off needs a reason, and one that is on must
      // not keep the reason from the body before.
      EXPECT_EQ(tipp(i).isEmpty(), moeglich[i]) << i << ": " << tipp(i).toStdString();
    }
    EXPECT_EQ(tipp(1), QString::fromUtf8(fall.reiheTipp));
    EXPECT_TRUE(an(liste->currentIndex())) << "shows a layout it has";
  }

  // Chosen: the star for a frustum; a cone then shows its sector, and the
  // frustum again its fan, the default.
  rechnen({{f->Edit0, "4"}, {f->Edit1, "8"}, {f->Edit2, "4"}, {f->Edit3, "6"}});
  EXPECT_EQ(fenster(*f)->netz().anordnung, TAnordnung::Faecher);
  liste->setCurrentIndex(2);
  // Setting the index from code does not emit activated, which Qt sends only for a user's choice,
  // so the test sends it itself.
  emit liste->activated(2);
  EXPECT_EQ(fenster(*f)->netz().anordnung, TAnordnung::Stern);
  EXPECT_EQ(liste->currentIndex(), 2);
  // Changes the number of corners alone: 8, 4 and 6 stay and now give a truncated cone.
  rechnen({{f->Edit0, "0"}});
  EXPECT_EQ(liste->currentIndex(), 0);
  EXPECT_TRUE(masse().contains(u"Kreisringausschnitt")) << masse().toStdString();
  rechnen({{f->Edit0, "4"}});
  // The star chosen earlier is not remembered across the cone; the return to a frustum starts from
  // the default.
  EXPECT_EQ(fenster(*f)->netz().anordnung, TAnordnung::Faecher);
}

// The examples through the window's pass, each net folded back
// into the body the pass computed.
TEST_F(NetzTest, ExamplesFoldBackIntoTheBodyOfThePass) {
  f->Netz->click();
  NetzFenster* w = fenster(*f);
  auto* liste = teil<QComboBox>(*f, "Anordnung");
  auto* laschen = teil<QCheckBox>(*f, "Klebelaschen");
  // Folds the net the window holds at the moment of the call. wahl is passed separately and has to
  // describe the same tabs, open base and marks as the window's controls, else the check compares
  // different things.
  auto falten = [&](const TNetzWahl& wahl) {
    const TFaltung faltung = Falten(w->netz(), f->koerper(), wahl);
    EXPECT_TRUE(faltung.gut()) << faltung.fehler;
    return faltung;
  };

  // Ecken 4, a1 8, a2 4, h 6: fan and star, with and without tabs.
  rechnen({{f->Edit0, "4"}, {f->Edit1, "8"}, {f->Edit2, "4"}, {f->Edit3, "6"}});
  // The enum value doubles as the index in the list, so the order of the list's entries must match
  // TAnordnung.
  for (TAnordnung a : {TAnordnung::Faecher, TAnordnung::Stern})
    for (bool mit : {false, true}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(a) << (mit ? ", tabs" : ""));
      laschen->setChecked(mit);
      liste->setCurrentIndex(static_cast<int>(a));
      emit liste->activated(static_cast<int>(a));
      ASSERT_EQ(w->netz().anordnung, a);
      TNetzWahl wahl;
      wahl.laschen = mit;
      falten(wahl);
    }

  // Cone r1 5, r2 2, h 4: s 5, R 8,33 and R − s 3,33, 216°; rolled up.
  rechnen({{f->Edit0, "0"}, {f->Edit1, "5"}, {f->Edit2, "2"}, {f->Edit3, "4"}});
  for (const char* text : {"R = 8,33 cm", "R − s = 3,33 cm", "216"})
    EXPECT_TRUE(masse().contains(QString::fromUtf8(text))) << text << "\n" << masse().toStdString();
  // The tabs are still ticked from the last turn of the loop, so the choice given to the folding
  // has to include them.
  TNetzWahl mitLaschen;
  mitLaschen.laschen = true;
  falten(mitLaschen);

  // Ecken 6, a1 6, a2 10, h 8 standing on a2, top open, a mark every
  // 100 ml from the bottom: each closes into a hexagon at its height.
  laschen->setChecked(false);
  rechnen({{f->Edit0, "6"}, {f->Edit1, "6"}, {f->Edit2, "10"}, {f->Edit3, "8"}});
  const test::TSechseckMarken sechseck;
  const std::vector<double>& hoehen = sechseck.hoehen;
  TNetzWahl wahl;
  wahl.ohneGrundflaeche = true;
  wahl.marken = sechseck.marken;
  // The second argument leaves out the base, matching wahl.ohneGrundflaeche. This call must come
  // before the click below: the box is off until marks are set, and clicking a disabled box does
  // nothing.
  w->setAnwendung(wahl.marken, true, false);
  teil<QCheckBox>(*f, "EichstricheAufDemNetz")->click();
  ASSERT_EQ(w->netz().anordnung, TAnordnung::Faecher);
  const TFaltung faltung = falten(wahl);
  ASSERT_EQ(faltung.hoehen.size(), hoehen.size());
  for (std::size_t i = 0; i < hoehen.size(); ++i) {
    EXPECT_NEAR(faltung.hoehen[i], hoehen[i], 1e-9) << i;
    // One line on each of the six side faces; together they form the closed hexagon of that mark.
    EXPECT_EQ(w->netz().striche[i].linien.size(), 6u) << i;
  }
}

// Off until the window of the body in use sets marks, with a tooltip that
// says where; then drawn while ticked. Open bases apply either way.
TEST_F(NetzTest, FillMarksOnlyWhenSetAndTicked) {
  NetzFenster* w = kegelstumpf();
  ASSERT_NE(w, nullptr);
  auto* box = teil<QCheckBox>(*f, "EichstricheAufDemNetz");
  ASSERT_NE(box, nullptr);
  const QString tipp = QStringLiteral("Eichstriche im Fenster „Anwendung“ festlegen");
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->toolTip(), tipp);
  const std::size_t teile = w->netz().teile.size();

  w->setAnwendung({{1, "0,5 l"}, {3, "1 l"}}, false, false);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(box->toolTip().isEmpty());
  // Setting marks makes the box available but does not tick it.
  EXPECT_TRUE(w->netz().striche.empty()) << "not ticked";
  box->click();
  ASSERT_EQ(w->netz().striche.size(), 2u);
  EXPECT_EQ(w->netz().striche[1].text, "1 l");
  box->click();
  EXPECT_TRUE(w->netz().striche.empty());

  // No marks, but an open base: the box goes off again while the base still disappears, so the two
  // settings act independently.
  w->setAnwendung({}, true, false);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->toolTip(), tipp);
  // Exactly one part fewer than in the net counted at the start, so nothing else was dropped with
  // the base.
  EXPECT_EQ(w->netz().teile.size(), teile - 1);
  for (const TNetzteil& t : w->netz().teile) EXPECT_NE(t.art, TTeilArt::Grundflaeche);
  EXPECT_FALSE(masse().contains(u"Grundkreis")) << masse().toStdString();
}

// Each accelerator of the window reaches one control.
TEST_F(NetzTest, AcceleratorsAreUnique) {
  f->Netz->click();
  NetzFenster* w = fenster(*f);
  ASSERT_NE(w, nullptr);
  QStringList texte;
  for (const auto* b : w->findChildren<QAbstractButton*>()) texte << b->text();
  // Labels count too, since a label's accelerator moves the focus to the control it belongs to and
  // can clash with a button's.
  for (const auto* l : w->findChildren<QLabel*>()) texte << l->text();
  QSet<QKeySequence> gesehen;
  for (const QString& t : texte) {
    // Turns a caption into its key, such as "&Netz" into Alt+N. A caption without a marked letter
    // gives an empty sequence and is skipped.
    const QKeySequence k = QKeySequence::mnemonic(t);
    if (k.isEmpty()) continue;
    EXPECT_FALSE(gesehen.contains(k)) << t.toStdString();
    gesehen.insert(k);
  }
  // Makes sure the search really met accelerators: without captions the loop would pass having
  // compared nothing.
  EXPECT_TRUE(gesehen.contains(QKeySequence::mnemonic(QStringLiteral("E&ichstriche"))));
}

// The marks' labels go on the pages like the measures, each whole on one
// page, in the marks' colour; the SVG has them as text beside blue lines.
TEST_F(NetzTest, FillMarksOnPaperAndInTheSvg) {
  rechnen({{f->Edit0, "0"}, {f->Edit1, "6"}, {f->Edit2, "3"}, {f->Edit3, "4"}});
  f->Netz->click();
  NetzFenster* w = fenster(*f);
  ASSERT_NE(w, nullptr);
  // The third mark's 4.9 is more than h = 4 but less than the slant height √((6−3)² + 4²) = 5, and
  // all three are expected to be drawn.
  w->setAnwendung({{0.5, "100 ml"}, {2.5, "½ l"}, {4.9, "voll"}}, false, false);
  teil<QCheckBox>(*f, "EichstricheAufDemNetz")->click();
  ASSERT_EQ(w->netz().striche.size(), 3u);

  TNetzDruck d;
  d.netz = w->netz();
  const TSeitenplan plan = DruckbarerSeitenplan(d.netz, d.einheit, d.massstab);
  ASSERT_GT(plan.seiten(), 1);
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  // Serves only as the device on which the labels are measured; no page of it is looked at. The
  // buffer is declared first so that it outlives the writer.
  QPdfWriter pdf(&puffer);
  pdf.setResolution(1200);
  QStringList marken;
  for (const TBeschriftung& m : Beschriftungen(d, plan, pdf)) {
    if (!m.eichstrich) continue;
    marken << m.text;
    bool ganz = false;
    for (int z = 0; z < plan.zeilen; ++z)
      for (int s = 0; s < plan.spalten; ++s) {
        const TRechteckD a = plan.Ausschnitt(z, s);
        // The label's box is upright, so two opposite corners inside the same page's field prove
        // it lies there whole. Corners on two different pages do not count.
        ganz |= a.enthaelt({m.kasten.x, m.kasten.y}, 1e-9) &&
                a.enthaelt({m.kasten.x + m.kasten.b, m.kasten.y + m.kasten.h}, 1e-9);
      }
    EXPECT_TRUE(ganz) << m.text.toStdString();
  }
  EXPECT_EQ(marken, QStringList({"100 ml", "½ l", "voll"}));

  // Qt sets a stroke colour as "r g b SCN", a fill (the text's) as "scn".
  dateiantwort = ordner.filePath("marken.pdf");
  teil<QPushButton>(*f, "AlsPdf")->click();
  bool linien = false, schrift = false;
  // Results are gathered over all streams, as lines and labels need not appear on the same page.
  for (const QByteArray& inhalt : inhalte(dateiantwort)) {
    linien |= inhalt.contains("0 0 1 SCN");
    schrift |= inhalt.contains("0 0 1 scn");
  }
  EXPECT_TRUE(linien);
  EXPECT_TRUE(schrift);

  dateiantwort = ordner.filePath("marken.svg");
  teil<QPushButton>(*f, "AlsSvg")->click();
  QFile datei(dateiantwort);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  QXmlStreamReader r(datei.readAll());
  QStringList texte;
  int blaueLinien = 0;
  // A stroke is inherited from the groups around an element.
  QStringList striche{QString()};
  while (!r.atEnd()) {
    const QXmlStreamReader::TokenType t = r.readNext();
    // The stack holds the stroke in force at each open element, with an empty entry at the bottom
    // so that back() is valid even for the root. Each end tag takes off what its start tag put on.
    if (t == QXmlStreamReader::EndElement) striche.removeLast();
    if (t != QXmlStreamReader::StartElement) continue;
    const QStringView eigener = r.attributes().value("stroke");
    striche << (eigener.isEmpty() ? striche.back() : eigener.toString());
    if (r.name() == u"polyline" && striche.back() == u"#0000ff") ++blaueLinien;
    if (r.name() == u"text" && r.attributes().value("fill") == u"#0000ff") {
      texte << r.readElementText();
      // readElementText reads past the end tag, so the loop never sees it and the entry has to be
      // removed here. Without this the stack would grow and later elements inherit the wrong
      // stroke.
      striche.removeLast();
    }
  }
  // atEnd is also true after a parse error, so a broken file would otherwise just look like a
  // short one.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  EXPECT_EQ(texte, QStringList({"100 ml", "½ l", "voll"}));
  // On a cone each mark is a single arc, hence one polyline per mark.
  EXPECT_EQ(blaueLinien, 3);
  EXPECT_TRUE(boxen.texts.isEmpty()) << boxen.texts.join(u'\n').toStdString();
}

TEST_F(NetzTest, PdfPagesAsPlannedAndFewerAtHalfTheSize) {
  NetzFenster* w = kegelstumpf();
  ASSERT_NE(w, nullptr);
  // Planned with cm and 1:1, the values the window starts with, so it should match what the save
  // button writes.
  const TSeitenplan plan = Seitenplan(w->netz(), TEinheit::cm, 1);
  ASSERT_GT(plan.seiten(), 1);
  dateiantwort = ordner.filePath("netz.pdf");
  teil<QPushButton>(*f, "AlsPdf")->click();
  EXPECT_EQ(dialoge.dateiFragen, 1);
  const Pdf pdf = lesen(dateiantwort);
  EXPECT_EQ(pdf.seiten, plan.seiten());
  // A4 in whole points, upright or across.
  const QSizeF a4 = plan.quer ? QSizeF(841.89, 595.28) : QSizeF(595.28, 841.89);
  // A4 is 210 by 297 mm, and 210/25.4·72 = 595.28 points. Half a point of room allows for a page
  // size rounded to 595 by 842.
  EXPECT_NEAR(pdf.erste.width(), a4.width(), 0.5);
  EXPECT_NEAR(pdf.erste.height(), a4.height(), 0.5);

  // On every page the check line, 100 mm in the page's own millimetres,
  // above the bottom margin.
  int pruefstrecken = 0;
  for (const QByteArray& inhalt : inhalte(dateiantwort))
    for (const auto& [x, y, laenge] : waagrechte(inhalt))
      if (std::abs(laenge - 100) < 1e-6 && std::abs(y - plan.pruefAnfang().y) < 1e-6 &&
          std::abs(x - plan.pruefAnfang().x) < 1e-6)
        ++pruefstrecken;
  // Equality rather than a minimum: a page without the line and a page with two would both show,
  // unless they cancel out.
  EXPECT_EQ(pruefstrecken, plan.seiten());

  teil<QSpinBox>(*f, "Massstab")->setValue(2);
  dateiantwort = ordner.filePath("halb.pdf");
  teil<QPushButton>(*f, "AlsPdf")->click();
  const Pdf halb = lesen(dateiantwort);
  EXPECT_EQ(halb.seiten, Seitenplan(w->netz(), TEinheit::cm, 2).seiten());
  EXPECT_LT(halb.seiten, pdf.seiten);

  // The printer gets the same pages.
  teil<QPushButton>(*f, "Drucken")->click();
  EXPECT_EQ(dialoge.druckerFragen, 1);
  // The scale is still 1:2 from the step before, so the print is compared with the smaller PDF and
  // not the first one.
  EXPECT_EQ(lesen(gedruckt).seiten, halb.seiten);
  EXPECT_TRUE(boxen.texts.isEmpty()) << boxen.texts.join(u'\n').toStdString();
}

// r1 6, r2 3, h 4 put three measures across the seam of pages 1 and 2:
// every measure lies whole in some page's field, where it is painted.
TEST_F(NetzTest, PdfMeasuresAreNeverCutByAPagesEdge) {
  rechnen({{f->Edit0, "0"}, {f->Edit1, "6"}, {f->Edit2, "3"}, {f->Edit3, "4"}});
  f->Netz->click();
  NetzFenster* w = fenster(*f);
  ASSERT_NE(w, nullptr);
  TNetzDruck d;
  d.netz = w->netz();
  const TSeitenplan plan = DruckbarerSeitenplan(d.netz, d.einheit, d.massstab);
  ASSERT_GT(plan.seiten(), 1);
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&puffer);
  pdf.setResolution(1200);
  const std::vector<TBeschriftung> b = Beschriftungen(d, plan, pdf);
  // No marks are set in this test, so each text of the net gives exactly one label and none is
  // lost while being placed.
  ASSERT_EQ(b.size(), d.netz.texte.size());
  for (const TBeschriftung& m : b) {
    bool ganz = false;
    for (int z = 0; z < plan.zeilen; ++z)
      for (int s = 0; s < plan.spalten; ++s) {
        const TRechteckD a = plan.Ausschnitt(z, s);
        ganz |= a.enthaelt({m.kasten.x, m.kasten.y}, 1e-9) &&
                a.enthaelt({m.kasten.x + m.kasten.b, m.kasten.y + m.kasten.h}, 1e-9);
      }
    EXPECT_TRUE(ganz) << m.text.toStdString();
    // A box of no size would lie inside some page trivially; a minimum width shows that the text
    // was really measured.
    EXPECT_GT(m.kasten.b, 5) << m.text.toStdString();
  }
}

TEST_F(NetzTest, SvgIsTheNetsSizeInMillimetres) {
  NetzFenster* w = kegelstumpf();
  ASSERT_NE(w, nullptr);
  // mm, cm and Zoll.
  for (int e : {0, 1, 5}) {
    teil<QComboBox>(*f, "Einheit")->setCurrentIndex(e);
    dateiantwort = ordner.filePath(QStringLiteral("netz%1.svg").arg(e));
    teil<QPushButton>(*f, "AlsSvg")->click();
    QFile datei(dateiantwort);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader r(datei.readAll());
    while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::StartElement && r.name() == u"svg")) {
    }
    const double mm = Millimeter(kEinheiten[e]);
    const QString b = r.attributes().value("width").toString(),
                  h = r.attributes().value("height").toString();
    ASSERT_TRUE(b.endsWith(u"mm") && h.endsWith(u"mm")) << b.toStdString();
    // The net's width is a bare number in the chosen unit, so 30 means 300 mm in cm and 762 mm in
    // Zoll. The tolerance is relative because the sizes differ that much between units; chopped(2)
    // drops the "mm".
    EXPECT_NEAR(b.chopped(2).toDouble(), w->netz().breite() * mm, 1e-9 * w->netz().breite() * mm);
    EXPECT_NEAR(h.chopped(2).toDouble(), w->netz().hoehe() * mm, 1e-9 * w->netz().hoehe() * mm);
  }
  EXPECT_TRUE(boxen.texts.isEmpty());
}

TEST_F(NetzTest, TooManyPagesAreRefusedAloud) {
  kegelstumpf();
  // The same numbers read as metres make the sector 30 m across, over a hundred A4 sheets side by
  // side.
  teil<QComboBox>(*f, "Einheit")->setCurrentText(QStringLiteral("m"));
  dateiantwort = ordner.filePath("gross.pdf");
  teil<QPushButton>(*f, "AlsPdf")->click();
  teil<QPushButton>(*f, "Drucken")->click();
  ASSERT_EQ(boxen.texts.size(), 2);
  for (const QString& t : boxen.texts) EXPECT_TRUE(t.contains(u"Maßstab 1 :")) << t.toStdString();
  EXPECT_EQ(dialoge.dateiFragen, 0) << "refused before the dialog";
  EXPECT_EQ(dialoge.druckerFragen, 0);
  EXPECT_FALSE(QFile::exists(dateiantwort));
}

TEST_F(NetzTest, SavingWhereItCannotSaysSo) {
  kegelstumpf();
  // The folder "fehlt" is never created and opening a file for writing does not create folders, so
  // the save has to fail whatever rights the user has.
  dateiantwort = ordner.filePath("fehlt/netz.svg");
  teil<QPushButton>(*f, "AlsSvg")->click();
  ASSERT_EQ(boxen.texts.size(), 1);
  EXPECT_TRUE(boxen.texts[0].contains(u"kann nicht geschrieben werden"))
      << boxen.texts[0].toStdString();
}

}  // namespace
}  // namespace fm::test
