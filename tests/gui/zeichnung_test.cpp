// The picture in the drawing area, pixel by pixel, and the view controls.
#include <QWheelEvent>
#include <cmath>

#include "calc/wertformat.h"
#include "gui/form_fixture.h"
#include "view/zeichnen.h"

namespace fm::test {
namespace {

// QColor::fromRgb ignores the alpha byte, so the result is opaque and can equal a colour read back
// from the image.
QColor rgb(TFarbe c) {
  return QColor::fromRgb(static_cast<QRgb>(c));
}

// Whether a pixel near the point at fraction t of the segment a-b has colour c.
bool onSegment(const QImage& img, TPunkt a, TPunkt b, QColor c, double t = 0.5) {
  // The sample point is a + (b - a) * t, rounded: from x = 10 to x = 30 with t = 0.4 it is 18, and
  // columns 17 to 19 are searched. The margin of one pixel allows for rounding in the drawn line,
  // and a point outside the image matches nothing.
  const int x = static_cast<int>(std::lround(a.x + (b.x - a.x) * t));
  const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * t));
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const QPoint p(x + dx, y + dy);
      if (img.valid(p) && QColor(img.pixel(p)) == c) return true;
    }
  return false;
}

struct Zeichnung : ::testing::Test {
  // Declared before the window, so the window is built under this locale and destroyed before the
  // scope ends.
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();

  void hexagon() {
    typeInto(f->Edit0, "6");
    typeInto(f->Edit1, "8");
    typeInto(f->Edit2, "3");
    f->Berechnung->click();
    settle(*f);
  }
  // Looks the point up at each call, so a test sees the body's present points after a redraw; at()
  // throws on an index past the end.
  TPunkt p(int i) const { return f->koerper().Punkte.at(static_cast<std::size_t>(i)); }
  const QImage& bild() const { return f->Zeichnung->image(); }
};

TEST_F(Zeichnung, FrameIsBlackAndHighlightsHaveTheirLabelColours) {
  hexagon();
  for (QCheckBox* c : {f->a1check, f->a2check, f->hcheck, f->hscheck, f->scheck, f->CheckBox11})
    c->click();
  // The indices fit two closed rings of n + 1 points, each ending on its first corner again: 0 to
  // 6 below and 7 to 13 above. Lower corner 2 then meets upper point n + 3 = 9, and s runs from 6
  // to 7. The height follows at 14 and 15, the slant height at 16 and 17.
  const int n = 6;
  ASSERT_EQ(f->koerper().EckenGezeichnet, n);
  EXPECT_TRUE(onSegment(bild(), p(0), p(1), Qt::black)) << "lower base edge";
  EXPECT_TRUE(onSegment(bild(), p(2), p(n + 3), Qt::black)) << "lateral edge";
  struct Fall {
    const char* name;
    int from, to;
    TFarbe colour;
  };
  const Fall faelle[] = {{"a1", 3, 4, kLimone},
                         {"a2", 2 * n - 2, 2 * n - 1, kAqua},
                         {"s", n, n + 1, kBlau},
                         {"h", 2 * n + 2, 2 * n + 3, kRot},
                         {"hs", 2 * n + 4, 2 * n + 5, kFuchsia},
                         {"grey", 2 * n + 2, n - 1, kGrau}};
  for (const Fall& fall : faelle)
    EXPECT_TRUE(onSegment(bild(), p(fall.from), p(fall.to), rgb(fall.colour), 0.4)) << fall.name;
}

// Uses the square base from start-up, so the height lies at 2 * 4 + 2 = 10 and 11. The ticks are
// called by hand and settle() is left out, because a running event loop could let the timer add a
// tick of its own. The phases are on after the click, then on, off, on, off.
TEST_F(Zeichnung, BlinkingAlternatesWithTheRightPhase) {
  f->a1check->click();
  f->hcheck->click();
  f->CheckBox11->click();
  auto a1Lime = [&] { return onSegment(bild(), p(3), p(4), rgb(kLimone)); };
  auto hRed = [&] { return onSegment(bild(), p(10), p(11), rgb(kRot)); };
  auto hGone = [&] { return onSegment(bild(), p(10), p(11), rgb(f->koerper().Hintergrund)); };
  f->Blink->click();
  EXPECT_TRUE(f->Uhr->isActive());
  EXPECT_TRUE(a1Lime() && hRed());
  f->Blinkanzeige(f->Uhr);  // the first tick repeats the on phase
  EXPECT_TRUE(a1Lime() && hRed());
  f->Blinkanzeige(f->Uhr);
  EXPECT_TRUE(onSegment(bild(), p(3), p(4), Qt::black)) << "a1 back to the frame";
  EXPECT_TRUE(hGone()) << "the height vanishes, never grey";
  f->Blinkanzeige(f->Uhr);
  EXPECT_TRUE(a1Lime() && hRed());
  f->Blinkanzeige(f->Uhr);
  f->Blink->click();  // unticked in the off phase
  EXPECT_FALSE(f->Uhr->isActive());
  EXPECT_TRUE(a1Lime() && hRed()) << "on colours at once";
}

