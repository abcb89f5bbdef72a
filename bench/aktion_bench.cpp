// One user action end to end on the real window (offscreen, 1024 x 768 screen):
// Enter in the h edit, the pass it starts (reading the eleven edits, solving,
// writing back with the change events, drawing with the highlights), any
// pass that follows, and the repaint of what changed, until the loop is idle.
//
// "gleich": the edits already hold the results, so the write-back changes no
// text. "wechselnd": a1 is typed alternately as 8 and 9 before each Enter (the
// typing is not timed), so every pass writes new texts into the edits.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "app/rechenweg_fenster.h"
#include "app/tform1.h"
#include "fenster.h"
#include "ui/controls.h"
#include "ui/fehlerbox.h"
#include "view/zeichnen.h"

namespace {

void settle(TForm1& f) {
  for (int i = 0; i < 50; ++i) {
    QCoreApplication::processEvents();
    if (!f.redrawPending()) {
      QCoreApplication::processEvents();
      if (!f.redrawPending()) return;
    }
  }
}

void enter(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

struct Koerper {
  QString ecken, a2;
  bool hervorhebungen;
};

// The window shown with the body computed; an error box's text goes to
// `fehler` instead of a dialog.
std::unique_ptr<TForm1> fenster(const Koerper& body, std::string& fehler) {
  fm::ui::Fehlerbox::setHandler([&](const QString& t) { fehler = t.toStdString(); });
  auto f = std::make_unique<TForm1>(QSize(1024, 768), QStringList());
  f->show();
  settle(*f);
  f->Edit0->setText(body.ecken);
  f->Edit2->setText(body.a2);
  for (QCheckBox* c : {f->a1check, f->a2check, f->hcheck, f->hscheck, f->scheck, f->CheckBox11})
    c->setChecked(body.hervorhebungen);
  enter(f->Edit3);
  settle(*f);
  return f;
}

void Aktion(benchmark::State& state, Koerper body, bool wechselnd) {
  std::string fehler;
  auto f = fenster(body, fehler);

  const QString a1[] = {QStringLiteral("9"), QStringLiteral("8")};
  const int passes = f->passes(), drawings = f->drawings();
  std::size_t i = 0;
  for (auto _ : state) {
    if (wechselnd) {
      state.PauseTiming();
      f->Edit1->setText(a1[i++ % 2]);
      state.ResumeTiming();
    }
    enter(f->Edit3);
    settle(*f);
  }
  if (!fehler.empty()) state.SkipWithError(fehler.c_str());
  const auto proAktion = benchmark::Counter::kAvgIterations;
  state.counters["passes"] = benchmark::Counter(f->passes() - passes, proAktion);
  state.counters["drawings"] = benchmark::Counter(f->drawings() - drawings, proAktion);
  state.counters["corners_drawn"] = f->koerper().EckenGezeichnet;
}

const Koerper kStart{QStringLiteral("4"), QStringLiteral("0"), false};
const Koerper kSechseck{QStringLiteral("6"), QStringLiteral("3"), true};
const Koerper kKegel{QStringLiteral("0"), QStringLiteral("3"), false};

Koerper ecken(std::int32_t n) {
  return {QString::number(n), QStringLiteral("3"), true};
}

// The general solver in the pass: one given typed alternately as two
// values before each Enter (not timed), so that every pass finds a new body;
// the status says which case ran.
void AktionAllgemeinWechselnd(benchmark::State& state, TForm1& f, const std::string& fehler,
                              fm::ui::Edit* feld, std::array<QString, 2> werte,
                              const QString& status) {
  enter(f.Edit3);
  settle(f);
  const int passes = f.passes();
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    feld->setText(werte[i++ % 2]);
    state.ResumeTiming();
    enter(f.Edit3);
    settle(f);
  }
  if (!fehler.empty()) state.SkipWithError(fehler.c_str());
  if (f.Feld->caption() != status) state.SkipWithError(f.Feld->caption().toStdString().c_str());
  state.counters["passes"] =
      benchmark::Counter(f.passes() - passes, benchmark::Counter::kAvgIterations);
}

// The hexagonal body given by V, O and M (a search for the root and the
// mirror image), V typed as 336 and 340.
void AktionAllgemein(benchmark::State& state) {
  std::string fehler;
  auto f = fenster({QStringLiteral("6"), QStringLiteral("3"), false}, fehler);
  for (QCheckBox* c : {f->CheckBox1, f->CheckBox2, f->CheckBox3}) c->click();
  for (QCheckBox* c : {f->CheckBox8, f->CheckBox9, f->CheckBox10}) c->click();
  AktionAllgemeinWechselnd(state, *f, fehler, f->Edit8, {u"340"_qs, u"336"_qs},
                           u"V, O und M gegeben, 2 Körper"_qs);
}
BENCHMARK(AktionAllgemein)->Name("Aktion/VOM_allgemeiner_Loeser_wechselnd");

// An angle given: the square frustum 18 / 6 from a1, a2 and α, α typed as
// 60 and 61.
void AktionWinkel(benchmark::State& state) {
  std::string fehler;
  auto f = fenster({QStringLiteral("4"), QStringLiteral("6"), false}, fehler);
  f->CheckBox3->click();
  f->CheckBox12->click();
  f->Edit1->setText(QStringLiteral("18"));
  AktionAllgemeinWechselnd(state, *f, fehler, f->Edit11, {u"61"_qs, u"60"_qs},
                           u"a1, a2 und α gegeben"_qs);
}
BENCHMARK(AktionWinkel)->Name("Aktion/Winkel_allgemeiner_Loeser_wechselnd");

// A unit typed: the start-up body with h typed as "45 mm" and "5 cm" by
// turns, so that every pass reads a unit and computes another body (the
// first also switches the body to mm).
void AktionEinheit(benchmark::State& state) {
  std::string fehler;
  auto f = fenster({QStringLiteral("4"), QStringLiteral("3"), false}, fehler);
  AktionAllgemeinWechselnd(state, *f, fehler, f->Edit3, {u"45 mm"_qs, u"5 cm"_qs},
                           u"a1,a2 und h gegeben"_qs);
}
BENCHMARK(AktionEinheit)->Name("Aktion/Einheit_getippt_wechselnd");

// The Rechenweg recorder against one that records nothing, in one run:
// the same action with the recorder on and off in turn, each timed on its
// own, so that the machine's drift falls on both alike. Counters: the mean
// of each (µs) and their ratio. With the window open, every pass also
// builds the text and shows it.
void AktionRechenweg(benchmark::State& state, Koerper body, bool fensterOffen) {
  std::string fehler;
  auto f = fenster(body, fehler);
  if (fensterOffen) {
    f->Rechenweg_zeigen(f->Rechenweg);
    settle(*f);
  }
  const QString a1[] = {QStringLiteral("9"), QStringLiteral("8")};
  std::array<double, 2> zeit{};
  std::array<std::int64_t, 2> anzahl{};
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int an = fensterOffen ? 1 : static_cast<int>(i % 4 < 2);
    f->setRechenwegAufzeichnung(an);
    f->Edit1->setText(a1[i++ % 2]);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    enter(f->Edit3);
    settle(*f);
    zeit[an] +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    ++anzahl[an];
  }
  f->setRechenwegAufzeichnung(true);
  enter(f->Edit3);
  settle(*f);
  if (!fehler.empty()) state.SkipWithError(fehler.c_str());
  if (f->letzterRechenweg().Anzahl() == 0) state.SkipWithError("nothing recorded");
  if (!fensterOffen && anzahl[0] > 0 && anzahl[1] > 0) {
    state.counters["mit_us"] = zeit[1] / anzahl[1];
    state.counters["ohne_us"] = zeit[0] / anzahl[0];
    state.counters["verhaeltnis"] = (zeit[1] / anzahl[1]) / (zeit[0] / anzahl[0]);
  }
}
BENCHMARK_CAPTURE(AktionRechenweg, Startkoerper_Aufzeichnung_im_Wechsel, kStart, false)
    ->Name("Aktion/Rechenweg_Aufzeichnung_im_Wechsel/Startkoerper");
