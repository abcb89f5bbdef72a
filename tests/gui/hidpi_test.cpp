// The drawing on screens of device pixel ratio 1, 1.25, 1.5 and 2: fine
// solid lines instead of a scaled-up picture, erasing that leaves nothing,
// a new picture on another screen, and a copy of 600 x 600 pixels on each.
// Own main: the offscreen platform gets four screens side by side.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "export/drucken.h"
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

QScreen* screenOf(qreal ratio) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->devicePixelRatio() == ratio) return s;
  ADD_FAILURE() << "no screen of ratio " << ratio;
  return QGuiApplication::primaryScreen();
}

// The offscreen platform puts a window on the screen under its position.
void putOn(QWidget* w, qreal ratio) {
  QScreen* s = screenOf(ratio);
  w->setScreen(s);
  w->move(s->geometry().topLeft());
  if (!w->isVisible()) w->show();
  QCoreApplication::processEvents();
}

std::unique_ptr<TForm1> formOn(qreal ratio) {
  auto f = std::make_unique<TForm1>(QSize(1024, 768), QStringList());
  putOn(f.get(), ratio);
  settle(*f);
  return f;
}

// A drawing area beside the window, of the same size and colour, on the
// same screen, with the window's body drawn once.
std::unique_ptr<ui::PaintBox> freshDrawing(TForm1& f, const TZeichenschalter& z) {
  auto box = std::make_unique<ui::PaintBox>(nullptr);
  box->resize(f.Zeichnung->size());
  box->setColor(f.Zeichnung->color());
  putOn(box.get(), f.Zeichnung->ratio());
  TKoerper k = f.koerper();
  k.Punkte.clear();
  fm::Zeichnen(k, *box, z);
  return box;
}

TZeichenschalter schalter(const TForm1& f) {
  TZeichenschalter z;
  z.massstab = f.Drehknopf3->value();
  z.a1 = f.a1check->isChecked();
  z.a2 = f.a2check->isChecked();
  z.h = f.hcheck->isChecked();
  z.hs = f.hscheck->isChecked();
  z.s = f.scheck->isChecked();
  z.teilpyramide = f.CheckBox11->isChecked();
  return z;
}

int countColour(const QImage& img, QRgb c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == c;
  return n;
}

const qreal kRatios[] = {1, 1.25, 1.5, 2};

TEST(HiDpi, ImageHasTheScreensRatio) {
  LocaleScope de{QLocale::German};
  for (qreal r : kRatios) {
    SCOPED_TRACE(r);
    auto f = formOn(r);
    const QImage& img = f->Zeichnung->image();
    EXPECT_EQ(img.devicePixelRatio(), r);
    EXPECT_EQ(img.size(), QSize(static_cast<int>(std::ceil(f->Zeichnung->width() * r)),
                                static_cast<int>(std::ceil(f->Zeichnung->height() * r))));
    EXPECT_GT(countColour(img, qRgb(0, 0, 0)), 0) << "the frame is drawn";
  }
}

