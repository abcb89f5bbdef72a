// The Anwendung window in the real window: the worked exercises typed as a
// user types them, through whole passes, and what the window gives back to
// the main window.
#include "app/anwendung_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/netz_fenster.h"
#include "calc/anwendung.h"
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

struct Anwendung : ::testing::Test {
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();
  AnwendungFenster* w = nullptr;

  void SetUp() override {
    f->Anwendung->click();
    settle(*f);
    w = f->anwendungFenster();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
  }
  template <class T = QLineEdit>
  T* feld(const char* name) const {
    auto* e = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  QString text(const char* name) const { return feld(name)->text(); }
  void tippe(const char* name, const QString& t) {
    QLineEdit* e = feld(name);
    e->setFocus();
    e->selectAll();
    // As typed, ³ and € included, which key clicks cannot spell.
    e->insert(t);
    QTest::keyClick(e, Qt::Key_Return);
    settle(*f);
  }
  void enter(QWidget* e) {
    QTest::keyClick(e, Qt::Key_Return);
    settle(*f);
  }
  void waehle(const char* liste, const char* eintrag) {
    auto* l = feld<QComboBox>(liste);
    const int i = l->findText(QString::fromUtf8(eintrag));
    ASSERT_GE(i, 0) << eintrag;
    // As the user picks it from the list.
    l->setCurrentIndex(i);
    emit l->activated(i);
    settle(*f);
  }
  // Cone, r1 12 at the bottom, r2 15, V 10 l, in cm.
  void eimer() {
    typeInto(f->Edit0, "0");
    f->CheckBox3->click();
    f->CheckBox8->click();
    typeInto(f->Edit1, "12");
    typeInto(f->Edit2, "15");
    typeInto(f->Edit8, "10 l");
    enter(f->Edit8);
    ASSERT_EQ(f->Edit3->text(), "17,39") << f->koerper();
  }
};

TEST_F(Anwendung, EveryControlHasItsName) {
  const std::pair<const char*, const char*> namen[] = {
      {"Fuellhoehe", "Füllhöhe"},
      {"Fuellmenge", "Füllmenge"},
      {"AufDeckflaeche", "steht auf der Deckfläche"},
      {"EichstricheAlle", "Eichstriche alle"},
      {"Eichstriche", "Eichstriche"},
      {"Dichte", "Dichte"},
      {"Material", "Material"},
      {"Masse", "Masse"},
      {"Fuellung", "Füllung"},
      {"MasseDerFuellung", "Masse der Füllung"},
      {"AlsVolumenUebernehmen", "Als Volumen übernehmen"},
      {"OffenOben", "offen oben"},
      {"OffenUnten", "offen unten"},
      {"Blechbedarf", "Blechbedarf"},
      {"Verschnitt", "Verschnitt"},
      {"PreisJeQuadratmeter", "Preis je m²"},
      {"Kosten", "Kosten"},
  };
  for (auto [objekt, name] : namen) {
    auto* c = w->findChild<QWidget*>(QString::fromLatin1(objekt));
    ASSERT_NE(c, nullptr) << objekt;
    EXPECT_EQ(c->accessibleName(), QString::fromUtf8(name)) << objekt;
  }
  EXPECT_EQ(w->accessibleName(), "Anwendung");
  EXPECT_EQ(w->windowTitle(), "Anwendung");
  EXPECT_EQ(f->Anwendung->text(), "&Anwendung");
  // Results are read-only text a screen reader reads, with their unit.
  for (const char* r : {"Fuellstand", "MasseDerFuellung", "Blechbedarf", "Kosten"})
    EXPECT_TRUE(feld(r)->isReadOnly()) << r;
  EXPECT_TRUE(feld<QPlainTextEdit>("Eichstriche")->isReadOnly());
}

TEST_F(Anwendung, TheBucket) {
  eimer();
  tippe("Fuellmenge", "5 l");
  EXPECT_EQ(text("Fuellhoehe"), "9,65 cm");
  EXPECT_NEAR(w->fuellhoehe(), 9.65, 0.005);

  tippe("EichstricheAlle", "1 l");
  const QStringList zeilen = feld<QPlainTextEdit>("Eichstriche")->toPlainText().split(u'\n');
  ASSERT_EQ(zeilen.size(), 11) << zeilen.join(u'\n').toStdString();
  EXPECT_EQ(zeilen[0], "Menge\tHöhe\tentlang hs");
  EXPECT_EQ(zeilen[1], "1 l\t2,14 cm\t2,18 cm");
  EXPECT_EQ(zeilen[2], "2 l\t4,17 cm\t4,23 cm");
  EXPECT_EQ(zeilen[3], "3 l\t6,08 cm\t6,17 cm");
  EXPECT_EQ(zeilen[10], "10 l\t17,39 cm\t17,65 cm");
  ASSERT_EQ(w->marken().size(), 10u);
  EXPECT_EQ(w->marken().front().text, "1 l");

  feld<QCheckBox>("OffenOben")->click();
  settle(*f);
  EXPECT_EQ(text("Blechbedarf"), "1949,58 cm²");
  EXPECT_TRUE(w->ohneDeckflaeche());
  EXPECT_FALSE(w->ohneGrundflaeche());

  // More than it holds: said in the window, no error box.
  tippe("Fuellmenge", "12 l");
  EXPECT_TRUE(text("Fuellstand").startsWith("passt nicht hinein"))
      << text("Fuellstand").toStdString();
  EXPECT_TRUE(text("Fuellstand").contains("10,00 l"));
  EXPECT_EQ(text("Fuellhoehe"), "");
  EXPECT_TRUE(std::isnan(w->fuellhoehe()));
}

TEST_F(Anwendung, TurnedOverTheTopIsTheBottom) {
  eimer();
  feld<QCheckBox>("AufDeckflaeche")->click();
  tippe("Fuellmenge", "5 l");
  // The wide base at the bottom: 5 l stand lower.
  const double x = w->fuellhoehe();
  EXPECT_LT(x, 9.65);
  EXPECT_GT(x, 0);
  feld<QCheckBox>("OffenOben")->click();
  settle(*f);
  EXPECT_TRUE(w->ohneGrundflaeche()) << "its top is the a1 base";
}

TEST_F(Anwendung, SteelAndItsMass) {
  typeInto(f->Edit1, "6");
  typeInto(f->Edit2, "4");
  typeInto(f->Edit3, "5");
  enter(f->Edit3);
  ASSERT_EQ(f->Edit8->text(), "126,67");
  waehle("Material", "Eisen/Stahl");
  EXPECT_EQ(text("Dichte"), "7,85 g/cm³");
  EXPECT_EQ(text("Masse"), "994,33 g");
  // The filling at water's density, the whole vessel while no fill is set.
  EXPECT_TRUE(text("MasseDerFuellung").startsWith("126,67 g"))
      << text("MasseDerFuellung").toStdString();

  tippe("Dichte", "2700 kg/m³");
  EXPECT_EQ(text("Masse"), "342,00 g");
}

TEST_F(Anwendung, TheMaterialShownAppliesWhenChosenAgain) {
  ASSERT_EQ(feld<QComboBox>("Material")->currentText(), "Wasser");
  const std::string wasser = text("Dichte").toStdString();
  tippe("Dichte", "7,85 g/cm³");
  ASSERT_EQ(text("Masse").toStdString(), "669,87 g");
  waehle("Material", "Wasser");
  EXPECT_EQ(text("Dichte").toStdString(), wasser);
  EXPECT_EQ(text("Masse").toStdString(), "85,33 g");
}

TEST_F(Anwendung, AMassBecomesTheGivenVolume) {
  typeInto(f->Edit1, "6");
  typeInto(f->Edit2, "4");
  enter(f->Edit2);
  waehle("Material", "Eisen/Stahl");
  tippe("Masse", "2 kg");
  feld<QPushButton>("AlsVolumenUebernehmen")->click();
  settle(*f);
  EXPECT_TRUE(f->CheckBox8->isChecked());
  EXPECT_FALSE(f->CheckBox3->isChecked()) << "V replaces h";
  EXPECT_EQ(f->Feld->caption(), "a1,a2 und V") << f->koerper();
  // 2000 g / 7,85 g/cm³ = 254,78 cm³; h = 3V / (a1² + a1 a2 + a2²).
  EXPECT_EQ(f->Edit8->text(), "254,78");
  EXPECT_EQ(f->Edit3->text(), "10,06");
  EXPECT_EQ(text("Masse"), "2,00 kg");
}

TEST_F(Anwendung, CostOfTheSheet) {
  eimer();
  feld<QCheckBox>("OffenOben")->click();
  tippe("Verschnitt", "10 %");
  tippe("PreisJeQuadratmeter", "20 €/m²");
  // 1949,58 cm² · 1,1 = 2144,54 cm² = 0,2145 m², at 20 €/m².
  EXPECT_EQ(text("Blechbedarf"), "1949,58 cm²");
  EXPECT_EQ(text("ZuKaufen"), "2144,54 cm² = 0,21 m²");
  EXPECT_EQ(text("Kosten"), "4,29 €");
}

// A pass without a body leaves the window without one, and says so; bad
// input is said where its result would be, never in a box.
TEST_F(Anwendung, NoBodyAndBadInput) {
  tippe("Fuellmenge", "5 cm");
  EXPECT_EQ(text("Fuellstand"), "'5 cm' ist kein Volumen.");
  tippe("Dichte", "schwer");
  EXPECT_FALSE(text("Masse").endsWith(" g"));
  BoxRecorder boxes;
  typeInto(f->Edit1, "-3");
  enter(f->Edit1);
  EXPECT_FALSE(f->koerper().KoerperGefunden) << f->koerper();
  EXPECT_TRUE(text("Fuellstand").contains(u"Körper")) << text("Fuellstand").toStdString();
  EXPECT_EQ(text("Blechbedarf"), "kein Körper");
  EXPECT_EQ(text("MasseDerFuellung"), "kein Körper");
}

// What the window hands on: the ring while it is open, the marks and the
// open top to the net, at every pass.
TEST_F(Anwendung, TheRingAndTheNetFollowIt) {
  eimer();
  const int passes = f->passes();
  tippe("Fuellhoehe", "10");
  EXPECT_EQ(f->passes(), passes) << "a fill only redraws";
  EXPECT_EQ(text("Fuellmenge"), "5,21 l");
  tippe("EichstricheAlle", "2 l");
  feld<QCheckBox>("OffenOben")->click();
  f->Netz->click();
  settle(*f);
  NetzFenster* netz = f->netzFenster();
  ASSERT_NE(netz, nullptr);
  auto* haken = netz->findChild<QCheckBox*>(QStringLiteral("EichstricheAufDemNetz"));
  ASSERT_NE(haken, nullptr);
  EXPECT_TRUE(haken->isEnabled());
  haken->click();
  settle(*f);
  EXPECT_EQ(netz->netz().striche.size(), 5u);
  // The net shows the bucket turned over (r2 > r1), its lid at the bottom.
  auto flaechen = [&] {
    int n = 0;
    for (const TNetzteil& t : netz->netz().teile)
      n += t.art == TTeilArt::Grundflaeche || t.art == TTeilArt::Deckflaeche;
    return n;
  };
  EXPECT_EQ(flaechen(), 1) << "no lid";
  feld<QCheckBox>("OffenOben")->click();
  settle(*f);
  EXPECT_EQ(flaechen(), 2);

  // A new body: the marks follow it.
  typeInto(f->Edit8, "8 l");
  enter(f->Edit8);
  EXPECT_EQ(netz->netz().striche.size(), 4u);
  w->close();
  settle(*f);
  EXPECT_EQ(netz->netz().striche.size(), 4u) << "the net keeps them";
}

// Like the drawing and the net, the window follows only passes that
// computed a body: a refused pass leaves the last body, any other says why
// there is none.
TEST_F(Anwendung, OnlyPassesThatComputeABodyChangeIt) {
  struct Fall {
    const char* name;
    ui::Edit* feld;
    const char* text;
    QCheckBox* haken;  // clicked after typing
    QCheckBox* weg;    // and this one unticked
    bool bleibt;
  };
  BoxRecorder boxen;
  const Fall faelle[] = {
      {"four ticks, s typed", f->Edit5, "100", f->CheckBox5, nullptr, true},
      {"unreadable text", f->Edit5, "abc", nullptr, nullptr, true},
      {"dependent givens", f->Edit6, "100", f->CheckBox6, f->CheckBox2, false},
      {"negative given", f->Edit3, "-4", nullptr, nullptr, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (QCheckBox* c : {f->CheckBox1, f->CheckBox2, f->CheckBox3})
      if (!c->isChecked()) c->click();
    for (QCheckBox* c : {f->CheckBox5, f->CheckBox6})
      if (c->isChecked()) c->click();
    typeInto(f->Edit5, "5");
    typeInto(f->Edit1, "8");
    typeInto(f->Edit2, "3");
    typeInto(f->Edit3, "4");
    enter(f->Edit3);
    const QString bedarf = text("Blechbedarf");
    ASSERT_TRUE(bedarf.endsWith(u"cm²")) << bedarf.toStdString();

    typeInto(fall.feld, QString::fromUtf8(fall.text));
    if (fall.haken) fall.haken->click();
    if (fall.weg) fall.weg->click();
    enter(f->Edit3);
    if (fall.bleibt) {
      EXPECT_EQ(text("Blechbedarf"), bedarf) << f->Feld->caption().toStdString();
    } else {
      EXPECT_EQ(text("Blechbedarf"), "kein Körper") << f->koerper();
      // Why, as the net says it.
      EXPECT_TRUE(text("Fuellstand").contains(u"Körper")) << text("Fuellstand").toStdString();
      EXPECT_TRUE(text("Fuellstand").contains(u"hängen zusammen") ||
                  text("Fuellstand").contains(u"negativ"))
          << text("Fuellstand").toStdString();
    }
  }
}

// Over the drawing, it leaves every input free: the column beside it and
// the rows of α, β, H and the unit under it.
TEST_F(Anwendung, LeavesEveryInputFree) {
  const QRect fenster = w->frameGeometry();
  for (QWidget* e : f->findChildren<QWidget*>()) {
    if (e->window() != f.get()) continue;
    if (!qobject_cast<ui::Edit*>(e) && !qobject_cast<QCheckBox*>(e) && e != f->Einheit) continue;
    const QRect r(e->mapToGlobal(QPoint(0, 0)), e->size());
    EXPECT_FALSE(fenster.intersects(r)) << e->objectName().toStdString() << " under the window";
  }
}

// The program closed with a field still being edited: the field's end of
// editing must not reach the window as it goes (the sanitizer build sees it).
TEST_F(Anwendung, ClosingWhileAFieldIsEdited) {
  eimer();
  tippe("EichstricheAlle", "1 l");
  QLineEdit* e = feld("Fuellmenge");
  w->activateWindow();
  e->setFocus();
  e->insert(QStringLiteral("5"));
  f.reset();
  SUCCEED();
}

TEST_F(Anwendung, TheContextMenuOpensItToo) {
  w->close();
  settle(*f);
  auto* a = f->findChild<QAction*>(QStringLiteral("AnwendungZeigen"));
  ASSERT_NE(a, nullptr);
  a->trigger();
  settle(*f);
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace fm::test
