// Givens the dispatch table has no row for, through the real window: the
// general solver's bodies, its choice between them, and its status texts.
#include <QFontMetrics>

#include "calc/allgemein.h"
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

struct Kombinationen : ::testing::Test {
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();

  ui::Edit* edit(int i) { return f->findChild<ui::Edit*>(QStringLiteral("Edit%1").arg(i)); }
  ui::CheckBox* gegeben(int i) {
    return f->findChild<ui::CheckBox*>(QStringLiteral("CheckBox%1").arg(i));
  }
  QString status() { return f->findChild<ui::Label*>(QStringLiteral("Feld"))->caption(); }
  bool gezeichnet() { return !f->findChild<QWidget*>(QStringLiteral("Zeichnung"))->isHidden(); }
  bool rot() { return edit(5)->textColor() == QColor(Qt::red); }

  // Ticks exactly the quantities 1 (a1) .. 10 (M) given.
  void ankreuzen(std::initializer_list<int> groessen) {
    for (int i = 1; i <= 10; ++i) {
      const bool soll = std::find(groessen.begin(), groessen.end(), i) != groessen.end();
      if (gegeben(i)->isChecked() != soll) gegeben(i)->click();
    }
    settle(*f);
  }
  void eingeben(int i, const QString& text) {
    typeInto(edit(i), text);
    settle(*f);
  }
  void rechnen() {
    QTest::keyClick(edit(3), Qt::Key_Return);
    settle(*f);
  }
  // A redraw as the window gets it when it is resized: the pass reads the
  // rounded texts back.
  void neuZeichnen() {
    f->resize(f->size() + QSize(1, 0));
    settle(*f);
  }
};

TEST_F(Kombinationen, SchoolBookFrustumFromBothBaseAreasAndTheHeight) {
  ankreuzen({3, 6, 7});
  eingeben(6, "64");
  eingeben(7, "9");
  eingeben(3, "4");
  rechnen();
  EXPECT_EQ(status(), "Gr1, Gr2 und h gegeben");
  EXPECT_EQ(edit(8)->text(), "129,33");
  EXPECT_EQ(edit(1)->text(), "8,00");
  EXPECT_EQ(edit(2)->text(), "3,00");
  EXPECT_TRUE(gezeichnet());
}

TEST_F(Kombinationen, TwoBodiesTheNearestIsShownAndTypingPicksTheOther) {
  // a1 8, h 4, s 5: a2 = 8 ± 3·√2.
  ankreuzen({1, 3, 5});
  eingeben(1, "8");
  eingeben(3, "4");
  eingeben(5, "5");
  eingeben(2, "3");
  rechnen();
  EXPECT_EQ(status(), "a1, h und s gegeben, 2 Körper");
  EXPECT_EQ(edit(2)->text(), "3,76") << "the body nearest to a2 = 3";

  eingeben(2, "12");
  rechnen();
  EXPECT_EQ(edit(2)->text(), "12,24");
  neuZeichnen();
  EXPECT_EQ(edit(2)->text(), "12,24") << "a redraw keeps the chosen body";
  EXPECT_EQ(status(), "a1, h und s gegeben, 2 Körper");
}

TEST_F(Kombinationen, NoBodyTurnsTheEditsRedWithoutAnErrorBox) {
  ankreuzen({1, 3, 5});
  eingeben(1, "8");
  eingeben(3, "4");
  eingeben(5, "3");
  rechnen();  // an error box would fail the test (form_fixture)
  EXPECT_EQ(status(), "kein Körper: s kürzer als h");
  EXPECT_TRUE(rot());
  EXPECT_FALSE(gezeichnet());
  EXPECT_EQ(edit(5)->text(), "3,00");

  eingeben(5, "5");
  rechnen();
  EXPECT_TRUE(gezeichnet());
  neuZeichnen();
  EXPECT_FALSE(rot());
}

TEST_F(Kombinationen, DependentGivensChangeNothing) {
  ankreuzen({1, 6, 8});
  eingeben(6, "50");
  const QString vorher = edit(8)->text();
  rechnen();
  EXPECT_EQ(status(), "a1 und Gr1 hängen zusammen");
  EXPECT_EQ(edit(6)->text(), "50,00");
  EXPECT_EQ(edit(8)->text(), vorher);
  EXPECT_FALSE(rot());
  EXPECT_TRUE(gezeichnet());
}

TEST_F(Kombinationen, TheTableRowsStillRunTheirSolvers) {
  ankreuzen({1, 3, 8});
  eingeben(8, "129,333333333");
  rechnen();
  EXPECT_EQ(status(), "a2 aus a1,h und V");
  EXPECT_EQ(edit(2)->text(), "3,00");
}

