// The floor for start-up: the reference window (fenster.h), which quits
// shortly after its first frame.

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "fenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  referenz::fuellen(window, QGuiApplication::primaryScreen()->size());
  QTimer timer(&window);
  timer.setInterval(1000);

  // The first paint of the window is followed by its flush in the same turn
  // of the loop. The quit waits a little, so a watcher outside still finds
  // the process when it has seen the frame.
  struct ErstesBild : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && !gesehen) {
        gesehen = true;
        QTimer::singleShot(500, qApp, &QCoreApplication::quit);
      }
      return false;
    }
    bool gesehen = false;
  } erstesBild;
  window.installEventFilter(&erstesBild);
  window.show();
  return app.exec();
}
