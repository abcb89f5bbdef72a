// A student let loose on every window: thousands of random actions from a
// seed, in the main window, the Rechenweg window, the net window, the help,
// the drawing's context menu and the commands with their file and print
// dialogs. After each
// action the loop is idle within three passes, no error box opened inside
// another, no pass ran under an open box, a gesture on a scroll bar or a
// command raised at most one box, what belongs to another window or only
// copies ran no pass, the drawing is hidden exactly when the edits are red,
// no edit shows "nan" or "inf" that the student did not type, a unit chosen
// and chosen back keeps the body's size and litres (a refused one changes
// nothing), and every file saved is a valid PNG, SVG or PDF; at the end the
// memory has not grown.
//
// Nothing here runs by the clock: the blink timer ticks only as an action of
// the seed, a button's delayed click lands at once, and waits end on a
// condition. So the seed decides the whole run, on any machine and under any
// load; the digest printed at the end tells two runs apart.
//
// Replay a failure with FUNDAMIRA_MONKEY_SEED=<seed>; FUNDAMIRA_MONKEY_ACTIONS
// sets the number of actions, FUNDAMIRA_MONKEY_TRACE=1 prints every action.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calc/einheit.h"
#include "calc/fehler.h"
#include "gui/form_fixture.h"
#include "input/umwandlung.h"
#include "pass/ausrechnen.h"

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

