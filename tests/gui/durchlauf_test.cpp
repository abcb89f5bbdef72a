// When passes run: each user action ends in at most three passes, after
// which the event loop is idle; typing never calculates.
#include <cmath>
#include <functional>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

struct Durchlauf : ::testing::Test {
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();

  void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  // Runs an action and checks the chain of passes it starts.
  int act(const std::function<void()>& action, const char* what) {
    const int before = f->passes();
    action();
    settle(*f);
    const int n = f->passes() - before;
    EXPECT_LE(n, 3) << what;
    EXPECT_FALSE(f->redrawPending()) << what << ": the loop must be idle";
    return n;
  }
  bool red() const { return f->Edit5->textColor() == QColor(Qt::red); }
};

TEST_F(Durchlauf, ScriptedSessionEndsEachActionWithinThreePasses) {
  EXPECT_EQ(f->Feld->caption(), "a1,a2 und h gegeben");

  act([&] { typeInto(f->Edit1, "6"); }, "typing");
  EXPECT_EQ(f->Edit1->text(), "6") << "no pass while typing";
  EXPECT_GE(act([&] { enter(f->Edit1); }, "Enter"), 1);
  EXPECT_EQ(f->Edit1->text(), "6,00");

  act([&] { f->CheckBox8->click(); }, "fourth given");
  act([&] { enter(f->CheckBox8); }, "Enter with four givens");
  EXPECT_EQ(f->Feld->caption(), "Auswahl auf drei feste Größen beschränken");
  f->CheckBox8->click();

  act([&] { typeInto(f->Edit0, "0"); }, "typing a cone");
  EXPECT_EQ(f->Gs1->caption(), "a&1") << "the switch waits for the next reading";
  act([&] { f->Berechnung->click(); }, "cone");
  EXPECT_EQ(f->Gs1->caption(), "r1");
  EXPECT_EQ(f->Feld->caption(), "Kegel");

  // a1, h, hs with h > hs: no body.
  act([&] { typeInto(f->Edit0, "4"); }, "typing");
  f->CheckBox2->click();
  f->CheckBox4->click();
  act([&] { typeInto(f->Edit4, "3"); }, "typing");
  act([&] { enter(f->Edit4); }, "failing pass");
  EXPECT_EQ(f->Feld->caption(), "...a2 aus h und hs");
  EXPECT_TRUE(red());
  EXPECT_TRUE(f->Zeichnung->isHidden());

  act([&] { typeInto(f->Edit4, "5"); }, "typing");
  act([&] { enter(f->Edit4); }, "corrected pass");
  EXPECT_FALSE(red());
  EXPECT_FALSE(f->Zeichnung->isHidden());

  EXPECT_GE(
      act([&] { f->Drehknopf1->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, "rotation"),
      1)
      << "a changed value label redraws the window";
  EXPECT_EQ(f->Label12->caption(), "10°");
}

TEST_F(Durchlauf, ConeWithAStatusOfItsOwnSettles) {
  f->CheckBox1->click();   // a1 off
  f->CheckBox2->click();   // a2 off
  f->CheckBox3->click();   // h off
  f->CheckBox7->click();   // Gr2
  f->CheckBox9->click();   // O
  f->CheckBox10->click();  // M
  typeInto(f->Edit0, "0");
  const double pi = std::acos(-1.0);
  typeInto(f->Edit7, QLocale().toString(pi, 'f', 6));
  typeInto(f->Edit9, QLocale().toString(22 * pi, 'f', 6));
  typeInto(f->Edit10, QLocale().toString(12 * pi, 'f', 6));
  act([&] { f->Berechnung->click(); }, "cone from areas");
  EXPECT_EQ(f->Edit1->text(), "3,00");
  // Typing in cone mode puts "Kegel" back but starts no pass.
  act([&] { typeInto(f->Edit5, "7"); }, "typing in cone mode");
  EXPECT_EQ(f->Edit5->text(), "7");
}

TEST_F(Durchlauf, ErrorBoxOncePerTriggerNeverStackedNeverRaisedAgain) {
  BoxRecorder boxes;
  int passesWhileOpen = 0;
  ui::Fehlerbox::setHandler([&](const QString& t) {
    boxes.texts << t;
    // The user resizes the window and clicks around while the box is open.
    const int before = f->passes();
    f->resize(f->size() + QSize(1, 1));
    QCoreApplication::processEvents();
    passesWhileOpen += f->passes() - before;
  });
  typeInto(f->Edit3, "abc");
  enter(f->Edit3);
  settle(*f);
  EXPECT_EQ(boxes.texts, QStringList{"'abc' ist kein gültiger Gleitkommawert."});
  EXPECT_EQ(passesWhileOpen, 0);
  settle(*f);
  EXPECT_EQ(boxes.texts.size(), 1) << "closing the box does not raise it again";
  f->Berechnung->click();
  settle(*f);
  EXPECT_EQ(boxes.texts.size(), 2);
  EXPECT_EQ(f->Edit3->text(), "abc") << "what the user typed stays";
}

TEST_F(Durchlauf, LeavingTheA1EditCalculates) {
  typeInto(f->Edit1, "10");
  const int before = f->passes();
  f->Edit2->setFocus(Qt::TabFocusReason);
  settle(*f);
  EXPECT_GE(f->passes() - before, 1);
  EXPECT_EQ(f->Edit1->text(), "10,00");
}

TEST_F(Durchlauf, StatusLabelClickRunsTheMissingEdgeSolver) {
  QTest::mouseClick(f->Feld, Qt::LeftButton);
  // a1 8, h 4, hs 5.66 (as calculated): the inradius grows from 4 by 4.
  EXPECT_EQ(f->Feld->caption(), "...a2 aus h und hs");
  EXPECT_NEAR(f->koerper().a2, 16, 1e-9) << f->koerper();
  // The click itself writes no edit; its new caption redraws the window,
  // and that pass brings the calculation back from the edits.
  EXPECT_EQ(f->Edit2->text(), "0,00");
  settle(*f);
  EXPECT_EQ(f->Feld->caption(), "a1,a2 und h gegeben");
}

}  // namespace
}  // namespace fm::test
