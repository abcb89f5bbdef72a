// While the error box is open its modal loop still runs timers; nothing they
// deliver may start a calculation under the box.
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

TEST(Fehlerbox, ADelayedClickDoesNotCalculateUnderTheOpenBox) {
  LocaleScope de{QLocale::German};
  auto f = startForm();
  BoxRecorder boxes;
  int passesWhileOpen = 0;
  ui::Fehlerbox::setHandler([&](const QString& t) {
    boxes.texts << t;
    const int before = f->passes();
    // While the user reads the message, the button's click comes.
    QCoreApplication::processEvents();
    EXPECT_EQ(landDelayedClicks(*f), 1);
    passesWhileOpen += f->passes() - before;
  });
  typeInto(f->Edit3, QStringLiteral("abc"));
  // Alt+B clicks the button 100 ms later; Enter right after it opens the box.
  f->Berechnung->animateClick();
  QTest::keyClick(f->Edit3, Qt::Key_Return);
  settle(*f);
  EXPECT_EQ(passesWhileOpen, 0);
  EXPECT_EQ(boxes.texts, QStringList{"'abc' ist kein gültiger Gleitkommawert."});
}

}  // namespace
}  // namespace fm::test