BENCHMARK_CAPTURE(AktionRechenweg, Kegel_Aufzeichnung_im_Wechsel, kKegel, false)
    ->Name("Aktion/Rechenweg_Aufzeichnung_im_Wechsel/Kegel");
BENCHMARK_CAPTURE(AktionRechenweg, Startkoerper_Fenster_offen, kStart, true)
    ->Name("Aktion/Rechenweg_Fenster_offen/Startkoerper");
BENCHMARK_CAPTURE(AktionRechenweg, Kegel_Fenster_offen, kKegel, true)
    ->Name("Aktion/Rechenweg_Fenster_offen/Kegel");

// CPU time of this thread in µs: the other users of a shared machine
// disturb it less than the clock on the wall.
double cpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Two ways of doing one step, both in every iteration, by turns first, each
// timed on its own (`vorbereiten` untimed, then `tun`), so that the
// machine's drift falls on both alike. The benchmark's own time is of both
// with their preparations; the counters are the mean of each (µs) and the
// ratio of the second to the first.
struct Weg {
  std::function<void(std::size_t)> vorbereiten, tun;
};
void imWechsel(benchmark::State& state, const Weg& erster, const Weg& zweiter) {
  std::array<double, 2> zeit{};
  std::size_t n = 0;
  for (auto _ : state) {
    for (std::size_t j = 0; j < 2; ++j) {
      const std::size_t k = (n + j) % 2;
      const Weg& weg = k == 0 ? erster : zweiter;
      weg.vorbereiten(n);
      const double t0 = cpuUs();
      weg.tun(n);
      zeit[k] += cpuUs() - t0;
    }
    ++n;
  }
  if (n > 0) {
    state.counters["erster_us"] = zeit[0] / static_cast<double>(n);
    state.counters["zweiter_us"] = zeit[1] / static_cast<double>(n);
    state.counters["verhaeltnis"] = zeit[1] / zeit[0];
  }
}

