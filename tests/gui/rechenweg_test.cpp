// The Rechenweg button and its window: where the button sits, how it is
// reached, and that the window shows and copies the record of the last pass
// after every pass, a failed one included.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/rechenweg_fenster.h"
#include "calc/fehler.h"
#include "calc/rechenweg_text.h"
#include "export/hilfe.h"
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

RechenwegFenster* fenster(const TForm1& f) {
  return f.findChild<RechenwegFenster*>(QStringLiteral("RechenwegFenster"));
}

QPlainTextEdit* textfeld(const TForm1& f) {
  RechenwegFenster* w = fenster(f);
  return w ? w->findChild<QPlainTextEdit*>(QStringLiteral("RechenwegText")) : nullptr;
}

std::string status(const TForm1& f) {
  return ui::withoutMarks(f.Feld->caption()).toStdString();
}

// What the window must show for the last pass: the text of its record.
QString erwartet(const TForm1& f) {
  return QString::fromStdString(RechenwegText(f.letzterRechenweg(), status(f), f.zahlformat()));
}

void aktiv(TForm1& f) {
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

// A button's accelerator clicks it 100 ms later.
void alt(TForm1& f, Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, key,
                  Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Rechenweg->isDown(); }));
}

// Under the close button at every screen size: its left edge and width, the
// designed rows below it, scaled as every control is.
TEST(Rechenweg, ButtonUnderTheCloseButtonAtEveryScreenSize) {
  struct Fall {
    int hoehe;
    QRect knopf;
  };
  const Fall faelle[] = {
      {640, {688, 530, 98, 25}},
      {768, {826, 636, 117, 30}},
      {1080, {1161, 894, 165, 43}},
      {1440, {1548, 1193, 221, 56}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.hoehe);
    TForm1 f({fall.hoehe * 4 / 3, fall.hoehe}, {});
    const QRect g = f.Rechenweg->geometry();
    EXPECT_EQ(g, fall.knopf);
    EXPECT_EQ(g.left(), f.BitBtn1->geometry().left());
    EXPECT_EQ(g.width(), f.BitBtn1->geometry().width());
    EXPECT_GT(g.top(), f.BitBtn1->geometry().bottom());
    EXPECT_TRUE(f.rect().contains(g));
    for (QObject* c : f.components()) {
      auto* w = qobject_cast<QWidget*>(c);
      if (w && w != f.Rechenweg && !w->isHidden()) {
        EXPECT_FALSE(w->geometry().intersects(g)) << w->objectName().toStdString();
      }
    }
  }
}

TEST(Rechenweg, TabComesAfterTheCloseButton) {
  auto f = startForm();
  aktiv(*f);
  f->BitBtn1->setFocus(Qt::TabFocusReason);
  struct Schritt {
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
    QWidget* ziel;
  };
  // The Netz, Anwendung and Üben buttons below it come next.
  const Schritt schritte[] = {{Qt::Key_Tab, Qt::NoModifier, f->Rechenweg},
                              {Qt::Key_Tab, Qt::NoModifier, f->Netz},
                              {Qt::Key_Tab, Qt::NoModifier, f->Anwendung},
                              {Qt::Key_Tab, Qt::NoModifier, f->Ueben},
                              {Qt::Key_Tab, Qt::NoModifier, f->Drehknopf1},
                              {Qt::Key_Backtab, Qt::ShiftModifier, f->Ueben},
                              {Qt::Key_Backtab, Qt::ShiftModifier, f->Anwendung},
                              {Qt::Key_Backtab, Qt::ShiftModifier, f->Netz},
                              {Qt::Key_Backtab, Qt::ShiftModifier, f->Rechenweg},
                              {Qt::Key_Backtab, Qt::ShiftModifier, f->BitBtn1}};
  for (const Schritt& s : schritte) {
    QTest::keyClick(QApplication::focusWidget(), s.taste, s.mod);
    EXPECT_EQ(QApplication::focusWidget(), s.ziel) << s.ziel->objectName().toStdString();
  }
}

