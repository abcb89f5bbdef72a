// The body's unit in the real window: typed units, the unit list, the
// cone's diameters and the litres, each through whole passes.
#include <QComboBox>
#include <QLineEdit>
#include <array>

#include "calc/einheit.h"
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

struct EinheitFenster : ::testing::Test {
  // Declared before the form, so that the decimal comma holds from the form's creation until after
  // its destruction; members are destroyed in reverse order.
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();

  void enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
    settle(*f);
  }
  // As the user picks it from the list.
  void waehle(TEinheit e) {
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for the user's own choice,
    // so it is emitted by hand. A failed ASSERT leaves only this function, not the test that
    // called it.
    const int i = f->Einheit->findText(QString::fromLatin1(Einheitname(e)));
    ASSERT_GE(i, 0);
    f->Einheit->setCurrentIndex(i);
    emit f->Einheit->activated(i);
    settle(*f);
  }
  // The position in the result is the edit's number: [1] is Edit1. Edit11 to Edit13 are left out.
  std::vector<std::string> edits() const {
    std::vector<std::string> t;
    for (ui::Edit* e : {f->Edit0, f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6,
                        f->Edit7, f->Edit8, f->Edit9, f->Edit10})
      t.push_back(e->text().toStdString());
    return t;
  }
  std::string liter() const { return f->Liter->text().toStdString(); }
  static std::string text(const ui::Edit* e) { return e->text().toStdString(); }
};

TEST_F(EinheitFenster, StartsInCmWithTheLitres) {
  EXPECT_EQ(f->Einheit->currentText(), "cm");
  EXPECT_EQ(f->einheit(), TEinheit::cm);
  EXPECT_FALSE(f->Durchmesser->isEnabled()) << "diameters are the cone's";
  EXPECT_TRUE(f->Liter->isReadOnly());
  // cm³ are ml.
  EXPECT_EQ(f->Liter->text(), "V = " + f->Edit8->text() + " ml") << f->koerper();
}

TEST_F(EinheitFenster, MixedUnitsEndInCm) {
  typeInto(f->Edit1, "1,2 m");
  typeInto(f->Edit2, "80 cm");
  typeInto(f->Edit3, "45 cm");
  enter(f->Edit3);
  EXPECT_EQ(f->Feld->caption(), "a1,a2 und h gegeben");
  EXPECT_EQ(f->Edit1->text(), "120,00");
  EXPECT_EQ(f->Edit2->text(), "80,00");
  EXPECT_EQ(f->Edit3->text(), "45,00");
  // A square frustum: 45 / 3 * (120² + 120 * 80 + 80²) = 15 * 30400 = 456000 cm³. From there the
  // litres are 456, shown in l and no longer in ml.
  EXPECT_EQ(f->Edit8->text(), "456000,00");
  EXPECT_EQ(f->Einheit->currentText(), "cm");
  EXPECT_EQ(f->Liter->text(), "V = 456,00 l");
}

TEST_F(EinheitFenster, ASmallerUnitTypedSwitchesTheList) {
  // A body that m can show.
  typeInto(f->Edit1, "120");
  typeInto(f->Edit2, "80");
  typeInto(f->Edit3, "45");
  enter(f->Edit3);
  // In m this body reads 1,20, 0,80 and 0,45 with V = 0,456, so nothing falls to 0,00 and the list
  // accepts the unit. The start body would be refused.
  waehle(TEinheit::m);
  ASSERT_EQ(f->Einheit->currentText(), "m");
  // Without a unit the 1,2 counts in the list's m. The cm typed for h is smaller and takes over
  // the list, so a1 has to come out as 120.
  typeInto(f->Edit1, "1,2");
  typeInto(f->Edit3, "45 cm");
  enter(f->Edit3);
  EXPECT_EQ(f->Einheit->currentText(), "cm");
  EXPECT_EQ(f->Edit1->text(), "120,00");
  EXPECT_EQ(f->Edit3->text(), "45,00");
}