// The 14 edits of the real window and its litres, in the reference window's
// order.
QList<QLineEdit*> edits(const TForm1& f) {
  return {f.Edit0, f.Edit1, f.Edit2,  f.Edit3,  f.Edit4,  f.Edit5,  f.Edit6, f.Edit7,
          f.Edit8, f.Edit9, f.Edit10, f.Edit11, f.Edit12, f.Edit13, f.Liter};
}

// The floor of an action: the reference window, with the same widgets,
// gets the fourteen texts the real action writes (those of a1 = 9 and 8 by
// turns) and repaints; nothing is computed. Against it the `wechselnd`
// action, by turns in one run.
void AktionGegenBoden(benchmark::State& state, Koerper body) {
  std::string fehler;
  auto f = fenster(body, fehler);
  QWidget boden;
  const QList<QLineEdit*> bodenEdits = referenz::fuellen(boden, QSize(1024, 768));
  boden.show();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  const QString a1[] = {QStringLiteral("9"), QStringLiteral("8")};
  std::array<QStringList, 2> texte;
  for (std::size_t k = 0; k < 2; ++k) {
    f->Edit1->setText(a1[k]);
    enter(f->Edit3);
    settle(*f);
    for (QLineEdit* e : edits(*f)) texte[k] << e->text();
  }
  const int passes = f->passes();
  const Weg bodenWeg{[](std::size_t) {},
                     [&](std::size_t n) {
                       const QStringList& t = texte[n % 2];
                       for (qsizetype j = 0; j < bodenEdits.size(); ++j)
                         bodenEdits[j]->setText(t[j]);
                       QCoreApplication::processEvents();
                       QCoreApplication::processEvents();
                     }};
  const Weg aktion{[&](std::size_t n) { f->Edit1->setText(a1[n % 2]); },
                   [&](std::size_t) {
                     enter(f->Edit3);
                     settle(*f);
                   }};
  imWechsel(state, bodenWeg, aktion);
  if (!fehler.empty()) state.SkipWithError(fehler.c_str());
  if (f->passes() == passes) state.SkipWithError("no pass");
}
BENCHMARK_CAPTURE(AktionGegenBoden, Startkoerper, kStart)
    ->Name("Aktion/gegen_Boden/Startkoerper_wechselnd");
BENCHMARK_CAPTURE(AktionGegenBoden, Sechseck, kSechseck)
    ->Name("Aktion/gegen_Boden/Sechseck_alle_Hervorhebungen_wechselnd");
BENCHMARK_CAPTURE(AktionGegenBoden, Kegel, kKegel)->Name("Aktion/gegen_Boden/Kegel_wechselnd");

// The `wechselnd` action with the Rechenweg window open against the same
// action with it closed: two windows of the same body, by turns in one run.
void RechenwegOffenGegenZu(benchmark::State& state, Koerper body) {
  std::string fehler;
  auto zu = fenster(body, fehler);
  auto offen = fenster(body, fehler);
  offen->Rechenweg_zeigen(offen->Rechenweg);
  settle(*offen);
  const QString a1[] = {QStringLiteral("9"), QStringLiteral("8")};
  auto aktion = [&](TForm1& f) {
    return Weg{[&f, &a1](std::size_t n) { f.Edit1->setText(a1[n % 2]); },
               [&f](std::size_t) {
                 enter(f.Edit3);
                 settle(f);
               }};
  };
  imWechsel(state, aktion(*zu), aktion(*offen));
  if (!fehler.empty()) state.SkipWithError(fehler.c_str());
  if (offen->letzterRechenweg().Anzahl() == 0) state.SkipWithError("nothing recorded");
}
BENCHMARK_CAPTURE(RechenwegOffenGegenZu, Startkoerper, kStart)
    ->Name("Aktion/Rechenweg_offen_gegen_zu/Startkoerper_wechselnd");
