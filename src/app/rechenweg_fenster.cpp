#include "app/rechenweg_fenster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "calc/rechenweg_text.h"

namespace fm {

RechenwegFenster::RechenwegFenster(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RechenwegFenster"));
  setWindowTitle(QStringLiteral("Rechenweg"));
  setModal(false);

  // Plain text, laid out line by line: far cheaper to refill after each
  // pass than a rich-text view.
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setObjectName(QStringLiteral("RechenwegText"));
  text_->setAccessibleName(QStringLiteral("Rechenweg"));
  // Keyboard users select too; the text is never edited.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  kopieren_ = new QPushButton(QStringLiteral("&Kopieren"), this);
  kopieren_->setObjectName(QStringLiteral("Kopieren"));
  kopieren_->setToolTip(QStringLiteral("Den ganzen Rechenweg als Text und HTML kopieren"));
  schliessen_ = new QPushButton(QStringLiteral("&Schließen"), this);
  schliessen_->setObjectName(QStringLiteral("Schliessen"));
  // Enter in the text must not copy or close.
  for (QPushButton* b : {kopieren_, schliessen_}) b->setAutoDefault(false);
  connect(kopieren_, &QPushButton::clicked, this, &RechenwegFenster::kopieren);
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::close);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(kopieren_);
  knoepfe->addStretch();
  knoepfe->addWidget(schliessen_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(knoepfe);
}

void RechenwegFenster::zeige(const TRechenweg& r, const QString& status,
                             const TZahlformat& format) {
  r_ = &r;
  status_ = status.toStdString();
  format_ = format;
  // Shown as plain text, whose ² and √ are the school's notation too: laying
  // out the HTML took twice as long as the rest of the action. The HTML
  // goes to the clipboard only.
  const QString text = QString::fromStdString(RechenwegText(r, status_, format));
  // A chain of passes mostly ends with the text it began with.
  if (text == gezeigt_) return;
  gezeigt_ = text;
  text_->setPlainText(text);
  // A new pass is a new text: it is read from its beginning.
  text_->verticalScrollBar()->setValue(0);
}

void RechenwegFenster::kopieren() const {
  if (!r_) return;
  auto* daten = new QMimeData;
  daten->setText(QString::fromStdString(RechenwegText(*r_, status_, format_)));
  daten->setHtml(QString::fromStdString(RechenwegHtml(*r_, status_, format_)));
  QGuiApplication::clipboard()->setMimeData(daten);
}

}  // namespace fm