// One oblique line, as fine as the screen allows: round(ratio) pixels across
// in every column, not the 2 x 2 blocks of a scaled 1:1 picture; drawn again
// in the background colour it leaves nothing.
TEST(HiDpi, LinesAreSolidAndFine) {
  for (qreal r : kRatios) {
    SCOPED_TRACE(r);
    ui::PaintBox box(nullptr);
    box.resize(200, 120);
    box.setColor(Qt::white);
    putOn(&box, r);
    ASSERT_EQ(box.ratio(), r);
    auto line = [&](TFarbe c) {
      box.setPenColor(c);
      box.moveTo(10, 15);
      box.lineTo(150, 67);
    };
    line(kSchwarz);
    const QImage img = box.image();
    const int width = static_cast<int>(std::lround(r));
    const int first = static_cast<int>(std::ceil(12 * r)), last = static_cast<int>(148 * r);
    for (int x = first; x <= last; ++x) {
      int run = 0, longest = 0;
      for (int y = 0; y < img.height(); ++y) {
        run = img.pixel(x, y) == qRgb(0, 0, 0) ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      ASSERT_GE(longest, width) << "column " << x;
      ASSERT_LE(longest, width + 1) << "column " << x;
    }
    if (r == 2) {
      int mixed = 0;
      for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
          const int black =
              (img.pixel(x, y) == qRgb(0, 0, 0)) + (img.pixel(x + 1, y) == qRgb(0, 0, 0)) +
              (img.pixel(x, y + 1) == qRgb(0, 0, 0)) + (img.pixel(x + 1, y + 1) == qRgb(0, 0, 0));
          mixed += black > 0 && black < 4;
        }
      EXPECT_GT(mixed, 50) << "a scaled 1:1 picture has only whole 2 x 2 blocks";
    }
    line(0xFFFFFF);
    EXPECT_EQ(countColour(box.image(), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(countColour(box.flatImage(), qRgb(0, 0, 0)), 0);
  }
}

TEST(HiDpi, NoStalePixelAfterChanges) {
  LocaleScope de{QLocale::German};
  for (qreal r : {1.5, 2.0}) {
    SCOPED_TRACE(r);
    auto f = formOn(r);
    typeInto(f->Edit0, "6");
    f->Berechnung->click();
    settle(*f);
    aenderungenNachSechseck(*f);

    auto frisch = freshDrawing(*f, schalter(*f));
    EXPECT_TRUE(frisch->image() == f->Zeichnung->image()) << f->koerper();
    EXPECT_TRUE(frisch->flatImage() == f->Zeichnung->flatImage()) << f->koerper();
  }
}

// Moved to a screen of another ratio, the window draws its body anew there;
// back on the first screen the picture is the one it had.
TEST(HiDpi, AnotherScreenGetsANewPicture) {
  LocaleScope de{QLocale::German};
  auto f = formOn(1);
  const QImage vorher = f->Zeichnung->image();
  for (qreal r : {2.0, 1.5, 1.0}) {
    SCOPED_TRACE(r);
    putOn(f.get(), r);
    settle(*f);
    ASSERT_EQ(f->Zeichnung->image().devicePixelRatio(), r);
    auto frisch = freshDrawing(*f, schalter(*f));
    EXPECT_TRUE(frisch->image() == f->Zeichnung->image());
  }
  EXPECT_TRUE(f->Zeichnung->image() == vorher);
}

// The copy is the window at ratio 1 whatever the screen: 600 x 600, the
// drawing exactly as on a screen of ratio 1.
TEST(HiDpi, CopyIs600PixelsWithWholeLines) {
  LocaleScope de{QLocale::German};
  auto eins = formOn(1);
  const QImage bild1 = Fensterbild(eins.get(), eins->Zeichnung);
  const QRect zeichnung(QPoint(0, 0), eins->Zeichnung->size().boundedTo(QSize(600, 600)));
  for (qreal r : {1.25, 1.5, 2.0}) {
    SCOPED_TRACE(r);
    auto f = formOn(r);
    const QImage bild = Fensterbild(f.get(), f->Zeichnung);
    ASSERT_EQ(bild.size(), QSize(600, 600));
    EXPECT_EQ(bild.devicePixelRatio(), 1);
    EXPECT_TRUE(bild.copy(zeichnung) == bild1.copy(zeichnung));
  }
}

}  // namespace
}  // namespace fm::test

int main(int argc, char** argv) {
  // Four screens side by side, each 1024 x 768 logical pixels.
  const QString config = QDir::temp().filePath(
      QStringLiteral("fundamira-hidpi-%1.json").arg(QCoreApplication::applicationPid()));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  QByteArray screens;
  int x = 0;
  for (qreal r : fm::test::kRatios) {
    const int w = static_cast<int>(1024 * r), h = static_cast<int>(768 * r);
    screens += QStringLiteral(R"(%1{"name":"r%2","x":%3,"y":0,"width":%4,"height":%5,"dpr":%2})")
                   .arg(screens.isEmpty() ? "" : ",")
                   .arg(r)
                   .arg(x)
                   .arg(w)
                   .arg(h)
                   .toUtf8();
    x += w;
  }
  file.write("{\"screens\":[" + screens + "]}");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication app(argc, argv);
  QFile::remove(config);
  fm::test::failOnDialogs();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
