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
  for (const Begleiter& b : kBegleiter) {
    SCOPED_TRACE(b.name);
    auto f = startForm();
    ASSERT_LT(frei.width(), f->frameGeometry().width() * 2) << "room beside on this screen";
    BegleitFenster* w = oeffnen(*f, b);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->frameGeometry().intersects(global(f->Zeichnung)));
    EXPECT_TRUE(frei.contains(w->frameGeometry()));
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

// The rule apart from any window: a screen 2000 x 1000, a main window 1000
// wide with its drawing on the left and its input column beside it.
TEST(Begleitfenster, PlaceByTheRule) {
  const QRect zeichnung(10, 40, 500, 500), spalte(520, 40, 470, 600);
  const QMargins rahmen(2, 30, 2, 2);
  struct Fall {
    const char* name;
    QRect haupt;
    QSize groesse, mindestens;
    QRect zeichnung;
    QRect erwartet;
  };
  const Fall faelle[] = {
      {"room right", {0, 0, 1000, 700}, {700, 600}, {300, 200}, zeichnung, {1000, 0, 704, 632}},
      {"room left only",
       {1000, 0, 1000, 700},
       {700, 600},
       {300, 200},
       zeichnung,
       {296, 0, 704, 632}},
      {"level with the main window, within the screen",
       {0, 500, 1000, 700},
       {700, 600},
       {300, 200},
       zeichnung,
       {1000, 368, 704, 632}},
      {"too tall beside: over the drawing",
       {0, 0, 1000, 700},
       {700, 990},
       {300, 200},
       zeichnung,
       {8, 10, 504, 532}},
      {"too wide beside: over the drawing",
       {500, 0, 1000, 700},
       {600, 600},
       {300, 200},
       zeichnung,
       {8, 10, 504, 532}},
      {"a drawing reaching into the column is cut short of it",
       {500, 0, 1000, 700},
       {600, 600},
       {300, 200},
       {10, 40, 600, 500},
       {8, 10, 512, 532}},
      {"a minimum wider than the drawing grows away from the column",
       {500, 0, 1000, 700},
       {600, 600},
       {300, 200},
       {300, 40, 200, 500},
       {198, 10, 304, 532}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    const QRect r = BegleitFenster::platz(QRect(0, 0, 2000, 1000), c.haupt, c.groesse, c.mindestens,
                                          rahmen, c.zeichnung, spalte);
    EXPECT_EQ(r, c.erwartet);
  }
}

}  // namespace
}  // namespace fm::test
