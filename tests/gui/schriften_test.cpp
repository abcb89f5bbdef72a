// The window names only faces that are installed: a face that is missing
// sends Qt on a search of every installed font at start-up, once per face.
#include <QApplication>
#include <QFontInfo>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

TEST(Schriften, EveryNamedFaceIsInstalled) {
  TForm1 f({1024, 768}, {});
  std::vector<QWidget*> withFont{&f};
  for (QObject* c : f.components())
    if (auto* w = qobject_cast<QWidget*>(c); w && w->testAttribute(Qt::WA_SetFont))
      withFont.push_back(w);
  // The window, the quantity labels, the status and debug labels, and the
  // edit, buttons, box and memo with fonts of their own.
  EXPECT_GE(withFont.size(), 20u);
  for (QWidget* w : withFont) {
    const QFontInfo found(w->font());
    EXPECT_EQ(found.family().toStdString(), w->font().family().toStdString())
        << w->objectName().toStdString();
    EXPECT_EQ(found.pixelSize(), w->font().pixelSize()) << w->objectName().toStdString();
    EXPECT_EQ(found.italic(), w->font().italic()) << w->objectName().toStdString();
  }
}

// The window's fonts are its own: dialogs, help and the Rechenweg window keep
// the desktop's, menus and tool buttons the fonts the desktop gives them.
TEST(Schriften, ApplicationFontIsTheDesktopsAfterStartUp) {
  QFont menu(QStringLiteral("DejaVu Sans"));
  menu.setPixelSize(17);
  QApplication::setFont(menu, "QMenu");
  const QFont before = QApplication::font();
  TForm1 f({1024, 768}, {});
  EXPECT_EQ(QApplication::font(), before);
  EXPECT_EQ(QApplication::font("QMenu"), menu);
  EXPECT_NE(f.font(), before);
  QWidget other;
  EXPECT_EQ(other.font(), before);
}

}  // namespace
}  // namespace fm::test
