/*
 * Gets a save path or a printer setup from an installed replacement function if there is one,
 * otherwise from a modal dialog; a cancelled file dialog gives an empty path.
 */
#include "ui/dialoge.h"

#include <QFileDialog>
#include <QPagedPaintDevice>
#include <QRegularExpression>

#include "ui/ausgabe.h"

namespace fm::ui {

namespace {

// "PNG-Bild (*.png)" -> "png".
QString endungAus(const QString& filter) {
  // Only the first extension counts: "(*.jpg *.jpeg)" gives "jpg", while "(*.*)" has no match and
  // gives an empty suffix.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

QString Dialoge::speichernUnter(QWidget* parent, const QString& titel, const QString& vorschlag,
                                const QStringList& filter) {
  if (dateiwahl_) return dateiwahl_(parent, titel, vorschlag, filter);
  QFileDialog dialog(parent, titel, vorschlag);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filter);
  // filterSelected comes only when the user picks a filter, so the initial one needs its suffix
  // set here.
  dialog.setDefaultSuffix(endungAus(filter.value(0)));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& f) { dialog.setDefaultSuffix(endungAus(f)); });
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

bool Dialoge::drucker(QWidget* parent, QPagedPaintDevice& drucker) {
  if (druckerwahl_) return druckerwahl_(parent, drucker);
  return Ausgabe().druckdialog(parent, &drucker);
}

}  // namespace fm::ui
