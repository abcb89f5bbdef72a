/*
 * Installs Qt's German texts through a translator the application owns; one that fails to load is
 * deleted at once.
 */
#include "ui/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fm::ui {

bool deutscheQtTexte(QCoreApplication& app) {
  auto* qt = new QTranslator(&app);
  if (!qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  app.installTranslator(qt);
  return true;
}

}  // namespace fm::ui
