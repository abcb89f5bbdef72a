// Practice in the real window: exercises drawn by sheet number, answers
// checked with their hints, the solution, the exercise taken over into the
// main window, and the worksheet saved.
#include "app/ueben_fenster.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/anwendung_fenster.h"
#include "calc/anwendung.h"
#include "calc/aufgabe.h"
#include "gui/form_fixture.h"
#include "pass/loesung.h"

namespace fm::test {
namespace {

// Numbers as a pupil types them: no thousands separator.
QString Zahl(double x, int stellen) {
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(x, 'f', stellen);
}

struct Ueben : ::testing::Test {
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();
  UebenFenster* w = nullptr;

  void SetUp() override {
    f->Ueben->click();
    settle(*f);
    w = f->uebenFenster();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
  }
  template <class T = QLineEdit>
  T* teil(const QString& name) const {
    auto* t = w->findChild<T*>(name);
    EXPECT_NE(t, nullptr) << name.toStdString();
    return t;
  }
  QLineEdit* antwort(const char* symbol) const {
    return teil(QStringLiteral("Antwort_") + QString::fromUtf8(symbol));
  }
  // The first exercise of a level that fits, by sheet.
  template <class P>
  std::pair<std::uint64_t, int> suche(int stufe, P passt) {
    for (std::uint64_t blatt = 1; blatt < 500; ++blatt)
      for (int nr = 0; nr < 6; ++nr)
        if (passt(AufgabeZiehen(blatt, stufe, nr))) return {blatt, nr};
    ADD_FAILURE() << "no such exercise";
    return {1, 0};
  }
};

TEST_F(Ueben, EveryControlHasItsName) {
  const std::pair<const char*, const char*> namen[] = {
      {"Stufe", "Stufe"},
      {"Blattnummer", "Blattnummer"},
      {"Aufgabe", "Aufgabe"},
      {"Figur", "Figur"},
      {"Pruefen", "Prüfen"},
      {"LoesungZeigen", "Lösung zeigen"},
      {"NeueAufgabe", "Neue Aufgabe"},
      {"Ergebnis", "Ergebnis"},
  };
  for (auto [objekt, name] : namen) {
    auto* c = w->findChild<QWidget*>(QString::fromLatin1(objekt));
    ASSERT_NE(c, nullptr) << objekt;
    EXPECT_EQ(c->accessibleName(), QString::fromUtf8(name)) << objekt;
  }
  // The answer edits by their quantity.
  for (const TMass& m : w->aufgabe().gefragt) {
    const QString symbol = QString::fromStdString(Symbol(m, w->aufgabe().ecken == 0));
    EXPECT_EQ(antwort(symbol.toUtf8().constData())->accessibleName(), symbol);
  }
  EXPECT_EQ(f->Ueben->text(), "&Üben");
}

// The sheet number decides the exercise: the same on every machine.
TEST_F(Ueben, TheSheetNumberDecides) {
  auto* blatt = teil(QStringLiteral("Blattnummer"));
  blatt->setText(QStringLiteral("4711"));
  emit blatt->editingFinished();
  const Aufgabe a = AufgabeZiehen(4711, 1, 0);
  EXPECT_EQ(w->aufgabe().text, a.text);
  EXPECT_TRUE(teil<QPlainTextEdit>(QStringLiteral("Aufgabe"))
                  ->toPlainText()
                  .contains(QString::fromStdString(a.text)));
  teil<QPushButton>(QStringLiteral("NeueAufgabe"))->click();
  EXPECT_EQ(w->aufgabe().text, AufgabeZiehen(4711, 1, 1).text);
  auto* stufe = teil<QComboBox>(QStringLiteral("Stufe"));
  stufe->setCurrentIndex(2);
  emit stufe->activated(2);
  EXPECT_EQ(w->aufgabe().text, AufgabeZiehen(4711, 3, 0).text);
}

// A cone frustum asked V in l: the answers a pupil gives, and what the
// window says to each.
TEST_F(Ueben, AnswersAndTheirHints) {
  const auto [blatt, nr] = suche(2, [](const Aufgabe& a) {
    return a.ecken == 0 && a.loesung.size() == 1 && !a.gefragt.empty() &&
           a.gefragt[0].groesse == nr::V && a.gefragt[0].liter;
  });
  w->ziehen(2, blatt, nr);
  const double v = w->aufgabe().antworten[0][0];
  auto zahl = [](double x) { return Zahl(x, 2); };
  struct Fall {
    const char* name;
    QString antwort;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"two decimals", zahl(v) + QStringLiteral(" l"), "richtig"},
      {"in cm³", Zahl(v * 1000, 0) + QStringLiteral(" cm³"), "richtig"},
      {"bare, in the asked unit", zahl(v), "richtig"},
      {"diameter taken as radius", zahl(4 * v) + QStringLiteral(" l"), "Radius"},
      {"cm³ written as l", Zahl(v * 1000, 0) + QStringLiteral(" l"), "cm³"},
      {"far off", zahl(3 * v), "leider falsch"},
  };
  auto* v_ = antwort("V");
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    v_->setText(fall.antwort);
    teil<QPushButton>(QStringLiteral("Pruefen"))->click();
    EXPECT_TRUE(w->hinweis(0).contains(QString::fromUtf8(fall.hinweis)))
        << fall.antwort.toStdString() << ": " << w->hinweis(0).toStdString();
  }
  // Every answer right: the count says so.
  const Aufgabe& a = w->aufgabe();
  for (std::size_t j = 0; j < a.gefragt.size(); ++j)
    antwort(Symbol(a.gefragt[j], true).c_str())->setText(Zahl(a.antworten[0][j], 3));
  QTest::keyClick(v_, Qt::Key_Return);
  EXPECT_EQ(teil(QStringLiteral("Ergebnis"))->text(),
            QStringLiteral("%1 von %1 richtig").arg(a.gefragt.size()));
}

