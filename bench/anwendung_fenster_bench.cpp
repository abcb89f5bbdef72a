// The Anwendung window after a pass: every field set (a fill, marks every
// litre, a density, open top, waste and price), two bodies by turns so that
// every text changes, then the window painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <cmath>
#include <numbers>

#include "app/anwendung_fenster.h"
#include "core/netz_koerper.h"

namespace {

void App() {
  static int argc = 1;
  static char name[] = "anwendung_fenster_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

// The net's body with the areas and volume the vessel reads.
fm::TKoerper Koerper(int n, double a1, double a2, double h) {
  fm::TKoerper k = fm::test::NetzKoerper(n, a1, a2, h);
  const double c = n == 0 ? std::numbers::pi : n / (4 * std::tan(std::numbers::pi / n));
  k.G1 = c * a1 * a1;
  k.G2 = c * a2 * a2;
  k.V = h / 3 * (k.G1 + std::sqrt(k.G1 * k.G2) + k.G2);
  k.M = n == 0 ? std::numbers::pi * (a1 + a2) * k.s : n * (a1 + a2) / 2 * k.hs;
  k.O = k.G1 + k.G2 + k.M;
  return k;
}

void AnwendungFenster(benchmark::State& state, int ecken) {
  App();
  fm::AnwendungFenster w(nullptr);
  w.show();
  const fm::TZahlformat format{',', fm::TEinheit::cm, false};
  // About 10 l: ten marks.
  const fm::TKoerper k[] = {Koerper(ecken, 15, 12, 17), Koerper(ecken, 15, 12, 18)};
  w.zeige(&k[0], format);
  auto setze = [&w](const char* name, const char* text) {
    auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    e->setText(QString::fromUtf8(text));
    emit e->editingFinished();
  };
  setze("Fuellmenge", "2 l");
  setze("EichstricheAlle", "1 l");
  setze("Verschnitt", "10 %");
  setze("PreisJeQuadratmeter", "20 €/m²");
  w.findChild<QCheckBox*>(QStringLiteral("OffenOben"))->setChecked(true);
  QImage ziel(w.size(), QImage::Format_ARGB32_Premultiplied);
  std::size_t i = 0;
  for (auto _ : state) {
    w.zeige(&k[i++ % 2], format);
    w.render(&ziel);
  }
  if (w.marken().empty()) state.SkipWithError("no marks");
  benchmark::DoNotOptimize(ziel.constBits());
}

BENCHMARK_CAPTURE(AnwendungFenster, Kegel, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnwendungFenster, Ecken4, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnwendungFenster, Ecken100, 100)->Unit(benchmark::kMicrosecond);

}  // namespace
