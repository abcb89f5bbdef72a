// The net: built and drawn in its window after a pass, for corner counts up
// to 100 and the cone; and a PDF file of ten pages or more written.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include "app/netz_fenster.h"
#include "core/netz_koerper.h"
#include "export/netz_ausgabe.h"

namespace {

fm::TKoerper Koerper(int n, double a1, double a2, double h) {
  return fm::test::NetzKoerper(n, a1, a2, h);
}

// Widgets want an application; benchmark_main makes none, so the first
// benchmark does, offscreen.
void Anwendung() {
  static int argc = 1;
  static char name[] = "netz_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

// What a pass does to the open window: the net and its measures made anew,
// then the picture painted at the window's size. In the layout chosen (the
// default where none is), of a frustum or a prism.
void NetzFenster(benchmark::State& state, int ecken, bool laschen, int anordnung = -1,
                 double a2 = 3) {
  Anwendung();
  fm::NetzFenster w(nullptr);
  w.resize(720, 620);
  w.show();
  QWidget* bild = w.findChild<QWidget*>(QStringLiteral("NetzBild"));
  QImage ziel(bild->size(), QImage::Format_ARGB32_Premultiplied);
  if (laschen) w.findChild<QWidget*>(QStringLiteral("Klebelaschen"))->setProperty("checked", true);
  const fm::TKoerper k = Koerper(ecken, 8, a2, 6);
  if (anordnung >= 0) {
    w.zeige(k, true, ',');
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("Anordnung"));
    liste->setCurrentIndex(anordnung);
    emit liste->activated(anordnung);
    if (w.netz().anordnung != static_cast<fm::TAnordnung>(anordnung))
      state.SkipWithError("layout not taken");
  }
  for (auto _ : state) {
    w.zeige(k, true, ',');
    bild->render(&ziel);
  }
  benchmark::DoNotOptimize(ziel.constBits());
}

BENCHMARK_CAPTURE(NetzFenster, Ecken4, 4, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken12, 12, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken100, 100, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Kegel, 0, false)->Unit(benchmark::kMicrosecond);
// With glue tabs, each checked against the pieces beside it: the cone and
// the fewest, a few and the most corners within the budget.
BENCHMARK_CAPTURE(NetzFenster, KegelLaschen, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken3Laschen, 3, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken4Laschen, 4, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken6Laschen, 6, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken12Laschen, 12, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken100Laschen, 100, true)->Unit(benchmark::kMicrosecond);
// Each layout chosen, with tabs: the star of a frustum, the row and the
// star of a prism.
constexpr int kReihe = static_cast<int>(fm::TAnordnung::Reihe),
              kStern = static_cast<int>(fm::TAnordnung::Stern);
BENCHMARK_CAPTURE(NetzFenster, Ecken4LaschenStern, 4, true, kStern)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken12LaschenStern, 12, true, kStern)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken100LaschenStern, 100, true, kStern)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken100LaschenPrismaReihe, 100, true, kReihe, 8)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken100LaschenPrismaStern, 100, true, kStern, 8)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NetzFenster, Ecken100LaschenPrisma, 100, true, -1, 8)
    ->Unit(benchmark::kMicrosecond);

// A cone frustum in cm grown until its net needs ten A4 pages or more.
void NetzPdf(benchmark::State& state) {
  Anwendung();
  fm::TNetzDruck d;
  double f = 1;
  fm::TSeitenplan plan;
  do {
    d.netz = fm::Netz(Koerper(0, 9 * f, 6 * f, 4 * f));
    plan = fm::Seitenplan(d.netz, fm::TEinheit::cm, 1);
    f *= 1.01;
  } while (plan.seiten() < 10);
  state.counters["Seiten"] = plan.seiten();
  for (auto _ : state) benchmark::DoNotOptimize(fm::NetzPdf(d, plan));
}

BENCHMARK(NetzPdf)->Unit(benchmark::kMillisecond);

}  // namespace
