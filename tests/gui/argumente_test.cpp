// Whatever a calling program passes on the command line becomes the caption
// of the copy button as it is: any length, any characters, any bytes.
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <vector>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

QString megabyte() {
  // Mixed, so that no layout shortcut for one repeated letter applies.
  const QString piece = QStringLiteral("Brief && Ä\tx ");
  QString s;
  while (s.size() < (1 << 20)) s += piece;
  return s;
}

TEST(Argumente, AnyContentBecomesTheCaptionAndTheCopyStillWorks) {
  struct Fall {
    const char* name;
    QStringList args;
  };
  const Fall faelle[] = {
      {"a megabyte", {megabyte()}},
      {"a megabyte as second", {QStringLiteral("Word"), megabyte()}},
      {"control characters",
       {QString::fromLatin1("\x01\x02\t\n\r\x1b\x7f"), QString::fromLatin1("\a\b")}},
      {"invalid UTF-8",
       {QString::fromLocal8Bit("\xff\xfe\xc3\x28 \xed\xa0\x80"),
        QString::fromLocal8Bit("\xc0\xaf")}},
      {"ampersands", {QStringLiteral("&&"), QStringLiteral("&")}},
      {"markup", {QStringLiteral("<b>fett</b>"), QStringLiteral("&amp;")}},
      {"lone surrogate and bidi override",
       {QString(QChar(0xD800)), QString::fromUtf8("\xe2\x80\xae\xf0\x9f\x98\x80")}},
      {"more than two", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      // Only a first argument of its own makes a worksheet.
      {"words", {QStringLiteral("Hallo"), QStringLiteral("Welt")}},
      {"a worksheet option second",
       {QStringLiteral("Hallo"), QStringLiteral("--arbeitsblatt"), QStringLiteral("--json")}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Processor time, not time on the clock: other work on the machine
    // must not count against the program.
    const std::clock_t start = std::clock();
    auto f = startForm({1024, 768}, fall.args);
    const QString second = fall.args.size() > 1 ? fall.args[1] : QString();
    EXPECT_EQ(f->BitBtn2->text(), QStringLiteral("in ") + fall.args[0] + u' ' + second +
                                      QStringLiteral("&einbinden und beenden"));
    f->Berechnung->click();
    settle(*f);
    // The copy renders the window, the button with it, and then ends.
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(600, 600));
    EXPECT_FALSE(f->isVisible());
    EXPECT_LT(std::clock() - start, 10 * CLOCKS_PER_SEC)
        << "processor time for start, calculation and copy";
  }
}

// The program itself, given its arguments as raw bytes by a shell; Qt's own
// options among them are captions too, not options.
TEST(Argumente, TheProgramRunsWithAnyArguments) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/fundamira");
  if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "no program next to the tests";
  struct Fall {
    const char* name;
    const char* args;  // shell words
  };
  const Fall faelle[] = {
      {"invalid UTF-8 and control bytes",
       R"sh("$(printf '\377\376&&\001\033')" "$(printf 'x\300\257')")sh"},
      // One argument may be at most 128 KiB long.
      {"100 kB", R"sh("$(head -c 100000 /dev/zero | tr '\0' '&')")sh"},
      {"platform option", "-platform Brief"},
      {"style option", "-style Brief"},
      {"geometry option", "-qwindowgeometry 1x1+0+0 -reverse"},
      {"words", "Hallo Welt"},
      {"worksheet option second", "Hallo --arbeitsblatt --json blatt.json"},
      {"help second", "Hallo --help"},
  };
  // Each run in a folder of its own, on Qt's minimal platform, which saves
  // every frame it shows there: the first frame says that the program got
  // past its arguments, showed its window with the caption and runs its
  // event loop.
  std::vector<std::unique_ptr<QTemporaryDir>> ordner;
  std::vector<std::unique_ptr<QProcess>> runs;
  for (const Fall& fall : faelle) {
    const auto& dir = ordner.emplace_back(std::make_unique<QTemporaryDir>());
    ASSERT_TRUE(dir->isValid());
    auto& p = runs.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(dir->path());
    p->start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + QString::fromUtf8(fall.args),
              program});
    ASSERT_TRUE(p->waitForStarted()) << fall.name;
  }
  // The limit only ends runs that never show a frame.
  const QDeadlineTimer frist(120000);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    QProcess& p = *runs[i];
    const QDir dir(ordner[i]->path());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return p.state() != QProcess::Running || !dir.isEmpty(QDir::Files); },
                        static_cast<int>(frist.remainingTime())))
        << faelle[i].name << ": no frame shown";
    EXPECT_EQ(p.state(), QProcess::Running)
        << faelle[i].name << ": ended with " << p.exitCode() << "\n"
        << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
  }
}

}  // namespace
}  // namespace fm::test
