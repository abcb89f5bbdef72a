#include "app/begleitfenster.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

#include "ui/controls.h"
#include "ui/dialoge.h"

namespace fm {

BegleitFenster::BegleitFenster(QWidget* parent, const QString& objectName, const QString& title)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(title);
  setModal(false);
}

QPlainTextEdit* BegleitFenster::lesetext(const QString& objectName, const QString& accessibleName) {
  auto* t = new QPlainTextEdit(this);
  t->setReadOnly(true);
  t->setObjectName(objectName);
  t->setAccessibleName(accessibleName);
  // Keyboard users select too.
  t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Only passes replace the text; nobody undoes them.
  t->setUndoRedoEnabled(false);
  return t;
}

QLineEdit* BegleitFenster::ergebnisfeld(const QString& objectName, const QString& accessibleName) {
  auto* e = new QLineEdit(this);
  e->setReadOnly(true);
  e->setObjectName(objectName);
  e->setAccessibleName(accessibleName);
  return e;
}

QPushButton* BegleitFenster::knopf(const QString& objectName, const QString& text) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(objectName);
  b->setAccessibleName(ui::withoutMarks(text));
  // Enter in a text or list must not click a button.
  b->setAutoDefault(false);
  return b;
}

QPushButton* BegleitFenster::schliessenKnopf(const QString& text) {
  if (!schliessen_) {
    schliessen_ = knopf(QStringLiteral("Schliessen"), text);
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::close);
  }
  return schliessen_;
}

QHBoxLayout* BegleitFenster::knopfleiste(std::initializer_list<QPushButton*> links) {
  auto* leiste = new QHBoxLayout;
  for (QPushButton* b : links) leiste->addWidget(b);
  leiste->addStretch();
  leiste->addWidget(schliessenKnopf());
  return leiste;
}

QString BegleitFenster::speicherort(const QString& titel, const QString& name,
                                    const QString& filter) {
  // One folder for every companion window: a worksheet beside its net.
  static QString ordner;
  if (!QFileInfo(ordner).isDir()) {
    ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(ordner).isDir()) ordner = QDir::homePath();
  }
  const QString pfad = ui::Dialoge::speichernUnter(this, titel, ordner + u'/' + name, {filter});
  if (!pfad.isEmpty()) ordner = QFileInfo(pfad).absolutePath();
  return pfad;
}

QRect BegleitFenster::platz(const QRect& frei, const QRect& haupt, QSize groesse, QSize mindestens,
                            const QMargins& rahmen, const QRect& zeichnung, const QRect& eingabe) {
  const QSize aussen = groesse.expandedTo(mindestens).grownBy(rahmen);
  // Beside the main window, level with its top as far as the screen lets.
  if (aussen.height() <= frei.height()) {
    const int oben = std::clamp(haupt.top(), frei.top(), frei.bottom() + 1 - aussen.height());
    const QRect rechts(QPoint(haupt.right() + 1, oben), aussen);
    if (frei.contains(rechts)) return rechts;
    const QRect links(QPoint(haupt.left() - aussen.width(), oben), aussen);
    if (frei.contains(links)) return links;
  }
  // Over the drawing, on the screen, and short of the input column on the
  // drawing's side.
  QRect r = zeichnung.marginsAdded(rahmen) & frei;
  if (r.isEmpty()) r = QRect(frei.topLeft(), aussen) & frei;
  const bool spalteRechts = eingabe.center().x() >= r.center().x();
  if (!eingabe.isEmpty() && r.intersects(eingabe)) {
    if (spalteRechts)
      r.setRight(eingabe.left() - 1);
    else
      r.setLeft(eingabe.right() + 1);
  }
  // Smaller than its layout allows the window would grow on its own, over
  // the column: it grows away from it instead, past the screen's edge if it
  // must. A part out of sight is one drag away; covered edits are the fault.
  const QSize kleinst = mindestens.grownBy(rahmen);
  if (r.width() < kleinst.width()) {
    if (spalteRechts)
      r.setLeft(r.right() + 1 - kleinst.width());
    else
      r.setRight(r.left() - 1 + kleinst.width());
  }
  if (r.height() < kleinst.height()) {
    r.setHeight(kleinst.height());
    if (r.bottom() > frei.bottom()) r.moveBottom(std::max(frei.bottom(), r.top()));
    if (r.top() < frei.top()) r.moveTop(frei.top());
  }
  return r;
}

void BegleitFenster::platzieren(const QWidget* hauptfenster, const QRect& zeichnung,
                                const QRect& eingabe) {
  if (platziert_) return;
  platziert_ = true;
  const QScreen* schirm = hauptfenster->screen();
  if (!schirm) return;
  // A window not yet shown has no frame: the main window's tells its size.
  const QRect innen = hauptfenster->geometry(), haupt = hauptfenster->frameGeometry();
  const QMargins rahmen(innen.left() - haupt.left(), innen.top() - haupt.top(),
                        haupt.right() - innen.right(), haupt.bottom() - innen.bottom());
  // A window that sets no size of its own is as large as the drawing.
  const QSize groesse = testAttribute(Qt::WA_Resized) ? size() : zeichnung.size();
  const QSize mindestens = minimumSizeHint().expandedTo(minimumSize());
  setGeometry(
      platz(schirm->availableGeometry(), haupt, groesse, mindestens, rahmen, zeichnung, eingabe)
          .marginsRemoved(rahmen));
}

}  // namespace fm