// Made on first use, once; asking again brings the same window to the front.
// Opening it runs no pass.
TEST(Rechenweg, ClickOrAltWOpensOneWindow) {
  struct Weg {
    const char* name;
    std::function<void(TForm1&)> oeffnen;
  };
  const Weg wege[] = {
      {"click", [](TForm1& f) { QTest::mouseClick(f.Rechenweg, Qt::LeftButton); }},
      {"Alt+W", [](TForm1& f) { alt(f, Qt::Key_W); }},
      {"Alt+W from an edit",
       [](TForm1& f) {
         f.Edit3->setFocus();
         alt(f, Qt::Key_W);
       }},
  };
  for (const Weg& weg : wege) {
    SCOPED_TRACE(weg.name);
    auto f = startForm();
    aktiv(*f);
    EXPECT_EQ(fenster(*f), nullptr) << "made only when asked for";
    const int passes = f->passes();

    weg.oeffnen(*f);
    RechenwegFenster* w = fenster(*f);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle().toStdString(), "Rechenweg");
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));

    aktiv(*f);
    weg.oeffnen(*f);
    EXPECT_EQ(f->findChildren<RechenwegFenster*>().size(), 1);
    EXPECT_EQ(fenster(*f), w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << "raised again";

    w->close();
    weg.oeffnen(*f);
    EXPECT_EQ(fenster(*f), w);
    EXPECT_TRUE(w->isVisible()) << "opens again after being closed";
    EXPECT_EQ(settle(*f), 0);
    EXPECT_EQ(f->passes(), passes) << "the window costs no pass";
  }
}

TEST(Rechenweg, TextIsReadOnlySelectableAndNamed) {
  auto f = startForm();
  f->Rechenweg->click();
  QPlainTextEdit* t = textfeld(*f);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isReadOnly());
  const Qt::TextInteractionFlags flags = t->textInteractionFlags();
  EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
  EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
  EXPECT_FALSE(flags.testFlag(Qt::TextEditable));
  EXPECT_EQ(t->accessibleName().toStdString(), "Rechenweg");
  EXPECT_FALSE(t->toPlainText().isEmpty());
}

// A session of passes with the window open: after each the window shows the
// record of that pass under the status it ended with, and a failing pass
// says which error ended it.
TEST(Rechenweg, WindowFollowsEveryPass) {
  LocaleScope de(QLocale::German);
  BoxRecorder boxen;
  auto f = startForm();
  f->Rechenweg->click();
  QPlainTextEdit* t = textfeld(*f);
  ASSERT_NE(t, nullptr);

  // Each typed into its edit and calculated with Enter.
  struct Schritt {
    const char* name;
    ui::Edit* feld;
    const char* text;
    bool fehler;
  };
  const Schritt schritte[] = {
      {"start-up", nullptr, "", false},    {"hexagon", f->Edit0, "6", false},
      {"cone", f->Edit0, "0", false},      {"r2 not a number", f->Edit2, "abc", true},
      {"r2 mended", f->Edit2, "3", false},
  };
  std::string vorher;
  passByPass(*f, boxen, schritte, [&](const Schritt& s) {
    const std::string gezeigt = t->toPlainText().toStdString();
    EXPECT_EQ(gezeigt, erwartet(*f).toStdString()) << "the window shows the last pass";
    EXPECT_NE(gezeigt, vorher) << "a new pass is a new text";
    EXPECT_EQ(t->verticalScrollBar()->value(), 0);
    if (s.fehler) {
      // The status still shows the pass before; the error is what this one says.
      ASSERT_EQ(boxen.texts.size(), 1);
      const std::string& abbruch = f->letzterRechenweg().Abbruch();
      EXPECT_EQ(FehlerboxText(abbruch), boxen.texts[0].toStdString());
      EXPECT_NE(gezeigt.find(abbruch), std::string::npos) << gezeigt;
    } else {
      EXPECT_TRUE(boxen.texts.isEmpty());
      EXPECT_EQ(f->letzterRechenweg().Abbruch(), "");
      EXPECT_NE(gezeigt.find(status(*f)), std::string::npos)
          << gezeigt << "\nstatus: " << status(*f);
    }
    vorher = gezeigt;
  });
}

