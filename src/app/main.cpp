#include <QApplication>
#include <QScreen>

#include "app/tform1.h"
#include "ui/sprache.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Fundamira"));
  fm::ui::deutscheQtTexte(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("de.fundamira.Fundamira"));
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                        : QSize(1024, 768);
  TForm1 Form1(screen, QApplication::arguments().mid(1));
  Form1.show();
  return app.exec();
}