TEST_F(EinheitFenster, TheListConvertsEveryValue) {
  const std::vector<std::string> cm = edits();
  const double v = f->koerper().V;
  const QString liter = f->Liter->text();
  waehle(TEinheit::mm);
  EXPECT_EQ(f->Edit1->text(), "80,00");
  // The body is held in the chosen unit, not in a fixed one: lengths grow by 10 from cm to mm, V
  // by 10³. Any test that compares bodies must do so in the same unit.
  EXPECT_DOUBLE_EQ(f->koerper().V, v * 1000);
  EXPECT_EQ(f->Liter->text(), liter) << "the same body";
  waehle(TEinheit::cm);
  EXPECT_EQ(edits(), cm);
  // LE keeps the numbers and has no litres.
  waehle(TEinheit::LE);
  EXPECT_EQ(edits(), cm);
  EXPECT_EQ(f->Liter->text(), "");
}

// A unit that would show a value of the body as 0,00 is refused: the list
// goes back and nothing changes.
struct Abgelehnt {
  TEinheit einheit;
  const char* box;
};

TEST_F(EinheitFenster, AUnitThatCannotShowTheBodyIsRefused) {
  // The start body has a1 = 8 cm and V = 85,3333 cm³. In km a1 is already too small; in m it is
  // still 0,08, so the box names V instead. That a2 is truly 0 rules out no unit.
  const Abgelehnt faelle[] = {
      {TEinheit::km,
       "In km würde a1 = 0,00008 km als 0,00 angezeigt. Passend sind hier mm, cm, dm und Zoll."},
      {TEinheit::m,
       "In m würde V = 0,0000853333 m³ als 0,00 angezeigt. Passend sind hier mm, cm, dm und "
       "Zoll."},
  };
  const std::vector<std::string> vorher = edits();
  const double v = f->koerper().V;
  for (const Abgelehnt& fall : faelle) {
    SCOPED_TRACE(Einheitname(fall.einheit));
    // A new recorder for each case, so that exactly one box belongs to the choice just made.
    BoxRecorder boxes;
    waehle(fall.einheit);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0].toStdString(), fall.box);
    EXPECT_EQ(f->Einheit->currentText(), "cm");
    EXPECT_EQ(f->einheit(), TEinheit::cm);
    EXPECT_EQ(edits(), vorher);
    // Exact equality on purpose: converting to the refused unit and back could change the last
    // digits.
    EXPECT_EQ(f->koerper().V, v) << f->koerper();
    EXPECT_EQ(liter(), "V = 85,33 ml");
  }
  // cm again: still the start body.
  waehle(TEinheit::cm);
  EXPECT_EQ(edits(), vorher);
  EXPECT_EQ(liter(), "V = 85,33 ml");
}

TEST_F(EinheitFenster, ZollAndBackKeepsEveryDigit) {
  const std::vector<std::string> cm = edits();
  const TKoerper vorher = f->koerper();
  waehle(TEinheit::Zoll);
  // 4 cm / 2,54 = 1,5748, shown as 1,57. Read back, that would be 3,9878 cm, and the litres and
  // the way back to cm would be off.
  EXPECT_EQ(text(f->Edit3), "1,57");
  EXPECT_EQ(liter(), "V = 85,33 ml") << f->koerper();
  // A redraw reads no rounded edit back.
  f->resize(f->width() - 8, f->height());
  // The resize must really cause a pass; without one the litres below would prove nothing.
  EXPECT_GE(settle(*f), 1);
  EXPECT_EQ(liter(), "V = 85,33 ml") << f->koerper();
  waehle(TEinheit::cm);
  EXPECT_EQ(edits(), cm) << f->koerper();
  EXPECT_EQ(f->koerper().V, vorher.V);
  EXPECT_EQ(f->koerper().h, vorher.h);
}

TEST_F(EinheitFenster, EnterTakesTheEditsAsShown) {
  waehle(TEinheit::Zoll);
  // The counterpart to a mere change of unit: Enter reads the rounded 1,57, and 1,57 * 2,54 =
  // 3,9878 gives the 3,99 below.
  enter(f->Edit3);
  // h is now 1,57 Zoll as typed.
  waehle(TEinheit::cm);
  EXPECT_EQ(text(f->Edit3), "3,99") << f->koerper();
}