// The status label's click runs a solver outside a pass: the record of the
// last pass stays as it was.
TEST(Rechenweg, StatusClickRecordsNothing) {
  auto f = startForm();
  f->Rechenweg->click();
  const int schritte = f->letzterRechenweg().Anzahl();
  ASSERT_GT(schritte, 0);
  const std::string gezeigt = textfeld(*f)->toPlainText().toStdString();
  QTest::mouseClick(f->Feld, Qt::LeftButton);
  EXPECT_EQ(f->letzterRechenweg().Anzahl(), schritte);
  EXPECT_EQ(textfeld(*f)->toPlainText().toStdString(), gezeigt);
}

// Text and HTML of the current record in one copy, with the locale's
// decimal separator and the default unit.
TEST(Rechenweg, CopyPutsTextAndHtmlOnTheClipboard) {
  struct Fall {
    const char* name;
    QLocale::Language sprache;
    char sep;
  };
  const Fall faelle[] = {{"German", QLocale::German, ','}, {"English", QLocale::English, '.'}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LocaleScope l(fall.sprache);
    auto f = startForm();
    ASSERT_EQ(f->decimalSeparator(), fall.sep);
    const TZahlformat format{fall.sep, TEinheit::cm, false};
    f->Rechenweg->click();
    auto* kopieren = fenster(*f)->findChild<QPushButton*>(QStringLiteral("Kopieren"));
    ASSERT_NE(kopieren, nullptr);
    // Once at start-up, once for the cone the window followed to.
    for (const char* ecken : {"4", "0"}) {
      typeInto(f->Edit0, ecken);
      f->Berechnung->click();
      settle(*f);
      QGuiApplication::clipboard()->clear();
      kopieren->click();
      const QMimeData* d = QGuiApplication::clipboard()->mimeData();
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(d->hasText());
      ASSERT_TRUE(d->hasHtml());
      EXPECT_EQ(d->text().toStdString(), RechenwegText(f->letzterRechenweg(), status(*f), format));
      EXPECT_EQ(d->html().toStdString(), RechenwegHtml(f->letzterRechenweg(), status(*f), format));
    }
  }
}

// The help shows the README's section with its pictures, the window's among
// them: each one is found, none drawn as a broken image.
TEST(Rechenweg, HelpShowsItsPictures) {
  std::unique_ptr<QTextBrowser> hilfe(Hilfefenster(nullptr));
  QStringList bilder;
  for (QTextBlock b = hilfe->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (const QTextFragment t = it.fragment(); t.charFormat().isImageFormat())
        bilder << t.charFormat().toImageFormat().name();
  EXPECT_TRUE(bilder.contains("docs/screenshots/rechenweg.png")) << bilder.join(' ').toStdString();
  for (const QString& bild : bilder) {
    const QVariant daten = hilfe->loadResource(QTextDocument::ImageResource, QUrl(bild));
    EXPECT_FALSE(QImage::fromData(daten.toByteArray()).isNull()) << bild.toStdString();
  }
}

// The whole text of the start-up body as copied, against the file.
// FUNDAMIRA_FIXTURE_SCHREIBEN=1 writes the file from the program instead.
TEST(Rechenweg, StartUpTextAsInTheFixture) {
  LocaleScope de(QLocale::German);
  auto f = startForm();
  f->Rechenweg->click();
  fenster(*f)->findChild<QPushButton*>(QStringLiteral("Kopieren"))->click();
  const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
  QFile datei(QStringLiteral(FUNDAMIRA_TESTDATEN "/rechenweg_start.txt"));
  if (const char* s = std::getenv("FUNDAMIRA_FIXTURE_SCHREIBEN"); s && *s == '1') {
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(text);
    GTEST_SKIP() << "written: " << datei.fileName().toStdString();
  }
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << datei.fileName().toStdString();
  EXPECT_EQ(text.toStdString(), datei.readAll().toStdString());
}

}  // namespace
}  // namespace fm::test
