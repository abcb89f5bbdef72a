// A gesture on a scroll bar that raises the error box raises it once: the
// box takes the release of a press and the rest of a held key, so the bar
// must stop by itself and keep the position of the step that failed. A click
// that moves the focus out of a1 raises it once too.
#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWindow>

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
  // On the track, on the side away from the thumb.
  static QPoint aufDieSchiene(ui::ScrollBar* b) {
    const bool links = b->value() - b->minimum() > b->maximum() - b->value();
    return {links ? b->width() / 4 : b->width() * 3 / 4, b->height() / 2};
  }
  // Through the platform window, as a mouse clicks: Qt gives the focus to
  // the control under the press before the control sees it.
  void klick(QWidget* w, QPoint at) {
    const QPoint wo = w->mapTo(f.get(), at);
    QTest::mousePress(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, wo);
    QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, wo);
  }
};

// Leaving a1 calculates, and so do the bar's step and the button's click:
// with hs unreadable that was two boxes from one click. Once the box opened
// during the focus change, the press does nothing more; without a box the
// click does all it did.
TEST_F(Geste, AClickThatMovesTheFocusOutOfA1GivesOneBox) {
  struct Ziel {
    QWidget* w;
    ui::ScrollBar* bar;  // or the button
  };
  const Ziel ziele[] = {{f->Drehknopf1, f->Drehknopf1},
                        {f->Drehknopf2, f->Drehknopf2},
                        {f->Drehknopf3, f->Drehknopf3},
                        {f->Berechnung, nullptr}};
  ui::Fehlerbox::setHandler([&](const QString& t) {
    boxes.texts << t;
    // The box's own loop: what was posted runs under it.
    QCoreApplication::processEvents();
  });
  for (const bool lesbar : {true, false}) {
    if (!lesbar) unlesbar();
    for (const Ziel& z : ziele) {
      SCOPED_TRACE(z.w->objectName().toStdString() + (lesbar ? ", hs readable" : ", hs 'x'"));
      f->Edit1->setFocus();
      settle(*f);
      boxes.texts.clear();
      QSignalSpy klicks(f->Berechnung, &QAbstractButton::clicked);
      const int vorher = z.bar ? z.bar->value() : 0;
      const int laeufe = f->passes();
      klick(z.w, z.bar ? aufDieSchiene(z.bar) : z.w->rect().center());
      settle(*f);
      EXPECT_TRUE(z.w->hasFocus()) << "the focus moves all the same";
      if (lesbar) {
        EXPECT_EQ(boxes.texts.size(), 0);
        if (z.bar) {
          EXPECT_NE(z.bar->value(), vorher) << "the step";
        } else {
          EXPECT_EQ(klicks.size(), 1) << "the click";
        }
        // Leaving a1, and the step or the button's focus and click.
        EXPECT_GE(f->passes() - laeufe, 2);
      } else {
        EXPECT_EQ(boxes.texts.size(), 1) << "one click, one box";
        EXPECT_EQ(boxes.texts.value(0), "'x' ist kein gültiger Gleitkommawert.");
        if (z.bar) {
          EXPECT_EQ(z.bar->value(), vorher) << "no step";
          EXPECT_FALSE(repeating(z.bar));
        }
        EXPECT_EQ(klicks.size(), 0) << "no click";
      }
      // The next press is one of its own again.
      if (z.bar && !lesbar) {
        klick(z.w, aufDieSchiene(z.bar));
        settle(*f);
        EXPECT_NE(z.bar->value(), vorher) << "a click on the focused bar steps";
        EXPECT_EQ(boxes.texts.size(), 2);
      }
    }
  }
}

TEST_F(Geste, APressHeldOnTheTrackGivesOneBoxAndOneStep) {
  unlesbar();
  for (ui::ScrollBar* b : {f->Drehknopf1, f->Drehknopf2, f->Drehknopf3}) {
    SCOPED_TRACE(b->objectName().toStdString());
    boxes.texts.clear();
    const QPoint auf = aufDieSchiene(b);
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
