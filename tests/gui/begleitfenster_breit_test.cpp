// The companion windows on a wide screen: beside the main window where there
// is room, right of it first, else left of it, else over the drawing; the
// inputs free and followed wherever they open.
// Own main: the offscreen platform gets one screen of 2560 x 1200.
#include <QDir>
#include <QFile>
#include <QScreen>

#include "gui/begleit_fixture.h"

namespace fm::test {
namespace {

TEST(BegleitfensterBreit, BesideTheMainWindowWhereThereIsRoom) {
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(frei.width(), 2560);
  enum Ort { rechts, links, ueberZeichnung };
  struct Fall {
    const char* name;
    QSize fenster;
    // Where the main window's frame ends on the right; 0 for where it opens.
    int hauptRechts;
    Ort ort;
  };
  const Fall faelle[] = {
      {"room on both sides", {1024, 768}, 0, rechts},
      {"room on the left only", {1024, 768}, 2560, links},
      {"no room beside", {2556, 1000}, 0, ueberZeichnung},
  };
  for (const Fall& c : faelle) {
    for (const Begleiter& b : kBegleiter) {
      SCOPED_TRACE(std::string(c.name) + ", " + b.name);
      auto f = startForm(c.fenster);
      if (c.hauptRechts) {
        f->move(c.hauptRechts - f->frameGeometry().width(), 0);
        settle(*f);
      }
      const QRect haupt = f->frameGeometry();
      BegleitFenster* w = oeffnen(*f, b);
      ASSERT_NE(w, nullptr);
      const QRect r = w->frameGeometry();
      EXPECT_TRUE(frei.contains(r));
      switch (c.ort) {
        case rechts:
          EXPECT_EQ(r.left(), haupt.right() + 1);
          EXPECT_EQ(r.top(), haupt.top());
          break;
        case links:
          EXPECT_EQ(r.right(), haupt.left() - 1);
          EXPECT_EQ(r.top(), haupt.top());
          break;
        case ueberZeichnung: EXPECT_TRUE(r.contains(global(f->Zeichnung).center())); break;
      }
      folgtEingabe(*f, b, *w);
    }
  }
}

}  // namespace
}  // namespace fm::test

int main(int argc, char** argv) {
  const QString config = QDir::temp().filePath(
      QStringLiteral("fundamira-breit-%1.json").arg(QCoreApplication::applicationPid()));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(R"({"screens":[{"name":"breit","x":0,"y":0,"width":2560,"height":1200,"dpr":1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication app(argc, argv);
  QFile::remove(config);
  fm::test::failOnDialogs();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
