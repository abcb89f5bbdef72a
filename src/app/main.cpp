#include <QApplication>
#include <QScreen>
#include <iostream>

#include "app/kommandozeile.h"
#include "app/tform1.h"
#include "ui/sprache.h"

int main(int argc, char** argv) {
  // Every argument belongs to the caption: Qt must not take its own options
  // ("-platform", "-style", ...) out of them, nor abort on a bad one.
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // Worksheets without a window, also where there is no display: before any
  // QApplication, which would need one.
  if (fm::IstKommandozeile(args)) return fm::Kommandozeile(args, std::cout, std::cerr);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("Fundamira"));
  fm::ui::deutscheQtTexte(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("de.fundamira.Fundamira"));
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                        : QSize(1024, 768);
  TForm1 Form1(screen, args);
  Form1.show();
  return app.exec();
}