// The eleven edits of the ten rows and the corner count, then α, β and H.
constexpr int kEdits = 14;
std::array<ui::Edit*, kEdits> edits(const TForm1& f) {
  return {f.Edit0, f.Edit1, f.Edit2, f.Edit3,  f.Edit4,  f.Edit5,  f.Edit6,
          f.Edit7, f.Edit8, f.Edit9, f.Edit10, f.Edit11, f.Edit12, f.Edit13};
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

// What a saved file must be, by its name: "" when valid.
std::string invalidFile(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return "cannot be read";
  const QByteArray inhalt = datei.readAll();
  if (pfad.endsWith(u".png")) {
    QImage bild;
    return bild.loadFromData(inhalt, "PNG") && !bild.isNull() ? "" : "no PNG";
  }
  if (pfad.endsWith(u".svg")) {
    QXmlStreamReader r(inhalt);
    bool svg = false;
    while (!r.atEnd())
      if (r.readNext() == QXmlStreamReader::StartElement && !svg) svg = r.name() == u"svg";
    return svg && !r.hasError() ? "" : "no SVG: " + r.errorString().toStdString();
  }
  if (pfad.endsWith(u".pdf"))
    return inhalt.startsWith("%PDF-") && inhalt.trimmed().endsWith("%%EOF") ? "" : "no PDF";
  return "unexpected file";
}

// What an action did, and whether it may calculate at all.
struct Aktion {
  std::string what;
  // Actions in another window, copies and commands run no pass.
  bool mayCalculate = true;
  // One gesture: at most one error box.
  bool oneGesture = false;
};

class Monkey {
 public:
  Monkey(TForm1& f, unsigned long long seed) : f_(f), rng_(seed) {
    for (QObject* c : f_.components())
      if (auto* b = qobject_cast<QCheckBox*>(c)) boxes_ << b;
    // The dialogs are answered here, from the seed: a file in the folder,
    // one in a folder that does not exist, or cancelled.
    dialoge_.datei = [this](const QString&, const QStringList& filter) {
      // The type the student picks among the dialog's filters.
      QString endung = filter.value(uniform(0, static_cast<int>(filter.size()) - 1));
      if (endung.endsWith(u')')) endung = endung.mid(endung.lastIndexOf(u'.')).chopped(1);
      const QString name = QStringLiteral("datei%1").arg(++files_) + endung;
      switch (uniform(0, 3)) {
        case 0: return QString();
        case 1: return ordner_.filePath(QStringLiteral("fehlt/") + name);
        default: return ordner_.filePath(name);
      }
    };
    dialoge_.drucker = [this](QPagedPaintDevice& geraet) {
      if (chance(20)) return false;
      auto& p = static_cast<QPrinter&>(geraet);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(ordner_.filePath(QStringLiteral("blatt%1.pdf").arg(++files_)));
      return true;
    };
  }

  // One random action.
  Aktion act() {
    switch (pick({30, 8, 12, 10, 8, 2, 2, 5, 6, 2, 8, 3, 4, 2, 3, 3, 5, 3, 5, 4})) {
      case 0: return {type()};
      case 1: return {enter()};
      case 2: return {tick()};
      // A click on the track moves the focus first, and leaving a1 may
      // raise the box: then the click does nothing more.
      case 3: return {scroll(), true, true};
      case 4: return click(f_.Berechnung, "click Berechnung");
      case 5: return click(f_.BitBtn2, "click the copy button");
      case 6: return click(f_.Feld, kStatusClick);
      case 7: {
        f_.Blinkanzeige(f_.Uhr);
        return {"timer tick"};
      }
      case 8: return {moveFocus()};
      case 9: {
        const QSize s(600 + uniform(0, 600), 400 + uniform(0, 500));
        f_.resize(s);
        return {"resize to " + std::to_string(s.width()) + "x" + std::to_string(s.height())};
      }
      case 10: return {keys()};
      case 11: return {wheel(), true, true};
      case 12: return rechenweg();
      case 13: return hilfe();
      case 14: return kontextmenue();
      case 15: return befehl();
      case 16: return netz();
      case 17: return einheit();
      case 18: return anwendung();
      default: return ueben();
    }
  }

  // The body's unit from the list, or the cone's diameters ticked; half the
  // choices go there and back.
  Aktion einheit() {
    if (chance(25)) return click(f_.Durchmesser, "click Durchmesser");
    const int i = uniform(0, f_.Einheit->count() - 1);
    if (chance(50)) return hinUndZurueck(i);
    waehle(i);
    return {"choose the unit " + f_.Einheit->itemText(i).toStdString(), true, true};
  }

  // What a choice of unit must keep: the body's size and its litres.
  struct Stand {
    TEinheit einheit;
    bool koerper;
    double mm3;  // V in cubic millimetres
    QString liter;
    std::vector<QString> texte;
  };
  Stand stand() const {
    const TEinheit e = f_.einheit();
    const double mm = Millimeter(e);
    std::vector<QString> texte;
    for (ui::Edit* t : edits(f_)) texte.push_back(t->text());
    return {e, f_.koerper().KoerperGefunden, f_.koerper().V * mm * mm * mm, f_.Liter->text(),
            texte};
  }
  // The same body in two units, or "" with why not. LE takes the numbers
  // as they are, so it keeps no size.
  static std::string gleich(const Stand& a, const Stand& b) {
    if (!a.koerper || !b.koerper || a.einheit == TEinheit::LE || b.einheit == TEinheit::LE)
      return {};
    const bool nahe =
        std::fabs(a.mm3 - b.mm3) <= 1e-9 * std::max(std::fabs(a.mm3), std::fabs(b.mm3));
    if (nahe && a.liter == b.liter) return {};
    return "the body changed from " + a.liter.toStdString() + " in " + Einheitname(a.einheit) +
           " to " + b.liter.toStdString() + " in " + Einheitname(b.einheit);
  }
  void waehle(int i) {
    f_.Einheit->setCurrentIndex(i);
    emit f_.Einheit->activated(i);
  }
  // A unit and back to the one before: a refused one changes nothing, a
  // chosen one keeps the body both ways.
  Aktion hinUndZurueck(int i) {
    const Stand vorher = stand();
    waehle(i);
    settle(f_);
    const Stand dort = stand();
    waehle(EinheitIndex(vorher.einheit));
    settle(f_);
    const Stand zurueck = stand();
    if (dort.einheit == vorher.einheit) {
      if (dort.texte != vorher.texte) befund = "a unit refused or the same changed the edits";
    } else {
      befund = gleich(vorher, dort);
      if (befund.empty()) befund = gleich(vorher, zurueck);
    }
    return {"choose the unit " + f_.Einheit->itemText(i).toStdString() + " and back", true, false};
  }

  // Every file the commands saved is valid; then it goes, so the folder
  // stays small. Returns the first fault, "" when none.
  std::string checkSavedFiles() {
    for (const QString& name : QDir(ordner_.path()).entryList(QDir::Files)) {
      const QString pfad = ordner_.filePath(name);
      const std::string fehler = invalidFile(pfad);
      if (!fehler.empty()) return name.toStdString() + ": " + fehler;
      ++saved;
      QFile::remove(pfad);
    }
    return {};
  }

  // The text last typed into each edit: that one may say "inf".
  std::array<QString, kEdits> typed;
  // What the last action found wrong in the body it kept, "" when nothing.
  std::string befund;
  int saved = 0;
  static constexpr const char* kStatusClick = "click the status label";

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
  QWidget* focus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : &f_; }

  QString sensible(bool cornerCount) {
    if (cornerCount) return QString::number(oneOf({0, 1, 2, 3, 4, 5, 6, 8, 12, 100, 250, 251}));
    return QLocale().toString(std::uniform_real_distribution<double>(0.1, 40)(rng_), 'f',
                              uniform(0, 3));
  }

  // A number with a unit: of the edit's kind or another, unknown, huge or
  // tiny.
  QString mitEinheit() {
    static const char* const einheiten[] = {"mm",  "cm", "dm", "m",    "km", "Zoll",    "in",
                                            "cm²", "m2", "qm", "ha",   "a",  "cm³",     "ccm",
                                            "ml",  "l",  "hl", "dm^3", "°",  "furlong", "cm^4"};
    const QString zahl = oneOf({sensible(false), QStringLiteral("1E300"), QStringLiteral("1E-300"),
                                QStringLiteral("0,07")});
    const char* e = einheiten[uniform(0, static_cast<int>(std::size(einheiten)) - 1)];
    return zahl + (chance(50) ? QStringLiteral(" ") : QString()) + QString::fromUtf8(e);
  }

  QString text(bool cornerCount) {
    switch (pick({60, 15, 10, 8, 4, 3, 10})) {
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
      case 6: return mitEinheit();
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
    int i = uniform(0, kEdits - 1);
    bool mend = false;
    for (int e = 0; e < kEdits; ++e)
      if (read(e) && !readable(edit(e)->text()) && chance(70)) {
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
    QWidget* targets[] = {edit(uniform(0, kEdits - 1)), f_.CheckBox1, f_.a1check, f_.Drehknopf2};
    QWidget* w = targets[pick({6, 1, 1, 1})];
    QTest::keyClick(w, Qt::Key_Return);
    return "Enter in " + w->objectName().toStdString();
  }

  // The given box of quantity 1 to 13 (a1 … M, then α, β, H).
  QCheckBox* givenBox(int q) const {
    return q <= 10 ? boxes_[16 - q]
                   : std::array{f_.CheckBox12, f_.CheckBox13, f_.CheckBox14}[q - 11];
  }
  // An edit is read when it is one of the eleven, or its box is ticked.
  bool read(int e) const { return e <= 10 || givenBox(e)->isChecked(); }

  // Ticks exactly the given quantities of `flags`, box by box.
  void tickFlags(const std::vector<int>& flags) {
    for (int q = 1; q <= 13; ++q) {
      QCheckBox* b = givenBox(q);
      if (b->isChecked() != (std::ranges::count(flags, q) > 0)) b->click();
    }
  }

  std::string tick() {
    if (chance(20)) {
      // A triple of givens that a table solver takes.
      const TVerteilung& row = Verteilungstabelle[uniform(0, Verteilungstabelle.size() - 1)];
      tickFlags({row.Flags.begin(), row.Flags.end()});
      return std::string("tick the givens of ") + row.Name;
    }
    if (chance(15)) {
      // Any three of the thirteen: most go to the general solver.
      std::vector<int> flags{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
      std::shuffle(flags.begin(), flags.end(), rng_);
      flags.resize(3);
      tickFlags(flags);
      return "tick the givens " + std::to_string(flags[0]) + ", " + std::to_string(flags[1]) +
             ", " + std::to_string(flags[2]);
    }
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
    if (chance(25)) {
      // A click on the track: press and release, with no time between for
      // the bar's repeat.
      const QPoint at(uniform(0, b->width() - 1), b->height() / 2);
      QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, at);
      return "click " + name + " at " + std::to_string(at.x());
    }
    const auto action =
        oneOf({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
               QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
               QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum});
    b->triggerAction(action);
    return "step " + name + " by action " + std::to_string(action);
  }

  // One click, one box at most, whatever focus it moves.
  Aktion click(QWidget* w, const char* what) {
    QTest::mouseClick(w, Qt::LeftButton);
    return {what, true, true};
  }

  // Keys on whatever has the focus. Alt+C, and Space or Enter on the close
  // button, are left out: they close the window.
  std::string keys() {
    struct Taste {
      Qt::Key key;
      Qt::KeyboardModifiers mod;
      const char* name;
    };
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
                                   {Qt::Key_K, Qt::AltModifier, "Alt+K"},
                                   {Qt::Key_W, Qt::AltModifier, "Alt+W"}};
    // The last three click their button 100 ms later, landed at once.
    constexpr int kVerzoegert = 3;
    const int anzahl = static_cast<int>(std::size(tasten));
    std::string what = "keys";
    for (int k = uniform(1, 6); k > 0; --k) {
      QWidget* w = focus();
      Taste t = tasten[chance(3) ? anzahl - uniform(1, kVerzoegert)
                                 : uniform(0, anzahl - 1 - kVerzoegert)];
      if (w == f_.BitBtn1 && (t.key == Qt::Key_Space || t.key == Qt::Key_Return)) t = tasten[0];
      QTest::keyClick(w, t.key, t.mod);
      landDelayedClicks(f_);
      what += std::string(" ") + t.name;
      for (int e = 0; e < kEdits; ++e)
        if (w == edit(e)) typed[e] = edit(e)->text();
    }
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
    // Back from another window: the student clicks into the main one.
    if (QApplication::activeWindow() != &f_ && chance(70)) {
      f_.activateWindow();
      return "activate the main window";
    }
    QWidget* targets[] = {edit(uniform(0, kEdits - 1)),
                          f_.CheckBox3,
                          f_.Drehknopf1,
                          f_.Blink,
                          f_.Memo1,
                          f_.Berechnung};
    QWidget* w = targets[uniform(0, 5)];
    w->setFocus(Qt::TabFocusReason);
    return "focus to " + w->objectName().toStdString();
  }

  // The Rechenweg window: opened by its button (which takes the focus and so
  // may calculate) or its command, copied from, closed.
  Aktion rechenweg() {
    auto* fenster = f_.findChild<QDialog*>(QStringLiteral("RechenwegFenster"));
    const bool offen = fenster && fenster->isVisible();
    switch (offen ? uniform(0, 3) : uniform(0, 1)) {
      case 0: return click(f_.Rechenweg, "click Rechenweg");
      case 1: f_.Rechenweg_zeigen(nullptr); return {"Rechenweg command", false, true};
      case 2: {
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("Kopieren")),
                          Qt::LeftButton);
        if (QApplication::clipboard()->text().isEmpty()) ADD_FAILURE() << "Kopieren copied nothing";
        return {"Kopieren in the Rechenweg window", false, true};
      }
      default: {
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("Schliessen")),
                          Qt::LeftButton);
        return {"close the Rechenweg window", false, true};
      }
    }
  }

  Aktion hilfe() {
    auto* fenster = f_.findChild<QTextBrowser*>(QStringLiteral("Hilfefenster"));
    if (fenster && fenster->isVisible() && chance(60)) {
      fenster->close();
      return {"close the help", false, true};
    }
    if (chance(50)) {
      f_.Hilfe(nullptr);
      return {"help command", false, true};
    }
    QTest::keyClick(focus(), Qt::Key_F1);
    return {"F1", false, true};
  }

  // The drawing's context menu, and one of its commands or none.
  Aktion kontextmenue() {
    const QPoint wo = f_.Zeichnung->geometry().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, wo, f_.mapToGlobal(wo));
    QCoreApplication::sendEvent(&f_, &e);
    auto* menue = f_.findChild<QMenu*>(QStringLiteral("Kontextmenue"));
    if (!menue) return {"context menu: none", false, true};
    QList<QAction*> befehle;
    for (QAction* a : menue->actions())
      if (!a->isSeparator() && a->isEnabled()) befehle << a;
    menue->hide();
    if (befehle.isEmpty() || chance(20)) return {"context menu, closed", false, true};
    QAction* a = befehle[uniform(0, static_cast<int>(befehle.size()) - 1)];
    a->trigger();
    return {"context menu: " + a->objectName().toStdString(), false, true};
  }

  // The net window: opened by its button or command; its choices, files,
  // printing and closing.
  Aktion netz() {
    auto* fenster = f_.findChild<QDialog*>(QStringLiteral("NetzFenster"));
    if (!fenster || !fenster->isVisible() || chance(10)) {
      if (chance(30)) return click(f_.Netz, "click Netz");
      f_.Netz_zeigen(nullptr);
      return {"Netz command", false, true};
    }
    auto knopf = [&](const char* name, const char* what) -> Aktion {
      QTest::mouseClick(fenster->findChild<QPushButton*>(QString::fromLatin1(name)),
                        Qt::LeftButton);
      return {what, false, true};
    };
    switch (pick({3, 3, 2, 2, 2, 2, 1, 2, 2})) {
      case 0: {
        // The body's unit, as in the main window: it converts and calculates.
        auto* c = fenster->findChild<QComboBox*>(QStringLiteral("Einheit"));
        const int i = uniform(0, c->count() - 1);
        c->setCurrentIndex(i);
        emit c->activated(i);
        return {"net unit " + c->itemText(i).toStdString(), true, true};
      }
      case 1: {
        auto* m = fenster->findChild<QSpinBox*>(QStringLiteral("Massstab"));
        m->setValue(oneOf({1, 2, 5, 10, 100, 1000, uniform(m->minimum(), m->maximum())}));
        return {"net scale 1:" + std::to_string(m->value()), false, true};
      }
      case 2: {
        auto* c = fenster->findChild<QComboBox*>(QStringLiteral("Anordnung"));
        c->setCurrentIndex(uniform(0, c->count() - 1));
        return {"net layout " + std::to_string(c->currentIndex()), false, true};
      }
      case 3: {
        fenster->findChild<QCheckBox*>(QStringLiteral("Klebelaschen"))->click();
        return {"net glue tabs", false, true};
      }
      case 4: return knopf("AlsPdf", "net as PDF");
      case 5: return knopf("AlsSvg", "net as SVG");
      case 6: return knopf("Drucken", "print the net");
      case 7: {
        // Disabled while the Anwendung window has set no marks.
        fenster->findChild<QCheckBox*>(QStringLiteral("EichstricheAufDemNetz"))->click();
        return {"net fill marks", false, true};
      }
      default: return knopf("Schliessen", "close the net window");
    }
  }

  // The Anwendung window: fills, marks, densities, masses taken over, open
  // bases and prices, sensible, odd or unreadable.
  Aktion anwendung() {
    auto* fenster = f_.findChild<QDialog*>(QStringLiteral("AnwendungFenster"));
    if (!fenster || !fenster->isVisible() || chance(5)) {
      if (chance(30)) return click(f_.Anwendung, "click Anwendung");
      f_.Anwendung_zeigen(nullptr);
      return {"Anwendung command", false, true};
    }
    auto tippe = [&](const char* name, const QString& text) -> Aktion {
      auto* e = fenster->findChild<QLineEdit*>(QString::fromLatin1(name));
      e->setFocus();
      e->selectAll();
      e->insert(text);
      QTest::keyClick(e, Qt::Key_Return);
      return {std::string("type \"") + text.toStdString() + "\" into " + name, false, true};
    };
    auto haken = [&](const char* name) -> Aktion {
      fenster->findChild<QCheckBox*>(QString::fromLatin1(name))->click();
      return {std::string("click ") + name, false, true};
    };
    auto menge = [&] {
      return oneOf({sensible(false) + QStringLiteral(" l"), sensible(false) + QStringLiteral(" ml"),
                    sensible(false), mitEinheit(), QStringLiteral("-1"), QStringLiteral("x")});
    };
    switch (pick({4, 4, 2, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1})) {
      case 0: return tippe("Fuellmenge", menge());
      case 1:
        return tippe("Fuellhoehe", oneOf({sensible(false), mitEinheit(), QStringLiteral("")}));
      case 2: return haken("AufDeckflaeche");
      case 3:
        return tippe("EichstricheAlle", oneOf({menge(), QStringLiteral("1 l"),
                                               QStringLiteral("0,001 ml"), QStringLiteral("")}));
      case 4: {
        auto* c = fenster->findChild<QComboBox*>(
            QString::fromLatin1(chance(50) ? "Material" : "Fuellung"));
        const int i = uniform(0, c->count() - 1);
        c->setCurrentIndex(i);
        emit c->activated(i);
        return {"choose " + c->currentText().toStdString(), false, true};
      }
      case 5:
        return tippe("Dichte", oneOf({sensible(false) + QStringLiteral(" g/cm³"),
                                      QStringLiteral("2700 kg/m³"), QStringLiteral("0"),
                                      QStringLiteral("7,85 t/m³"), mitEinheit()}));
      case 6:
        return tippe("Masse", oneOf({sensible(false) + QStringLiteral(" kg"), sensible(false),
                                     QStringLiteral("1E300 t"), QStringLiteral("-2 g")}));
      case 7: {
        // V taken over runs a pass in the main window.
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("AlsVolumenUebernehmen")),
                          Qt::LeftButton);
        return {"Als Volumen übernehmen", true, true};
      }
      case 8: return haken(chance(50) ? "OffenOben" : "OffenUnten");
      case 9:
        return tippe("Verschnitt", oneOf({QStringLiteral("10 %"), sensible(false),
                                          QStringLiteral("-5"), QStringLiteral("%")}));
      case 10:
        return tippe("PreisJeQuadratmeter", oneOf({sensible(false) + QStringLiteral(" €/m²"),
                                                   QStringLiteral("3 €/dm²"), mitEinheit()}));
      case 11: {
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("Schliessen")),
                          Qt::LeftButton);
        return {"close the Anwendung window", false, true};
      }
      default: return tippe("Fuellmenge", QString());
    }
  }

  // The Üben window: levels, sheet numbers, answers right, slipped or
  // unreadable, the solution, worksheets and the exercise taken over.
  Aktion ueben() {
    auto* fenster = f_.findChild<QDialog*>(QStringLiteral("UebenFenster"));
    if (!fenster || !fenster->isVisible() || chance(5)) {
      if (chance(30)) return click(f_.Ueben, "click Üben");
      f_.Ueben_zeigen(nullptr);
      return {"Üben command", false, true};
    }
    auto knopf = [&](const char* name, const char* what, bool rechnet = false) -> Aktion {
      QTest::mouseClick(fenster->findChild<QPushButton*>(QString::fromLatin1(name)),
                        Qt::LeftButton);
      return {what, rechnet, true};
    };
    switch (pick({2, 3, 6, 3, 2, 2, 1, 1})) {
      case 0: {
        auto* c = fenster->findChild<QComboBox*>(QStringLiteral("Stufe"));
        const int i = uniform(0, c->count() - 1);
        c->setCurrentIndex(i);
        emit c->activated(i);
        return {"level " + std::to_string(i + 1), false, true};
      }
      case 1: {
        auto* e = fenster->findChild<QLineEdit*>(QStringLiteral("Blattnummer"));
        e->setText(
            oneOf({QStringLiteral("1"), QStringLiteral("4711"), QString::number(uniform(0, 99999)),
                   QStringLiteral("999999999999999999"), QString()}));
        emit e->editingFinished();
        return {"sheet " + e->text().toStdString(), false, true};
      }
      case 2: {
        // An answer: a sensible number, with a unit of any kind, or none.
        QList<QLineEdit*> antworten;
        for (QLineEdit* e : fenster->findChildren<QLineEdit*>())
          if (e->objectName().startsWith(u"Antwort_")) antworten << e;
        if (antworten.isEmpty()) return {"no answer edit", false, true};
        QLineEdit* e = antworten[uniform(0, static_cast<int>(antworten.size()) - 1)];
        e->setText(
            oneOf({sensible(false), mitEinheit(), sensible(false) + QStringLiteral(" kg"),
                   sensible(false) + QStringLiteral(" g/cm³"), QStringLiteral("abc"), QString()}));
        QTest::keyClick(e, Qt::Key_Return);
        return {"answer " + e->text().toStdString(), false, true};
      }
      case 3: return knopf("Pruefen", "Prüfen");
      case 4: return knopf("NeueAufgabe", "Neue Aufgabe");
      case 5: return knopf("LoesungZeigen", "Lösung zeigen");
      case 6: return knopf("InDasHauptfenster", "exercise into the main window", true);
      default: return knopf("Arbeitsblatt", "worksheet");
    }
  }

  // The window-wide keys of the commands.
  Aktion befehl() {
    struct Taste {
      QKeyCombination key;
      const char* name;
    };
    static const Taste tasten[] = {{Qt::CTRL | Qt::Key_S, "Ctrl+S"},
                                   {Qt::CTRL | Qt::Key_P, "Ctrl+P"},
                                   {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "Ctrl+Shift+C"}};
    const Taste& t = tasten[uniform(0, 2)];
    // In a unit list the letter searches the list: "C" chooses cm, and a
    // chosen unit calculates.
    QWidget* ziel = focus();
    const bool liste = qobject_cast<QComboBox*>(ziel) != nullptr;
    QTest::keyClick(ziel, t.key.key(), t.key.keyboardModifiers());
    return {t.name, liste, true};
  }

  TForm1& f_;
  DialogStubs dialoge_;
  std::mt19937_64 rng_;
  QList<QCheckBox*> boxes_;
  QTemporaryDir ordner_;
  int files_ = 0;
};

