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
#include <QLocale>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tform1.h"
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