TEST_F(Ueben, TheSolutionWithItsRechenweg) {
  teil<QPushButton>(QStringLiteral("LoesungZeigen"))->click();
  auto* l = teil<QPlainTextEdit>(QStringLiteral("Loesung"));
  EXPECT_TRUE(l->isVisible());
  const QString t = l->toPlainText();
  EXPECT_TRUE(t.startsWith(u"Lösung")) << t.toStdString();
  EXPECT_TRUE(t.contains(u"Rechenweg")) << t.toStdString();
  EXPECT_TRUE(t.contains(u" cm")) << t.toStdString();
  // The answers and each asked quantity's steps of the solution record.
  const TAufgabenLoesung loesung = AufgabeLoesen(w->aufgabe());
  for (const TGefragtLoesung& g : loesung.gefragt) {
    EXPECT_TRUE(t.contains(QString::fromStdString(Antwortzeile(g, 0)))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Rechenweg für ") + QString::fromStdString(g.symbol)))
        << t.toStdString();
    for (const std::string& z : g.rechenweg)
      EXPECT_TRUE(t.contains(QString::fromStdString(z))) << z;
  }
}

// Taken over: the main window computes the same body.
TEST_F(Ueben, TakenOverIntoTheMainWindow) {
  const auto [blatt, nr] = suche(1, [](const Aufgabe& a) {
    return a.loesung.size() == 1 && a.gefragt[0].groesse == nr::V && !a.gefragt[0].liter &&
           a.grundeinheit == TEinheit::cm;
  });
  w->ziehen(1, blatt, nr);
  teil<QPushButton>(QStringLiteral("InDasHauptfenster"))->click();
  settle(*f);
  const Aufgabe& a = w->aufgabe();
  EXPECT_EQ(f->Edit0->text(), QString::number(a.ecken));
  EXPECT_TRUE(f->koerper().KoerperGefunden) << f->koerper();
  EXPECT_EQ(f->Edit8->text(), Zahl(a.antworten[0][0], 2)) << a.text;
  int haken = 0;
  for (QCheckBox* c : {f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4, f->CheckBox5,
                       f->CheckBox6, f->CheckBox7, f->CheckBox8, f->CheckBox9, f->CheckBox10,
                       f->CheckBox12, f->CheckBox13, f->CheckBox14})
    haken += c->isChecked();
  EXPECT_EQ(haken, 3);
}

// Level 3 on the body in use: each kind answered with its unit and with
// its typical slip, its working in the solution, and its given taken over
// into the Anwendung window beside the body.
TEST_F(Ueben, FillingsMassesAndDensities) {
  struct Fall {
    int gefragt;
    const char* einheit;  // of the right answer as typed
    double faktor;        // of the slip
    const char* hinweis;
    const char* weg;   // in the solution
    const char* feld;  // of the Anwendung window that takes the given
  };
  const Fall faelle[] = {
      {nr::FUELLHOEHE, " cm", 10, "leider falsch", "Füllhöhe x =", "Fuellmenge"},
      {nr::FUELLMENGE, "", 1.01, "zu früh gerundet", "Füllmenge = x / 3", "Fuellhoehe"},
      {nr::MASSE, "", 1000, "g und kg verwechselt?", "Masse = Dichte · V", "Dichte"},
      {nr::DICHTE, " g/cm³", 1000, "leider falsch", "Dichte = Masse / V", "Masse"},
  };
  for (const Fall& fall : faelle) {
    const auto [blatt, nr] = suche(3, [&](const Aufgabe& a) {
      return a.loesung.size() == 1 && a.gefragt.back().groesse == fall.gefragt &&
             (fall.gefragt != nr::MASSE || a.gefragt.back().kilogramm);
    });
    w->ziehen(3, blatt, nr);
    const Aufgabe& a = w->aufgabe();
    SCOPED_TRACE(a.text);
    const std::size_t j = a.gefragt.size() - 1;
    const TMass& m = a.gefragt[j];
    const std::string symbol = Symbol(m, a.ecken == 0);
    QLineEdit* e = antwort(symbol.c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->accessibleName(), QString::fromStdString(symbol));
    const double x = a.antworten[0][j];
    e->setText(Zahl(x, 3) + QString::fromUtf8(fall.einheit));
    teil<QPushButton>(QStringLiteral("Pruefen"))->click();
    EXPECT_EQ(w->hinweis(j), QStringLiteral("richtig")) << e->text().toStdString();
    e->setText(Zahl(x * fall.faktor, 3));
    teil<QPushButton>(QStringLiteral("Pruefen"))->click();
    EXPECT_TRUE(w->hinweis(j).contains(QString::fromUtf8(fall.hinweis)))
        << e->text().toStdString() << ": " << w->hinweis(j).toStdString();

    teil<QPushButton>(QStringLiteral("LoesungZeigen"))->click();
    EXPECT_TRUE(teil<QPlainTextEdit>(QStringLiteral("Loesung"))
                    ->toPlainText()
                    .contains(QString::fromUtf8(fall.weg)));

    teil<QPushButton>(QStringLiteral("InDasHauptfenster"))->click();
    settle(*f);
    EXPECT_TRUE(f->koerper().KoerperGefunden) << f->koerper();
    AnwendungFenster* anw = f->anwendungFenster();
    ASSERT_NE(anw, nullptr);
    EXPECT_TRUE(anw->isVisible());
    const TAngabe& g = a.gegeben.back();
    auto* feld = anw->findChild<QLineEdit*>(QString::fromLatin1(fall.feld));
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text(), QString::fromStdString(Wertangabe(g.wert, g.mass)));
    // The window computes what was asked from it.
    if (fall.gefragt == nr::FUELLHOEHE) {
      // As a share of the height: a given in mm turns the main window to mm.
      EXPECT_NEAR(anw->fuellhoehe() / f->koerper().h, x / a.loesung[0][nr::H], 1e-12);
    }
    if (fall.gefragt == nr::MASSE) {
      EXPECT_EQ(anw->findChild<QLineEdit*>(QStringLiteral("Masse"))->text(),
                QString::fromStdString(MasseText(x * 1000, ',')));
    }
  }
}

TEST_F(Ueben, TheWorksheetIsSaved) {
  QTemporaryDir ordner;
  DialogStubs dialoge;
  const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
  dialoge.datei = [&](const QString&, const QStringList&) { return pfad; };
  teil<QPushButton>(QStringLiteral("Arbeitsblatt"))->click();
  EXPECT_EQ(dialoge.dateiFragen, 1);
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_TRUE(datei.readAll().startsWith("%PDF-"));
}

// Closed with the sheet number still being edited: nothing reaches the
// window as it goes.
TEST_F(Ueben, ClosingWhileTheSheetNumberIsEdited) {
  QLineEdit* e = teil(QStringLiteral("Blattnummer"));
  w->activateWindow();
  e->setFocus();
  e->insert(QStringLiteral("7"));
  f.reset();
  SUCCEED();
}

TEST_F(Ueben, TheContextMenuOpensItToo) {
  w->close();
  settle(*f);
  auto* a = f->findChild<QAction*>(QStringLiteral("UebenZeigen"));
  ASSERT_NE(a, nullptr);
  a->trigger();
  settle(*f);
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace fm::test