// FNV-1a over what each action did and led to.
struct Digest {
  unsigned long long value = 1469598103934665603ULL;
  void add(const QString& s) {
    for (char c : s.toUtf8()) {
      value ^= static_cast<unsigned char>(c);
      value *= 1099511628211ULL;
    }
    add('|');
  }
  void add(char c) {
    value ^= static_cast<unsigned char>(c);
    value *= 1099511628211ULL;
  }
};

TEST(Monkey, ThousandsOfRandomActionsKeepTheWindowSound) {
  const unsigned long long seed = fromEnv("FUNDAMIRA_MONKEY_SEED", 20240611);
  const int actions = static_cast<int>(fromEnv("FUNDAMIRA_MONKEY_ACTIONS", 5000));
  // Caches fill during the warm-up; after it memory may grow by this much.
  const long boundKb = 24 * 1024L;
  // Every action with what it led to, for a replay.
  const bool trace = fromEnv("FUNDAMIRA_MONKEY_TRACE", 0) != 0;
  const int warmUp = std::min(300, actions / 4);

  // The offscreen platform says so at every window the monkey raises.
  static QtMessageHandler qt = nullptr;
  qt = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
    if (!m.startsWith(u"This plugin does not support")) qt(t, c, m);
  });
  LocaleScope de{QLocale::German};
  auto f = startForm();
  stopClock(*f);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));

  BoxRecorder boxes;
  int openBoxes = 0, maxOpen = 0, passesWhileOpen = 0;
  ui::Fehlerbox::setHandler([&](const QString& t) {
    boxes.texts << t;
    maxOpen = std::max(maxOpen, ++openBoxes);
    // A modal box runs the event loop: nothing queued may start a pass, a
    // button's delayed click included.
    const int before = f->passes();
    QCoreApplication::processEvents();
    landDelayedClicks(*f);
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
  Digest digest;
  for (int i = 0; i < actions; ++i) {
    const qsizetype boxesBefore = boxes.texts.size();
    const int passesBefore = f->passes();
    monkey.befund.clear();
    const Aktion a = monkey.act();
    const int settled = settle(*f);
    const int passes = f->passes() - passesBefore;
    const qsizetype newBoxes = boxes.texts.size() - boxesBefore;
    const bool red = f->Edit1->textColor() == QColor(Qt::red);
    if (trace)
      std::printf("%d: %s -> %d+%d passes, %lld boxes, \"%s\", %s%s\n", i, a.what.c_str(),
                  passes - settled, settled, static_cast<long long>(newBoxes),
                  f->Feld->caption().toUtf8().constData(),
                  f->Zeichnung->isHidden() ? "hidden" : "shown", red ? ", red" : "");
    digest.add(QString::fromStdString(a.what + " " + std::to_string(passes) + " " +
                                      std::to_string(settled) + " " + std::to_string(newBoxes)));
    digest.add(f->Feld->caption());
    digest.add(f->Zeichnung->isHidden() ? 'h' : 'v');
    digest.add(red ? 'r' : 'b');
    for (ui::Edit* e : edits(*f)) digest.add(e->text());
    const std::string where = "seed " + std::to_string(seed) + ", action " + std::to_string(i) +
                              ": " + a.what +
                              " (replay: FUNDAMIRA_MONKEY_SEED=" + std::to_string(seed) + ")";

    // The action's own triggers (leaving a1, focus on the button, the click)
    // each run a pass; what follows in the loop is at most three more.
    EXPECT_LE(settled, 3) << where;
    mostPasses = std::max(mostPasses, passes);
    EXPECT_FALSE(f->redrawPending()) << where << ": the loop must be idle";
    EXPECT_LE(maxOpen, 1) << where << ": an error box inside another";
    EXPECT_EQ(passesWhileOpen, 0) << where << ": a pass ran while the error box was open";
    if (!a.mayCalculate) {
      EXPECT_EQ(passes, 0) << where << ": it must not calculate";
    }
    if (a.oneGesture) {
      EXPECT_LE(newBoxes, 1) << where << ": one gesture, one error box";
    }
    EXPECT_EQ(monkey.befund, "") << where;
    const std::string kaputt = monkey.checkSavedFiles();
    EXPECT_EQ(kaputt, "") << where << ": a saved file";

    const bool refused = f->Feld->caption() == u"Auswahl auf drei feste Größen beschränken";
    const bool clean = passes > 0 && newBoxes == 0 && !refused;
    const bool consistent = f->Zeichnung->isHidden() == red;
    if (a.what == Monkey::kStatusClick || refused || newBoxes != 0)
      excused = true;
    else if (clean && consistent)
      excused = false;
    coloursChecked += !excused;
    EXPECT_TRUE(excused || consistent)
        << where << ": the drawing is hidden exactly when the edits are red";
    for (int e = 0; e < kEdits; ++e) {
      const QString t = edits(*f)[e]->text();
      if (showsNanOrInf(t)) {
        EXPECT_EQ(t, monkey.typed[e]) << where << ": Edit" << e;
      }
    }
    if (::testing::Test::HasFailure()) break;
    if (i + 1 == warmUp) memoryAfterWarmUp = memoryKb();
  }
  if (::testing::Test::HasFailure()) return;  // the failure says where
  ASSERT_TRUE(f->isVisible()) << "nothing the monkey does closes the window";
  const long memoryAtEnd = memoryKb();
  ASSERT_GT(memoryAfterWarmUp, 0);
  EXPECT_LE(memoryAtEnd - memoryAfterWarmUp, boundKb)
      << kMemory << " grew from " << memoryAfterWarmUp << " kB to " << memoryAtEnd << " kB (seed "
      << seed << ")";
  std::printf(
      "monkey: seed %llu, %d actions (colours checked after %d), %d passes (at most %d per "
      "action), %lld error boxes, %d files saved, %s %ld -> %ld kB\n",
      seed, actions, coloursChecked, f->passes(), mostPasses,
      static_cast<long long>(boxes.texts.size()), monkey.saved, kMemory, memoryAfterWarmUp,
      memoryAtEnd);
  std::printf("monkey digest: %016llx; status \"%s\"; edits", digest.value,
              f->Feld->caption().toUtf8().constData());
  for (ui::Edit* e : edits(*f)) std::printf(" \"%s\"", e->text().left(20).toUtf8().constData());
  std::printf("\n");
}

}  // namespace
}  // namespace fm::test