BENCHMARK_CAPTURE(RechenwegOffenGegenZu, Kegel, kKegel)
    ->Name("Aktion/Rechenweg_offen_gegen_zu/Kegel_wechselnd");

// The Rechenweg window's update after a pass against its floor: a bare
// QPlainTextEdit of the same size and font in a window of its own, given the
// same new text and repainted. The window gets the records of a1 = 9 and 8
// by turns, as it follows a pass (building the text from the record, putting
// in the lines that changed); the floor gets their texts. Both by turns in
// one run, each timed on its own, up to the idle loop after the repaint. The
// same font, laid out without shaping: with the default one the floor pays
// for shaping the window does not do, and the ratio would flatter it.
void RechenwegGegenBoden(benchmark::State& state, Koerper body) {
  std::string fehler;
  auto f = fenster(body, fehler);
  f->Rechenweg_zeigen(f->Rechenweg);
  settle(*f);
  fm::RechenwegFenster* w = f->rechenwegFenster();
  auto* ansicht = w ? w->findChild<QPlainTextEdit*>(QStringLiteral("RechenwegText")) : nullptr;
  if (!ansicht) {
    state.SkipWithError("no Rechenweg window");
    return;
  }
  const QString a1[] = {QStringLiteral("9"), QStringLiteral("8")};
  std::array<fm::TRechenweg, 2> wege;
  std::array<QString, 2> status, texte;
  for (std::size_t k = 0; k < 2; ++k) {
    f->Edit1->setText(a1[k]);
    enter(f->Edit3);
    settle(*f);
    wege[k] = f->letzterRechenweg();
    status[k] = fm::ui::withoutMarks(f->Feld->caption());
    texte[k] = ansicht->toPlainText();
  }
  const fm::TZahlformat format = f->zahlformat();
  QPlainTextEdit boden;
  boden.resize(ansicht->size());
  boden.setFont(ansicht->font());
  boden.show();
  auto neuGemalt = [] {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  };
  neuGemalt();
  const Weg bodenWeg{[](std::size_t) {},
                     [&](std::size_t n) {
                       boden.setPlainText(texte[n % 2]);
                       neuGemalt();
                     }};
  const Weg fensterWeg{[](std::size_t) {},
                       [&](std::size_t n) {
                         w->zeige(wege[n % 2], status[n % 2], format);
                         neuGemalt();
                       }};
  imWechsel(state, bodenWeg, fensterWeg);
  if (!fehler.empty()) state.SkipWithError(fehler.c_str());
  if (ansicht->toPlainText() != boden.toPlainText()) state.SkipWithError("different texts");
}
BENCHMARK_CAPTURE(RechenwegGegenBoden, Startkoerper, kStart)
    ->Name("Aktion/Rechenweg_gegen_Boden/Startkoerper_wechselnd");
BENCHMARK_CAPTURE(RechenwegGegenBoden, Kegel, kKegel)
    ->Name("Aktion/Rechenweg_gegen_Boden/Kegel_wechselnd");

BENCHMARK_CAPTURE(Aktion, Startkoerper_gleich, kStart, false);
BENCHMARK_CAPTURE(Aktion, Startkoerper_wechselnd, kStart, true);
BENCHMARK_CAPTURE(Aktion, Sechseck_alle_Hervorhebungen_gleich, kSechseck, false);
BENCHMARK_CAPTURE(Aktion, Sechseck_alle_Hervorhebungen_wechselnd, kSechseck, true);
BENCHMARK_CAPTURE(Aktion, Kegel_gleich, kKegel, false);
BENCHMARK_CAPTURE(Aktion, Kegel_wechselnd, kKegel, true);
// Growth, with every highlight ticked.
BENCHMARK_CAPTURE(Aktion, Ecken3_wechselnd, ecken(3), true);
BENCHMARK_CAPTURE(Aktion, Ecken100_wechselnd, ecken(100), true);
BENCHMARK_CAPTURE(Aktion, EckenMax_wechselnd, ecken(fm::kEckenZeichnenMax), true);
BENCHMARK_CAPTURE(Aktion, Ecken10000_wechselnd, ecken(10000), true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
