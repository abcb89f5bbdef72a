#pragma once
// The real window on the offscreen platform, shown and settled.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTimerEvent>
#include <functional>
#include <limits>
#include <memory>

#include "app/tform1.h"
#include "ui/dialoge.h"
#include "ui/fehlerbox.h"

namespace fm::test {

// Runs the event loop until no redraw is pending; returns the passes run.
inline int settle(TForm1& f) {
  const int before = f.passes();
  for (int i = 0; i < 50; ++i) {
    QCoreApplication::processEvents();
    if (!f.redrawPending()) {
      QCoreApplication::processEvents();
      if (!f.redrawPending()) break;
    }
  }
  return f.passes() - before;
}

inline std::unique_ptr<TForm1> startForm(QSize screen = {1024, 768}, QStringList args = {}) {
  auto f = std::make_unique<TForm1>(screen, args);
  f->show();
  settle(*f);
  return f;
}

// A button's accelerator clicks it 100 ms later, from a timer of its own.
// Landed here at once, so that no test depends on what else happens in
// those 100 ms; returns how many clicks landed.
inline int landDelayedClicks(QWidget& window) {
  int landed = 0;
  auto* dispatcher = QAbstractEventDispatcher::instance();
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    for (const auto& timer : dispatcher->registeredTimers(b)) {
      QTimerEvent tick(timer.timerId);
      QCoreApplication::sendEvent(b, &tick);
      ++landed;
    }
  }
  return landed;
}

// The blink timer ticks only when a test says so.
inline void stopClock(TForm1& f) {
  f.Uhr->setInterval(std::numeric_limits<int>::max());
}

// A modal dialog left open in a test waits for a hand that never comes. So
// every dialog of the program fails the test at once, unless the test
// answers it (BoxRecorder, DialogStubs); the test mains set this up first.
inline void failOnErrorBoxes() {
  ui::Fehlerbox::setHandler(
      [](const QString& t) { ADD_FAILURE() << "unexpected error box: " << t.toStdString(); });
}
inline void failOnFileAndPrintDialogs() {
  ui::Dialoge::setDateiwahl([](QWidget*, const QString& titel, const QString&, const QStringList&) {
    ADD_FAILURE() << "unexpected file dialog: " << titel.toStdString();
    return QString();
  });
  ui::Dialoge::setDruckerwahl([](QWidget*, QPagedPaintDevice&) {
    ADD_FAILURE() << "unexpected print dialog";
    return false;
  });
}
inline void failOnDialogs() {
  failOnErrorBoxes();
  failOnFileAndPrintDialogs();
}

// Records error boxes instead of failing the test.
struct BoxRecorder {
  QStringList texts;
  BoxRecorder() {
    ui::Fehlerbox::setHandler([this](const QString& t) { texts << t; });
  }
  ~BoxRecorder() { failOnErrorBoxes(); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
};

// The file and print dialogs answered by the test, and counted. A dialog
// without an answer fails the test at once, and so does every dialog once
// the stubs are gone.
struct DialogStubs {
  // The path chosen, "" to cancel; given the proposal and the filters.
  std::function<QString(const QString& vorschlag, const QStringList& filter)> datei;
  // Sets the printer up (to a file: the test has no printer); false cancels.
  std::function<bool(QPagedPaintDevice& drucker)> drucker;
  int dateiFragen = 0, druckerFragen = 0;

  DialogStubs() {
    ui::Dialoge::setDateiwahl([this](QWidget*, const QString& titel, const QString& vorschlag,
                                     const QStringList& filter) {
      ++dateiFragen;
      if (datei) return datei(vorschlag, filter);
      ADD_FAILURE() << "unexpected file dialog: " << titel.toStdString();
      return QString();
    });
    ui::Dialoge::setDruckerwahl([this](QWidget*, QPagedPaintDevice& geraet) {
      ++druckerFragen;
      if (drucker) return drucker(geraet);
      ADD_FAILURE() << "unexpected print dialog";
      return false;
    });
  }
  ~DialogStubs() { failOnFileAndPrintDialogs(); }
  DialogStubs(const DialogStubs&) = delete;
  DialogStubs& operator=(const DialogStubs&) = delete;
};

// Switches the program's locale for one test.
struct LocaleScope {
  QLocale saved;
  explicit LocaleScope(QLocale::Language l) { QLocale::setDefault(QLocale(l)); }
  ~LocaleScope() { QLocale::setDefault(saved); }
};

// Focus first (leaving the a1 edit calculates), then the typing.
inline void typeInto(ui::Edit* e, const QString& text) {
  e->setFocus();
  QCoreApplication::processEvents();
  e->selectAll();
  e->insert(text);
}

// A session of passes: each step (with name, feld and text) typed into its
// edit and calculated with Enter, none for a step without an edit (the
// state at hand); then check(step) with boxes holding what that pass raised.
template <class Steps, class Check>
void passByPass(TForm1& f, BoxRecorder& boxes, const Steps& steps, Check&& check) {
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    boxes.texts.clear();
    if (step.feld) {
      typeInto(step.feld, QString::fromUtf8(step.text));
      QTest::keyClick(step.feld, Qt::Key_Return);
    }
    settle(f);
    check(step);
  }
}

// A hexagon, then highlights, a turn and a scale step, then a cone: what the
// tests of stale pixels run before they compare with a fresh drawing.
inline void aenderungenNachSechseck(TForm1& f) {
  f.a2check->click();
  f.hscheck->click();
  f.Drehknopf1->triggerAction(QAbstractSlider::SliderPageStepAdd);
  f.Drehknopf3->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  settle(f);
  typeInto(f.Edit0, "0");
  typeInto(f.Edit2, "5");
  f.Berechnung->click();
  settle(f);
  f.a2check->click();
}

}  // namespace fm::test
