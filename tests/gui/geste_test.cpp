// A gesture on a scroll bar that raises the error box raises it once: the
// box takes the release of a press and the rest of a held key, so the bar
// must stop by itself and keep the position of the step that failed.
#include <QAbstractEventDispatcher>
#include <QKeyEvent>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

struct Geste : ::testing::Test {
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();
  BoxRecorder boxes;

  // hs holds a text that is no number: every pass ends in the error box.
  void unlesbar() {
    typeInto(f->Edit4, QStringLiteral("x"));
    QTest::keyClick(f->Edit4, Qt::Key_Return);
    settle(*f);
    ASSERT_EQ(boxes.texts.size(), 1);
    boxes.texts.clear();
  }
  static bool repeating(ui::ScrollBar* b) {
    return !QAbstractEventDispatcher::instance()->registeredTimers(b).isEmpty();
  }
};

TEST_F(Geste, APressHeldOnTheTrackGivesOneBoxAndOneStep) {
  unlesbar();
  for (ui::ScrollBar* b : {f->Drehknopf1, f->Drehknopf2, f->Drehknopf3}) {
    SCOPED_TRACE(b->objectName().toStdString());
    boxes.texts.clear();
    // On the track, on the side away from the thumb.
    const bool links = b->value() - b->minimum() > b->maximum() - b->value();
    const QPoint auf(links ? b->width() / 4 : b->width() * 3 / 4, b->height() / 2);
    const int vorher = b->value();
    bool repeatingUnderTheBox = true;
    ui::Fehlerbox::setHandler([&](const QString& t) {
      boxes.texts << t;
      repeatingUnderTheBox = repeating(b) || b->isSliderDown();
      // The box's own loop: what was posted runs under it.
      QCoreApplication::processEvents();
    });
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, auf);
    ASSERT_NE(b->value(), vorher) << "the press steps at once";
    const int schritt = b->value();
    settle(*f);
    EXPECT_EQ(boxes.texts, QStringList{"'x' ist kein gültiger Gleitkommawert."});
    EXPECT_FALSE(repeatingUnderTheBox) << "the bar repeats while the box is open";
    EXPECT_FALSE(repeating(b));
    EXPECT_EQ(b->value(), schritt);
    // The release went to the box; a later one finds nothing to end.
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, auf);
    settle(*f);
    EXPECT_EQ(b->value(), schritt);
    EXPECT_EQ(boxes.texts.size(), 1);
  }
}

TEST_F(Geste, AKeyHeldOnABarGivesOneBoxAndOneStep) {
  unlesbar();
  for (ui::ScrollBar* b : {f->Drehknopf1, f->Drehknopf2, f->Drehknopf3}) {
    SCOPED_TRACE(b->objectName().toStdString());
    boxes.texts.clear();
    b->setFocus();
    settle(*f);
    boxes.texts.clear();
    // Which way a key moves depends on the bar's direction: the one that moves.
    const int vorher = b->value();
    Qt::Key taste = Qt::Key_Right;
    QTest::keyPress(b, taste);
    if (b->value() == vorher) {
      QTest::keyRelease(b, taste);
      taste = Qt::Key_Left;
      QTest::keyPress(b, taste);
    }
    const int schritt = b->value();
    ASSERT_NE(schritt, vorher);
    settle(*f);
    ASSERT_EQ(boxes.texts.size(), 1);
    // The key is still held: the system repeats it, release and press.
    for (int i = 0; i < 10; ++i) {
      for (QEvent::Type typ : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent wiederholt(typ, taste, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(b, &wiederholt);
      }
      settle(*f);
    }
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(b->value(), schritt);
    QTest::keyRelease(b, taste);
    // Pressed anew, the key steps again.
    QTest::keyClick(b, taste);
    settle(*f);
    EXPECT_NE(b->value(), schritt);
    EXPECT_EQ(boxes.texts.size(), 2);
  }
}

}  // namespace
}  // namespace fm::test