TEST_F(EinheitFenster, AConeThroughZollToDmKeepsItsLitres) {
  typeInto(f->Edit0, "0");
  typeInto(f->Edit1, "6");
  typeInto(f->Edit2, "100");
  typeInto(f->Edit3, "1");
  enter(f->Edit3);
  // V = π / 3 * 1 * (6² + 6 * 100 + 100²) = 11138 cm³. The flat cone makes rounding visible: h is
  // 0,39 in Zoll, and reading that back would give about 11,03 l.
  ASSERT_EQ(liter(), "V = 11,14 l") << f->koerper();
  const std::vector<std::string> cm = edits();
  const QString status = f->Feld->caption();
  waehle(TEinheit::Zoll);
  EXPECT_EQ(liter(), "V = 11,14 l") << f->koerper();
  EXPECT_EQ(f->Feld->caption(), status) << "not \"Kegel\" from the edits' changes";
  waehle(TEinheit::dm);
  EXPECT_EQ(liter(), "V = 11,14 l") << f->koerper();
  EXPECT_EQ(text(f->Edit1), "0,60");
  EXPECT_EQ(text(f->Edit2), "10,00");
  EXPECT_EQ(text(f->Edit3), "0,10");
  waehle(TEinheit::cm);
  EXPECT_EQ(edits(), cm);
}

TEST_F(EinheitFenster, WhatWasTypedStaysTyped) {
  typeInto(f->Edit3, "5");
  waehle(TEinheit::mm);
  // The text has no decimals because no pass has taken it: the pending 5 is only multiplied by 10.
  // The body keeps h = 4 cm until Enter, hence the old litres.
  EXPECT_EQ(text(f->Edit3), "50") << "converted, not yet taken";
  EXPECT_EQ(liter(), "V = 85,33 ml");
  enter(f->Edit3);
  // 80² * 50 / 3 = 106666,67 mm³, which the edit shows rounded to a whole number.
  EXPECT_EQ(text(f->Edit8), "106667,00") << f->koerper();
}

TEST_F(EinheitFenster, ABucketByItsDiameters) {
  typeInto(f->Edit0, "0");
  f->Berechnung->click();
  settle(*f);
  ASSERT_TRUE(f->Durchmesser->isEnabled());
  const QString r1 = f->Edit1->text();
  f->Durchmesser->click();
  settle(*f);
  EXPECT_EQ(f->Gs1->caption(), "d1");
  EXPECT_EQ(f->Gs2->caption(), "d2");
  EXPECT_EQ(f->Edit1->text(), "16,00") << "r1 " << r1.toStdString() << " shown as diameter";
  // a1, a2, V given.
  f->CheckBox3->click();
  f->CheckBox8->click();
  typeInto(f->Edit1, "24");
  typeInto(f->Edit2, "30");
  typeInto(f->Edit8, "10 l");
  enter(f->Edit8);
  // The edits hold diameters, the formula needs the radii 12 and 15: h = 3 * 10000 / (π * (144 +
  // 180 + 225)) = 17,39. The 10 l count as 10000 cm³.
  EXPECT_EQ(f->Edit3->text(), "17,39") << f->koerper();
  EXPECT_EQ(f->Edit1->text(), "24,00");
  // The body holds the radius even while the edit shows the diameter.
  EXPECT_EQ(f->koerper().a1, 12);
  EXPECT_EQ(f->Liter->text(), "V = 10,00 l");
  // Leaving cone mode unticks nothing, but shows a1 and a2.
  typeInto(f->Edit0, "4");
  f->Berechnung->click();
  settle(*f);
  EXPECT_EQ(f->Gs1->caption(), "a&1");
  EXPECT_FALSE(f->Durchmesser->isEnabled());
  EXPECT_TRUE(f->Durchmesser->isChecked());
}

// Ticking "Durchmesser" is a change of view, as the choice of unit is: the
// diameters are twice the radii as computed, and nothing rounded is read
// back.
struct DurchmesserFall {
  const char* name;
  // In the order r1, r2, h, as typed in cm; the test types them in another order.
  std::array<const char*, 3> r1r2h;
  TEinheit einheit;  // chosen before the tick
  const char* d1;    // shown after the tick
};

