// The companion windows on the offscreen platform's one screen, too small
// for anything beside the main window: they open over the drawing, leave
// the inputs free, follow what is typed there, and stay where the user
// moved them.
#include <QScreen>

#include "gui/begleit_fixture.h"

namespace fm::test {
namespace {

TEST(Begleitfenster, OverTheDrawingWhereTheScreenHasNoRoomBeside) {
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  // The offscreen screen is 800 x 800; the main window as large as on
  // screens of these sizes.
  for (const QSize schirm : {QSize(1024, 768), QSize(800, 600)}) {
    for (const Begleiter& b : kBegleiter) {
      SCOPED_TRACE(
          b.name +
          QStringLiteral(" beside %1 x %2").arg(schirm.width()).arg(schirm.height()).toStdString());
      auto f = startForm(schirm);
      ASSERT_LT(frei.width(), f->frameGeometry().width() * 2) << "room beside on this screen";
      BegleitFenster* w = oeffnen(*f, b);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->frameGeometry().intersects(global(f->Zeichnung)));
      // Wider than the room left of the column, it leaves the screen on the
      // left, but never with its close button.
      const auto* schliessen = w->findChild<QPushButton*>(QStringLiteral("Schliessen"));
      ASSERT_NE(schliessen, nullptr);
      EXPECT_TRUE(frei.contains(global(schliessen)));
      folgtEingabe(*f, b, *w);

      // Moved by the user, closed and opened again: where the user put it.
      w->move(w->pos() + QPoint(-5, 7));
      const QPoint gezogen = w->pos();
      w->close();
      b.knopf(*f)->click();
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->pos(), gezogen);
    }
  }
}

// The rule apart from any window: a screen 2000 x 1000, a main window
// 1000 x 700 with its drawing on the left and its input column beside it; a
// frame with a title bar.
TEST(Begleitfenster, PlaceByTheRule) {
  const QRect frei(0, 0, 2000, 1000), spalte(520, 40, 470, 600);
  const QMargins rahmen(2, 30, 2, 2);
  struct Fall {
    const char* name;
    QPoint haupt;
    QSize groesse, mindestens;
    QRect zeichnung, erwartet;
  };
  const QSize klein(300, 200), gross(600, 600), breit(700, 600);
  const QRect zeichnung(10, 40, 500, 500), ueber(8, 10, 504, 532);
  // Reaching into the column, and narrower than the window's minimum.
  const QRect lang(10, 40, 600, 500), schmal(300, 40, 200, 500);
  const Fall faelle[] = {
      {"room right", {0, 0}, breit, klein, zeichnung, {1000, 0, 704, 632}},
      {"room left only", {1000, 0}, breit, klein, zeichnung, {296, 0, 704, 632}},
      {"level with the main window", {0, 500}, breit, klein, zeichnung, {1000, 368, 704, 632}},
      {"too tall beside", {0, 0}, {700, 990}, klein, zeichnung, ueber},
      {"too wide beside", {500, 0}, gross, klein, zeichnung, ueber},
      {"cut short of the column", {500, 0}, gross, klein, lang, {8, 10, 512, 532}},
      {"grown away from the column", {500, 0}, gross, klein, schmal, {198, 10, 304, 532}},
      // Past the screen's edge rather than over the column.
      {"no room left of the column", {500, 0}, gross, {700, 200}, zeichnung, {-192, 10, 704, 532}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BegleitFenster::platz(frei, QRect(c.haupt, QSize(1000, 700)), c.groesse, c.mindestens,
                                    rahmen, c.zeichnung, spalte),
              c.erwartet);
  }
}

}  // namespace
}  // namespace fm::test
