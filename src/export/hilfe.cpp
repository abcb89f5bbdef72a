#include "export/hilfe.h"

#include <QFile>
#include <QTextBrowser>

namespace fm {

QString Hilfetext() {
  QFile datei(QStringLiteral(":/hilfe/benutzung.md"));
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(datei.readAll());
}

QTextBrowser* Hilfefenster(QWidget* parent) {
  auto* b = new QTextBrowser(parent);
  b->setObjectName(QStringLiteral("Hilfefenster"));
  b->setWindowFlag(Qt::Window);
  b->setWindowTitle(QStringLiteral("Fundamira – Hilfe"));
  b->setOpenExternalLinks(true);
  // The section's pictures are resources under the paths it names them by.
  b->setSearchPaths({QStringLiteral(":/hilfe")});
  b->setMarkdown(Hilfetext());
  b->resize(680, 560);
  return b;
}

}  // namespace fm