TEST_F(Kombinationen, NegativeGivenIsNoBodyAndKeepsTheTypedText) {
  eingeben(3, "-4");
  rechnen();
  EXPECT_EQ(status(), "h negativ: kein Körper");
  EXPECT_EQ(edit(3)->text(), "-4");
  EXPECT_TRUE(rot());
  EXPECT_FALSE(gezeichnet());
}

TEST_F(Kombinationen, AreaSolversAtTheFullPyramidAndAnImpossibleSurface) {
  ankreuzen({6, 9, 10});
  eingeben(6, "64");
  eingeben(9, "154,51");
  eingeben(10, "90,51");
  rechnen();
  neuZeichnen();
  EXPECT_EQ(status(), "Zuerst G2, dann Rest");
  EXPECT_EQ(edit(2)->text(), "0,00");
  EXPECT_EQ(edit(3)->text(), "4,00");

  eingeben(9, "100");
  rechnen();
  neuZeichnen();
  EXPECT_EQ(status(), "nicht möglich");
  for (int i = 0; i <= 10; ++i) EXPECT_FALSE(edit(i)->text().contains(u'-')) << i;
}

// α, β and H: ticked and typed as the ten are, through the real window.
TEST_F(Kombinationen, AnAngleGivenInTheWindow) {
  // The start-up body (square pyramid 8 / 0 / 4) shows them.
  EXPECT_EQ(edit(11)->text(), "45,00");
  EXPECT_EQ(edit(12)->text(), "35,26");
  EXPECT_EQ(edit(13)->text(), "4,00");

  BoxRecorder boxen;
  auto* alpha = f->findChild<ui::CheckBox*>(QStringLiteral("CheckBox12"));
  auto* beta = f->findChild<ui::CheckBox*>(QStringLiteral("CheckBox13"));
  ankreuzen({1, 2});
  alpha->click();
  eingeben(1, "18");
  eingeben(2, "6");
  eingeben(11, "60");
  QTest::keyClick(edit(11), Qt::Key_Return);
  settle(*f);
  EXPECT_EQ(status(), "a1, a2 und α gegeben");
  EXPECT_EQ(edit(3)->text(), "10,39");
  EXPECT_EQ(edit(8)->text(), "1621,20");
  EXPECT_EQ(edit(13)->text(), "15,59");
  EXPECT_TRUE(gezeichnet());

  // α and β together hang together: nothing changes.
  ankreuzen({1});
  beta->click();
  settle(*f);
  QStringList vorher;
  for (int i = 1; i <= 13; ++i) vorher << edit(i)->text();
  rechnen();
  EXPECT_EQ(status(), "α und β hängen zusammen");
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(edit(i)->text(), vorher[i - 1]) << i;
  EXPECT_TRUE(gezeichnet());

  // An angle outside 0° to 180°: the no-body display, no error box.
  beta->click();
  ankreuzen({1, 2});
  eingeben(11, "200");
  rechnen();
  EXPECT_EQ(status(), "kein Körper: α zwischen 0° und 180°");
  EXPECT_TRUE(rot());
  EXPECT_EQ(edit(11)->textColor(), QColor(Qt::red));
  EXPECT_FALSE(gezeichnet());
  EXPECT_TRUE(boxen.texts.isEmpty());
}

// Every text the general solver and the check of negative givens can write
// fits the status label whole, at the smallest and larger screens.
TEST(KombinationenStatus, EveryTextFitsTheStatusLabel) {
  std::vector<std::string> texte = AlleStatustexte();
  for (const char* name :
       {"a1", "a2", "r1", "r2", "h", "hs", "s", "Gr1", "Gr2", "V", "O", "M", "H"})
    texte.push_back(std::string(name) + " negativ: kein Körper");
  for (int hoehe : {640, 768, 1080}) {
    SCOPED_TRACE(hoehe);
    auto f = startForm({hoehe * 4 / 3, hoehe});
    auto* feld = f->findChild<ui::Label*>(QStringLiteral("Feld"));
    const QRect platz = feld->contentsRect();
    const QFontMetrics fm(feld->font());
    for (const std::string& t : texte) {
      const QRect noetig = fm.boundingRect(platz, int(feld->alignment()) | Qt::TextWordWrap,
                                           QString::fromStdString(t));
      EXPECT_LE(noetig.width(), platz.width()) << t;
      EXPECT_LE(noetig.height(), platz.height()) << t;
    }
  }
}

}  // namespace
}  // namespace fm::test
