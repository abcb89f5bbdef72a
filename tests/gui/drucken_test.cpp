// The copy button: a 600 x 600 picture of the window from the drawing
// area's top-left corner.
#include "export/drucken.h"

#include <QClipboard>
#include <QGuiApplication>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

QImage clipboardImage() {
  return QGuiApplication::clipboard()->image();
}

// A QColor made from a QRgb drops the alpha, so only red, green and blue count. The rectangle must
// lie inside the image; an empty one gives true.
bool allOneColour(const QImage& img, QRect r, QColor c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (QColor(img.pixel(x, y)) != c) return false;
  return true;
}

// Equal but for a few pixels (an edit's blinking cursor).
bool samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (QColor(a.pixel(x, y)).rgb() != QColor(b.pixel(x, y)).rgb()) ++differing;
  // Each pixel that differs at all counts, however little. 25 covers a cursor one pixel wide and
  // 25 high.
  return differing <= 25;
}

TEST(Drucken, PictureStartsAtTheDrawingAreaWhateverItsSize) {
  for (int screenHeight : {640, 768, 900}) {
    SCOPED_TRACE(screenHeight);
    auto f = startForm({1024, screenHeight});
    // Text goes in first, so that a button that copies nothing leaves no image behind and the size
    // check fails.
    QGuiApplication::clipboard()->setText("vorher");
    f->BitBtn2->click();
    const QImage img = clipboardImage();
    ASSERT_EQ(img.size(), QSize(600, 600));
    EXPECT_TRUE(f->isVisible()) << "without arguments the window stays open";
    // The body's points count from the drawing area's corner, as the picture does, so the first
    // one serves as a pixel position unchanged. Outside the 600 x 600 it is not checked.
    const TPunkt first = f->koerper().Punkte.at(0);
    const QPoint inImage(first.x, first.y);
    if (QRect(0, 0, 600, 600).contains(inImage)) {
      EXPECT_EQ(QColor(img.pixel(inImage)), QColor(Qt::black)) << "the frame is in the picture";
    }
    // Beyond the drawing area the picture shows the window itself.
    const QRect outside =
        QRect(0, 0, 600, 600).intersected(QRect(QPoint(f->Zeichnung->width(), 0), QSize(600, 600)));
    if (!outside.isEmpty()) {
      // grab() takes window coordinates while the strip is in the picture's, hence the shift by
      // the drawing area's position.
      const QImage window =
          f->grab(QRect(f->Zeichnung->pos() + outside.topLeft(), outside.size())).toImage();
      EXPECT_TRUE(samePixels(img.copy(outside), window));
    }
  }
}

TEST(Drucken, HiddenDrawingAreaGivesTheBackground) {
  auto f = startForm({1024, 640});
  f->setDrawingVisible(false);
  const QImage img = Fensterbild(f.get(), f->Zeichnung);
  EXPECT_TRUE(allOneColour(img, QRect(0, 0, 480, 496), f->palette().color(QPalette::Window)));
}

TEST(Drucken, CopyEndsTheProgramWhenTheCaptionSaysSo) {
  auto f = startForm({1024, 768}, {"Brief", "B"});
  f->BitBtn2->click();
  // The picture has to be on the clipboard although the window it shows has closed.
  EXPECT_EQ(clipboardImage().size(), QSize(600, 600));
  EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace fm::test