TEST_F(EinheitFenster, TickingDurchmesserThereAndBackKeepsEveryDigit) {
  // r1 = 3,7634 gives d1 = 7,5268, shown as 7,53; twice the shown 3,76 would be 7,52. In Zoll r1 =
  // 6 / 2,54 = 2,3622 and d1 = 4,7244, where reading 4,72 back would lose the digits after 2,36.
  const DurchmesserFall faelle[] = {
      {"r1 typed with four decimals", {"3,7634", "5", "10"}, TEinheit::cm, "7,53"},
      {"cone in Zoll", {"6", "10", "7"}, TEinheit::Zoll, "4,72"},
  };
  for (const DurchmesserFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A fresh window, so that neither the unit nor the ticks of the case before carry over.
    f = startForm();
    typeInto(f->Edit0, "0");
    enter(f->Edit0);
    // r1 last: leaving its edit is a pass, which would round it.
    typeInto(f->Edit2, fall.r1r2h[1]);
    typeInto(f->Edit3, fall.r1r2h[2]);
    typeInto(f->Edit1, fall.r1r2h[0]);
    enter(f->Edit1);
    ASSERT_EQ(f->Gs1->caption(), "r1");
    const std::vector<std::string> cm = edits();
    if (fall.einheit != TEinheit::cm) waehle(fall.einheit);
    const std::vector<std::string> vorher = edits();
    // Taken after the unit was chosen, so that the exact comparisons below are in one unit.
    const TKoerper k = f->koerper();
    const std::string status = f->Feld->caption().toStdString();
    f->Durchmesser->click();
    settle(*f);
    EXPECT_EQ(f->Gs1->caption(), "d1");
    EXPECT_EQ(text(f->Edit1), fall.d1) << f->koerper();
    EXPECT_EQ(f->koerper().V, k.V) << f->koerper();
    EXPECT_EQ(f->Feld->caption().toStdString(), status);
    f->Durchmesser->click();
    settle(*f);
    EXPECT_EQ(f->Gs1->caption(), "r1");
    EXPECT_EQ(edits(), vorher) << f->koerper();
    EXPECT_EQ(f->koerper().a1, k.a1);
    EXPECT_EQ(f->koerper().V, k.V);
    // The unit it was typed in shows it as typed.
    if (fall.einheit != TEinheit::cm) waehle(TEinheit::cm);
    EXPECT_EQ(edits(), cm) << f->koerper();
  }
}

TEST_F(EinheitFenster, AfterTheTickEnterTakesTheEditsAsShown) {
  typeInto(f->Edit0, "0");
  enter(f->Edit0);
  typeInto(f->Edit1, "5");
  typeInto(f->Edit3, "10");
  // r2 comes last, so that Enter reads all four decimals before a pass writes 3,76 into the edit.
  typeInto(f->Edit2, "3,7634");
  enter(f->Edit2);
  ASSERT_EQ(f->koerper().a2, 3.7634) << f->koerper();
  const TKoerper k = f->koerper();
  // From here Edit1 holds a typed value not yet taken, while Edit2 shows one from the body. The
  // tick doubles the typed text to 12 but forms 7,53 from the exact 3,7634.
  typeInto(f->Edit1, "6");
  f->Durchmesser->click();
  settle(*f);
  EXPECT_EQ(text(f->Edit1), "12") << "converted, not yet taken";
  EXPECT_EQ(text(f->Edit2), "7,53") << "twice 3,7634";
  EXPECT_EQ(f->koerper().a1, 5);
  EXPECT_EQ(f->koerper().V, k.V);
  f->Durchmesser->click();
  settle(*f);
  EXPECT_EQ(text(f->Edit1), "6");
  EXPECT_EQ(text(f->Edit2), "3,76");
  EXPECT_EQ(f->koerper().V, k.V);
  f->Durchmesser->click();
  settle(*f);
  enter(f->Edit1);
  EXPECT_EQ(f->koerper().a1, 6) << f->koerper();
  // Enter reads both edits as diameters: 12 / 2 = 6 and 7,53 / 2 = 3,765, so the exact 3,7634 is
  // given up here.
  EXPECT_EQ(f->koerper().a2, 3.765) << "d2 7,53 as shown";
}

TEST_F(EinheitFenster, AUnitOfTheWrongKindChangesNothing) {
  BoxRecorder boxes;
  const std::vector<std::string> vorher = edits();
  typeInto(f->Edit1, "5 cm²");
  enter(f->Edit1);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(boxes.texts[0], "'5 cm²' ist keine Länge.");
  std::vector<std::string> jetzt = edits();
  // Edit1 keeps the rejected text, so its old value is put in before comparing the others.
  jetzt[1] = vorher[1];
  EXPECT_EQ(jetzt, vorher);
  EXPECT_EQ(text(f->Edit1), "5 cm²") << "what was typed stays";
  EXPECT_EQ(f->Einheit->currentText(), "cm");
}

}  // namespace
}  // namespace fm::test