TEST_F(Zeichnung, NoStalePixelAfterChanges) {
  hexagon();
  aenderungenNachSechseck(*f);

  // The same state drawn once on a clean area.
  ui::PaintBox frisch(nullptr);
  // The images are compared whole, so size and background must match the window's drawing area.
  frisch.resize(f->Zeichnung->size());
  frisch.setColor(f->Zeichnung->color());
  TKoerper k = f->koerper();
  k.Punkte.clear();
  TZeichenschalter z;
  // These switches must describe the view that aenderungenNachSechseck leaves behind; if that
  // helper ends in another state, they have to change with it.
  z.massstab = f->Drehknopf3->value();
  z.hs = true;
  fm::Zeichnen(k, frisch, z);
  EXPECT_TRUE(frisch.image() == bild()) << f->koerper();
}

TEST_F(Zeichnung, FillRingFollowsTheWindowsFillHeight) {
  hexagon();
  const auto ringPixel = [&] {
    int n = 0;
    for (int y = 0; y < bild().height(); ++y)
      for (int x = 0; x < bild().width(); ++x) n += QColor(bild().pixel(x, y)) == rgb(kHimmelblau);
    return n;
  };
  // With no pixel of this colour beforehand, a later count above zero can only come from the ring.
  ASSERT_EQ(ringPixel(), 0);
  const int vorher = f->drawings();
  f->setFuellring(f->koerper().h / 2, false);
  settle(*f);
  EXPECT_GT(f->drawings(), vorher);
  EXPECT_GT(ringPixel(), 0);
  // NaN takes the ring away again, and the redraw must leave none of its pixels.
  f->setFuellring(std::nan(""), false);
  settle(*f);
  EXPECT_EQ(ringPixel(), 0);
}

TEST_F(Zeichnung, ValueLabelsOfTheBars) {
  struct Fall {
    QLocale::Language language;
    const char* scale;
  };
  for (Fall fall : {Fall{QLocale::German, "1:1,1"}, Fall{QLocale::English, "1:1.1"}}) {
    LocaleScope l(fall.language);
    auto g = startForm();
    EXPECT_EQ(g->Label12->caption(), "0°");
    EXPECT_EQ(g->Label13->caption(), "60°");
    EXPECT_EQ(g->Label14->caption(), "1:1");
    EXPECT_EQ(g->koerper().Drehwinkel, 70) << "the start angles wait for the first move";

    g->Drehknopf1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(g->Label12->caption(), "10°");
    // On this bar the page step is the smaller one: a single step led from 0 to 10, a page leads
    // on to 12.
    g->Drehknopf1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(g->Label12->caption(), "12°");
    EXPECT_EQ(g->koerper().Drehwinkel, 12);

    // Scroll events see the position before the step, then the end of the
    // scroll catches up.
    g->Drehknopf2->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(g->Label13->caption(), "60°");
    EXPECT_EQ(g->Drehknopf2->value(), 100);
    settle(*g);
    EXPECT_EQ(g->Label13->caption(), "100°");
    EXPECT_EQ(g->koerper().Kippwinkel, 100);

    g->Drehknopf3->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    settle(*g);
    EXPECT_EQ(g->Label14->caption(), fall.scale);

    // While the slider is held, the label shows the position before the latest move: 20 after the
    // move to 30. Letting go brings it to 30, shown as 3,0 or 3.0.
    g->Drehknopf3->setSliderDown(true);
    g->Drehknopf3->setSliderPosition(20);
    g->Drehknopf3->setSliderPosition(30);
    EXPECT_EQ(g->Label14->caption().right(3), QString("2") + QLocale().decimalPoint() + "0")
        << "one step behind while dragging";
    g->Drehknopf3->setSliderDown(false);
    EXPECT_EQ(g->Label14->caption().right(3), QString("3") + QLocale().decimalPoint() + "0");
  }
}

TEST_F(Zeichnung, WheelStepsEndLikeAnyOtherScroll) {
  const QPoint mitte = f->Drehknopf3->rect().center();
  QWheelEvent rad(mitte, f->Drehknopf3->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(f->Drehknopf3, &rad);
  settle(*f);
  // The bar starts at 10; had the wheel not moved it, the checks below would prove nothing. The
  // zoom is a tenth of the value, so 11 means 1.1.
  ASSERT_NE(f->Drehknopf3->value(), 10);
  EXPECT_EQ(f->Label14->caption(),
            QString::fromStdString(Massstabtext(f->Drehknopf3->value(), ',')));
  EXPECT_DOUBLE_EQ(f->koerper().Zoom, f->Drehknopf3->value() / 10.0);
}

}  // namespace
}  // namespace fm::test
