// A student let loose on the window: thousands of random actions from a seed.
// After each one the loop is idle within three passes, no error box opened
// inside another, the drawing is hidden exactly when the edits are red, and
// no edit shows "nan" or "inf" that the student did not type; at the end the
// memory has not grown.
//
// Replay a failure with FUNDAMIRA_MONKEY_SEED=<seed>; FUNDAMIRA_MONKEY_ACTIONS
// sets the number of actions.
#include <QApplication>
#include <QFile>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "pass/ausrechnen.h"
#include "calc/fehler.h"
#include "gui/form_fixture.h"
#include "input/umwandlung.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_ASAN 1
#endif
#endif
#ifdef MONKEY_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fm::test {
namespace {

unsigned long long fromEnv(const char* name, unsigned long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

#ifdef MONKEY_ASAN
// Under the address sanitizer freed blocks wait in its quarantine (256 MB)
// and hold the resident size up; the live heap is what can leak.
long memoryKb() {
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
constexpr const char* kMemory = "live heap";
#else
long memoryKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}
constexpr const char* kMemory = "VmRSS";
#endif

bool showsNanOrInf(const QString& text) {
  return text.contains(u"nan", Qt::CaseInsensitive) || text.contains(u"inf", Qt::CaseInsensitive);
}

constexpr const char* kStatusClick = "click the status label";

std::array<ui::Edit*, 11> edits(const TForm1& f) {
  return {f.Edit0, f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5,
          f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit10};
}

// Texts a student might type that are no plain number, or only just one,
// between bars (the first is the empty text).
const QStringList& sonderbar() {
  static const QStringList texts =
      QStringLiteral(
          "|1e999|-1e999|-0|8,5,3|2147483648|-2147483649|2147483647|9223372036854775808|0|-1|"
          "1E6|1,23457E6|0,004|1e-400| 7 |+3|6,7|6,9996|-0,4|inf|-inf|nan|NaN|1e308|"
          "1,7976931348623157e308|4.5|abc|0x10|1e|e5|,|-|+| ")
          .split(u'|');
  return texts;
}

// Lets a button's delayed click (from its accelerator) land, so that a seed
// always gives the same sequence.
void waitForDelayedClicks(const TForm1& f) {
  while (f.Berechnung->isDown() || f.BitBtn2->isDown()) QTest::qWait(5);
}

class Monkey {
 public:
  Monkey(TForm1& f, unsigned long long seed) : f_(f), rng_(seed) {
    for (QObject* c : f_.components())
      if (auto* b = qobject_cast<QCheckBox*>(c)) boxes_ << b;
  }

  // One random action; returns what it did, for the failure message.
  std::string act() {
    switch (pick({30, 8, 12, 10, 8, 2, 2, 5, 6, 2, 8, 3})) {
      case 0: return type();
      case 1: return enter();
      case 2: return tick();
      case 3: return scroll();
      case 4: return click(f_.Berechnung, "click Berechnung");
      case 5: return click(f_.BitBtn2, "click the copy button");
      case 6: return click(f_.Feld, kStatusClick);
      case 7: {
        f_.Blinkanzeige(f_.Uhr);
        return "timer tick";
      }
      case 8: return moveFocus();
      case 9: {
        const QSize s(600 + uniform(0, 600), 400 + uniform(0, 500));
        f_.resize(s);
        return "resize to " + std::to_string(s.width()) + "x" + std::to_string(s.height());
      }
      case 10: return keys();
      default: return wheel();
    }
  }

  // The text last typed into each edit: that one may say "inf".
  std::array<QString, 11> typed;

 private:
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int percent) { return uniform(0, 99) < percent; }
  int pick(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = uniform(0, total - 1), i = 0;
    for (int w : weights) {
      if (r < w) return i;
      r -= w;
      ++i;
    }
    return i - 1;
  }
  template <class T>
  T oneOf(std::initializer_list<T> items) {
    return items.begin()[uniform(0, static_cast<int>(items.size()) - 1)];
  }
  ui::Edit* edit(int i) const { return edits(f_)[i]; }

  QString sensible(bool cornerCount) {
    if (cornerCount) return QString::number(oneOf({0, 1, 2, 3, 4, 5, 6, 8, 12, 100, 250, 251}));
    return QLocale().toString(std::uniform_real_distribution<double>(0.1, 40)(rng_), 'f',
                              uniform(0, 3));
  }

  QString text(bool cornerCount) {
    switch (pick({60, 15, 10, 8, 4, 3})) {
      case 0: return sensible(cornerCount);
      case 1: return sonderbar()[uniform(0, static_cast<int>(sonderbar().size()) - 1)];
      case 2: {
        // Bits of numbers in any order.
        static const QString alphabet = QStringLiteral("0123456789,.+-eE xä");
        QString s;
        for (int n = uniform(1, 12); n > 0; --n) s += alphabet[uniform(0, alphabet.size() - 1)];
        return s;
      }
      case 3:
        return QString::number(std::uniform_real_distribution<double>(-1e6, 1e6)(rng_), 'g',
                               uniform(1, 17))
            .replace(u'.', QLocale().decimalPoint());
      case 4: return QString(uniform(100, 5000), QChar(u'0' + uniform(0, 9)));
      default: {
        QString s = QStringLiteral("1");
        s += QString(uniform(300, 2000), u'0');
        return oneOf({s, QStringLiteral("0,") + s,
                      s + QStringLiteral("e-") + QString::number(uniform(0, 4000))});
      }
    }
  }

  static bool readable(const QString& t) {
    try {
      TextZuZahl(t.toStdString(), QLocale().decimalPoint().at(0).toLatin1());
      return true;
    } catch (const TFehler&) {
      return false;
    }
  }

  std::string type() {
    // After an error box a student usually mends the edit it complained of.
    int i = uniform(0, 10);
    bool mend = false;
    for (int e = 0; e <= 10; ++e)
      if (!readable(edit(e)->text()) && chance(70)) {
        i = e;
        mend = true;
        break;
      }
    const QString t = mend ? sensible(i == 0) : text(i == 0);
    typed[i] = t;
    typeInto(edit(i), t);
    return "type '" + t.left(40).toStdString() + (t.size() > 40 ? "...'" : "'") + " (" +
           std::to_string(t.size()) + " chars) into Edit" + std::to_string(i);
  }

  std::string enter() {
    QWidget* targets[] = {edit(uniform(0, 10)), f_.CheckBox1, f_.a1check, f_.Drehknopf2};
    QWidget* w = targets[pick({6, 1, 1, 1})];
    QTest::keyClick(w, Qt::Key_Return);
    return "Enter in " + w->objectName().toStdString();
  }

  // A triple of givens that some solver takes, ticked box by box.
  std::string chooseRow() {
    const TVerteilung& row = Verteilungstabelle[uniform(0, Verteilungstabelle.size() - 1)];
    for (int flag = 1; flag <= 10; ++flag) {
      QCheckBox* b = boxes_[16 - flag];
      if (b->isChecked() != (std::ranges::count(row.Flags, flag) > 0)) b->click();
    }
    return std::string("tick the givens of ") + row.Name;
  }

  std::string tick() {
    if (chance(30)) return chooseRow();
    // Mostly the given quantities, keeping near three of them ticked; now
    // and then any box at all.
    QList<QCheckBox*> given, ticked, unticked;
    for (QCheckBox* b : boxes_)
      if (b->objectName().startsWith(u"CheckBox") && b != f_.CheckBox11) given << b;
    for (QCheckBox* b : given) (b->isChecked() ? ticked : unticked) << b;
    QList<QCheckBox*>& from = chance(25)                                                 ? boxes_
                              : (ticked.size() >= 3 && chance(75)) || unticked.isEmpty() ? ticked
                                                                                         : unticked;
    QCheckBox* b = from[uniform(0, static_cast<int>(from.size()) - 1)];
    b->click();
    return "toggle " + b->objectName().toStdString();
  }

  std::string scroll() {
    ui::ScrollBar* b = oneOf({f_.Drehknopf1, f_.Drehknopf2, f_.Drehknopf3});
    const std::string name = b->objectName().toStdString();
    if (chance(33)) {
      b->setSliderDown(true);
      std::string to;
      for (int n = uniform(1, 4); n > 0; --n) {
        const int pos = uniform(b->minimum(), b->maximum());
        b->setSliderPosition(pos);
        // Appended in two steps: GCC 12 at -O3 warns falsely (-Wrestrict)
        // about the inlined copy in `" " + std::to_string(pos)`.
        to += ' ';
        to += std::to_string(pos);
      }
      b->setSliderDown(false);
      return "drag " + name + " over" + to;
    }
    const auto action =
        oneOf({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
               QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
               QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum});
    b->triggerAction(action);
    return "step " + name + " by action " + std::to_string(action);
  }

  std::string click(QWidget* w, const char* what) {
    QTest::mouseClick(w, Qt::LeftButton);
    return what;
  }

  // Keys on whatever has the focus. Alt+C, and Space or Enter on the close
  // button, are left out: they close the window.
  std::string keys() {
    struct Taste {
      Qt::Key key;
      Qt::KeyboardModifiers mod;
      const char* name;
    };
    // The last two click their button 100 ms later; they are rarer, as the
    // action waits for that click.
    static const Taste tasten[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                                   {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                                   {Qt::Key_Space, Qt::NoModifier, "Space"},
                                   {Qt::Key_Return, Qt::NoModifier, "Enter"},
                                   {Qt::Key_Left, Qt::NoModifier, "Left"},
                                   {Qt::Key_Right, Qt::NoModifier, "Right"},
                                   {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
                                   {Qt::Key_End, Qt::NoModifier, "End"},
                                   {Qt::Key_Backspace, Qt::NoModifier, "Bksp"},
                                   {Qt::Key_5, Qt::NoModifier, "5"},
                                   {Qt::Key_Comma, Qt::NoModifier, ","},
                                   {Qt::Key_Minus, Qt::NoModifier, "-"},
                                   {Qt::Key_E, Qt::NoModifier, "e"},
                                   {Qt::Key_1, Qt::AltModifier, "Alt+1"},
                                   {Qt::Key_H, Qt::AltModifier, "Alt+H"},
                                   {Qt::Key_M, Qt::AltModifier, "Alt+M"},
                                   {Qt::Key_S, Qt::AltModifier, "Alt+S"},
                                   {Qt::Key_B, Qt::AltModifier, "Alt+B"},
                                   {Qt::Key_K, Qt::AltModifier, "Alt+K"}};
    constexpr int kVerzoegert = 2;
    const int anzahl = static_cast<int>(std::size(tasten));
    std::string what = "keys";
    for (int k = uniform(1, 6); k > 0; --k) {
      QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : &f_;
      Taste t = tasten[chance(2) ? anzahl - uniform(1, kVerzoegert)
                                 : uniform(0, anzahl - 1 - kVerzoegert)];
      if (w == f_.BitBtn1 && (t.key == Qt::Key_Space || t.key == Qt::Key_Return)) t = tasten[0];
      QTest::keyClick(w, t.key, t.mod);
      what += std::string(" ") + t.name;
      for (int e = 0; e <= 10; ++e)
        if (w == edit(e)) typed[e] = edit(e)->text();
    }
    waitForDelayedClicks(f_);
    return what;
  }

  std::string wheel() {
    ui::ScrollBar* b = oneOf({f_.Drehknopf1, f_.Drehknopf2, f_.Drehknopf3});
    const int delta = oneOf({-240, -120, 120, 360});
    const QPointF at(b->width() / 2.0, b->height() / 2.0);
    QWheelEvent e(at, b->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(b, &e);
    return "wheel " + std::to_string(delta) + " on " + b->objectName().toStdString();
  }

  std::string moveFocus() {
    QWidget* targets[] = {edit(uniform(0, 10)), f_.CheckBox3, f_.Drehknopf1, f_.Blink, f_.Memo1,
                          f_.Berechnung};
    QWidget* w = targets[uniform(0, 5)];
    w->setFocus(Qt::TabFocusReason);
    return "focus to " + w->objectName().toStdString();
  }

  TForm1& f_;
  std::mt19937_64 rng_;
  QList<QCheckBox*> boxes_;
};

TEST(Monkey, ThousandsOfRandomActionsKeepTheWindowSound) {
  const unsigned long long seed = fromEnv("FUNDAMIRA_MONKEY_SEED", 20240611);
  const int actions = static_cast<int>(fromEnv("FUNDAMIRA_MONKEY_ACTIONS", 5000));
  // Caches fill during the warm-up; after it memory may grow by this much.
  const long boundKb = 24 * 1024L;
  // Every action with what it led to, for a replay.
  const bool trace = fromEnv("FUNDAMIRA_MONKEY_TRACE", 0) != 0;
  const int warmUp = std::min(200, actions / 4);

  LocaleScope de{QLocale::German};
  auto f = startForm();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));

  BoxRecorder boxes;
  int openBoxes = 0, maxOpen = 0, passesWhileOpen = 0;
  ui::Fehlerbox::setHandler([&](const QString& t) {
    boxes.texts << t;
    maxOpen = std::max(maxOpen, ++openBoxes);
    // A modal box runs the event loop: nothing queued or timed may start a
    // pass, a button's delayed click included.
    const int before = f->passes();
    QCoreApplication::processEvents();
    waitForDelayedClicks(*f);
    passesWhileOpen += f->passes() - before;
    --openBoxes;
  });

  Monkey monkey(*f, seed);
  // Edits turn black only in the pass after the one that finds a body again,
  // and a refused or failing pass keeps the drawing as it was; a click on
  // the status label whose solver finds no body turns the edits red and
  // leaves the drawing. So after a status click, a refusal or an error box,
  // colours and drawing may stay apart until passes run cleanly again.
  bool excused = false;
  long memoryAfterWarmUp = 0;
  int mostPasses = 0, coloursChecked = 0;
  for (int i = 0; i < actions; ++i) {
    const qsizetype boxesBefore = boxes.texts.size();
    const int passesBefore = f->passes();
    const std::string what = monkey.act();
    const int settled = settle(*f);
    const int passes = f->passes() - passesBefore;
    if (trace)
      std::printf("%d: %s -> %d+%d passes, \"%s\", %s%s\n", i, what.c_str(), passes - settled,
                  settled, f->Feld->caption().toUtf8().constData(),
                  f->Zeichnung->isHidden() ? "hidden" : "shown",
                  f->Edit1->textColor() == QColor(Qt::red) ? ", red" : "");
    const std::string where = "seed " + std::to_string(seed) + ", action " + std::to_string(i) +
                              ": " + what +
                              " (replay: FUNDAMIRA_MONKEY_SEED=" + std::to_string(seed) + ")";

    // The action's own triggers (leaving a1, focus on the button, the click)
    // each run a pass; what follows in the loop is at most three more.
    EXPECT_LE(settled, 3) << where;
    mostPasses = std::max(mostPasses, passes);
    EXPECT_FALSE(f->redrawPending()) << where << ": the loop must be idle";
    EXPECT_LE(maxOpen, 1) << where << ": an error box inside another";
    EXPECT_EQ(passesWhileOpen, 0) << where << ": a pass ran while the error box was open";

    const bool refused = f->Feld->caption() == u"Auswahl auf drei feste Größen beschränken";
    const bool clean = passes > 0 && boxes.texts.size() == boxesBefore && !refused;
    const bool consistent = f->Zeichnung->isHidden() == (f->Edit1->textColor() == QColor(Qt::red));
    if (what == kStatusClick || refused || boxes.texts.size() != boxesBefore)
      excused = true;
    else if (clean && consistent)
      excused = false;
    coloursChecked += !excused;
    EXPECT_TRUE(excused || consistent)
        << where << ": the drawing is hidden exactly when the edits are red";
    for (int e = 0; e <= 10; ++e) {
      const QString t = edits(*f)[e]->text();
      if (showsNanOrInf(t)) {
        EXPECT_EQ(t, monkey.typed[e]) << where << ": Edit" << e;
      }
    }
    if (::testing::Test::HasFailure()) break;
    if (i + 1 == warmUp) memoryAfterWarmUp = memoryKb();
  }
  ASSERT_TRUE(f->isVisible()) << "nothing the monkey does closes the window";
  const long memoryAtEnd = memoryKb();
  ASSERT_GT(memoryAfterWarmUp, 0);
  EXPECT_LE(memoryAtEnd - memoryAfterWarmUp, boundKb)
      << kMemory << " grew from " << memoryAfterWarmUp << " kB to " << memoryAtEnd << " kB (seed "
      << seed << ")";
  std::printf(
      "monkey: seed %llu, %d actions (colours checked after %d), %d passes (at most %d per "
      "action), %lld error boxes, %s %ld -> %ld kB\n",
      seed, actions, coloursChecked, f->passes(), mostPasses,
      static_cast<long long>(boxes.texts.size()), kMemory, memoryAfterWarmUp, memoryAtEnd);
}

}  // namespace
}  // namespace fm::test
